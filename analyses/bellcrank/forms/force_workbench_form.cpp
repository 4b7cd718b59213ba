/*
 * Puts a window around one Special object, which holds the points and does the solving. Typed
 * numbers go straight into Special without a solve; Compute, a pivot menu action or a drag in the
 * solver box makes it solve, and the answer comes back through ShowAllValues and the memo. The
 * ready_ flag parts the two directions: while it is false the edit handlers, menu actions and
 * mouse filter do nothing, so values written by the code are not taken for typing. The constructor
 * just builds controls; FormActivate loads them from Special, so the opener has to hand in the
 * Record first.
 */
#include "analyses/bellcrank/forms/force_workbench_form.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/memo_lines.h"
#include "core/forms/print_text_form.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 664;
constexpr const char* kNotAvailable = "Not available in this version";
const QColor kValid(255, 255, 255);

// Keeps the front of the text, so an over-long number loses its last decimals first; a shorter
// text comes back unchanged.
std::string Cut(const std::string& text, std::size_t width) { return text.substr(0, width); }

// The edit's name for point n and axis: centre, the links' attach and direct, the input.
std::string EditName(int n, int axis) {
  const char* xyz[] = {"x", "y", "z"};
  if (n == 0) return std::string("Center") + static_cast<char>('X' + axis) + "Edit";
  if (n >= 13) return std::string(n == 13 ? "AttachIN" : "DirectIN") + xyz[axis] + "Edit";
  // Integer division pairs the points: n = 5 and n = 6 both give link 3, the odd one named
  // "Attach3xEdit" and the even one "Direct3xEdit" for axis 0.
  const int link = (n + 1) / 2;
  return std::string(n % 2 == 1 ? "Attach" : "Direct") + std::to_string(link) + xyz[axis] + "Edit";
}

}  // namespace

