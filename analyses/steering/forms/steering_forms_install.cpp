/*
 * Ties the class names of seven steering forms to the functions that open them, and can untie them
 * again. Six go through the shared EditOnCurrentRecord template, while the bump-steer form has an
 * opener of its own because it decides differently what counts as accepted.
 */
#include "analyses/steering/forms/steering_forms_install.h"

#include <QApplication>

#include "analyses/steering/forms/ackermann_form.h"
#include "analyses/steering/forms/bump_steer_form.h"
#include "analyses/steering/forms/caster_theory_form.h"
#include "analyses/steering/forms/kingpin_theory_form.h"
#include "analyses/steering/forms/steer_axis_form.h"
#include "analyses/steering/forms/tierod_form.h"
#include "analyses/steering/forms/tire_plane_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/forms/current_record_forms.h"
#include "platform/qt/modal.h"

namespace {

// Read only when the forms are removed. A form added to the install function has to be named here
// too, or its opener stays registered after removal.
constexpr const char* kForms[] = {"TSteerAxisForm", "TAckermanForm", "TTierodAnalysisForm", "TGeoIndepBumpSteerForm",
                                  "TGeoTirePlaneForm", "TGeoCasterTheoryForm", "TGeoKingpinTheoryForm"};

// The bump-steer editor hands its record back only when a point was moved: an Accept
// without a change leaves the file as it was and asks nothing after it.
void ShowBumpSteer(tAnalysisRequest& request) {
  TGeoIndepBumpSteerForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Font = request.Font;
  platform::ShowModal(form);
  // Written on every path, so an Accept with ChangeData false reports false, and request.Record is
  // then not assigned.
  request.Accepted = form.Accepted && form.Bump.ChangeData;
  if (request.Accepted) request.Record = form.Record;
}

}  // namespace

void InstallSteeringAnalysisForms() {
  InstallAnalysisDialog("TSteerAxisForm", EditOnCurrentRecord<TSteerAxisForm>);
  InstallAnalysisDialog("TAckermanForm", EditOnCurrentRecord<TAckermanForm>);
  InstallAnalysisDialog("TTierodAnalysisForm", EditOnCurrentRecord<TTierodAnalysisForm>);
  InstallAnalysisDialog("TGeoIndepBumpSteerForm", ShowBumpSteer);
  InstallAnalysisDialog("TGeoTirePlaneForm", EditOnCurrentRecord<TGeoTirePlaneForm>);
  InstallAnalysisDialog("TGeoCasterTheoryForm", EditOnCurrentRecord<TGeoCasterTheoryForm>);
  InstallAnalysisDialog("TGeoKingpinTheoryForm", EditOnCurrentRecord<TGeoKingpinTheoryForm>);
}

void RemoveSteeringAnalysisForms() {
  // An empty opener under the same name replaces the one installed.
  for (const char* form : kForms) InstallAnalysisDialog(form, {});
}
