/*
 * Finds the side-view pitch centre of a car from a front and a rear suspension file, reports it as
 * text, builds a construction part for each side and draws the result. Both files are placed in
 * one frame with the front wheel at X = 0 and the rear wheel at X = wheelbase. On each side a line
 * runs from the wheel's ground point through its swing-arm centre, and the pitch centre is where
 * the front and rear lines meet. PitchCentreReport gathers all this once; DrawPitchCentres then
 * works from that report without the records.
 */
#include "analyses/parts/pitch_centre.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "analyses/parts/part_display_common.h"
#include "core/fitted_texts.h"
#include "suspension/solved_values.h"

namespace pitch_detail {

using namespace part_display;
using platform::CanvasPoint;

// The construction parts stand at this Y, beside the car's centre plane.
constexpr double kPartY = 30.0;

// A file's side-view swing-arm centre of a side, where the solver found one.
std::optional<t3Dpoint> SwingArmCentre(const TSuspensionGeometryRecord& g, bool right) {
  // Two things can leave this empty: a corner that is not available, or a corner without a
  // side-view centre.
  const auto corner = tSolvedPosition(g).Corner(right);
  return corner ? corner->SideViewCentre() : std::nullopt;
}

tPitchCentreSide Side(const TSuspensionGeometryRecord& front, const TSuspensionGeometryRecord& rear, bool right, double W) {
  tPitchCentreSide s;
  const auto f = SwingArmCentre(front, right), r = SwingArmCentre(rear, right);
  // Both lines are needed, so a centre absent from either file leaves this side without a result,
  // and Found stays unset.
  s.Centres = f && r;
  if (!s.Centres) return s;
  // The rear file measures X from its own axle, so the wheelbase is added to bring it into the
  // front file's frame.
  s.FrontX = f->X, s.FrontZ = f->Z, s.RearX = r->X + W, s.RearZ = r->Z;
  // With W 100, a front centre at (80, 8) and a rear one at (-60, 9), moved to (40, 9), the lines
  // z = 0.1 x and z = 0.15 (100 - x) meet at (60, 6). Parallel lines give false.
  s.Found = GeoMath::IntersectTwoLines(s.FrontX, s.FrontZ, 0.0, 0.0, s.RearX, s.RearZ, W, 0.0, false, "", s.X, s.Z);
  return s;
}

std::unique_ptr<t3Dpart> ConstructionPart(const char* name, const tPitchCentreSide& s, double W) {
  auto part = std::make_unique<t3Dpart>();
  part->Init(name, 4, 4);
  // Without an intersection the part is still returned, named but with no points or lines, so the
  // report's pointers are not null.
  if (!s.Found) return part;
  const double points[5][2] = {{s.FrontX, s.FrontZ}, {0.0, 0.0}, {s.RearX, s.RearZ}, {W, 0.0}, {s.X, s.Z}};
  for (int n = 0; n < 5; ++n) part->DefineLocalPoint(n, points[n][0], kPartY, points[n][1]);
  // The numbers are rows of the table above: both swing arms, the ground between the wheels, then
  // each swing-arm centre to the pitch centre.
  for (const auto& [a, b] : {std::pair{0, 1}, {2, 3}, {1, 3}, {0, 4}, {2, 4}}) part->DefineLine(a, b);
  return part;
}

// The centres are printed in the file's own coordinates, so a rear X here lacks the wheelbase that
// Side adds.
void WriteFile(std::vector<std::string>& out, const char* which, const TSuspensionGeometryRecord& g) {
  const auto text = [&g](bool right) {
    const auto c = SwingArmCentre(g, right);
    return "x=" + ResultText10(c ? c->X : kNoValue) + "  z=" + ResultText10(c ? c->Z : kNoValue);
  };
  out.push_back(std::string(which) + g.Suspension_File_Name);
  out.push_back("Wheelbase is " + R10(g.Wheelbase));
  out.push_back("");
  out.push_back("Right side SVSA " + text(true));
  out.push_back("Left side SVSA  " + text(false));
}

// What a side's line says: the centre, or why there is none.
std::string SideLine(const tPitchCentreSide& s, const char* side, const char* padding) {
  // Centres must be tested before Found, which is false in both cases; the other order would blame
  // parallel lines for an absent centre.
  if (!s.Centres)
    return std::string(side) + " side Pitch Center is N/A: a file has no " + side +
           " side-view swing-arm centre at this position.";
  if (!s.Found) return std::string("Could not do ") + side + " Pitch Center: Parallel Lines";
  return std::string(side) + " side Pitch Center is at " + padding + R10(s.X) + "  " + R10(s.Z);
}

// The side view about the range's centre at `scale` pixels per length unit.
class tPitchView {
public:
  tPitchView(platform::Canvas& c, double scale, double centreX, int direction)
      : c_(c), s_(scale), centre_(centreX), dir_(direction), x0_(c.Width() / 2), y0_((3 * c.Height()) / 4) {}

