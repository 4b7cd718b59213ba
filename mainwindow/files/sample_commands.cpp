#include "mainwindow/files/sample_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/display_options.h"
#include "geometry/table_layouts.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/data_iteration.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/compute/path_positions.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/state/delay_timer.h"
#include "platform/messages.h"

namespace {

using K = tSampleStepKind;

constexpr int kComputeScreen = 4;
constexpr int kOnePosition = 1;
constexpr int kRideSweep = 2;
constexpr double kMetricViewScale = 0.031, kStandardViewScale = 0.8;
// The screen layout of the View menu that shows the front files and the rear beside them.
constexpr int kFrontAndRearLayout = 121;
// The display options of a car shown front and rear.
constexpr int kWholeCarPreset = 6;

// The roll-centre set's three data graphs: ride, roll-centre height and moment arm.
constexpr int kRollCentreGraphs = 3;
constexpr int kRollCentreVariables[kRollCentreGraphs] = {0, 14, 16};

// The Ackermann set: the table layout that lists the steering of both wheels, stepped
// along six positions of its path.
constexpr int kAckermannTable = 5;
constexpr int kAckermannSteps = 6;

// The map sets replay the demonstration map for front and rear together, solving for
// steering and shock with the steering channel scaled down to wheel angles; the travel
// channels are in inches, which the metric program reads in millimetres.
constexpr int kFrontAndRearEnd = 2, kSteeringAndShock = 17, kMapDemoDelay = 250;
constexpr double kMapDemoSteeringMultiple = 0.05;
constexpr double kMetricTravelMultiple = 25.0, kStandardTravelMultiple = 1.0;

std::string SampleFile(const tSampleName& name) {
  return FindSampleFile(MainWindowState.ProgramDir, name.For(ProgramOptions.MetricSetting));
}

// Every file opened here ships with the program: what the user makes of it is a new
// design, saved under a name of its own, and the shipped file stays for the next command.
bool OpenFront(const std::string& file, tMainWindowHooks& hooks) {
  MainWindowState.CurrentFileName = file;
  if (!LoadGeometryFile(false, hooks)) return false;
  MainWindowState.GeoFile(MainWindowState.nGeoFiles).StartNewDesign();
  return true;
}

bool OpenRear(const std::string& file, tMainWindowHooks& hooks) {
  MainWindowState.CurrentFileName = file;
  if (!LoadGeoRearFile(false, hooks)) return false;
  MainWindowState.RearFile(MainWindowState.nRearFiles).StartNewDesign();
  return true;
}

void OpenPath(const std::string& file, tMainWindowHooks& hooks) {
  MainWindowState.CurrentFileName = file;
  if (OpenPathFile(hooks)) MainWindowState.Path.StartNewDesign();
}

// The standard prologue: the compute screen, one position computed, display preset k.
void Prologue(int preset, tMainWindowHooks& hooks) {
  hooks.PrepareForm(kComputeScreen);
  MainWindowState.Compute.CurrentCompute = kOnePosition;
  hooks.PreparePanel(kOnePosition, false);
  SetDefaultOptionsByType(preset, false);
}

// Roll-centre marks on every file and three data graphs of the ride sweep: ride,
// roll-centre height and moment arm.
void RollCentreGraphs(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  hooks.DudiRcAllFiles();
  st.CurrentDataPanels = kRollCentreGraphs;
  for (int k = 0; k < kRollCentreGraphs; ++k)
    st.DataGraphVariables[static_cast<std::size_t>(k)] = kRollCentreVariables[k];
  // The screen takes the graphs in, and their boxes show the variables chosen.
  hooks.PrepareForm(st.CurrentForm);
  hooks.FillDataVariableCombos();
  ComputeDataIteration(hooks);
}

// The table grid with the Ackermann layout, then the car stepped along its path.
void AckermannTable(tMainWindowHooks& hooks) {
  SelectTable(false, true, hooks);
  ChooseStandardTable(kAckermannTable, hooks);
  for (int k = 0; k < kAckermannSteps; ++k) NextPathPosition(hooks);
}

// The ride sweep of file 1's limits, handed to the data-analysis window; then the car
// computed at its keyboard position again. A cancelled limits dialog leaves the files
// as they were: nothing was swept, so nothing is computed back.
void RideIteration(tMainWindowHooks& hooks) {
  auto& c = MainWindowState.Compute;
  c.CurrentCompute = kRideSweep;
  const bool accepted = AskIterationLimits(kRideSweep, hooks);
  if (accepted) {
    GEOcomputeSuspension(kRideSweep, "LoadDemoPackage #3", hooks);
    ShowResultsInZep();
    HideAnimationProgress(hooks);
  }
  c.CurrentCompute = kOnePosition;
  if (accepted && GEOprepareCompute(hooks))
    GEOcomputeSuspension(kOnePosition, "LoadDemoPackage #3 after Iteration", hooks);
}

// The front files shown beside the rear.
void FrontRearLayout() {
  MainWindowState.RearActive = true;
  DisplayOptions.GeoDisplayOptions.Layout = kFrontAndRearLayout;
}

// The demonstration map with its replay of front and rear prepared and left paused on
// its first step: the map buttons run it on.
void OpenDemoMap(const std::string& file, tMainWindowHooks& hooks) {
  MainWindowState.CurrentFileName = file;
  if (!OpenMapFile(hooks)) return;  // the opener has said why
  MapView.FlyingCarpet = true;
  auto& s = MapAnalysisSettings;
  const double multiple = ProgramOptions.MetricSetting ? kMetricTravelMultiple : kStandardTravelMultiple;
  for (const int corner : {kMapLF, kMapRF, kMapLR, kMapRR}) {
    s.MapAdjust[static_cast<std::size_t>(corner)] = 0.0;
    s.MapMultiple[static_cast<std::size_t>(corner)] = multiple;
  }
  StartMapAnalysis({.SuspensionEnd = kFrontAndRearEnd,
                    .SolveFor = kSteeringAndShock,
                    .Steering = true,
                    .SteeringMultiple = kMapDemoSteeringMultiple,
                    .Start = true,
                    .MarkRollCentres = true,
                    .Delay = kMapDemoDelay},
                   hooks);
  MainWindowState.DelayExec = kNoAnimation;
}

void RunStep(const tSampleStep& step, tMainWindowHooks& hooks) {
  switch (step.Kind) {
    case K::Prologue: Prologue(step.Value, hooks); break;
    case K::Front: OpenFront(SampleFile(step.File), hooks); break;
    case K::Rear: OpenRear(SampleFile(step.File), hooks); break;
    case K::Demo: PrepareDemoFile(step.Value, hooks); break;
    case K::Path: OpenPath(SampleFile(step.File), hooks); break;
    case K::Warning:
    case K::Notice: platform::ShowMessage(step.Text); break;
    case K::BoxRatio: ProgramOptions.SystemSteeringBox = true; break;
    case K::ForceVectors: MainWindowState.Compute.ComputeForceVectors = true; break;
    case K::RollCentreGraphs: RollCentreGraphs(hooks); break;
    case K::AckermannTable: AckermannTable(hooks); break;
    case K::RideIteration: RideIteration(hooks); break;
    case K::FrontRearLayout: FrontRearLayout(); break;
    case K::MapReplayWrap: AnimationState.MapReplayWrap = true; break;
    case K::Map: OpenDemoMap(FindSampleFile(MainWindowState.ProgramDir, step.Text), hooks); break;
  }
}

void RunDemoSet(const tDemoSet& set, tMainWindowHooks& hooks) {
  Trace("RazOvuva  LoadDemoPackage " + std::to_string(set.Set));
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

void LoadVantelFile(int n, tMainWindowHooks& hooks) {
  const auto samples = CourseSamples();
  const auto sample = std::find_if(samples.begin(), samples.end(), [n](const tCourseSample& s) { return s.Number == n; });
  if (sample == samples.end()) {
    platform::ShowMessage("RazOvuva  LoadVantelFile unknown sample " + std::to_string(n));
    return;
  }
  if (!OpenFront(FindSampleFile(MainWindowState.ProgramDir, sample->Front), hooks) || !sample->Rear) return;
  // A front with its rear: the whole car's display options, then the two side by side
  // (the options set a layout of their own, which would hide the rear again).
  SetDefaultOptionsByType(kWholeCarPreset, false);
  FrontRearLayout();
  OpenRear(FindSampleFile(MainWindowState.ProgramDir, sample->Rear), hooks);
}

void SetWattsCalculation(bool on, tMainWindowHooks& hooks) {
  ProgramOptions.WattsCalculationSwitch = on;
  hooks.PrepareMenus();
  DudiAllFilesForRecompute();
}
