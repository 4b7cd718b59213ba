#include "mainwindow/shell/shut_down.h"

#include <cstdint>

#include "core/open_file_kind.h"
#include "core/question_help.h"
#include "mainwindow/files/recent_files.h"
#include "mainwindow/results/open_file_kinds.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

// What the way out set aside while it asked: the screen the window still shows.
struct tScreenInUse {
  std::int32_t Form, Edit, JigMode, SubMode;
};

// The program goes on as it stood: painting and edits come back, and the screen-mode and
// edit numbers are those of the screen the window still shows (a Cancel leaves the user
// where the way out was taken).
bool Stay(const tScreenInUse& screen) {
  auto& st = MainWindowState;
  st.EditsLive = st.PermitAutoPaint = st.AllowAutoPaint = true;
  st.CurrentForm = screen.Form;
  st.EditNumber = screen.Edit;
  st.EditJigMode = screen.JigMode;
  st.EditSubMode = screen.SubMode;
  return false;
}

}  // namespace

bool ShutDownProgram(bool ask, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const tScreenInUse screen{st.CurrentForm, st.EditNumber, st.EditJigMode, st.EditSubMode};
  st.EditsLive = false;
  st.CurrentForm = 0;
  st.EditNumber = st.EditJigMode = st.EditSubMode = 0;
  hooks.StopAnimation();
  st.AllowAutoPaint = st.PermitAutoPaint = false;

  // Each changed file is offered; a save that fails ends the walk, with nothing closed.
  bool somethingOpen = false;
  for (const tOpenFileKind* kind : OpenFileKinds()) {
    if (kind->CountsAsOpen && kind->Count() > 0) somethingOpen = true;
    for (int n = kind->Count(); n >= 1; --n)
      if (OfferToSave(*kind, n, tSaveOffer::Leaving) == tOfferAnswer::Stay) return Stay(screen);
  }

  if (ask && somethingOpen &&
      platform::AskWithHelp("Leave Tarvix3?", kLeaveProgramHelp, platform::Answer::No) != platform::Answer::Yes)
    return Stay(screen);

  st.OKtoPlot = false;
  if (st.Compute.CurrentCompute == 0) st.AllowAutoUpdate = false;
  for (const tOpenFileKind* kind : OpenFileKinds())
    for (int n = kind->Count(); n >= 1; --n) kind->Release(n);
  st.TraceList.clear();

  WriteProgramSettings();
  SaveRecentFiles(st.RecentFiles);
  st.ExitDone = true;
  return true;
}
