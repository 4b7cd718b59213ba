// The Forces page of the geometry control dialog: for which side and which problem
// the main window computes member forces, which members show them and in which
// colours, the load applied and its centre, and whether the computation will run.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "platform/messages.h"

namespace {

// Edits the force options of the working copy and tells the user at once whether they are enough
// for a calculation. A change to the side, problem, units or vectors stores its value and refills
// the whole page; a member, amount or load change stores its value and renews only the status
// line. ShowForcesTab fills the controls with controlsReady_ cleared, so the signals it raises
// store nothing. Members are handled through forceRows_, which joins each member's key in the
// options to its three controls.
constexpr int kForcesHelp = 2118;

// The load, sides and members live in a record of their own beside the display options; only the
// background colour for the boxes comes from the latter.
tForceDisplayOptions& Forces() { return ControlDialogState.Working.Forces; }
TGeoDisplayOptionsRecord& Working() { return ControlDialogState.Working.Display; }

// Loads are written with 1 decimal and centre coordinates with 3, both cut to 8 characters. This
// affects only the text: the number itself is handed to the edit separately.
QString InputText(double value) { return QString::fromStdString(CutText(FixedPointText(value, 8, 1), 8)); }
QString CenterText(double value) { return QString::fromStdString(CutText(FixedPointText(value, 8, 3), 8)); }

}  // namespace

