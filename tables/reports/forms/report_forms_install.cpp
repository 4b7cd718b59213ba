#include "tables/reports/forms/report_forms_install.h"

#include <QApplication>

#include "mainwindow/shell/analysis_openers.h"
#include "platform/qt/modal.h"
#include "tables/reports/forms/aarm_form.h"
#include "tables/reports/forms/anti_form.h"
#include "tables/reports/forms/birdcage_form.h"
#include "tables/reports/forms/draglink_form.h"
#include "tables/reports/forms/five_link_form.h"
#include "tables/reports/forms/fundamental_form.h"
#include "tables/reports/forms/origin_form.h"
#include "tables/reports/forms/rearaxle_form.h"
#include "tables/reports/forms/svsa_form.h"
#include "tables/reports/forms/wtcc_form.h"

namespace {

constexpr const char* kFundamentalItems[] = {"AnalysisFundamental", "AnalysisDerivative", "AnalysisRisingRate",
                                             "AnalysisFundRC"};
// The items whose forms take a copy of the current file and the drawing font.
constexpr const char* kOneFileItems[] = {"AnalysisSideViewSwingArm", "AnalysisBirdcageMenu", "AnalysisOrigin",
                                         "AnalysisAarm",           "AnalysisFiveLinkMenu", "AnalysisDraglink",
                                         "AnalysisSolidRearAxle",  "AnalysisWTCCmenu"};

void ShowFundamental(const tAnalysisRequest& request) {
  TGeoFund form(QApplication::activeWindow());
  form.FileTable = request.Files;
  form.AnalysisOption = request.Option;
  platform::ShowModal(form);
}

void ShowAnti(const tAnalysisRequest& request) {
  TGeoAnti form(QApplication::activeWindow());
  form.FileTable = request.Files;
  platform::ShowModal(form);
}

// The forms of one file: a copy of the current record and the window's drawing font.
template <class Form>
void ShowOnCurrentRecord(const tAnalysisRequest& request) {
  Form form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Font = request.Font;
  platform::ShowModal(form);
}

}  // namespace

void InstallReportForms() {
  for (const char* item : kFundamentalItems) InstallAnalysisDialog(item, ShowFundamental);
  InstallAnalysisDialog("AnalysisAntiDive", ShowAnti);
  InstallAnalysisDialog("AnalysisSideViewSwingArm", ShowOnCurrentRecord<TSVSAanalysisForm>);
  InstallAnalysisDialog("AnalysisBirdcageMenu", ShowOnCurrentRecord<TBirdcageForm>);
  InstallAnalysisDialog("AnalysisOrigin", ShowOnCurrentRecord<TGeoOriginForm>);
  InstallAnalysisDialog("AnalysisAarm", ShowOnCurrentRecord<TGeoAarmForm>);
  InstallAnalysisDialog("AnalysisFiveLinkMenu", ShowOnCurrentRecord<TFiveLinkVirtualForm>);
  InstallAnalysisDialog("AnalysisDraglink", ShowOnCurrentRecord<TGeoDragA>);
  InstallAnalysisDialog("AnalysisSolidRearAxle", ShowOnCurrentRecord<TRearaxleForm>);
  InstallAnalysisDialog("AnalysisWTCCmenu", ShowOnCurrentRecord<TGeoWTCCForm>);
}

void RemoveReportForms() {
  for (const char* item : kFundamentalItems) InstallAnalysisDialog(item, {});
  InstallAnalysisDialog("AnalysisAntiDive", {});
  for (const char* item : kOneFileItems) InstallAnalysisDialog(item, {});
}
