/*
 * Connects each analysis name to a function that builds its form, fills it from the request and
 * shows it modally. The two forms that take several files have openers of their own; the others
 * share the ShowOnCurrentRecord template. Removal goes through the same call with an empty opener.
 */
#include "tables/reports/forms/report_forms_install.h"

#include <QApplication>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/forms/current_record_forms.h"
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

// The forms that take a copy of the current file and the drawing font.
constexpr const char* kOneFileForms[] = {"TSVSAanalysisForm", "TBirdcageForm",  "TGeoOriginForm", "TGeoAarmForm",
                                         "TFiveLinkVirtualForm", "TGeoDragA", "TRearaxleForm", "TGeoWTCCForm"};

// The form lives only for this call. FormActivate reads FileTable and AnalysisOption, so both must
// be set before ShowModal. activeWindow() may be null, and the form then has no parent.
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

}  // namespace

// A form added here also needs its name in RemoveReportForms, or in kOneFileForms if it takes one
// record; otherwise its opener would stay installed after removal.
void InstallReportForms() {
  InstallAnalysisDialog("TGeoFund", ShowFundamental);
  InstallAnalysisDialog("TGeoAnti", ShowAnti);
  InstallAnalysisDialog("TSVSAanalysisForm", ShowOnCurrentRecord<TSVSAanalysisForm>);
  InstallAnalysisDialog("TBirdcageForm", ShowOnCurrentRecord<TBirdcageForm>);
  InstallAnalysisDialog("TGeoOriginForm", ShowOnCurrentRecord<TGeoOriginForm>);
  InstallAnalysisDialog("TGeoAarmForm", ShowOnCurrentRecord<TGeoAarmForm>);
  InstallAnalysisDialog("TFiveLinkVirtualForm", ShowOnCurrentRecord<TFiveLinkVirtualForm>);
  InstallAnalysisDialog("TGeoDragA", ShowOnCurrentRecord<TGeoDragA>);
  InstallAnalysisDialog("TRearaxleForm", ShowOnCurrentRecord<TRearaxleForm>);
  InstallAnalysisDialog("TGeoWTCCForm", ShowOnCurrentRecord<TGeoWTCCForm>);
}

// The names must match those of InstallReportForms exactly, as they are the keys.
void RemoveReportForms() {
  InstallAnalysisDialog("TGeoFund", {});
  InstallAnalysisDialog("TGeoAnti", {});
  for (const char* form : kOneFileForms) InstallAnalysisDialog(form, {});
}
