// The older geometry control dialog's frame (menus, buttons, activation) and its file,
// value, layout and highlight controls.

#include "mainwindow/controls/forms/geometry_control_form.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/small_dialogs.h"
#include "mainwindow/controls/control_dialog_parts.h"
#include "mainwindow/controls/control_dialog_start.h"
#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "mainwindow/controls/geometry_dialog_options.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"

namespace {

using R = TGeoDisplayOptionsRecord;

// The constructor asks for this size; FormActivate centres by the width and height the window
// really has, which the layout's minimum size may have made larger.
constexpr int kFormWidth = 639, kFormHeight = 550;
constexpr int kValueColumns = 3;
// Layout numbers as the display options store them. ShowLayout turns them into list indices 0 and
// 1, and ScreenLayoutChange turns the list texts back into them, so another layout needs an entry
// in both routines and in the list.
constexpr int kFullScreenLayout = 13, kThreeDviewsLayout = 104;
// The two factors are reciprocals, so a step up followed by a step down brings the scale back,
// apart from rounding: 0.2 becomes 0.3 and then 0.2 again.
constexpr double kScaleUp = 1.5, kScaleDown = 2.0 / 3.0;
constexpr std::size_t kHighlightLength = 8;

// One row of the values table. The member pointer names the int of the options record that the box
// stands for, which lets ShowValuesPanel and ValueCheckBoxClick serve all rows with the same code.
struct tValueBox {
  const char* name;
  const char* caption;
  int R::* field;
};
// Table order is screen order: BuildValuesPanel places these boxes between Derivatives and Rotate
// and fills the grid column by column. Those two are not in the table because vSecond and vRotate
// are bool and do not fit an int member pointer.
constexpr tValueBox kValueBoxes[] = {
    {"CamberValueCheckBox", "Camber", &R::vCamber},
    {"SteerValueCheckBox", "Steer", &R::vSteer},
    {"NetSteerValueCheckBox", "Net Steer", &R::vNetSt},
    {"ScrubValueCheckBox", "Scrub", &R::vScrub},
    {"NetScrubValueCheckBox", "Net Scrub", &R::vNetSc},
    {"InsCenValueCheckBox", "Instant Center", &R::vIC},
    {"RollCenterValueCheckBox", "Roll Center", &R::vRC},
    {"JackForceValueCheckBox", "Jacking Force", &R::vJack},
    {"SVSAvalueCheckBox", "Side-View Swing-Arm", &R::vSVSA},
    {"SpringValueCheckBox", "Spring", &R::vSpring},
    {"ShockValueCheckBox", "Shock", &R::vShock},
    {"DataPotValueCheckBox", "Data Poten.", &R::vData},
    {"ARBarValueCheckBox", "Anti-Roll Bar Twist", &R::vBar},
    {"PlungeValueCheckBox", "Half-shaft Plunge", &R::vPlunge},
    {"ClearValueCheckBox", "Clearance", &R::vClear},
    {"CasterValueCheckBox", "Caster", &R::vCaster},
    {"KingpinValueCheckBox", "Kingpin Axis", &R::vKingpin},
};

// Suggestions for an editable list, so other names can be typed. Each one fits the eight
// characters HighlightChange keeps ("Ackerman" fills them exactly); a longer entry would be stored
// cut short.
const char* const kHighlightItems[] = {"Chassis", "SteRack", "Upright", "Steer", "Upper", "Lower",
                                       "Spring",  "Shock",   "Poten",   "Halfs", "Arb",   "Kingpin",
                                       "IC",      "SVSA",    "Roll",    "Ackerman"};

// The object name is copied into a QString, so a caller may pass the buffer of a temporary string.
// Without a hint the tool tip is empty and Qt shows none.
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setToolTip(hint);
  return box;
}

