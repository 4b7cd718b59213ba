/*
 * Lays out a window on the tire load model, with its labels, edit boxes, search buttons and two
 * plots. Each edit box stores its number straight into the model; the range and box edits also
 * recompute the curves and repaint, while the search buttons run a step of the model and then show
 * everything again through ShowAll. Labels and Edits find the controls by the names under which
 * the model keeps its texts. FormActivate must run first, because it activates the model and then
 * opens the two flags that hold back edits and painting until there is something to show.
 */
#include "analyses/forces/forms/tire_loads_form.h"

#include "analyses/forces/forms/force_form_support.h"
#include "core/forms/memo_lines.h"
#include "core/program_options.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr int kRow = 20, kDataWidth = 400;
// A panel of the data area: its caption and its value labels, two a row (left, right).
struct tDataPanel {
  const char* Name;
  const char* Caption;
  // A row names one or two labels; a single one gets the width of both columns.
  std::vector<std::pair<const char*, std::vector<const char*>>> Rows;
};
const tDataPanel kTop{"", "",
                      {{"Scale weight", {"ScaleLeftLabel", "ScaleRightLabel"}},
                       {"Wheel travel", {"TravelLeftLabel", "TravelRightLabel"}},
                       {"Tire load", {"TireLoadLeftLabel", "TireLoadRightLabel"}},
                       {"Springs, bar", {"DebugLeftLabel", "DebugRightLabel"}}}};
// The order is shared with the arrays of panel pointers in the constructor and in FormActivate,
// and with the array there that tells which panels are shown. A panel moved here must be moved in
// all of them.
const tDataPanel kPanels[] = {
    {"SwaybarPanel", "Swaybar", {{"Rate, twist", {"BarCrapLabel"}},
                                 {"Travel", {"SwaybarLeftLabel", "SwaybarRightLabel"}},
                                 {"Force, left", {"SwaybarForceLeftLabel"}},
                                 {"Force, right", {"SwaybarForceRightLabel"}}}},
    {"SpringPanel", "Spring Travel", {{"Spring", {"SpringLeftLabel", "SpringRightLabel"}},
                                      {"Force", {"SpringForceLeftLabel", "SpringForceRightLabel"}}}},
    {"ShockPanel", "Shock Travel", {{"Shock", {"DamperLeftLabel", "DamperRightLabel"}},
                                    {"Force", {"DamperForceLeftLabel", "DamperForceRightLabel"}}}},
    {"SecondPanel", "Second Spring Travel", {{"Second", {"SecondLeftLabel", "SecondRightLabel"}},
                                             {"Force", {"SecondForceLeftLabel", "SecondForceRightLabel"}}}},
    {"ThirdPanel", "Third Spring Travel", {{"Position, ratio", {"ThirdPositionLabel", "ThirdRatioLabel"}},
                                           {"Force, wheel", {"ThirdForceLabel", "ThirdWheelForceLabel"}}}},
};
// The index of a name also picks its setter from the stores array in the constructor, so both must
// keep the same order.
const char* const kBoxEdits[] = {"LeftOneEdit", "LeftTwoEdit", "RightOneEdit", "RightTwoEdit"};
const char* const kCornerLabels[] = {"LeftOneOneLabel",  "LeftOneTwoLabel",  "LeftTwoOneLabel",  "LeftTwoTwoLabel",
                                     "RightOneOneLabel", "RightOneTwoLabel", "RightTwoOneLabel", "RightTwoTwoLabel"};

}  // namespace

// Makes an edit box and enters it in Edits, where ShowAll looks it up by name. The connection
// holds its own copy of store, so the caller's function need not outlive the call.
TNumberEdit* TGeoTireLoadsForm::NewEdit(QWidget* parent, const std::string& name, const QRect& place,
                                        std::function<void(double)> store) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(Q(name));
  edit->setGeometry(place);
  Edits[name] = edit;
  connect(edit, &TNumberEdit::ValueEdited, this, [this, store](double v) {
    // The flag is read at the moment of the edit, not when the box is made, so one switch silences
    // all the boxes while the form writes to them.
    if (editsEnabled_) store(v);
  });
  return edit;
}

