/*
 * Integrates a speed channel over time into a distance channel and takes the end value as the lap
 * length. ComputeDistance insists on a feature file, shows the present lap settings and then runs
 * ComputeFileDistance on the attached files by number. That step finds the two channels, asks with
 * a summary and only then overwrites the distance. The files share one AnalysisState.Laps, so a
 * file answered with Yes replaces the lap start and length left by the one before it.
 */
#include "dataanalysis/zep_distance.h"

#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/standard_channels.h"
#include "dataanalysis/zep_plot_control.h"
#include "platform/messages.h"

namespace {

// 60 mph is 5280 x 60 / 3600 = 88 feet per second, so 90 mph held for 2 s gives 90 x 88 / 60 x 2 =
// 264 feet.
constexpr double kFeetPerSecondPerMph = 88.0 / 60.0;
constexpr double kFeetPerMile = 5280.0;

// The first element whose name begins with the role's name or with the plain word.
std::int32_t FindChannel(const tZepRealDataArray& file, const std::string& roleName, const std::string& word) {
  for (std::int32_t k = 0; k <= file.GetVectorLength(); ++k) {
    const std::string name = UpperCaseText(file.GetVariableName(k));
    // An empty role name has to be skipped, because any name starts with the empty text and
    // element 0 would match. The lowest element wins, so an early plain-word match beats a later
    // role match.
    if ((!roleName.empty() && name.starts_with(roleName)) || name.starts_with(word)) return k;
  }
  return -1;
}

// The master variable that is this element in this file.
std::int32_t VariableOfElement(std::int32_t file, std::int32_t element) {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  for (std::int32_t v = 0; v < variables.Count(); ++v)
    if (variables.Record(v)->FileVarIndex[file] == element) return v;
  return element;
}

void ComputeFileDistance(std::int32_t fileNumber) {
  tZepRealDataArray& file = AnalysisState.Files.DataFiles[fileNumber];
  const std::int32_t speed = FindChannel(file, GetSpeedChannelName(), "SPEED");
  const std::int32_t distance = FindChannel(file, GetDistanceChannelName(), "DISTANCE");
  // Both channels are tested before leaving, so a file that lacks both gets both messages.
  if (speed < 0) platform::ShowMessage("DERuvir: Data: Compute Distance has no Speed channel");
  if (distance < 0) platform::ShowMessage("DERuvir: Data: Compute Distance has no Distance channel");
  if (speed < 0 || distance < 0) return;

  const double dt = file.GetTimeInterval();
  const std::int32_t last = file.GetNumberPoints();
  const double total = last * dt;
  const double mean = file.GetAverage(speed);
  const double feet = total * mean * kFeetPerSecondPerMph;
  // The summary stands in the question it leads to, so that the user answers with it in view.
  const std::string question = platform::Lines(
      {"The Speed values range from" + RealToText10(file.GetVectorValue(file.GetMinimumPoint(speed), speed)) + " to" +
           RealToText10(file.GetVectorValue(file.GetMaximumPoint(speed), speed)),
       "with an average of" + RealToText10(mean),
       "The Time Interval is" + RealToText10(dt) + " and total time" + RealToText10(total),
       "If Speed is in MPH then the total distance is" + RealToText10(feet) + " feet",
       "This represents a lap length of" + RealToText10(feet / kFeetPerMile) + " miles.",
       "Do you to COMPUTE Distance based on this Speed?"});
  if (!platform::AskYesNo(question)) return;

  // Comes before the loop because the messages below ask for the channel's minimum and maximum
  // again once its values have changed.
  file.ResetMinMaxInfo(distance);
  const double step = dt * kFeetPerSecondPerMph;
  double sum = 0.0;
  // Point 0 already carries one step: a steady 60 mph at 0.1 s stores 8.8, 17.6, 26.4 and so on.
  for (std::int32_t p = 0; p <= last; ++p) {
    const double v = file.GetVectorValue(p, speed);
    // A speed that was never measured adds no distance rather than a wrong one.
    if (v != tRealDataArray::MissingValue) sum += v * step;
    // Stored for a missing speed too, so the distance stays level there and has no gap.
    file.StoreVectorValue(p, distance, sum);
  }
  tAnalysisLaps& laps = AnalysisState.Laps;
  laps.LapDistanceStart = 0.0;
  laps.LapLength = sum;
  // DetermineVariableMinMax takes a variable number, hence the translation from the file's
  // element.
  DetermineVariableMinMax(VariableOfElement(fileNumber, distance));
  platform::ShowMessage(platform::Lines(
      {"New DistMin " + RealToText10(file.GetVectorValue(file.GetMinimumPoint(distance), distance)),
       "New DistMax " + RealToText10(file.GetVectorValue(file.GetMaximumPoint(distance), distance)),
       "LapDistance " + RealToText10(laps.LapDistanceStart), "LapLength   " + RealToText10(laps.LapLength)}));
}

}  // namespace

void ComputeDistance() {
  Trace("DERuvir  TMultiZep.ComputeDistance");
  if (!AnalysisState.Files.Feature()) {
    platform::ShowMessage("Must open a file before ComputeDistance");
    return;
  }
  platform::InOneBox([] {
    const tAnalysisLaps& laps = AnalysisState.Laps;
    platform::ShowMessage(platform::Lines({"Lap distance variables located in Zep_Base",
                                           "LapDistanceStart" + RealToText10(laps.LapDistanceStart),
                                           "LapLength " + RealToText10(laps.LapLength)}));
    for (std::int32_t f = 1; f <= AnalysisState.Files.FileCount; ++f) ComputeFileDistance(f);
  });
}
