// Listings of one part: its lines with the letters of their points, and its points
// with their identifiers and descriptions, as text lines or in the quick 3-D view.

#include "body/part_text.h"
#include "body/quick3d_data.h"
#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/numeric_text.h"

namespace {

constexpr std::int32_t kBlackLine = 15;

// "  Line 0 Point1=0 Point2=1 IDname1="A" IDname2="B"".
std::string LineEntry(const t3Dpart& part, std::int32_t i) {
  // These values are what the text shows wherever the part's getters leave their arguments
  // untouched.
  std::int32_t point1 = -1, point2 = -1;
  std::string name1, name2;
  part.GetLine(i, point1, point2);
  part.GetLineNames(i, name1, name2);
  return "  Line " + std::to_string(i) + " Point1=" + std::to_string(point1) + " Point2=" + std::to_string(point2) +
         " IDname1=\"" + name1 + "\"" + " IDname2=\"" + name2 + "\"";
}

}  // namespace

// Replaces whatever the list held. NumberLines and NumberPoints are the highest indices in use,
// not counts: 0 stands for one line and -1 for none, which is why the loops run up to and
// including them.
void t3Dpart::ListPartDetails(std::vector<std::string>& list) const {
  list.clear();
  list.push_back("O_3body  ListPartDetails for " + Name);
  list.push_back("Lines: NumberLines=" + std::to_string(NumberLines) + "  MaximumLines=" + std::to_string(MaximumLines));
  for (std::int32_t i = 0; i <= NumberLines; ++i) list.push_back(LineEntry(*this, i));
  if (!HaveLocalPoints) {
    list.push_back("NO local points.");
    return;
  }
  list.push_back("Points: NumberPoints=" + std::to_string(NumberPoints) +
                 "  MaximumPoints=" + std::to_string(MaximumPoints));
  list.push_back("  #     Xpoint     Ypoint     Zpoint  ID Name");
  for (std::int32_t n = 0; n <= NumberPoints; ++n) {
    // The row is added before it is filled because GetPointLine leaves its text alone for an
    // undefined point. Such a point then shows as a blank row, and the rows stay in step with the
    // point numbers.
    list.emplace_back();
    GetPointLine(n, list.back());
  }
}

void t3Dpart::GetPointLine(std::int32_t n, std::string& text) const {
  if (!PointDefined(n)) return;
  const t3Dpoint& p = CurrentPoints[n];
  text = IntegerText(n, 3) + " " + RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z) + " " +
         IntegerText(p.ID, 3) + " " + PointDescriptionOf(p.ID);
}

void t3Dpart::View3dParts() const {
  tQuick3dData data;
  data.Init(NumberPoints, NumberLines);
  data.AddText("O_3body: View3dParts: NumberPoints=" + std::to_string(NumberPoints));
  // Points are added in order with none skipped, so a point's index in the view equals its number
  // in the part, which the lines below rely on. Without local points no point is added, but the
  // lines still are.
  for (std::int32_t n = 0; n <= NumberPoints && HaveLocalPoints; ++n) {
    const t3Dpoint& p = CurrentPoints[n];
    const std::string description = PointDescriptionOf(p.ID);
    data.AddPoint(description.empty() ? ' ' : description.back(), description, p.X, p.Y, p.Z);
  }
  for (std::int32_t i = 0; i <= NumberLines; ++i) {
    data.AddLine(Lines[i].Point1, Lines[i].Point2, kBlackLine, 0);
    data.AddText(LineEntry(*this, i));
  }
  ShowQuick3dView(data);
  data.Done();
}
