/*
 * Carries out the Utility menu's colour and trace commands and builds the lines of its status
 * messages. The colour commands store their choice in the shared display state and then go through
 * Redraw, so the state must be complete before that call. The two line builders only read state
 * and leave the showing to their caller.
 */
#include "mainwindow/utility/display_commands.h"

#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "views/render_scene.h"
#include "views/surface_sets.h"

namespace {

constexpr int kWhite = 0, kBlack = 15;

// The background the user chose (the menu's check marks) and the one the views fill with.
void SetBackground(int colorNumber) {
  // Both copies must change together, or the menu's check marks and the drawn background would
  // disagree.
  MainWindowState.Display.BackgroundColor = colorNumber;
  ViewPlots.BackgroundColor = colorNumber;
}

void Redraw(tMainWindowHooks& hooks) {
  // The menus are refreshed even with no file open, since the check marks follow the colours; only
  // the drawing needs a file.
  hooks.PrepareMenus();
  if (MainWindowState.nGeoFiles >= 1) GEOdisplaySuspension(true, hooks);
}

std::string PlaceText(const tControlPlace& p) {
  return std::to_string(p.Left) + " " + std::to_string(p.Top) + "   " + std::to_string(p.Width) + " " +
         std::to_string(p.Height);
}

}  // namespace

void LabelColorClick(int colorNumber, tMainWindowHooks& hooks) {
  MainWindowState.Display.LabelColor = colorNumber;
  Redraw(hooks);
}

void LabelColorPaletteClick(tMainWindowHooks& hooks) {
  const int chosen = PaletteDialog(MainWindowState.Display.LabelColor, ViewPlots.BackgroundColor, false);
  // A negative result means the palette was cancelled; 0 is a real choice, white.
  if (chosen < 0) return;
  MainWindowState.Display.LabelColor = chosen;
  Redraw(hooks);
}

void PlainBackgroundClick(int colorNumber, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // Only white is tested for: 0 gives labels 15 and trace 41, any other number gives labels 0 and
  // trace 42.
  st.Display.LabelColor = colorNumber == kWhite ? kBlack : kWhite;
  SetBackground(colorNumber);
  st.DisplaySuspTrace = colorNumber == kWhite ? 41 : 42;
  Redraw(hooks);
}

void BackgroundPaletteClick(tMainWindowHooks& hooks) {
  const int chosen = PaletteDialog(ViewPlots.BackgroundColor, ViewPlots.BackgroundColor, false);
  if (chosen < 0) return;
  // Unlike a plain background, a palette colour leaves the label colour and DisplaySuspTrace as
  // they were.
  SetBackground(chosen);
  Redraw(hooks);
}

void SolidModelTraceClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles)
    if (const tSurfaceSets* sets = FindSurfaceSets(st.GeoFile(st.nGeoFeature).Geometry()); sets && sets->Prime)
      platform::ShowMessage("RazOvuva  pSurface  Count " + tRenderScene::CountsText(*sets->Prime));
  // The switch is turned after the counts are shown, so the box appears both when tracing goes on
  // and when it goes off.
  SolidModelState.SolidModelTrace = !SolidModelState.SolidModelTrace;
  hooks.PrepareMenus();
}

std::vector<std::string> EditWithoutSaveLines() {
  auto& st = MainWindowState;
  // The lines below report on file 1, whichever file is current, so it has to be open before its
  // record is read.
  if (st.nGeoFiles < 1) return {"File 1 is not Open"};
  const tComputeState& c = st.Compute;
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  return {st.GeoFile(1).Geometry().GeometryChanged ? "RazOvuva  EditWithoutSave is TRUE"
                                                   : "RazOvuva  EditWithoutSave is false",
          "CurrentCompute is " + std::to_string(c.CurrentCompute),
          "StoreCompute is " + std::to_string(c.SavedComputeState.Mode) + "  PreviousCompute is " +
              std::to_string(c.PreviousCompute),
          "SketchSystem_Overall is " + std::to_string(o.Sketch) + "  Type=" + std::to_string(o.Vehicle)};
}

std::vector<std::string> FormLayoutLines(int currentForm, const tControlPlace& paintBox, const tControlPlace& view3d) {
  return {"RazOvuva form layout with CurrentForm=" + std::to_string(currentForm),
          "PaintBox1 is at " + PlaceText(paintBox), "View3dPanel is at " + PlaceText(view3d)};
}
