/*
 * Runs a step-by-step lesson drawn by Model, where ExplainItem is the step on show and
 * CurrentOption the lesson it belongs to. Menus, radio group, step edit and Next button all change
 * that state and end in DrawExplanation, which works the step out and asks for a repaint;
 * PaintExplanation then draws it from a copy of the model. Timer1 plays a step's animation and
 * moves on to the next step when it ends. UserControl and DrawingEnabled are off while
 * FormActivate fills the controls, so their handlers neither act nor draw too early.
 */
#include "analyses/rollcentre/forms/rc_demo_form.h"

#include <QApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/forms/form_controls.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/recording_canvas.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kHelpTopic = 1206;
constexpr int kMinimumWidth = 720, kMinimumHeight = 480;
const QColor kStepRefused = Qt::yellow;

// The position in this list is the option number used throughout: by kOptionMenuNames, the radio
// group, kFrontViewOptions and CurrentOption. An option added or moved here must be added or moved
// in all of them, and the loops that count to 14 must follow.
constexpr const char* kOptionCaptions[] = {
    "&Cornering", "&Braking Out-Board", "Braking In-Board", "&Acceleration Out-Board", "Acceleration &In-Board",
    "&Steering Tie-rod", "&3-D View", "&Roll Resistance", "Broom Analogy", "Anti-Outboard Longitudinal Analysis",
    "Anti-Inboard Longitudinal Analysis", "Anti-Roll Lateral Analysis", "&Lateral Load Transfer",
    "Longitudinal Load Transfer"};
constexpr const char* kOptionMenuNames[] = {
    "OptionCorneringMenu", "OptionBrakingMenu", "OptionBrakingInMenu", "OptionAccelerationMenu", "OptionAccelInMenu",
    "OptionSteeringMenu", "Option3dViewMenu", "OptionRollResistanceMenu", "OptionBroomMenu", "OptionAntiOutMenu",
    "OptionAntiInMenu", "OptionAntiRollMenu", "OptionLoadTranLateralMenu", "OptionLoadTranLongMenu"};
// The lessons a solid axle has no front view for.
constexpr int kFrontViewOptions[] = {0, 5, 6, 7, 11, 12};

// Pads with spaces on the left and never cuts: 7 at width 3 gives two spaces and "7", while 132
// fills the width.
QString RightAligned(int value, int width) { return QString::number(value).rightJustified(width, ' '); }

}  // namespace

// Gives a reference to the one shared clock function, so a caller can put another in its place.
// Its seconds have no fixed starting point and serve for differences only; the steady clock does
// not jump when the system time is changed.
std::function<double()>& TGeoRCdemoForm::AnimationClock() {
  static std::function<double()> clock = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  return clock;
}