TGeoTireLoadsForm::TGeoTireLoadsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoTireLoadsForm");
  setWindowTitle("GeoTireLoadsForm");
  KeepStateIn(SharedAnalysisState());
  resize(1000, 700);
  SetMinimumSizeWarning(640, 480);
  DataPanel = new QWidget(this);
  DataPanel->setObjectName("DataPanel");
  // Returns the y below the last row, which serves as the height of a panel or as the start of
  // what follows. The swaybar panel, with a heading and four rows, comes to 5 * 20 = 100, the
  // spring panel with two rows to 60.
  const auto rows = [&](QWidget* panel, const tDataPanel& p, int y) {
    if (*p.Caption) NewHeading(panel, p.Caption, 4, y, 200), y += kRow;
    for (const auto& [text, names] : p.Rows) {
      NewCaption(panel, text, 4, y, 96);
      int x = 100;
      for (const char* name : names) {
        // Two labels of 145 start at x = 100 and 245, under the Left and Right captions; one label
        // of 290 spans both.
        const int w = names.size() == 1 ? 290 : 145;
        Labels[name] = NewValueLabel(panel, name, {x, y, w - 4, 18});
        x += w;
      }
      y += kRow;
    }
    return y;
  };
  NewCaption(DataPanel, "Left", 100, 0, 140);
  NewCaption(DataPanel, "Right", 245, 0, 140);
  const int top = rows(DataPanel, kTop, kRow);
  // Pointers to the members, so that the loop can fill them in the order of kPanels.
  QWidget** panels[] = {&SwaybarPanel, &SpringPanel, &ShockPanel, &SecondPanel, &ThirdPanel};
  for (std::size_t i = 0; i < 5; ++i) {
    auto* panel = new QWidget(DataPanel);
    panel->setObjectName(kPanels[i].Name);
    panel->resize(kDataWidth, rows(panel, kPanels[i], 0));
    // All five panels start at the same height here; FormActivate stacks the ones it shows.
    panel->move(0, top);
    *panels[i] = panel;
  }

  SolvePanel = new QWidget(this);
  SolvePanel->setObjectName("SolvePanel");
  int y = 0;
  NewCaption(SolvePanel, "Left", 64, y, 70);
  NewCaption(SolvePanel, "Right", 138, y, 70);
  y += kRow;
  NewCaption(SolvePanel, "Target", 0, y, 64);
  // The targets are only stored; the solve buttons read them when they are pressed.
  NewEdit(SolvePanel, "SolveLeftEdit", {64, y, 70, 20}, [this](double v) { Loads.LeftTarget = v; });
  NewEdit(SolvePanel, "SolveRightEdit", {138, y, 70, 20}, [this](double v) { Loads.RightTarget = v; });
  y += kRow + 2;
  NewCaption(SolvePanel, "Travel", 0, y, 64);
  Labels["SolveTravelLeftLabel"] = NewValueLabel(SolvePanel, "SolveTravelLeftLabel", {64, y, 70, 18});
  Labels["SolveTravelRightLabel"] = NewValueLabel(SolvePanel, "SolveTravelRightLabel", {138, y, 70, 18});
  y += kRow + 2;
  // The class has a member called NewButton that hides the base method of the same name, so the
  // method has to be called with its class name here and below.
  SolveLeftButton = TDialogForm::NewButton("SolveLeftButton", "&Left solve");
  SolveRightButton = TDialogForm::NewButton("SolveRightButton", "&Right solve");
  SolveLeftButton->setParent(SolvePanel);
  SolveRightButton->setParent(SolvePanel);
  SolveLeftButton->setGeometry(64, y, 70, 24);
  SolveRightButton->setGeometry(138, y, 70, 24);
  y += 28;
  MidPointCheckBox = new QCheckBox("Mid-Point", SolvePanel);
  MidPointCheckBox->setObjectName("MidPointCheckBox");
  MidPointCheckBox->setGeometry(0, y, 100, 20);
  SolveCheckBox = new QCheckBox("Solve Plot", SolvePanel);
  SolveCheckBox->setObjectName("SolveCheckBox");
  SolveCheckBox->setGeometry(104, y, 100, 20);
  y += kRow + 4;
  NewCaption(SolvePanel, "Range", 0, y, 64);
  TNumberEdit* rangeMinimum = NewEdit(SolvePanel, "MinRangeEdit", {64, y, 70, 20}, [this](double v) {
    Loads.MinRange = v;
    Loads.ComputeLoadCurves();
    Repaint();
  });
  TNumberEdit* rangeMaximum = NewEdit(SolvePanel, "MaxRangeEdit", {138, y, 70, 20}, [this](double v) {
    Loads.MaxRange = v;
    Loads.ComputeLoadCurves();
    Repaint();
  });
  rangeMinimum->PairWithMaximum(rangeMaximum);
  y += kRow + 2;
  NewCaption(SolvePanel, "Cursor", 0, y, 64);
  // Moving the cursor goes through ShowAll rather than a bare repaint, so that the label texts are
  // brought up to date along with the plots.
  NewEdit(SolvePanel, "CursorEdit", {64, y, 70, 20}, [this](double v) {
    Loads.SetCursor(v);
    ShowAll();
  });
  y += kRow + 2;
  Labels["CursorLoadsLabel"] = NewValueLabel(SolvePanel, "CursorLoadsLabel", {0, y, 208, 18});
  y += kRow + 4;
  NewButton = TDialogForm::NewButton("NewButton", "&New");
  MidStartButton = TDialogForm::NewButton("MidStartButton", "Mid-Start");
  MidNextButton = TDialogForm::NewButton("MidNextButton", "Mid-Next");
  LoadRecordButton = TDialogForm::NewButton("LoadRecordButton", "Record");
  // The quadrant search's buttons stand here too, the box's column being narrow.
  StartButton = TDialogForm::NewButton("StartButton", "&Start");
  NextButton = TDialogForm::NewButton("NextButton", "&Next");
  Q2Button = TDialogForm::NewButton("Q2Button", "&Q2 solve");
  int x = 0;
  for (QPushButton* b : {NewButton, MidStartButton, MidNextButton, LoadRecordButton, StartButton, NextButton, Q2Button}) {
    b->setParent(SolvePanel);
    b->setGeometry(x, y, 64, 24);
    x += 68;
    // With steps of 68, x reaches 204 after the third button and the row wraps. Seven buttons
    // therefore fill two rows and start a third, which the panel's height of y + 28 takes in.
    if (x > 150) x = 0, y += 28;
  }
  SolvePanel->resize(212, y + 28);

  BinaryPanel = new QWidget(this);
  BinaryPanel->setObjectName("BinaryPanel");
  y = 0;
  const std::function<void(double)> stores[] = {
      [this](double v) { Loads.LeftOne = v; }, [this](double v) { Loads.LeftTwo = v; },
      [this](double v) { Loads.RightOne = v; }, [this](double v) { Loads.RightTwo = v; }};
  for (int i = 0; i < 4; ++i) {
    // The setter is copied into the handler because the stores array ends with the constructor.
    // The handler is still called through NewEdit's check of editsEnabled_.
    NewEdit(BinaryPanel, kBoxEdits[i], {0, y, 80, 20}, [this, store = stores[i]](double v) {
      store(v);
      Loads.ComputeLoadCurves();
      Repaint();
    });
    y += kRow + 2;
  }
  for (const char* name : kCornerLabels) {
    Labels[name] = NewValueLabel(BinaryPanel, name, {0, y, 80, 18});
    y += kRow;
  }
  BinaryPanel->resize(80, y);

  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEscapeButton(DoneButton);
  LoadLeftPaintBox = new TPaintBox(this);
  LoadLeftPaintBox->setObjectName("LoadLeftPaintBox");
  LoadRightPaintBox = new TPaintBox(this);
  LoadRightPaintBox->setObjectName("LoadRightPaintBox");
  // Side 0 is the right plot and side 1 the left. The Solve Plot box is read at each painting, so
  // toggling it needs no more than a repaint.
  for (int side : {0, 1}) {
    TPaintBox* box = side == 0 ? LoadRightPaintBox : LoadLeftPaintBox;
    box->OnPaint = [this, side, box](platform::Canvas& canvas) {
      if (paintEnabled_) Loads.DrawLoads(side, SolveCheckBox->isChecked(), canvas, box->width(), box->height());
    };
  }
  Memo1 = NewListingMemo(this);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(SolveCheckBox, &QCheckBox::toggled, this, [this] {
    if (editsEnabled_) Repaint();
  });
  // This handler needs no flag: when FormActivate sets the box, it only writes the model's own
  // value back.
  connect(MidPointCheckBox, &QCheckBox::toggled, this, [this](bool on) { Loads.MidPoint = on; });
  for (int side : {0, 1})
    connect(side == 0 ? SolveRightButton : SolveLeftButton, &QPushButton::clicked, this, [this, side] {
      Loads.SolveSideTravel(side, side == 0 ? Loads.RightTarget : Loads.LeftTarget);
      ShowAll();
    });
  connect(StartButton, &QPushButton::clicked, this, [this] {
    Loads.StartBox();
    ShowAll();
  });
  connect(NextButton, &QPushButton::clicked, this, [this] {
    Loads.NextBox();
    ShowAll();
  });
  connect(Q2Button, &QPushButton::clicked, this, [this] {
    Loads.Q2Button();
    ShowAll();
  });
  connect(NewButton, &QPushButton::clicked, this, [this] {
    Loads.NewSearch();
    ShowAll();
  });
  connect(MidStartButton, &QPushButton::clicked, this, [this] {
    // The question is answered before the search starts, since the answer is its argument.
    Loads.MidStart(platform::AskYesNo("Do Interpolation when appropriate?"));
    ShowAll();
  });
  connect(MidNextButton, &QPushButton::clicked, this, [this] {
    Loads.MidNext();
    ShowAll();
  });
  // The details of both sides in one box.
  connect(LoadRecordButton, &QPushButton::clicked, this, [this] {
    std::string text;
    // The blank line goes in front of a message only when text already holds something, so two
    // messages are joined as "A", empty line, "B" with nothing before or after.
    for (const std::string& message : Loads.RecordMessages()) text += (text.empty() ? "" : "\n\n") + message;
    platform::ShowMessage(text);
  });
}

