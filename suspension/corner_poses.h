#pragma once
// What the corner solution keeps from one solved position to the next, with the model:
// for each corner the last pose it reached on its design branch (the input of the pass
// and the solver's values there), and the sign of its design pose's constraints, which
// names that branch. A new model, or new goals, start both afresh.

#include <array>

#include "core/difference_matrix.h"

// The input of one pass of a position: the ride of the pass (the position's ride, less
// the derivative step in a base pass), the roll and pitch in degrees and the steering.
struct tPassInput {
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0, Steer = 0.0;
};

struct tCornerPose {
  bool Valid = false;
  tPassInput Input;
  std::array<double, tDifferenceMatrixFields::MaxVariables> Values{};
};

struct tCornerPoses {
  std::array<tCornerPose, 2> LastGood;  // right, left
  std::array<int, 2> DesignBranch{};    // +1 or -1; 0 when the design pose cannot tell
};
