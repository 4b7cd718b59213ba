#pragma once
// The results of a solved pass: the labels of the position in the values store, the
// wheel travels, and the corner models' derived values in the order the corner model
// expects them (right corner, then left, then what belongs to the whole car). The corner
// models write most values straight into the results vector through their maps; what a
// base pass finds only serves the rates of the final pass.

struct TSuspensionGeometryRecord;
struct tKinematicModel;

struct tPassInfo {
  bool FinalPass = true;  // the pass at the position itself (not the base pass of the rates)
  bool Listing = false;   // the position is listed
  int BigLoop = 1;        // repetition of the final pass (Watt's-link calculation)
};

void DerivePositionResults(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tPassInfo& pass);
