#pragma once
// tSampleSolver: a one-variable search by samples. The owner evaluates its function at
// an argument, hands the sample (X, Y) to Solver1 and gets the next argument: the
// secant through the last two stored samples towards Target. At most 31 samples are
// kept; a repeated argument is refused with a message, so a caller that feeds back the
// same X gets the same proposal again and must bound its own loop.

#include <array>
#include <cstdint>

class tSampleSolver {
public:
  static constexpr std::int32_t kMaxSamples = 30;  // highest index that may be stored

  std::int32_t LastSample = -1;
  std::array<double, kMaxSamples + 1> XValues{};
  std::array<double, kMaxSamples + 1> YValues{};
  std::int32_t MaxSamples = kMaxSamples;
  double Target = 0.0;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // pixel rectangle of a plot of the samples
  double Xmin = 0.0, Xmax = 0.0, Ymin = 0.0, Ymax = 0.0;  // ranges of the last Solver1 call

  void Init(double target, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // Stores the sample and returns the proposed next X: 0 until two samples are stored or
  // when their X values coincide, the last X when their Y values do. Plot draws nothing;
  // Pause with two samples shows a note.
  double Solver1(bool Plot, bool Pause, double X, double Y);
  void Done();
};
