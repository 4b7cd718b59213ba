#include "analyses/rollcentre/forms/rollcentre_forms_install.h"

#include <QApplication>

#include "analyses/rollcentre/forms/four_bar_theory_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/modal.h"

namespace {

constexpr const char* kFourBarTheory = "TGeoRC_4barTheoryForm";

void ShowFourBarTheory(const tAnalysisRequest& request) {
  TGeoRC_4barTheoryForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Font = request.Font;
  platform::ShowModal(form);
}

}  // namespace

void InstallRollCentreForms() { InstallAnalysisDialog(kFourBarTheory, ShowFourBarTheory); }

void RemoveRollCentreForms() { InstallAnalysisDialog(kFourBarTheory, {}); }
