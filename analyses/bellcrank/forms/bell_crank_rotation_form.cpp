/*
 * Lays out static and dynamic crank positions side by side and shows what the Rotation model
 * computes for the chosen side. The constructor only creates named, empty labels; ShowResults
 * later fills them from Rotation.Labels by object name, so the names here and in the model must
 * agree. Activation and a change of side both recompute first and then call ShowResults, while
 * Verify only displays messages.
 */
#include "analyses/bellcrank/forms/bell_crank_rotation_form.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/form_state_strings.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

constexpr int kMinimumWidth = 648, kMinimumHeight = 544;
// Row height, caption width and column width in pixels; the blocks and headings are placed from
// these, so changing one shifts them together.
constexpr int kRow = 20, kCaption = 104, kColumn = 76;

// One row of a block: its caption and the X, Y, Z of the static and dynamic places.
void PointRow(QWidget* parent, int y, const char* caption, const std::string& staticRow,
              const std::string& dynamicRow) {
  // The row names are prefixes: StaticP yields StaticPxLabel, StaticPyLabel and StaticPzLabel. An
  // empty static prefix leaves the first three columns blank, as the shadow rows need.
  NewLabel(parent, "", caption, {8, y, kCaption - 8, 18});
  const char* axes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    if (!staticRow.empty())
      NewLabel(parent, QString::fromStdString(staticRow + axes[i] + "Label"), {},
               {kCaption + i * kColumn, y, kColumn - 4, 18}, tLabelFont::Fixed);
    // The extra 8 pixels separate the two groups. The first dynamic column starts at 104 + 3 * 76
    // + 8 = 340, the same x as the Dynamic heading.
    NewLabel(parent, QString::fromStdString(dynamicRow + axes[i] + "Label"), {},
             {kCaption + (3 + i) * kColumn + 8, y, kColumn - 4, 18}, tLabelFont::Fixed);
  }
}

void Value(QWidget* parent, const char* name, int x, int y, int width) {
  NewLabel(parent, name, {}, {x, y, width, 18}, tLabelFont::Fixed);
}

// A spring or shock block: the member's two ends, its crank end's shadow, lengths, radius
// and turn.
QWidget* MemberPanel(QWidget* parent, const char* name, int y, const char* title, const char* first,
                     const char* second, const std::array<const char*, 13>& names) {
  // The order of names is fixed: entries 0 to 4 are row prefixes for PointRow, entries 5 to 12 are
  // complete label names. A list that is too short still compiles and leaves null pointers at the
  // end, so any change here has to be matched in both calls.
  QWidget* panel = NewPanel(parent, name, {0, y, 640, 8 * kRow});
  NewLabel(panel, "", title, {8, 0, 200, 18});
  PointRow(panel, kRow, first, names[0], names[1]);
  PointRow(panel, 2 * kRow, second, names[2], names[3]);
  PointRow(panel, 3 * kRow, "Shadow V", "", names[4]);
  NewLabel(panel, "", "Length", {8, 4 * kRow, kCaption - 8, 18});
  Value(panel, names[5], kCaption, 4 * kRow, kColumn - 4);
  Value(panel, names[6], kCaption + 3 * kColumn + 8, 4 * kRow, kColumn - 4);
  NewLabel(panel, "", "Change", {kCaption + kColumn, 4 * kRow, 60, 18});
  Value(panel, names[7], kCaption + 2 * kColumn, 4 * kRow, kColumn - 4);
  NewLabel(panel, "", "Verify", {kCaption + 4 * kColumn + 8, 4 * kRow, 50, 18});
  Value(panel, names[8], kCaption + 5 * kColumn + 8, 4 * kRow, kColumn - 4);
  Value(panel, names[9], 8, 5 * kRow, 3 * kColumn + kCaption);
  // Two values share this row: the first ends at 8 + 204 = 212, the second begins at 228.
  Value(panel, names[10], 8, 6 * kRow, 2 * kColumn + kCaption / 2);
  Value(panel, names[11], 3 * kColumn, 6 * kRow, 2 * kColumn + 20);
  NewLabel(panel, "", "Ratio", {8, 7 * kRow, kCaption - 8, 18});
  Value(panel, names[12], kCaption, 7 * kRow, 3 * kColumn);
  return panel;
}

}  // namespace

