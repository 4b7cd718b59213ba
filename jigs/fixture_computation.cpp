#include "jigs/fixture_computation.h"

#include <cmath>
#include <numbers>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_geometry.h"
#include "jigs/fixture_run.h"
#include "platform/program_state.h"

tFixtureRun FixtureRun;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { FixtureRun.Reset(); });

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kHubCircleRadius = 9.0;  // the same number in either unit
constexpr int kWireUpperFoot = 153, kWireLowerFoot = 154;

double Distance(const tFixtureSlot& a, const tFixtureSlot& b) { return GeoMath::PointDistance(ToPoint(a), ToPoint(b)); }

// One arm measured from its ball joint and its two pivots: the perpendicular from the
// joint to the pivot axis, the foot's offset from the axis' middle and the pivot base,
// and their differences from the fixture's reference values. The triangle is computed
// once, so a degenerate arm is said once.
void MeasureArm(tFixtureContext& run, const char* name, int joint, int first, int second, int resultSlot,
                int referenceIndex, tFixtureArm& arm, t3Dpoint& foot) {
  const tFixtureSlot &J = run.Slots[joint], &P1 = run.Slots[first], &P2 = run.Slots[second];
  const double leg1 = Distance(J, P1), leg2 = Distance(J, P2), base = Distance(P1, P2);
  tPerpendicular perpendicular;
  ComputePerpendicular(perpendicular, name, base, leg2, leg1);
  arm = tFixtureArm{};
  tFixtureSlot& result = run.Slots[resultSlot];
  result.X = perpendicular.Ok ? perpendicular.Offset : kNoValue;
  result.Y = perpendicular.Ok ? perpendicular.Perp : kNoValue;
  const double f = base <= 1e-4 ? 0.0 : perpendicular.P / base;
  foot = {P1.X + f * (P2.X - P1.X), P1.Y + f * (P2.Y - P1.Y), P1.Z + f * (P2.Z - P1.Z), 0};
  if (!perpendicular.Ok) return;
  arm.Valid = true;
  arm.Perp = GeoMath::PointDistance(ToPoint(J), foot);
  arm.FootOffset = GeoMath::PointDistance(ToPoint(P1), foot) - base / 2.0;
  arm.Base = base;
  const double values[] = {arm.Perp, arm.FootOffset, arm.Base};
  for (std::size_t k = 0; k < 3; ++k)
    arm.Difference[k] = run.ArmReferences[static_cast<std::size_t>(referenceIndex) + k] - values[k];
}

// The tire, rim and hub of the wheel with the ball joints and the steering point, laid out
// in the fixture frame at hub height and carried into the car.
void BuildWireModel(tFixtureContext& run, const tFixtureFrame& hub) {
  const double R = run.Radius, Wd = run.Offset - run.Spacer, Tw = SideRimWidth(run.Rec, run.Side);
  auto& w = run.Wire;
  for (int i = 1; i <= 36; ++i) {
    const double angle = i * 10.0 / kDegreesPerRadian, cosine = std::cos(angle), sine = std::sin(angle);
    w[i] = {R * cosine, -Wd, R * sine, 0};
    w[36 + i] = {R * cosine, -Wd - Tw / 2.0, R * sine, 0};
    w[72 + i] = {R * cosine, -Wd + Tw / 2.0, R * sine, 0};
    w[108 + i] = {kHubCircleRadius * cosine, 0.0, kHubCircleRadius * sine, 0};
  }
  const int joints[] = {kSlotCarE, kSlotCarB, kSlotCarS};
  for (int k = 0; k < 3; ++k) {
    const t3Dpoint p = CarToFixture(hub, ToPoint(run.Slots[joints[k]]));
    w[145 + 2 * k] = p;
    w[146 + 2 * k] = {p.X, 0.0, p.Z, 0};
  }
  w[151] = {0.0, 0.0, 0.0, 0};
  w[152] = {0.0, -Wd, 0.0, 0};
  for (int i = 1; i <= 152; ++i) w[i] = FixtureToCar(hub, w[i]);
}

}  // namespace

