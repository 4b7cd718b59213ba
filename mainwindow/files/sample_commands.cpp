#include "mainwindow/files/sample_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/display_options.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/rear_files.h"
#include "platform/messages.h"

namespace {

using K = tSampleStepKind;

constexpr int kComputeScreen = 4;
constexpr int kOnePosition = 1;
constexpr double kMetricViewScale = 0.031, kStandardViewScale = 0.8;

// What a step needs that the program does not have yet; empty for the steps it can run.
const char* MissingFor(K kind) {
  switch (kind) {
    case K::FrontRearLayout: return "the front-and-rear computation";
    case K::Map:
    case K::MapReplayWrap: return "track maps and their replay";
    case K::RollCentreGraphs: return "the data graphs";
    case K::AckermannTable: return "the table of values";
    case K::RideIteration: return "the data-analysis window";
    default: return "";
  }
}

std::string WithoutAccelerator(std::string caption) {
  caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
  return caption;
}

std::string SampleFile(const tSampleName& name) {
  return FindSampleFile(MainWindowState.ProgramDir, name.For(ProgramOptions.MetricSetting));
}

bool OpenFront(const std::string& file, tMainWindowHooks& hooks) {
  MainWindowState.CurrentFileName = file;
  return LoadGeometryFile(false, hooks);
}

bool OpenRear(const std::string& file, tMainWindowHooks& hooks) {
  MainWindowState.CurrentFileName = file;
  return LoadGeoRearFile(false, hooks);
}

// The standard prologue: the compute screen, one position computed, display preset k.
void Prologue(int preset, tMainWindowHooks& hooks) {
  hooks.PrepareForm(kComputeScreen);
  MainWindowState.Compute.CurrentCompute = kOnePosition;
  hooks.PreparePanel(kOnePosition, false);
  SetDefaultOptionsByType(preset, false);
}

void RunStep(const tSampleStep& step, tMainWindowHooks& hooks) {
  switch (step.Kind) {
    case K::Prologue: Prologue(step.Value, hooks); break;
    case K::Front: OpenFront(SampleFile(step.File), hooks); break;
    case K::Rear: OpenRear(SampleFile(step.File), hooks); break;
    case K::Demo: PrepareDemoFile(step.Value, hooks); break;
    case K::Path:
      MainWindowState.CurrentFileName = SampleFile(step.File);
      OpenPathFile(hooks);
      break;
    case K::Warning:
    case K::Notice: platform::ShowMessage(step.Text); break;
    case K::BoxRatio: ProgramOptions.SystemSteeringBox = true; break;
    case K::ForceVectors: MainWindowState.Compute.ComputeForceVectors = true; break;
    default: break;  // refused with the set, before its first step
  }
}

void RunDemoSet(const tDemoSet& set, tMainWindowHooks& hooks) {
  Trace("RazOvuva  LoadDemoPackage " + std::to_string(set.Set));
  if (const std::string missing = DemoSetUnavailable(set); !missing.empty()) {
    platform::ShowMessage("RazOvuva  LoadDemoPackage  " + WithoutAccelerator(set.Caption) + ": " + missing);
    return;
  }
  const bool notice = set.Steps.size() == 1 && set.Steps.front().Kind == K::Notice;
  if (!notice) {
    SetDefaultOptionsByType(0, false);
    auto& st = MainWindowState;
    st.View.ViewScale = ProgramOptions.MetricSetting ? kMetricViewScale : kStandardViewScale;
    st.DefaultViewScale = st.View.ViewScale;
  }
  for (const tSampleStep& step : set.Steps) RunStep(step, hooks);
}

}  // namespace

bool OpenNewTemplate(const tNewTemplate& entry, tMainWindowHooks& hooks) {
  if (entry.DemoNumber != 0) return PrepareDemoFile(entry.DemoNumber, hooks);
  return OpenFront(SampleFile(entry.File), hooks);
}

bool OpenNewTemplateByHandler(std::string_view handler, tMainWindowHooks& hooks) {
  for (const tNewTemplate& entry : NewTemplates())
    if (handler == entry.Handler) return OpenNewTemplate(entry, hooks);
  return false;
}

void ShowHowToAddSuspensionType() {
  platform::ShowMessage(platform::Lines({"To add a suspension type:",
                                         "1. a Files > New command and its template file;",
                                         "2. the type's analysis routines, placed in the menus;",
                                         "3. standard and metric demonstration files;",
                                         "4. an entry in the demonstration popup;",
                                         "5. the type in the geometry type unit and in the geometry file reader and writer."}));
  platform::ShowMessage("The verification mathematics of a new type belongs under the Reports menu.");
}

std::string DemoSetUnavailable(const tDemoSet& set) {
  std::vector<std::string> missing;
  for (const tSampleStep& step : set.Steps) {
    const std::string what = MissingFor(step.Kind);
    if (!what.empty() && std::find(missing.begin(), missing.end(), what) == missing.end()) missing.push_back(what);
  }
  if (missing.empty()) return "";
  std::string text = "needs ";
  for (std::size_t i = 0; i < missing.size(); ++i)
    text += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
  return text + ", not built yet.";
}

void LoadDemoPackage(int set, tMainWindowHooks& hooks) {
  if (const tDemoSet* entry = FindDemoSet(set)) {
    RunDemoSet(*entry, hooks);
    return;
  }
  platform::ShowMessage("LoadDemoPackage unknown case " + std::to_string(set));
}

bool RunDemoSetByHandler(std::string_view handler, tMainWindowHooks& hooks) {
  for (const tDemoSet& set : DemoSets()) {
    if (handler != set.Handler) continue;
    RunDemoSet(set, hooks);
    return true;
  }
  return false;
}

std::string CourseSampleUnavailable(const tCourseSample& /*sample*/) { return ""; }

void LoadVantelFile(int n, tMainWindowHooks& hooks) {
  const auto samples = CourseSamples();
  const auto sample = std::find_if(samples.begin(), samples.end(), [n](const tCourseSample& s) { return s.Number == n; });
  if (sample == samples.end()) {
    platform::ShowMessage("RazOvuva  LoadVantelFile unknown sample " + std::to_string(n));
    return;
  }
  if (const std::string missing = CourseSampleUnavailable(*sample); !missing.empty()) {
    platform::ShowMessage("RazOvuva  LoadVantelFile  " + WithoutAccelerator(sample->Caption) + ": " + missing);
    return;
  }
  if (OpenFront(FindSampleFile(MainWindowState.ProgramDir, sample->Front), hooks) && sample->Rear)
    OpenRear(FindSampleFile(MainWindowState.ProgramDir, sample->Rear), hooks);
}

void SetWattsCalculation(bool on, tMainWindowHooks& hooks) {
  ProgramOptions.WattsCalculationSwitch = on;
  hooks.PrepareMenus();
  DudiAllFilesForRecompute();
}