// Text for display alone: ShowValue gets it beside the number itself, and vScale in the working
// copy is not rounded to match.
QString ScaleText(double scale) { return QString::fromStdString(CutText(FixedPointText(scale, 8, 3), 8)); }

}  // namespace

// Builds the widgets but fills in no option; that waits for FormActivate. The show routines use
// the pointers set by the panel builders without a null check, so every builder has to run here.
// controlsReady_ is still false, so a signal raised while building stores nothing.
TGeometryControlForm::TGeometryControlForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeometryControlForm");
  setWindowTitle("GeometryControlForm");
  auto* page = new QVBoxLayout(this);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu1");
  page->setMenuBar(MainMenu);

  auto* top = new QHBoxLayout;
  top->addWidget(BuildFilePanel(), 0, Qt::AlignTop);
  top->addWidget(BuildValuesPanel(), 1);
  top->addWidget(BuildButtons(), 0, Qt::AlignTop);
  page->addLayout(top);
  page->addWidget(BuildLayoutPanel());
  auto* middle = new QHBoxLayout;
  middle->addWidget(BuildPartsPanel(), 1);
  middle->addWidget(BuildSketchPanel());
  page->addLayout(middle);
  auto* bottom = new QHBoxLayout;
  DudiRCCheckBox = NewCheckBox(this, "DudiRCCheckBox", "&Dudi RC", "Mark the roll centre of every file");
  connect(DudiRCCheckBox, &QCheckBox::clicked, this, &TGeometryControlForm::DudiRCCheckBoxClick);
  bottom->addWidget(DudiRCCheckBox);
  bottom->addWidget(BuildHighlightPanel(), 1);
  page->addLayout(bottom);
  // Needs the MainMenu made above, and fills comboItems_ and defineItems_, which ShowComboMenu
  // uses without a check.
  BuildMenus();
  resize(kFormWidth, kFormHeight);
}

// Refers to the shared GeometryDialogState, not to a copy held by this form, so a write through it
// is at once visible to the paint callbacks, the show routines and the parts panel.
TGeoDisplayOptionsRecord& TGeometryControlForm::Working() { return GeometryDialogState.Working.Display; }

// The parameter refers straight to a colour field of the working copy. A negative result means
// nothing was picked: the field keeps its colour and the caller skips its repaint.
bool TGeometryControlForm::ProcessColorSelection(int& color) {
  const int picked = PaletteDialog(color, Working().Back, false);
  if (picked < 0) return false;
  color = picked;
  return true;
}

QWidget* TGeometryControlForm::BuildButtons() {
  auto* column = new QWidget(this);
  column->setObjectName("ButtonColumn");
  auto* buttons = new QVBoxLayout(column);
  buttons->setContentsMargins(0, 0, 0, 0);
  QPushButton* accept = NewBoldButton("AcceptButton", "&Accept", "Use these choices");
  QPushButton* cancel = NewButton("CancelButton", "Cancel", "Leave the choices as they were");
  QPushButton* byDefault = NewButton("DefaultButton", "Default", "The standard choices");
  // setParent makes the column the owner, so the buttons are deleted along with it.
  for (QPushButton* button : {accept, cancel, byDefault}) {
    button->setParent(column);
    buttons->addWidget(button);
  }
  SetEscapeButton(cancel);
  connect(accept, &QPushButton::clicked, this, &TGeometryControlForm::AcceptButtonClick);
  connect(cancel, &QPushButton::clicked, this, &TGeometryControlForm::CancelButtonClick);
  connect(byDefault, &QPushButton::clicked, this, &TGeometryControlForm::DefaultButtonClick);
  return column;
}

