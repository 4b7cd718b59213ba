#include "mainwindow/utility/unit_commands.h"

#include <cmath>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

tMainWindowState& State() { return MainWindowState; }

// The edit panel takes its values when it is built; it is not rebuilt under the user.
void SayEditPanelKeepsItsValues() {
  if (State().EditNumber >= 1)
    platform::ShowMessage(platform::Lines({"The values in the EDIT form will not change until you CLOSE the Edit form",
                                           "and then reopen the Edit form"}));
}

// Every open file is solved afresh at the keyboard position.
void ComputeAgain(tMainWindowHooks& hooks) {
  DudiAllFilesForRecompute();
  if (GEOprepareCompute(hooks) && State().Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(State().Compute.CurrentCompute, "Utility: Units", hooks);
}

// The main window's lengths follow the files: the keyboard position and the 3-D view's
// centre are multiplied by the factor, the view's scale (pixels per length) divided by
// it; the up-down steps become the ones given. Then every file is computed again.
void FollowLengths(double factor, double step, double fixtureStep, tMainWindowHooks& hooks) {
  auto& st = State();
  auto& v = st.View;
  v.ViewScale /= factor;
  const bool live = st.EditsLive;
  st.EditsLive = false;
  hooks.ShowViewText("ScaleEdit", ViewScaleText(v.ViewScale));
  st.UpDownStep = step;
  st.UpDownFineStep = fixtureStep;
  for (double* length : {&st.Compute.Ride, &st.Compute.RearRide, &v.ViewXcenter, &v.ViewYcenter, &v.ViewZcenter})
    *length *= factor;
  hooks.ShowKeyboardValues();
  for (const auto& [edit, value] : {std::pair{"XcenterEdit", v.ViewXcenter}, std::pair{"YcenterEdit", v.ViewYcenter},
                                    std::pair{"ZcenterEdit", v.ViewZcenter}})
    hooks.ShowViewText(edit, EditValueText(value, 3));
  st.EditsLive = live;
  ComputeAgain(hooks);
}

struct tFractionTestRow {
  const char* label;
  double number;
};
constexpr tFractionTestRow kFractionTest[] = {
    {" 5.010 =", 5.01},          {"-5.010 =", -5.01},        {" 6.510 =", 6.51}, {"-6.510 =", -6.51},
    {" 7.490 =", 7.49},          {"-7.490 =", -7.49},        {" 9.200 =", 9.2},  {"-9.200 =", -9.2},
    {"999999.380 =", 999999.38}, {"-99999.380 =", -99999.38}};

constexpr tNumericDisplayItem kNumericDisplayItems[] = {
    {"UtilityUnitsNumericDecimal3menu", 0},    {"UtilityUnitsNumericDecimal5menu", 1},
    {"UtilityUnitsNumericFraction16menu", 10}, {"UtilityUnitsNumericFraction16extraMenu", 11},
    {"UtilityUnitsNumericFraction32menu", 20}, {"UtilityUnitsNumericFraction32extraMenu", 21},
    {"UtilityUnitsNumericFraction64menu", 30}, {"UtiltiyUnitsNumericFraction64extraMenu", 31}};

bool IsFractionMode(int mode) { return mode >= 10; }

}  // namespace

void ConvertUnitsClick(bool toMetric, tMainWindowHooks& hooks) {
  auto& st = State();
  SayEditPanelKeepsItsValues();
  ProgramOptions.MetricSetting = toMetric;
  hooks.PrepareMenus();
  if (st.nGeoFiles < 1) return;
  // Files of mixed units may be open: each file is converted only when it needs it, and
  // the window's lengths follow the current file.
  const bool currentConverts = st.GeoFile(st.nGeoFeature).Geometry().Metric_Units != toMetric;
  bool converted = false;
  for (int k = 1; k <= st.nGeoFiles; ++k) {
    tGeometryUnit& file = st.GeoFile(k);
    if (file.Geometry().Metric_Units == toMetric) continue;
    file.ConvertUnits(toMetric);
    converted = true;
  }
  if (!currentConverts) {
    platform::ShowMessage(toMetric ? "The current file is already Metric" : "The current file is already Standard");
    if (converted) ComputeAgain(hooks);
    return;
  }
  if (toMetric) FollowLengths(LengthFactor, 1.0, 1.0, hooks);
  else FollowLengths(1.0 / LengthFactor, 0.1, 0.05, hooks);
}

void ScaleFileClick(tMainWindowHooks& hooks) {
  SayEditPanelKeepsItsValues();
  double percent = 100.0;
  if (!InputRealDialog("Get Scale factor (percentage)", "Current Scale is " + RealToText10(100.0), percent)) return;
  // No percentage at or below zero makes a car: zero collapses it, a negative one mirrors it.
  if (!(percent > 0.0) || !std::isfinite(percent)) {
    platform::ShowMessage(platform::Lines({"The scale percentage must be above 0;", "nothing was scaled."}));
    return;
  }
  auto& st = State();
  if (st.nGeoFiles < 1) return;
  const double factor = percent * 0.01;
  for (int k = 1; k <= st.nGeoFiles; ++k) st.GeoFile(k).ScaleGeometry(factor);
  FollowLengths(factor, 1.0, 1.0, hooks);
}

std::span<const tNumericDisplayItem> NumericDisplayItems() { return kNumericDisplayItems; }

void NumericDisplayClick(int mode, tMainWindowHooks& hooks) {
  if (!State().EditsLive || ProgramOptions.SystemFraction == mode) return;
  ProgramOptions.SystemFraction = mode;
  hooks.PrepareMenus();
  if (IsFractionMode(mode)) platform::ShowMessage(platform::Lines(FractionTestLines(mode)));
}

std::vector<std::string> FractionTestLines(int mode) {
  std::vector<std::string> lines{"Test Fraction with SystemFraction = " + std::to_string(mode)};
  for (const tFractionTestRow& row : kFractionTest) lines.push_back(row.label + InchFractionText(mode, row.number));
  return lines;
}

void UpDownEighthClick(tMainWindowHooks& hooks) {
  auto& st = State();
  if (!st.EditsLive) return;
  if (ProgramOptions.MetricSetting) {
    platform::ShowMessage("The 1/8 inch Up-Down only applies to Standard units, not Metric");
    return;
  }
  bool& eighth = MainWindowSettings.Up8;
  eighth = !eighth;
  st.UpDownStep = eighth ? 0.125 : 0.1;
  hooks.PrepareMenus();
}

std::string ViewScaleText(double scale) {
  const double size = std::abs(scale);
  const int decimals = size < 0.0001 ? 6 : size < 0.001 ? 5 : size < 0.01 ? 4 : 3;
  return FixedPointText(scale, 8, decimals).substr(0, 8);
}