TGeoRCdemoForm::TGeoRCdemoForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCdemoForm");
  setWindowTitle("Roll Center explanation");
  HelpContext = kHelpTopic;
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* options = MainMenu1->addMenu("&Options");
  for (int n = 0; n < 14; ++n) {
    QAction* a = options->addAction(kOptionCaptions[n]);
    a->setObjectName(kOptionMenuNames[n]);
    a->setCheckable(true);
    OptionMenus[static_cast<std::size_t>(n)] = a;
    connect(a, &QAction::triggered, this, [this, n] {
      if (!UserControl) return;
      // The option is selected first because SetOptionRadio copies CurrentOption, which
      // SelectOption sets. A click on the radio group needs no such second step, as the group
      // already shows the choice.
      SelectOption(n);
      SetOptionRadio();
    });
  }
  QMenu* explain = MainMenu1->addMenu("&Explain");
  // The number beside each caption is the explanation step that the entry jumps to.
  const std::pair<const char*, int> explainItems[] = {{"&Chassis", 1}, {"&Right side", 3}, {"&Left side", 9}, {"&Summary", 15}};
  const char* explainNames[] = {"ExplainChassisMenu", "ExplainRightMenu", "ExplainLeftMenu", "ExplainSummaryMenu"};
  for (int i = 0; i < 4; ++i) {
    QAction* a = explain->addAction(explainItems[i].first);
    a->setObjectName(explainNames[i]);
    const int item = explainItems[i].second;
    connect(a, &QAction::triggered, this, [this, item] { ExplainFrom(item); });
  }
  QMenu* values = MainMenu1->addMenu("&Values");
  QMenu* instant = values->addMenu("&Instant Center ...");
  struct tValueItem {
    QMenu* menu;
    const char *caption, *name;
    int selection;
  };
  // The last number goes into ValueSelection. ValuesComboBoxChange maps its texts to the same
  // numbers, so the two tables must agree; 0, for no values, can be chosen from this menu but not
  // from the combo box.
  const tValueItem valueItems[] = {{instant, "&Upper Control Arm", "ValueInsCenUpperMenu", 1},
                                   {instant, "&Lower Control Arm", "ValueInsCenLowerMenu", 2},
                                   {instant, "&Instant Center", "ValueInsCenICmenu", 3},
                                   {values, "SVSA", "ValueSVSAmenu", 4},
                                   {values, "&2-D forces", "Value2dForcesMenu", 11},
                                   {values, "&3-D forces", "Value3dForcesMenu", 12},
                                   {values, "&Steering Tie-Rod Adjustment", "ValueSteeringMenu", 21},
                                   {values, "&Kinematic Roll Center", "ValueKinematicMenu", 22},
                                   {values, "&Force-Based Roll Center", "ValueFBRCmenu", 23},
                                   {values, "&No values", "ValueNoneMenu", 0}};
  for (const tValueItem& v : valueItems) {
    QAction* a = v.menu->addAction(v.caption);
    a->setObjectName(v.name);
    const int selection = v.selection;
    connect(a, &QAction::triggered, this, [this, selection] { SelectValues(selection); });
  }
  QMenu* done = MainMenu1->addMenu("Done");
  QAction* doneItem = done->addAction("&Done");
  doneItem->setObjectName("DoneDoneMenu");
  connect(doneItem, &QAction::triggered, this, [this] { CloseForm(QDialog::Accepted); });

  DisplayPanel = NewPanel(this, "DisplayPanel", {8, 8 + 24, 609, 409});
  ClearButton = NewButton("ClearButton", "&Clear");
  ClearButton->setParent(DisplayPanel);
  ClearButton->setGeometry(8, 8, 60, 25);
  StepEdit = NewEdit(DisplayPanel, "StepEdit", {8, 40, 60, 22});
  NextButton = NewButton("NextButton", "&Next");
  NextButton->setParent(DisplayPanel);
  NextButton->setGeometry(76, 8, 60, 25);
  // The captions are shorter than those of the menu but stand in the same order, because the item
  // index is used as the option number.
  OptionRadioGroup = NewGroup(DisplayPanel, "OptionRadioGroup", "Options",
                              {"&Cornering", "&Braking", "Braking In", "&Acceleration", "Accel &Inboard",
                               "&Steering Tie-Rod", "&3-D view", "&Roll Resistance", "Broom analogy", "Long Anti-Out",
                               "Long Anti-In", "Lateral Anti", "Load Tran Lat", "Load Tran Long"},
                              {144, 0, 273, 84}, 4);
  LoadPanel = NewPanel(DisplayPanel, "LoadPanel", {456, 0, 145, 84});
  LoadFactorLabel = NewLabel(LoadPanel, "LoadFactorLabel", "Load Factor", {0, 4, 70, 16});
  LoadFactorEdit = NewEdit(LoadPanel, "LoadFactorEdit", {72, 0, 60, 22});
  LoadScrollBar = new QScrollBar(Qt::Horizontal, LoadPanel);
  LoadScrollBar->setObjectName("LoadScrollBar");
  // The bar's ends, 0 and 100, are never used as they are: LoadScrollBarChange pulls them in to
  // 0.001 and 99.999.
  LoadScrollBar->setRange(0, 100);
  LoadScrollBar->setGeometry(0, 28, 132, 18);
  ValuesComboBox = new QComboBox(LoadPanel);
  ValuesComboBox->setObjectName("ValuesComboBox");
  ValuesComboBox->addItems({"Upper A-Arm", "Lower A-Arm", "Instant Center", "SVSA", "2-D forces", "3-D forces",
                            "Adjustment", "Kinematic RC", "Force-Based RC"});
  ValuesComboBox->setGeometry(0, 52, 132, 24);
  PaintBox1 = new TPaintBox(DisplayPanel);
  PaintBox1->setObjectName("PaintBox1");

  ButtonPanel = NewPanel(this, "ButtonPanel", {616, 8 + 24, 96, 300});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SizeButton = NewButton("SizeButton", "Si&ze");
  SaveButton = NewButton("SaveButton", "&Save");
  for (QPushButton* b : {DoneButton, SizeButton, SaveButton}) b->setParent(ButtonPanel);
  DoneButton->setGeometry(8, 0, 80, 25);
  SizeButton->setGeometry(8, 32, 80, 25);
  MultipleLabel = NewLabel(ButtonPanel, "MultipleLabel", "Multiple", {8, 64, 80, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {8, 82, 80, 22});
  SaveButton->setGeometry(8, 112, 80, 25);
  SetEscapeButton(DoneButton);
  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName("SaveDialog1");

  Timer1 = new QTimer(this);
  // A tenth of a second, the same length as the ticks that Timer1Timer counts.
  Timer1->setInterval(100);
  Timer1->start();

  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (DrawingEnabled) PaintExplanation(canvas);
  };
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(SizeButton, &QPushButton::clicked, this, [this] { resize(640, 480); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  connect(ClearButton, &QPushButton::clicked, this, [this] { ClearButtonClick(); });
  connect(NextButton, &QPushButton::clicked, this, [this] { NextButtonClick(); });
  connect(StepEdit, &TNumberEdit::ValueEdited, this, [this] { StepEditChange(); });
  connect(LoadFactorEdit, &TNumberEdit::ValueEdited, this, [this] { LoadFactorEditChange(); });
  connect(LoadScrollBar, &QScrollBar::valueChanged, this, [this](int p) { LoadScrollBarChange(p); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this] { MultipleEditChange(); });
  connect(ValuesComboBox, &QComboBox::currentTextChanged, this, [this](const QString& t) { ValuesComboBoxChange(t); });
  connect(OptionRadioGroup, &TRadioGroup::Click, this, [this] {
    if (UserControl) SelectOption(OptionRadioGroup->ItemIndex());
  });
  resize(kMinimumWidth, kMinimumHeight);
}

void TGeoRCdemoForm::FormActivate() {
  // Both flags go off before any control is touched and come back on when the model is defined.
  // The handlers of the edits, the bar and the combo box test UserControl and so ignore the values
  // set in between.
  UserControl = false;
  DrawingEnabled = false;
  setWindowTitle(QString::fromStdString("Roll Center explanation of " + Record.Suspension_File_Name));
  // An animation of an earlier opening must not run on in this one.
  Animation = {};
  AnimationAvailable = false;
  Timer1->start();
  // Messages from the whole opening are gathered into one box.
  platform::InOneBox([this] {
    Model.Init("GeoRCdemo", Record.Suspension_File_Name);
    // Has to come before the first step is asked for and before UpdateOptionMenus, so that the
    // model and the menus treat the axle alike.
    Model.SetSolidAxle(Record.RearAxle_Type);
    DrawingScale = 100.0;
    MultipleEdit->ShowValue(100.0, "  100");
    PaintBox1->CanvasFont = Font;
    // ExplainItem receives the starting step, which is shown in StepEdit below. The -1 is none of
    // the options 0 to 13 that the menus offer.
    if (!Model.GetNextStep(-1, ExplainItem)) {
      platform::ShowMessage("GetNextStep returns a FALSE");
    } else if (Record.RearAxle_Type) {
      // Option 0 is a front-view lesson, which a solid axle does not have, so such a record starts
      // with the side-view lesson 9 instead.
      CurrentOption = 9, SideViewOption = true, InboardOption = false;
    } else {
      CurrentOption = 0, SideViewOption = false;
    }
    ValueSelection = 0;
    {
      const QSignalBlocker group(OptionRadioGroup), step(StepEdit), load(LoadFactorEdit), bar(LoadScrollBar);
      OptionRadioGroup->SetItemIndex(CurrentOption);
      StepEdit->ShowValue(ExplainItem, "  " + QString::number(ExplainItem));
      LoadFactor = 80.0;
      LoadFactorEdit->ShowValue(80.0, " 80.0");
      LoadScrollBar->setValue(80);
    }
    UpdateOptionMenus();
    // Needs LoadFactor, which was set just above, and must run before the first drawing.
    DefineDemoModel();
    UserControl = true;
    DrawingEnabled = true;
    LayoutControls();
    DrawExplanation();
  });
}

// Undoes what FormActivate started: the timer and the model's Init. With the timer stopped, no
// tick can draw from a model that is done with.
void TGeoRCdemoForm::FormDeactivate() {
  Timer1->stop();
  Model.Done();
}

// The leading :: picks the free function; without it the name would mean this method. The result
// is kept because SaveButtonClick writes it to the file.
void TGeoRCdemoForm::DefineDemoModel() { fetched_ = ::DefineDemoModel(Model, Record, LoadFactor); }

void TGeoRCdemoForm::DrawExplanation() {
  if (!DrawingEnabled) return;
  // Depends on the paint box's present size, which is why LayoutControls draws again after moving
  // it.
  Model.SetRCdemoPlotItemScale(Record.Metric_Units, SideViewOption, PaintBox1->height(), PaintBox1->width(),
                               DrawingScale, ExplainItem);
  // Holds the last frame at exactly 1.0, in case the steps add up to a little more.
  if (Animation.Fraction >= 1.0) {
    Animation.Fraction = 1.0;
    Animation.Pending = false;
  }
  // Taken before the plot call, which may move the fraction on. PaintExplanation uses this value,
  // so the screen shows the frame that was worked out here and not the one after it.
  shownFraction_ = Animation.Fraction;
  // The item is worked out here, where its words may be said (once per item); the paint
  // that shows it only draws.
  platform::RecordingCanvas working(PaintBox1->width(), PaintBox1->height());
  working.font = Font;
  // This form never raises Animation.Fraction itself. After a reset to 0 the test below can
  // succeed only if this call has moved it on, and that is how a step with an animation is told
  // from one without.
  Model.DisplayRollCenterPlot(ExplainItem, ValueSelection, working, Animation.Fraction, true, InboardOption);
  if (Animation.Fraction >= 0.001) {
    // Also set on the last frame, because Timer1Timer needs Pending to be true to reach the part
    // that ends the animation.
    Animation.Pending = true;
    AnimationAvailable = true;
  }
  PaintBox1->Invalidate();
}

void TGeoRCdemoForm::PaintExplanation(platform::Canvas& canvas) {
  const tPaintMessages quiet;
  const int w = PaintBox1->width(), h = PaintBox1->height();
  // Wipes the whole box in white first, as the plot may leave parts of it untouched.
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, w, h});
  const std::string caption = Record.Position_Name;
  // Puts the position's name in the top right corner, ending 4 pixels from the edge.
  canvas.TextOut(w - canvas.TextWidth(caption) - 4, 2, caption);
  // A local copy, so that a repaint, for instance when the window is uncovered, cannot push the
  // animation forward.
  double fraction = shownFraction_;
  tRollCenter shown = Model;  // the paint leaves the model as the action left it
  shown.DisplayRollCenterPlot(ExplainItem, ValueSelection, canvas, fraction, true, InboardOption);
}