void TGeometryControlForm::BuildMenus() {
  QMenu* combinations = MainMenu->addMenu("&Combinations");
  combinations->menuAction()->setObjectName("CombinationMenu");
  QMenu* define = MainMenu->addMenu("&Replace combos");
  define->menuAction()->setObjectName("DefineMenu");
  // Combinations are numbered from 1 and the arrays from 0, hence n - 1 throughout. The lambdas
  // take n by value because the loop variable is gone when a menu entry is chosen.
  for (int n = 1; n <= 9; ++n) {
    const std::string number = std::to_string(n);
    comboItems_[n - 1] = combinations->addAction(QString::fromStdString("&" + number + " combo"));
    comboItems_[n - 1]->setObjectName(QString::fromStdString("Combo" + number));
    connect(comboItems_[n - 1], &QAction::triggered, this, [this, n] { ComboClick(n); });
    defineItems_[n - 1] = define->addAction(QString::fromStdString("&" + number + " define"));
    defineItems_[n - 1]->setObjectName(QString::fromStdString("Define" + number));
    connect(defineItems_[n - 1], &QAction::triggered, this, [this, n] { DefineClick(n); });
  }
  combinations->addSeparator();
  QAction* byDefault = combinations->addAction("&Default");
  byDefault->setObjectName("ComboDefault");
  // The default takes the same path as a numbered combination, but it has no slot in comboItems_,
  // so ShowComboMenu does not rename or hide it.
  connect(byDefault, &QAction::triggered, this, [this] { ComboClick(kDefaultCombination); });
}

// Starts a session: FileCount, FileNames and DudiRC must be set by the caller before this runs.
// The snapshot is taken before the options are loaded, and the handlers stay off until every
// control has been filled.
void TGeometryControlForm::FormActivate() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->geometry();
    // Centres the dialog, less 40 pixels of height, and keeps the result from going negative. On a
    // 1920 by 1080 screen a 639 by 550 dialog goes to x = 640, y = 245; on a screen smaller than
    // the dialog the coordinate is 0.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
  SetControlsReady(false);
  Accepted = false;
  opened_ = TakeControlDialogSnapshot();
  // DudiRC is a member of this form that its check box changes directly, so LeaveUnchanged needs
  // its own copy next to the snapshot.
  givenDudiRC_ = DudiRC;
  ShowComboMenu();
  LoadDialogOptions();
  DudiRCCheckBox->setChecked(DudiRC);
  RefreshDialog();
  // The real names replace the "Geometry file #n" captions here because ShowFileRow sets
  // visibility and check marks but no text. Rows beyond FileCount get a caption too, but stay
  // hidden.
  for (int n = 1; n <= 5; ++n)
    fileChecks_[n - 1]->setText(QString::fromStdString("&" + std::to_string(n) + " " + FileNames[n - 1]));
  SetControlsReady(true);
}

// Refills the controls from the working copy. The Dudi RC box and the combination menus are not
// part of it; FormActivate and ShowComboMenu see to those.
void TGeometryControlForm::RefreshDialog() {
  // The former state is restored at the end instead of plain true, because FormActivate,
  // ComboClick and DefaultButtonClick call this with the handlers already off and need them to
  // stay off.
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const bool sketching = Working().Sketch >= 1;
  SketchFeaturesCheckBox->setChecked(sketching);
  CarTypeComboBox->setEnabled(sketching);
  // The list shows the body the options hold; bodies it does not list show as none picked.
  const int vehicle = Working().Vehicle;
  // "No" is the fourth entry, so body 0 gives index 3, while bodies 1 to 3 give 0 to 2: body 2
  // selects "2 Sedan - Left-hand drive". Index -1 clears the choice.
  CarTypeComboBox->setCurrentIndex(vehicle == 0 ? 3 : (vehicle >= 1 && vehicle <= 3 ? vehicle - 1 : -1));
  for (tSketchRow& row : sketchRows_) ShowSketchRow(row);
  ShowValuesPanel();
  ShowPartsPanel();
  for (int n = 1; n <= 5; ++n) ShowFileRow(n);
  ShowLayout();
  ShowHighlight();
  SetControlsReady(ready);
}

