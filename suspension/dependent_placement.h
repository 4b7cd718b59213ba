#pragma once
// The attachment phase of a solved position: every dependent member placed from the
// chassis, corners or axle the goal solvers placed, in one fixed order (arms and
// rockers, bars, struts and shafts, drop links and third springs, links). A member
// whose attachment fails is listed with its lines and the phase goes on; a member whose
// carrier part the model does not hold is skipped.
//
// A member that could not be placed, and every member that hangs on it, is not placed
// at all: at the end of the phase it stands nowhere (its points are not numbers), so that
// nothing measured of it (lengths, ratios, forces, loads) passes for a result of the
// position. Its last trial is no place of the position.

#include <array>
#include <initializer_list>
#include <string>

#include "body/attach_points.h"
#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;
class tProblemLog;

struct tPlacementRun {
  tPlacementRun(TSuspensionGeometryRecord& geo, tKinematicModel& model, tProblemLog& problems)
      : g(geo), m(model), log(problems) {}

  TSuspensionGeometryRecord& g;
  tKinematicModel& m;
  tProblemLog& log;
  bool problem = false;

  // The common failure protocol: the member's fixed line, then its part prefix with the
  // solver's problem text; the position is flagged and the member is not placed.
  void Failed(t3Dpart& member, const std::string& line, const std::string& prefix, const std::string& text);
  // Whether the member can hang on its carriers (null ones are skipped): one that is not
  // placed leaves the member unplaced too, and the caller does not attach it.
  bool CanHang(t3Dpart& member, std::initializer_list<const t3Dpart*> carriers);
  bool Unplaced(const t3Dpart* part) const;
  void LeaveUnplaced(t3Dpart& member);
  // Puts every member left unplaced nowhere; the phase's last step.
  void PutUnplacedNowhere();

private:
  // Every member slot of the model fits (dependent members and the arms).
  static constexpr int kMostUnplaced = 48;
  std::array<t3Dpart*, kMostUnplaced> unplaced_{};
  int unplacedCount_ = 0;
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
