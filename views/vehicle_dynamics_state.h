#pragma once
// The vehicle-dynamics values the main window and its vehicle-dynamics dialog keep for
// the views: the four corner loads of the vehicle-dynamics calculation, and the
// load-transfer explanation (whether it is shown, its step, the lateral acceleration
// and the share of the lateral force the right tyre takes at each axle). Owner: the
// main window; the views only read them. Reset() gives zeros, no explanation.

struct tVehicleDynamicsState {
  double LoadFrontLeft = 0.0, LoadFrontRight = 0.0, LoadRearLeft = 0.0, LoadRearRight = 0.0;

  int ExplanationFlag = 0;  // the overlay is drawn at 1 and above
  int ExplanationStep = 0;
  double LateralG = 0.0;    // g
  double FrontSplit = 0.0, RearSplit = 0.0;

  void Reset() { *this = tVehicleDynamicsState{}; }
};

extern tVehicleDynamicsState VehicleDynamics;
