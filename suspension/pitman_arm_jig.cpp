// The pitman-arm jig the steering input turns: rebuilt from the design points at every
// preparation, the pitman arm's pivot P with its axis point Q and its tie-rod points;
// at every pass set on the axis as the chassis carries it and turned by the input.

#include <string>

#include "body/part_procedures.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_pitman_arm.h"
#include "platform/messages.h"
#include "suspension/solver_extensions.h"

void BuildPitmanArmJig(TSuspensionGeometryRecord& Geo) {
  // The jig of an earlier preparation goes first.
  if (Geo.Have_PitmanArm) Done(Geo.PitmanArmJig);
  Geo.Have_PitmanArm = false;
  CalculateJigPitmanArm(Geo, {});
}

void PreparePitmanArmJig(TSuspensionGeometryRecord& Geo) {
  if (Geo.PitmanArm_Type) {
    const std::string fault = PitmanArmJigFault(Geo);
    if (!fault.empty()) {
      // A jig from points that changed since would turn an arm the car no longer has.
      if (Geo.Have_PitmanArm) Done(Geo.PitmanArmJig);
      Geo.Have_PitmanArm = false;
      platform::ShowMessage(platform::Lines({"O_RivUze  PrepareGeometry  The pitman-arm jig can not be built.", fault,
                                             "The steering input does not turn the pitman arm: positions with a "
                                             "steering input are solved unsteered and listed as problems."}),
                            platform::MessageKind::Warning);
      return;
    }
  }
  // A file brings no jig: a car steered by a pitman arm gets one from its design points.
  if (Geo.PitmanArm_Type || Geo.Have_PitmanArm) BuildPitmanArmJig(Geo);
}

void TurnPitmanArmJig(TSuspensionGeometryRecord& Geo, t3Dpart& rackR, t3Dpart& rackL) {
  t3Dpoint p, q;
  rackR.GetPointLocation3(kRackPitmanP, p);
  rackR.GetPointLocation3(kRackPitmanQ, q);
  SetAarmPoints(Geo.PitmanArmJig, PitmanArmFrame(p, q), {0, 0}, 0, tInitial::Keep);
  PlacePointZero(RotateP(Geo.PitmanArmJig, Geo.Steer_Posit), rackR);
  PlacePointZero(RotateQ(Geo.PitmanArmJig, Geo.Steer_Posit), rackL);
}
