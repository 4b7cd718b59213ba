#pragma once
// Compute > "Vehicle D&ynamics": the vehicle-dynamics settings that the vehicle sketch
// uses for lateral force, load transfer, jacking forces and roll moment, and the summary
// of the car the dialog shows beside them: tracks, wheelbases, centres of gravity, corner
// weights and the centre of gravity they give, with "OK" or "ERROR" where front and rear
// files should agree. The lateral acceleration and its splits are the views' own
// (views/vehicle_dynamics_state.h); the rest is kept here. Nothing is copied back from
// the dialog but these settings.

#include <functional>
#include <optional>
#include <string>

#include "geometry/geometry_record.h"

class tMainWindowHooks;

struct tVehicleDynamicsSettings {
  double LongG = 0.0;      // g
  double LongSplit = 1.0;  // share of the rear
  double VertG = 0.0;      // g
  double Banking = 0.0;
  int MassOption = 0;      // 0 single mass, 1 multiple mass
  bool TireSpringRate = false;
  void Reset() { *this = tVehicleDynamicsSettings{}; }
};

extern tVehicleDynamicsSettings VehicleDynamicsSettings;

// The summary of a front and a rear geometry (either may be absent: its values are 0).
// With `dynamic` the centres of gravity and half tracks come from the solved points.
struct tVehicleSummary {
  tGeoPoint FrontCG, RearCG;
  double FrontTrack = 0.0, RearTrack = 0.0, FrontWheelbase = 0.0, RearWheelbase = 0.0;
  bool WheelbaseOk = false, CGXOk = false, CGYOk = false, CGZOk = false;
  double TotalWeight = 0.0, FrontWeight = 0.0, RightWeight = 0.0;
  // The centre of gravity the corner weights give: behind the front axle and off the
  // centre line; none without weights.
  std::optional<double> CGBehindFront, CGLateral;
  bool FrontOk = false, RightOk = false;
  double Unsprung = 0.0;
};

tVehicleSummary SummarizeVehicle(const TSuspensionGeometryRecord* front, const TSuspensionGeometryRecord* rear,
                                 bool dynamic);

// "OK" or "ERROR" as the summary's labels show a check.
inline std::string CheckMark(bool ok) { return ok ? "OK" : "ERROR"; }

// The dialog on the open files (the rear files paired with them by number).
using tVehicleDynamicsDialog = std::function<void()>;

// Opens the dialog; afterwards every open front file's two solver goal values are cleared
// and the compute screen computes the car at the keyboard position (mode 1).
void ComputeVehicleDynamicsMenuClick(tMainWindowHooks& hooks, const tVehicleDynamicsDialog& dialog);
