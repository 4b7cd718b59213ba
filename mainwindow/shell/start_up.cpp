#include "mainwindow/shell/start_up.h"

#include "core/allocation_account.h"
#include "core/trace.h"
#include "geometry/display_options.h"
#include "jigs/jig_assembly_settings.h"
#include "mainwindow/controls/control_dialog_start.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/recent_files.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/screen_modes.h"
#include "platform/messages.h"
#include "views/graphic_notes.h"

namespace {

// Step 5: no files, no path or map, no editing, the design slider and the map cursor at rest.
void ResetFilesAndPanels() {
  auto& st = MainWindowState;
  st.FirstLoadDebug = false;
  st.DisplaySuspTrace = 0;
  st.nGeoFiles = st.nGeoFileX = st.nGeoFeature = st.nGeoReportFile = st.nGeoReport = 0;
  st.nRearFiles = st.nRearFeature = 0;
  st.MapOpen = st.PathOpen = st.RearActive = st.FrontRearTogether = false;
  st.MouseControlOn = st.MouseUseLimits = st.MouseButtonDown = false;
  st.MouseCentreX = st.MouseCentreY = st.MouseLastX = st.MouseLastY = -1;
  st.EditNumber = st.EditJigMode = st.EditSubMode = 0;
  st.SingleFileDisplay = false;
  st.DesignSliderNumber = 0;
  st.DesignSlider = tDesignSlider{};
  st.MapCurrentPoint = 0;
  st.MapDisplayPick = 1;
}

// Steps 16 to 19: data graphs, fixture panel, assemble choices, mouse box and undo markers.
void ResetPanelValues(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.Display.DataGraphWidthMode = 0;
  st.Fixture = tFixtureValues{};
  hooks.UpdateFixtureVariables();
  st.EditsLive = false;
  for (void (*store)(int) : {SetAssembleLower, SetAssembleUpper, SetAssembleTierod, SetAssembleMac,
                             SetAssembleUpperLeft, SetAssembleLowerLeft, SetAssembleUpperRight,
                             SetAssembleLowerRight, SetAssemblePanhard, SetAssembleRearSteer})
    store(0);
  hooks.ShowPanelStartValues();
  st.MouseBoxStartX = st.MouseBoxStartY = st.MouseBoxEndX = st.MouseBoxEndY = -1;
  st.SpotEditing = false;
  st.UndoMarkers = {-1, -1, -1, -1};
}

}  // namespace

void InitializeProgram(const std::string& programDir, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  StartTrace();
  Trace("VovAdav: InitializeProgram");
  StartMasterAllocation(100);
  st.ProgramDir = programDir;
  hooks.SetMenuVisibility();
  st.EditsLive = false;
  hooks.SetStatusText("");
  ResetFilesAndPanels();
  ClearNotes();

  ReadProgramSettings();
  st.PermitAutoPaint = st.AllowAutoPaint = st.DoMotionRatio = true;
  st.AllowAutoUpdate = false;
  st.Show3dPanel = true;
  st.ShowProgressBar = false;

  hooks.PrepareForm(StartScreenMode());
  hooks.SetStatusText("Welcome to the Suspension Geometry program");
  InitRecentFiles(st.RecentFiles);
  hooks.UpdateGeometryFilenames(true);
  hooks.ShowRecentLists();

  st.Compute = tComputeState{};
  st.FixtureMethod = 2;
  st.Display.BuildRotation = -1;
  SetUpDownSteps();
  hooks.ShowKeyboardValues();
  SetDefaultOptionsByType(0, false);
  DoGeometry2init(false, hooks);
  ResetView3d();
  st.View.ViewXcenter = st.View.ViewYcenter = 0.0;
  st.View.ViewZcenter = 12.0;
  hooks.ShowViewValues();
  ResetPanelValues(hooks);
  hooks.PrepareMenus();
  ListLoadedFiles(hooks);

  st.TraceOn = true;
  st.TraceList.clear();
  st.ComputeCount = 0;
}

void FinishStartUp() {
  MainWindowState.ExitDone = false;
  MainWindowState.EditsLive = true;
}

bool MayChooseInitialOptions() {
  if (MainWindowState.nGeoFiles <= 0) return true;
  platform::ShowMessage("RazOvuva  You must NOT open a file before selecting Initial Options");
  return false;
}

double DisplaySizeFactorForWidth(int width) {
  return width < 700 ? 0.7 : width < 850 ? 0.8 : width < 1100 ? 0.9 : 1.0;
}
