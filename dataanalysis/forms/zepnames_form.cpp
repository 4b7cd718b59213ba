/*
 * Builds the dialog's controls once in the constructor and fills them from AnalysisState whenever
 * FormActivate runs. The setting handlers hold references into AnalysisState.Settings, so a change
 * lands there with no collecting step at closing; a role goes through AssignRole, which turns a
 * name into a variable number. namesReady_ joins the two halves: it stays false until FormActivate
 * has filled the controls, and the role, sign and number handlers do nothing while it is false.
 * The menu commands have no such gate, as filling the controls does not trigger them.
 * IdentifyVariableNames checks that there are variables to name before it opens the dialog,
 * ShowChannelNamesDialog does not.
 */
#include "dataanalysis/forms/zepnames_form.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "dataanalysis/forms/analysis_controls.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

using namespace analysis_controls;

constexpr int kFormWidth = 448, kFormHeight = 512;
// Both columns step down from kTop by kRowHeight. The fourteen role rows end at 34 + 14 * 26 =
// 398, above the Accept button at 512 - 44 = 468, so two more rows would still fit and a third
// would reach 476.
constexpr int kRowHeight = 26, kTop = 34;
// Stands first in a filled role combo, which shifts the variables by one: variable v is item v +
// 1. AssignRole and FormActivate both count on this shift.
constexpr const char* kNone = "(None)";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Ties a role to its combo. The combo text serves as object name and, with "Label" appended, names
// the caption label too; FormActivate finds the label again by that name, so the two must be built
// alike.
struct tRoleControl {
  tChannelRole role;
  const char* combo;
  const char* caption;
};
// The roles with a control, in the order they stand in the dialog.
constexpr tRoleControl kRoles[] = {
    {DistanceChan, "DistanceComboBox", "D&istance"},    {SpeedChan, "SpeedComboBox", "&Speed"},
    {RPMChan, "RPMComboBox", "&RPM"},                   {ThrottleChan, "ThrottleComboBox", "T&hrottle"},
    {SteeringChan, "SteeringComboBox", "St&eering"},    {NSteerChan, "NorSteerComboBox", "&NormalSteer"},
    {BrakeChan, "BrakeComboBox", "&Brake"},             {InGearChan, "InGearComboBox", "InG&ear"},
    {LateralGChan, "LateralComboBox", "&Lateral G"},    {LongGChan, "LongGComboBox", "Long &G"},
    {FrontLeftChan, "FrontLeftComboBox", "&Front Left"}, {FrontRightChan, "FrontRightComboBox", "Front Right"},
    {RearLeftChan, "RearLeftComboBox", "Rear Left"},    {RearRightChan, "RearRightComboBox", "Right Rear"},
};
// Roles 0 to 7 need the plot records; the others stay shown (and empty) without them.
constexpr std::size_t kRolesNeedingRecords = 8;

// Keeps at most eight characters, so a longer text loses its last digits on screen; the number
// passed to ShowValue beside it is not cut.
QString Fixed(double value, int decimals) { return Q(FixedPointText(value, 8, decimals).substr(0, 8)); }

// Index 0 is "Positive" and 1 "Negative", the order in which BuildSettings adds them. Signals are
// held back so that showing a stored sign does not write a new one.
void ShowSign(QComboBox* combo, bool positive) {
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(positive ? 0 : 1);
}

}  // namespace

TZepnamesForm::TZepnamesForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ZepnamesForm");
  setWindowTitle("Choose ZEP Variable Names");
  setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
  resize(kFormWidth, kFormHeight);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The layout manages only the menu bar and an empty stretch; the other controls stand at fixed
  // positions and do not move when the window is resized.
  layout->setMenuBar(MainMenu);
  layout->addStretch();
  BuildMenu();
  BuildRoles();
  BuildSettings();
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  AcceptButton->setGeometry(300, kFormHeight - 44, 90, 25);
  // Escape is given the same button as accepting, since the settings are already written by then
  // and there is nothing to discard.
  SetEscapeButton(AcceptButton);
  connect(AcceptButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
}

