/*
 * Wraps the rear axle form in a function that copies the request in and the answer out, and
 * registers it with the main window's setup dialogs.
 */
#include "analyses/setup/forms/rear_axle_setup_install.h"

#include <QApplication>
#include <utility>

#include "analyses/setup/forms/rear_axle_setup_form.h"
#include "mainwindow/compute/setup_dialogs.h"
#include "platform/qt/modal.h"

namespace {

void ShowRearAxleSetup(tSetupDialogRequest& request) {
  TGeoVuduzIdirForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Setup = request.Setup;
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  request.ComputeNow = form.Accepted && form.DoCompute;
  // After Cancel the request keeps the Setup it came with.
  if (form.Accepted) request.Setup = form.Setup;
}

}  // namespace

void InstallRearAxleSetupForm() {
  tSetupDialogs dialogs;
  dialogs.RearAxleSetup = ShowRearAxleSetup;
  InstallSetupDialogs(std::move(dialogs));
}
