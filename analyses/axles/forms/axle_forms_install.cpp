/*
 * Registers a show function for each axle dialog under a string name. Ten go straight through the
 * ShowOnCurrentRecord template; the sway-bar and steering dialogs go through local wrappers that
 * first turn away a computed axle that did not close. The steering wrapper also carries the edited
 * record back into the request.
 */
#include "analyses/axles/forms/axle_forms_install.h"

#include <QApplication>

#include "analyses/axles/forms/absorb_twist_form.h"
#include "analyses/axles/forms/axle_rotation_form.h"
#include "analyses/axles/forms/drive_angle_form.h"
#include "analyses/axles/forms/jacobs_form.h"
#include "analyses/axles/forms/live_axle_displace_form.h"
#include "analyses/axles/forms/live_axle_form.h"
#include "analyses/axles/forms/roll_axis_form.h"
#include "analyses/axles/forms/scrub_cg_form.h"
#include "analyses/axles/forms/solid_steer_form.h"
#include "analyses/axles/forms/solid_swaybar_form.h"
#include "analyses/axles/forms/torque_arm_form.h"
#include "analyses/axles/forms/twist_bend_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/forms/current_record_forms.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "suspension/solved_values.h"

namespace {

// The tools that set the solved axle on their jigs need it closed: an axle that did not
// close is said once and the tool stays shut.
bool AxleClosed(const tAnalysisRequest& request) {
  // A record with no computed position passes, because there is nothing to be open. The message
  // names the side that failed: the true side if that is open, else the false one, so with both
  // open only the true side is named.
  const tSolvedPosition solved(request.Record);
  if (!solved.Computed() || solved.BothClosed()) return true;
  platform::ShowMessage(solved.NotClosedLine(!solved.Closed(true)));
  return false;
}

void ShowSolidSwaybar(tAnalysisRequest& request) {
  if (AxleClosed(request)) ShowOnCurrentRecord<TGeoSolidSwaybarForm>(request);
}

// The steering dialog is the one axle dialog that hands its record back, when accepted.
void ShowSolidSteer(tAnalysisRequest& request) {
  // Turning back here leaves the request as it came, its Accepted flag included.
  if (!AxleClosed(request)) return;
  TGeoSolidSteerForm form(QApplication::activeWindow());
  // The form edits its own copy, so cancelling leaves the request's record untouched.
  form.Record = request.Record;
  form.Font = request.Font;
  platform::ShowModal(form);
  // Set on both outcomes, so a value left from before cannot pass for an acceptance.
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Record = form.Record;
}

}  // namespace

void InstallAxleForms() {
  // The compiler does not tie the name to the template argument, so a misspelt name still builds.
  InstallAnalysisDialog("TGeoJacobsForm", ShowOnCurrentRecord<TGeoJacobsForm>);
  InstallAnalysisDialog("TGeoSolidSwaybarForm", ShowSolidSwaybar);
  InstallAnalysisDialog("TGeoLiveAxleForm", ShowOnCurrentRecord<TGeoLiveAxleForm>);
  InstallAnalysisDialog("TGeoLiveAxleDisplaceForm", ShowOnCurrentRecord<TGeoLiveAxleDisplaceForm>);
  InstallAnalysisDialog("TGeoRollAxisForm", ShowOnCurrentRecord<TGeoRollAxisForm>);
  InstallAnalysisDialog("TDriveAngleAnalysisForm", ShowOnCurrentRecord<TDriveAngleAnalysisForm>);
  InstallAnalysisDialog("TGeoSolidAbsorbTwistForm", ShowOnCurrentRecord<TGeoSolidAbsorbTwistForm>);
  InstallAnalysisDialog("TGeoScrubCGForm", ShowOnCurrentRecord<TGeoScrubCGForm>);
  InstallAnalysisDialog("TRearAxleRotationForm", ShowOnCurrentRecord<TRearAxleRotationForm>);
  InstallAnalysisDialog("TGeoTorqueArmForm", ShowOnCurrentRecord<TGeoTorqueArmForm>);
  InstallAnalysisDialog("TGeoSolidTwistBendForm", ShowOnCurrentRecord<TGeoSolidTwistBendForm>);
  InstallAnalysisDialog("TGeoSolidSteerForm", ShowSolidSteer);
}