void TZepnamesForm::BuildRoles() {
  int top = kTop;
  for (const tRoleControl& r : kRoles) {
    QLabel* label = NewLabel(this, (std::string(r.combo) + "Label").c_str(), r.caption, {12, top + 3, 90, 17});
    QComboBox* combo = NewCombo(this, r.combo, {104, top, 110, 24});
    label->setBuddy(combo);
    // Indexed by role, not by row, so the table's order can change without touching AssignRole.
    // Roles missing from the table keep their null pointer.
    RoleComboBoxes[r.role] = combo;
    // A pick from the list takes effect at once; a typed name when the user leaves it.
    connect(combo, &QComboBox::activated, this, [this, role = r.role] { AssignRole(role); });
    // Needs an editable combo, as Qt returns a null line edit for any other. Leaving the field
    // after a pick may run AssignRole a second time, which stores the same number again.
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, role = r.role] { AssignRole(role); });
    top += kRowHeight;
  }
}

void TZepnamesForm::BuildSettings() {
  // The handlers below keep references to members of this object, so it must stay at the same
  // address for as long as the form lives.
  tChannelSettings& s = AnalysisState.Settings;
  const int left = 240, editLeft = 350;
  int top = kTop;
  // Makes one caption and number edit and moves the shared `top` down a row, so the order of the
  // calls is the order on screen.
  const auto edit = [&](const char* name, const char* caption, double& setting) {
    QLabel* label = NewLabel(this, (std::string(name) + "Label").c_str(), caption, {left, top + 3, 108, 17});
    TNumberEdit* box = NewEdit(this, name, {editLeft, top, 80, 24});
    label->setBuddy(box);
    connect(box, &TNumberEdit::ValueEdited, this, [this, &setting](double value) {
      if (namesReady_) setting = value;
    });
    top += kRowHeight;
    return box;
  };
  // The two entries are added before the signal is connected, so filling the list does not reach
  // SignChanged.
  const auto sign = [&](const char* name, const char* caption, double& setting) {
    NewLabel(this, (std::string(name) + "Label").c_str(), caption, {left, top + 3, 108, 17});
    QComboBox* combo = NewCombo(this, name, {editLeft, top, 80, 24});
    combo->addItems({"Positive", "Negative"});
    connect(combo, &QComboBox::currentTextChanged, this, [this, combo, &setting] { SignChanged(combo, setting); });
    top += kRowHeight;
    return combo;
  };
  SteeringScaleEdit = edit("SteeringScaleEdit", "Scale", s.SteeringScale);
  LeftSteerComboBox = sign("LeftSteerComboBox", "Left turn is:", s.LeftSteerSign);
  LeftLateralComboBox = sign("LeftLateralComboBox", "Left turn is:", s.LeftLateralSign);
  LongGBrakingComboBox = sign("LongGBrakingComboBox", "Braking is:", s.LongGBrakingSign);
  RevLimitEdit = edit("RevLimitEdit", "Re&v Limit", s.RevLimit);
  NewLabel(this, "BumpComboBoxLabel", "B&ump is ", {left, top + 3, 108, 17});
  BumpComboBox = NewCombo(this, "BumpComboBox", {editLeft, top, 80, 24});
  BumpComboBox->addItems({"Positive", "Negative"});
  // Not made with `sign`, because the pick must also refresh BumpEdit. The setting can hold any
  // size, but a pick stores only 1 or -1: with 2.5 stored and "Positive" shown, changing to
  // "Negative" gives -1.0 and the 2.5 is gone.
  connect(BumpComboBox, &QComboBox::currentTextChanged, this, [this] {
    if (!namesReady_) return;
    double& bump = AnalysisState.Settings.BumpSign;
    const std::string text = BumpComboBox->currentText().toStdString();
    if (text.starts_with("Pos")) bump = 1.0;
    else if (text.starts_with("Neg")) bump = -1.0;
    else return;
    BumpEdit->ShowValue(bump, Fixed(bump, 3));  // shown, not an edit of the value
  });
  top += kRowHeight;
  // Edits the same setting as BumpComboBox. It is created after that combo's handler, which uses
  // it, but the handler returns early until FormActivate has set namesReady_, and by then the
  // pointer is filled.
  BumpEdit = edit("BumpEdit", "Bump value", s.BumpSign);
  MinimumTempEdit = edit("MinimumTempEdit", "Minimum Tire Temp", s.MinimumTireTemp);
  MaximumTempEdit = edit("MaximumTempEdit", "Maximum Tire Temp", s.MaximumTireTemp);
}

