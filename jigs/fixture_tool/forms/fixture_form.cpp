/*
 * Shows the fixture tool in a dialog and turns what the user does into calls on Tool, which holds
 * all of the computed state. Most commands run through Act, which gathers their messages into one
 * box and then calls ShowTool to copy the tool's state back into the widgets. ShowTool ends by
 * arranging the panels for the mode and asking for a repaint, and the paint only draws what is
 * already computed. Because the same widgets both send and receive values, the code tells the
 * user's changes from its own, by flags, blocked signals or signals that only the user sets off.
 */
#include "jigs/fixture_tool/forms/fixture_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/form_state_strings.h"
#include "core/forms/paint_box.h"
#include "core/forms/printed_page.h"
#include "core/text_routines.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kFixtureHelp = 2400;
// Example n opens topic kFirstExampleHelp + n, so the nine examples use 2491 to 2499.
constexpr int kFirstExampleHelp = 2490;

// The position is the calculation option itself: items 0 and 1 hold the hub track, and the odd
// ones use caster. Reordering the texts would make an item set a different option than it names.
const char* const kOptionItems[6] = {"Hub track and LBJ angle",        "Hub track and Caster",
                                     "Lower Ball Joint and LBJ angle", "Lower Ball Joint and Caster",
                                     "Design LBJ and LBJ angle",       "Design LBJ and Caster"};
// In the same order as kOptionItems, since the box's index is passed to the tool and set from
// FixtureCalcOption.
const char* const kComboItems[6] = {"Rotate Hub Center using LBJ angle", "Rotate Hub Center using Caster",
                                    "Rotate LBJ using LBJ angle",        "Rotate LBJ using Caster",
                                    "Rotate design LBJ using LBJ angle", "Rotate design LBJ using Caster"};

QString Colour(tEditColour c) {
  switch (c) {
    case tEditColour::Computed: return platform::BackgroundStyle(Qt::yellow);
    case tEditColour::Error: return platform::BackgroundStyle(Qt::red);
    default: return platform::BackgroundStyle(Qt::white);
  }
}

// A menu item's hint, shown where the menu shows its items' tips and in a status line.
void SetHint(QAction& item, const QString& hint) {
  item.setToolTip(hint);
  item.setStatusTip(hint);
}

}  // namespace