  // Mirroring comes after rounding, so both views have the same pixel distances. With scale 4,
  // centre 50 and a canvas 600 wide, x = 100 lands on 500 seen from the left and on 100 seen from
  // the right. Z is subtracted because pixel rows grow downwards.
  CanvasPoint Place(double x, double z) const { return {Nearest((x - centre_) * s_) * dir_ + x0_, y0_ - Nearest(s_ * z)}; }
  void Line(double x1, double z1, double x2, double z2) const { Segment(c_, Place(x1, z1), Place(x2, z2)); }
  // A silver disc of radius r about (x, z), outlined with the pen.
  void Disc(double x, double z, double r) const {
    const CanvasPoint at = Place(x, z);
    const int radius = Nearest(r * s_);
    // The fill needs a clear pen, so the caller's pen is saved here and put back for the outline.
    const platform::Pen pen = c_.pen;
    c_.brush = {kSilver};
    c_.pen.style = platform::PenStyle::Clear;
    // The extra 1 makes the box 2 * radius + 1 wide, with the centre pixel in its middle.
    c_.Ellipse({at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1});
    c_.pen = pen;
    c_.brush = {kWhite};
    std::vector<CanvasPoint> outline;
    for (int i = 0; i <= 72; ++i) {
      const double a = 5.0 * i * std::numbers::pi / 180.0;
      outline.push_back(Place(x + r * std::cos(a), z + r * std::sin(a)));
    }
    c_.Polyline(outline);
  }

private:
  platform::Canvas& c_;
  double s_, centre_;
  int dir_, x0_, y0_;
};

}  // namespace pitch_detail

tPitchCentreReport PitchCentreReport(const TSuspensionGeometryRecord& front, const TSuspensionGeometryRecord& rear) {
  using namespace pitch_detail;
  tPitchCentreReport r;
  r.FrontName = front.Suspension_File_Name, r.RearName = rear.Suspension_File_Name;
  // The wheelbase of the front file places both axles; the rear file's own value appears in its
  // text block but does not enter the result.
  r.Wheelbase = front.Wheelbase;
  r.FrontDiameter = front.Tire_Diameter_Loaded, r.RearDiameter = rear.Tire_Diameter_Loaded;
  auto& out = r.Lines;
  out.push_back("Pitch Center Analysis: Front suspension: " + r.FrontName);
  out.push_back("Pitch Center Analysis: Rear suspension:  " + r.RearName);
  out.push_back("");
  WriteFile(out, "Front suspension: ", front);
  out.push_back("");
  WriteFile(out, "Rear suspension: ", rear);
  const double W = r.Wheelbase;
  r.Right = Side(front, rear, true, W);
  r.Left = Side(front, rear, false, W);
  out.push_back(SideLine(r.Right, "Right", ""));
  out.push_back(SideLine(r.Left, "Left", " "));
  r.RightPart = ConstructionPart("Right-PC", r.Right, W);
  r.LeftPart = ConstructionPart("Left-PC", r.Left, W);
  return r;
}