TGeoForceSpecialForm::TGeoForceSpecialForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoForceSpecialForm");
  setWindowTitle("Special Force Computations");
  // The state is looked up by object name, so the name has to be set before this line.
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  resize(1040, 720);
  BuildMenus();
  Client = NewPanel(this, "Client", {0, 0, 1040, 700});

  // The points: a row each, attach then direct.
  NewLabel(Client, "", "Attach", {64, 0, 200, 18});
  NewLabel(Client, "", "Direct", {64 + 3 * 76, 0, 200, 18});
  // Lays out one row of up to six edits, 76 pixels apart: the direct point's z edit (k = 1, axis =
  // 2) lands at 64 + 5 * 76 = 444. A negative second point leaves the right half empty, as for the
  // centre.
  const auto row = [this](int y, const char* caption, int first, int second) {
    NewLabel(Client, "", caption, {4, y + 2, 58, 18});
    for (int k = 0; k < 2; ++k) {
      const int n = k == 0 ? first : second;
      if (n < 0) continue;
      for (int axis = 0; axis < 3; ++axis) {
        auto* edit = NewEdit(Client, EditName(n, axis).c_str(), {64 + (3 * k + axis) * 76, y, 72, 21});
        PointEdits[static_cast<std::size_t>(n)][static_cast<std::size_t>(axis)] = edit;
        // The edit, point and axis are captured by value because the loop variables are gone when
        // the signal arrives. The handler changes one coordinate and leaves the memo as it was
        // until the next solve.
        connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, n, axis](double value) {
          if (!ready_) return;
          edit->SetBackground(kValid);
          Special.SetCoordinate(n, axis, value);
        });
      }
    }
  };
  row(20, "Center", 0, -1);
  // Link 3, for example, owns points 5 and 6; the numbering has to agree with EditName and with
  // the order of Special.Points.
  for (int link = 1; link <= 6; ++link)
    row(20 + 24 * link, ("Point " + std::to_string(link)).c_str(), 2 * link - 1, 2 * link);
  row(20 + 24 * 7, "Input", 13, 14);
  NewLabel(Client, "", "Inout Force", {4, 20 + 24 * 8 + 2, 58, 18});
  InputForceEdit = NewEdit(Client, "InputForceEdit", {64, 20 + 24 * 8, 72, 21});
  connect(InputForceEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!ready_) return;
    InputForceEdit->SetBackground(kValid);
    Special.SetInputForce(value);
  });

  // The main computation's force settings, shown for comparison only.
  InputPanel = NewPanel(Client, "InputPanel", {560, 8, 160, 168});
  const char* inputs[][2] = {{"InputXforceEdit", "X force"},       {"InputYforceEdit", "Y force"},
                             {"InputZforceEdit", "Z force"},       {"InputXYtorqueEdit", "XY torque"},
                             {"InputYZtorqueEdit", "YZ torque"},   {"InputZXtorqueEdit", "ZX torque"}};
  // These names are looked up again in FormActivate, which fills the edits; renaming one here
  // makes that lookup return null.
  for (int i = 0; i < 6; ++i) {
    NewLabel(InputPanel, "", inputs[i][1], {0, 22 * i + 2, 60, 18});
    auto* edit = NewEdit(InputPanel, inputs[i][0], {62, 22 * i, 96, 21});
    edit->setReadOnly(true);
  }
  ProblemRadioGroup = NewGroup(InputPanel, "ProblemRadioGroup", "", {"&Springs", "&Jacking"}, {0, 132, 160, 36}, 2);
  ProblemRadioGroup->setEnabled(false);

  SolverPanel = NewPanel(Client, "SolverPanel", {720, 8, 408, 160});
  SolverPaintBox = new TPaintBox(SolverPanel);
  SolverPaintBox->setObjectName("SolverPaintBox");
  SolverPaintBox->setGeometry(0, 0, 320, 160);
  // Without tracking, Qt sends move events just while a button is held, so the filter sees drags
  // and not idle pointer movement.
  SolverPaintBox->setMouseTracking(false);
  // The box is drawn straight from Special at each paint, so showing a new state takes no more
  // than an update() call.
  SolverPaintBox->OnPaint = [this](platform::Canvas& canvas) { Special.DrawSolverBox(canvas); };
  // Mouse events of the paint box are handled in eventFilter of this form, not in the box itself.
  SolverPaintBox->installEventFilter(this);
  SolverScaleEdit = NewEdit(SolverPanel, "SolverScaleEdit", {326, 0, 80, 21});
  connect(SolverScaleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!ready_) return;
    SolverScaleEdit->SetBackground(kValid);
    Special.SolverScale = value;
  });
  SolverRadioGroup = NewGroup(SolverPanel, "SolverRadioGroup", "Point", {"Point P", "Point Q"}, {326, 26, 80, 64});
  SolverRadioGroup->setEnabled(false);
  SolverRadioGroup->setToolTip(kNotAvailable);
  RedrawButton = new QPushButton("Redraw", SolverPanel);
  RedrawButton->setObjectName("RedrawButton");
  RedrawButton->setGeometry(326, 96, 80, 28);
  connect(RedrawButton, &QPushButton::clicked, this, [this] {
    Special.Redraw();
    SolverPaintBox->update();
  });

  ButtonPanel = NewPanel(Client, "ButtonPanel", {0, 8, 84, 100});
  ComputeButton = new QPushButton("&Compute", ButtonPanel);
  PrintButton = new QPushButton("&Print", ButtonPanel);
  DoneButton = new QPushButton("&Done", ButtonPanel);
  int y = 0;
  // Stacks the buttons 32 pixels apart at y = 0, 32 and 64, which fits the panel's height of 100.
  for (auto [button, name] : {std::pair{ComputeButton, "ComputeButton"}, std::pair{PrintButton, "PrintButton"},
                              std::pair{DoneButton, "DoneButton"}}) {
    button->setObjectName(name);
    button->setGeometry(0, y, 80, 28);
    y += 32;
  }
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(ComputeButton, &QPushButton::clicked, this, [this] { Compute(); });
  // The print form is a local object shown modally, so it is gone when the handler returns; it
  // gets the memo before it is shown.
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    TPrintText print(this);
    print.PassMemo = Memo1;
    platform::ShowModal(print);
  });
  Memo1 = NewReportMemo(Client);
  CrapLabel = NewLabel(Client, "CrapLabel", {}, {4, 20 + 24 * 9 + 4, 200, 18});
}

