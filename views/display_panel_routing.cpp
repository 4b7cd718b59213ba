#include "views/display_panel_routing.h"

#include <cstddef>
#include <string>

#include "geometry/geometry_record.h"
#include "views/force_panels.h"
#include "views/springing_panels.h"
#include "views/steer_plan_panels.h"
#include "views/steering_axis_panels.h"

void SpecialDisplayPanel(const tPanelFile& file, int display, platform::Canvas& box) {
  const auto& record = file.Record;
  const int a = file.Number;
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
// Results-vector places of the motion ratios (right, left).
constexpr std::size_t kSpringMotion[2] = {19, 20}, kShockMotion[2] = {36, 37};

double Result(const TSuspensionGeometryRecord& record, std::size_t i) {
  return i < record.Results_Vector.size() ? record.Results_Vector[i] : 0.0;
}

// Length, force and ratio of one member as the solver measured them; the member's
// validity and its spring segment come with its placement, which the solver does not
// store yet, so they stay missing.
void FillMember(tCompoundMemberState& member, double length, double force, double ratio) {
  member.Length = length;
  member.Force = force;
  member.Ratio = ratio;
  member.WheelForce = force * ratio;
}

}  // namespace

tSolvedPositionValues SolvedValuesOfRecord(const TSuspensionGeometryRecord& record) {
  tSolvedPositionValues solved;
  if (record.LoadStats != kSolvedModel) return solved;
  const tPositionMeasures& m = record.Measured;
  for (std::size_t side = 0; side < 2; ++side) {
    tSolvedCornerValues& corner = side == 0 ? solved.Right : solved.Left;
    const double springRatio = Result(record, kSpringMotion[side]);
    FillMember(corner.Compound.Spring, m.SpringLength[side], m.SpringForce[side], springRatio);
    FillMember(corner.Compound.Damper, m.ShockLength[side], m.ShockForce[side], Result(record, kShockMotion[side]));
    corner.SpringForce = m.SpringForce[side];
    corner.SpringWheelLoad = corner.Compound.Spring.WheelForce;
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
