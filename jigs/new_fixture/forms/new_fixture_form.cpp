/*
 * Builds the fixture design dialog and carries typing and clicks from its controls to Design,
 * which holds the values. Most handlers go through Act, which runs one design operation and then
 * has ShowDesign copy the labels, edit texts, red marks, side and mode back to the controls.
 * Labels and edits are tied to Design by name alone, through LabelControls and EditControls, so a
 * renamed control loses its text unless Design uses the same name. Two members guard the refresh:
 * showing_ keeps it from being taken for user input, and typing_ spares the edit the user is in.
 */
#include "jigs/new_fixture/forms/new_fixture_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

// Indexed by the value of tNewFixtureTarget, as is the table of names below, so both must keep the
// order of that type. The ampersand marks the shortcut letter, which moves the focus to the edit
// set as the caption's buddy.
const char* const kTargetCaptions[kNewFixtureTargetCount] = {"&Hub track", "&Offset", "&Spacer", "&Camber",
                                                             "&Toe",       "&Lbj",    "C&aster"};
// Stems of the arrow buttons' object names; "Up" or "Down" is added when the buttons are made.
const char* const kUpDownNames[kNewFixtureTargetCount] = {
    "FixtureHubTrackUpDown", "FixtureOffsetUpDown", "FixtureSpacerUpDown", "FixtureCamberUpDown",
    "FixtureToeUpDown",      "FixtureLbjUpDown",    "FixtureCasterUpDown"};

}  // namespace

