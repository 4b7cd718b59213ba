/*
 * Registers, under two class names, the functions that build and show the tool windows, and
 * withdraws them by registering empty functions under the same names.
 */
#include "mainwindow/tools/forms/tool_forms_install.h"

#include <QApplication>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/tools/forms/transform_points_form.h"
#include "mainwindow/tools/forms/vicinity_form.h"
#include "platform/qt/modal.h"

namespace {

constexpr const char* kTransformPoints = "TGeoTransformPointsForm";
constexpr const char* kVicinity = "TVicinityForm";

}  // namespace

void InstallToolForms() {
  InstallAnalysisDialog(kTransformPoints, [](tAnalysisRequest& request) {
    // The form takes the record by value and lives on this stack frame, for one modal showing.
    TGeoTransformPointsForm form(request.Record, QApplication::activeWindow());
    platform::ShowModal(form);
  });
  InstallAnalysisDialog(kVicinity, [](tAnalysisRequest&) {
    TVicinityForm form(QApplication::activeWindow());
    platform::ShowModal(form);
  });
}

void RemoveToolForms() {
  InstallAnalysisDialog(kTransformPoints, {});
  InstallAnalysisDialog(kVicinity, {});
}
