/*
 * Lets the user edit a two-point part held in part_, with the controls as a view of it that is
 * kept in step by explicit calls. Record, FirstPoint, SecondPoint and Sides must be set before the
 * form is shown, because FormActivate loads part_ from them. Typed values go from the ValueEdited
 * handlers straight into part_; the Move, Extend and Solve buttons call its routines, and ShowEnd
 * then copies the results back to the boxes. The paint boxes read the current data whenever they
 * repaint. Nothing reaches Record until the Accept button hands it to part_.Accept.
 */
#include "mainwindow/editing/forms/edit_two_points_form.h"

#include <QGridLayout>
#include <QMenu>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kHelp = 1750;
// Serves as state as well as decoration: Pending compares a panel's Window colour with this exact
// value, so SetPending has to paint with it unaltered.
const QColor kPendingColor = Qt::red;

QString Text10(double value) { return QString::fromStdString(RealToText10(value)); }

// An axis other than 0 or 1 gives Z, with no range check. The length uses index 3 in the control
// arrays, so it has to be dealt with before this is called.
double& Axis(t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
double Axis(const t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The edits' names as the form has always called them: end 1 upper case, end 2 lower.
const char* const kCurrentNames[2][4] = {{"Point1XEdit", "Point1YEdit", "Point1ZEdit", "Point1LEdit"},
                                         {"Point2xEdit", "Point2yEdit", "Point2zEdit", "Point2LEdit"}};
const char* const kMoveNames[2][3] = {{"Move1xEdit", "Move1yEdit", "Move1zEdit"},
                                      {"Move2xEdit", "Move2yEdit", "Move2zEdit"}};
const char* const kSpecialNames[2][3] = {{"Special1xEdit", "Special1yEdit", "Special1zEdit"},
                                         {"Special2xEdit", "Special2yEdit", "Special2zEdit"}};
// Indexed like Original and Current: 0 to 2 are the coordinates and 3 is the length.
const char* const kAxisCaptions[4] = {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical", "Length"};

// Which special edits a problem needs: the plane's coordinate, or the two given ones.
bool SpecialShown(tEndProblem problem, int axis) {
  // The enum's numbers carry the axis: 1 to 3 show the one box at p - 1, 11 to 13 show the two
  // boxes other than p - 11. So 2 shows only Y, while 12 hides Y and shows X and Z. Renumbering
  // tEndProblem would break this.
  const int p = static_cast<int>(problem);
  if (p >= 1 && p <= 3) return axis == p - 1;
  if (p >= 11 && p <= 13) return axis != p - 11;
  return false;
}

// The solid model shows from this form width on, in a panel of this height.
constexpr int kSolidModelWidth = 680, kSolidModelHeight = 353;
// The record's LoadStats once the solver has built its model.
constexpr int kSolvedModel = 99;

}  // namespace

TGeoEdit2pointsForm::TGeoEdit2pointsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoEdit2pointsForm");
  // The upright and fixture editor keeps its window in the same string.
  KeepStateIn(FormStateString("GeoEditParms"));
  HelpContext = kHelp;
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu1");
  BuildMenu(0, "Point &1");
  BuildMenu(1, "Point &2");
  MainMenu->addMenu("&Help")->addAction("&Help", this, [] { ShowHelpTopic(kHelp); })->setObjectName("HelpHelpMenu");

  auto* frame = new QVBoxLayout(this);
  // The user may make the form narrower than its controls: the solid model goes first.
  frame->setSizeConstraint(QLayout::SetNoConstraint);
  frame->setMenuBar(MainMenu);
  auto* top = new QHBoxLayout;
  // The ends keep their own width; what the form has beyond goes to the solid model.
  for (int end = 0; end < 2; ++end) {
    QWidget* panel = BuildEnd(end);
    panel->setSizePolicy(QSizePolicy::Maximum, panel->sizePolicy().verticalPolicy());
    top->addWidget(panel);
  }
  auto* buttons = new QVBoxLayout;
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  MultipleEdit = new TNumberEdit(this);
  MultipleEdit->setObjectName("MultipleEdit");
  // The element type is spelled out because the pointers are of different classes, and a plain
  // braced list could not deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{AcceptButton, CancelButton, HelpButton, MultipleEdit})
    buttons->addWidget(w);
  buttons->addStretch();
  // The solved car beside the ends, given room only on a wide form.
  SolidModelPanel = new QWidget(this);
  SolidModelPanel->setObjectName("SolidModelPanel");
  SolidModelPanel->setFixedHeight(kSolidModelHeight);
  // It takes what the ends and the buttons leave; it asks for no width of its own.
  SolidModelPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Qt reads a minimum of 0 as none set and falls back on the content's own minimum; 1 is an
  // explicit minimum, so the panel can shrink to almost nothing.
  SolidModelPanel->setMinimumWidth(1);
  auto* solid = new QVBoxLayout(SolidModelPanel);
  solid->setContentsMargins(8, 8, 7, 7);
  SolidModelPaintBox = new TPaintBox(SolidModelPanel);
  SolidModelPaintBox->setObjectName("SolidModelPaintBox");
  SolidModelPaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawSolidModel(canvas); };
  solid->addWidget(SolidModelPaintBox);
  top->addWidget(SolidModelPanel, 1);
  top->addLayout(buttons);
  frame->addLayout(top);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->setMinimumHeight(240);
  // part_ and multiple_ are read at paint time, so a handler that changes either needs only to
  // call Redraw.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawTwoPointPart(part_, multiple_, canvas); };
  frame->addWidget(PaintBox1, 1);
  SetEscapeButton(CancelButton);

  // The multiple is passed to the drawing alone; it changes neither the part nor what Accept
  // writes.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    multiple_ = value;
    Redraw();
  });
  // AttachButton is made by BuildEnd(1), so this connection has to come after the loop that builds
  // the ends.
  connect(AttachButton, &QPushButton::clicked, this, [this] {
    platform::ShowMessage(platform::Lines({"Attach to " + std::to_string(Attach), "should access appropriate Part",
                                           "1 Hub", "2 Upper", "3 Lower", "4 Pivot", "8 Trusk-Arm", "9 Rear-Axle"}));
  });
  // When part_.Accept returns false, as it does when no end changed, the form closes as rejected,
  // and callers see the same outcome in Accepted and in the dialog result.
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Accepted = part_.Accept(Record);
    CloseForm(Accepted ? QDialog::Accepted : QDialog::Rejected);
  });
  // Nothing has to be undone: the edits live in part_, which the next FormActivate loads afresh.
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
  // Wide enough for the solid model beside the ends.
  resize(1400, 760);
}

