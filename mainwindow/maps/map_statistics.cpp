/*
 * Summarises a map's channels and fits a linear model of suspension travel to them. Both jobs find
 * their channels by name through FindMapChannel and then walk every point of the array. They treat
 * an absent channel differently: the statistics leave its zeros standing and go on, while the fit
 * stops with a message, since it needs all seven of its channels.
 */
#include "mainwindow/maps/map_statistics.h"

#include <algorithm>
#include <cctype>

#include "core/data_array.h"
#include "core/regression.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "platform/messages.h"

namespace {

// The unsigned char parameter keeps letters beyond ASCII from reaching toupper as negative values,
// which it does not accept.
std::string Capitals(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

int FindMapChannel(const tZepRealDataArray& data, const std::string& name) {
  const std::string wanted = Capitals(name);
  // GetVectorLength gives the last index, not a count, so the loop includes it. When two channels
  // share a name, the first one wins.
  for (int element = 0; element <= data.GetVectorLength(); ++element)
    if (Capitals(data.GetVariableName(element)) == wanted) return element;
  return -1;
}

tMapStatistics ComputeMapStatistics(tZepRealDataArray& data) {
  tMapStatistics statistics;
  const int last = data.GetNumberPoints();
  statistics.Points = last + 1;
  for (std::size_t k = 0; k < kMapStatisticChannels.size(); ++k) {
    const int element = FindMapChannel(data, kMapStatisticChannels[k]);
    // An empty map has last = -1; skipping it here avoids reading point 0 and dividing by zero
    // below.
    if (element < 0 || last < 0) continue;
    tMapChannelStatistics& channel = statistics.Channels[k];
    double sum = 0.0;
    // Starting from point 0 instead of zero keeps an all-positive channel from reporting a minimum
    // of 0. Values 2, -1 and 5 give minimum -1, maximum 5 and average 6 / 3 = 2.
    channel.Minimum = channel.Maximum = data.GetVectorValue(0, element);
    for (int p = 0; p <= last; ++p) {
      const double value = data.GetVectorValue(p, element);
      sum += value;
      channel.Minimum = std::min(channel.Minimum, value);
      channel.Maximum = std::max(channel.Maximum, value);
    }
    channel.Average = sum / (last + 1);
  }
  return statistics;
}

bool FitMapTheory(tZepRealDataArray& data, tMapTheory& theory) {
  static constexpr const char* kIndependents[] = {"Long_G", "LateralG", "Speed"};
  std::array<int, 3> x{};
  std::array<int, 4> y{};
  std::string missing;
  for (std::size_t i = 0; i < x.size(); ++i)
    if ((x[i] = FindMapChannel(data, kIndependents[i])) < 0) missing += std::string(" ") + kIndependents[i];
  // y has four places, so the fifth statistics channel, the steering, stays out of the fit.
  for (std::size_t j = 0; j < y.size(); ++j)
    if ((y[j] = FindMapChannel(data, kMapStatisticChannels[j])) < 0) missing += std::string(" ") + kMapStatisticChannels[j];
  if (!missing.empty()) {
    platform::ShowMessage("The map has no channel" + missing + ".\nThe Regression needs it.");
    return false;
  }
  tMultipleRegression fit;
  fit.Init(4, 4, "Suspension");
  const char* const independentNames[] = {"Long", "LatG", "Speed", "Const"};
  const char* const dependentNames[] = {"LF", "RF", "LR", "RR"};
  for (int i = 1; i <= 4; ++i) {
    fit.NameIndependent(i, independentNames[i - 1]);
    fit.NameDependent(i, dependentNames[i - 1]);
  }
  for (int p = 0; p <= data.GetNumberPoints(); ++p) {
    for (std::size_t i = 0; i < x.size(); ++i) fit.X[i] = data.GetVectorValue(p, x[i]);
    // A column of ones makes its coefficient the constant term of the theory.
    fit.X[3] = 1.0;
    for (std::size_t j = 0; j < y.size(); ++j) fit.Y[j] = data.GetVectorValue(p, y[j]);
    fit.AddPoint();
  }
  // Channels that the others make (or too few points) give no theory: said once.
  if (!fit.Regress()) {
    platform::ShowMessage("The Regression has no answer: " + fit.Problem() + ".");
    return false;
  }
  // The fit numbers its variables from 1, while X, Y and the theory count from 0. For corner 2,
  // the LR travel, the longitudinal coefficient is therefore Coefficient(1, 3), and the constant,
  // stored in X[3], is variable 4.
  for (int corner = 0; corner < 4; ++corner) {
    auto& row = theory[static_cast<std::size_t>(corner)];
    row[kTheoryConstant] = fit.Coefficient(4, corner + 1);
    row[kTheoryLong] = fit.Coefficient(1, corner + 1);
    row[kTheoryLateral] = fit.Coefficient(2, corner + 1);
    row[kTheorySpeed] = fit.Coefficient(3, corner + 1);
  }
  fit.Done();
  return true;
}
