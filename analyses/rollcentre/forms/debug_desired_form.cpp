/*
 * Runs the roll-centre analysis in its debug mode on Record when the form is activated and lists
 * the static and dynamic points in the panels. The analysis is held between Analysis.Init and
 * Analysis.Done, and initialised_ records whether a Done is still owed. Activation, deactivation
 * and the destructor all go by that flag.
 */
#include "analyses/rollcentre/forms/debug_desired_form.h"

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"

namespace {

constexpr int kFormWidth = 1100, kFormHeight = 480;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

}  // namespace

TGeoRCdebugDesiredForm::TGeoRCdebugDesiredForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCdebugDesiredForm");
  setWindowTitle("Roll Center: Debug Desired A-arm length");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  Panels.Build(this, false);
  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 96, 8, 89, 260});
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  PrintButton = NewButton("PrintButton", "&Print");
  int top = 0;
  // The loop leaves top at 160, directly below the four buttons at 0, 40, 80 and 120, and the side
  // group is placed there.
  for (QPushButton* button : {AcceptButton, CancelButton, HelpButton, PrintButton}) {
    button->setParent(ButtonPanel);
    button->setGeometry(0, top, 89, 33);
    top += 40;
  }
  // The side choice and Help are shown and do nothing.
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"Both", "Left", "Right"}, {0, top, 89, 90});
  SetEscapeButton(CancelButton);
  connect(AcceptButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  // The form draws nothing and lists nothing to print: Print says so rather than nothing.
  connect(PrintButton, &QPushButton::clicked, this, [] { platform::ShowMessage("This form has nothing to print."); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseForm(); });
}

TGeoRCdebugDesiredForm::~TGeoRCdebugDesiredForm() {
  // Covers a form destroyed while still active; after a deactivation the flag is already false and
  // Done is not called twice.
  if (initialised_) Analysis.Done();
}

void TGeoRCdebugDesiredForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Roll Center: Debug Desired A-arm length of " + Record.Description));
  platform::InOneBox([this] {
    SayIfNotDoubleAarm(Record);
    ButtonPanel->move(width() - 96, 8);
    Panels.Place(0, true, true);
    // A second activation without a deactivation between them would otherwise start a new analysis
    // over one that was not ended.
    if (initialised_) Analysis.Done();
    Analysis.Init(tRcForm::Debug, Record);
    // Set before the analysis runs, so that Done is still called if PerformAnalysis leaves by an
    // exception.
    initialised_ = true;
    Analysis.PerformAnalysis(Record);
    Panels.Place(1, true, true);
    // Both lists read from Analysis, so they must follow PerformAnalysis.
    Panels.ShowStaticPoints(Analysis);
    Panels.ShowDynamicPoints(Analysis);
  });
}

// Ends the analysis as soon as the form is left; the next activation builds it anew from Record.
void TGeoRCdebugDesiredForm::FormDeactivate() {
  if (initialised_) Analysis.Done();
  initialised_ = false;
}

#include "moc_debug_desired_form.cpp"
