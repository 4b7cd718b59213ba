/*
 * Registers six dialog openers, each under its form's class name. An opener builds its form on the
 * stack over the active window, copies the request's record in and blocks in ShowModal until the
 * form closes. Two of them, the axis and the design dialog, hand results back; the others only
 * read the request.
 */
#include "analyses/bellcrank/forms/bell_crank_axis_install.h"

#include <QApplication>

#include "analyses/bellcrank/forms/bell_crank_axis_form.h"
#include "analyses/bellcrank/forms/bell_crank_design_form.h"
#include "analyses/bellcrank/forms/bell_crank_form.h"
#include "analyses/bellcrank/forms/bell_crank_rotation_form.h"
#include "analyses/bellcrank/forms/force_workbench_form.h"
#include "analyses/bellcrank/forms/pivot_spring_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/modal.h"

void InstallBellCrankForms() {
  InstallAnalysisDialog("TGeoBellCrankAxisForm", [](tAnalysisRequest& request) {
    TGeoBellCrankAxisForm form(QApplication::activeWindow());
    form.Axis.Record = request.Record;
    // Option 1 gives mode 1; any other value, such as 0 or 7, gives mode 0.
    form.Axis.Mode = request.Option == 1 ? 1 : 0;
    platform::ShowModal(form);
    request.Accepted = form.Axis.Accepted;
    // The form edited its own copy, so without Accept the caller's record stays as it was.
    if (form.Axis.Accepted) request.Record = form.Axis.Record;
  });
  InstallAnalysisDialog("TGeoBellCrankDesignForm", [](tAnalysisRequest& request) {
    TGeoBellCrankDesignForm form(QApplication::activeWindow());
    form.Design.Record = request.Record;
    platform::ShowModal(form);
    request.Accepted = form.Design.Accepted;
    if (form.Design.Accepted) request.Record = form.Design.Record;
  });
  InstallAnalysisDialog("TGeoPivotSpringForm", [](tAnalysisRequest& request) {
    TGeoPivotSpringForm form(QApplication::activeWindow());
    form.Record = request.Record;
    form.Font = request.Font;
    // Nothing is written back here: request.Accepted and request.Record keep the values they came
    // with.
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoBellCrankRotationForm", [](tAnalysisRequest& request) {
    TGeoBellCrankRotationForm form(QApplication::activeWindow());
    form.Rotation.Record = request.Record;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoForceSpecialForm", [](tAnalysisRequest& request) {
    TGeoForceSpecialForm form(QApplication::activeWindow());
    form.Special.Record = request.Record;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoBellCrankForm", [](tAnalysisRequest& request) {
    TGeoBellCrankForm form(QApplication::activeWindow());
    form.Crank.Record = request.Record;
    form.Font = request.Font;
    platform::ShowModal(form);
  });
}
