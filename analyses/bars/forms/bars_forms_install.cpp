#include "analyses/bars/forms/bars_forms_install.h"

#include <QApplication>

#include "analyses/bars/forms/bending_bar_form.h"
#include "analyses/bars/forms/swaybar_jig_form.h"
#include "analyses/bars/forms/swaybar_load_form.h"
#include "analyses/bars/forms/tbar_form.h"
#include "analyses/bars/forms/test_coords_form.h"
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

}  // namespace

void InstallBarForms() {
  InstallAnalysisDialog("TGeoTbarForm", ShowOnCurrentRecord<TGeoTbarForm>);
  InstallAnalysisDialog("TGeoBendingBarForm", ShowOnCurrentRecord<TGeoBendingBarForm>);
  InstallAnalysisDialog("TGeoSwaybarJigForm", ShowOnCurrentRecord<TGeoSwaybarJigForm>);
  InstallAnalysisDialog("TGeoSwaybarLoadForm", ShowOnCurrentRecord<TGeoSwaybarLoadForm>);
  InstallAnalysisDialog("TGeoTestCoordsForm", ShowOnCurrentRecord<TGeoTestCoordsForm>);
}
