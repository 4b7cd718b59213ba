/*
 * Default bodies for running without a window; PrepareForm is virtual, so a window's override lays
 * out the screen chosen here.
 */
#include "mainwindow/state/main_window_hooks.h"

#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/screen_modes.h"
#include "platform/recording_canvas.h"

void tMainWindowHooks::UpdateGeometryFilenames(bool toNormalScreen) {
  const int form = MainWindowState.CurrentForm;
  if (toNormalScreen && form != 1 && form != 2 && form != 6)
    PrepareForm(MainWindowState.nGeoFiles > 0 ? 0 : StartScreenMode());
}

// The leading :: picks the free function; without it this member would call itself endlessly.
void tMainWindowHooks::StopAnimation() { ::StopAnimation(); }

void tMainWindowHooks::DrawFixture(const std::function<void(platform::Canvas&)>& draw) {
  // Local to the call: whatever is drawn is dropped on return.
  platform::RecordingCanvas canvas;
  draw(canvas);
}