TGeoFixtureForm::TGeoFixtureForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoFixtureForm");
  HelpContext = kFixtureHelp;
  KeepStateIn(FormStateString("GeoSetupParms"));
  SetMinimumSizeWarning(888, 624);
  auto* root = new QVBoxLayout(this);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  root->setMenuBar(MainMenu);

  // The panels stand where ArrangePanels puts them for the mode and the form's size.
  Client = new QWidget(this);
  Client->setObjectName("Client");
  root->setContentsMargins(0, 0, 0, 0);
  root->addWidget(Client, 1);

  FixtureRadioGroup = new QGroupBox("Fixture Operations", Client);
  FixtureRadioGroup->setObjectName("FixtureRadioGroup");
  auto* operations = new QVBoxLayout(FixtureRadioGroup);
  const char* operationCaptions[4] = {"&Enter fixture/spindle points", "Rotate about &Hub center",
                                      "&Rotate about Lower Ball Joint", "&Complete"};
  for (int i = 0; i < 4; ++i) {
    // The number sent is the button's place in this list, not a mode: Complete is button 3 here,
    // while the Mode menu sends it as mode 0.
    FixtureOperations[static_cast<std::size_t>(i)] = new QRadioButton(operationCaptions[i], FixtureRadioGroup);
    FixtureOperations[static_cast<std::size_t>(i)]->setObjectName(QString("FixtureOperation%1").arg(i));
    operations->addWidget(FixtureOperations[static_cast<std::size_t>(i)]);
    connect(FixtureOperations[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { Tool.PickOperation(i); }); });
  }

  EditPanel = BuildEditPanel();
  LowerAarmPanel = BuildLowerAarmPanel();
  OptionPanel = new QWidget(Client);
  OptionPanel->setObjectName("OptionPanel");
  auto* optionRow = new QHBoxLayout(OptionPanel);
  for (const char* name : {"OptionLabel", "CalcLabel", "RedoLabel", "CheckLabel", "OriginalValuesLabel"})
    optionRow->addWidget(NewLabel(name, OptionPanel));
  VerifyPanel = BuildVerifyPanel();
  UpperAarmPanel = BuildUpperAarmPanel();
  MemoParms = new QPlainTextEdit(Client);
  MemoParms->setObjectName("MemoParms");
  MemoParms->setReadOnly(true);
  MemoNotes = new QPlainTextEdit(Client);
  MemoNotes->setObjectName("MemoNotes");
  // What the user types is the fixture's notes; the tool's own lines pass unseen.
  connect(MemoNotes, &QPlainTextEdit::textChanged, this, [this] {
    // Qt emits textChanged for setPlainText as well as for typing, so without this test ShowTool's
    // own writing would be read back as the user's notes.
    if (showingTool_) return;
    Tool.MemoNotes.clear();
    const QString notes = MemoNotes->toPlainText();
    // Splitting an empty text would give one empty line; the test leaves an empty note as no lines
    // at all.
    if (!notes.isEmpty())
      for (const QString& line : notes.split('\n')) Tool.MemoNotes.push_back(line.toStdString());
  });

  ButtonPanel = new QWidget(Client);
  ButtonPanel->setObjectName("ButtonPanel");
  auto* buttons = new QVBoxLayout(ButtonPanel);
  ComputeButton = NewBoldButton("ComputeButton", "Co&mpute", "Write the fixture's upright into the car");
  CancelButton = NewButton("CancelButton", "Cancel", "Leave the car as it is");
  RedoButton = NewButton("RedoButton", "&Redo", "Solve the upright with the values entered");
  ZeroButton = NewButton("ZeroButton", "&Zero", "Zero camber, toe steer and LBJ angle");
  ZeroButton->setProperty(kHelpContextProperty, 2405);
  for (QPushButton* b : {ComputeButton, CancelButton, RedoButton, ZeroButton}) buttons->addWidget(b);
  ModeOperRadioGroup = new QGroupBox("Operation", Client);
  ModeOperRadioGroup->setObjectName("ModeOperRadioGroup");
  auto* modes = new QVBoxLayout(ModeOperRadioGroup);
  const char* modeCaptions[3] = {"&Enter", "&Hub", "&LBJ"};
  for (int i = 0; i < 3; ++i) {
    Operations[static_cast<std::size_t>(i)] = new QRadioButton(modeCaptions[i], ModeOperRadioGroup);
    Operations[static_cast<std::size_t>(i)]->setObjectName(QString("Operation%1").arg(i));
    modes->addWidget(Operations[static_cast<std::size_t>(i)]);
    connect(Operations[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { Tool.OperationRadio(i); }); });
  }
  ParameterPanel = BuildParameterPanel();
  PaintBox1 = new TPaintBox(Client);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Draws what the last action computed; a paint computes and asks nothing.
    if (!paintEnabled_) return;
    // Set again on every paint from the canvas really given, one less than its size, so that the
    // far edge is the last pixel inside it.
    Tool.Drawing.ViewWidth = canvas.Width() - 1;
    Tool.Drawing.ViewHeight = canvas.Height() - 1;
    Tool.DrawFixture(canvas);
  };
  // The filter lets the form see a right click on the drawing before the paint box does.
  PaintBox1->installEventFilter(this);

  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    bool implemented = false;
    // Run outside Act, as success closes the form and there is nothing to show again. On failure
    // the widgets stay as they were, and Accepted is not touched.
    platform::InOneBox([&] { implemented = Tool.ImplementDynamicPart(); });
    if (!implemented) return;  // said; the form stays open
    Tool.Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Tool.Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(RedoButton, &QPushButton::clicked, this, [this] { Act([&] { Tool.Redo(); }); });
  connect(ZeroButton, &QPushButton::clicked, this, [this] { Act([&] { Tool.ZeroButton(); }); });
  BuildMenus();
  resize(1000, 700);
}

// The name serves twice: as the Qt object name and as the key by which ShowTool finds the label
// for a text in Tool.Labels. A misspelt name leaves the label empty without any message.
QLabel* TGeoFixtureForm::NewLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  LabelControls[name] = label;
  return label;
}

// Makes the box for one value and enters it in Edits. ShowTool goes through every slot up to
// kFixtureEditCount without testing for null, so a new tFixtureEdit value needs a box made here
// before the form is first shown.
TNumberEdit* TGeoFixtureForm::NewEdit(tFixtureEdit edit, QWidget* parent) {
  auto* e = new TNumberEdit(parent);
  e->setObjectName(QString::fromStdString(FixtureEditName(edit)));
  e->setMaximumWidth(90);
  Edits[static_cast<std::size_t>(edit)] = e;
  // A refused text shows red over the tool's colours at once.
  connect(e, &QLineEdit::textChanged, this, [e] {
    if (!e->HoldsNumber()) e->setStyleSheet(Colour(tEditColour::Error));
  });
  // Only a number the box holds reaches the tool; the tool's own writes (ShowValue) pass
  // unseen.
  connect(e, &TNumberEdit::ValueEdited, this,
          [this, edit, e] { Act([&] { Tool.EnterEdit(edit, e->TextInForce().toStdString(), false); }); });
  // The last argument tells the tool that the edit has ended; while typing it is false. This call
  // sends the text as it stands in the box, and a refused text is not sent at all.
  connect(e, &TNumberEdit::EditEnded, this, [this, edit, e] {
    if (e->HoldsNumber()) Act([&] { Tool.EnterEdit(edit, e->text().toStdString(), true); });
  });
  return e;
}

