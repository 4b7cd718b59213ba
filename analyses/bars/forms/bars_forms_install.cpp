#include "analyses/bars/forms/bars_forms_install.h"

#include <QApplication>

#include "analyses/bars/forms/bending_bar_form.h"
#include "analyses/bars/forms/indep_limits_form.h"
#include "analyses/bars/forms/swaybar_jig_form.h"
#include "analyses/bars/forms/swaybar_load_form.h"
#include "analyses/bars/forms/tbar_form.h"
#include "analyses/bars/forms/test_coords_form.h"
#include "analyses/bars/forms/wheel_travel_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/forms/current_record_forms.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"

namespace {

// The wheel-travel limits editor: the program's limits in, both sides' limits back on
// Accept; the record goes back as it came.
void ShowWheelTravelLimits(tAnalysisRequest& request) {
  auto& right = MainWindowState.Compute.RightTravelLimits;
  auto& left = MainWindowState.Compute.LeftTravelLimits;
  TGeoTravelLimitsForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Right = {right.On, right.Upper, right.Lower};
  form.Left = {left.On, left.Upper, left.Lower};
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (!form.Accepted) return;
  right = {form.Right.Set, form.Right.Plus, form.Right.Minus};
  left = {form.Left.Set, form.Left.Plus, form.Left.Minus};
}

// The travel-limits analysis: the limits of each side its sweeps reached become the
// program's on Accept; a side it did not reach keeps its own.
void ShowIndepLimits(tAnalysisRequest& request) {
  TGeoIndepLimitsForm form(QApplication::activeWindow());
  form.Record = request.Record;
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (!form.Accepted) return;
  auto& compute = MainWindowState.Compute;
  if (form.Right.Set) compute.RightTravelLimits = {true, form.Right.Plus, form.Right.Minus};
  if (form.Left.Set) compute.LeftTravelLimits = {true, form.Left.Plus, form.Left.Minus};
}

}  // namespace

void InstallBarForms() {
  InstallAnalysisDialog("TGeoTbarForm", ShowOnCurrentRecord<TGeoTbarForm>);
  InstallAnalysisDialog("TGeoBendingBarForm", ShowOnCurrentRecord<TGeoBendingBarForm>);
  InstallAnalysisDialog("TGeoSwaybarJigForm", ShowOnCurrentRecord<TGeoSwaybarJigForm>);
  InstallAnalysisDialog("TGeoSwaybarLoadForm", ShowOnCurrentRecord<TGeoSwaybarLoadForm>);
  InstallAnalysisDialog("TGeoTestCoordsForm", ShowOnCurrentRecord<TGeoTestCoordsForm>);
  InstallAnalysisDialog("TGeoTravelLimitsForm", ShowWheelTravelLimits);
  InstallAnalysisDialog("TGeoIndepLimitsForm", ShowIndepLimits);
}
