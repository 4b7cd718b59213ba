// The fixture report: one page of one side's hub and spindle fixture drawn on any canvas
// (the fixture panel or a printer page) within the area the caller gives. Plan view upper
// left, the section diagrams of the wheel on the fixture upper right, rear view lower
// left and side view lower right, under a header band with the fixture coordinates.
// Every line is clipped to the area; the report says nothing and keeps nothing.
//
// It is drawn in two passes on one canvas. The shadow pass clears the area and draws the
// stored (shadow) suspension thin beneath; the current pass draws everything else over it:
// frames, texts, the current suspension, the wire model and the sections. A text has no
// background here, so a text drawn by both passes would stand twice in one place, the
// shadow set's value under the current one: each place shows one value, the current one.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/line_clipping.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_run.h"
#include "platform/canvas.h"

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr int kBlue = 1, kGreen = 2, kAqua = 3, kRed = 4, kPurple = 5, kBlack = 15, kShadowColour = 12;

// Where the line through the ball joints meets the ground (Z = 0) and its lean in the rear view,
// in degrees. The -99 values are placeholders; KingpinValue prints N/A for them while Valid is
// false.
struct tKingpin {
  bool Valid = false;
  double GroundX = -99.0, GroundY = -99.0, Angle = -99.0;
};

// One object draws one pass. DrawSuspension leaves the kingpin axis in kingpin_ for the texts that
// Draw writes afterwards, and the scales are members because all the view and section helpers
// share them.
class tFixtureReport {
public:
  tFixtureReport(tFixtureContext& run, bool shadowPass) : run_(run), c_(*run.Canvas), shadow_(shadowPass) {}
  void Draw(double& CasterValue);

private:
  tFixtureContext& run_;
  platform::Canvas& c_;
  bool shadow_;
  // Bound through run_, so run_ must stay declared ahead of it. What ComputeGrid writes here lands
  // in the caller's context and outlives this object.
  tFixtureGrid& g_ = run_.Grid;
  double plotRange_ = 40.0;
  double sectionScale_ = 1.0;  // the section diagrams' pixels per plot range
  t3Dpoint origin_;
  tKingpin kingpin_;

  const TGeoDisplayOptionsRecord& Options() const { return DisplayOptions.GeoDisplayOptions; }
  platform::Color Background() const { return ColorOfNumber(Options().Back); }
  platform::Color Foreground() const { return ColorOfNumber(Options().Fore); }
  void Pen(platform::Color colour, int width = 1, platform::PenStyle style = platform::PenStyle::Solid) {
    c_.pen = {colour, width, style};
  }
  // Pixels for a car length: the plot range fills SCALE pixels. With SCALE 260 and a range of 40,
  // 10 inches become 65 pixels. Draw must have set the grid and plotRange_ first.
  int Scale(double v) const { return static_cast<int>(std::nearbyint(g_.SCALE * v / plotRange_)); }
  int SectionScale(double v) const { return static_cast<int>(std::nearbyint(sectionScale_ * v / plotRange_)); }
  std::string Value(double v) const { return FixedPointText(v, 8, 3); }
  // A value of the kingpin axis, N/A where the set drawn has none (ball joints level).
  std::string KingpinValue(double v) const { return kingpin_.Valid ? Value(v) : "     N/A"; }