void Edit_Fixture_Data(TSuspensionGeometryRecord& Rec, int SideX, bool OriginalCall, const tFixtureSettings& settings,
                       double& CasterValue, bool ImplementFix, bool DrawReport, int AreaHeight, int AreaWidth,
                       platform::Canvas& canvas, const std::string& Caller) {
  FixtureRun.HaveFixture = true;
  FixtureRun.FixtureListing = {"Edit_Fixture_Data"};
  tFixtureContext run(Rec, SideX, OriginalCall, settings, Caller, FixtureRun.FixtureListing);

  OneBasedTable<tGeoPoint, 2, 4> kept{};
  if (ImplementFix) ApplyFixtureToCar(run, kept);
  Convert_Vemo_to_Fix(run);
  if (ImplementFix) VerifyFix(run, kept);

  // The car's E, B and S, and the ground under the hub-height origin.
  for (int k = 0; k < 3; ++k)
    SetSlot(run.Slots[kSlotCarE + k], FixtureToCar(run.Frame, ToPoint(run.Slots[kSlotE + k])));
  tFixtureFrame hub = run.Frame;
  const tFixtureSlot& wheel = run.Slots[kSlotWheel];
  PlaceFixtureOrigin(hub, wheel.X, SideTrack(Rec, run.Side) / 2.0, run.Radius, run.Offset, run.Spacer);
  SetSlot(run.Slots[kSlotGround], FixtureToCar(hub, {0.0, 0.0, -run.Radius, 0}));

  const tFixtureSlot &E = run.Slots[kSlotCarE], &B = run.Slots[kSlotCarB];
  FixtureRun.FixtureCasterAngle = VectorAngle(E.Z - B.Z, E.X - B.X) * kDegreesPerRadian;
  run.Slots[kSlotSettings].W = FixtureRun.FixtureCasterAngle;
  run.CasterAngle = FixtureRun.FixtureCasterAngle;

  run.Slots[kSlotD].W = Distance(run.Slots[kSlotCarE], run.Slots[kSlotD]);
  run.Slots[kSlotF].W = Distance(run.Slots[kSlotCarE], run.Slots[kSlotF]);
  run.Slots[kSlotA].W = Distance(run.Slots[kSlotCarB], run.Slots[kSlotA]);
  run.Slots[kSlotC].W = Distance(run.Slots[kSlotCarB], run.Slots[kSlotC]);
  run.Slots[kSlotT].W = Distance(run.Slots[kSlotCarS], run.Slots[kSlotT]);

  t3Dpoint foot;
  if (Rec.MacPherson_Type) {
    // A strut has no upper arm: its upper point stands for the arm's foot.
    run.Upper = tFixtureArm{};
    run.Slots[kSlotUpperArm].X = run.Slots[kSlotUpperArm].Y = kNoValue;
    run.Wire[kWireUpperFoot] = ToPoint(run.Slots[kSlotCarE]);
  } else {
    MeasureArm(run, "Upper A-Arm", kSlotCarE, kSlotD, kSlotF, kSlotUpperArm, 0, run.Upper, foot);
    run.Wire[kWireUpperFoot] = foot;
  }
  MeasureArm(run, "Lower A-Arm", kSlotCarB, kSlotA, kSlotC, kSlotLowerArm, 3, run.Lower, foot);
  run.Wire[kWireLowerFoot] = foot;

  FixtureRun.UpperArm = run.Upper;
  FixtureRun.LowerArm = run.Lower;
  BuildWireModel(run, hub);

  if (OriginalCall) Rec.FixtureShadowSet = run.Slots;
  if (DrawReport) {
    run.Canvas = &canvas;
    run.Grid.W = AreaWidth - 1;
    run.Grid.H = AreaHeight - 1;
    DrawFixtureReport(run, true, CasterValue);
    DrawFixtureReport(run, false, CasterValue);
  }
  Convert_Fix_to_Vemo(run);
}
