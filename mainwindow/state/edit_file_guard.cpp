/*
 * Tests the open-file count before the current file number, so the second message appears only
 * when files are open but nGeoFeature lies outside 1 to nGeoFiles.
 */
#include "mainwindow/state/edit_file_guard.h"

#include <string>

#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

bool VerifyEditFileOpen() {
  const auto& st = MainWindowState;
  if (st.nGeoFiles <= 0) {
    platform::ShowMessage("You must OPEN a Geometry file before editing.");
    return false;
  }
  // Numbers start at 1: with 3 files open, 3 passes while 0 and 4 fall through.
  if (st.nGeoFeature > 0 && st.nGeoFeature <= st.nGeoFiles) return true;
  platform::ShowMessage("RazOvuva has invalid nGeoFeature " + std::to_string(st.nGeoFeature) + "\r\n" +
                        "nGeoFiles is " + std::to_string(st.nGeoFiles));
  return false;
}