  void ComputeGrid();
  void Line(int x1, int y1, int x2, int y2);
  // A text that would begin outside the area (a box too small for the layout) is left out.
  void Text(int x, int y, const std::string& text) {
    if (x >= 0 && y >= 0 && x <= g_.W && y <= g_.H) c_.TextOut(x, y, text);
  }
  void Fill(int x1, int y1, int x2, int y2) { c_.FillRect({x1, y1, x2, y2}); }
  // The plan, rear and side view places of a car point.
  void ViewPlaces(const t3Dpoint& p, platform::CanvasPoint (&places)[3]) const;
  void ViewLine(const t3Dpoint& a, const t3Dpoint& b);
  void DrawCentreDudi(int x, int y);
  void DudiReportPoint(int colourCode, const t3Dpoint& p);
  t3Dpoint SetPoint(int i) const;
  void DrawSuspensionLine(int i, int j, int colourCode);
  void DrawStrutTick(int i, int colourCode);
  void DrawWireLine(int i, int j, int colourCode);
  void DrawSectionLine(int colourCode, double uTopFrom, double vFrom, double uLowFrom, double uTopTo, double vTo,
                       double uLowTo);
  void DudiSectionCentres(double v);
  void LabelSections(double D);
  void DrawSuspension();
  void DrawWireModel();
  void DrawSections();
};

void tFixtureReport::ComputeGrid() {
  g_.LINE = c_.TextHeight("X") + 2;
  g_.HEADER = 5 * g_.LINE;
  g_.COLW = c_.TextWidth("XXXXXXXX");
  g_.HALFW = g_.W / 2;
  g_.MID = (g_.H - g_.HEADER) / 2 + g_.HEADER;
  g_.PlanX = run_.SideX == 2 ? g_.W / 8 : g_.W / 4;
  g_.PlanY = g_.HEADER + g_.H / 4;
  g_.RearX = g_.PlanX;
  g_.RearY = 3 * g_.H / 4;
  g_.SideX = 3 * g_.W / 4;
  g_.SideY = 3 * g_.H / 4;
  g_.QY = g_.H / 3;
  // Half the smaller extent of the area under the header, so one scale serves all three views: 520
  // high by 800 wide gives 260.
  g_.SCALE = g_.H - g_.HEADER < g_.W ? (g_.H - g_.HEADER) / 2 : g_.HALFW;
  g_.TwoPanel = true;
  run_.HaveGrid = true;
}

void tFixtureReport::Line(int x1, int y1, int x2, int y2) {
  platform::CanvasPoint from, to;
  if (!ClipLineToBox({x1, y1}, {x2, y2}, g_.W, g_.H, from, to)) return;
  c_.MoveTo(from.x, from.y);
  c_.LineTo(to.x, to.y);
}

// Plan has X down the page and Y across, rear has Y across and height upward, side has X across
// and height upward. Heights are subtracted because canvas y grows downward. The left wheel is
// mirrored: its Y is measured back from the plot range and its side view runs X the other way. In
// inches at SCALE 260, a right wheel point at Y 30 lies 65 pixels right of PlanX, from 30 - 20 =
// 10.
void tFixtureReport::ViewPlaces(const t3Dpoint& p, platform::CanvasPoint (&places)[3]) const {
  const int x = Scale(p.X - origin_.X), z = Scale(p.Z - origin_.Z);
  const int y = Scale(run_.Side == 2 ? plotRange_ - p.Y : p.Y - origin_.Y);
  places[0] = {g_.PlanX + y, g_.PlanY + x};
  places[1] = {g_.RearX + y, g_.RearY - z};
  places[2] = {run_.Side == 2 ? g_.SideX + x : g_.SideX - x, g_.SideY - z};
}

void tFixtureReport::ViewLine(const t3Dpoint& a, const t3Dpoint& b) {
  platform::CanvasPoint from[3], to[3];
  ViewPlaces(a, from);
  ViewPlaces(b, to);
  for (int v = 0; v < 3; ++v) Line(from[v].x, from[v].y, to[v].x, to[v].y);
}

void tFixtureReport::DrawCentreDudi(int x, int y) {
  Line(x - 5, y - 5, x + 5, y + 5);
  Line(x - 5, y + 5, x + 5, y - 5);
  // The ellipse does not pass through the clipping in Line, so it is drawn only when its whole box
  // lies inside the area; the cross is still drawn as far as it fits.
  if (x - 5 >= 0 && y - 5 >= 0 && x + 5 <= g_.W && y + 5 <= g_.H) c_.Ellipse({x - 5, y - 5, x + 5, y + 5});
}