void TGeometry2controlForm::BuildForcesPage() {
  ForcePanel = new QWidget(GeoTabControl);
  ForcePanel->setObjectName("ForcePanel");
  auto* page = new QGridLayout(ForcePanel);
  // The position of an item is the value stored in fSides: 0 None, 1 right, 2 left, 3 both. A new
  // or moved item would change the meaning of stored options; the same holds for fProblem, with 0
  // for Springs and 1 for Jacking force.
  ForceRadioGroup =
      new TRadioGroup("Force Side", {"None", "Right side", "Left side", "Both sides"}, Qt::Vertical, ForcePanel);
  ForceRadioGroup->setObjectName("ForceRadioGroup");
  ForceProblemRadioGroup = new TRadioGroup("Force Problem", {"Springs", "Jacking force"}, Qt::Vertical, ForcePanel);
  ForceProblemRadioGroup->setObjectName("ForceProblemRadioGroup");
  ForceSAEunitsCheckBox = new QCheckBox("SAE units", ForcePanel);
  ForceSAEunitsCheckBox->setObjectName("ForceSAEunitsCheckBox");
  ForceShowVectorsCheckBox = new QCheckBox("Show vectors and results", ForcePanel);
  ForceShowVectorsCheckBox->setObjectName("ForceShowVectorsCheckBox");
  page->addWidget(ForceRadioGroup, 0, 0);
  page->addWidget(ForceProblemRadioGroup, 0, 1);
  auto* switches = new QVBoxLayout;
  switches->addWidget(ForceSAEunitsCheckBox);
  switches->addWidget(ForceShowVectorsCheckBox);
  page->addLayout(switches, 0, 2);

  // The members: shown, colour and amount.
  auto* members = new QGridLayout;
  // The fields stand in the order of tForceRow; the three null pointers are the controls, filled
  // in by the loop below. The order here is the order on the page, while the options are indexed
  // by the member, so rows may move freely.
  forceRows_ = {{kForceUpright, "Upright", "&Upright", "Upright", nullptr, nullptr, nullptr},
                {kForceUpper, "Upper", "Upper A-arm", "Upper A", nullptr, nullptr, nullptr},
                {kForceLower, "Lower", "Lower A-arm", "Lower A", nullptr, nullptr, nullptr},
                {kForcePivot, "Pivot", "Push-Rod, Pull-Rod", "Pivot", nullptr, nullptr, nullptr},
                {kForceRearaxle, "Rearaxle", "Rearaxle", "Rearaxle", nullptr, nullptr, nullptr},
                {kForceTruckarm, "Truckarm", "Truckarm", "Truckarm", nullptr, nullptr, nullptr},
                {kForceChassis, "Chassis", "Chassis", "Chassis", nullptr, nullptr, nullptr}};
  for (std::size_t k = 0; k < forceRows_.size(); ++k) {
    // A reference, so the new controls are stored in the row itself; ShowForcesTab and the
    // handlers need them there.
    tForceRow& row = forceRows_[k];
    const std::string name = row.name;
    row.shown = new QCheckBox(row.caption, ForcePanel);
    // The control names come from the row's name: "Upper" gives ForceUpperCheckBox,
    // ForceUpperPaintBox and AmountUpperCheckBox. A changed row name changes all three, and a
    // lookup by the old names fails.
    row.shown->setObjectName(QString::fromStdString("Force" + name + "CheckBox"));
    row.color = new TPaintBox(ForcePanel);
    row.color->setObjectName(QString::fromStdString("Force" + name + "PaintBox"));
    row.color->setFixedSize(80, 20);
    row.amount = new QCheckBox("Amt", ForcePanel);
    row.amount->setObjectName(QString::fromStdString("Amount" + name + "CheckBox"));
    const int r = static_cast<int>(k);
    members->addWidget(row.shown, r, 0);
    members->addWidget(row.color, r, 1);
    members->addWidget(row.amount, r, 2);
    const tForceMember member = row.member;
    row.color->OnPaint = [this, member](platform::Canvas& canvas) { ShowForceRow(member, canvas); };
    // The handlers take the index and fetch the row when called, so they hold no reference into
    // the vector that a reallocation could leave dangling.
    connect(row.shown, &QCheckBox::toggled, this, [this, k] { ForceMemberClick(forceRows_[k]); });
    connect(row.amount, &QCheckBox::toggled, this, [this, k] { ForceAmountClick(forceRows_[k]); });
    connect(row.color, &TPaintBox::Click, this, [this, k] { ForceColorClick(forceRows_[k]); });
  }
  page->addLayout(members, 1, 0, 1, 2);

  // The load and its centre.
  auto* load = new QGridLayout;
  // The place in this list is the index into Input: 0 to 2 are the X, Y and Z forces, 3 to 5 the
  // XY, YZ and ZX torques. Names, labels and the options must keep the same order.
  const char* const inputNames[] = {"EnterXforceEdit",   "EnterYforceEdit",   "EnterZforceEdit",
                                    "EnterXYtorqueEdit", "EnterYZtorqueEdit", "EnterZXtorqueEdit"};
  const char* const inputLabels[] = {"&X fore-aft", "&Y lateral", "&Z vertical", "XY torque", "YZ torque", "ZX torque"};
  for (int k = 0; k < 6; ++k) {
    ForceInputEdits[k] = new TNumberEdit(ForcePanel);
    ForceInputEdits[k]->setObjectName(inputNames[k]);
    auto* label = new QLabel(inputLabels[k], ForcePanel);
    // The buddy makes the ampersand in a label work: the shortcut of "&X fore-aft" moves the focus
    // to its edit. Labels without an ampersand have no shortcut.
    label->setBuddy(ForceInputEdits[k]);
    load->addWidget(label, k, 0);
    load->addWidget(ForceInputEdits[k], k, 1);
    connect(ForceInputEdits[k], &TNumberEdit::ValueEdited, this, [this, k](double v) { ForceInputChange(k, v); });
  }
  page->addLayout(load, 1, 2);

  auto* center = new QGroupBox("Center Pressure", ForcePanel);
  center->setObjectName("ForceCenterGroupBox");
  auto* centerGrid = new QGridLayout(center);
  ForceCenterUseCheckBox = new QCheckBox("Use point", center);
  ForceCenterUseCheckBox->setObjectName("ForceCenterUseCheckBox");
  centerGrid->addWidget(ForceCenterUseCheckBox, 0, 0, 1, 2);
  // The index k stands for X, Y, Z in that order, as in Center; the grid rows are k + 1 because
  // row 0 holds the "Use point" box.
  const char* const centerNames[] = {"ForceCenterXaxisEdit", "ForceCenterYaxisEdit", "ForceCenterZaxisEdit"};
  const char* const centerLabels[] = {"X-axis Fore-aft", "Y-Axis Lateral", "Z-axis Vertical"};
  for (int k = 0; k < 3; ++k) {
    ForceCenterEdits[k] = new TNumberEdit(center);
    ForceCenterEdits[k]->setObjectName(centerNames[k]);
    centerGrid->addWidget(new QLabel(centerLabels[k], center), k + 1, 0);
    centerGrid->addWidget(ForceCenterEdits[k], k + 1, 1);
    connect(ForceCenterEdits[k], &TNumberEdit::ValueEdited, this, [this, k](double v) { ForceCenterChange(k, v); });
  }
  page->addWidget(center, 2, 0, 1, 2);

  auto* status = new QVBoxLayout;
  CalculateForceLabel = new QLabel(ForcePanel);
  CalculateForceLabel->setObjectName("CalculateForceLabel");
  WhyNotButton = new QPushButton("&Why Not", ForcePanel);
  WhyNotButton->setObjectName("WhyNotButton");
  WhyNotButton->setAutoDefault(false);
  auto* help = new QPushButton("Help", ForcePanel);
  help->setObjectName("ForceHelpButton");
  help->setAutoDefault(false);
  status->addWidget(CalculateForceLabel);
  status->addWidget(WhyNotButton);
  status->addWidget(help);
  status->addStretch();
  page->addLayout(status, 2, 2);
  page->setRowStretch(3, 1);

  // Stores the choice before refilling, since ShowForcesTab reads the options back into the
  // controls; the other way round, the old choice would return. The refill also renews the status
  // line.
  connect(ForceRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!controlsReady_) return;
    Forces().fSides = ForceRadioGroup->ItemIndex();
    ShowForcesTab();
  });
  connect(ForceProblemRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!controlsReady_) return;
    Forces().fProblem = ForceProblemRadioGroup->ItemIndex();
    ShowForcesTab();
  });
  connect(ForceSAEunitsCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
    if (!controlsReady_) return;
    Forces().fSAEunits = checked;
    ShowForcesTab();
  });
  connect(ForceShowVectorsCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
    if (!controlsReady_) return;
    Forces().fVectors = checked;
    ShowForcesTab();
  });
  connect(ForceCenterUseCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
    if (controlsReady_) Forces().UseCenter = checked;
  });
  // Same check as the running status, but with the reasons spelled out.
  connect(WhyNotButton, &QPushButton::clicked, this, [this] { ShowForceStatus(true); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kForcesHelp); });
}

