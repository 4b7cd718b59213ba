/*
 * Registers one opener function per calculator dialog under a class-name string. An opener builds
 * its form, copies the request's data into it, runs it modally and reports the request as not
 * accepted. No form exists until its opener is called.
 */
#include "analyses/front/forms/front_forms_install.h"

#include <QApplication>

#include "analyses/front/forms/angle_3d_form.h"
#include "analyses/front/forms/angle_analysis_form.h"
#include "analyses/front/forms/axis_calculator_form.h"
#include "analyses/front/forms/axis_rotation_form.h"
#include "analyses/front/forms/camber_analysis_form.h"
#include "analyses/front/forms/caster_gain_form.h"
#include "analyses/front/forms/cg_calculate_form.h"
#include "analyses/front/forms/front_halfshaft_form.h"
#include "analyses/front/forms/hub_centre_form.h"
#include "analyses/front/forms/instant_centre_form.h"
#include "analyses/front/forms/link_form.h"
#include "analyses/front/forms/steer_link_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/modal.h"

namespace {

// A calculator works on its copies; nothing it does is handed back.
template <class Form>
void ShowCalculator(tAnalysisRequest& request) {
  // The form lives on the stack and is destroyed when the function returns, so nothing may keep a
  // pointer to it. The parent is null when no window of the application is active.
  Form form(QApplication::activeWindow());
  // The data goes in before the form is shown, because forms such as TCGcalculateForm read Record
  // and Font in FormActivate.
  form.Record = request.Record;
  // Decided at compile time for each form: TCGcalculateForm has a Font and gets one, while
  // TGeoCasterGainForm has none and the assignment is left out.
  if constexpr (requires { form.Font; }) form.Font = request.Font;
  if constexpr (requires { form.File; }) form.File = request.File;
  platform::ShowModal(form);
  // Set however the dialog was closed, even after an Accept button.
  request.Accepted = false;
}

}  // namespace

// Must run before an opener is looked up by name. The compiler does not tie the string to the
// template argument, so renaming a class means checking both.
void InstallFrontAnalysisForms() {
  InstallAnalysisDialog("TGeoHubCenterForm", ShowCalculator<TGeoHubCenterForm>);
  InstallAnalysisDialog("TGeoAxisCalculatorForm", ShowCalculator<TGeoAxisCalculatorForm>);
  InstallAnalysisDialog("TCGcalculateForm", ShowCalculator<TCGcalculateForm>);
  InstallAnalysisDialog("TGeoAngle3dForm", ShowCalculator<TGeoAngle3dForm>);
  InstallAnalysisDialog("TGeoLinkForm", ShowCalculator<TGeoLinkForm>);
  InstallAnalysisDialog("TGeoSteerLinkForm", ShowCalculator<TGeoSteerLinkForm>);
  InstallAnalysisDialog("TFrontHalfshaftForm", ShowCalculator<TFrontHalfshaftForm>);
  InstallAnalysisDialog("TAngleAnalysisForm", ShowCalculator<TAngleAnalysisForm>);
  InstallAnalysisDialog("TGeoCasterGainForm", ShowCalculator<TGeoCasterGainForm>);
  InstallAnalysisDialog("TInsCenAnalysisForm", ShowCalculator<TInsCenAnalysisForm>);
  InstallAnalysisDialog("TCamberAnalysisForm", ShowCalculator<TCamberAnalysisForm>);
  InstallAnalysisDialog("TAxisRotationForm", ShowCalculator<TAxisRotationForm>);
}
