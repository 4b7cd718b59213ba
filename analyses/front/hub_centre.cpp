/*
 * Keeps one wheel in two forms, the points H, K and N and the values radius, camber and toe, and
 * converts between them both ways. LoadSide copies the points and derives the values through
 * ComputeFromPoints; the setters change one value and go back to the points through Rebuild.
 * Values and Draw read whatever state the last of these left. Pass the same useNewSteer
 * throughout, since it selects the length over which toe is measured.
 */
#include "analyses/front/hub_centre.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/general_text.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

constexpr double kR2D = 180.0 / std::numbers::pi;

// The clamp absorbs rounding: a ratio of 1.0000000002 gives 90 degrees, where asin alone would
// give NaN.
double AsinDegrees(double s) { return std::asin(std::clamp(s, -1.0, 1.0)) * kR2D; }

t3Dpoint PointOf(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

}  // namespace

void tHubCentre::LoadSide(const TSuspensionGeometryRecord& record, bool left, bool useNewSteer) {
  Left = left;
  const int offset = left ? kLeftTwinOffset : 0;
  H = PointOf(record.Points.at(10 + offset));
  K = PointOf(record.Points.at(11 + offset));
  N = PointOf(record.Points.at(12 + offset));
  TireWidth = left ? record.Rim_Width_Unload : record.Rim_Width_Loaded;
  ToeSpanLength = record.Toe_Inch_Span;
  Metric = record.Metric_Units;
  ComputeFromPoints(useNewSteer);
}

void tHubCentre::ComputeFromPoints(bool useNewSteer) {
  Radius = GeoMath::PointDistance(H, N);
  const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(H, K, Radius);
  const auto points = [this] {
    return std::string(platform::kLineBreak) + "Point H is " + VectorToText10(H) + platform::kLineBreak +
           "Point K is " + VectorToText10(K);
  };
  planMessage_.Say(!wheel.PlanDefined, [&] {
    return "O_Suspen  GetSuspension  There is a problem with Dist_HK2=" + GeneralText(wheel.PlanLength) + points();
  });
  // The contact found from the axis only checks that the points agree with the radius.
  const double toContact = GeoMath::PointDistance(wheel.Contact, H);
  const double difference = toContact - Radius;
  contactMessage_.Say(std::abs(difference) > 0.001, [&] {
    return platform::Lines({"HubCenter  problem in calculating contact point", "yContact=" + R15(wheel.Contact.Y),
                            "xContact=" + R15(wheel.Contact.X) + "  zContact=" + R15(wheel.Contact.Z),
                            "Dist_HN is " + R15(toContact) + "  Dist (diameter) is " + R15(Radius) +
                                "  diff=" + R15(difference)});
  });
  const double extend = wheel.AxisLength;
  if (extendMessage_.Say(extend <= 0.001, [&] {
        return "O_Suspen  GetSuspension problem with Extend=" + GeneralText(extend) + points();
      })) {
    // With H and K this close the axis has no usable direction, so both angles are zeroed and the
    // divisions by its length are skipped. Radius keeps its new value.
    Camber = Toe = 0.0;
    return;
  }
  Camber = -AsinDegrees((K.Z - H.Z) / extend);
  // The same X offset gives a larger toe over the shorter plan length: 0.4 over an axis of 5 is
  // 4.59 degrees, over a plan length of 4 it is 5.74, both negated.
  const double toeLength = useNewSteer ? wheel.PlanLength : extend;
  Toe = toeLength > 0.0 ? -AsinDegrees((K.X - H.X) / toeLength) : -99.0;
}

void tHubCentre::Rebuild(bool useNewSteer) {
  // Track and diameter are passed whole, hence the doubling. The track keeps the sign of N.Y, so
  // N.Y = -30 goes in as -60 and carries the side with it.
  GeoMath::DetermineHubPoints(useNewSteer, 2.0 * N.Y, 2.0 * Radius, Camber, Toe, N.X, H.X, H.Y, H.Z, K.X, K.Y, K.Z);
  N.Z = 0.0;
}

bool tHubCentre::SetToeSpan(double span, bool useNewSteer) {
  if (!(ToeSpanLength > 0.0)) return false;
  // Values applies the inverse: a span of 0.5 over a length of 20 gives 1.43 degrees here and
  // reads back as 0.5.
  Toe = std::atan(span / ToeSpanLength) * kR2D;
  Rebuild(useNewSteer);
  return true;
}

void tHubCentre::SetTrack(double track, bool useNewSteer) {
  // signbit also sees a negative zero. After a track of 0 on the negative side N.Y is -0.0, and a
  // following track of 60 still gives -30.
  N.Y = std::signbit(N.Y) ? -track / 2.0 : track / 2.0;
  Rebuild(useNewSteer);
}

bool tHubCentre::SetRadius(double radius, bool useNewSteer) {
  if (!(radius > 0.0)) return false;
  Radius = radius;
  Rebuild(useNewSteer);
  return true;
}

tHubWheelValues tHubCentre::Values() const {
  tHubWheelValues v;
  v.Camber = Camber;
  v.Toe = Toe;
  // An undefined toe is passed on as -99, since its tangent would look like a real span.
  v.ToeSpan = Toe == -99.0 ? -99.0 : std::tan(Toe / kR2D) * ToeSpanLength;
  v.Track = 2.0 * N.Y;
  v.Diameter = 2.0 * Radius;
  v.Radius = Radius;
  v.Rollout = 2.0 * std::numbers::pi * Radius;
  return v;
}

void tHubCentre::Draw(const std::string& fileName, platform::Canvas& canvas) const {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, w, h});
  tDrawingUnit d;
  d.Init(Metric);
  tViewLayout layout;
  layout.Caption = fileName;
  layout.LeftPercent = 50;
  // The span is the tire's diameter plus a tenth, 26.4 for a radius of 12, centred at the height
  // of the wheel's middle when it stands on Z = 0.
  layout.SpanWidth = layout.SpanHeight = 2.2 * Radius;
  layout.X0 = 0.0, layout.Y0 = H.Y, layout.Z0 = Radius;
  layout.Area = {0, 0, w, h};
  d.DefineFourViews(layout, canvas);
  int left = 0, top = 0, boxWidth = 0, boxHeight = 0;
  d.GetMagBox(left, top, boxWidth, boxHeight);
  const int th = canvas.TextHeight("Ag");
  canvas.TextOut(left + 2, top + th + 2, "Camber  " + RealToText10(Camber));
  canvas.TextOut(left + 2, top + 2 * (th + 2), "Toesteer" + ResultText10(Toe));
  tTire3D tire;
  tire.Contact = N;
  tire.RightSide = !Left;
  // A toe with no value is drawn as straight ahead; the text above still receives the marker.
  tire.Camber = Camber, tire.Toe = IsNoValue(Toe) ? 0.0 : Toe;
  tire.Diameter = 2.0 * Radius, tire.Width = TireWidth;
  d.DrawTire3D(tire, canvas);
}
