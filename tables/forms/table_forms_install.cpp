/*
 * Connects the main window's table, verification and display commands to the forms that serve
 * them, by handing over callbacks. A callback builds its form on the stack with the active window
 * as parent, shows it modally and, where the command wants an answer, copies the outcome out
 * before the form is destroyed. Uninstalling passes empty callbacks through the same three install
 * functions.
 */
#include "tables/forms/table_forms_install.h"

#include <QApplication>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/results/iteration_displays.h"
#include "mainwindow/results/table_forms.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"
#include "tables/forms/curve_fit_form.h"
#include "tables/forms/display_form.h"
#include "tables/forms/table_design_form.h"
#include "tables/forms/table_edit_form.h"
#include "tables/forms/table_dialog_form.h"
#include "tables/forms/table_total_design_form.h"
#include "tables/forms/verify_form.h"
#include "tables/forms/verify_points_form.h"
#include "tables/verify_commands.h"

namespace {

// A verification command: its refusals, then its form on a copy of the current record.
template <class tForm>
void OpenVerifyForm(tVerifyCommand command) {
  // An empty optional means there is nothing to verify, and no form is built. Otherwise the record
  // is moved into the form, which then owns it.
  std::optional<TSuspensionGeometryRecord> record = RecordToVerify(command);
  if (!record) return;
  tForm form(std::move(*record), QApplication::activeWindow());
  platform::ShowModal(form);
}

// Installing and uninstalling must pass the same name, or the callback would stay behind.
constexpr const char* kDisplayForm = "TGeoDisplayForm";

void ShowDisplayForm(const TSuspensionGeometryRecord& record, int computeMode) {
  TGeoDisplayForm form(record, computeMode, QApplication::activeWindow());
  platform::ShowModal(form);
}

// The main window's grid font, which the printout starts from.
QFont TableGridFont() {
  // The grid is found by its object name. With no active window, or no such grid in it, the
  // application's font serves instead.
  if (QWidget* window = QApplication::activeWindow())
    if (auto* grid = window->findChild<QWidget*>("TableStringGrid")) return grid->font();
  return QApplication::font();
}

}  // namespace

void InstallTableForms() {
  tTableWindows windows;
  windows.Dialog = [](tTableDialogRequest& request, tMainWindowHooks& hooks) {
    TGeoTableDialogForm form(request, hooks, QApplication::activeWindow());
    platform::ShowModal(form);
    // The answer lives in the form, so it is copied into the request before the form goes out of
    // scope, however the dialog was closed.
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
  // The `false` picks quick-table mode. The caller learns whether the form was left with Done,
  // whereas DesignAll reports whether the shown table changed.
  windows.DesignQuick = [](tMainWindowHooks& hooks) {
    TTableTotalDesignForm form(hooks, QApplication::activeWindow(), false);
    return platform::ShowModal(form) == QDialog::Accepted;
  };
  windows.VerifyComputations = [] { OpenVerifyForm<TGeoVerifyForm>(tVerifyCommand::Computations); };
  windows.VerifyPoints = [] { OpenVerifyForm<TGeoVerifyPointsForm>(tVerifyCommand::Points); };
  windows.FormatPrint = [] {
    TGeoTableEditForm form(CellsOf(TableOfValues), TableGridFont(), QApplication::activeWindow());
    platform::ShowModal(form);
  };
  windows.CurveFit = [](const std::vector<std::string>& lines) {
    TGeoCurveFitForm form(lines, QApplication::activeWindow());
    platform::ShowModal(form);
  };
  InstallTableWindows(std::move(windows));
  InstallAnalysisDialog(kDisplayForm, [](tAnalysisRequest& request) { ShowDisplayForm(request.Record, request.Option); });
  InstallIterationReports([](int mode) {
    // This check has to come first, because the geometry shown below is taken from the current
    // file.
    if (!CurrentFileReady("RazOvuva  You must open a file before doing A-Arm Analysis")) return;
    MainWindowState.FitFormsToMain = false;
    auto& st = MainWindowState;
    ShowDisplayForm(st.GeoFile(st.nGeoFeature).Geometry(), mode);
  });
}

void UninstallTableForms() {
  InstallTableWindows({});
  InstallAnalysisDialog(kDisplayForm, {});
  InstallIterationReports({});
}