// Copies the options into the controls. The flag is restored to what it was, so the method can be
// called from a handler, where it is true, or from a wider fill that holds it false.
void TGeometry2controlForm::ShowForcesTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const tForceDisplayOptions& f = Forces();
  ForceRadioGroup->SetItemIndex(f.fSides);
  ForceProblemRadioGroup->SetItemIndex(f.fProblem);
  ForceSAEunitsCheckBox->setChecked(f.fSAEunits);
  ForceShowVectorsCheckBox->setChecked(f.fVectors);
  for (const tForceRow& row : forceRows_) {
    row.shown->setChecked(f.Member[row.member].On);
    // On and Amount are separate flags: a member's amount box keeps its tick whether or not the
    // member itself is shown.
    row.amount->setChecked(f.Amount[row.member]);
    row.color->update();
  }
  // The edit receives the stored number together with its text, so a load of 250.26 can read 250.3
  // while Input still holds 250.26.
  for (int k = 0; k < 6; ++k) ForceInputEdits[k]->ShowValue(f.Input[k], InputText(f.Input[k]));
  ForceCenterUseCheckBox->setChecked(f.UseCenter);
  for (int k = 0; k < 3; ++k) ForceCenterEdits[k]->ShowValue(f.Center[k], CenterText(f.Center[k]));
  // Comes after the fill but depends only on the options, so it is right even though the handlers
  // were silent.
  ShowForceStatus(false);
  SetControlsReady(ready);
}

// Finds the box text by member, as the paint callback knows only the member. A member without a
// row would be painted with empty text.
void TGeometry2controlForm::ShowForceRow(tForceMember member, platform::Canvas& canvas) {
  const tFlagColor& m = Forces().Member[member];
  const char* text = "";
  for (const tForceRow& row : forceRows_)
    if (row.member == member) text = row.boxText;
  PaintColorBox(canvas, m.On, text, m.Color, Working().Back);
}

// Asks for the shortcomings anew on each call, so the label cannot lag behind the options. An
// empty list means the calculation will be done, and the Why Not button is hidden. With explain
// set, each reason gets its own message: two reasons mean two messages, one after the other.
void TGeometry2controlForm::ShowForceStatus(bool explain) {
  const std::vector<std::string> reasons = ForceDisplayShortcomings(Forces());
  CalculateForceLabel->setText(reasons.empty() ? "Force calculations WILL be done"
                                               : "Force calculations will NOT be done");
  WhyNotButton->setVisible(!reasons.empty());
  if (explain)
    for (const std::string& reason : reasons) platform::ShowMessage(reason);
}

void TGeometry2controlForm::ForceMemberClick(const tForceRow& row) {
  if (!controlsReady_) return;
  Forces().Member[row.member].On = row.shown->isChecked();
  row.color->update();
  // Each stored change may add or remove a shortcoming, so the status is renewed here without
  // refilling the page.
  ShowForceStatus(false);
}

void TGeometry2controlForm::ForceAmountClick(const tForceRow& row) {
  if (!controlsReady_) return;
  Forces().Amount[row.member] = row.amount->isChecked();
  row.color->update();
  ShowForceStatus(false);
}

// Works without regard to controlsReady_, as only a click on the box leads here. The colour is
// changed in the options themselves, and the status line is left alone.
void TGeometry2controlForm::ForceColorClick(const tForceRow& row) {
  if (ProcessColorSelection(Forces().Member[row.member].Color, Working().Back, false)) row.color->update();
}

// Called for edits by the user with the number already read. The text is not written again, so
// typing is not disturbed.
void TGeometry2controlForm::ForceInputChange(int k, double value) {
  if (!controlsReady_) return;
  Forces().Input[k] = value;
  ShowForceStatus(false);
}

void TGeometry2controlForm::ForceCenterChange(int k, double value) {
  if (!controlsReady_) return;
  tForceDisplayOptions& f = Forces();
  f.Center[k] = value;
  // With the centre already in use, storing the coordinate is all there is to do; the box is
  // ticked.
  if (f.UseCenter) return;
  // A centre typed in is meant to be used.
  f.UseCenter = true;
  // With the flag clear, ticking the box does not run its handler, which is why UseCenter is set
  // directly above. The flag was true on entry, so true is also the state to return to.
  SetControlsReady(false);
  ForceCenterUseCheckBox->setChecked(true);
  SetControlsReady(true);
}
