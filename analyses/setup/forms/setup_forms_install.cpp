/*
 * Carries requests into modal forms and the answers back out. Each function copies the request's
 * fields into a form on the stack, shows it, and writes results back only if the form was
 * accepted; the accepted flag itself is written either way. InstallSetupForms registers these
 * functions in two tables, one for the setup commands and one for the main window, so it has to
 * run before either asks for a dialog.
 */
#include "analyses/setup/forms/setup_forms_install.h"

#include <utility>

#include "analyses/setup/forms/aarm_design_form.h"
#include "analyses/setup/forms/arm_shim_form.h"
#include "analyses/setup/forms/setup_form.h"
#include "analyses/setup/forms/shim_form.h"
#include "analyses/setup/setup_hooks.h"
#include "core/forms/get_real_form.h"
#include "mainwindow/compute/setup_dialogs.h"
#include "platform/qt/modal.h"

namespace {

void AskRealValue(tRealRequest& request) {
  TGetRealForm form;
  form.CaptionText = request.Caption;
  form.DescripText = request.Prompt;
  form.Value = request.Value;
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Value = form.Value;
}

void AskShim(tShimRequest& request) {
  TGetShimForm form;
  form.CaptionText = request.Caption;
  form.PromptText = request.Prompt;
  form.Value = request.Value;
  form.Size = request.Size;
  platform::ShowModal(form);
  // Only the value returns to the caller; a shim size changed in the form is not written to the
  // request.
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Value = form.Value;
}

void DesignArm(tArmDesignRequest& request) {
  TGeoAarmDesignForm form;
  form.CaptionText = request.Caption;
  form.ForwardLength = request.Forward;
  form.RearwardLength = request.Rear;
  form.Base = request.BaseLength;
  form.Side = request.Side;
  platform::ShowModal(form);
  // BaseLength and Side are input only, while the two leg lengths go both ways and keep their old
  // values on a cancel.
  request.Accepted = form.Accepted;
  if (!form.Accepted) return;
  request.Forward = form.ForwardLength;
  request.Rear = form.RearwardLength;
}

}  // namespace

void RunIndependentSetupForm(tSetupDialogRequest& request) {
  TGeoSetupForm form;
  tSetupSession& s = form.Session;
  s.Record = request.Record;
  s.Deltas = request.Setup;
  s.Side = request.Side;
  s.BuildMode = request.BuildMode;
  platform::ShowModal(form);
  request.Accepted = s.Accepted;
  // A cancelled form gives false here even if DoCompute was left set.
  request.ComputeNow = s.Accepted && s.DoCompute;
  if (!s.Accepted) return;
  if (request.BuildMode)
    request.Record = s.Record;
  else
    request.Setup = s.Deltas;
}

void RunArmShimSetupForm(tSetupDialogRequest& request) {
  TGeoZuvurOdizForm form;
  tArmShimSetup& s = form.Setup;
  s.Record = request.Record;
  s.Deltas = request.Setup;
  s.Side = request.Side;
  platform::ShowModal(form);
  request.Accepted = s.Accepted;
  request.ComputeNow = s.Accepted && s.DoCompute;
  // The record is input only here, whatever the user did.
  if (s.Accepted) request.Setup = s.Deltas;
}

void InstallSetupForms() {
  tSetupHooks hooks;
  hooks.RealValue = AskRealValue;
  hooks.Shim = AskShim;
  hooks.AarmDesign = DesignArm;
  InstallSetupHooks(std::move(hooks));
  tSetupDialogs dialogs;
  dialogs.IndependentSetup = RunIndependentSetupForm;
  dialogs.ArmShimSetup = RunArmShimSetupForm;
  InstallSetupDialogs(std::move(dialogs));
}
