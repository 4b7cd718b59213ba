/*
 * Connects the analysis openers to the part analysis forms. Each opener builds its form on the
 * stack, copies in what the form needs from the request, and shows it modally, so the form lives
 * just as long as the call. Most forms need the current record and the font and share one
 * template; the others have their own opener for the extra data. Installing and removing both work
 * by class name.
 */
#include "analyses/parts/forms/parts_forms_install.h"

#include <algorithm>
#include <QApplication>

#include "analyses/parts/forms/auxiliary_form.h"
#include "analyses/parts/forms/driveshaft_form.h"
#include "analyses/parts/forms/halfshaft_form.h"
#include "analyses/parts/forms/load_analysis_form.h"
#include "analyses/parts/forms/locator_forms.h"
#include "analyses/parts/forms/pitch_centre_form.h"
#include "analyses/parts/forms/point_motion_form.h"
#include "analyses/parts/forms/spring_link_form.h"
#include "analyses/parts/forms/third_spring_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/modal.h"

namespace {

// Removal walks this list, so a name installed below but missing here would stay registered after
// RemovePartsForms().
constexpr const char* kForms[] = {"TGeoThird", "TGeoLoadAnalysisForm", "THalfshaftForm", "TDriveshaftForm",
                                  "TGeoWattsLinkForm", "TGeoPanhardForm", "TGeoPitchCenterForm",
                                  "TGeoSpringLowerLinkForm", "TGeoSpringMotionForm", "TAuxiliaryForm"};

// Every open file, file 1 first; read only.
void ShowThirdSpring(tAnalysisRequest& request) {
  TGeoThird form(QApplication::activeWindow());
  // The count is held between zero and the number of entries present: FileCount -1 gives 0, and 5
  // with four entries gives 4. Clamping to zero before the cast matters, because a negative number
  // would become a huge unsigned one.
  const std::size_t count = std::min(request.Files.size(), static_cast<std::size_t>(std::max(request.FileCount, 0)));
  form.Files.assign(request.Files.begin(), request.Files.begin() + static_cast<std::ptrdiff_t>(count));
  // With no files the form keeps its default record, as front() on an empty list is undefined.
  if (!form.Files.empty()) form.Record = form.Files.front();
  form.Font = request.Font;
  platform::ShowModal(form);
}

// A form that reads the current file's record copy with the drawing font.
template <class Form>
void ShowRecordForm(tAnalysisRequest& request) {
  // Record and font are set after construction and before showing, since the forms read them in
  // their set-up and not in their constructors.
  Form form(QApplication::activeWindow());
  form.Record = request.Record;
  form.Font = request.Font;
  platform::ShowModal(form);
}

// The front file's record and the rear file's beside it.
void ShowPitchCentre(tAnalysisRequest& request) {
  TGeoPitchCenterForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.RearRecord = request.RearRecord;
  form.Font = request.Font;
  platform::ShowModal(form);
}

// The current file itself beside its record: its used points and its solid model.
void ShowAuxiliary(tAnalysisRequest& request) {
  TAuxiliaryForm form(QApplication::activeWindow());
  form.Record = request.Record;
  form.File = request.File;
  form.Font = request.Font;
  platform::ShowModal(form);
}

}  // namespace

// The string given here is the lookup key, so it has to match the name in kForms exactly.
void InstallPartsForms() {
  InstallAnalysisDialog("TGeoThird", ShowThirdSpring);
  InstallAnalysisDialog("TGeoLoadAnalysisForm", ShowRecordForm<TGeoLoadAnalysisForm>);
  InstallAnalysisDialog("THalfshaftForm", ShowRecordForm<THalfshaftForm>);
  InstallAnalysisDialog("TDriveshaftForm", ShowRecordForm<TDriveshaftForm>);
  InstallAnalysisDialog("TGeoWattsLinkForm", ShowRecordForm<TGeoWattsLinkForm>);
  InstallAnalysisDialog("TGeoPanhardForm", ShowRecordForm<TGeoPanhardForm>);
  InstallAnalysisDialog("TGeoPitchCenterForm", ShowPitchCentre);
  InstallAnalysisDialog("TGeoSpringLowerLinkForm", ShowRecordForm<TGeoSpringLowerLinkForm>);
  InstallAnalysisDialog("TGeoSpringMotionForm", ShowRecordForm<TGeoSpringMotionForm>);
  InstallAnalysisDialog("TAuxiliaryForm", ShowAuxiliary);
}

void RemovePartsForms() {
  // An empty opener replaces the installed one, so names that were not installed can be passed as
  // well.
  for (const char* form : kForms) InstallAnalysisDialog(form, {});
}
