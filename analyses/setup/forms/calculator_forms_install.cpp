/*
 * Fills a table of three callbacks and hands it to the main window's calculator dialogs. Each
 * callback builds its form on the stack when called, so each opening starts from a fresh form that
 * is gone once the modal call returns.
 */
#include "analyses/setup/forms/calculator_forms_install.h"

#include <utility>

#include "analyses/setup/forms/ball_joint_form.h"
#include "analyses/setup/forms/box_ratio_form.h"
#include "analyses/setup/forms/toe_span_form.h"
#include "core/program_options.h"
#include "mainwindow/utility/calculator_dialogs.h"
#include "platform/qt/modal.h"

namespace {

// Copies the example into the form's own values, with Steer going to RackTravel. SteeringBox is
// not in the example: it is read from the program options at each opening, so a changed option
// shows the next time.
tToeSpanValues ToeSpanValuesOf(const tToeSpanExample& e) {
  tToeSpanValues v;
  v.Left = {e.LeftTireDiameter, e.LeftRimWidth, e.LeftStaticToe, e.LeftToe};
  v.Right = {e.RightTireDiameter, e.RightRimWidth, e.RightStaticToe, e.RightToe};
  v.ToeSpan = e.ToeSpan;
  v.DragLink = e.DragLink;
  v.SteeringInput = e.SteeringInput;
  v.RackTravel = e.Steer;
  v.BoxRatio = e.BoxRatio;
  v.SteeringArm = e.SteeringArm;
  v.SteeringWheelAngle = e.SteeringWheelAngle;
  v.Metric = e.Metric;
  v.SteeringBox = ProgramOptions.SystemSteeringBox;
  v.BackColor = e.BackColor;
  v.PenColor = e.PenColor;
  return v;
}

}  // namespace

void InstallCalculatorForms() {
  tCalculatorDialogs dialogs;
  dialogs.ToeSpan = [](const tToeSpanExample& example) {
    TToeSpanForm form;
    form.Values = ToeSpanValuesOf(example);
    platform::ShowModal(form);
  };
  dialogs.BallJoint = [] {
    TBallJointForm form;
    platform::ShowModal(form);
  };
  dialogs.BoxRatio = [] {
    TBoxRatioForm form;
    platform::ShowModal(form);
  };
  InstallCalculatorDialogs(std::move(dialogs));
}