QWidget* TGeoFixtureForm::BuildEditPanel() {
  auto* panel = new QWidget(Client);
  panel->setObjectName("EditPanel");
  auto* grid = new QGridLayout(panel);
  grid->addWidget(NewLabel("SideLabel", panel), 0, 0, 1, 2);
  DescripEdit = new QLineEdit(panel);
  DescripEdit->setObjectName("DescripEdit");
  // Qt emits textEdited only for the user's typing, so ShowTool can set the text without coming
  // back here. The description goes straight to the tool, with no redraw at each key.
  connect(DescripEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { Tool.Description = text.toStdString(); });
  grid->addWidget(DescripEdit, 0, 2, 1, 2);
  const char* rows[3] = {"E Upper", "B Lower", "S Steer"};
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(new QLabel(rows[r], panel), r + 2, 0);
    // Relies on the first nine tFixtureEdit values being X, Y, Z of E, then of B, then of S. For r
    // = 1 and c = 2 the value is 5, the Z of B, placed in grid row 3, column 3.
    for (int c = 0; c < 3; ++c) grid->addWidget(NewEdit(static_cast<tFixtureEdit>(r * 3 + c), panel), r + 2, c + 1);
  }
  grid->addWidget(new QLabel("X", panel), 1, 1);
  grid->addWidget(new QLabel("Y", panel), 1, 2);
  grid->addWidget(new QLabel("Z", panel), 1, 3);
  const std::pair<const char*, tFixtureEdit> wheel[] = {
      {"Rollout", tFixtureEdit::TireRollout},   {"Diameter", tFixtureEdit::TireDiameter},
      {"Radius", tFixtureEdit::TireRadius},     {"Rim width", tFixtureEdit::RimWidth},
      {"Offset", tFixtureEdit::Offset},         {"Spacer", tFixtureEdit::Spacer},
      {"Back dist", tFixtureEdit::BackDistance}, {"Aspect %", tFixtureEdit::AspectRatio}};
  int i = 0;
  for (const auto& [caption, edit] : wheel) {
    // Two captioned boxes to a row: Spacer is entry 5, so it goes to row 5 + 2 = 7, with its
    // caption in column 2 and its box in column 3. The eight entries fill rows 5 to 8, and the
    // labels below start at row 9.
    grid->addWidget(new QLabel(caption, panel), 5 + i / 2, (i % 2) * 2);
    grid->addWidget(NewEdit(edit, panel), 5 + i / 2, (i % 2) * 2 + 1);
    ++i;
  }
  grid->addWidget(NewLabel("HalfTrackLabel", panel), 9, 0, 1, 2);
  grid->addWidget(NewLabel("WheelbaseLabel", panel), 9, 2, 1, 2);
  return panel;
}

QWidget* TGeoFixtureForm::BuildLowerAarmPanel() {
  auto* panel = new QWidget(Client);
  panel->setObjectName("LowerAarmPanel");
  auto* grid = new QGridLayout(panel);
  // These boxes go in by their enumerators, so rows may be reordered here without changing which
  // value a box edits.
  const std::pair<const char*, tFixtureEdit> rows[] = {{"Forward", tFixtureEdit::LowerForeward},
                                                       {"Rearward", tFixtureEdit::LowerRearward},
                                                       {"Offset", tFixtureEdit::LowerOffset},
                                                       {"Perp", tFixtureEdit::LowerPerp}};
  int r = 0;
  for (const auto& [caption, edit] : rows) {
    grid->addWidget(new QLabel(caption, panel), r, 0);
    grid->addWidget(NewEdit(edit, panel), r, 1);
    ++r;
  }
  grid->addWidget(NewLabel("LowerBaseLabel", panel), 0, 2);
  grid->addWidget(NewLabel("ForewardOffsetLabel", panel), 1, 2);
  grid->addWidget(NewLabel("RearwardOffsetLabel", panel), 2, 2);
  grid->addWidget(NewLabel("OriginalForeLabel", panel), 0, 3);
  grid->addWidget(NewLabel("OriginalRearLabel", panel), 1, 3);
  OriginalButton = NewButton("OriginalButton", "Original", "The lower arm's lengths as loaded");
  OriginalButton->setProperty(kHelpContextProperty, 2465);
  grid->addWidget(OriginalButton, 3, 3);
  connect(OriginalButton, &QPushButton::clicked, this, [this] { Act([&] { Tool.OriginalButton(); }); });
  return panel;
}

QWidget* TGeoFixtureForm::BuildParameterPanel() {
  auto* panel = new QWidget(Client);
  panel->setObjectName("ParameterPanel");
  const struct {
    const char *caption, *label;
    tFixtureEdit edit;
  } edits[] = {{"Hub track", "HubTrackLabel", tFixtureEdit::HubTrack},
               {"Camber", "CamberLabel", tFixtureEdit::Camber},
               {"Toe steer", "ToeSteerLabel", tFixtureEdit::ToeSteer},
               {"Caster", "CasterLabel", tFixtureEdit::Caster},
               {"LBJ angle", "LBJangleLabel", tFixtureEdit::LBJangle}};
  int column = 0;
  for (const auto& e : edits) {
    auto* label = new QLabel(e.caption, panel);
    label->setObjectName(e.label);
    // Columns are 156 apart. The fifth, LBJ angle, comes to 632 for its label and 704 for its box,
    // the same numbers ArrangePanels uses on a wide form; on a narrow one it moves that pair to a
    // second line.
    label->setGeometry(8 + 156 * column, 12, 68, 16);
    NewEdit(e.edit, panel)->setGeometry(80 + 156 * column, 8, 73, 24);
    ++column;
  }
  // The camber box takes its range by its name, as in every tool that has one.
  Edits[static_cast<std::size_t>(tFixtureEdit::ToeSteer)]->SetRange(WheelAngle("The toe"));
  OptionComboBox = new QComboBox(panel);
  OptionComboBox->setObjectName("OptionComboBox");
  for (const char* item : kComboItems) OptionComboBox->addItem(item);
  // Connected after the items are added, because the first addItem changes the index from -1 to 0
  // and would otherwise set option 0 in the tool.
  connect(OptionComboBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { Act([&] { Tool.OptionComboBoxChange(index); }); });
  return panel;
}

