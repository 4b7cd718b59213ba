// Permanent smoothing, extreme values, time adjustments and drawing by colour.

#include "dataanalysis/zep_conditioning.h"

#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_plot_control.h"
#include "platform/messages.h"

namespace {

std::string N(long long n) { return std::to_string(n); }

// The element of the feature variable in file f; -1 when the file does not have it.
std::int32_t FeatureElement(std::int32_t f) {
  // The result can index a channel directly: the file number, the record and the channel have all
  // been checked. GetVectorLength is itself accepted as a channel number, as in the loop of
  // AdjustTime.
  const tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  if (!record || f < 1 || f > st.Files.FileCount) return -1;
  const std::int32_t element = record->FileVarIndex[f];
  tZepRealDataArray* file = AnalysisState.Files.File(f);
  return file && element >= 0 && element <= file->GetVectorLength() ? element : -1;
}

// The settings hold colour codes, while SetPlotStyle is given colour values; every code handed to
// it is converted here.
tColorValue ColorValueOf(std::int32_t code) { return platform::ColorValue(ColorCode(code)); }

}  // namespace

// The channel number is looked up again for each file, since one variable may be a different
// channel in each. Hidden files are smoothed too: FileShown is not looked at.
bool PermanentSmoothing(std::int32_t n) {
  Trace("DERuvir  TMultiZep.PermanentSmoothing");
  tAnalysisState& st = AnalysisState;
  const std::int32_t feature = st.Variables.FeatureVar;
  if (feature < 0 || feature > st.Variables.VarLast) return false;
  bool smoothed = false;
  for (std::int32_t f = 1; f <= st.Files.FileCount; ++f) {
    const std::int32_t element = FeatureElement(f);
    if (element < 0) continue;
    st.Files.DataFiles[f].SmoothVariable(element, n);
    smoothed = true;
  }
  // Done once after the loop, when all files hold their smoothed values, and left out when nothing
  // changed.
  if (smoothed) DetermineVariableMinMax(feature);
  return smoothed;
}

bool LimitExtremeValues(std::int32_t mode, double limit) {
  Trace("DERuvir  TMultiZep.LimitExtremeValues");
  tAnalysisState& st = AnalysisState;
  tAnalysisFiles& files = st.Files;
  const std::int32_t feature = st.Variables.FeatureVar;
  // Looked up before any data is touched, so a feature file without the variable ends the command
  // with nothing clipped, even if other files have it.
  const std::int32_t element = FeatureElement(files.FeatureFile);
  if (element < 0) {
    const tPlotControlRecord* record = st.Variables.Record(feature);
    platform::ShowMessage("DERuvir  The feature file has no variable " + (record ? record->Name : N(feature)) +
                          ": no extreme values were limited.");
    return false;
  }
  // The feature file is clipped without a question; calling the command is taken as consent for
  // it.
  files.DataFiles[files.FeatureFile].ClipVariable(element, mode, limit);
  if (files.FileCount > 1)
    for (std::int32_t f = 1; f <= files.FileCount; ++f) {
      if (f == files.FeatureFile) continue;
      // A file without the variable has nothing to limit: it is not asked about.
      const std::int32_t own = FeatureElement(f);
      if (own < 0) continue;
      const tZepRealDataArray& file = files.DataFiles[f];
      // Only Yes clips. No and Cancel both pass over just this file, and the loop goes on to ask
      // about the next one.
      if (platform::AskQuestion(platform::Lines({"Do you want to limit extreme values in file " + N(f),
                                                 file.GetDataName1(), file.GetDataName2()}),
                                platform::Buttons::YesNoCancel, platform::Answer::No) == platform::Answer::Yes)
        files.DataFiles[f].ClipVariable(own, mode, limit);
    }
  // Clipping moves the extremes, so they are found again once every answer has been carried out.
  DetermineVariableMinMax(feature);
  return true;
}

bool AskLimitExtremeValues(std::int32_t mode) {
  // No earlier limit is kept, so the dialog starts at zero each time.
  double limit = 0.0;
  if (!InputRealDialog("Get Limit value", "Applies to all files", limit)) return false;
  return LimitExtremeValues(mode, limit);
}

