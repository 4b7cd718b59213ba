#include "mainwindow/analysis_menu/forms/part_editor_forms_install.h"

#include <QApplication>

#include "core/forms/paint_box.h"
#include "core/program_options.h"
#include "jigs/drag_link_jigs/forms/jig_drag_form.h"
#include "jigs/fixture_tool/forms/fixture_form.h"
#include "jigs/new_fixture/forms/new_fixture_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/editing/forms/edit_two_points_form.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/qt/modal.h"
#include "suspension/solved_values.h"

namespace {

constexpr const char* kTwoPointEditor = "TGeoEdit2pointsForm";
constexpr const char* kJigDragForm = "TGeoJigDragForm";

// The editor works on the copy of the file; an accepted edit hands the copy back.
void ShowTwoPointEditor(tAnalysisRequest& request) {
  TGeoEdit2pointsForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.FirstPoint = request.FirstPoint;
  form.SecondPoint = request.SecondPoint;
  form.Sides = request.Sides;
  form.Attach = request.Attach;
  form.File = request.File;
  form.PaintBox1->CanvasFont = request.Font;
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Record = form.Record;
}

// The fixture form on the copy of the file, for the side the row names; it takes the
// settings it reads and gives back the fixture folder and calculation option it chose.
void ShowFixtureForm(tAnalysisRequest& request) {
  TGeoFixtureForm form(QApplication::activeWindow());
  tMainWindowSettings& settings = MainWindowSettings;
  form.Tool.Geometry = request.Record;
  form.Tool.SideRequest = request.Option;
  form.Tool.FixCalc = settings.FixCalc;
  form.Tool.UpOnChange = settings.UpOnChange;
  form.Tool.UseNewSteer = ProgramOptions.UseNewSteer;
  form.Tool.FixtureHistory = &MainWindowState.RecentFiles.Fixture;
  form.FixtureDirectory = settings.FixtureDir;
  form.ProgramDirectory = MainWindowState.ProgramDir;
  form.PaintBox1->CanvasFont = request.Font;
  platform::ShowModal(form);
  settings.FixtureDir = form.FixtureDirectory;
  settings.FixCalc = form.Tool.FixCalc;
  request.Accepted = form.Tool.Accepted;
  if (form.Tool.Accepted) request.Record = form.Tool.Geometry;
}

// The new fixture design on the copy of the file; Compute hands the copy back.
void ShowNewFixtureForm(tAnalysisRequest& request) {
  TGeoSolveFixForm form(QApplication::activeWindow());
  form.Design.Geometry = request.Record;
  platform::ShowModal(form);
  request.Accepted = form.Design.Accepted;
  if (form.Design.Accepted) request.Record = form.Design.Geometry;
}

// The drag-link steering on the arms' jigs, on the copy of the file; nothing is handed back.
void ShowJigDragForm(tAnalysisRequest& request) {
  TGeoJigDragForm form(QApplication::activeWindow());
  form.Jigs.Geometry = request.Record;
  form.Jigs.Corners = tSolvedPosition(request.Record).ClosedCorners();
  form.GraphicsFont = request.Font;
  platform::ShowModal(form);
}

}  // namespace

void InstallPartEditorForms() {
  InstallAnalysisDialog(kTwoPointEditor, ShowTwoPointEditor);
  InstallAnalysisDialog(kFixtureFormClass, ShowFixtureForm);
  InstallAnalysisDialog(kNewFixtureFormClass, ShowNewFixtureForm);
  InstallAnalysisDialog(kJigDragForm, ShowJigDragForm);
}

void RemovePartEditorForms() {
  InstallAnalysisDialog(kTwoPointEditor, {});
  InstallAnalysisDialog(kFixtureFormClass, {});
  InstallAnalysisDialog(kNewFixtureFormClass, {});
  InstallAnalysisDialog(kJigDragForm, {});
}