QWidget* TGeoFixtureForm::BuildUpperAarmPanel() {
  auto* panel = new QGroupBox("Upper A-arm", Client);
  panel->setObjectName("UpperAarmPanel");
  auto* grid = new QGridLayout(panel);
  grid->addWidget(new QLabel("Perpendicular", panel), 0, 0);
  // This box has no tFixtureEdit value and is not in Edits, so its red colour, its signal and its
  // refresh in ShowTool are each written out separately.
  UpperPerpEdit = new TNumberEdit(panel);
  UpperPerpEdit->setObjectName("UpperPerpEdit");
  UpperPerpEdit->setMaximumWidth(90);
  connect(UpperPerpEdit, &QLineEdit::textChanged, this, [this] {
    if (!UpperPerpEdit->HoldsNumber()) UpperPerpEdit->setStyleSheet(Colour(tEditColour::Error));
  });
  connect(UpperPerpEdit, &TNumberEdit::ValueEdited, this, [this] {
    Act([&] { Tool.UpperPerpEditChange(UpperPerpEdit->TextInForce().toStdString()); });
  });
  grid->addWidget(UpperPerpEdit, 0, 1);
  grid->addWidget(new QLabel("Orig", panel), 1, 0);
  grid->addWidget(NewLabel("UpperAarmOrigLabel", panel), 1, 1);
  grid->addWidget(new QLabel("Forward", panel), 0, 2);
  grid->addWidget(NewLabel("UpperAarmForeValueLabel", panel), 0, 3);
  grid->addWidget(NewLabel("UpperAarmForeShimLabel", panel), 0, 4);
  grid->addWidget(new QLabel("Rearward", panel), 1, 2);
  grid->addWidget(NewLabel("UpperAarmRearValueLabel", panel), 1, 3);
  grid->addWidget(NewLabel("UpperAarmRearShimLabel", panel), 1, 4);
  auto* implement = NewButton("UpperAarmImplementButton", "Implement", "Shim both upper pivots to this perpendicular");
  // Uses the last number the box accepted, so pressing the button while a refused text is showing
  // still gives the tool a valid number.
  connect(implement, &QPushButton::clicked, this,
          [this] { Act([&] { Tool.ImplementUpperArm(UpperPerpEdit->TextInForce().toStdString()); }); });
  grid->addWidget(implement, 0, 5);
  return panel;
}

QWidget* TGeoFixtureForm::BuildVerifyPanel() {
  auto* panel = new QWidget(Client);
  panel->setObjectName("VerifyPanel");
  auto* column = new QVBoxLayout(panel);
  for (const char* name : {"OriginalELabel", "OriginalBLabel", "OriginalSLabel", "VerifyELabel", "VerifyBLabel",
                           "VerifySLabel", "MaxDistLabel"})
    column->addWidget(NewLabel(name, panel));
  return panel;
}

QAction* TGeoFixtureForm::Item(QMenu* menu, const char* name, const QString& caption, std::function<void()> action) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  // Every menu command made here runs through Act. Qt emits triggered for a click or a shortcut
  // but not for setChecked, so ShowTool can set the check marks without running the commands.
  connect(item, &QAction::triggered, this, [this, action = std::move(action)] { Act(action); });
  return item;
}

// Adds an item that cannot be chosen and gives the reason as its hint, so the command remains
// visible in the menu.
void TGeoFixtureForm::Waits(QMenu* menu, const char* name, const QString& caption, const QString& reason) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setEnabled(false);
  SetHint(*item, reason);
}