// The flags are cleared before the drawing, since DrawExplanation sets AnimationAvailable and
// Pending again when the step turns out to have an animation. In the other order they would be
// lost.
void TGeoRCdemoForm::ResetAnimation() {
  AnimationAvailable = false;
  Animation.Fraction = 0.0;
  Animation.Pending = false;
  Animation.Running = false;
  DrawExplanation();
}

// Used after a change of scale. The step number decides the view: 0 to 18 are drawn from the front
// and 40 to 79 from the side, both with the animation back at its start. Steps 21 to 23, 30 to 32
// and those in none of the ranges are redrawn as they stand.
void TGeoRCdemoForm::RepaintExplanation() {
  if (!DrawingEnabled) return;
  const int i = ExplainItem;
  if (i >= 0 && i <= 18) {
    SideViewOption = false;
    ResetAnimation();
  } else if ((i >= 21 && i <= 23) || (i >= 30 && i <= 32)) {
    DrawExplanation();
  } else if (i >= 40 && i <= 79) {
    SideViewOption = true;
    ResetAnimation();
  } else if ((i >= 80 && i <= 85) || (i >= 90 && i <= 99)) {
    ValueSelection = -1;
    ResetAnimation();
  } else {
    DrawExplanation();
  }
}

void TGeoRCdemoForm::NextButtonClick() {
  if (!UserControl) return;
  if (AnimationAvailable) {
    // With -1 as the last tick, tick 0 counts as new and the first frame comes at once. This click
    // merely starts the animation; the timer moves to the next step when it is over. A click
    // during the animation restarts the clock but leaves the fraction where it is.
    Animation.LastTick = -1;
    Animation.StartTime = AnimationClock()();
    Animation.Running = true;
    return;
  }
  AdvanceStep();
}

