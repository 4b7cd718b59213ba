#include "tables/forms/table_forms_install.h"

#include <QApplication>

#include "mainwindow/results/table_forms.h"
#include "platform/qt/modal.h"
#include "tables/forms/table_design_form.h"
#include "tables/forms/table_dialog_form.h"
#include "tables/forms/table_total_design_form.h"
#include "tables/forms/verify_form.h"
#include "tables/forms/verify_points_form.h"
#include "tables/verify_commands.h"

namespace {

// A verification command: its refusals, then its form on a copy of the current record.
template <class tForm>
void OpenVerifyForm(tVerifyCommand command) {
  std::optional<TSuspensionGeometryRecord> record = RecordToVerify(command);
  if (!record) return;
  tForm form(std::move(*record), QApplication::activeWindow());
  platform::ShowModal(form);
}

}  // namespace

void InstallTableForms() {
  tTableWindows windows;
  windows.Dialog = [](tTableDialogRequest& request, tMainWindowHooks& hooks) {
    TGeoTableDialogForm form(request, hooks, QApplication::activeWindow());
    platform::ShowModal(form);
    request = form.Dialog.Answer;
  };
  windows.DesignOne = [](tTableDesignRequest& request) {
    TTableDesignForm form(request.Number, QApplication::activeWindow());
    platform::ShowModal(form);
    request.Accepted = form.Design.Accepted;
    request.SaveRequested = form.Design.SaveRequested;
  };
  windows.DesignAll = [](tMainWindowHooks& hooks) {
    TTableTotalDesignForm form(hooks, QApplication::activeWindow());
    platform::ShowModal(form);
    return form.Design.ShownTableChanged;
  };
  windows.DesignQuick = [](tMainWindowHooks& hooks) {
    TTableTotalDesignForm form(hooks, QApplication::activeWindow(), false);
    return platform::ShowModal(form) == QDialog::Accepted;
  };
  windows.VerifyComputations = [] { OpenVerifyForm<TGeoVerifyForm>(tVerifyCommand::Computations); };
  windows.VerifyPoints = [] { OpenVerifyForm<TGeoVerifyPointsForm>(tVerifyCommand::Points); };
  InstallTableWindows(std::move(windows));
}