void TGeoTireLoadsForm::FormActivate() {
  // Both flags go off first, so that no edit reaches the model and no plot is drawn from it while
  // it is being activated and the panels move.
  editsEnabled_ = paintEnabled_ = false;
  setWindowTitle(Q("Total Tire Loads for " + Loads.Record.Suspension_File_Name));
  // The option is read at each activation and must be set before Activate runs.
  Loads.AddScaleWeight = ProgramOptions.UseStaticLoad;
  Loads.Activate();
  // The data area holds the panels of the members the car has.
  const bool shown[] = {Loads.WantSwaybar, Loads.WantSpring, Loads.WantShock, Loads.WantDataPot,
                        Loads.WantThirdSpring};
  // In the same order as the flags above; SecondPanel goes with WantDataPot.
  QWidget* panels[] = {SwaybarPanel, SpringPanel, ShockPanel, SecondPanel, ThirdPanel};
  // The swaybar panel must stay first: the loop moves it to its own y, even when it is hidden, so
  // a second activation starts from the same height as the first.
  int y = SwaybarPanel->y();
  for (std::size_t i = 0; i < 5; ++i) {
    panels[i]->setVisible(shown[i]);
    panels[i]->move(0, y);
    // A hidden panel adds no height, so the next one takes its place. With the swaybar (100)
    // hidden and the springs (60) shown, the shock panel stands 60 below the start.
    if (shown[i]) y += panels[i]->height();
  }
  // FormResize places the plots and sizes the memo by this height, so it is set before that call.
  dataHeight_ = y;
  DataPanel->resize(kDataWidth, y);
  MidPointCheckBox->setChecked(Loads.MidPoint);
  FormResize();
  editsEnabled_ = paintEnabled_ = true;
  // With all set, each box the model has a text for is written, even if its number has not
  // changed.
  ShowAll(true);
}