void TGeoForceSpecialForm::BuildMenus() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  QMenu* forces = MainMenu->addMenu("&Forces");
  forces->setObjectName("ForcesMenu");
  // Wraps the action in a ready_ test made when the item is triggered, not when the menu is built.
  // The object name matters too: ChooseSide finds its two items by it.
  const auto item = [this](QMenu* menu, const char* caption, const char* name, std::function<void()> action) {
    QAction* a = menu->addAction(caption, this, [this, action = std::move(action)] {
      if (ready_) action();
    });
    a->setObjectName(name);
    return a;
  };
  const auto unbuilt = [&item](QMenu* menu, const char* caption, const char* name) {
    QAction* a = item(menu, caption, name, [] {});
    a->setEnabled(false);
    a->setToolTip(kNotAvailable);
    a->setStatusTip(kNotAvailable);
  };
  unbuilt(forces, "Upright", "UprightMenu");
  unbuilt(forces, "&Upper A-arm", "UpperAarmMenu");
  unbuilt(forces, "&Lower A-arm", "LowerAarmMenu");
  // The first argument picks static points, the second the method number. This item and the next
  // share method 2 and differ just in the points.
  item(forces, "Bell-Crank Pivot - Static Points", "PivotStaticMenu", [this] { SetUp(true, 2); });
  item(forces, "Bell-Crank Pivot - Latest method", "PivotLatestMenu", [this] { SetUp(false, 2); });
  item(forces, "&Bell-Crank Pivot - New method", "PivotNewMenu", [this] { SetUp(false, 1); });
  item(forces, "Bell-Crank Pivot - &Original method", "PivotOriginalMenu", [this] { SetUp(false, 0); });
  unbuilt(forces, "&Rearaxle", "RearaxleMenu");
  unbuilt(forces, "&Truck-Arms", "TruckArmsMenu");
  QMenu* side = MainMenu->addMenu("&Side");
  side->setObjectName("SideMenu");
  item(side, "&Right side", "RightSideMenu", [this] { ChooseSide(true); })->setCheckable(true);
  item(side, "&Left side", "LeftSideMenu", [this] { ChooseSide(false); })->setCheckable(true);
}

// Qt toggles a checkable item by itself when clicked, so both marks are set outright here:
// choosing the side already in force leaves it checked. Nothing is solved; the new side is just
// stored in Special.
void TGeoForceSpecialForm::ChooseSide(bool right) {
  Special.RightSide = right;
  findChild<QAction*>("RightSideMenu")->setChecked(right);
  findChild<QAction*>("LeftSideMenu")->setChecked(!right);
}

// Solves with the points as they stand in Special, typed changes included, whereas SetUp defines
// the links anew first.
void TGeoForceSpecialForm::Compute() { SetMemoLines(*Memo1, Special.ComputeSpecialForces()); }

void TGeoForceSpecialForm::SetUp(bool staticPoints, int method) {
  // One menu action, one box for what the set-up and the solve say.
  std::vector<std::string> lines;
  // The links must be defined before the solve that uses them, and lines is filled inside the call
  // for use after it.
  platform::InOneBox([&] {
    Special.DefineSpecialLinks(staticPoints, method);
    lines = Special.ComputeSpecialForces();
  });
  ShowAllValues();
  SetMemoLines(*Memo1, lines);
}

void TGeoForceSpecialForm::ShowAllValues() {
  // The old flag is restored rather than set to true, because FormActivate calls this while the
  // form is still not ready and must stay so.
  const bool wasReady = ready_;
  ready_ = false;
  for (std::size_t n = 0; n < 15; ++n) {
    const t3Dpoint& p = Special.Points[n];
    // Each edit gets the full value along with a text cut to ten characters, so the shortening
    // affects the display and not the number handed over.
    const double values[] = {p.X, p.Y, p.Z};
    for (std::size_t axis = 0; axis < 3; ++axis)
      PointEdits[n][axis]->ShowValue(values[axis], QString::fromStdString(Cut(FixedPointText(values[axis], 8, 3), 10)));
  }
  InputForceEdit->ShowValue(Special.InputForce, QString::fromStdString(FixedPointText(Special.InputForce, 10, 3)));
  ready_ = wasReady;
}