void TGeoFixtureForm::BuildMenus() {
  BuildFilesMenu();

  QMenu* options = MainMenu->addMenu("&Options");
  for (int i = 0; i < 6; ++i) {
    OptionItems[static_cast<std::size_t>(i)] =
        Item(options, ("Option" + std::to_string(i)).c_str(), kOptionItems[i], [this, i] { Tool.SetCalcOption(i); });
    // Qt flips the mark of a checkable item when it is clicked. ShowTool then sets all six from
    // FixtureCalcOption, so choosing the option already in force does not leave it unmarked.
    OptionItems[static_cast<std::size_t>(i)]->setCheckable(true);
  }

  QMenu* mode = MainMenu->addMenu("Mo&de");
  const std::pair<const char*, const char*> modes[] = {{"ModeComplete", "&Complete"},
                                                       {"ModeEnter", "&Enter fixture/spindle points"},
                                                       {"ModeHubCenter", "Rotate about &Hub center"},
                                                       {"ModeLowerBallJoint", "Rotate about &Lower Ball Joint"}};
  const int modeNumbers[4] = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i)
    Item(mode, modes[i].first, modes[i].second, [this, m = modeNumbers[i]] { Tool.SetMode(m); });
  // Mode -1 is the state in which ArrangePanels shows the group of fixture operations in place of
  // the drawing.
  Item(mode, "ModeRadioGroup", "Pick &Mode", [this] { Tool.Mode = -1; });

  QMenu* utility = MainMenu->addMenu("&Utility");
  // A QMenu does not show its items' tool tips unless told to, and the hints set below would go
  // unseen.
  utility->setToolTipsVisible(true);
  Item(utility, "UtilityGraphics", "E&xtra detail on Graphics", [this] { Tool.ToggleExtraDetail(); })->setCheckable(true);
  QAction* newPlot = Item(utility, "UtilityNewPlot", "&New plot", [this] { Tool.ToggleNewPlot(); });
  newPlot->setCheckable(true);
  SetHint(*newPlot, "Draw fixture large and flat");
  QAction* twoViews = Item(utility, "Utility2fix", "&2-view fixture", [this] { Tool.ToggleTwoView(); });
  twoViews->setCheckable(true);
  SetHint(*twoViews, "Draw fixture/flat from two views");
  Item(utility, "UtilityFixVert", "Draw Fixture &Vertical", [this] { Tool.ToggleVertical(); })->setCheckable(true);
  QMenu* display = utility->addMenu("&Display option ...");
  Item(display, "UtilityDisplayFixture", "&Fixture points", [this] { Tool.SetDisplayOption(0); });
  Item(display, "UtilityDisplayUpper", "&Upper A-arm", [this] { Tool.SetDisplayOption(1); });
  Item(display, "UtilityDisplayLower", "&Lower A-arm", [this] { Tool.SetDisplayOption(2); });
  utility->addSeparator();
  Item(utility, "UtilityVerify", "&Verify", [this] { Tool.UtilityVerify(); });
  Item(utility, "UtilityZero", "&Zero settings", [this] { Tool.ZeroSettings(); });
  Item(utility, "UtilityRestoreOriginal", "&Restore Original", [this] { Tool.RestoreOriginal(); });
  Item(utility, "UtilityRestoreCurrent", "Restore C&urrent", [this] { Tool.RestoreCurrent(); });
  Item(utility, "UtilityCompareFixture", "&Compare fixture", [this] { Tool.CompareFixture(); });
  Item(utility, "UtilityCompareOriginal", "Compare &Original", [this] { Tool.CompareOriginal(); });
  Item(utility, "UtilityUpperAarm", "Upper &A-arm analysis", [this] { Tool.SetMode(8); });
  Item(utility, "UtilityFitUpper", "&Fit Upper A-arm", [this] { Tool.StartUpperArmFit(); });
  Item(utility, "UtilityLowerAarm", "&Lower A-arm analysis", [this] { Tool.SetMode(9); });
  utility->addSeparator();
  QMenu* sums = utility->addMenu("Check &Sums ...");
  sums->setObjectName("UtilityCheckSums");
  // The numbers stand for the sets in the captions: 0 the original, 1 the fixture, 2 the current.
  Item(sums, "UtilityCheckSum1", "&1 Original - Fixture", [this] { Tool.CheckSum(0, 1, true); });
  Item(sums, "UtilityCheckSum2", "&2 Fixture - Current", [this] { Tool.CheckSum(1, 2, true); });
  Item(sums, "UtilityCheckSum3", "&3 Original - Current", [this] { Tool.CheckSum(0, 2, true); });
  Item(sums, "UtilityCheckSumAll", "&All check sums", [this] { Tool.CheckAllSums(); });
  Item(utility, "UtilityShowHub", "&Hub points", [this] { Tool.ShowHubPoints(); });
  Item(utility, "UtilityShowSteer", "Show steer calculation", [this] { Tool.ShowSteerCalculation(); });
  // Both branches give the item the same object name, by which ShowTool looks it up, so it is
  // found whether or not the solid model is there.
  if (FixtureSolidModelInstalled()) {
    QAction* solid = Item(utility, "UtilitySolidModel", "Solid &Model", [this] { Tool.UtilitySolidModel(); });
    solid->setShortcut(QKeySequence("Ctrl+M"));
    solid->setCheckable(true);
  } else {
    Waits(utility, "UtilitySolidModel", "Solid &Model", "Waits for the solid model of the fixture's corner.");
  }

  QMenu* help = MainMenu->addMenu("&Help");
  QAction* helpItem = help->addAction("&Help");
  helpItem->setObjectName("HelpHelp");
  // Help goes around Act, since it changes nothing in the tool that would need showing.
  connect(helpItem, &QAction::triggered, this, [] { ShowHelpTopic(kFixtureHelp); });
  for (int n = 1; n <= 9; ++n) {
    QAction* example = help->addAction(QString("Example &%1").arg(n));
    example->setObjectName(QString("HelpExample%1menu").arg(n));
    connect(example, &QAction::triggered, this, [n] { ShowHelpTopic(kFirstExampleHelp + n); });
  }
}

