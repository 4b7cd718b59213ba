#pragma once
// Record point numbers of the dependent members and of the corner points they hang on
// (right side; the left twin is n + 100), shared by the members' definition and their
// placement at each position.

namespace member_points {

enum : int {
  kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kS = 8, kT = 9, kSolidRackT = 19,
  kSpringU = 27, kSpringV = 28, kPivotP = 29, kPivotQ = 30, kRodM = 31, kRodW = 32,
  kBarX = 33, kBarY = 34, kBarZ = 35, kBarR = 36, kShaftI = 37, kShaftJ = 38,
  kThirdOnBar = 39, kThirdChassis = 40, kIdlerP = 51, kIdlerQ = 52, kDragTieRod = 55,
  kShockUpper = 61, kShockLower = 62, kPotenUpper = 63, kPotenLower = 64,
  kPanhardAxle = 71, kPanhardChassis = 72, kSecondLower = 73, kSecondUpper = 74,
  kWattsLeftM = 75, kWattsLeftW = 76, kTube1 = 81,
};

}  // namespace member_points
