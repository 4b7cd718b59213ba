#include "mainwindow/start_up.h"

#include "core/allocation_account.h"
#include "core/trace.h"
#include "geometry/display_options.h"
#include "mainwindow/front_files.h"
#include "mainwindow/program_settings.h"
#include "mainwindow/recent_files.h"

void InitializeProgram(const std::string& programDir, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  StartTrace();
  Trace("VovAdav: InitializeProgram");
  StartMasterAllocation(100);
  st.ProgramDir = programDir;
  hooks.SetMenuVisibility();
  st.EditsLive = false;
  hooks.SetStatusText("");

  ReadProgramSettings();
  st.PermitAutoPaint = st.AllowAutoPaint = st.DoMotionRatio = true;
  st.AllowAutoUpdate = false;
  st.Show3dPanel = true;
  st.ShowProgressBar = false;

  hooks.PrepareForm(MainWindowSettings.Welcome ? 1 : 2);
  hooks.SetStatusText("Welcome to the Suspension Geometry program");
  InitRecentFiles(st.RecentFiles);
  hooks.UpdateGeometryFilenames(true);
  hooks.ShowRecentLists();

  st.Compute = tComputeState{};
  st.Display.BuildRotation = -1;
  SetUpDownSteps();
  hooks.ShowKeyboardValues();
  SetDefaultOptionsByType(0, false);
  ResetView3d();
  st.View.ViewXcenter = st.View.ViewYcenter = 0.0;
  st.View.ViewZcenter = 12.0;
  st.EditsLive = false;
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

double DisplaySizeFactorForWidth(int width) {
  return width < 700 ? 0.7 : width < 850 ? 0.8 : width < 1100 ? 0.9 : 1.0;
}