// Compares only the first three letters and leaves the sign alone for other text, so a half-typed
// word such as "Po" changes nothing.
void TZepnamesForm::SignChanged(QComboBox* combo, double& sign) {
  if (!namesReady_) return;
  const std::string text = combo->currentText().toStdString();
  if (text.starts_with("Pos")) sign = 1.0;
  else if (text.starts_with("Neg")) sign = -1.0;
}

void TZepnamesForm::BuildMenu() {
  // The file menu of property sets has no commands yet: present but never shown.
  FileMenu = MainMenu->addMenu("&File");
  FileMenu->setObjectName("FileMenu");
  for (const char* caption : {"&New", "Open ...", "&Save", "Save &As ..."}) FileMenu->addAction(caption);
  for (int n = 1; n <= 9; ++n) FileMenu->addAction(Q("Used &" + std::to_string(n)));

  tChannelSettings& s = AnalysisState.Settings;
  // The name is copied into the object name and the items_ key at once, so a temporary string will
  // do for it. The setting is kept by reference and must outlive the action.
  const auto color = [this](QMenu* menu, const char* name, const char* caption, std::int32_t& setting) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    items_[name] = action;
    connect(action, &QAction::triggered, this, [&setting] {
      // A negative code means no colour was chosen and the setting stays. The background colour is
      // read when the command runs, not when the menu is built.
      const int code = PaletteDialog(setting, AnalysisState.Plot.BackgroundColor, false);
      if (code >= 0) setting = code;
    });
  };
  // Unlike the name, title and description are kept as bare pointers until the command runs, so
  // they must be string literals or live as long as the form.
  const auto value = [this](QMenu* menu, const char* name, const char* caption, const char* title,
                            const char* description, double& setting) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    items_[name] = action;
    connect(action, &QAction::triggered, this, [&setting, title, description] {
      // The dialog works on a copy, so the setting changes only when it returns true.
      double answer = setting;
      if (InputRealDialog(title, description, answer)) setting = answer;
    });
  };
  QMenu* driver = MainMenu->addMenu("&Driver controls");
  color(driver, "SteeringWheelColorItem", "&Steering wheel color ...", s.SteeringWheelColor);
  color(driver, "ThrottlePedalColorItem", "&Throttle pedal color ...", s.ThrottlePedalColor);
  color(driver, "BrakePedalColorItem", "&Brake pedal color ...", s.BrakePedalColor);
  color(driver, "RPMColorItem", "&RPM color ...", s.RPMColor);

  QMenu* traction = MainMenu->addMenu("&Traction circle");
  color(traction, "TractionDrawColorItem", "&Draw color ...", s.TractionDrawColor);
  color(traction, "TractionCircleColorItem", "&Circle color ...", s.TractionCircleColor);
  value(traction, "TractionMaxGItem", "Max &G value", "Max-G for traction circle", "", s.TractionMaxG);
  value(traction, "TractionCircle1Item", "Circle &1", "Inner traction circle", "", s.TractionCircle1);
  value(traction, "TractionCircle2Item", "Circle &2", "Outer traction circle", "", s.TractionCircle2);
  QMenu* smooth = traction->addMenu("&Smooth G forces");
  const std::pair<const char*, std::int32_t> smoothing[] = {
      {"&None", 0}, {"&Five-point smoothing", 5}, {"&Ten-point smoothing", 10}};
  for (const auto& [caption, points] : smoothing) {
    QAction* action = smooth->addAction(caption);
    action->setObjectName(Q("TractionSmooth" + std::to_string(points)));
    items_["TractionSmooth" + std::to_string(points)] = action;
    // The point count is copied into the handler, because the loop variable is gone by the time
    // the item is picked.
    connect(action, &QAction::triggered, this, [p = points] { AnalysisState.Settings.TractionSmoothing = p; });
  }

  QMenu* map = MainMenu->addMenu("&Map colors");
  color(map, "MapColorAccelerateItem", "&Accelerate ...", s.MapColorAccelerate);
  color(map, "MapColorBrakingItem", "&Brake ...", s.MapColorBraking);
  color(map, "MapColorCursorItem", "&Cursor ...", s.MapColorCursor);
  color(map, "MapColorBordersItem", "Bor&ders ...", s.MapColorBorders);

  QMenu* activity = MainMenu->addMenu("Driver Acti&vity Map");
  color(activity, "DampAccelHardColorItem", "&Accel hard color ...", s.DampAccelHardColor);
  color(activity, "DampAccelSoftColorItem", "Acc&el soft color ...", s.DampAccelSoftColor);
  value(activity, "DampAccelValueItem", "Accel &Value ...", "Acceleration Threshold",
        "Set value to distinguish hard acceleration from soft", s.DampAccelValue);
  color(activity, "DampBrakeHardColorItem", "&Brake hard color ...", s.DampBrakeHardColor);
  color(activity, "DampBrakeSoftColorItem", "Bra&ke soft color ...", s.DampBrakeSoftColor);
  value(activity, "DampBrakeValueItem", "Brake Va&lue ...", "Braking Threshold",
        "Set value to distinguish hard braking from soft", s.DampBrakeValue);
  color(activity, "DampCoastColorItem", "&Coast color ...", s.DampCoastColor);
  color(activity, "DampCoastOtherColorItem", "Coast &Other color ...", s.DampCoastOtherColor);
  value(activity, "DampCoastValueItem", "Coast Val&ue ...", "Coasting Threshold",
        "Set value to distinguish coasting values", s.DampCoastValue);
  color(activity, "DampThrottleColorItem", "&Throttle color ...", s.DampThrottleColor);
  color(activity, "DampSteeringColorItem", "&Steering color ...", s.DampSteeringColor);
  color(activity, "DampTireSpinColorItem", "Tire spin color ...", s.DampTireSpinColor);
  value(activity, "DampTireSpinValueItem", "Tire spin value ...", "Tirespin Threshold", "Set value to define Tire spin",
        s.DampTireSpinValue);

  QMenu* gears = MainMenu->addMenu("&Gears colors");
  const char* ordinals[] = {"&1st ...", "&2nd ...", "&3rd ...", "&4th ...", "&5th ...",
                            "&6th ...", "&7th ...", "&8th ...", "&9th ..."};
  for (int g = 1; g <= 9; ++g) {
    const std::string name = "Gear" + std::to_string(g) + "ColorItem";
    // Gears count from 1 and the captions from 0: gear 3 takes ordinals[2], "&3rd ...", is named
    // Gear3ColorItem and sets GearColor[3].
    color(gears, name.c_str(), ordinals[g - 1], s.GearColor[g]);
  }
  color(gears, "GearNoneColorItem", "&None ...", s.GearColorNone);
}