void tFixtureReport::DudiReportPoint(int colourCode, const t3Dpoint& p) {
  Pen(ColorOfNumber(colourCode));
  platform::CanvasPoint places[3];
  ViewPlaces(p, places);
  for (const platform::CanvasPoint& place : places) DrawCentreDudi(place.x, place.y);
}

// Both passes use the same slot numbers and drawing code; only the set the point comes from
// differs.
t3Dpoint tFixtureReport::SetPoint(int i) const {
  return ToPoint(shadow_ ? run_.Rec.FixtureShadowSet[i] : run_.Slots[i]);
}

// The upper to lower ball joint line is recognised by its slots in exactly this order, E then B;
// passed the other way round it would be a plain line and kingpin_ would keep its old value. The
// axis is worked out even when the shadow suspension is hidden.
void tFixtureReport::DrawSuspensionLine(int i, int j, int colourCode) {
  if (shadow_) Pen(ColorOfNumber(kShadowColour), 1);
  else Pen(ColorOfNumber(colourCode), 3);
  const bool shown = !shadow_ || run_.Settings.ShowShadowSuspension;
  const t3Dpoint a = SetPoint(i);
  t3Dpoint b = SetPoint(j);
  if (i == kSlotCarE && j == kSlotCarB) {
    // The kingpin axis runs on to the ground; ball joints level with each other give no axis.
    kingpin_ = tKingpin{};
    // Nearly level ball joints would make the division below blow up. They leave kingpin_ invalid,
    // and the line then ends at the lower ball joint instead of the ground.
    if (std::fabs(a.Z - b.Z) > 0.001) {
      // t is the share of the E to B step that reaches Z = 0. With E at X 0.5, Y 20, Z 17 and B at
      // X 0, Y 22, Z 7, t is 17 / 10 = 1.7, so the axis meets the ground at X -0.35, Y 23.4, and
      // its angle is -atan(-2 / 10), about 11.3 degrees.
      const double t = a.Z / (a.Z - b.Z);
      kingpin_ = {true, a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y),
                  -std::atan((a.Y - b.Y) / (a.Z - b.Z)) * kDegreesPerRadian};
      b = {kingpin_.GroundX, kingpin_.GroundY, 0.0, 0};
      if (shadow_ && shown) {
        platform::CanvasPoint places[3];
        ViewPlaces(b, places);
        Line(10, places[1].y, 2 * g_.RearX - 10, places[1].y);
        Line(2 * g_.RearX + 10, places[2].y, g_.SideX + g_.RearX - 10, places[2].y);
      }
    }
  }
  if (shown) ViewLine(a, b);
}

// Stands in for the upper arm on a strut suspension: a tick one unit long on each axis it follows,
// starting at the upper point. Each view needs its own end point, because the tick runs along X
// and Y in plan, along Y in the rear view and along X in the side view.
void tFixtureReport::DrawStrutTick(int i, int colourCode) {
  if (shadow_) Pen(ColorOfNumber(kShadowColour), 1);
  else Pen(ColorOfNumber(colourCode), 3);
  if (shadow_ && !run_.Settings.ShowShadowSuspension) return;
  const t3Dpoint p = SetPoint(i);
  platform::CanvasPoint from[3], to[3];
  ViewPlaces(p, from);
  ViewPlaces({p.X - 1.0, p.Y - 1.0, p.Z, 0}, to);
  Line(from[0].x, from[0].y, to[0].x, to[0].y);
  ViewPlaces({p.X, p.Y - 1.0, p.Z, 0}, to);
  Line(from[1].x, from[1].y, to[1].x, to[1].y);
  ViewPlaces({p.X - 1.0, p.Y, p.Z, 0}, to);
  Line(from[2].x, from[2].y, to[2].x, to[2].y);
}

