#pragma once
// The kinematic solver's program-wide state: what one computation leaves for the main
// window and the next computation to read. Owner: the solver; the loaded-file object
// clears the problem flag before each computation. Registered with the program state,
// so a test starts from the values below.

struct tSolverState {
  // A position met a problem and its problem list was shown (read by the main window).
  bool ProblemFlag = false;
  // The surface preparation met an odd surface; reported after the preparation.
  bool OddPrimeSurfaceError = false;
  // Models prepared and disposed since the program started.
  int Preparations = 0;
  int Disposals = 0;
  // The rear-axle solver aligns the axle halves (two more variables); its highest
  // variable index of the present solution.
  bool SystemAlignRearaxle = false;
  int SystemRearaxleNsolve = 0;

  void Reset() { *this = tSolverState{}; }
};

extern tSolverState SolverState;