void TGeoTireLoadsForm::ShowAll(bool all) {
  // The flag is put back as it was found, not simply switched on, so a call made while edits are
  // off leaves them off.
  const bool enabled = editsEnabled_;
  editsEnabled_ = false;  // the form's own writes are no edits
  ShowCheckedLabels(Labels, Loads.Labels, {});
  const std::pair<const char*, double> values[] = {
      {"SolveLeftEdit", Loads.LeftTarget}, {"SolveRightEdit", Loads.RightTarget}, {"MinRangeEdit", Loads.MinRange},
      {"MaxRangeEdit", Loads.MaxRange},    {"CursorEdit", Loads.CursorTravel},    {"LeftOneEdit", Loads.LeftOne},
      {"LeftTwoEdit", Loads.LeftTwo},      {"RightOneEdit", Loads.RightOne},      {"RightTwoEdit", Loads.RightTwo}};
  // The comparison is by number, not by text: 450.50 typed for a target is stored as 450.5 and
  // equals the box's value, so it is not rewritten, while a limit moved by a search differs and
  // is. An empty box is filled again, and a box without a text from the model is left alone. Each
  // name in the table must have been made by NewEdit, or at() throws.
  for (const auto& [name, value] : values) {
    const auto text = Loads.Labels.find(name);
    TNumberEdit* edit = Edits.at(name);
    // A value the user typed stays as typed; one the dialog set is written.
    if (text != Loads.Labels.end() && (all || edit->Value() != value || edit->text().isEmpty()))
      edit->ShowValue(value, Q(text->second));
  }
  SetMemoLines(*Memo1, Loads.Log);
  editsEnabled_ = enabled;
  Repaint();
}

