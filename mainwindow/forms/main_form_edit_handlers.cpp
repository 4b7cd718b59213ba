/*
 * Joins the edit panel's computations and file picks to their menu items and the fixture button,
 * and runs the dialog that compares one edited point. The handlers capture the form by reference,
 * so it must outlive its commands.
 */
#include "mainwindow/forms/main_form_edit_handlers.h"

#include <QPushButton>
#include <string>

#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/forms/compare_edit_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_control_dialogs.h"
#include "mainwindow/state/program_settings.h"
#include "platform/qt/modal.h"

void ConnectEditHandlerCommands(TMainForm& form) {
  // Item names count from 1, as file numbers do: EditPickFile1 picks file 1. The number is
  // captured by value because the loop variable is gone when the item is clicked.
  for (int n = 1; n <= MaxGeoFiles; ++n)
    form.ConnectCommand("EditPickFile" + std::to_string(n), [&form, n] { EditPickFileClick(n, form); });
  form.ConnectCommand("EditUpdateOnChange", [&form] {
    MainWindowSettings.UpOnChange = !MainWindowSettings.UpOnChange;
    form.PrepareMenus();
  });
  form.ConnectCommand("EditExitMenu", [&form] { EditExitMenuClick(form); });
  form.ConnectCommand("ComputeIterationMenu",
                      [&form] { ComputeIterationMenuClick(form, [&form] { DoGeometry2dialog(form); }); });
  form.ConnectCommand("ComputePathMenuOnly", [&form] { ComputePathMenuOnlyClick(form); });
  form.ConnectCommand("ComputePathMenuProcess", [&form] { ComputePathMenuProcessClick(form); });
  if (auto* fixture = qobject_cast<QPushButton*>(form.ControlWidget("FixComputeButton")))
    QObject::connect(fixture, &QPushButton::clicked, &form, [&form] { FixComputeButtonClick(form); });
}

// Returns the dialog's Result. Only 0 writes the dialog's point back; any other value, including
// the -1 set for a closed dialog, leaves the caller's point as it was.
int TMainForm::CompareEditPoint(int number, tGeoPoint& point, const tGeoPoint& origin) {
  TCompEditForm compare(this);
  compare.PointNumber = number;
  compare.Point = point;
  compare.Origin = origin;
  // The close box leaves like Cancel: nothing typed is taken.
  if (platform::ShowModal(compare) != QDialog::Accepted) compare.Result = -1;
  if (compare.Result == 0) point = compare.Point;
  return compare.Result;
}
