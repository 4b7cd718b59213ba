#include "mainwindow/analysis_menu/forms/part_editor_forms_install.h"

#include <QApplication>

#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/editing/forms/edit_two_points_form.h"
#include "platform/qt/modal.h"

namespace {

constexpr const char* kTwoPointEditor = "TGeoEdit2pointsForm";

// The editor works on the copy of the file; an accepted edit hands the copy back.
void ShowTwoPointEditor(tAnalysisRequest& request) {
  TGeoEdit2pointsForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.FirstPoint = request.FirstPoint;
  form.SecondPoint = request.SecondPoint;
  form.Sides = request.Sides;
  form.Attach = request.Attach;
  form.PaintBox1->CanvasFont = request.Font;
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Record = form.Record;
}

}  // namespace

void InstallPartEditorForms() { InstallAnalysisDialog(kTwoPointEditor, ShowTwoPointEditor); }

void RemovePartEditorForms() { InstallAnalysisDialog(kTwoPointEditor, {}); }