// The copy is stored and Accepted set before the form closes, so both are in place when the caller
// goes on. DudiRC needs no step here, since its check box has already written it.
void TGeometryControlForm::AcceptButtonClick() {
  StoreDialogOptions();
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

void TGeometryControlForm::CancelButtonClick() {
  LeaveUnchanged();
  CloseForm(QDialog::Rejected);
}

// Puts back the two things a session can change outside the working copy: the program state held
// in the snapshot, and DudiRC. It relies on FormActivate having filled opened_ and givenDudiRC_.
void TGeometryControlForm::LeaveUnchanged() {
  RestoreControlDialogSnapshot(opened_);
  DudiRC = givenDudiRC_;
  Accepted = false;
}

void TGeometryControlForm::DefaultButtonClick() {
  // The defaults reach the program's options at once; Cancel puts them back.
  DefaultDisplayOptions();
  const bool ready = controlsReady_;
  SetControlsReady(false);
  // The working copy still holds the old choices at this point. Loading it again brings the
  // defaults in, and the refresh then shows them; without the load, Accept would store the old
  // choices over the defaults.
  LoadDialogOptions();
  RefreshDialog();
  SetControlsReady(ready);
}

// A recall that fails returns before anything is redrawn, so the dialog goes on showing the
// working copy as it was.
void TGeometryControlForm::ComboClick(int n) {
  if (!RecallComboString(n)) return;
  const bool ready = controlsReady_;
  SetControlsReady(false);
  RefreshDialog();
  SetControlsReady(ready);
}

// A saved combination can change a caption or make a hidden entry visible, so both menus are
// brought up to date after a successful save.
void TGeometryControlForm::DefineClick(int n) {
  if (SaveComboString(n)) ShowComboMenu();
}

void TGeometryControlForm::ShowComboMenu() {
  for (int n = 1; n <= 9; ++n) {
    const tCombinationItem item = CombinationItem(n);
    // Only the recall entry is hidden. The matching entry under Replace combos stays, so an unused
    // number can still be given a combination.
    if (!item.Visible) {
      comboItems_[n - 1]->setVisible(false);
      continue;
    }
    // An item without a caption keeps the text it has, which at first is "1 combo" and "1 define"
    // for number 1.
    if (item.Caption) {
      comboItems_[n - 1]->setText(QString::fromStdString(*item.Caption));
      defineItems_[n - 1]->setText(QString::fromStdString(*item.Caption));
    }
    comboItems_[n - 1]->setVisible(true);
  }
}

QWidget* TGeometryControlForm::BuildFilePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("GeoFilePanel");
  panel->setToolTip("Choose the Geometry files to be shown");
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    QCheckBox* box = NewCheckBox(panel, ("GeoFile" + number + "CheckBox").c_str(),
                                 QString::fromStdString("Geometry file #&" + number));
    auto* colour = new TPaintBox(panel);
    colour->setObjectName(QString::fromStdString("File" + number + "PaintBox"));
    colour->setToolTip(QString::fromStdString("Color for file #" + number));
    colour->setFixedSize(64, 18);
    // The callback reads the flag, colour and background at paint time, so a plain update() is
    // enough after a change to the working copy.
    colour->OnPaint = [this, n](platform::Canvas& canvas) {
      if (FileCount < n) return;  // a row without its file paints nothing
      const tFlagColor& file = Working().Data[n - 1];
      PaintColorBox(canvas, file.On, "File " + std::to_string(n), file.Color, Working().Back);
    };
    connect(box, &QCheckBox::clicked, this, [this, n] { GeoFileCheckBoxClick(n); });
    connect(colour, &TPaintBox::Click, this, [this, n] { FilePaintBoxClick(n); });
    grid->addWidget(box, n - 1, 0);
    grid->addWidget(colour, n - 1, 1);
    fileChecks_[n - 1] = box;
    filePaints_[n - 1] = colour;
  }
  return panel;
}