// The panels are made first and then placed, since the build methods also register each label and
// edit that ShowDesign looks up. Widgets belong to their Qt parents, so nothing here is deleted by
// hand.
TGeoSolveFixForm::TGeoSolveFixForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSolveFixForm");
  KeepStateIn(NewFixtureState.StateString);
  auto* root = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  root->addLayout(left, 1);
  root->addLayout(right);

  LowerAarmPanel = BuildPointPanel("LowerAarmPanel", {"SideLabel", "LowerForewardLabel", "LowerBallJointLabel",
                                                      "LowerRearwardLabel", "LowerLengthLabel", "LowerSizeLabel"});
  UpperAarmPanel = BuildPointPanel("UpperAarmPanel", {"UpperForewardLabel", "UpperBallJointLabel",
                                                      "UpperRearwardLabel", "UpperLengthLabel", "UpperSizeLabel"});
  HubPanel = BuildPointPanel("HubPanel", {"HubCenterLabel", "HubExtendLabel", "ContactLabel", "LockLabel", "LbjLabel",
                                          "SettingLabel", "LowerLabel", "LowerPerpLabel"});
  ResultPanel = BuildPointPanel("ResultPanel", {"UpperResultLabel", "LowerResultLabel", "SteerResultLabel",
                                                "UpperFixtureLabel", "LowerFixtureLabel", "SteerFixtureLabel"});
  CheckPanel = new QWidget(this);
  CheckPanel->setObjectName("CheckPanel");
  auto* checks = new QGridLayout(CheckPanel);
  checks->setContentsMargins(4, 2, 4, 2);
  for (int k = 0; k < 6; ++k) {
    const std::string name = "Check" + std::to_string(k + 1) + "Label";
    // Fills downward, three to a column: k = 4, Check5Label, goes to row 1, column 1.
    checks->addWidget(NewLabel(name.c_str(), CheckPanel, true), k % 3, k / 3);
  }
  EditFixturePanel = BuildEditFixturePanel();
  AarmPanel = BuildAarmPanel();
  FixturePanel = BuildFixturePanel();
  auto* lower = new QHBoxLayout;
  lower->addWidget(EditFixturePanel);
  lower->addWidget(AarmPanel);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(NewLabel("OriginalCheckLabel", this, true));
  bottom->addWidget(NewLabel("DistanceCheckLabel", this, true));
  for (QWidget* w : {LowerAarmPanel, UpperAarmPanel, HubPanel, ResultPanel, CheckPanel}) left->addWidget(w);
  left->addLayout(lower);
  left->addWidget(FixturePanel);
  left->addLayout(bottom);

  DoneButton = NewBoldButton("DoneButton", "&Done", "Leave the car as it is");
  ComputeButton = NewButton("ComputeButton", "Co&mpute", "Write the designed upright into the car");
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);
  SideRadioGroup = new QGroupBox(this);
  SideRadioGroup->setObjectName("SideRadioGroup");
  auto* sides = new QVBoxLayout(SideRadioGroup);
  const char* sideCaptions[2] = {"&Right", "&Left"};
  for (int i = 0; i < 2; ++i) {
    QRadioButton* b = SideButtons[static_cast<std::size_t>(i)] = new QRadioButton(sideCaptions[i], SideRadioGroup);
    b->setObjectName(i == 0 ? "SideRight" : "SideLeft");
    sides->addWidget(b);
    // Wired to clicked, which setChecked does not emit, so ShowDesign can set the side without
    // calling SetSide again. The index i is 0 for right and 1 for left, the same numbering by
    // which ShowDesign picks the button from Design.Side.
    connect(b, &QRadioButton::clicked, this, [this, i] { Act([&] { Design.SetSide(i); }); });
  }
  EditPanel = BuildEditPanel();
  right->addWidget(DoneButton);
  right->addWidget(ComputeButton);
  right->addWidget(SideRadioGroup);
  right->addWidget(EditPanel);
  right->addStretch(1);

  connect(DoneButton, &QPushButton::clicked, this, [this] {
    Design.Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  // Calls InOneBox itself instead of Act, because a refresh is wanted only when Implement returns
  // false and the form stays open. On success Accepted is set before the form closes.
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    bool written = false;
    platform::InOneBox([&] { written = Design.Implement(); });
    if (!written) return ShowDesign();  // said; the form stays open
    Design.Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  resize(640, 720);
}

// The refresh is part of the call, so handlers need no ShowDesign of their own, and whatever must
// steer the refresh, such as typing_, has to be set before Act and cleared after it.
template <class F>
void TGeoSolveFixForm::Act(F&& action) {
  platform::InOneBox(std::forward<F>(action));
  ShowDesign();
}

// Registers the label under its object name. A name used twice would leave only the later label in
// the map, and the earlier one would no longer be updated.
QLabel* TGeoSolveFixForm::NewLabel(const char* name, QWidget* parent, bool fixedPitch) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // The number columns line up only in a font whose characters advance alike.
  if (fixedPitch) label->setFont(platform::FixedPitchFont());
  LabelControls[name] = label;
  return label;
}

// The handler keeps its own std::string copy of the name, because some callers pass the characters
// of a temporary string that is gone by the time the user types.
TNumberEdit* TGeoSolveFixForm::NewEdit(const char* name, QWidget* parent) {
  auto* e = new TNumberEdit(parent);
  e->setObjectName(name);
  e->setMaximumWidth(90);
  EditControls[name] = e;
  // A refused text shows red over the design's colours at once.
  connect(e, &QLineEdit::textChanged, this, [e] {
    if (!e->HoldsNumber()) e->setStyleSheet("background-color: red; color: black;");
  });
  // Only a number the box holds reaches the design; the design's own writes (ShowValue)
  // pass unseen.
  connect(e, &TNumberEdit::ValueEdited, this, [this, e, n = std::string(name)] {
    if (showing_) return;
    // Act refreshes the controls before it returns, so the mark must cover the whole call; without
    // it the design's formatted text could replace what the user is halfway through typing.
    typing_ = e;
    Act([&] { Design.EditChange(n, e->TextInForce().toStdString()); });
    typing_ = nullptr;
  });
  return e;
}

