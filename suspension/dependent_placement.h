#pragma once
// The attachment phase of a solved position: every dependent member placed from the
// chassis, corners or axle the goal solvers placed, in one fixed order (arms and
// rockers, bars, struts and shafts, drop links and third springs, links). A member
// whose attachment fails is listed with its lines and the phase goes on; a member whose
// carrier part the model does not hold is skipped.

#include <string>

#include "body/attach_points.h"
#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;
class tProblemLog;

struct tPlacementRun {
  TSuspensionGeometryRecord& g;
  tKinematicModel& m;
  tProblemLog& log;
  bool problem = false;

  // The common failure protocol: the member's fixed line, then its part prefix with the
  // solver's problem text; the position is flagged.
  void Failed(const std::string& line, const std::string& prefix, const std::string& text);
};

// What an attachment code names as a member's carrier on a side: 1 the upright, 2 the
// upper A-arm, 3 the lower A-arm, 4 the bell crank, 9 the rear axle; null for any other
// code or a part the model does not hold.
t3Dpart* CarrierPart(tKinematicModel& m, int code, tSide side);

// Whether every current point of the part is a number.
bool PointsAreNumbers(const t3Dpart& part);

// The number of right point n on a side.
inline int SideNumber(int n, tSide side) { return side == tSide::Right ? n : n + 100; }

void PlaceArmsAndRockers(tPlacementRun& run);  // rear axle or A-arms, bell cranks, monoshock, Watt's link
void PlaceBars(tPlacementRun& run);            // U-bars, T-bar and their third springs
void PlaceStrutsAndShafts(tPlacementRun& run);  // springs, shocks, potentiometers, shafts
void PlaceBarLinks(tPlacementRun& run);        // drop links, cross tie, monoshock third spring
void PlaceSteeringLinks(tPlacementRun& run);   // tie rods and single links
