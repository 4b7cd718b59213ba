/*
 * Defines the shared VehicleDynamics object and registers its reset during static initialization.
 */
#include "views/vehicle_dynamics_state.h"

#include "platform/program_state.h"

tVehicleDynamicsState VehicleDynamics;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { VehicleDynamics.Reset(); });
}  // namespace