void TGeoRCdemoForm::AdvanceStep() {
  // When the lesson has no further step, the edit and the drawing stay as they are.
  if (!Model.GetNextStep(CurrentOption, ExplainItem)) return;
  {
    const QSignalBlocker step(StepEdit);
    StepEdit->ShowValue(ExplainItem, RightAligned(ExplainItem, 3));
  }
  ResetAnimation();
}

void TGeoRCdemoForm::Timer1Timer() {
  if (!Animation.Running || !Animation.Pending) return;
  const double elapsed = AnimationClock()() - Animation.StartTime;
  // Turns elapsed time into tenths of a second: 0.37 s gives tick 3. A time outside the range
  // repeats the last tick and so draws nothing, which also keeps the cast within what an int can
  // hold.
  const int tick = elapsed > -0.1 && elapsed < 1000.0 ? static_cast<int>(elapsed * 10.0) : Animation.LastTick;
  // At most one frame is drawn per tick, and missed ticks are not made up: a jump from tick 3 to 7
  // draws one frame. A slow machine therefore plays the animation more slowly but skips no frame.
  if (tick <= Animation.LastTick) return;
  if (Animation.Fraction < 0.999) {
    DrawExplanation();
    Animation.LastTick = tick;
    return;
  }
  // The animation is over: the next item follows without another click.
  Animation.Running = Animation.Pending = false;
  AnimationAvailable = false;
  AdvanceStep();
}

