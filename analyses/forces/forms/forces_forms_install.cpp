/*
 * Registers the force dialogs as callbacks, so that a caller can open one without knowing its
 * class. A callback builds its form on the stack, fills it from the request, shows it modally and
 * destroys it on return. Some forms get the file pointer and reach the open file itself; others
 * get the record from the request.
 */
#include "analyses/forces/forms/forces_forms_install.h"

#include "analyses/forces/forms/bar_rate_form.h"
#include "analyses/forces/forms/edit_forces_form.h"
#include "analyses/forces/forms/force_based_rc_form.h"
#include "analyses/forces/forms/force_components_form.h"
#include "analyses/forces/forms/indep_forces_form.h"
#include "analyses/forces/forms/link_forces_form.h"
#include "analyses/forces/forms/live_axle_forces_form.h"
#include "analyses/forces/forms/pitch_forces_form.h"
#include "analyses/forces/forms/stiffness_form.h"
#include "analyses/forces/forms/tire_loads_form.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "platform/qt/modal.h"

void InstallForcesForms() {
  // This callback hands a result back: the edited record is returned when the editor accepted it,
  // so a cancelled edit leaves request.Record as it came.
  InstallForcesEditor([](tForcesEditorRequest& request) {
    TEditForcesForm form;
    form.Editor.Record = request.Record;
    form.Editor.ForceOption = request.ForceOption;
    platform::ShowModal(form);
    request.Accepted = form.Editor.Accepted;
    if (request.Accepted) request.Record = form.Editor.Record;
  });
  // The string is the key by which the dialog is asked for, so it must match the caller's text
  // exactly; the compiler cannot check it.
  InstallAnalysisDialog("TGeoBarRateForm", [](tAnalysisRequest& request) {
    TGeoBarRateForm form;
    form.Record = request.Record;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoForceForm", [](tAnalysisRequest& request) {
    TGeoForceForm form;
    form.Forces.Record = request.Record;
    form.Font = request.Font;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoForcePitchForm", [](tAnalysisRequest& request) {
    TGeoForcePitchForm form;
    form.Forces.Record = request.Record;
    form.Font = request.Font;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoForceCompForm", [](tAnalysisRequest& request) {
    TGeoForceCompForm form;
    // File and Font have to be set before ShowModal, because FormActivate reads them.
    form.File = request.File;
    form.Font = request.Font;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoForceBasedRCForm", [](tAnalysisRequest& request) {
    TGeoForceBasedRCForm form;
    form.File = request.File;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoIndepForcesForm", [](tAnalysisRequest& request) {
    TGeoIndepForcesForm form;
    form.File = request.File;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoRearAxleForcesForm", [](tAnalysisRequest& request) {
    TGeoRearAxleForcesForm form;
    form.Record = request.Record;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoStiffnessForm", [](tAnalysisRequest& request) {
    TGeoStiffnessForm form;
    form.Stiffness.Record = request.Record;
    // The request may come without a file; the name is then taken from the record.
    form.Stiffness.FileName = request.File ? request.File->GetFileName() : request.Record.Suspension_File_Name;
    form.Font = request.Font;
    platform::ShowModal(form);
  });
  InstallAnalysisDialog("TGeoTireLoadsForm", [](tAnalysisRequest& request) {
    TGeoTireLoadsForm form;
    form.Loads.Record = request.Record;
    platform::ShowModal(form);
  });
}
