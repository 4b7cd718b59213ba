// Analysis > "Render Solid &Model graphic": the current file's solved car in the shaded 3-D
// window, with the current rear file beside it when one is open. The window works on
// copies of the records; an accepted window hands the front record back, marked changed
// when it differs from the file's, and when its settings change how the solver builds the
// surfaces every file is solved again. Also the
// solid-model point dialog that the mouse box opens while it processes the left button.

#include <utility>

#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/solid_model_ready.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "views/forms/process_point_form.h"
#include "views/forms/render_form.h"
#include "views/render_window_state.h"

void TMainForm::ConnectRenderCommands() {
  ConnectCommand("AnalysisRender3D", &TMainForm::AnalysisRender3DClick);
  ConnectCommand("UtilityProcessMouseOn", [this] {
    MainWindowSettings.ProcessMouse = true;
    PrepareMenus();
  });
}

tPointDialogAnswer TMainForm::ProcessPointDialog(const tPointDialogRequest& request) {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return {};
  TProcessPointForm form(this);
  form.Geometry = st.GeoFile(st.nGeoFeature).Geometry();
  form.DrawFont = PaintBox1->font();
  form.Mode = request.Mode;
  for (std::size_t k = 0; k < form.Reals.size(); ++k) form.Reals[k] = request.Reals[k];
  form.PointOne = request.PointOne;
  form.PointTwo = request.PointTwo;
  form.ValueIndex = request.ValueIndex;
  platform::ShowModal(form);
  return {form.Action, form.Disable};
}

void TMainForm::AnalysisRender3DClick() {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1) {
    platform::ShowMessage("You must open a file before rendering a 3-D drawing\r\nRazOvuva  AnalysisRender3Dclick");
    return;
  }
  // The window draws the members the solver builds for the file, which it builds while
  // the file's own solid-model switch is on; nothing else is asked for.
  if (!st.GeoFile(st.nGeoFeature).Geometry().Prime3D_Wanted) {
    platform::ShowMessage(
        "You can not use the Solid Model rendering without selecting the Solid Model option.\r\n"
        "This can be done in Edit: Sketch, by checking \"Solid Model graphics\"\r\nRazOvuva  AnalysisRender3Dclick");
    return;
  }
  // Switched on since the files were last solved, the solid model is made now: the window
  // opens on it.
  ReadySolidModels(*this);
  RenderWindowState.UpOnChange = MainWindowSettings.UpOnChange;
  TDavOraviv3aForm form(this);
  TSuspensionGeometryRecord& front = st.GeoFile(st.nGeoFeature).Geometry();
  form.Geometry = front;
  form.FrontSource = &front;
  form.HaveRear = st.nRearFiles >= 1 && st.nRearFeature >= 1;
  if (form.HaveRear) {
    form.RearGeometry = st.RearFile(st.nRearFeature).Geometry();
    form.RearSource = &st.RearFile(st.nRearFeature).Geometry();
  }
  form.DrawFont = PaintBox1->font();
  platform::ShowModal(form);
  bool recompute = false;
  if (form.Accepted) {
    // The display options the window changed are the views' and are kept for the next
    // start too.
    ApplyDisplayOptions();
    RenewCurrentStrings();
    // The record taken back keeps the file's solved surfaces: an accept that asks no new
    // solution must not leave the main window's solid model empty.
    auto sets = std::move(front.SurfaceSets.Sets);
    front = form.Geometry;
    front.SurfaceSets.Sets = std::move(sets);
    // The car type and part sizes taken back are an edit of the file, settled as its lines
    // hold them; an accept that changed nothing marks nothing.
    st.GeoFile(st.nGeoFeature).AcceptEdit();
    recompute = form.Recompute;
  }
  if (!recompute) return;
  DudiAllFilesForRecompute();
  KeyboardCompute();
}