// The check mark is set for hidden rows as well, so it agrees with the working copy whether or not
// the file is open. FileCount 2 shows rows 1 and 2 and hides 3 to 5.
void TGeometryControlForm::ShowFileRow(int n) {
  const bool loaded = FileCount >= n;
  fileChecks_[n - 1]->setVisible(loaded);
  filePaints_[n - 1]->setVisible(loaded);
  fileChecks_[n - 1]->setChecked(Working().Data[n - 1].On);
  filePaints_[n - 1]->update();
}

void TGeometryControlForm::GeoFileCheckBoxClick(int n) {
  if (!controlsReady_) return;
  Working().Data[n - 1].On = fileChecks_[n - 1]->isChecked();
  // The colour box is drawn from the On flag too, so it has to be repainted along with the check
  // mark.
  ShowFileRow(n);
}

void TGeometryControlForm::FilePaintBoxClick(int n) {
  if (ProcessColorSelection(Working().Data[n - 1].Color)) ShowFileRow(n);
}

QWidget* TGeometryControlForm::BuildValuesPanel() {
  auto* panel = new QGroupBox("Values", this);
  panel->setObjectName("ValuesPanel");
  auto* grid = new QGridLayout(panel);
  derivatives_ =
      NewCheckBox(panel, "DerivativesValueCheckBox", "&Derivatives", "Show Motion Ratios and RideCamber, etc,");
  rotate_ = NewCheckBox(panel, "RotateValueCheckBox", "&Rotate", "Move values with chassis");
  connect(derivatives_, &QCheckBox::clicked, this, [this] { ValueFlagClick(derivatives_, &R::vSecond); });
  connect(rotate_, &QCheckBox::clicked, this, [this] { ValueFlagClick(rotate_, &R::vRotate); });
  std::vector<QCheckBox*> boxes{derivatives_};
  for (const tValueBox& value : kValueBoxes) {
    QCheckBox* box = NewCheckBox(panel, value.name, value.caption);
    valueRows_.push_back({box, value.field});
    boxes.push_back(box);
  }
  // Each handler keeps an index and looks its row up at the click, so it does not depend on where
  // the vector holds its elements.
  for (std::size_t k = 0; k < valueRows_.size(); ++k)
    connect(valueRows_[k].check, &QCheckBox::clicked, this, [this, k] { ValueCheckBoxClick(valueRows_[k]); });
  boxes.push_back(rotate_);
  // Rounded up so that the last column may be short: 17 table rows plus Derivatives and Rotate
  // make 19 boxes, and (19 + 2) / 3 gives 7 rows. Box 7, Roll Center, then starts column 1, and
  // Rotate, box 18, lands in row 4 of column 2.
  const int rows = (static_cast<int>(boxes.size()) + kValueColumns - 1) / kValueColumns;
  for (std::size_t k = 0; k < boxes.size(); ++k)
    grid->addWidget(boxes[k], static_cast<int>(k) % rows, static_cast<int>(k) / rows);
  ValueScaleEdit = new TNumberEdit(panel);
  ValueScaleEdit->setObjectName("ValueScaleEdit");
  ValueScaleEdit->setToolTip("Scale of the values");
  ValueScaleEdit->setMaximumWidth(80);
  ScaleUpDown = new TUpDown(Qt::Vertical, panel);
  ScaleUpDown->setObjectName("ScaleUpDown");
  ScaleUpDown->setFixedSize(18, 24);
  auto* scale = new QHBoxLayout;
  scale->addWidget(ValueScaleEdit);
  scale->addWidget(ScaleUpDown);
  scale->addStretch();
  grid->addLayout(scale, rows, 0, 1, kValueColumns);
  connect(ValueScaleEdit, &TNumberEdit::ValueEdited, this, &TGeometryControlForm::ValueScaleEditChange);
  connect(ScaleUpDown, &TUpDown::Click, this, &TGeometryControlForm::ScaleUpDownClick);
  return panel;
}