// The end counts from 0 here, while captions and object names count from 1.
void TGeoEdit2pointsForm::BuildMenu(int end, const QString& caption) {
  QMenu* menu = MainMenu->addMenu(caption);
  menu->setObjectName(QString("Point%1Menu").arg(end + 1));
  QMenu* planes = menu->addMenu("&Intersect a plane ...");
  QMenu* solve = menu->addMenu("&Solve for one dimension ...");
  // Each entry names the menu it hangs from. The last one sits on the point's own menu, below both
  // submenus, and takes the end back to no problem.
  const std::pair<QMenu*, std::pair<const char*, tEndProblem>> items[] = {
      {planes, {"&X-plane Fore-aft", tEndProblem::IntersectX}},
      {planes, {"&Y-plane Lateral", tEndProblem::IntersectY}},
      {planes, {"&Z-plane Vertical", tEndProblem::IntersectZ}},
      {solve, {"Determine &X given Y and Z", tEndProblem::DetermineX}},
      {solve, {"Determine &Y given X and Z", tEndProblem::DetermineY}},
      {solve, {"Determine &Z given X and Y", tEndProblem::DetermineZ}},
      {menu, {"&No special cases", tEndProblem::None}},
  };
  for (const auto& [parent, item] : items) {
    // The problem is copied into the handler because the items array is gone once BuildMenu
    // returns.
    QAction* action = parent->addAction(item.first, this, [this, end, p = item.second] { SetProblem(end, p); });
    action->setObjectName(QString("Point%1Problem%2").arg(end + 1).arg(static_cast<int>(item.second)));
  }
}

