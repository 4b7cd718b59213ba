#include "suspension/pass_placement.h"

#include "body/part_procedures.h"
#include "geometry/geometry_record.h"
#include "suspension/problem_list.h"
#include "suspension/solver_extensions.h"

namespace {

constexpr int kRightSide = 1, kLeftSide = 2;

// The shifts of local points 0 to 4 that a part-position record gives.
PartShiftTable Shifts(const tPartPosition& position) {
  PartShiftTable table;
  for (std::size_t i = 0; i < table.Shift.size(); ++i) {
    const std::size_t k = kPartPositionShifts + 3 * i;
    table.Shift[i] = {position.Values[k], position.Values[k + 1], position.Values[k + 2]};
  }
  return table;
}

// A pitman arm turns about its axis (rack points 2 and 3, carried with the chassis) by
// the steering input, and its two tie-rod ends become the rack parts' points 0. Without
// its jig (the preparation said why) the tie-rod ends ride with the chassis unturned:
// false.
bool TurnPitmanArm(TSuspensionGeometryRecord& g, tKinematicModel& model, const tPartPlacement& body) {
  const PartShiftTable shifts = Shifts(g.PartPositionRight);
  model.pSteeringRackR->MovePart(body, kRightSide, shifts);
  model.pSteeringRackL->MovePart(body, kRightSide, shifts);
  if (!g.Have_PitmanArm) return false;
  TurnPitmanArmJig(g, *model.pSteeringRackR, *model.pSteeringRackL);
  return true;
}

}  // namespace

bool PlaceChassisAndSteering(TSuspensionGeometryRecord& Geo, tKinematicModel& model, double ride) {
  auto& g = Geo;
  const tPartPlacement body{0.0, 0.0, ride, 0.0, -g.Current_Pitch, -g.Current_Roll};
  model.pChassisR->MovePart(body, kRightSide, Shifts(g.PartPositionRight));
  model.pChassisL->MovePart(body, kLeftSide, Shifts(g.PartPositionLeft));
  bool steered = true;
  if (g.PitmanArm_Type) {
    steered = TurnPitmanArm(g, model, body);
  } else {
    // The rack slides along the line through its inner end and the point outboard of it.
    // A suspension without steering (a rear) holds its toe links still: a steer value
    // asked of the whole car does not reach it.
    const int inner = g.SolidAxle_Steer ? 15 : 4;
    const double rack = g.NoSteering_Type ? 0.0 : g.Steer_Posit;
    PlacePointAlongLine(*model.pChassisR, inner, 5, *model.pSteeringRackR, rack);
    PlacePointAlongLine(*model.pChassisL, inner, 5, *model.pSteeringRackL, -rack);
  }
  JoinPartsAtMidpoint(*model.pSteeringRackR, *model.pSteeringRackL);
  // Parts that ride with the chassis (without its pitch) start where it puts them.
  const tPartPlacement riding{0.0, 0.0, ride, 0.0, 0.0, -g.Current_Roll};
  const bool dragLink = HasDragLinkSolver(g);
  for (t3Dpart* part : {model.pRearaxleR.get(), model.pRearaxleL.get(), model.pSteerL.get(), model.pSteerR.get(),
                        dragLink ? model.pDraglink.get() : nullptr})
    if (part) part->MovePart(riding);
  return steered || g.Steer_Posit == 0.0;
}

tScopedPassInput::tScopedPassInput(TSuspensionGeometryRecord& Geo, const tPassInput& input)
    : g_(Geo), ride_(Geo.Current_Ride), roll_(Geo.Current_Roll), pitch_(Geo.Current_Pitch), steer_(Geo.Steer_Posit) {
  g_.Current_Ride = input.Ride, g_.Current_Roll = input.Roll, g_.Current_Pitch = input.Pitch;
  g_.Steer_Posit = input.Steer;
}

tScopedPassInput::~tScopedPassInput() {
  g_.Current_Ride = ride_, g_.Current_Roll = roll_, g_.Current_Pitch = pitch_, g_.Steer_Posit = steer_;
}

tPassInput PassInput(const TSuspensionGeometryRecord& Geo, double ride) {
  return {ride, Geo.Current_Roll, Geo.Current_Pitch, Geo.Steer_Posit};
}

bool PlacePassQuietly(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tPassInput& input) {
  PlaceChassisAndSteering(Geo, model, input.Ride);
  if (!HasDragLinkSolver(Geo)) return true;
  tProblemLog quiet;  // bound to no list: the step's outcome is only its answer
  return !SolveDragLink(Geo, model, quiet);
}
