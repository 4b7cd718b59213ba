#pragma once
// A point or vector of the model with the identifier of the point it stands for
// (a record point number, or 0 / -1 for constructed points).

#include <cstdint>

struct t3Dpoint {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  std::int32_t ID = 0;
};