void TGeoRCdemoForm::ClearButtonClick() {
  if (!UserControl) return;
  {
    const QSignalBlocker step(StepEdit);
    StepEdit->ShowValue(0, "  0");
  }
  ExplainItem = 0;
  DrawExplanation();
}

void TGeoRCdemoForm::ExplainFrom(int item) {
  // CurrentOption is left alone, so Next goes on from this step within the lesson already chosen.
  ExplainItem = item;
  {
    const QSignalBlocker step(StepEdit);
    StepEdit->ShowValue(item, RightAligned(item, 2));
  }
  ResetAnimation();
}

void TGeoRCdemoForm::StepEditChange() {
  if (!UserControl) return;
  bool ok = false;
  // Reads the text as a whole number, so an empty edit or "3.5" fails and turns red. The trimming
  // allows for the spaces that ShowValue is given as padding.
  const int value = StepEdit->TextInForce().trimmed().toInt(&ok);
  if (!ok) {
    StepEdit->SetBackground(Qt::red);
    return;
  }
  const auto in = [value](int a, int b) { return value >= a && value <= b; };
  // Examples: 7 is shown from the front, 45 from the side, and 22 is drawn without resetting the
  // animation. A whole number in none of the ranges, such as 25, turns the edit yellow and the
  // current step stays.
  if (in(0, 18)) {
    ExplainItem = value, SideViewOption = false;
    StepEdit->SetBackground(Qt::white);
    ResetAnimation();
  } else if (in(21, 23) || in(30, 32)) {
    ExplainItem = value;
    DrawExplanation();
  } else if (in(40, 79)) {
    ExplainItem = value, SideViewOption = true;
    StepEdit->SetBackground(Qt::white);
    ResetAnimation();
  } else if (in(80, 85) || in(90, 99) || in(120, 132) || in(140, 152)) {
    ExplainItem = value, ValueSelection = -1;
    StepEdit->SetBackground(Qt::white);
    ResetAnimation();
  } else {
    StepEdit->SetBackground(kStepRefused);
  }
}

