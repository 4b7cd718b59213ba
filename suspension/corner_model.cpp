/*
 * Resets a corner record, links it to its result vector, switches it between base and rate passes,
 * and moves its listing lines out to the caller's vectors. All state lives in the record passed
 * in. Init has to run first, because it overwrites the whole record, including any result map or
 * pass flags set earlier.
 */
#include "suspension/corner_model.h"

#include <cmath>
#include <numbers>

#include "core/trace.h"
#include "suspension/corner_reporting.h"

void Init(tVehicleSuspension& corner, const tCornerSetup& setup) {
  Trace("O_SUSPEN  pVehicleSuspension.Init");
  // The fresh record must be assigned before the set-up is copied in, or it would wipe those
  // fields.
  corner = tVehicleSuspension{};
  corner.pChassis = setup.Chassis;
  corner.pUpright = setup.Upright;
  corner.pRearaxle = setup.Rearaxle;
  corner.ListOn = setup.ListOn;
  corner.pValues = setup.Values;
  corner.Side = setup.Side;
  corner.Name = setup.Name.substr(0, 80);
}

void Done(tVehicleSuspension& corner) {
  Trace("O_SUSPEN  tVehicleSuspension.Done");
  corner.tListResults = {};
  corner.tListProcess = {};
}

void SetResultMap(tVehicleSuspension& corner, std::vector<double>* results, const tCornerResultMap& map) {
  corner.pResults.reset(results);
  corner.ResultMap = map;
}

// DerivativeUsed stays set after the first base pass, so every later "off" call gives a rate pass;
// before one, "off" leaves both flags false. The sign is turned back here: x = -0.1 stores a step
// of 0.1.
void SetDerivativeStep(tVehicleSuspension& corner, bool on, double x) {
  if (on) {
    corner.DerivativeUsed = true;
    corner.DerivativeStep = -x;
    corner.BasePass = true;
    corner.RatePass = false;
  } else {
    corner.BasePass = false;
    corner.RatePass = corner.DerivativeUsed;
  }
}

void ClearListings(tVehicleSuspension& corner) {
  corner.tListResults.clear();
  corner.tListProcess.clear();
}

void CopyListings(const tVehicleSuspension& corner, std::vector<std::string>& results,
                  std::vector<std::string>& process) {
  results.insert(results.end(), corner.tListResults.begin(), corner.tListResults.end());
  process.insert(process.end(), corner.tListProcess.begin(), corner.tListProcess.end());
}

std::string ListingCounts(const tVehicleSuspension& corner) {
  return "tListResults.Count is " + std::to_string(corner.tListResults.size()) + "  tListProcess.Count is " +
         std::to_string(corner.tListProcess.size());
}

double GetCamber(const tVehicleSuspension& corner) { return Marked(corner.Camber); }
double GetCaster(const tVehicleSuspension& corner) { return Marked(corner.Caster); }
double GetToeSteer(const tVehicleSuspension& corner) { return Marked(corner.ToeSteer); }
double GetJackingRate(const tVehicleSuspension& corner) { return Marked(corner.JackingRate); }

void SetLoad(tVehicleSuspension& corner, double a, double b) {
  StoreResultEveryPass(corner, tCornerSlot::TireLoad, a * b);
}

// Builds on the slot's present value, so SetLoad must start the sum: SetLoad(2, 100) then
// AddLoad(0.5, 40) gives 220.
void AddLoad(tVehicleSuspension& corner, double a, double b) {
  StoreResultEveryPass(corner, tCornerSlot::TireLoad, ResultValue(corner, tCornerSlot::TireLoad) + a * b);
}

void AddStaticLoad(tVehicleSuspension& corner, double x) {
  StoreResultEveryPass(corner, tCornerSlot::TireLoad, ResultValue(corner, tCornerSlot::TireLoad) + x);
}

double ArcSin(double a) {
  if (std::isnan(a)) return a;
  // Keeps the root below from reaching zero or a negative argument.
  if (std::fabs(a) >= 1.0) return std::copysign(std::numbers::pi / 2.0, a);
  return std::atan(a / std::sqrt(1.0 - a * a));
}

double ArcTanDegrees(double a, double b) {
  // The negated test also catches a not-a-number a, for which every comparison is false.
  if (!(std::fabs(a) > 0.001)) return -99.0;
  // The quotient loses the quadrant: a = -2, b = 2 gives -45, not 135.
  return std::atan(b / a) * 180.0 / std::numbers::pi;
}