// Gives null for a name that was never registered, so callers must test the result. The File
// menu's entries are not registered.
QAction* TZepnamesForm::Item(const std::string& name) const {
  const auto found = items_.find(name);
  return found == items_.end() ? nullptr : found->second;
}

void TZepnamesForm::AssignRole(tChannelRole role) {
  if (!namesReady_) return;
  QComboBox* combo = RoleComboBoxes[role];
  const QString text = combo->currentText();
  // Item index less one is the variable number. With "(None)", "Speed", "RPM" in the list, "RPM"
  // is item 2 and gives 1, "(None)" gives -1 for no channel, and a text not found gives -1 - 1 =
  // -2, which the range test refuses. The match is on the whole text, and equal names give the
  // first.
  const int k = combo->findText(text, Qt::MatchExactly) - 1;
  const std::int32_t varLast = AnalysisState.Variables.VarLast;
  if (k >= -1 && k <= varLast && combo->count() > 0) {
    AnalysisState.StandardChannels[role] = k;
    return;
  }
  // A typed text that is no channel: said once, and the role keeps its channel shown.
  platform::ShowMessage("ZEPnames invalid name \"" + text.toStdString() + "\"");
  // The refused text never reached the state, so the stored number still tells which item to show
  // again; -1 + 1 selects "(None)".
  const std::int32_t present = AnalysisState.StandardChannels[role];
  const QSignalBlocker quiet(combo);
  if (combo->count() > 0) combo->setCurrentIndex(present + 1);
  else combo->setEditText("");
}

