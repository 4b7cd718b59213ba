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
#include "platform/qt/modal.h"

namespace {

// The dialogs of one file: a copy of the current record and the window's drawing font.
template <class Form>
void ShowOnCurrentRecord(const tAnalysisRequest& request) {
  Form form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Font = request.Font;
  platform::ShowModal(form);
}

// The scrub dialog keeps its window state in its own copy of the shared state text.
void ShowScrubCG(const tAnalysisRequest& request) {
  TGeoScrubCGForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Font = request.Font;
  form.StateString = request.StateString;
  platform::ShowModal(form);
}

// The rotation dialog draws the open file's solid model besides its record copy.
void ShowAxleRotation(const tAnalysisRequest& request) {
  TRearAxleRotationForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.File = request.File;
  form.Font = request.Font;
  platform::ShowModal(form);
}

// The steering dialog is the one axle dialog that hands its record back, when accepted.
void ShowSolidSteer(tAnalysisRequest& request) {
  TGeoSolidSteerForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Font = request.Font;
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Record = form.Record;
}

}  // namespace

void InstallAxleForms() {
  InstallAnalysisDialog("TGeoJacobsForm", ShowOnCurrentRecord<TGeoJacobsForm>);
  InstallAnalysisDialog("TGeoSolidSwaybarForm", ShowOnCurrentRecord<TGeoSolidSwaybarForm>);
  InstallAnalysisDialog("TGeoLiveAxleForm", ShowOnCurrentRecord<TGeoLiveAxleForm>);
  InstallAnalysisDialog("TGeoLiveAxleDisplaceForm", ShowOnCurrentRecord<TGeoLiveAxleDisplaceForm>);
  InstallAnalysisDialog("TGeoRollAxisForm", ShowOnCurrentRecord<TGeoRollAxisForm>);
  InstallAnalysisDialog("TDriveAngleAnalysisForm", ShowOnCurrentRecord<TDriveAngleAnalysisForm>);
  InstallAnalysisDialog("TGeoSolidAbsorbTwistForm", ShowOnCurrentRecord<TGeoSolidAbsorbTwistForm>);
  InstallAnalysisDialog("TGeoScrubCGForm", ShowScrubCG);
  InstallAnalysisDialog("TRearAxleRotationForm", ShowAxleRotation);
  InstallAnalysisDialog("TGeoTorqueArmForm", ShowOnCurrentRecord<TGeoTorqueArmForm>);
  InstallAnalysisDialog("TGeoSolidTwistBendForm", ShowOnCurrentRecord<TGeoSolidTwistBendForm>);
  InstallAnalysisDialog("TGeoSolidSteerForm", ShowSolidSteer);
}
