#include "mainwindow/shell/shut_down.h"

#include "core/question_help.h"
#include "mainwindow/files/recent_files.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

bool ShutDownProgram(bool ask, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.EditsLive = false;
  st.CurrentForm = 0;
  st.EditNumber = st.EditJigMode = st.EditSubMode = 0;
  hooks.StopAnimation();
  st.AllowAutoPaint = st.PermitAutoPaint = false;

  // Rear files, the path, the table sets and the fixture join here once the window opens them.
  const bool somethingOpen = st.nGeoFiles >= 1;
  for (int k = st.nGeoFiles; k >= 1; --k) st.GeoFile(k).WarnAboutSaveClose(k);

  if (ask && somethingOpen &&
      platform::AskWithHelp("Leave Tarvix3?", kLeaveProgramHelp, platform::Answer::No) !=
          platform::Answer::Yes) {
    st.EditsLive = st.PermitAutoPaint = st.AllowAutoPaint = true;
    return false;
  }

  st.OKtoPlot = false;
  if (st.Compute.CurrentCompute == 0) st.AllowAutoUpdate = false;
  for (int k = st.nGeoFiles; k >= 1; --k) st.GeoFile(k).Done();
  st.nGeoFiles = st.nGeoFileX = 0;
  st.TraceList.clear();

  WriteProgramSettings();
  SaveRecentFiles(st.RecentFiles);
  st.ExitDone = true;
  return true;
}
