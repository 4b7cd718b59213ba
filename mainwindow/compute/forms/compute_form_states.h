#pragma once
// Where the compute room's dialogs that the settings file does not carry keep their
// window state and bounds between showings, for the run of the program. The
// vehicle-dynamics form keeps its own in the settings' string "GeoVehDynParms"
// (core/form_state_strings.h), which lasts from one run to the next.

#include <string>

struct tComputeFormStates {
  std::string ForceControl;    // the force control form
  std::string ClearFrontRear;  // the clearance solve of ride height, roll and pitch
  void Reset() { *this = tComputeFormStates{}; }
};
extern tComputeFormStates ComputeFormStates;