// The labels are stacked in the order of the list, without spacing, so the list order is the order
// of the lines on the screen.
QWidget* TGeoSolveFixForm::BuildPointPanel(const char* name, std::initializer_list<const char*> labels) {
  auto* panel = new QWidget(this);
  panel->setObjectName(name);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setSpacing(0);
  for (const char* label : labels) rows->addWidget(NewLabel(label, panel, true));
  return panel;
}

QWidget* TGeoSolveFixForm::BuildEditPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("EditPanel");
  auto* rows = new QVBoxLayout(panel);
  StoreFixButton = NewButton("StoreFixButton", "Do &Fixture", "The designed points in fixture coordinates");
  ZeroButton = NewButton("ZeroButton", "&Zero", "Zero camber, toe and LBJ angle and the height adjustment");
  rows->addWidget(StoreFixButton);
  rows->addWidget(NewLabel("LbjCheckLabel", panel, true));
  rows->addWidget(ZeroButton);
  QLabel* crud = NewLabel("CrudDefineLabel", panel, false);
  crud->setText("Adjust Height");
  rows->addWidget(crud);
  // This edit and AdjustEdit need no handler here: NewEdit already sends their numbers to
  // Design.EditChange under these names.
  rows->addWidget(NewEdit("CrudEdit", panel));
  NewLabel("CrudLabel", panel, false);  // no caption: the design gives it none
  rows->addWidget(LabelControls["CrudLabel"]);
  rows->addWidget(NewEdit("AdjustEdit", panel));
  connect(StoreFixButton, &QPushButton::clicked, this, [this] { Act([&] { Design.DoFixture(); }); });
  connect(ZeroButton, &QPushButton::clicked, this, [this] { Act([&] { Design.Zero(); }); });
  return panel;
}

QWidget* TGeoSolveFixForm::BuildEditFixturePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("EditFixturePanel");
  auto* grid = new QGridLayout(panel);
  const char* rows[3] = {"Upper Ball Joint", "Lower Ball Joint", "Steering Tie-rod"};
  for (int r = 0; r < 3; ++r) {
    // A plain QLabel, not one from NewLabel, so it stays out of LabelControls and the design
    // cannot change its text.
    grid->addWidget(new QLabel(rows[r], panel), r, 0);
    for (int a = 0; a < 3; ++a) {
      // The subscript picks one letter, so r = 1 and a = 2 give "EditFixtureEdit2zEdit".
      const std::string name = "EditFixtureEdit" + std::to_string(r + 1) + "xyz"[a] + "Edit";
      grid->addWidget(NewEdit(name.c_str(), panel), r, a + 1);
    }
  }
  return panel;
}

QWidget* TGeoSolveFixForm::BuildAarmPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("AarmPanel");
  auto* grid = new QGridLayout(panel);
  grid->addWidget(new QLabel("Front Arm", panel), 0, 0, 1, 2);
  grid->addWidget(NewEdit("AarmFrontEdit", panel), 1, 0);
  grid->addWidget(NewEdit("AarmRearEdit", panel), 1, 1);
  grid->addWidget(new QLabel("Perp / Offset", panel), 2, 0, 1, 2);
  grid->addWidget(NewEdit("AarmPerpEdit", panel), 3, 0);
  grid->addWidget(NewEdit("AarmOffsetEdit", panel), 3, 1);
  return panel;
}

