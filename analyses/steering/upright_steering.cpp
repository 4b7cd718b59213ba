/*
 * Turns an upright about its steering axis and measures toe, camber, tire contact and rigidity
 * from the turned points. Place must succeed before Turned, OnJig, Steer or Outline are used,
 * since they all work through the jig frame it sets up. Steer makes a trial turn, scales it once,
 * then measures the result. The points given to Place are kept unturned, so successive steerings
 * do not add up.
 */
#include "analyses/steering/upright_steering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/general_text.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "jigs/jig_part.h"
#include "platform/messages.h"

namespace steering {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;


}  // namespace

std::array<double, 5> UprightDistances(const t3Dpoint& B, const t3Dpoint& E, const t3Dpoint& H, const t3Dpoint& K) {
  const auto d = [](const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); };
  return {d(B, H), d(E, H), d(B, K), d(E, K), d(H, K)};
}

double GetToeSteer(const t3Dpoint& H, const t3Dpoint& K) {
  double L = GeoMath::PointDistance(H, K);
  if (!(std::fabs(L) > 0.001)) return -99.0;
  // The degenerate test above uses the whole length; the option then swaps in the plan length as
  // divisor. With K.X - H.X = -0.1, a plan length of 2 and a height difference of 1, the toe is
  // 2.87 degrees by plan length and 2.56 by whole length.
  if (ProgramOptions.UseNewSteer) L = std::hypot(K.X - H.X, K.Y - H.Y);
  if (!(L > 0.0)) return -99.0;
  return -std::asin(std::clamp((K.X - H.X) / L, -1.0, 1.0)) * kDeg;
}

double HubCamber(const t3Dpoint& H, const t3Dpoint& K) {
  const double L = GeoMath::PointDistance(H, K);
  if (!(L > 0.001)) return -99.0;
  // Measured against the whole length whatever the steer option says. K above H gives a negative
  // camber. The clamp keeps rounding from pushing the ratio outside the range of asin.
  return -std::asin(std::clamp((K.Z - H.Z) / L, -1.0, 1.0)) * kDeg;
}

t3Dpoint TireContact(const t3Dpoint& H, const t3Dpoint& K, double R) {
  const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(H, K, R);
  if (!wheel.PlanDefined)
    platform::ShowMessage(
        platform::Lines({"GeoBuild  EvalAssemble  There is a problem with Dist_HK2=" + GeneralText(wheel.PlanLength),
                         "Point H is " + RealToText10(H.X) + "  " + RealToText10(H.Y) + "  " + RealToText10(H.Z),
                         "Point K is " + RealToText10(K.X) + "  " + RealToText10(K.Y) + "  " + RealToText10(K.Z)}));
  return wheel.Contact;
}

bool tUprightJig::Place(const t3Dpoint& B, const t3Dpoint& E, const t3Dpoint& H, const t3Dpoint& K, const t3Dpoint& N,
                        double tireRadius, const std::string& title) {
  // The old part has to be given back before part_ is initialized again, so Place can be called
  // repeatedly on one jig.
  Release();
  Init(part_, title);
  SetTitle(part_, title);
  B_ = B, E_ = E, H_ = H, K_ = K, N_ = N;
  radius_ = tireRadius;
  placed_ = RotateToJig(part_, {B, E, H}, {3, 2}, 0);
  return placed_;
}

void tUprightJig::Release() {
  if (placed_) Done(part_);
  placed_ = false;
}

t3Dpoint tUprightJig::Turned(const t3Dpoint& bodyPoint, double r) const {
  // The jig's major axis is its Z: the steering axis, B at the origin. The turn goes the
  // way the jig part turns its target (from its minor axis Y towards X), so that the redo
  // angle means the same as the jig part's.
  const t3Dpoint j = PointOnJig(part_, bodyPoint);
  const double c = std::cos(r / kDeg), s = std::sin(r / kDeg);
  // j.Z is the position along the steering axis and stays as it is, so points on the axis do not
  // move. At r = 90 a jig point (0, 2, z) goes to (2, 0, z).
  return MountOnBody(part_, {j.X * c + j.Y * s, j.Y * c - j.X * s, j.Z, 0});
}

t3Dpoint tUprightJig::OnJig(const t3Dpoint& bodyPoint) const { return PointOnJig(part_, bodyPoint); }

tSteeredUpright tUprightJig::Steer(double a) const {
  tSteeredUpright s;
  s.H = H_, s.K = K_, s.N = N_;
  const double trial = GetToeSteer(Turned(H_, a), Turned(K_, a));
  // A hub axis without toe cannot be steered to one.
  if (trial == -99.0) {
    s.Contact = TireContact(H_, K_, radius_);
    return s;
  }
  // Assumes toe grows in proportion to the turn. For a = 10 and a trial toe of 8 the turn becomes
  // 12.5; a trial of -8 gives -12.5, which corrects the sense of rotation too. The small-trial
  // branch avoids dividing by nearly zero.
  s.Redo = std::fabs(trial) <= 0.001 ? a : a * a / trial;
  s.H = Turned(H_, s.Redo), s.K = Turned(K_, s.Redo), s.N = Turned(N_, s.Redo);
  s.Contact = TireContact(s.H, s.K, radius_);
  // Measured afresh, because a single linear correction need not land exactly on a.
  s.Toe = GetToeSteer(s.H, s.K);
  const auto before = UprightDistances(B_, E_, H_, K_), after = UprightDistances(B_, E_, s.H, s.K);
  for (std::size_t k = 0; k < before.size(); ++k)
    s.DistanceError = std::max(s.DistanceError, std::fabs(after[k] - before[k]));
  s.Rigid = !(s.DistanceError > 0.001);
  return s;
}

tTireOutline tUprightJig::Outline(const t3Dpoint& N, double camber, double r) const {
  tTireOutline outline;
  const double R = radius_, sc = std::sin(camber / kDeg), cc = std::cos(camber / kDeg);
  for (int i = 0; i < kOutlinePoints; ++i) {
    // i degrees in radians; rise is the height above the contact along the wheel plane, 0 at i = 0
    // and 2R at i = 180. With R = 12 and a camber of 2 degrees the top lies 0.84 over in Y and
    // 23.99 up in Z. Point 360 comes back to the start and closes the outline.
    const double a = i / kDeg, rise = R * (1.0 - std::cos(a));
    outline[static_cast<std::size_t>(i)] = Turned({N.X - R * std::sin(a), N.Y + sc * rise, N.Z + cc * rise, 0}, r);
  }
  return outline;
}

}  // namespace steering
