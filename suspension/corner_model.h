#pragma once
// The corner model's life and its small operations: set-up by the solver, the result
// map, the rate (derivative) mode shared by every routine of the corner, the listings,
// the accessors the goal-seeking runs read and the tire-load accessors. The corner
// record itself is plain data (geometry/corner_records.h); the routines that fill it
// at a solved position are wheel_position.h, steering_axis.h and axle_swing_arm.h.
//
// Nothing here reports an error: a slot of -1 or a missing result vector skips the
// store silently, as the solver relies on.

#include <string>
#include <vector>

#include "geometry/corner_records.h"

// What the solver hands a corner when it builds the model.
struct tCornerSetup {
  t3Dpart* Chassis = nullptr;
  t3Dpart* Upright = nullptr;
  t3Dpart* Rearaxle = nullptr;  // none without a solid rear axle
  bool ListOn = false;          // listings are written (a single position is computed)
  t3Dvalues* Values = nullptr;  // the model's values store; none: no display values
  double Side = 1.0;            // +1 right, -1 left
  std::string Name;
};

inline constexpr const char* kRightCornerName = "Double A-arm Right";
inline constexpr const char* kLeftCornerName = "Double A-arm Left";

// Starts the corner afresh from the set-up: empty listings, the standard chassis and
// upright point numbers, rate mode off, no result vector and every slot -1.
void Init(tVehicleSuspension& corner, const tCornerSetup& setup);
// Ends the corner: its listings are released.
void Done(tVehicleSuspension& corner);

// Links the result vector (owned by the caller, who keeps it alive while the corner
// writes) and the index of each slot.
void SetResultMap(tVehicleSuspension& corner, std::vector<double>* results, const tCornerResultMap& map);

// On: a base pass at ride - step follows (the solver passes x = -step). Off: the
// reporting pass; its values are rates against the last base pass if there ever was one.
void SetDerivativeStep(tVehicleSuspension& corner, bool on, double x);

void ClearListings(tVehicleSuspension& corner);
// Appends the summary listing to `results` and the detail listing to `process`.
void CopyListings(const tVehicleSuspension& corner, std::vector<std::string>& results,
                  std::vector<std::string>& process);
// "tListResults.Count is N  tListProcess.Count is M".
std::string ListingCounts(const tVehicleSuspension& corner);

// The last results; -99 when the last call could not compute them.
double GetCamber(const tVehicleSuspension& corner);
double GetCaster(const tVehicleSuspension& corner);
double GetToeSteer(const tVehicleSuspension& corner);
double GetJackingRate(const tVehicleSuspension& corner);

// The tire-load slot, written in every pass: a x b, plus a x b, plus x.
void SetLoad(tVehicleSuspension& corner, double a, double b);
void AddLoad(tVehicleSuspension& corner, double a, double b);
void AddStaticLoad(tVehicleSuspension& corner, double x);

// The unit's arc sine in radians: +-pi/2 (by the sign) for |a| >= 1; not a number stays so.
double ArcSin(double a);
// arctan(b / a) in degrees; -99 when |a| <= 0.001 (or a is not a number).
double ArcTanDegrees(double a, double b);