void tFixtureReport::DrawWireLine(int i, int j, int colourCode) {
  const platform::Color colour = ColorOfNumber(colourCode);
  const t3Dpoint &a = run_.Wire[i], &b = run_.Wire[j];
  platform::CanvasPoint from[3], to[3];
  ViewPlaces(a, from);
  ViewPlaces(b, to);
  // Dashed where the wheel lies behind what the view looks at: below the hub in plan,
  // ahead of the axle in the rear view.
  Pen(colour, 1, b.Z < 15.0 ? platform::PenStyle::Dash : platform::PenStyle::Solid);
  Line(from[0].x, from[0].y, to[0].x, to[0].y);
  Pen(colour, 1, a.X < 0.0 ? platform::PenStyle::Dash : platform::PenStyle::Solid);
  Line(from[1].x, from[1].y, to[1].x, to[1].y);
  // The default style brings the pen back to solid; otherwise the side view would inherit the
  // dashes chosen for the rear view.
  Pen(colour, 1);
  Line(from[2].x, from[2].y, to[2].x, to[2].y);
}

// Draws one line in both section diagrams, one centred QY / 2 and the other QY below the header.
// The v values run down the page in both, while u runs left in the upper diagram and right in the
// lower. Only the pen's colour is set here, so the width and style the caller chose stay in force
// from line to line.
void tFixtureReport::DrawSectionLine(int colourCode, double uTopFrom, double vFrom, double uLowFrom, double uTopTo,
                                     double vTo, double uLowTo) {
  c_.pen.color = ColorOfNumber(colourCode);
  const int topY = g_.HEADER + g_.QY / 2, lowY = g_.HEADER + g_.QY;
  Line(g_.SideX - SectionScale(uTopFrom), topY + SectionScale(vFrom), g_.SideX - SectionScale(uTopTo),
       topY + SectionScale(vTo));
  Line(g_.SideX + SectionScale(uLowFrom), lowY + SectionScale(vFrom), g_.SideX + SectionScale(uLowTo),
       lowY + SectionScale(vTo));
}

void tFixtureReport::DudiSectionCentres(double v) {
  DrawCentreDudi(g_.SideX, g_.HEADER + g_.QY / 2 + SectionScale(v));
  DrawCentreDudi(g_.SideX, g_.HEADER + g_.QY + SectionScale(v));
}

void tFixtureReport::LabelSections(double D) {
  // Uses the same section scale as the red base line from -D to D, so the labels stay at its ends
  // when the diagrams shrink.
  const int d = SectionScale(D), xHeight = c_.TextHeight("X");
  Text(g_.SideX - d + 2, g_.HEADER + g_.QY / 2 - xHeight - 2, "Rear");
  Text(g_.SideX + d - c_.TextWidth("Front") + 2, g_.HEADER + g_.QY / 2 - xHeight - 2, "Front");
  Text(g_.SideX - d, g_.HEADER + g_.QY - xHeight, "Ground");
  Text(g_.SideX + d - c_.TextWidth("Top") + 2, g_.HEADER + g_.QY - xHeight, "Top");
}

// The kingpin line comes last, so it lies over the arms at the ball joints they share. It is drawn
// for a strut suspension too, and the kingpin texts depend on it.
void tFixtureReport::DrawSuspension() {
  const TGeoDisplayOptionsRecord& o = Options();
  if (run_.Rec.MacPherson_Type) {
    DrawStrutTick(kSlotCarE, o.SketchColor_UppAarm);
  } else {
    DrawSuspensionLine(kSlotCarE, kSlotD, o.SketchColor_UppAarm);
    DrawSuspensionLine(kSlotD, kSlotF, o.SketchColor_UppAarm);
    DrawSuspensionLine(kSlotCarE, kSlotF, o.SketchColor_UppAarm);
  }
  DrawSuspensionLine(kSlotCarB, kSlotA, o.SketchColor_LowAarm);
  DrawSuspensionLine(kSlotA, kSlotC, o.SketchColor_LowAarm);
  DrawSuspensionLine(kSlotCarB, kSlotC, o.SketchColor_LowAarm);
  DrawSuspensionLine(kSlotCarS, kSlotT, o.SketchColor_Steering);
  DrawSuspensionLine(kSlotCarE, kSlotCarB, o.SketchColor_Kingpin);
}