// Fills Ends[end] and returns the panel for the constructor to place. Both ends must be built
// before values are shown or typed, since ShowLength and the length handler reach into the
// controls of the other end too.
QWidget* TGeoEdit2pointsForm::BuildEnd(int end) {
  tEndControls& c = Ends[static_cast<std::size_t>(end)];
  const QString n = QString::number(end + 1);
  auto* panel = new QGroupBox(this);
  panel->setObjectName("PointPanel" + n);
  auto* grid = new QGridLayout(panel);
  c.NameLabel = new QLabel(panel);
  c.NameLabel->setObjectName("Point" + n + "NameLabel");
  c.SideLabel = new QLabel(panel);
  c.SideLabel->setObjectName("Side" + n + "Label");
  grid->addWidget(c.NameLabel, 0, 0, 1, 2);
  grid->addWidget(c.SideLabel, 0, 2);
  grid->addWidget(new QLabel("Original values", panel), 1, 1);
  grid->addWidget(new QLabel("Current values", panel), 1, 2);
  // Grid rows 0 and 1 hold the names and headings, so index 0 lands in row 2 and the length, index
  // 3, in row 5. The Move and Solve panels follow in rows 6 and 7.
  for (int axis = 0; axis < 4; ++axis) {
    grid->addWidget(new QLabel(kAxisCaptions[axis], panel), axis + 2, 0);
    c.Original[axis] = new QLabel(panel);
    grid->addWidget(c.Original[axis], axis + 2, 1);
    c.Current[axis] = new TNumberEdit(panel);
    c.Current[axis]->setObjectName(kCurrentNames[end][axis]);
    grid->addWidget(c.Current[axis], axis + 2, 2);
    connect(c.Current[axis], &TNumberEdit::ValueEdited, this, [this, end, axis](double value) {
      tTwoPointEnd& e = part_.Ends[static_cast<std::size_t>(end)];
      if (axis == 3) {
        // The two length edits write the one length: the other end's shows it too, and the
        // picture its revised length.
        part_.Length = value;
        // Typing a length moves neither point; it only sets the target and marks this end. The
        // Extend button is what slides an end to it.
        e.Changed = true;
        // 1 - end is the other end: 0 gives 1, and 1 gives 0.
        Ends[static_cast<std::size_t>(1 - end)].Current[3]->ShowValue(value, Text10(value));
        Redraw();
        return;
      }
      // The whole point goes through SetPoint with one coordinate replaced: typing 10 for X over
      // (4, 5, 6) passes (10, 5, 6). Afterwards only the length boxes are refreshed, so the box
      // being typed in is left alone.
      t3Dpoint p = e.Point;
      Axis(p, axis) = value;
      part_.SetPoint(end, p);
      ShowLength();
      Redraw();
    });
  }
  // Builds one line of three boxes and a button, used for both the Move vector and the Special
  // values; the special flag decides which of the two the boxes write.
  const auto row = [&](const char* name, const char* const* names, std::array<TNumberEdit*, 3>& edits,
                       QPushButton*& button, const char* caption, bool special) {
    auto* box = new QWidget(panel);
    box->setObjectName(name);
    // A child widget does not paint its own Window colour unless it fills its background, and that
    // colour is how SetPending marks the panel.
    box->setAutoFillBackground(true);
    auto* line = new QHBoxLayout(box);
    for (int axis = 0; axis < 3; ++axis) {
      edits[axis] = new TNumberEdit(box);
      edits[axis]->setObjectName(names[axis]);
      line->addWidget(edits[axis]);
      // The captures are by value because this handler outlives BuildEnd, unlike the enclosing
      // lambda, which runs only inside it and may capture by reference.
      connect(edits[axis], &TNumberEdit::ValueEdited, this, [this, end, axis, box, special](double value) {
        tTwoPointEnd& e = part_.Ends[static_cast<std::size_t>(end)];
        Axis(special ? e.Special : e.Move, axis) = value;
        e.Changed = true;
        // Typing only stores the number; the panel stays red until its button has applied it.
        SetPending(*box, true);
        Redraw();
      });
    }
    button = new QPushButton(caption, box);
    // Turns MoveOnePanel into MoveOneButton, so the panel names must keep the word Panel.
    button->setObjectName(QString(name).replace("Panel", "Button"));
    line->addWidget(button);
    return box;
  };
  c.MovePanel = row(end == 0 ? "MoveOnePanel" : "MoveTwoPanel", kMoveNames[end], c.Move, c.MoveButton, "Move", false);
  c.SolvePanel =
      row(end == 0 ? "SolveOnePanel" : "SolveTwoPanel", kSpecialNames[end], c.Special, c.SolveButton, "Solve for ...", true);
  grid->addWidget(c.MovePanel, 6, 0, 1, 3);
  grid->addWidget(c.SolvePanel, 7, 0, 1, 3);
  c.ExtendButton = new QPushButton("Extend", panel);
  c.ExtendButton->setObjectName(end == 0 ? "ExtendOneButton" : "ExtendTwoButton");
  grid->addWidget(c.ExtendButton, 8, 0);
  if (end == 1) {
    AttachButton = new QPushButton("&Attach", panel);
    AttachButton->setObjectName("AttachButton");
    grid->addWidget(AttachButton, 8, 2);
  }
  connect(c.MoveButton, &QPushButton::clicked, this, [this, end] {
    part_.MoveEnd(end);
    SetPending(*Ends[static_cast<std::size_t>(end)].MovePanel, false);
    AfterEndChanged(end);
  });
  connect(c.ExtendButton, &QPushButton::clicked, this, [this, end] {
    // A refused extension returns before anything is redrawn or marked, leaving boxes and colours
    // as they were.
    if (!part_.ExtendEnd(end)) return;
    // The end moved: what it was given to solve against is to be looked at again.
    SetPending(*Ends[static_cast<std::size_t>(end)].SolvePanel, true);
    AfterEndChanged(end);
  });
  connect(c.SolveButton, &QPushButton::clicked, this, [this, end] {
    // When no solution is found the panel keeps its colour, so the request still shows as pending.
    if (!part_.SolveEnd(end)) return;
    SetPending(*Ends[static_cast<std::size_t>(end)].SolvePanel, false);
    AfterEndChanged(end);
  });
  return panel;
}