// Only reports: no adjustment, range or data is changed. After the two checks it finds the speed,
// then adds a line to one message for each file that has an adjustment worth telling.
void AdjustTime() {
  tAnalysisState& st = AnalysisState;
  tAnalysisFiles& files = st.Files;
  if (files.FileCount < 2) {
    platform::ShowMessage("DERuvir  You must load at least two laps to align data.");
    return;
  }
  // Dividing by a speed gives a time only when the adjustments are distances, which holds only
  // with variable 0 on the axis.
  if (st.Range.XaxisVar != 0) {
    platform::ShowMessage("DERuvir  You must View with X-axis=0 or Distance in order to align data.");
    return;
  }
  // Stays negative when no speed channel is found, and so falls under the same test as a
  // standstill further down.
  double speed = -99.0;
  if (tZepRealDataArray* feature = files.Feature())
    for (std::int32_t k = 0; k <= feature->GetVectorLength(); ++k)
      if (UpperCaseText(feature->GetVariableName(k)).substr(0, 8).rfind("SPEED", 0) == 0) {
        // Takes the first channel whose name begins with SPEED in upper or lower case; later ones
        // are not looked at.
        speed = feature->GetVectorValue(st.Range.CursorPoint, k);
        break;
      }
  std::string text = platform::Lines({"Distance adjustments can be converted to equivalent time as follows:",
                                      "Speed of Feature lap is " + RealToText10(speed)});
  for (std::int32_t f = 1; f <= files.FileCount; ++f) {
    const double adjust = files.FileAdjust[f];
    // Adjustments within 0.01 of zero count as none. Written as a negated comparison, the test
    // passes over a NaN as well.
    if (!(std::abs(adjust) > 0.01)) continue;
    // Without a speed no file's time can be worked out: said once, in the one listing.
    if (speed <= 0.001) {
      text += "\nCan not calculate Time adjustment because Speed is unknown or zero.";
      break;
    }
    // Miles per hour to feet per second.
    const double time = adjust / (speed * 88.0 / 60.0);
    // At 60 miles per hour the divisor is 88 feet per second, so an adjustment of 44 is told as
    // 0.5 seconds. A negative adjustment gives a negative time.
    text += "\nFile " + N(f) + " with Adjust=" + RealToText10(adjust) + " time is " + RealToText10(time);
  }
  platform::ShowMessage(text);
}

// Hands the colour settings to every attached file. A setting changed while colouring is on
// reaches the files only through this call, which is why the commands below repeat it.
void ApplyDrawByColor() {
  tAnalysisState& st = AnalysisState;
  tChannelSettings& s = st.Settings;
  // The fallback is stored, not just used once: if the user picks another feature variable later,
  // the colouring stays with this one.
  if (s.ColorByVariable < 0) s.ColorByVariable = st.Variables.FeatureVar;
  s.ColorByOn = true;
  const tPlotControlRecord* record = st.Variables.Record(s.ColorByVariable);
  for (std::int32_t f = 1; f <= st.Files.FileCount; ++f) {
    // A file without the colour variable is drawn in its own colours.
    const std::int32_t element = record ? record->FileVarIndex[f] : -1;
    st.Files.DataFiles[f].SetPlotStyle(element, ColorValueOf(s.ColorByHighColor), s.ColorByValue,
                                       ColorValueOf(s.ColorByLowColor), element >= 0);
  }
}

void DrawByColorOff() {
  tAnalysisState& st = AnalysisState;
  if (st.Files.FileCount < 1) return;
  // The variable, threshold and colours stay in the settings, so ApplyDrawByColor can bring the
  // same colouring back.
  st.Settings.ColorByOn = false;
  for (std::int32_t f = 1; f <= st.Files.FileCount; ++f)
    st.Files.DataFiles[f].SetPlotStyle(-1, ColorValueOf(4), 0.0, ColorValueOf(2), false);
}

void SetColorVariable() {
  AnalysisState.Settings.ColorByVariable = AnalysisState.Variables.FeatureVar;
  // With colouring off the choice is only stored and takes effect at the next ApplyDrawByColor.
  if (AnalysisState.Settings.ColorByOn) ApplyDrawByColor();
}

bool AskColorValue() {
  double value = AnalysisState.Settings.ColorByValue;
  if (!InputRealDialog("Get Color value", "Applies to all files", value)) return false;
  AnalysisState.Settings.ColorByValue = value;
  if (AnalysisState.Settings.ColorByOn) ApplyDrawByColor();
  return true;
}

namespace {

// The colour form takes its code whichever button closed it.
void ChooseColor(std::int32_t& code) {
  // Cancel leaves the code the form was given.
  const int picked = PaletteDialog(code, AnalysisState.Plot.BackgroundColor, false);
  if (picked >= 0) code = picked;
  if (AnalysisState.Settings.ColorByOn) ApplyDrawByColor();
}

}  // namespace

// The setting is passed by reference, so ChooseColor writes the picked code straight into it.
void ChooseAboveColor() { ChooseColor(AnalysisState.Settings.ColorByHighColor); }
void ChooseBelowColor() { ChooseColor(AnalysisState.Settings.ColorByLowColor); }
