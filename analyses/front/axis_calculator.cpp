/*
 * Works out the third point of a straight line from one given coordinate and turns the result into
 * a flat sketch. ChooseAxis or DefinePoint fills Static and Dynamic from the geometry record and
 * copies one of them into P1 and P2; SetGiven puts the known coordinate into P3. Interpolate,
 * which Recompute calls first, then writes the rest of P3, Slope and Frame. PixelOf, GivenAtPixel
 * and DrawSketch read that Frame, so Interpolate has to run again after a change of points, Mode
 * or box size.
 */
#include "analyses/front/axis_calculator.h"

#include <algorithm>
#include <cmath>

#include "analyses/front/point_lists.h"
#include "analyses/front/sketch_marks.h"
#include "body/values_store.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

using S = tAxisSide;
// A row's position is the index that AxisRefusal switches on and ChooseAxis looks up, so a new or
// moved row needs the matching case there. Points 29 and 30 serve both the right Bell-Crank and
// the Watts-Link; the axle type decides which of the two is refused.
constexpr tAxisItem kItems[] = {
    {"Lower A-arm Right", "LowerAArmR", S::Right, 1, 3},
    {"Lower A-arm Left", "LowerAArmL", S::Left, 101, 103},
    {"Upper A-arm Right", "UpperAArmR", S::Right, 4, 6},
    {"Upper A-arm Left", "UpperAArmL", S::Left, 104, 106},
    {"Steering Rack", "Steer", S::Unchanged, 9, 109},
    {"Pitman Arm Steering", nullptr, S::Left, 151, 152},
    {"Draglink Steering", nullptr, S::Left, 153, 154},
    {"Idler Arm", nullptr, S::Right, 51, 52},
    {"Bell-Crank Pivot Right", nullptr, S::Right, 29, 30},
    {"Bell-Crank Pivot Left", nullptr, S::Left, 129, 130},
    {"Watts-Link", nullptr, S::Right, 29, 30},
};

constexpr platform::Color kRed{255, 0, 0}, kLime{0, 255, 0}, kYellow{255, 255, 0};