void tFixtureReport::DrawWireModel() {
  // A circle is 36 consecutive wire points: 35 segments, then one that joins the last point to the
  // first. The four circles therefore start at 1, 37, 73 and 109.
  const auto circle = [this](int first, int colourCode) {
    for (int i = first; i < first + 35; ++i) DrawWireLine(i, i + 1, colourCode);
    DrawWireLine(first, first + 35, colourCode);
  };
  circle(1, kBlue);
  circle(37, kGreen);
  circle(73, kGreen);
  // Point i + 36 is the same place on the second green circle, so these four lines, a quarter turn
  // apart, join the two circles: 45 to 81, 54 to 90, 63 to 99 and 72 to 108.
  for (int i : {45, 54, 63, 72}) DrawWireLine(i, i + 36, kGreen);
  circle(109, kPurple);
  for (int i : {145, 147, 149}) DrawWireLine(i, i + 1, kRed);
  // This line and the next are the ones whose lengths Draw prints as the upper and lower A-arm, so
  // the point numbers must agree in both places.
  DrawWireLine(153, 145, Options().Fore);
  DrawWireLine(154, 147, Options().Fore);
  DrawWireLine(151, 152, kRed);
}

void tFixtureReport::DrawSections() {
  TSuspensionGeometryRecord& r = run_.Rec;
  const tFixtureSettings& s = run_.Settings;
  const double D = SideTireDiameter(r, run_.Side), R = SideRimWidth(r, run_.Side);
  const double P = D * r.Tire_Aspect_Ratio / 100.0, OF = s.WheelOffset, SP = s.WheelSpacer;
  // The diagrams span the tire diameter each way from the quadrant's middle: on a page
  // taller than wide they shrink to keep within their quadrant.
  sectionScale_ = g_.SCALE;
  const double room = g_.HALFW / 2.0 - 10.0;
  // A tire diameter may take no more than half the quadrant's width less 10 pixels. On a page 600
  // wide and 900 high with SCALE 300, D 28 and range 40, room is 140 and the scale drops to 140 *
  // 40 / 28 = 200, so D covers 140 pixels instead of 210. A diameter of 0 or less skips the
  // division and keeps SCALE.
  if (D > 0.0 && room > 0.0) sectionScale_ = std::min(sectionScale_, room * plotRange_ / D);
  c_.pen.style = platform::PenStyle::Dash;
  DrawSectionLine(kBlack, 0.75 * D, SP - OF, 0.75 * D, -0.75 * D, SP - OF, -0.75 * D);
  c_.pen.style = platform::PenStyle::Solid;
  DudiSectionCentres(0.0);
  DrawSectionLine(kRed, D, 0.0, D, -D, 0.0, -D);
  LabelSections(D);
  // The rim is centred on spacer less offset. With spacer 1, offset 0.5 and rim width 10, it runs
  // from -4.5 to 5.5.
  const double inner = SP - OF - R / 2.0, outer = SP - OF + R / 2.0;
  // Draws just the two sides at u and -u; the cross lines that close a shape are separate calls,
  // since not every shape is closed at both ends.
  const auto box = [this](int colour, double u, double vFrom, double vTo) {
    DrawSectionLine(colour, u, vFrom, u, u, vTo, u);
    DrawSectionLine(colour, -u, vFrom, -u, -u, vTo, -u);
  };
  box(kBlack, D / 2.0, inner, outer);
  DrawSectionLine(kBlack, D / 2.0, inner, D / 2.0, -D / 2.0, inner, -D / 2.0);
  DrawSectionLine(kBlack, D / 2.0, outer, D / 2.0, -D / 2.0, outer, -D / 2.0);
  c_.pen.width = 3;
  box(kGreen, P / 2.0, inner, outer);
  DrawSectionLine(kGreen, P / 2.0, SP, P / 2.0, -P / 2.0, SP, -P / 2.0);
  box(kAqua, P / 4.0, -R / 4.0, 0.0);
  DrawSectionLine(kAqua, P / 4.0, -R / 4.0, P / 4.0, -P / 4.0, -R / 4.0, -P / 4.0);
  box(kRed, P / 3.0, 0.0, SP);
  DrawSectionLine(kRed, P / 3.0, 0.0, P / 3.0, -P / 3.0, 0.0, -P / 3.0);
  // Repeats the earlier green line on purpose of order: the red sides just drawn end on it, and
  // this puts green back on top.
  DrawSectionLine(kGreen, P / 2.0, SP, P / 2.0, -P / 2.0, SP, -P / 2.0);
  const TGeoDisplayOptionsRecord& o = Options();
  const int colours[] = {o.SketchColor_UppAarm, o.SketchColor_LowAarm, o.SketchColor_Steering};
  // Only points 1 to 3 are drawn, in the colours of the upper arm, the lower arm and the steering;
  // point 4, the rotation point, has no line here.
  for (int k = 1; k <= 3; ++k) {
    const tGeoPoint& f = r.FIXcoords[run_.Side][k];
    DrawSectionLine(colours[k - 1], 0.0, -R / 4.0, 0.0, f.Z, f.Y, f.X);
  }
  c_.pen.width = 1;
}

