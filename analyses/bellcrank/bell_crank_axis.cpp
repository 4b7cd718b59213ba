/*
 * Loads one side's crank points from the geometry record, derives the listed values from them and
 * writes a changed P and Q back. Activate must come first, since it creates the shadow parts that
 * ComputeCrankValues dereferences. ComputeCrankValues then fills the design and solved points, the
 * turns, the distances, the plane point and the view centre, which the view searches read.
 * Changing the side or the plane runs it again, and Accept copies only P and Q into Record.
 */
#include "analyses/bellcrank/bell_crank_axis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/bellcrank/shadow_crank.h"
#include "core/geometry_math.h"
#include "platform/program_state.h"
#include "suspension/design_points.h"
#include "suspension/member_force_run.h"

tBellCrankAxisOptions BellCrankAxisOptions;
namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { BellCrankAxisOptions.Reset(); });

constexpr int kU = 27, kV = 28, kP = 29, kQ = 30, kM = 31, kW = 32;

t3Dpoint Mid(const t3Dpoint& a, const t3Dpoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2, 0}; }

// How far a crank point turned: the chord between its shadow and solved places on the
// circle about the design axis. A point on the axis, or a chord longer than the circle's
// diameter, has no angle.
tCrankTurn TurnOf(const t3Dpoint& shadow, const t3Dpoint& current, const t3Dpoint& design, const t3Dpoint& P,
                  const t3Dpoint& Q, bool onCrank) {
  tCrankTurn turn;
  turn.Shadow = shadow;
  t3Dpoint foot;
  turn.Radius = GeoMath::PointToLineDistance(P, Q, design, foot);
  if (!onCrank) {
    turn.Movement = turn.Rotation = -99.0;
    return turn;
  }
  turn.Movement = GeoMath::PointDistance(shadow, current);
  // A zero radius sets half to 2.0, which fails the next test just as an overlong chord does. A
  // chord of 10 at radius 10 gives half = 0.5, an arcsine of 30 degrees and a turn of 60.
  const double half = turn.Radius > 0.0 ? 0.5 * turn.Movement / turn.Radius : 2.0;
  turn.Rotation = half <= 1.0 ? 2.0 * std::asin(half) * 180.0 / std::numbers::pi : -99.0;
  return turn;
}

}  // namespace

tBellCrankAxis::tBellCrankAxis() = default;
tBellCrankAxis::~tBellCrankAxis() = default;

t3Dpoint tBellCrankAxis::Midpoint() const { return Mid(Static.P, Static.Q); }

t3Dpoint tBellCrankAxis::ShadowPoint(int n) const {
  t3Dpoint p;
  const t3Dpart* part = (RightSide ? shadowR_ : shadowL_).get();
  if (part != nullptr) part->GetPointLocation3(n, p);
  return p;
}

void tBellCrankAxis::Activate() {
  Accepted = false;
  RightSide = true;
  ShowMatrix = ShowText = ShowDynamic = RideAdjust = ShowIntersections = false;
  MouseSet = false;
  PivotForces.Init("Pivot axis");
  View.Elevation = View.Rotation = View.Spin = 0.0;
  View.Scale = 1.0;
  View.AlternateRotation = false;
  shadowR_ = std::make_unique<t3Dpart>();
  shadowL_ = std::make_unique<t3Dpart>();
  shadowR_->Init("ShadowR", 0, kShadowCrankLastPoint);
  shadowL_->Init("ShadowL", 0, kShadowCrankLastPoint);
  // Set before ComputeCrankValues, which places a new shadow part only while its side's flag is
  // on.
  firstUseR_ = firstUseL_ = true;
  ComputeCrankValues(true);
  FindBestViews();
  if (Mode != 1) return;
  ShowDynamic = RideAdjust = true;
  BellCrankAxisOptions.SolverOption = 20;
  Estimate3angles();
  // The result is not needed: after a failed solve View is back at the estimate, where the solve
  // started.
  Solve3pixels();
}

void tBellCrankAxis::PlaceShadow(t3Dpart& part) { PlaceShadowCrank(Record, RightSide, part); }

