#include "analyses/axles/live_axle.h"

#include <cmath>
#include <numbers>

#include "body/values_store.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"

namespace axles {

tLiveAxleState LiveAxleState;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { LiveAxleState.Reset(); });

constexpr std::size_t kRight = 0, kLeft = 1;  // the solver's side slots
constexpr int kMotionRatioRight = 19, kMotionRatioLeft = 20;
// Nothing in the program moves the centre of gravity off the centre line.
constexpr double kCGLateralPosition = 0.0;

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

double Result(const TSuspensionGeometryRecord& r, int k) {
  return static_cast<std::size_t>(k) < r.Results_Vector.size() ? r.Results_Vector[static_cast<std::size_t>(k)]
                                                               : kNoValue;
}

// The reactions of a beam on supports at -TL and +TR carrying loadLeft at -SL and
// loadRight at +SR, reversed in sign; -99 for supports in one place.
void ShareBetweenTyres(const tLiveAxleValues& v, double loadLeft, double loadRight, double& left, double& right) {
  const double t = v.TrackLeft + v.TrackRight;
  const bool placed = v.TrackLeft != kNoValue && v.TrackRight != kNoValue && v.SpanLeft != kNoValue &&
                      v.SpanRight != kNoValue;
  if (t == 0.0 || !placed) {
    left = right = kNoValue;
    return;
  }
  left = -(loadLeft * (v.TrackRight + v.SpanLeft) + loadRight * (v.TrackRight - v.SpanRight)) / t;
  right = -(loadLeft * (v.TrackLeft - v.SpanLeft) + loadRight * (v.TrackLeft + v.SpanRight)) / t;
}

std::string Pair(double a, double b) { return ResultText10(a) + ResultText10(b); }

}  // namespace

tLiveAxleValues LoadLiveAxleValues(const TSuspensionGeometryRecord& r) {
  tLiveAxleValues v;
  v.TrackLeft = -r.CurrentPoints[113].Y;
  v.TrackRight = r.CurrentPoints[13].Y;
  v.RadiusLeft = r.Tire_Diameter_Unload / 2.0;
  v.RadiusRight = r.Tire_Diameter_Loaded / 2.0;
  v.SpanLeft = -r.CurrentPoints[128].Y;
  v.SpanRight = r.CurrentPoints[28].Y;
  v.RateLeft = r.LeftSpring.GetSimpleRate();
  v.RateRight = r.RightSpring.GetSimpleRate();
  v.RatioLeft = Result(r, kMotionRatioLeft);
  v.RatioRight = Result(r, kMotionRatioRight);
  v.DispLeft = r.Measured.SpringLength[kLeft];
  v.DispRight = r.Measured.SpringLength[kRight];
  // A solved axle's springs are read as displacements, whatever the display shows of
  // their lengths (the record's own measures stand for a record never computed).
  if (const tSolvedPosition solved(r); solved.Computed()) {
    const auto displacement = [&solved](bool right) {
      const auto corner = solved.Corner(right);
      const auto spring = corner ? corner->Member(tMember::Spring) : std::nullopt;
      return spring ? spring->Displacement : kNoValue;
    };
    v.DispLeft = displacement(false);
    v.DispRight = displacement(true);
    // An axle that did not close has no solved track, spring place or Panhard rod end.
    v.RodPlaced = solved.BothClosed();
    if (!v.RodPlaced) {
      v.TrackLeft = v.TrackRight = v.SpanLeft = v.SpanRight = kNoValue;
      return v;
    }
    v.TrackLeft = -solved.Point(113)->Y, v.TrackRight = solved.Point(13)->Y;
    v.SpanLeft = -solved.Point(128)->Y, v.SpanRight = solved.Point(28)->Y;
    v.J = *solved.Point(71), v.I = *solved.Point(72);
    return v;
  }
  v.J = Of(r.CurrentPoints[71]);
  v.I = Of(r.CurrentPoints[72]);
  return v;
}

tLiveAxleForces ShareSpringForces(const tLiveAxleValues& v) {
  tLiveAxleForces f;
  // Springs of an axle that did not close carry nothing that can be shared.
  if (v.DispLeft == kNoValue || v.DispRight == kNoValue) {
    f.SpringLeft = f.SpringRight = f.WheelLeft = f.WheelRight = kNoValue;
    return f;
  }
  f.SpringLeft = v.DispLeft * v.RateLeft * v.RatioLeft * v.RatioLeft;
  f.SpringRight = v.DispRight * v.RateRight * v.RatioRight * v.RatioRight;
  ShareBetweenTyres(v, f.SpringLeft, f.SpringRight, f.WheelLeft, f.WheelRight);
  return f;
}

double PanhardHeight(const tLiveAxleValues& v, double y) {
  const double dy = v.I.Y - v.J.Y;
  if (dy == 0.0 || !v.RodPlaced) return kNoValue;
  return (y - v.J.Y) * v.I.Z / dy + (y - v.I.Y) * v.J.Z / -dy;
}

bool IsPanhardAxle(const TSuspensionGeometryRecord& r) {
  return r.RearAxle_Type && !r.NoLateral_Type && !r.WattsPivot_Type;
}