QWidget* TGeoSolveFixForm::BuildFixturePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("FixturePanel");
  auto* grid = new QGridLayout(panel);
  for (int t = 0; t < kNewFixtureTargetCount; ++t) {
    const auto target = static_cast<tNewFixtureTarget>(t);
    auto* caption = new QLabel(kTargetCaptions[t], panel);
    QLineEdit* edit = NewEdit(NewFixtureTargetEdit(target), panel);
    caption->setBuddy(edit);
    // Each target takes a block two rows high and three columns wide, four blocks to a line.
    // Target 5 gets row 2, column 3: its caption spans columns 3 to 5, with the edit below in
    // column 3 and the arrows in columns 4 and 5.
    const int row = t / 4 * 2, column = t % 4 * 3;
    grid->addWidget(caption, row, column, 1, 3);
    grid->addWidget(edit, row + 1, column);
    // up is 0 for the left arrow, named Down, and 1 for the right arrow, named Up; the same value
    // picks the place in UpDowns and goes to StepTarget.
    for (int up = 0; up < 2; ++up) {
      auto* b = new QToolButton(panel);
      b->setObjectName(QString(kUpDownNames[t]) + (up ? "Up" : "Down"));
      b->setArrowType(up ? Qt::RightArrow : Qt::LeftArrow);
      UpDowns[static_cast<std::size_t>(t)][static_cast<std::size_t>(up)] = b;
      grid->addWidget(b, row + 1, column + 1 + up);
      connect(b, &QToolButton::clicked, this, [this, target, up] { Act([&] { Design.StepTarget(target, up); }); });
    }
  }
  FixtureComboBox = new QComboBox(panel);
  FixtureComboBox->setObjectName("FixtureComboBox");
  for (const char* item : kNewFixtureModeNames) FixtureComboBox->addItem(item);
  // Connected after the items are added: the first item moves the index from -1 to 0, and that
  // signal could otherwise reach SetDesignMode while the form is still being built.
  connect(FixtureComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!showing_) Act([&] { Design.SetDesignMode(index); });
  });
  FixtureRedoButton = NewButton("FixtureRedoButton", "Re&do", "Design the upright for the targets");
  connect(FixtureRedoButton, &QPushButton::clicked, this, [this] { Act([&] { Design.Redo(); }); });
  // Columns 9 and 10 of the second line of blocks are free because target 6, the last caption in
  // the table, ends at column 8. An eighth target would land on these two controls.
  grid->addWidget(FixtureComboBox, 2, 9, 1, 2);
  grid->addWidget(FixtureRedoButton, 3, 9, 1, 2);
  return panel;
}

// Design is only read here. A label or edit that has no entry under its name keeps the text it
// has, and a design label without a control is skipped.
void TGeoSolveFixForm::ShowDesign() {
  // Raised for the whole refresh, since setting the combo box index, or an edit's value, can
  // signal a change that would call back into Design and start another refresh.
  showing_ = true;
  for (const auto& [name, text] : Design.Labels)
    if (const auto it = LabelControls.find(name); it != LabelControls.end())
      it->second->setText(QString::fromStdString(text));
  for (const auto& [name, e] : EditControls) {
    const auto text = Design.EditTexts.find(name);
    // The edit the user types in keeps its text and cursor.
    if (text != Design.EditTexts.end() && e != typing_ && e->text().toStdString() != text->second) {
      double value = 0.0;
      TextToReal(text->second, value);
      e->ShowValue(value, QString::fromStdString(text->second));
    }
    // Red while the box refuses its text or the design finds its number wrong.
    const auto red = Design.EditRed.find(name);
    const bool wrong = !e->HoldsNumber() || (red != Design.EditRed.end() && red->second);
    // Done for every edit, including the one being typed in: that one keeps its text but still
    // takes the colour the design's verdict gives it.
    e->setStyleSheet(wrong ? "background-color: red; color: black;" : "background-color: white; color: black;");
  }
  SideButtons[static_cast<std::size_t>(Design.Side)]->setChecked(true);
  FixtureComboBox->setCurrentIndex(Design.DesignMode);
  showing_ = false;
}

// The title is read from Design.Geometry before Activate runs, so the file name must already be in
// place when the form is activated.
void TGeoSolveFixForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Fixture computations for " + Design.Geometry.Suspension_File_Name));
  Act([&] { Design.Activate(); });
}

void TGeoSolveFixForm::FormDeactivate() { Design.Deactivate(); }

#include "moc_new_fixture_form.cpp"
