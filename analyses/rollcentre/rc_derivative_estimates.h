#pragma once
// How well simple estimates describe a suspension variable over the last pure ride sweep
// of the results store (roll and steer zero): a line, a parabola, and two estimates that
// integrate a first derivative taken from the instant-centre length (camber) or the
// jacking incline (scrub). Each estimate's root-mean-square error is found over the whole
// sweep and within one unit of ride, and the variable, the estimates and their errors
// are plotted against ride.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

inline constexpr int kEstimateRows = 101;  // rows a sweep may hold; earlier rows are left out

// One variable over the sweep's rows.
struct tResultVector {
  std::array<double, kEstimateRows> Values{};
  double ZeroValue = 0.0;  // at the (last) row of zero ride
  double Minimum = 0.0, Maximum = 0.0;
  int Count = -1;  // index of the last stored value
  int ZeroIndex = -1;
  bool HasZero = false;
  std::string Name;
};

void InitializeVectorData(tResultVector& vector, const std::string& name);
// Stores the next value; false (nothing stored) when the vector is full.
bool ProcessVectorValue(tResultVector& vector, double value, double ride);

// The variables the selector offers, in its order, and the vectors that hold them.
inline constexpr const char* kEstimateVariables[] = {"CamberR", "CamberL", "ScrubR",   "ScrubL",
                                                     "IC lngR", "IC lngL", "InclineR", "InclineL"};

struct tDerivativeEstimates {
  std::map<std::string, tResultVector> Vectors;  // by name: the variables, estimates and errors
  tResultVector Selected, Other, ICestimate;
  bool Camber = false, Scrub = false;
  // Coefficients: constant, first and second derivative, instant-centre constant and rate.
  double Constant = 0.0, D1 = 0.0, D2 = 0.0, ICc = 0.0, ICd = 0.0;
  double MinimumRide = 0.0, MaximumRide = 0.0, RideDelta = 0.0;
  int NumberVector = -1, FirstCompute = -1, LastCompute = -1;
  bool Analysable = false;
  // What the last estimate found: the RMS of the variable and of errors 1 to 4, over all
  // points and over those within one unit of ride, with their counts; which estimates
  // are shown; the hints (the other variable's slope and the variable's curvature at
  // zero ride, -99 where a neighbouring row is missing).
  std::array<std::array<double, 2>, 5> Rms{};
  int CountAll = 0, CountNear = 0;
  bool QuadraticShown = false, InstantCentreShown = false;
  double OtherSlope = -99.0, Curvature = -99.0;
  bool Debug = false, EstimateOnly = false;
  double Scale = 100.0, ErrorMultiple = 5.0;

  // Collects the vectors from the record's results store; false (with the message) when
  // there are too few rows. A sweep longer than the vectors uses its last rows and says so.
  bool PerformAnalysis(const TSuspensionGeometryRecord& g);
  // The variable of the selector's item (0 to 7) becomes the selected vector.
  void Select(int item);
  // The selected vector's zero, minimum and maximum, the coefficients it suggests, and
  // the estimates.
  void DisplayVectorData();
  // The estimates, errors and RMS values; with Debug, their listing said in one box.
  void DoEstimates();
  int Panels() const { return EstimateOnly ? 1 : (Camber || Scrub) ? 3 : 2; }
  // Texts of the results: RMS over all and near, trimmed and joined.
  std::string ResultsText(int k) const;
  void DrawEstimates(platform::Canvas& canvas, int width, int height);
  double RideAt(int i) const { return MinimumRide + i * RideDelta; }
  tDrawingUnit Drawing;
};