void tBellCrankAxis::ComputeCrankValues(bool setScale) {
  const TSuspensionGeometryRecord& g = Record;
  const tSidePoints side(g, RightSide ? tSide::Right : tSide::Left);
  // Read afresh from Record, so a moved P or Q that Accept has not written is replaced.
  Static = {side.Point(kU), side.Point(kV), side.Point(kP), side.Point(kQ), side.Point(kM), side.Point(kW)};
  FirstP = Static.P, FirstQ = Static.Q;
  t3Dpart& shadow = RightSide ? *shadowR_ : *shadowL_;
  bool& firstUse = RightSide ? firstUseR_ : firstUseL_;
  // A side's shadow is placed once after each Activate; coming back to that side reads the part as
  // it stands.
  if (firstUse) {
    PlaceShadow(shadow);
    firstUse = false;
  }
  const auto now = [&](int n) { return SidePoint(g, n, RightSide); };
  Current = {now(kU), now(kV), now(kP), now(kQ), now(kM), now(kW)};
  t3Dpoint shadowM, shadowV;
  shadow.GetPointLocation3(2, shadowM);
  const bool springOnCrank = SpringOnCrank(g);
  // Without a spring on the crank shadowV keeps its default, and TurnV reports -99 for movement
  // and rotation.
  if (springOnCrank) shadow.GetPointLocation3(3, shadowV);
  TurnM = TurnOf(shadowM, Current.M, Static.M, Static.P, Static.Q, true);
  TurnV = TurnOf(shadowV, Current.V, Static.V, Static.P, Static.Q, springOnCrank);
  const auto d = [](const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); };
  const tCrankPoints& s = Static;
  Distances = {d(s.P, s.Q), d(s.P, s.V), d(s.P, s.U), d(s.P, s.M), d(s.P, s.W), d(s.V, s.M)};
  if (setScale && View.Width > 0) View.Scale = *std::max_element(Distances.begin(), Distances.end()) / View.Width;
  GeoMath::MinimumDistanceBetweenLines(s.W, s.M, s.V, s.U, RodClosest, SpringClosest);
  const int plane = BellCrankAxisOptions.PlaneChoice;
  PlanePoint = plane == 1 ? RodClosest : plane == 2 ? SpringClosest : Mid(RodClosest, SpringClosest);
  double x = 0.0, y = 0.0, z = 0.0;
  if (GeoMath::ProjectPointOntoPlane(s.M, s.V, PlanePoint, s.P, x, y, z)) ProjectedP = VectorToPoint(x, y, z);
  if (GeoMath::ProjectPointOntoPlane(s.M, s.V, PlanePoint, s.Q, x, y, z)) ProjectedQ = VectorToPoint(x, y, z);
  View.Center = Midpoint();
}

void tBellCrankAxis::ChooseSide(bool right) {
  RightSide = right;
  ComputeCrankValues(false);
}

void tBellCrankAxis::ChoosePlane(int choice) {
  BellCrankAxisOptions.PlaneChoice = std::clamp(choice, 0, 2);
  ComputeCrankValues(false);
  // The plane search measures heights against PlanePoint, which the call above may have moved.
  FindBestViews();
}

void tBellCrankAxis::Accept() {
  // Record stores a left point with the sign of Y turned, so mirror takes a working Y of -250 back
  // to 250.
  const auto put = [this](int n, const t3Dpoint& p, bool mirror) {
    Record.Points[static_cast<std::size_t>(n)] = {p.X, mirror ? -p.Y : p.Y, p.Z};
  };
  if (RightSide) {
    put(kP, Static.P, false);
    put(kQ, Static.Q, false);
    // A symmetric file keeps its left twins equal to the right points.
    if (!Record.Want_Asymmetric) {
      // Static holds the right side here, whose Y already has the sign a left twin is stored with.
      put(LeftTwin(kP), Static.P, false);
      put(LeftTwin(kQ), Static.Q, false);
    }
  } else {
    put(LeftTwin(kP), Static.P, true);
    put(LeftTwin(kQ), Static.Q, true);
  }
  Record.GeometryChanged = true;
  Accepted = true;
}