// The common path of the commands. ShowTool runs after the action has finished and its messages
// are out, so the widgets show the final state and not a halfway one. It runs whatever the
// action's outcome, which also brings the check marks and colours back into line with the tool.
template <class F>
void TGeoFixtureForm::Act(F&& action) {
  // What one command finds is said in one box when it ends, while the form stays open.
  platform::InOneBox(std::forward<F>(action));
  ShowTool();
}

void TGeoFixtureForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Fixture computations for " + Tool.Geometry.Suspension_File_Name));
  platform::InOneBox([this] { Tool.Activate(); });
  // Allowed only now, because the drawing reads what Activate has set up; an earlier paint request
  // draws nothing.
  paintEnabled_ = true;
  ShowTool();
}

// Painting is switched off first, so a repaint caused by the saving question cannot draw from a
// fixture that is being closed. The solid model is let go last.
void TGeoFixtureForm::FormDeactivate() {
  // The fixture file closes with the form: a changed one is offered for saving, and stays
  // open for the main window when the user keeps it or its save fails.
  paintEnabled_ = false;
  platform::InOneBox([this] { Tool.CloseFixture(); });
  Tool.ReleaseSolidModel();
}

void TGeoFixtureForm::FormResize() {
  ArrangePanels();
  RedrawFixture();
}

// Copies the tool's state into the widgets and never the other way. Texts are written only where
// they differ, which leaves the cursor alone in the box being typed in and avoids needless change
// signals.
void TGeoFixtureForm::ShowTool() {
  for (int i = 0; i < kFixtureEditCount; ++i) {
    const auto edit = static_cast<tFixtureEdit>(i);
    TNumberEdit* e = Edits[static_cast<std::size_t>(i)];
    const QString text = QString::fromStdString(Tool.Text(edit));
    // A box holding a refused text is skipped, so the user can go on mending it instead of having
    // it replaced at the next refresh.
    if (e->text() != text && e->HoldsNumber()) {
      double value = 0.0;
      TextToReal(text.toStdString(), value);
      e->ShowValue(value, text);
    }
    // A text the box refused stays red until it is mended.
    e->setStyleSheet(Colour(e->HoldsNumber() ? Tool.Colour(edit) : tEditColour::Error));
  }
  for (const auto& [name, text] : Tool.Labels) {
    // The tool may carry labels that this form does not have; those are passed over.
    const auto found = LabelControls.find(name);
    if (found != LabelControls.end()) found->second->setText(QString::fromStdString(text));
  }
  const auto lines = [](const std::vector<std::string>& memo) {
    QStringList list;
    for (const std::string& line : memo) list << QString::fromStdString(line);
    return list.join('\n');
  };
  if (UpperPerpEdit->HoldsNumber() && UpperPerpEdit->text().toStdString() != Tool.UpperPerpText) {
    double perpendicular = 0.0;
    TextToReal(Tool.UpperPerpText, perpendicular);
    UpperPerpEdit->ShowValue(perpendicular, QString::fromStdString(Tool.UpperPerpText));
  }
  UpperPerpEdit->setStyleSheet(Colour(UpperPerpEdit->HoldsNumber() ? Tool.UpperPerpColour : tEditColour::Error));
  // Setting the text of a QPlainTextEdit resets its cursor and its undo history, so it is done
  // only when the lines really changed.
  if (MemoParms->toPlainText() != lines(Tool.MemoParms)) MemoParms->setPlainText(lines(Tool.MemoParms));
  if (MemoNotes->toPlainText() != lines(Tool.MemoNotes)) {
    // Raised only around this one call, so that the textChanged handler ignores it and still hears
    // the user's next key.
    showingTool_ = true;
    MemoNotes->setPlainText(lines(Tool.MemoNotes));
    showingTool_ = false;
  }
  if (DescripEdit->text().toStdString() != Tool.Description)
    DescripEdit->setText(QString::fromStdString(Tool.Description));
  ShowFixtureHistory();
  {
    // setCurrentIndex would emit currentIndexChanged, which leads through Act back into ShowTool.
    // The braces end the blocking right after the call, so the user's own choice is still heard.
    const QSignalBlocker quiet(OptionComboBox);
    OptionComboBox->setCurrentIndex(Tool.FixtureCalcOption);
  }
  for (int i = 0; i < 6; ++i) OptionItems[static_cast<std::size_t>(i)]->setChecked(i == Tool.FixtureCalcOption);
  if (Tool.RedoMark) platform::PaintText(*RedoButton, Qt::red);
  else platform::ClearText(*RedoButton);
  if (auto* solid = findChild<QAction*>("UtilitySolidModel")) solid->setChecked(Tool.SolidModelShown);
  // The arrangement comes before the redraw, since it sets the view size and the layout that the
  // paint then uses.
  ArrangePanels();
  RedrawFixture();
}