void TGeoEdit2pointsForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(QString::fromStdString("Edit 2-point part of " + Record.Suspension_File_Name));
  // Has to come before the loop below: SetProblem writes into part_.Ends, and the labels and boxes
  // are filled from it.
  part_.Load(Record, FirstPoint, SecondPoint, Sides);
  multiple_ = 100.0;
  MultipleEdit->ShowValue(multiple_, " 100.0");
  const QString side = QString::fromStdString(tTwoPointPart::SideText(Sides));
  for (int end = 0; end < 2; ++end) {
    tEndControls& c = Ends[static_cast<std::size_t>(end)];
    c.SideLabel->setText(side);
    SetPending(*c.MovePanel, false);
    SetPending(*c.SolvePanel, false);
    SetProblem(end, tEndProblem::None);
    const tTwoPointEnd& e = part_.Ends[static_cast<std::size_t>(end)];
    c.NameLabel->setText(QString::number(e.Number) + " " + QString::fromStdString(GetPointDescription(e.Number)));
    // The originals come from Start and are written only here, so they stay put while the current
    // values follow the edits.
    for (int axis = 0; axis < 3; ++axis) c.Original[axis]->setText(Text10(Axis(e.Start, axis)));
    c.Original[3]->setText(Text10(part_.StartLength));
    for (int axis = 0; axis < 3; ++axis) c.Move[axis]->ShowValue(0.0, Text10(0.0));
    ShowEnd(end);
  }
  // Called directly because a form shown again at the same size may get no resize, yet File may
  // differ from the last showing.
  FormResize();
  Redraw();
}