tLiveAxleCoefs ComputeLiveAxleCoefs(const TSuspensionGeometryRecord& record, bool debug) {
  const tLiveAxleValues v = LoadLiveAxleValues(record);
  const tLiveAxleForces f = ShareSpringForces(v);
  tLiveAxleCoefs c;
  c.TireLoadLeft = f.WheelLeft;
  c.TireLoadRight = f.WheelRight;
  c.PanhardLeft = PanhardHeight(v, -v.TrackLeft);
  c.PanhardRight = PanhardHeight(v, v.TrackRight);
  if (!debug) return c;

  const double panFap = PanhardHeight(v, kCGLateralPosition);
  const double dy = v.I.Y - v.J.Y;
  const double jack = dy == 0.0 || !v.RodPlaced ? kNoValue : -(v.I.Z - v.J.Z) / dy;
  const double loadLeft = record.Measured.TireLoad[kLeft], loadRight = record.Measured.TireLoad[kRight];
  // The same levers applied to the solver's tyre loads instead of the spring forces.
  double wrongLeft = kNoValue, wrongRight = kNoValue;
  ShareBetweenTyres(v, loadLeft, loadRight, wrongLeft, wrongRight);
  const std::string head = "Geo_VehDyn  ComputeLiveAxleCoefs";
  platform::ShowMessage(platform::Lines({head, "Tires  " + Pair(c.TireLoadLeft, c.TireLoadRight),
                                         "CG-Y   " + ResultText10(kCGLateralPosition), "PanFAP " + ResultText10(panFap),
                                         "Jack   " + ResultText10(jack), "PanhardICL" + ResultText10(c.PanhardLeft),
                                         "PanhardICR" + ResultText10(c.PanhardRight)}));
  platform::ShowMessage(
      platform::Lines({head, "Track " + Pair(v.TrackLeft, v.TrackRight), "SpRate" + Pair(v.RateLeft, v.RateRight),
                       "Mratio" + Pair(v.RatioLeft, v.RatioRight)}));
  platform::ShowMessage(
      platform::Lines({head, "Spring Span " + Pair(v.SpanLeft, v.SpanRight), "PanAxle     " + Pair(v.J.Y, v.J.Z),
                       "PanChassis  " + Pair(v.I.Y, v.I.Z), "Loads       " + Pair(loadLeft, loadRight),
                       "Spring Force" + Pair(f.SpringLeft, f.SpringRight)}));
  platform::ShowMessage(platform::Lines(
      {head, "Test Disp   " + Pair(v.DispLeft, v.DispRight), "Spring Force" + Pair(f.SpringLeft, f.SpringRight),
       "Test Load   " + Pair(loadLeft, loadRight), "Tire Load   " + Pair(c.TireLoadLeft, c.TireLoadRight),
       "Wrong calc  " + Pair(wrongLeft, wrongRight)}));
  return c;
}

void EstimateAxleMotion(tAxleDisplacement& d) {
  d.EstimatedRoll = d.ArctanRoll = d.EstimatedRide = kNoValue;
  const double span = d.SpanRight + d.SpanLeft;
  if (d.RatioRight == 0.0 || d.RatioLeft == 0.0 || span == 0.0) return;
  const double zRight = d.SpringRight / d.RatioRight, zLeft = d.SpringLeft / d.RatioLeft;
  const double toDegrees = 180.0 / std::numbers::pi;
  d.EstimatedRoll = -(zRight - zLeft) / span * toDegrees;
  d.ArctanRoll = -std::atan((zRight - zLeft) / span) * toDegrees;
  d.EstimatedRide = (zRight * d.SpanLeft + zLeft * d.SpanRight) / span;
}

tAxleDisplacement ComputeAxleDisplacement(const TSuspensionGeometryRecord& r) {
  tAxleDisplacement d;
  d.Ride = r.Current_Ride;
  d.Roll = r.Current_Roll;
  d.TrackLeft = r.LeftContactPoint.Y;
  d.TrackRight = r.RightContactPoint.Y;
  // An axle that did not close has no solved travel, spring or span: all N/A.
  const tSolvedPosition solved(r);
  if (!solved.BothClosed()) {
    d.SpanLeft = d.SpanRight = d.TrackLeft = d.TrackRight = kNoValue;
    return d;
  }
  // The first entry of a label is the right side's, the second the left side's.
  if (const auto v = solved.Value("Travel", 1)) d.TravelRight = v->First;
  if (const auto v = solved.Value("Travel", 2)) d.TravelLeft = v->First;
  // The springs' displacements, whatever the display shows of their lengths.
  if (const auto m = solved.Corner(true)->Member(tMember::Spring)) d.SpringRight = m->Displacement, d.RatioRight = m->Ratio;
  if (const auto m = solved.Corner(false)->Member(tMember::Spring)) d.SpringLeft = m->Displacement, d.RatioLeft = m->Ratio;
  d.SpanRight = solved.Point(28)->Y;
  d.SpanLeft = -solved.Point(128)->Y;
  if (d.SpringRight != kNoValue && d.SpringLeft != kNoValue) EstimateAxleMotion(d);
  return d;
}

}  // namespace axles