void tFixtureReport::Draw(double& CasterValue) {
  // Everything below places itself by the grid, so it is computed anew in each pass before
  // anything is drawn.
  ComputeGrid();
  const int W = g_.W, H = g_.H, LINE = g_.LINE, HEADER = g_.HEADER, HALFW = g_.HALFW, MID = g_.MID;
  Pen(Background());
  c_.brush = {Background(), platform::BrushStyle::Solid};
  const bool metric = run_.Rec.Metric_Units;
  // The metric range and origin are both 25 times the inch ones, so the views keep their layout in
  // either unit: at SCALE 260, 20 inches and 500 mm both come to 130 pixels.
  plotRange_ = metric ? 1000.0 : 40.0;
  origin_ = metric ? t3Dpoint{0.0, 500.0, 375.0, 0} : t3Dpoint{0.0, 20.0, 15.0, 0};
  // Set ahead of the early return, so the caller gets the caster from either pass.
  CasterValue = run_.CasterAngle;
  if (shadow_) {
    // Wipes the whole area, so the shadow pass has to run first; run second, it would erase the
    // current drawing.
    Fill(0, 0, W, H);
    DrawSuspension();
    return;
  }

  Pen(Foreground());
  Line(0, HEADER, W, HEADER);
  Line(0, HEADER, 0, H);
  Line(W, H, W, HEADER);
  Line(0, H, W, H);
  Line(HALFW, HEADER, HALFW, H);
  Line(0, MID, W, MID);

  Pen(ColorOfNumber(kRed));
  c_.brush.color = ColorOfNumber(kRed);
  Fill(0, 0, W, LINE);
  Text(10, 2, (run_.Side == 2 ? "Left Side:   " : "Right Side:  ") + run_.Rec.Description);
  Pen(Background());
  c_.brush.color = Background();
  // Starts one pixel inside the frame and stops one short of its right edge, so the frame lines
  // drawn above survive while shadow lines under this strip are cleared.
  Fill(HALFW + 1, HEADER + 1, W - 1, HEADER + 79);
  Pen(Foreground());

  Text(10, HEADER + 2, "Front");
  Text(10, MID - LINE, "Rear");
  const tFixtureSettings& s = run_.Settings;
  const t3Dpoint contact = run_.Wire[27];
  Text(HALFW / 2 - 48, HEADER + 2, "Toe " + Value(s.FixtureToe));
  Text(HALFW / 2 - 64, MID + 2, "Camber" + Value(s.FixtureCamber));
  Text(HALFW / 2 - 64, H - 2 * LINE, "Track " + Value(contact.Y));
  Text(HALFW / 2 - 64, H - LINE, "Ground" + Value(contact.Z));
  Text(HALFW + HALFW / 2 - 72, MID + LINE, "LBJ angle " + Value(s.LowerBallJointAngle));
  Text(HALFW + HALFW / 2 - 72, MID + 2 * LINE, "Caster    " + Value(run_.CasterAngle));

  const int GY = H - static_cast<int>(std::nearbyint(g_.SCALE * 0.125));
  Line(10, GY, HALFW - 10, GY);
  Line(HALFW + 10, GY, W - 10, GY);
  // The labels swap ends with the side because ViewPlaces runs X to the right for the left wheel
  // and to the left for the right wheel.
  const bool left = run_.Side == 2;
  Text(HALFW + 10, GY + 4, left ? "Front" : "Rear");
  Text(W - c_.TextWidth(left ? "Rear" : "Front") - 10, GY + 5, left ? "Rear" : "Front");

  const char* labels[] = {"E Upper Ball Joint", "B Lower Ball Joint", "S Steering", "Rotation point"};
  for (int k = 1; k <= 4; ++k) {
    const tGeoPoint& p = run_.Rec.FIXcoords[run_.Side][k];
    NewPanel(run_, 1, 8 + k, "", p.X);
    NewPanel(run_, 2, 8 + k, "", p.Y);
    NewPanel(run_, 3, 8 + k, labels[k - 1], p.Z);
  }

  // Must come before the kingpin texts below, which read the axis this call leaves in kingpin_.
  DrawSuspension();
  DudiReportPoint(Options().Fore, ToPoint(run_.Slots[kSlotWheel]));
  DrawWireModel();

  Pen(Foreground());
  Text(10, MID + 5 * LINE + 2,
       "AxisX,Y " + KingpinValue(kingpin_.GroundX) + KingpinValue(kingpin_.GroundY) + Value(contact.Y));
  Text(10, MID + 2 * LINE + 2, "Kingpin Axis  " + KingpinValue(kingpin_.Angle));
  // With the contact point at Y 25 and the axis meeting the ground at 23.4, the offset is 1.6.
  // Without an axis the sum would use the -99 placeholder, but KingpinValue discards it and prints
  // N/A.
  Text(10, MID + 3 * LINE + 2, "Kingpin Offset" + KingpinValue(contact.Y - kingpin_.GroundY));
  Text(10, MID + 4 * LINE + 2, "Spindle Axis  " + KingpinValue(kingpin_.Angle + s.FixtureCamber));
  Text(10, HEADER + 2 * LINE + 2, "Upper A-Arm" + Value(GeoMath::PointDistance(run_.Wire[145], run_.Wire[153])));
  Text(10, HEADER + 3 * LINE + 2, "Lower A-Arm" + Value(GeoMath::PointDistance(run_.Wire[147], run_.Wire[154])));
  Text(HALFW / 2 - 48, MID - 2 * LINE, "FIX surface " + Value(run_.Wire[151].Y));
  Text(HALFW / 2 - 48, MID - LINE, "NASCAR Track" + Value(run_.Wire[152].Y));
  // X grows toward the rear, so the sign is turned: an axis that meets the ground at X -0.35,
  // ahead of X 0, shows a trail of 0.35.
  Text(HALFW + 10, MID + 3 * LINE + 2, "Caster Trail" + KingpinValue(-kingpin_.GroundX));
  Text(HALFW + 10, MID + 4 * LINE + 2, "Wbase Offset     N/A");

  DrawSections();
}

}  // namespace

// Call once with shadowPass true, then once with it false. Without a canvas nothing is drawn, and
// CasterValue and the grid stay as they were.
void DrawFixtureReport(tFixtureContext& run, bool shadowPass, double& CasterValue) {
  if (run.Canvas == nullptr) return;
  tFixtureReport(run, shadowPass).Draw(CasterValue);
}