void TGeoRCdemoForm::SelectOption(int option) {
  // DeclareOption works on copies, so an option it refuses leaves the step, the view and
  // CurrentOption unchanged.
  int item = ExplainItem;
  bool inboard = InboardOption, side = SideViewOption;
  if (!Model.DeclareOption(option, item, inboard, side)) {
    platform::ShowMessage("DeclareOption undefined for TestOption " + std::to_string(option));
    return;
  }
  ExplainItem = item, InboardOption = inboard, SideViewOption = side;
  // Set before UpdateOptionMenus, which puts the check mark on the entry equal to CurrentOption.
  CurrentOption = option;
  UpdateOptionMenus();
  SetStepEdit();
  ResetAnimation();
}

void TGeoRCdemoForm::SetOptionRadio() {
  // Without the blocker the group's Click would call SelectOption a second time.
  const QSignalBlocker group(OptionRadioGroup);
  OptionRadioGroup->SetItemIndex(CurrentOption);
}

void TGeoRCdemoForm::SetStepEdit() {
  if (!UserControl) {
    platform::ShowMessage("PelmarkUnit  SetStepEdit  UserControl is FALSE\r\nExplainItem is " +
                          std::to_string(ExplainItem));
    return;
  }
  const QSignalBlocker step(StepEdit);
  StepEdit->ShowValue(ExplainItem, RightAligned(ExplainItem, 3));
  StepEdit->SetBackground(Qt::white);
}

void TGeoRCdemoForm::UpdateOptionMenus() {
  for (int n = 0; n < 14; ++n) {
    QAction* a = OptionMenus[static_cast<std::size_t>(n)];
    const bool frontView = std::find(std::begin(kFrontViewOptions), std::end(kFrontViewOptions), n) != std::end(kFrontViewOptions);
    // With a solid axle this leaves options 1 to 4, 8, 9, 10 and 13 to choose from.
    a->setEnabled(!(Record.RearAxle_Type && frontView));
    // A click on a checkable entry toggles its own mark, so all marks are set afresh to leave just
    // the current one. setChecked does not emit triggered, so this starts no new selection.
    a->setChecked(n == CurrentOption);
  }
}

void TGeoRCdemoForm::SelectValues(int selection) {
  ValueSelection = selection;
  if (DrawingEnabled) DrawExplanation();
}

void TGeoRCdemoForm::ValuesComboBoxChange(const QString& text) {
  if (!UserControl) return;
  const QString upper = text.toUpper();
  // The first key found wins, so the order matters: "2-D FORCES" also contains "FORCE" and would
  // give 23 if that key stood before "2-D F", which gives 11.
  const std::pair<const char*, int> keys[] = {{"UPPER", 1}, {"LOWER", 2}, {"INSTA", 3}, {"SVSA", 4}, {"2-D F", 11},
                                              {"3-D F", 12}, {"ADJUS", 21}, {"KINEM", 22}, {"FORCE", 23}};
  for (const auto& [key, selection] : keys) {
    if (upper.contains(key)) {
      ValueSelection = selection;
      break;
    }
  }
  if (DrawingEnabled) DrawExplanation();
}