void TGeoTireLoadsForm::Repaint() {
  // update() only asks for a painting; Qt joins repeated requests, and the drawing is done later
  // in OnPaint.
  LoadRightPaintBox->update();
  LoadLeftPaintBox->update();
}

void TGeoTireLoadsForm::FormResize() {
  // The data area counts as at least 280 high, so the memo beside it and the plots below keep
  // their place when few panels are shown.
  const int dataHeight = std::max(dataHeight_, 280);
  DataPanel->move(8, 8);
  SolvePanel->move(416, 8);
  DoneButton->setGeometry(width() - 88, 8, 80, 25);
  BinaryPanel->move(width() - 88, 36);
  // The two plots share the width left after the margins. At 1000 by 700 with a data height of 280
  // each is 478 by 347, the left one from x = 8 to 486 and the right one from 502 to 980, both
  // starting at y = 304.
  const int w = (width() - 44) / 2;
  const int h = std::max(height() - (dataHeight + 73), 10);
  LoadLeftPaintBox->setGeometry(8, dataHeight + 24, std::max(w, 10), h);
  LoadRightPaintBox->setGeometry(w + 24, dataHeight + 24, std::max(w, 10), h);
  Memo1->setGeometry(640, 8, std::max(width() - 740, 10), dataHeight);
  // At 840 the memo is 100 wide; on a narrower form it is hidden.
  Memo1->setVisible(width() >= 840);
}

#include "moc_tire_loads_form.cpp"
