/*
 * Ties the name of each roll-centre dialog to the code that opens it, and can take those ties away
 * again. Most openers run through one template, which copies the request's record into a fresh
 * form, shows it modally and copies the record back only when the form reports acceptance. Four
 * openers first ask their analysis whether the record is fit and build no form when it refuses.
 * The overlay opener works on the request's file instead of a copied record. Installation and
 * removal share one table of names.
 */
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"

#include <QApplication>

#include "analyses/rollcentre/forms/datum_form.h"
#include "analyses/rollcentre/forms/debug_desired_form.h"
#include "analyses/rollcentre/forms/estimate_form.h"
#include "analyses/rollcentre/forms/four_bar_linkage_form.h"
#include "analyses/rollcentre/forms/four_bar_theory_form.h"
#include "analyses/rollcentre/forms/fundamental_form.h"
#include "analyses/rollcentre/forms/geo_overlay_form.h"
#include "analyses/rollcentre/forms/movement_form.h"
#include "analyses/rollcentre/forms/nline_form.h"
#include "analyses/rollcentre/forms/radical_link_form.h"
#include "analyses/rollcentre/forms/rc_demo_form.h"
#include "analyses/rollcentre/forms/reconcile_form.h"
#include "analyses/rollcentre/forms/stability_demo_form.h"
#include "analyses/rollcentre/forms/stable_derivative_form.h"
#include "analyses/rollcentre/forms/stable_geometry_form.h"
#include "analyses/rollcentre/forms/stable_numeric_form.h"
#include "analyses/rollcentre/forms/stable_rc_form.h"
#include "analyses/rollcentre/forms/strut_form.h"
#include "analyses/rollcentre/forms/tire_deflect_form.h"
#include "analyses/rollcentre/forms/variation_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"

namespace {

// The dialogs that take a copy of the current file and the drawing font, and what they hand back.
template <class Form>
void ShowOnRecord(tAnalysisRequest& request) {
  // The form lives on the stack, so whatever is changed in it is lost on return unless it is
  // copied into the request below.
  Form form(QApplication::activeWindow());
  // Must come before ShowModal: forms such as TGeoRCstableGeometryForm read Record while they are
  // being activated.
  form.Record = request.Record;
  // Decided at compile time, so a form without a Font member, such as TGeoRCstableDerivativeForm,
  // can still use this template.
  if constexpr (requires { form.Font; }) form.Font = request.Font;
  platform::ShowModal(form);
  // For a form without an Accepted member, such as TGeoRCstableDemoForm, neither the request's
  // Accepted nor its Record is written.
  if constexpr (requires { form.Accepted; }) {
    request.Accepted = form.Accepted;
    if (form.Accepted) request.Record = form.Record;
  }
}

// The position of a name matters: InstallRollCentreForms picks names by index, so index 3 must
// stay TGeoRCstableNumericalForm. An entry put in the middle would move each later name onto
// another dialog's opener.
constexpr const char* kForms[] = {"TGeoRC_4barTheoryForm",  "TGeoRCstableGeometryForm",
                                  "TGeoRCdebugDesiredForm", "TGeoRCstableNumericalForm",
                                  "TGeoRCmovementForm",     "TGeoRCfundamentalForm",
                                  "TGeoRCdemoForm",         "TGeoRCstableDerivativeForm",
                                  "TGeoRCstableForm",       "TGeoRCstableDemoForm",
                                  "TGeoRCestimateForm",     "TGeoRCvariationForm",
                                  "TGeoDatumRCForm",        "TGeoRCreconcileForm",
                                  "TGeoTireDeflectForm",    "TGeoMacStrutForm",
                                  "TGeoRadicalLinkForm",    "TFourBarForm",
                                  "TZorurozeForm",          "TGeoOverlayForm"};

}  // namespace

void InstallRollCentreForms() {
  InstallAnalysisDialog(kForms[0], ShowOnRecord<TGeoRC_4barTheoryForm>);
  InstallAnalysisDialog(kForms[1], ShowOnRecord<TGeoRCstableGeometryForm>);
  InstallAnalysisDialog(kForms[2], ShowOnRecord<TGeoRCdebugDesiredForm>);
  InstallAnalysisDialog(kForms[3], ShowOnRecord<TGeoRCstableNumericalForm>);
  InstallAnalysisDialog(kForms[4], ShowOnRecord<TGeoRCmovementForm>);
  InstallAnalysisDialog(kForms[5], ShowOnRecord<TGeoRCfundamentalForm>);
  InstallAnalysisDialog(kForms[6], ShowOnRecord<TGeoRCdemoForm>);
  InstallAnalysisDialog(kForms[7], ShowOnRecord<TGeoRCstableDerivativeForm>);
  InstallAnalysisDialog(kForms[8], ShowOnRecord<TGeoRCstableForm>);
  InstallAnalysisDialog(kForms[9], ShowOnRecord<TGeoRCstableDemoForm>);
  InstallAnalysisDialog(kForms[10], ShowOnRecord<TGeoRCestimateForm>);
  // The check runs before any form is built; after a refusal this opener does not write Accepted.
  InstallAnalysisDialog(kForms[11], [](tAnalysisRequest& request) {
    // Shifting the centre of pressure needs a solved contact and instant centres.
    if (!tRcVariation::RefuseUnsolved(request.Record)) ShowOnRecord<TGeoRCvariationForm>(request);
  });
  InstallAnalysisDialog(kForms[12], ShowOnRecord<TGeoDatumRCForm>);
  InstallAnalysisDialog(kForms[13], ShowOnRecord<TGeoRCreconcileForm>);
  InstallAnalysisDialog(kForms[14], [](tAnalysisRequest& request) {
    // The links are locked where the last computation left the uprights.
    if (!tTireDeflection::RefuseUncomputed(request.Record)) ShowOnRecord<TGeoTireDeflectForm>(request);
  });
  InstallAnalysisDialog(kForms[15], [](tAnalysisRequest& request) {
    // The design upper point is carried by the solved upright.
    if (!tStrutAnalysis::RefuseUnsolved(request.Record)) ShowOnRecord<TGeoMacStrutForm>(request);
  });
  InstallAnalysisDialog(kForms[16], [](tAnalysisRequest& request) {
    // The solved bell cranks and rods are read.
    if (!tRadicalLink::RefuseUnsolved(request.Record)) ShowOnRecord<TGeoRadicalLinkForm>(request);
  });
  InstallAnalysisDialog(kForms[17], ShowOnRecord<TFourBarForm>);
  InstallAnalysisDialog(kForms[18], ShowOnRecord<TZorurozeForm>);
  // Does not use ShowOnRecord, since the overlay form takes the file itself; neither Record nor
  // Accepted is written here.
  InstallAnalysisDialog(kForms[19], [](tAnalysisRequest& request) {
    // The overlay draws the file's own solved solid model.
    if (!request.File) return;
    TGeoOverlayForm form(QApplication::activeWindow());
    form.File = request.File;
    form.DefaultFolder = MainWindowState.ProgramDir;
    platform::ShowModal(form);
  });
}

void RemoveRollCentreForms() {
  // Registers an empty opener under each name. Walking the table means a name added there is also
  // cleared here without further change.
  for (const char* form : kForms) InstallAnalysisDialog(form, {});
}