// Lays out the panels by mode and by the form's width. Each branch places what it shows and
// records it in arranged; whatever is listed near the end and was not recorded gets hidden. A new
// panel must be added to that list, or it will stay visible in the modes that do not place it.
void TGeoFixtureForm::ArrangePanels() {
  const int W = width(), H = height(), mode = Tool.Mode;
  // The panels the mode shows stay on show; the others are hidden once these stand. A
  // panel hidden while the user types in one of its boxes would take the focus from the
  // box and end the edit at every key, the value of each key taken as it was typed.
  std::vector<QWidget*> arranged;
  const auto place = [&arranged](QWidget* w, int left, int top, int width, int height) {
    // On a small form the differences below can turn negative: at W = 560, W - 591 is -31, which
    // becomes a width of 0.
    w->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    w->show();
    arranged.push_back(w);
  };
  const auto at = [&arranged](QWidget* w, int left, int top) {
    w->adjustSize();
    w->move(left, top);
    w->show();
    arranged.push_back(w);
  };
  const auto buttonsRight = [&](int top) {
    // The operation group hangs below the buttons, so ButtonPanel must have its final height
    // before this position is worked out.
    at(ButtonPanel, W - 96, top);
    at(ModeOperRadioGroup, W - 96, ButtonPanel->y() + ButtonPanel->height() + 8);
  };
  // The parameter row: one line on a wide form, two on a narrow one.
  const auto parameters = [&](bool wide, int rightMargin) {
    QWidget* label = LabelOf("LBJangleLabel");
    QWidget* edit = Edits[static_cast<std::size_t>(tFixtureEdit::LBJangle)];
    // Only the LBJ angle pair and the option box move; the first four pairs fit on either form.
    // The second line makes the panel 73 high instead of 41, so it starts 32 higher up.
    if (wide) {
      label->setGeometry(632, 12, 60, 16);
      edit->setGeometry(704, 8, 73, 24);
      OptionComboBox->setGeometry(800, 8, 289, 24);
      place(ParameterPanel, 8, H - 112, W - rightMargin, 41);
    } else {
      label->setGeometry(464, 44, 60, 16);
      edit->setGeometry(536, 40, 73, 24);
      OptionComboBox->setGeometry(8, 40, 289, 24);
      place(ParameterPanel, 8, H - 144, 617, 73);
    }
  };
  const bool wide = W > 856;
  if (mode == -1) {
    buttonsRight(8);
    FixtureRadioGroup->adjustSize();
    place(FixtureRadioGroup, (W - FixtureRadioGroup->width()) / 2, 100, std::max(217, FixtureRadioGroup->width()),
          std::max(169, FixtureRadioGroup->height()));
    // The box is given a small size although it is not seen, because the end of the method takes
    // the view size from it. Hiding has to follow, as place shows what it arranges.
    place(PaintBox1, 10, 10, 10, 10);
    PaintBox1->hide();
    RedoButton->setEnabled(false);
  } else if (mode == 1) {
    buttonsRight(8);
    at(EditPanel, 8, 8);
    place(MemoParms, 488, 4, W - 591, 89);
    place(MemoNotes, 488, 104, W - 591, 101);
    place(PaintBox1, 8, 248, W - 111, H - 319);
  } else if (mode == 2) {
    buttonsRight(8);
    parameters(wide, 24);
    place(PaintBox1, 8, 8, W - 111, wide ? H - 127 : H - 151);
    RedoButton->setEnabled(true);
  } else if (mode == 3 || mode >= 7) {
    buttonsRight(8);
    // The lower arm's panel carries the original lengths and the Redo and Check marks;
    // the upper arm's fit has a panel of its own.
    if (mode == 7) {
      place(UpperAarmPanel, 8, 8, std::max(465, UpperAarmPanel->sizeHint().width()), 81);
    } else {
      at(LowerAarmPanel, 8, 8);
      at(OptionPanel, 380, 88);
    }
    if (mode == 3 && wide) place(MemoParms, 556, 8, W - 659, 113);
    parameters(wide, mode == 3 ? 24 : 32);
    const int extra = mode == 3 ? 0 : 8;
    place(PaintBox1, 8, 128, W - 111, (wide ? H - 239 : H - 271) - extra);
    RedoButton->setEnabled(true);
  } else {
    // Complete, and any mode no command sets.
    at(EditPanel, 8, 8);
    // Three layouts: above 960 the buttons stand at the top right with the operations moved beside
    // the lower arm's panel; from 873 to 960 both move down the right edge; at 872 or less the
    // lower arm's panel goes under the edit panel.
    if (W > 872) {
      buttonsRight(W > 960 ? 8 : 128);
      if (W > 960) ModeOperRadioGroup->move(772, 128);
      at(LowerAarmPanel, 488, 8);
      at(OptionPanel, 488, 208);
      // Kept in the tool as well as used here, so the tool knows whether its verify texts are on
      // show.
      Tool.VerifyPanelShown = W > 1312;
      if (Tool.VerifyPanelShown) place(VerifyPanel, 864, 8, 337, 153);
      if (W > 960) {
        place(MemoParms, 864, 8, W - 967, 225);
        place(PaintBox1, 8, 240, W - 23, H - 360);
      } else {
        place(PaintBox1, 8, 240, W - 111, H - 360);
      }
      // Any width over 872 is also over the 856 that one line needs, so the wide form of the row
      // is certain here.
      parameters(true, 24);
    } else {
      buttonsRight(8);
      at(LowerAarmPanel, 8, 240);
      at(OptionPanel, 376, 320);
      Tool.VerifyPanelShown = false;
      place(PaintBox1, 8, 376, W - 23, H - 536);
      parameters(false, 24);
    }
    RedoButton->setEnabled(true);
  }
  for (QWidget* w : {static_cast<QWidget*>(FixtureRadioGroup), static_cast<QWidget*>(ModeOperRadioGroup), EditPanel,
                     LowerAarmPanel, UpperAarmPanel, ParameterPanel, VerifyPanel, OptionPanel,
                     static_cast<QWidget*>(MemoParms), static_cast<QWidget*>(MemoNotes)})
    if (std::ranges::find(arranged, w) == arranged.end()) w->hide();
  // Panels may overlap on a small form; raising these two keeps the buttons in reach.
  ButtonPanel->raise();
  ModeOperRadioGroup->raise();
  // The layout is computed from the box as just placed, so this must follow every change to its
  // geometry above.
  Tool.Drawing.ViewWidth = PaintBox1->width();
  Tool.Drawing.ViewHeight = PaintBox1->height();
  Tool.ArrangeViews(FormTextHeight());
}