void DrawPitchCentres(const tPitchCentreReport& r, bool fromRight, platform::Canvas& c) {
  using namespace pitch_detail;
  const int Wp = c.Width(), Hp = c.Height(), th = c.TextHeight("X");
  c.brush = {kWhite};
  SetPen(c, kBlack, 1);
  c.Rectangle({0, 0, Wp, Hp});
  c.brush = {kYellow};
  const std::string front = FileNameThatFits(c, r.FrontName, Wp, 4), rear = FileNameThatFits(c, r.RearName, Wp, 4);
  if (!front.empty() || !rear.empty()) {
    c.Rectangle({0, 0, std::max(c.TextWidth(front), c.TextWidth(rear)) + 8, 2 * th + 8});
    c.TextOut(2, 2, front);
    c.TextOut(2, th + 4, rear);
  }
  c.brush = {kWhite};
  const std::string leftLabel = fromRight ? "Rear" : "Front", rightLabel = fromRight ? "Front" : "Rear";
  c.TextOut(2, Hp - th - 2, leftLabel);
  c.TextOut(Wp - c.TextWidth(rightLabel) - 2, Hp - th - 2, rightLabel);
  const double W = r.Wheelbase;
  // Both sides' swing-arm centres within the range, so that an asymmetric car keeps its
  // right side in the box too.
  double minX = 0.0, maxX = 0.0;
  // The pitch centres themselves are not in the range: a distant one does not shrink the car, but
  // it can fall outside the box.
  for (const tPitchCentreSide* s : {&r.Left, &r.Right})
    if (s->Centres)
      for (const double x : {s->FrontX, s->RearX}) minX = std::min(minX, x), maxX = std::max(maxX, x);
  for (const double x : {-r.FrontDiameter / 2.0, W + r.RearDiameter / 2.0})
    minX = std::min(minX, x), maxX = std::max(maxX, x);
  const bool scaled = W > 0.0;
  // With W 100, both diameters 26 and the swing-arm centres between the wheels, the range is -13
  // to 113, and a box 630 wide gives 0.9 * 630 / 126 = 4.5. A range without width falls back to a
  // wheelbase of a third of the box. A wheelbase of 0 or less is not scaled, which avoids the
  // division.
  const double scale = !scaled ? 0.0 : minX < maxX ? 0.9 * Wp / (maxX - minX) : Wp / (3.0 * W);
  const tPitchView view(c, scale, (minX + maxX) / 2.0, fromRight ? -1 : 1);
  if (scaled) {
    view.Line(0.0, 0.0, W, 0.0);
    view.Disc(0.0, r.FrontDiameter / 2.0, r.FrontDiameter / 2.0);
    view.Disc(W, r.RearDiameter / 2.0, r.RearDiameter / 2.0);
  }
  const auto side = [&](const tPitchCentreSide& s, platform::Color color, const char* label, int y) {
    SetPen(c, color, 1);
    c.font.color = color;
    c.TextOut(2, y, label);
    // The label is already written, so it shows even for a side that has nothing to draw.
    if (!scaled || !s.Centres) return;
    view.Line(0.0, 0.0, s.FrontX, s.FrontZ);
    view.Line(W, 0.0, s.RearX, s.RearZ);
    view.Disc(s.FrontX, s.FrontZ, 2.0);
    view.Disc(s.RearX, s.RearZ, 2.0);
    // The radius of 4 length units, against 2 for the swing-arm centres, sets the pitch centre
    // apart.
    if (s.Found) view.Disc(s.X, s.Z, 4.0);
  };
  const platform::Font font = c.font;
  // The left side is drawn last and covers the right where the two coincide, as on a symmetric
  // car.
  side(r.Right, kBlue, "Right side", 3 * th + 4);
  side(r.Left, kRed, "Left side", 4 * th + 6);
  SetPen(c, kBlack, 1);
  c.font = font;
  c.font.color = kBlack;
}