TGeoBellCrankRotationForm::TGeoBellCrankRotationForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoBellCrankRotationForm");
  setWindowTitle("Bell Crank Rotation analysis");
  // The object name is the key to the kept window state, so it has to be set before this call.
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  HelpContext = 3535;
  resize(820, 660);
  Value(this, "RideLabel", 8, 4, 200);
  Value(this, "SideLabel", 220, 4, 120);
  NewLabel(this, "", "Static", {kCaption, 26, kColumn, 18});
  NewLabel(this, "", "Dynamic", {kCaption + 3 * kColumn + 8, 26, kColumn, 18});
  NewLabel(this, "", "Verify", {kCaption + 6 * kColumn + 16, 26, kColumn, 18});
  PointRow(this, 48, "Pivot point P", "StaticP", "DynamicP");
  PointRow(this, 48 + kRow, "Pivot point Q", "StaticQ", "DynamicQ");
  Value(this, "VerifyPLabel", kCaption + 6 * kColumn + 16, 48, kColumn);
  Value(this, "VerifyQLabel", kCaption + 6 * kColumn + 16, 48 + kRow, kColumn);
  PointRow(this, 48 + 2 * kRow, "Center axis", "StaticI", "DynamicI");

  RodPanel = NewPanel(this, "RodPanel", {0, 48 + 3 * kRow, 640, 7 * kRow});
  PointRow(RodPanel, 0, "Point M rod", "StaticM", "DynamicM");
  PointRow(RodPanel, kRow, "Point W rod", "StaticW", "DynamicW");
  PointRow(RodPanel, 2 * kRow, "Shadow M", "", "AdjustB");
  NewLabel(RodPanel, "", "Rod length", {8, 3 * kRow, kCaption - 8, 18});
  Value(RodPanel, "StaticRodLabel", kCaption, 3 * kRow, kColumn - 4);
  Value(RodPanel, "DynamicRodLabel", kCaption + 3 * kColumn + 8, 3 * kRow, kColumn - 4);
  NewLabel(RodPanel, "", "Verify", {kCaption + 4 * kColumn + 8, 3 * kRow, 50, 18});
  Value(RodPanel, "VerifyMLabel", kCaption + 5 * kColumn + 8, 3 * kRow, kColumn - 4);
  Value(RodPanel, "VerifyRodRadiusLabel", 8, 4 * kRow, 3 * kColumn + kCaption);
  Value(RodPanel, "PivotMovementLabel", 8, 5 * kRow, 2 * kColumn + kCaption / 2);
  Value(RodPanel, "RotationBLabel", 3 * kColumn, 5 * kRow, 2 * kColumn + 20);

  // RodPanel starts at 108 and is 140 high, ending at 248; 4 pixels of space give 252. The shock
  // block follows at 416 and ends at 576, within the design height of 660.
  const int springTop = 48 + 10 * kRow + 4;
  SpringPanel = MemberPanel(this, "SpringPanel", springTop, "Spring", "Point V spring", "Point U spring",
                            {"StaticV", "DynamicV", "StaticU", "DynamicU", "AdjustA", "StaticSpringLengthLabel",
                             "DynamicSpringLengthLabel", "SpringDispLabel", "VerifyVLabel", "VerifySpringRadiusLabel",
                             "SpringMovementLabel", "RotationSpringLabel", "SpringRatioLabel"});
  // The shock lists U before V, the reverse of the spring, so its captions and row prefixes are
  // swapped together.
  ShockPanel = MemberPanel(this, "ShockPanel", springTop + 8 * kRow + 4, "Shock", "Point U shock", "Point V shock",
                           {"StaticShockU", "DynamicShockU", "StaticShockV", "DynamicShockV", "AdjustC",
                            "StaticShockLabel", "DynamicShockLabel", "ShockDispLabel", "VerifyRLabel",
                            "VerifyShockRadiusLabel", "ShockMovementLabel", "RotationShockLabel", "ShockRatioLabel"});

  DoneButton = NewButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  VerifyButton = NewButton("VerifyButton", "&Verify");
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 0, 80, 64});
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  // Every text gets its own message, one after another, and the labels stay as they are.
  connect(VerifyButton, &QPushButton::clicked, this, [this] {
    for (const std::string& text : Rotation.VerifyTexts()) platform::ShowMessage(text);
  });
  // Item 0 is Right, so index 0 passes true to ChooseSide. The guard ignores a Click raised while
  // FormActivate sets the starting side.
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!activated_) return;
    Rotation.ChooseSide(SideRadioGroup->ItemIndex() == 0);
    ShowResults();
  });
}

// Throws for an unknown name instead of returning null, whereas ShowResults skips it.
QLabel* TGeoBellCrankRotationForm::ValueLabel(const char* name) const {
  auto* label = findChild<QLabel*>(name);
  if (label == nullptr) throw std::runtime_error(std::string("no label ") + name);
  return label;
}

// Rotation.Record has to be filled before the showing, as the title reads it. Each showing starts
// on the right side, and Activate runs before ShowResults so that the labels take the new results.
void TGeoBellCrankRotationForm::FormActivate() {
  CentreOnScreen();
  activated_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  setWindowTitle(QString::fromStdString("Bell Crank Rotation analysis for " + Rotation.Record.Suspension_File_Name));
  SideRadioGroup->SetItemIndex(0);
  Rotation.Activate();
  ShowResults();
  FormResize();
  activated_ = true;
}

// Only the right-hand column follows the window width; the data blocks stay put. The side group is
// 64 high from y 72, ending at 136, which leaves 8 pixels above Verify.
void TGeoBellCrankRotationForm::FormResize() {
  const int left = width() - 96;
  DoneButton->setGeometry(left, 8, 80, 28);
  HelpButton->setGeometry(left, 40, 80, 28);
  SideRadioGroup->move(left, 72);
  VerifyButton->setGeometry(left, 144, 80, 28);
}

// A spring or shock that is not on the crank has its whole block hidden. findChild also reaches
// labels in a hidden block, so their texts are still updated.
void TGeoBellCrankRotationForm::ShowResults() {
  SpringPanel->setVisible(Rotation.SpringOnCrank);
  ShockPanel->setVisible(Rotation.ShockOnCrank);
  for (const auto& [name, text] : Rotation.Labels) {
    if (auto* label = findChild<QLabel*>(QString::fromStdString(name))) label->setText(QString::fromStdString(text));
  }
}

#include "moc_bell_crank_rotation_form.cpp"
