// The correlation accumulator of the jig-built corner.

#include <cmath>

#include "core/formatting.h"
#include "jigs/jig_aarm_suspension.h"
#include "platform/messages.h"

// The zeros in the minimum and maximum fields are placeholders, replaced by the first value added.
void Init(tJigCorrel& correl, const std::string& name) {
  correl.Name = name;
  correl.Count = 0;
  correl.MinX = correl.MaxX = correl.SumX = correl.SumXX = 0.0;
  correl.MinY = correl.MaxY = correl.SumY = correl.SumYY = 0.0;
  correl.SumXY = 0.0;
}

void Done(tJigCorrel& correl) { correl.Name.clear(); }

void AddValue(tJigCorrel& correl, double X, double Y) {
  // The first pair sets both limits. Compared with the starting zeros instead, X values of 5 and 7
  // would leave a minimum of 0.
  if (correl.Count == 0) {
    correl.MinX = correl.MaxX = X;
    correl.MinY = correl.MaxY = Y;
  } else {
    if (X < correl.MinX) correl.MinX = X;
    if (X > correl.MaxX) correl.MaxX = X;
    if (Y < correl.MinY) correl.MinY = Y;
    if (Y > correl.MaxY) correl.MaxY = Y;
  }
  ++correl.Count;
  // Only running sums are kept, not the values, so a pair can't be taken out again.
  correl.SumX += X;
  correl.SumXX += X * X;
  correl.SumY += Y;
  correl.SumYY += Y * Y;
  correl.SumXY += X * Y;
}

// Turns the sums into correlation, slope and intercept. For (1,2), (2,4), (3,6) the means are 2
// and 4, the variances 14/3 - 4 = 0.667 and 56/3 - 16 = 2.667, which gives correlation 1, slope 2
// and intercept 0.
void CorrelProcess(tJigCorrel& correl) {
  if (correl.Count < 2) {
    platform::ShowMessage(platform::Lines({"Correlation requires more than 2 values",
                                           "numValues " + std::to_string(correl.Count),
                                           "O_Jig_AarmSuspension_Unit  CorrelProcess"}));
    // The three results keep whatever they held before.
    return;
  }
  const double n = correl.Count;
  auto deviation = [n](double sumSquares, double mean) {
    const double variance = sumSquares / n - mean * mean;
    return variance < 0.0 ? 1.0 : std::sqrt(variance);
  };
  const double meanX = correl.SumX / n, meanY = correl.SumY / n;
  const double sdX = deviation(correl.SumXX, meanX);
  const double sdY = deviation(correl.SumYY, meanY);
  if (sdX > 0.0 && sdY > 0.0) {
    correl.Correlation = (correl.SumXY / n - meanX * meanY) / (sdX * sdY);
    correl.Slope = sdY * correl.Correlation / sdX;
  } else {
    // A variable without variation has no regression line: the line is flat at the
    // mean of Y (dividing by a zero deviation would give no number at all).
    correl.Correlation = -9.0;
    correl.Slope = 0.0;
    platform::ShowMessage(platform::Lines(
        {"ERROR CorrelProcess  numValues " + std::to_string(correl.Count),
         "Can not do Correlation because one variable has no variation",
         "Xavg, Xstdev" + RealToText10(meanX) + RealToText10(sdX), "Yavg, Ystdev" + RealToText10(meanY) + RealToText10(sdY),
         "O_Jig_AarmSuspension_Unit  CorrelProcess"}));
  }
  // Puts the line through the point of the means; with slope 0 this is the mean of Y.
  correl.Intercept = meanY - meanX * correl.Slope;
}

// Hands out stored results and computes nothing, so CorrelProcess has to run after the last
// AddValue.
void GetRegression(const tJigCorrel& correl, double& Correlation, double& Slope, double& Intercept) {
  Correlation = correl.Correlation;
  Slope = correl.Slope;
  Intercept = correl.Intercept;
}
