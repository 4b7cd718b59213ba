#include "views/display_panel_routing.h"

#include <cstddef>
#include <string>

#include "geometry/geometry_record.h"
#include "suspension/position_failure.h"
#include "suspension/solver_model.h"
#include "views/panel_layout.h"
#include "views/force_panels.h"
#include "views/springing_panels.h"
#include "views/steer_plan_panels.h"
#include "views/steering_axis_panels.h"

namespace {
constexpr int kLastPanel = 14;
}  // namespace

void SpecialDisplayPanel(const tPanelFile& file, int display, platform::Canvas& box) {
  const auto& record = file.Record;
  const int a = file.Number;
  // A position that did not close gives a panel no number: its file's row says why.
  if (record.Model && record.Model->Failure.Failed() && display >= 1 && display <= kLastPanel) {
    SetFileColor(box, a);
    box.TextOut(2, a * RowPitch(box) + 2, FailureSentence(record.Model->Failure));
    EndPanel(box);
    return;
  }
  switch (display) {
    case 1: SketchCamber(record, a, box); break;
    case 2: SketchCaster(record, a, box); break;
    case 3: SketchKingpin(record, a, box); break;
    case 4: SketchNetSteer(record, a, box); break;
    case 5: SketchAckermann(record, a, box); break;
    case 6: SketchWheelRate(record, file.Solved, a, 1, box); break;
    case 7: SketchWheelRate(record, file.Solved, a, -1, box); break;
    case 8: SketchTireLoad(record, file.Solved, a, box); break;
    case 9: SketchSwaybarMotion(record, file.Solved, a, file.OpenFiles, box); break;
    case 10: SketchSwaybarLoads(record, a, file.OpenFiles, box); break;
    case 11: SketchForces(record, a, box); break;
    case 12: SketchVehDynLoads(a, box); break;
    // The compound springs are those of the first file only (the frame draws them once).
    case 13:
    case 14: SketchCompoundSprings(record, file.Solved, a, display == 13 ? 0 : 1, box); break;
    default: break;
  }
}

void SpecialDisplay(const tPanelFile& file, int display, bool visible, platform::Canvas& box) {
  if (SpecialDisplayFrame(display, file.Number, visible, box)) SpecialDisplayPanel(file, display, box);
}

namespace {

constexpr int kSolvedModel = 99;  // LoadStats once the solver has built the model
constexpr double kNotMeasured = -99.0;
// Results-vector places of the motion ratios (right, left) and of the bar's twist.
constexpr std::size_t kSpringMotion[2] = {19, 20}, kShockMotion[2] = {36, 37}, kPotenMotion[2] = {40, 41};
constexpr std::size_t kBarTwist = 23;

double Result(const TSuspensionGeometryRecord& record, std::size_t i) {
  return i < record.Results_Vector.size() ? record.Results_Vector[i] : 0.0;
}

// Length, force and ratio of one member as the solver measured them; valid when the
// model holds the member and its placement gave it a length. The rate, segment and
// wheel force come with the force the solver found for it.
void FillMember(tCompoundMemberState& member, bool used, double length, double force, double ratio,
                const tMemberForce& solved) {
  member.Valid = used && length != kNotMeasured;
  member.Length = length;
  member.Force = force;
  member.Ratio = ratio;
  member.WheelForce = force * ratio;
  if (!solved.Valid) return;
  member.Rate = solved.Rate;
  member.Segment = solved.Segment;
  member.WheelForce = solved.WheelForce;
}

}  // namespace

tSolvedPositionValues SolvedValuesOfRecord(const TSuspensionGeometryRecord& record) {
  tSolvedPositionValues solved;
  if (record.LoadStats != kSolvedModel) return solved;
  const tPositionMeasures& m = record.Measured;
  const tMemberUse& use = record.MemberUse;
  const double twist = Result(record, kBarTwist);
  for (std::size_t side = 0; side < 2; ++side) {
    tSolvedCornerValues& corner = side == 0 ? solved.Right : solved.Left;
    tCompoundSpringState& compound = corner.Compound;
    // A corner that did not close has no springing: every value is the mark.
    if (!CornerClosed(record, side == 0)) {
      for (double* v : {&corner.SpringRate, &corner.SpringForce, &corner.ThirdSpringForce, &corner.BarForce,
                        &corner.SpringWheelLoad, &corner.ThirdSpringWheelLoad, &corner.BarWheelLoad,
                        &corner.TireDeflection, &corner.SwayValue, &corner.SpringBarLoad, &compound.TotalWheelLoad})
        *v = kNotMeasured;
      continue;
    }
    FillMember(compound.Spring, use.Spring, m.SpringLength[side], m.SpringForce[side], Result(record, kSpringMotion[side]),
               m.SpringMember[side]);
    FillMember(compound.Damper, use.Shock, m.ShockLength[side], m.ShockForce[side], Result(record, kShockMotion[side]),
               m.ShockMember[side]);
    FillMember(compound.Second, use.Poten, m.PotenLength[side], m.PotenForce[side], Result(record, kPotenMotion[side]),
               m.PotenMember[side]);
    compound.SegmentCode = m.SegmentCode[side];
    compound.Bar.Valid = (use.Ubar || use.Tbar) && twist != kNotMeasured;
    if (compound.Bar.Valid) compound.Bar.Twist = twist;
    corner.SpringForce = m.SpringForce[side];
    corner.SpringRate = m.SpringMember[side].Rate;
    // The parts of the tire load, as the tire-load computation split it.
    const tWheelLoadParts& load = m.WheelLoads[side];
    corner.SpringWheelLoad = load.Spring;
    corner.BarForce = load.BarForce;
    corner.BarWheelLoad = load.BarLoad;
    corner.ThirdSpringForce = load.ThirdForce;
    corner.ThirdSpringWheelLoad = load.ThirdLoad;
    corner.SpringBarLoad =
        load.Spring == kNotMeasured || load.BarLoad == kNotMeasured ? kNotMeasured : load.Spring + load.BarLoad;
    corner.SwayValue = m.BarSway[side];
    corner.TireDeflection = side == 0 ? record.Tire_Deflection_1 : record.Tire_Deflection_2;
  }
  return solved;
}

void InstallSpecialDisplayPanels() {
  InstallSpecialDisplayHook(
      [](const TSuspensionGeometryRecord& record, const tSpecialDisplayRequest& request, platform::Canvas& box) {
        const tSolvedPositionValues solved = SolvedValuesOfRecord(record);
        SpecialDisplayPanel({record, solved, request.Pass, request.OpenFiles}, request.Number, box);
      });
}