void TGeometryControlForm::ShowValuesPanel() {
  const TGeoDisplayOptionsRecord& o = Working();
  derivatives_->setChecked(o.vSecond);
  rotate_->setChecked(o.vRotate);
  // A value of 1 or more counts as shown, so a value placed elsewhere by its number, say 3, is
  // also ticked. Showing it does not change the number; a click on the box does.
  for (const tValueRow& row : valueRows_) row.check->setChecked(o.*row.field >= 1);
  ValueScaleEdit->ShowValue(o.vScale, ScaleText(o.vScale));
}

void TGeometryControlForm::ValueCheckBoxClick(const tValueRow& row) {
  if (!controlsReady_) return;
  // This dialog has no value locations: a value it shows stands at its standard place.
  Working().*row.field = row.check->isChecked() ? 1 : 0;
  RefreshDialog();
}

void TGeometryControlForm::ValueFlagClick(QCheckBox* box, bool R::* field) {
  if (!controlsReady_) return;
  Working().*field = box->isChecked();
  RefreshDialog();
}

void TGeometryControlForm::ValueScaleEditChange(double value) {
  // The edit is not refilled here, so the text being typed is not replaced under the user's
  // cursor.
  if (controlsReady_) Working().vScale = value;
}

void TGeometryControlForm::ScaleUpDownClick(bool up) {
  if (!controlsReady_) return;
  // A reference into the working copy, so the multiplication below already stores the new scale.
  // Steps multiply rather than add, which means a scale of 0 stays 0.
  double& scale = Working().vScale;
  scale *= up ? kScaleUp : kScaleDown;
  ValueScaleEdit->ShowValue(scale, ScaleText(scale));
}

QWidget* TGeometryControlForm::BuildLayoutPanel() {
  auto* panel = new QWidget(this);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  FrameOfReferenceRadioGroup = new TRadioGroup("Frame of Reference", {"&Ground", "&Vehicle"}, Qt::Horizontal, panel);
  FrameOfReferenceRadioGroup->setObjectName("FrameOfReferenceRadioGroup");
  FrameOfReferenceRadioGroup->setToolTip("The Frame of Reference can be either the Ground or the Vehicle");
  connect(FrameOfReferenceRadioGroup, &TRadioGroup::Click, this, &TGeometryControlForm::FrameOfReferenceClick);
  auto* layoutPanel = new QGroupBox(panel);
  layoutPanel->setObjectName("ScreenLayoutPanel");
  auto* layoutRow = new QHBoxLayout(layoutPanel);
  ScreenLayoutComboBox = new QComboBox(layoutPanel);
  ScreenLayoutComboBox->setObjectName("ScreenLayoutComboBox");
  ScreenLayoutComboBox->addItems({"Full screen", "3-D views"});
  // Qt selects the first entry when items are added to an empty list. Clearing that keeps "Full
  // screen" from showing for a layout the list does not offer.
  ScreenLayoutComboBox->setCurrentIndex(-1);
  auto* layoutLabel = new QLabel("Screen &Layout", layoutPanel);
  layoutLabel->setBuddy(ScreenLayoutComboBox);
  layoutRow->addWidget(layoutLabel);
  layoutRow->addWidget(ScreenLayoutComboBox);
  connect(ScreenLayoutComboBox, &QComboBox::textActivated, this, &TGeometryControlForm::ScreenLayoutChange);
  row->addWidget(FrameOfReferenceRadioGroup);
  row->addWidget(layoutPanel);
  row->addStretch();
  return panel;
}

void TGeometryControlForm::ShowLayout() {
  FrameOfReferenceRadioGroup->SetItemIndex(Working().Frame ? 1 : 0);
  // Layouts this dialog does not offer leave the list as it stands.
  if (Working().Layout == kFullScreenLayout) ScreenLayoutComboBox->setCurrentIndex(0);
  if (Working().Layout == kThreeDviewsLayout) ScreenLayoutComboBox->setCurrentIndex(1);
}