void TZepnamesForm::FormActivate() {
  CentreOnScreen();
  FileMenu->menuAction()->setVisible(false);
  // Must come before the first control is touched; otherwise showing the stored values would run
  // the handlers and write them back, the rounded texts included.
  namesReady_ = false;
  const tAnalysisVariables& variables = AnalysisState.Variables;
  const bool records = variables.PlotControlAllocated;
  for (std::size_t k = 0; k < std::size(kRoles); ++k) {
    QComboBox* combo = RoleComboBoxes[kRoles[k].role];
    const QSignalBlocker quiet(combo);
    combo->clear();
    // Counts positions in kRoles, not role values, so the roles that need records must stay the
    // first eight of the table.
    if (k < kRolesNeedingRecords) {
      combo->setVisible(records);
      if (QWidget* label = findChild<QLabel*>(Q(std::string(kRoles[k].combo) + "Label"))) label->setVisible(records);
    }
    // Without records the combo stays empty, lacking even "(None)", and AssignRole then refuses
    // whatever is typed.
    if (!records) continue;
    combo->addItem(kNone);
    for (std::int32_t v = 0; v <= variables.VarLast; ++v) {
      const tPlotControlRecord* record = variables.Record(v);
      const std::string name = record ? record->Name : variables.MasterList[static_cast<std::size_t>(v)];
      // Names are shown cut to AnalysisNameLength, and AssignRole searches these cut texts, so a
      // longer name typed in full is not found.
      combo->addItem(Q(name.substr(0, AnalysisNameLength)));
    }
    const std::int32_t present = AnalysisState.StandardChannels[kRoles[k].role];
    // A stored number outside the present variables is shown as "(None)" but not changed: with
    // VarLast 5 and a stored 9, the 9 stays until the user assigns the role.
    combo->setCurrentIndex(present >= 0 && present <= variables.VarLast ? present + 1 : 0);
  }
  const tChannelSettings& s = AnalysisState.Settings;
  SteeringScaleEdit->ShowValue(s.SteeringScale, Fixed(s.SteeringScale, 3));
  RevLimitEdit->ShowValue(s.RevLimit, Fixed(s.RevLimit, 0));
  // These three show "Positive" only from 1 upward, so a stored 0 or 0.5 reads as "Negative".
  ShowSign(LeftSteerComboBox, s.LeftSteerSign >= 1);
  ShowSign(LeftLateralComboBox, s.LeftLateralSign >= 1);
  ShowSign(LongGBrakingComboBox, s.LongGBrakingSign >= 1);
  // The bump may be any size, so its test is against 0: 0.5 and 0 both show "Positive".
  ShowSign(BumpComboBox, s.BumpSign >= 0);
  BumpEdit->ShowValue(s.BumpSign, Fixed(s.BumpSign, 3));
  MinimumTempEdit->ShowValue(s.MinimumTireTemp, Fixed(s.MinimumTireTemp, 3));
  MaximumTempEdit->ShowValue(s.MaximumTireTemp, Fixed(s.MaximumTireTemp, 3));
  // Last, once all the controls show the state; from here on an edit is the user's and is stored.
  namesReady_ = true;
}

// The form lives only for this call and its result is ignored, as the handlers have already stored
// the changes.
void ShowChannelNamesDialog() {
  TZepnamesForm form;
  platform::ShowModal(form);
}

void IdentifyVariableNames() {
  const tAnalysisState& st = AnalysisState;
  if (!st.Variables.PlotControlAllocated || st.Files.FileCount < 1) {
    platform::ShowMessage("DERuvir You must Open a file before naming variables.");
    return;
  }
  ShowChannelNamesDialog();
}

#include "moc_zepnames_form.cpp"