void TGeoRCdemoForm::LoadFactorEditChange() {
  if (!UserControl) return;
  const double typed = LoadFactorEdit->Value();
  // Keeps the factor strictly between 0 and 100, whatever is typed: 150 becomes 99.999 and 0
  // becomes 0.001.
  LoadFactor = std::clamp(typed, 0.001, 99.999);
  // The bar follows values it can show, rounded: 45.4 moves it to 45. For 150 it stays where it
  // was. The blocker keeps the bar from writing its rounded number back over what the user is
  // typing.
  if (typed >= 0.5 && typed <= 99.5) {
    const QSignalBlocker bar(LoadScrollBar);
    LoadScrollBar->setValue(static_cast<int>(std::lround(typed)));
  }
  platform::InOneBox([this] {
    // The model is built from the load factor, so it has to be defined again before it is drawn.
    DefineDemoModel();
    DrawExplanation();
  });
}

void TGeoRCdemoForm::LoadScrollBarChange(int position) {
  if (!UserControl) return;
  LoadFactor = std::clamp(static_cast<double>(position), 0.001, 99.999);
  {
    const QSignalBlocker edit(LoadFactorEdit);
    // The edit shows the rounded number but is given the exact one: at the end of the bar it reads
    // 100 while LoadFactor is 99.999.
    LoadFactorEdit->ShowValue(LoadFactor, RightAligned(static_cast<int>(std::lround(LoadFactor)), 5));
  }
  platform::InOneBox([this] {
    DefineDemoModel();
    DrawExplanation();
  });
}

void TGeoRCdemoForm::MultipleEditChange() {
  if (!UserControl) return;
  // A scale below 1 turns the edit red and the drawing keeps its last scale.
  if (MultipleEdit->Value() < 1.0) {
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  DrawingScale = MultipleEdit->Value();
  MultipleEdit->SetBackground(Qt::white);
  RepaintExplanation();
}

void TGeoRCdemoForm::SaveButtonClick() {
  QFileDialog& dialog = *SaveDialog1;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setWindowTitle("Save a Pelmark file");
  dialog.setNameFilters({"Pelmark files (*.RCD *.rcd)"});
  dialog.setDefaultSuffix("rcd");
  // Offers the suspension file's own name as a start. Qt adds the suffix "rcd" when the chosen
  // name has none.
  dialog.selectFile(QString::fromStdString(Record.Suspension_File_Name));
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  std::string name = dialog.selectedFiles().front().toStdString();
  // Writes the values kept from the last DefineDemoModel call, so they match the load factor now
  // in force.
  WriteRcdFile(name, Record, fetched_);
}

void TGeoRCdemoForm::LayoutControls() {
  // The menu bar's height is taken off the top, so the panels start below it whatever the font.
  const int top = MainMenu1->sizeHint().height();
  ButtonPanel->move(width() - 104, top + 8);
  DisplayPanel->setGeometry(8, top + 8, std::max(100, width() - 111), std::max(100, height() - 71 - top));
  PaintBox1->setGeometry(8, 88, std::max(10, DisplayPanel->width() - 16), std::max(10, DisplayPanel->height() - 96));
  // The options take the panel's extra width, up to what the Load panel leaves them at
  // the width its texts take in this font.
  const int extra = std::min(std::max(DisplayPanel->width() - 600, 0), 360);
  // With a Load panel 145 wide, a display panel of 900 has 300 to spare, but the Load panel can go
  // no further right than 747, and the options grow from 273 to 564. At 1000 the spare width stops
  // at 360, which gives 816 and 633. The gap between the two stays at 39.
  const int loadLeft = std::max(456, std::min(456 + extra, DisplayPanel->width() - LoadPanel->width() - 8));
  OptionRadioGroup->setGeometry(144, 0, 273 + loadLeft - 456, 84);
  LoadPanel->move(loadLeft, 0);
  // The new size changes the plot's scale, so the step is worked out again and not just repainted.
  if (DrawingEnabled) DrawExplanation();
}

#include "moc_rc_demo_form.cpp"
