// Where the upper A-arm's inner pivot must stand, and how long the arm must be, so that
// the moved corner keeps its roll centre: the desired instant centre is where the moved
// lower arm's line meets the line from the moved contact through the roll centre to keep;
// the desired upper inner point is where the line from that centre through the moved
// upper ball joint meets the static upper arm's line.

#include <cmath>

#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"

namespace {

// A coordinate or distance of the comparison lines: 10 wide with 5 decimals, N/A when
// it was not computed.
std::string Field(double v) { return ResultText(v, 10, 5).substr(0, 10); }
bool Found(const t3Dpoint& p) { return !IsNoValue(p.Y) && !IsNoValue(p.Z); }
std::string Fields(const t3Dpoint& p) { return Field(p.X) + " " + Field(p.Y) + " " + Field(p.Z); }

}  // namespace

void tRcAnalysis::PrintPointCompare(const std::string& label, const t3Dpoint& a, const t3Dpoint& b) {
  Memo.push_back(PadToWidth(label, 22) + "  " + Fields(a) + " vs." + Fields(b) + "  Differ " +
                 Field(Found(a) && Found(b) ? GeoMath::PointDistance(a, b) : kNoReportValue));
}

void tRcAnalysis::PrintPointPair(const std::string& label, const t3Dpoint& p, const t3Dpoint& q) {
  Memo.push_back(PadToWidth(label, 22) + "  " + Field(p.Y) + " " + Field(p.Z) + " vs." + Field(q.Y) + " " + Field(q.Z) +
                 "  Differ " + Field(Found(p) && Found(q) ? std::hypot(p.Y - q.Y, p.Z - q.Z) : kNoReportValue));
}

tDesiredPoints tRcAnalysis::CalculateDesired(const tDesiredCall& call) {
  tRcSide& s = SideOf(call.Right);
  // The geometry form writes no report of its own.
  const bool memo = call.Memo && Form != tRcForm::Geometry;
  if (memo) Memo.insert(Memo.end(), {"===START Calculate Desired Points for " + call.Name, ""});
  tDesiredPoints out;
  const bool fundamental = Form == tRcForm::Fundamental;
  const std::string side = call.Right ? "Right" : "Left";
  // 2. The desired instant centre.
  out.Centre = {s.CurrContact.X, 0.0, 0.0, 0};
  front_view::Cross(call.LowerInner, call.LowerBJ, call.Contact, call.KeepRollCentre, s.CurrContact.X, true,
                    (fundamental ? "GeoRCfundamentalUnit Want Kinematic " : "GeoRCmovementUnit CalculateDesired Want Kinematic ") +
                        side,
                    out.Centre);
  if (fundamental) {
    // The fundamental comparison says when the lines do not meet and marks the pivot.
    out.UpperInner = {s.CurrEupperBJ.X, kNoFourBarValue, kNoFourBarValue, 0};
    out.Length = kNoFourBarValue;
    if (front_view::Cross(out.Centre, call.UpperBJ, s.OrigEupperBJ, s.OrigUpperInner, s.CurrEupperBJ.X, true,
                          "GeoRCfundamentalUnit Want Upper Inner " + side, out.UpperInner)) {
      out.CheckHeight = front_view::HeightAt(s.CurrContact, out.Centre, CenterGravity.Y);
      out.Length = GeoMath::PointDistance(s.OrigEupperBJ, out.UpperInner);
    }
  } else if (call.Reverse) {
    // 3. The reverse check: the pivot on the solved upper arm that the design corner needs.
    if (front_view::Cross(out.Centre, call.UpperBJ, s.CurrEupperBJ, s.CurrUpperInner, s.OrigEupperBJ.X, false, "",
                          out.UpperInner)) {
      out.CheckHeight = front_view::HeightAt(s.OrigContact, out.Centre, CenterGravity.Y);
      out.Length = GeoMath::PointDistance(s.CurrEupperBJ, out.UpperInner);
    } else {
      platform::ShowMessage(call.Right ? "Reverse Right BUG" : "Reverse Left BUG", platform::MessageKind::Error);
      out.LengthWritten = false;
    }
  } else {
    // 4. The normal call: the pivot on the design upper arm; without one (lines that do
    // not meet) the static ball joint, and no length, on either side.
    if (front_view::Cross(out.Centre, call.UpperBJ, s.OrigEupperBJ, s.OrigUpperInner, s.CurrEupperBJ.X, false, "",
                          out.UpperInner))
      out.CheckHeight = front_view::HeightAt(s.CurrContact, out.Centre, CenterGravity.Y);
    else
      out.UpperInner = s.OrigEupperBJ;
    out.Length = GeoMath::PointDistance(s.OrigEupperBJ, out.UpperInner);
  }
  if (call.StoresWanted) {
    s.WantKinematic = out.Centre;
    s.WantUpperInner = out.UpperInner;
    if (out.LengthWritten) (call.Reverse ? s.WantReverse : s.WantUpperLength) = out.Length;
  }
  if (!memo) return out;
  // 5, 6. The report: the side's wanted values against this call's.
  Memo.insert(Memo.end(),
              {"The Desired Instant Center is based on the Intersection of Two lines",
               fundamental ? "One line runs from the Calculated Contact Patch through the Original FAP"
                           : "One line runs from the Calculated Contact Patch through the Original UCG",
               "The other line runs along the Calculated Lower A-arm", "The desired Instant Center is at the intersection",
               " ",
               "Name of point: Actual       Xpoint    Ypoint    Zpoint  Calc: Xpoint    Ypoint    Zpoint         "
               "Difference"});
  PrintPointCompare("Lower Inner R", s.CurrLowerInner, call.LowerInner);
  PrintPointCompare("Lower BJ R", s.CurrBlowerBJ, call.LowerBJ);
  Memo.emplace_back("");
  PrintPointCompare("Calc Contact", s.CurrContact, call.Contact);
  PrintPointCompare("Original UCG", s.OrigKineUCG, call.KeepRollCentre);
  Memo.emplace_back("");
  PrintPointCompare("Want Kinematic", s.WantKinematic, out.Centre);
  Memo.emplace_back("");
  Memo.emplace_back("Desired Upper Inner Right is Based On Intersection of Two Lines:");
  PrintPointCompare("Desired InsCen", s.WantKinematic, out.Centre);
  PrintPointCompare("Last Upper BJ", call.UpperBJ, call.UpperBJ);
  Memo.emplace_back("");
  PrintPointCompare("Prev Upper Inner", s.CurrUpperInner, s.OrigUpperInner);
  PrintPointCompare("Prev Upper BJ", s.OrigEupperBJ, s.OrigEupperBJ);
  Memo.emplace_back("");
  PrintPointCompare("Intersection", s.WantUpperInner, out.UpperInner);
  Memo.emplace_back("");
  // A call that stores its length shows the side's length of its own kind (a reverse
  // check its reverse length) beside the length it leaves stored, which a reverse check
  // without a pivot did not write; any other call shows its length against the side's.
  const double stored = call.Reverse ? s.WantReverse : s.WantUpperLength;
  Memo.push_back("Desired Up length  " + ResultText15(stored) + " ***** NOTE *****  " +
                 ResultText15(call.StoresWanted ? stored : out.Length));
  Memo.push_back((call.Right ? "Previous Up In R   " : "Previous Up In Left") + ResultVectorText15(s.OrigUpperInner));
  Memo.insert(Memo.end(), {"FINISHED Calculate Desired Points for " + call.Name, ""});
  return out;
}
