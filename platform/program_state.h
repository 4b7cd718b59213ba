#pragma once
// The program-wide state objects meet here. Each owner keeps its state in one named
// object whose Reset() gives the documented start values, and registers that reset
// once; ResetProgramState() then puts the whole program back to its start. Every test
// begins there, and a new subsystem's state joins by registering the same way:
//
//   tProgramOptions ProgramOptions;
//   [[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ProgramOptions.Reset(); });

namespace platform {

using StateReset = void (*)();

// Adds a reset to the registry for the rest of the run; always true, so that the
// registration can initialise a namespace-scope constant beside the object.
bool RegisterProgramState(StateReset reset);

// Runs every registered reset, in the order of registration.
void ResetProgramState();

}  // namespace platform