void TGeometryControlForm::FrameOfReferenceClick() {
  if (controlsReady_) Working().Frame = FrameOfReferenceRadioGroup->ItemIndex() == 1;
}

void TGeometryControlForm::ScreenLayoutChange(const QString& text) {
  if (!controlsReady_ || text.isEmpty()) return;
  // Matches the start of the list texts set in BuildLayoutPanel, so rewording an entry there means
  // changing the test here.
  if (text.startsWith("Full")) Working().Layout = kFullScreenLayout;
  if (text.startsWith("3-D")) Working().Layout = kThreeDviewsLayout;
  SetControlsReady(false);
  ShowLayout();
  // Plain true is right here, unlike in RefreshDialog, because the check at the top lets the
  // routine go on only when the handlers were on.
  SetControlsReady(true);
}

QWidget* TGeometryControlForm::BuildHighlightPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("HighlightPanel");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  HighlightComboBox = new QComboBox(panel);
  HighlightComboBox->setObjectName("HighlightComboBox");
  HighlightComboBox->setEditable(true);
  for (const char* item : kHighlightItems) HighlightComboBox->addItem(item);
  auto* label = new QLabel("&Highlight part:", panel);
  label->setBuddy(HighlightComboBox);
  HighWidthEdit = new TNumberEdit(panel, TNumberEdit::Kind::WholeNumber);
  HighWidthEdit->setObjectName("HighWidthEdit");
  HighWidthEdit->setToolTip("Width of the highlight line, 1 to 5");
  // The line is 1 to 5 pixels wide; another number would not come back from a combination.
  HighWidthEdit->SetWholeNumberRange(1, 5);
  HighWidthEdit->setMaximumWidth(40);
  row->addStretch();
  row->addWidget(label);
  row->addWidget(HighlightComboBox);
  row->addWidget(HighWidthEdit);
  // Unlike the clicked and textActivated signals used elsewhere, editTextChanged is also raised
  // when the program sets the text. ShowHighlight does that, so here the controlsReady_ check
  // really is what stops a refill from writing back.
  connect(HighlightComboBox, &QComboBox::editTextChanged, this, &TGeometryControlForm::HighlightChange);
  connect(HighWidthEdit, &TNumberEdit::ValueEdited, this, &TGeometryControlForm::HighWidthEditChange);
  return panel;
}

void TGeometryControlForm::ShowHighlight() {
  HighlightComboBox->setEditText(QString::fromStdString(Working().Highlight));
  const int lineWidth = Working().HighWidth;
  HighWidthEdit->ShowValue(lineWidth, QString::fromStdString(CutText(std::to_string(lineWidth), 3)));
}

void TGeometryControlForm::HighlightChange(const QString& text) {
  if (!controlsReady_) return;
  const std::string name = text.toStdString();
  // A "|" would cut the option strings that keep the name.
  const bool kept = HighlightNameKept(name);
  // The entry is told whether its text is acceptable. A refused name is not stored, so the working
  // copy keeps the last one that was accepted.
  geometry2::PaintEntry(HighlightComboBox, kept);
  // Cuts the stored name and leaves the typed text alone: "Kingpin axis" is kept as "Kingpin "
  // with its blank, and the list shows the short form at the next refresh.
  if (kept) Working().Highlight = name.substr(0, kHighlightLength);
}

void TGeometryControlForm::HighWidthEditChange(double value) {
  // The edit takes whole numbers, so the cast drops no fraction.
  if (controlsReady_) Working().HighWidth = static_cast<int>(value);
}

void TGeometryControlForm::DudiRCCheckBoxClick() {
  // Written to the form's own member, not to the working copy, so recalling a combination or
  // choosing Default leaves it alone.
  if (controlsReady_) DudiRC = DudiRCCheckBox->isChecked();
}

#include "moc_geometry_control_form.cpp"