double Coordinate(const t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
double& Coordinate(t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The coordinate that is given in a mode, and the views' horizontal and vertical axes.
int GivenAxis(tKnownAxis mode) { return mode == tKnownAxis::X ? 0 : mode == tKnownAxis::Z ? 2 : 1; }
// The given axis lies in the view for each mode: X and Z share the side view, Y is seen from the
// rear, and YPlan keeps Y across with X on the vertical. The scale in Interpolate and GivenAtPixel
// depend on this.
int HorizontalAxis(tKnownAxis mode) { return mode == tKnownAxis::X || mode == tKnownAxis::Z ? 0 : 1; }
int VerticalAxis(tKnownAxis mode) { return mode == tKnownAxis::YPlan ? 0 : 2; }

}  // namespace

std::span<const tAxisItem> AxisItems() { return kItems; }

// An empty string means the item suits the car. The default case must keep returning text, because
// ChooseAxis indexes kItems straight after an empty answer.
std::string AxisRefusal(int index, const TSuspensionGeometryRecord& g) {
  const bool rear = g.RearAxle_Type;
  switch (index) {
    case 0:
    case 1:
      return rear ? "Rearaxle suspensions do not have A-arms." : "";
    case 2:
    case 3:
      if (rear) return "Rearaxle suspensions do not have A-arms.";
      return g.MacPherson_Type ? "MacPherson Strut suspensions do not have Upper A-arms." : "";
    case 4:
      if (rear) return "Rearaxle suspensions do not have Steering Rack.";
      return g.DragLink_Type ? "Draglink suspensions do not have a Steering Rack." : "";
    case 5:
    case 6:
    case 7:
      if (rear) return "Rearaxle suspensions do not have Draglink Steering.";
      return g.DragLink_Type ? "" : "This suspension does not have a Draglink Steering.";
    case 8:
    case 9:
      if (rear) return "Rearaxle suspensions do not have Bell-Crank pivots.";
      return g.Want_Shock_Pivot ? "" : "This suspension does not have a Bell-Crank pivot.";
    case 10:
      if (!rear) return "Only Rearaxle suspensions have Watts links.";
      return g.WattsPivot_Type ? "" : "This suspension does not have a Watts link.";
    default: return "GeoAxisCalculator Axis ComboBox undefined Item number " + std::to_string(index);
  }
}

// PointOne, PointTwo and the highlight stay as they were, while the message states are forgotten
// so that a lasting cause is said again.
void tAxisCalculator::Start() {
  Mode = tKnownAxis::Z;
  P1 = {0, 0, 0, 0};
  P2 = {1, 1, 1, 0};
  P3 = {0.5, 0.5, 0.5, 0};
  Static = Dynamic = {P1, P2};
  MirrorLeft = DynamicPoints = StaticAndDynamic = false;
  Valid = Drawable = false;
  for (tSaidOnce& said : identical_) said.Forget();
  beyond_.Forget();
  open_.Forget();
  Open = {false, false};
}

void tAxisCalculator::DefinePoint(int which, const TSuspensionGeometryRecord& g) {
  const int n = which == 0 ? PointOne : PointTwo;
  // A number outside the record leaves the end point, its Open flag and P1 or P2 unchanged.
  if (n < 0 || n > MaxPointNumber) return;
  const auto w = static_cast<std::size_t>(which);
  const tGeoPoint& s = g.Points.at(static_cast<std::size_t>(n));
  // The record holds a left point with its Y sign turned, so MirrorLeft turns it back: a stored Y
  // of 25 becomes -25.
  Static.at(w) = {s.X, MirrorLeft && n >= kLeftTwinOffset ? -s.Y : s.Y, s.Z, 0};
  // The solved points are stored where they are in the vehicle: nothing to mirror. A
  // point of a corner that did not close has no solved place: N/A, and nothing is built
  // on it (a file never computed stands as its points are).
  const std::optional<t3Dpoint> at = SolvedPlace(g, n);
  // Recorded whichever set is shown: DrawSketch tests it before drawing the dynamic line, and
  // EndOpen adds the DynamicPoints condition itself.
  Open.at(w) = !at;
  if (!at) openLine_ = tSolvedPosition(g).NotClosedLine(n < kLeftTwinOffset);
  Dynamic.at(w) = at.value_or(t3Dpoint{kNoValue, kNoValue, kNoValue, 0});
  (which == 0 ? P1 : P2) = DynamicPoints ? Dynamic.at(w) : Static.at(w);
}

// The refusal comes before the first assignment, so a refused item leaves points and highlight
// alone. Nothing is interpolated here; results and sketch match the new ends only after Recompute
// or Interpolate.
bool tAxisCalculator::ChooseAxis(int index, const TSuspensionGeometryRecord& g) {
  if (const std::string refusal = AxisRefusal(index, g); !refusal.empty()) {
    platform::ShowMessage(refusal);
    return false;
  }
  const tAxisItem& item = kItems[static_cast<std::size_t>(index)];
  if (item.Highlight) Highlight = item.Highlight;
  if (item.Side != tAxisSide::Unchanged) HighlightLeft = item.Side == tAxisSide::Left;
  PointOne = item.One;
  PointTwo = item.Two;
  DefinePoint(0, g);
  DefinePoint(1, g);
  return true;
}

double tAxisCalculator::Given() const { return Coordinate(P3, GivenAxis(Mode)); }
void tAxisCalculator::SetGiven(double value) { Coordinate(P3, GivenAxis(Mode)) = value; }

bool tAxisCalculator::EndOpen(int which) const { return DynamicPoints && Open.at(static_cast<std::size_t>(which)); }

void tAxisCalculator::Interpolate(int width, int height) {
  if (open_.Say(EndOpen(0) || EndOpen(1), [this] { return openLine_; })) {
    Valid = Drawable = false;
    return;
  }
  const int given = GivenAxis(Mode);
  const double d = Coordinate(P2, given) - Coordinate(P1, given);
  static constexpr const char* kNames[] = {"X", "Y", "Z"};
  // Both slopes divide by d, so ends within 0.001 of each other along the known axis stop the
  // computation. Each axis has its own message state, so a change of Mode can bring its own
  // message.
  Valid = !identical_.at(static_cast<std::size_t>(given)).Say(std::abs(d) <= 0.001, [&] {
    return platform::Lines({std::string("The ") + kNames[given] + "-axis values are identical at " +
                                RealToText10(Coordinate(P1, given)),
                            "Change the View to a different position."});
  });
  if (!Valid) {
    Drawable = false;
    return;
  }
  // With P1 (0,0,0), P2 (2,4,1) and Z given as 0.5, d is 1 and along is 0.5; the X slope is 2 and
  // the Y slope 4, so P3 becomes (1,2,0.5). A given value outside the ends extrapolates by the
  // same formula.
  const double along = Coordinate(P3, given) - Coordinate(P1, given);
  for (int axis = 0; axis < 3; ++axis) {
    if (axis == given) continue;
    Coordinate(Slope, axis) = (Coordinate(P2, axis) - Coordinate(P1, axis)) / d;
    Coordinate(P3, axis) = Coordinate(P1, axis) + along * Coordinate(Slope, axis);
  }
  const int h = HorizontalAxis(Mode), v = VerticalAxis(Mode);
  const auto range = [this](int axis) {
    const double a = Coordinate(P1, axis), b = Coordinate(P2, axis), c = Coordinate(P3, axis);
    return std::pair{std::min({a, b, c}), std::max({a, b, c})};
  };
  const auto [h0, h1] = range(h);
  const auto [v0, v1] = range(v);
  Frame.MiddleH = (h0 + h1) / 2.0;
  Frame.MiddleV = (v0 + v1) / 2.0;
  // Three quarters of the box is used: 400 pixels over an extent of 2 give 150 pixels per unit.
  // The known axis is in the view and its extent is above zero here, so 1000 can stand in just for
  // the other direction. Taking the smaller scale keeps both directions in proportion.
  const double scaleH = h1 - h0 > 0.0 ? 0.75 * width / (h1 - h0) : 1000.0;
  const double scaleV = v1 - v0 > 0.0 ? 0.75 * height / (v1 - v0) : 1000.0;
  Frame.Scale = std::min(scaleH, scaleV);
  // X grows towards the rear, which the side view puts on the left, hence the minus; in the plan
  // view X grows downward.
  Frame.SignH = h == 0 ? -1.0 : 1.0;
  Frame.SignV = Mode == tKnownAxis::YPlan ? -1.0 : 1.0;
  Drawable = true;
}

double tAxisCalculator::Distance() const { return GeoMath::PointDistance(P1, P2); }

void tAxisCalculator::Recompute(int width, int height) {
  Interpolate(width, height);
  if (EndOpen(0) || EndOpen(1)) return;
  const double d12 = Distance();
  const double d13 = GeoMath::PointDistance(P1, P3), d23 = GeoMath::PointDistance(P2, P3);
  // Ends (0,0,0) and (1,1,1) are 1.732 apart; Z given as 20 puts P3 34.64 from point one, more
  // than ten times that, so the message is due. The point is kept all the same.
  beyond_.Say(d13 > 10.0 * d12 || d23 > 10.0 * d12, [&] {
    return platform::Lines({"The Interpolation point is well beyond the range of the actual points.",
                            "Consider changing the Interpolation value to put it nearer the axis.",
                            "Dist 1-2 actual " + RealToText10(d12), "Dist 1-3 project" + RealToText10(d13),
                            "Dist 2-3 project" + RealToText10(d23)});
  });
}

// The inverse of PixelOf along the known axis, which is vertical only in Z mode. The signs are 1
// or -1, so multiplying by them undoes them. The width and height must be those Frame was made
// for.
double tAxisCalculator::GivenAtPixel(int x, int y, int width, int height) const {
  if (Mode == tKnownAxis::Z) return Frame.MiddleV - (y - height / 2) * Frame.SignV / Frame.Scale;
  return (x - width / 2) * Frame.SignH / Frame.Scale + Frame.MiddleH;
}

std::array<double, 2> tAxisCalculator::ViewOf(const t3Dpoint& p) const {
  return {Coordinate(p, HorizontalAxis(Mode)), Coordinate(p, VerticalAxis(Mode))};
}

platform::CanvasPoint tAxisCalculator::PixelOf(const t3Dpoint& p, int width, int height) const {
  const auto [h, v] = ViewOf(p);
  return {width / 2 + static_cast<int>(Frame.SignH * std::round((h - Frame.MiddleH) * Frame.Scale)),
          height / 2 - static_cast<int>(Frame.SignV * std::round((v - Frame.MiddleV) * Frame.Scale))};
}

namespace {

void TitleBox(platform::Canvas& canvas, int x, int y, const std::string& text) {
  canvas.brush = {kYellow, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({x, y, x + canvas.TextWidth(text) + 8, y + canvas.TextHeight(text) + 8});
  canvas.TextOut(x + 4, y + 4, text);
  canvas.brush = {platform::colors::White, platform::BrushStyle::Clear};
}

}  // namespace

void tAxisCalculator::DrawSketch(platform::Canvas& canvas, const std::string& fileName, const std::string& position,
                                 bool overModel) const {
  const int w = canvas.Width(), ht = canvas.Height();
  if (!overModel) {
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
    canvas.pen = {platform::colors::Black, 1};
    canvas.Rectangle({0, 0, w, ht});
  }
  const int th = canvas.TextHeight("Ag");
  TitleBox(canvas, 2, 2, position);
  const int room = w - 14 - canvas.TextWidth(position) - canvas.TextWidth(" ");
  const std::string name = FileNameThatFits(canvas, fileName, room, 4);
  if (!name.empty()) TitleBox(canvas, w - canvas.TextWidth(name) - 12, 2, name);
  static constexpr std::array<const char*, 3> kSide{"Right Side view", "Rear", "Front"},
      kRear{"Rear view", "Left", "Right"}, kPlan{"Plan view", "Left", "Right"};
  const auto& titles = Mode == tKnownAxis::Y ? kRear : Mode == tKnownAxis::YPlan ? kPlan : kSide;
  canvas.TextOut(2, th + 10, titles[0]);
  canvas.TextOut(2, 2 * th + 14, titles[1]);
  canvas.TextOut(w - 4 - canvas.TextWidth(titles[2]), th + 10, titles[2]);
  // The titles appear even without a result, but pixel positions would rest on an old Frame.
  if (!Drawable) return;
  const bool sideView = Mode == tKnownAxis::X || Mode == tKnownAxis::Z;
  const auto pixel = [&](const t3Dpoint& p) { return PixelOf(p, w, ht); };
  const auto axis = [&](const t3Dpoint& a, const t3Dpoint& b, platform::Color color, int lineWidth, int ringWidth) {
    canvas.pen = {color, lineWidth};
    DrawSegment(canvas, pixel(a), pixel(b));
    canvas.pen.width = ringWidth;
    DrawRing(canvas, pixel(a));
    DrawRing(canvas, pixel(b));
  };
  // The coloured lines go first so that the black axis lies on top where they coincide. A dynamic
  // line with an open end is left out, as that end holds kNoValue instead of a place.
  if (StaticAndDynamic && (!overModel || !sideView)) {
    axis(Static[0], Static[1], kRed, 2, 1);
    if (!Open[0] && !Open[1]) axis(Dynamic[0], Dynamic[1], kLime, 2, 1);
  }
  axis(P1, P2, platform::colors::Black, sideView ? 1 : 3, sideView ? 3 : 1);
  canvas.pen = {platform::colors::Black, 1};
  DrawSegment(canvas, pixel(P1), pixel(P3));
  DrawSegment(canvas, pixel(P2), pixel(P3));
  const platform::CanvasPoint c = pixel(P3);
  canvas.pen.width = sideView ? 3 : 1;
  DrawSegment(canvas, {c.x - 7, c.y}, {c.x + 7, c.y});
  DrawSegment(canvas, {c.x, c.y - 7}, {c.x, c.y + 7});
  canvas.pen.width = 1;
}