// Fills the form on opening. The flag ready_ goes false first and true last, so no write in
// between reaches Special through an edit handler.
void TGeoForceSpecialForm::FormActivate() {
  CentreOnScreen();
  // Has to come before the FormResize call below, which returns at once while shown_ is false.
  shown_ = true;
  ready_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  setWindowTitle(QString::fromStdString("Special Force Computations of " + Special.Record.Suspension_File_Name));
  const char* inputs[] = {"InputXforceEdit",   "InputYforceEdit",   "InputZforceEdit",
                          "InputXYtorqueEdit", "InputYZtorqueEdit", "InputZXtorqueEdit"};
  // The names above stand in the order of ShowForces_Input; swapping two would show a force under
  // the wrong caption.
  for (std::size_t i = 0; i < 6; ++i) {
    const double value = DisplayOptions.ShowForces_Input[i];
    findChild<TNumberEdit*>(inputs[i])->ShowValue(value, QString::fromStdString(Cut(FixedPointText(value, 8, 0), 10)));
  }
  // A stored problem other than 1 is shown as Springs.
  ProblemRadioGroup->SetItemIndex(DisplayOptions.ShowForces_Problem == 1 ? 1 : 0);
  // Special has to be activated before ShowAllValues reads its points.
  Special.Activate();
  ShowAllValues();
  SolverScaleEdit->ShowValue(1.0, " 1.000");
  ChooseSide(true);
  Memo1->clear();
  FormResize();
  ready_ = true;
}

void TGeoForceSpecialForm::FormDeactivate() { shown_ = false; }

void TGeoForceSpecialForm::FormResize() {
  if (!shown_) return;
  const int menu = MainMenu->sizeHint().height();
  MainMenu->setGeometry(0, 0, width(), menu);
  // The client area starts below the menu bar, so the layout heights are reckoned without it.
  const int W = width(), H = height() - menu;
  Client->setGeometry(0, menu, W, H);
  ButtonPanel->move(W - 88, 8);
  CrapLabel->setText(QString::number(width()) + " " + QString::number(height()));
  struct tPlace {
    int inputX, inputY, solverX, solverY, memoX, memoY, memoWidth, memoHeight;
  };
  // Picks a layout by width. At 1040 the second row applies: the solver box goes under the inputs
  // at (560, 232) and the memo is 1040 - 29 = 1011 wide. From 816 down, the inputs too move below
  // the points, since they would run into the button panel at W - 88.
  const tPlace p = W >= 1264   ? tPlace{560, 8, 720, 8, 8, 376, W - 29, H - 443}
                   : W >= 1032 ? tPlace{560, 8, 560, 232, 8, 400, W - 29, H - 467}
                   : W >= 816  ? tPlace{560, 8, 8, 376, 8, 544, W - 29, H - 611}
                               : tPlace{0, 376, 168, 376, 176, 544, W - 199, H - 611};
  InputPanel->move(p.inputX, p.inputY);
  SolverPanel->move(p.solverX, p.solverY);
  // In a low window the height can go negative, as with H = 450 in the second layout (450 - 467 =
  // -17); it is then held at 1.
  Memo1->setGeometry(p.memoX, p.memoY, std::max(1, p.memoWidth), std::max(1, p.memoHeight));
}

bool TGeoForceSpecialForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != SolverPaintBox || !ready_) return TDialogForm::eventFilter(watched, event);
  // The cast holds just for mouse events, so this is called inside the three mouse cases and
  // nowhere else.
  const auto at = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      Special.MouseDown(at().x(), at().y());
      break;
    case QEvent::MouseMove:
      // A true result means the drag changed something; the edits and the picture then follow,
      // while the memo waits for the release.
      if (Special.MouseMove(at().x(), at().y())) {
        ShowAllValues();
        SolverPaintBox->update();
      }
      break;
    case QEvent::MouseButtonRelease: {
      std::vector<std::string> lines;
      if (Special.MouseUp(at().x(), at().y(), lines)) {
        ShowAllValues();
        SetMemoLines(*Memo1, lines);
        SolverPaintBox->update();
      }
      break;
    }
    default: break;
  }
  // Handled mouse events are passed on to the base as well, so the filter watches them without
  // swallowing them.
  return TDialogForm::eventFilter(watched, event);
}

#include "moc_force_workbench_form.cpp"