void TGeoEdit2pointsForm::FormDeactivate() { solidRefusalSaid_ = false; }

void TGeoEdit2pointsForm::FormResize() {
  // A width of 679 hides the model and 680 shows it. On a narrow form the method ends before the
  // refusal, so the message waits until the panel would really be seen.
  solidShown_ = width() >= kSolidModelWidth;
  SolidModelPanel->setVisible(solidShown_);
  if (!solidShown_) return;
  // Said here, once, and never from a paint: the panel then stays white.
  if (File && File->Geometry().LoadStats != kSolvedModel && !solidRefusalSaid_) {
    // Set before the message, so that a resize arriving while it is up cannot raise it a second
    // time.
    solidRefusalSaid_ = true;
    platform::ShowMessage("O_Geomty  Show3dsuspension has LoadStats<99");
  }
  SolidModelPaintBox->update();
}

void TGeoEdit2pointsForm::DrawSolidModel(platform::Canvas& canvas) const {
  // White goes down first, so each early return below leaves a blank panel and not stale pixels.
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  if (!solidShown_ || !File || File->Geometry().LoadStats != kSolvedModel) return;
  // The seven numbers of the stored view are passed on in the order Get3d fills them.
  std::array<double, 7> view{};
  File->Get3d(view[0], view[1], view[2], view[3], view[4], view[5], view[6]);
  File->Show3dsuspension({.Width = canvas.Width(), .Height = canvas.Height()}, view, canvas);
}

// Copies one way, from part_ to the boxes, and is needed after any routine that changes the part
// by itself. The length is refreshed on both ends because they share it.
void TGeoEdit2pointsForm::ShowEnd(int end) {
  tEndControls& c = Ends[static_cast<std::size_t>(end)];
  const tTwoPointEnd& e = part_.Ends[static_cast<std::size_t>(end)];
  for (int axis = 0; axis < 3; ++axis) {
    c.Current[axis]->ShowValue(Axis(e.Point, axis), Text10(Axis(e.Point, axis)));
    c.Special[axis]->ShowValue(Axis(e.Special, axis), Text10(Axis(e.Special, axis)));
  }
  ShowLength();
}

void TGeoEdit2pointsForm::ShowLength() {
  for (tEndControls& c : Ends) c.Current[3]->ShowValue(part_.Length, Text10(part_.Length));
}

void TGeoEdit2pointsForm::SetProblem(int end, tEndProblem problem) {
  // Stored as well as shown, because the Solve button passes only the end's index to
  // part_.SolveEnd.
  part_.Ends[static_cast<std::size_t>(end)].Problem = problem;
  tEndControls& c = Ends[static_cast<std::size_t>(end)];
  c.SolvePanel->setVisible(problem != tEndProblem::None);
  for (int axis = 0; axis < 3; ++axis) c.Special[axis]->setVisible(SpecialShown(problem, axis));
}

void TGeoEdit2pointsForm::SetPending(QWidget& panel, bool pending) {
  if (pending) platform::PaintBackground(panel, kPendingColor, QPalette::Window);
  else platform::ClearBackground(panel, QPalette::Window);
}

bool TGeoEdit2pointsForm::Pending(const QWidget& panel) const {
  // The palette is the only record of the pending state; no separate flag exists that could
  // disagree with what the user sees.
  return panel.palette().color(QPalette::Window) == kPendingColor;
}

void TGeoEdit2pointsForm::AfterEndChanged(int end) {
  ShowEnd(end);
  Redraw();
}

// update() only queues a paint, so several calls within one event cost one drawing. The solid
// model is left out because it shows File, which edits to part_ do not alter.
void TGeoEdit2pointsForm::Redraw() { PaintBox1->update(); }

#include "moc_edit_two_points_form.cpp"