// Finds labels that are not in LabelControls, such as those of the parameter row. The result is
// null for an unknown name, and the parameter row uses it without a test, so the name must match
// the one set in BuildParameterPanel.
QWidget* TGeoFixtureForm::LabelOf(const char* name) const { return findChild<QWidget*>(name); }

int TGeoFixtureForm::FormTextHeight() const {
  // Measured as the drawing measures its own text: through the canvas, in the box's font.
  QImage probe(1, 1, QImage::Format_RGB32);
  // A painter needs something to paint on; one pixel is enough, as the text is measured and not
  // drawn.
  QPainter painter(&probe);
  platform::PainterCanvas canvas(painter, 1, 1);
  canvas.font = PaintBox1->CanvasFont;
  return canvas.TextHeight("X");
}

// Prints by lending Tool.Drawing to the page: the size and layout are overwritten for the print
// and must be set back for the screen afterwards, which ArrangePanels does at the end.
void TGeoFixtureForm::PrintFixtureGraphic() {
  // The drawing places its texts in the screen's pixels: the page takes the screen's
  // resolution, so that it holds the drawing as the screen shows it.
  QPrinter printer(QPrinter::ScreenResolution);
  QPainter painter;
  if (BeginPrintedPage(printer, this, painter)) {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    platform::PainterCanvas canvas(painter, page.width(), page.height());
    canvas.font = PaintBox1->CanvasFont;
    // The page is measured in its own text, and its last line is kept for the footnote,
    // so that the note is printed inside the printable area.
    const int textHeight = canvas.TextHeight("X");
    tFixtureDrawing& d = Tool.Drawing;
    d.ViewWidth = page.width();
    // With a page 1000 high and text 16 high the drawing gets 980. The footnote then starts at 982
    // and ends at 998, inside the page.
    d.ViewHeight = page.height() - (textHeight + 4);
    Tool.ArrangeViews(textHeight);
    Tool.DrawFixture(canvas);
    // The drawing leaves its own text colour on the canvas, so the footnote sets the one it needs.
    canvas.font.color = platform::colors::Black;
    canvas.TextOut(10, d.ViewHeight + 2,
                   "This plot produced with Width " + std::to_string(d.ViewWidth) + " and height " +
                       std::to_string(d.ViewHeight) + "  text height is " + std::to_string(textHeight));
    EndPrinting(printer, painter);
  }
  // Printed or not, the drawing goes back to the paint box.
  ArrangePanels();
  RedrawFixture();
}

void TGeoFixtureForm::RedrawFixture() {
  PaintBox1->Invalidate();
  // Qt's update only schedules a paint, so several requests within one command can end in a single
  // drawing.
  PaintBox1->update();
}

void TGeoFixtureForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // The tool decides what Escape means: true closes the form as a cancel, false keeps it open
    // with the tool's changed state shown.
    if (Tool.Escape()) {
      Tool.Accepted = false;
      CloseForm(QDialog::Rejected);
    } else {
      ShowTool();
    }
    // Escape stops here in both cases, so the base class cannot add a closing of its own.
    return;
  }
  TDialogForm::keyPressEvent(event);
}

bool TGeoFixtureForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PaintBox1 && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    // A right click on the drawing brings back the choice of operations. The event type is tested
    // before the cast to QMouseEvent, and returning true keeps the click from the paint box.
    Tool.Mode = -1;
    ShowTool();
    return true;
  }
  return TDialogForm::eventFilter(watched, event);
}

#include "moc_fixture_form.cpp"
