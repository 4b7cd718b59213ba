/*
 * Runs the two geometry control dialogs as a round trip: the window's state is copied into the
 * form, the form runs modally, its answers are gathered into an outcome, and a Finish function
 * applies them before the suspension is redrawn. The forms live only for the call, while
 * MainWindowState, DisplayOptions and ControlDialogState carry the lasting values. The drawings'
 * font goes past the outcome and straight to the paint boxes.
 */
#include "mainwindow/forms/main_form_control_dialogs.h"

#include "core/forms/paint_box.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/controls/control_dialog_display.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/control_dialog_start.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry_control_form.h"
#include "mainwindow/controls/geometry_dialog_options.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"

namespace {

// The main drawing area, the other views and the special-display boxes draw their
// texts in the font chosen.
void GiveDrawingsFont(TMainForm& window, const platform::Font& font) {
  // A name that gives no widget, or one that is not a TPaintBox, makes the cast null and is passed
  // over.
  for (const char* name : {"PaintBox1", "PaintBox2", "PlanViewPaintBox", "SideViewPaintBox", "MapPaintBox",
                           "SubPaintBox", "DampPaintBox"})
    if (auto* box = dynamic_cast<TPaintBox*>(window.ControlWidget(name))) box->CanvasFont = font;
}

}  // namespace

void TMainForm::SetDrawingFont(const platform::Font& font) { GiveDrawingsFont(*this, font); }

void DoGeometry2dialog(TMainForm& window) {
  auto& st = MainWindowState;
  // No redraw with half-changed options while the dialog is open.
  st.PermitAutoPaint = false;
  TGeometry2controlForm form(&window);
  form.FileNames = ControlDialogFileNames();
  form.FileCount = st.nGeoFiles;
  form.DudiRC = st.DudiRcOn;
  form.DudiInsCen = st.TraceKind;
  // The traced point goes in as it stands, so that closing the dialog without another
  // choice keeps the trace.
  form.TracePoint = st.TracedPoint;
  // The on/off switch is derived from the point number: 0 means no trace, 5 means that point 5 is
  // traced.
  form.TraceOn = st.TracedPoint >= 1;
  form.NewFont = window.PaintBox1->CanvasFont;
  TakeSpecialDisplays();
  form.ViewWidth = window.PaintBox1->width();
  form.ViewHeight = window.PaintBox1->height();
  // Without an open file and a current one there is no record to point at, and the form's
  // GeometryRecord keeps its initial value.
  if (st.nGeoFiles >= 1 && st.nGeoFeature >= 1) {
    form.GeometryRecord = &st.GeoFile(st.nGeoFeature).Geometry();
    ControlDialogState.SolidModelSizes = form.GeometryRecord->SKP;
  }
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  tControlDialogOutcome outcome;
  // The reference o looks at the live options, so both flags have to be copied before the dialog
  // runs; read afterwards they would give the values at closing.
  outcome.SketchWhenOpened = o.Sketch;
  outcome.VehicleWhenOpened = o.Vehicle;
  platform::ShowModal(form);
  outcome.DudiRC = form.DudiRC;
  outcome.DudiInsCen = form.DudiInsCen;
  outcome.TracePoint = form.TracePoint;
  outcome.TraceOn = form.TraceOn;
  outcome.DefinitionNumber = form.DefinitionNumber;
  // A changed font is applied whatever Accepted says.
  if (form.FontChanged) GiveDrawingsFont(window, form.NewFont);
  outcome.SpecialDisplayChanged = form.SpecialDisplayChanged;
  outcome.SolidModelChanged = form.SolidModelChanged;
  outcome.Accepted = form.Accepted;
  // Called after a cancelled dialog as well, with Accepted false in the outcome, so the decision
  // what to keep is made there.
  FinishGeometry2dialog(outcome, window);
  window.DisplaySuspension(false);
}

void DoGeometryDialog(TMainForm& window) {
  auto& st = MainWindowState;
  TGeometryControlForm form(&window);
  form.FileNames = ControlDialogFileNames();
  form.FileCount = st.nGeoFiles;
  form.DudiRC = st.DudiRcOn;
  platform::ShowModal(form);
  FinishGeometryDialog({form.DudiRC, form.Accepted}, window);
  window.DisplaySuspension(false);
}
