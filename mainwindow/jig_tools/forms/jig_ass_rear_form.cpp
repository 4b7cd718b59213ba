/*
 * Lets the user choose constraints and target values for a rear axle, solves them on a working
 * copy and compares the result with the record it was given. Radio groups and edits write to
 * assembly settings held outside the form; Refresh reads these back together with work_ and
 * refills the edits. Compute changes work_, after which the point lines and picture_ are rebuilt.
 * FormActivate must run first, since it fills work_ and turns on events and drawing. While
 * eventsEnabled_ is false the option, edit and Compute handlers do nothing, so the form can fill
 * its own controls.
 */
#include "mainwindow/jig_tools/forms/jig_ass_rear_form.h"

#include <QFont>
#include <QPalette>
#include <cstddef>
#include <string>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "jigs/assembly/assemble_point_panels.h"
#include "jigs/assembly/rear_assembly.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_drawing_rear.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kHelp = 1737;
constexpr int kWidth = 1060, kHeight = 700;
// Narrower than this the points panel does not fit beside the options.
constexpr int kPointsPanelWidth = 1049;
// The rightmost option group ends at 440 + 140 = 580, so this leaves 28 pixels between the options
// and the points panel.
constexpr int kPointsLeft = 608;

void Fill(QWidget& widget, const QColor& color) { platform::PaintBackground(widget, color, QPalette::Window); }

// The position in this list is the number handed to the setters, and Refresh takes position 0 to
// mean that the link's length is a goal. Reordering the captions would change what a choice does.
const QStringList kLinkItems{"Specify / Constraint", "Create / Solve", "Extend chassis mount"};

}  // namespace

// Builds and wires the controls but loads no data: the caller sets GeometryRecord, State and Font
// after construction, and FormActivate picks them up. Both records are created here because the
// handlers and painters dereference them without a test.
TGeoEditJigAssRearForm::TGeoEditJigAssRearForm(QWidget* parent)
    : TDialogForm(parent),
      work_(std::make_unique<TSuspensionGeometryRecord>()),
      picture_(std::make_unique<TSuspensionGeometryRecord>()) {
  setObjectName("GeoEditJigAssRearForm");
  setWindowTitle("Assemble Jig");
  resize(kWidth, kHeight);
  HelpContext = kHelp;
  KeepStateIn(FormStateString("GeoSetupParms"));

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  QMenu* show = MainMenu->addMenu("&Show Points");
  show->setObjectName("ShowPointsMenu");
  const char* items[] = {"&Left axle", "Left chassis", "Left lengths", "&Right axle", "Right chassis", "Right lengths",
                         "Lateral link"};
  // The view number runs from 1, so the caption is items[view - 1]: "Left lengths" is items[2],
  // named ShowPoints3, and calls ShowPoints(3). A new caption needs the loop's bound raised too.
  for (int view = 1; view <= 7; ++view) {
    QAction* action = show->addAction(items[view - 1]);
    action->setObjectName(QString("ShowPoints%1").arg(view));
    connect(action, &QAction::triggered, this, [this, view] { ShowPoints(view); });
  }
  QMenu* help = MainMenu->addMenu("&Help");
  connect(help->addAction("&Help"), &QAction::triggered, this, [] { ShowHelpTopic(kHelp); });

  // The options: each link's group with its length beneath, then the Panhard rod and
  // the rear steer with the fore-aft, index, lateral and steer targets.
  const struct {
    const char* name;
    const char* caption;
    int left, top;
  } groups[] = {{"LeftUpperRadioGroup", "Left Upper", 8, 32},       {"LeftLowerRadioGroup", "Left Lower", 152, 32},
                {"RightUpperRadioGroup", "Right Upper", 296, 32},   {"RightLowerRadioGroup", "Right Lower", 440, 32},
                {"PanhardRadioGroup", "Panhard rod", 8, 160},       {"RearSteerRadioGroup", "Rear Steer", 152, 160}};
  // The table's order is the order of Groups, which the setters below and the length tests in
  // Refresh rely on by index. Only the last group, index 5, has choices of its own.
  for (std::size_t i = 0; i < Groups.size(); ++i) {
    const QStringList& list = i == 5 ? QStringList{"Rear Steer", "Left Fore-aft", "Right Fore-aft"} : kLinkItems;
    Groups[i] = NewGroup(this, groups[i].name, groups[i].caption, list, {groups[i].left, groups[i].top, 140, 84});
  }
  // Makes a label with its edit 16 pixels lower and names the label after the edit, so
  // "UpperLeftEdit" gets "UpperLeftLabel". With top 118 the edit covers 134 to 155 and just clears
  // the second row of groups at 160.
  const auto edit = [this](const char* name, const char* caption, int left, int top) {
    NewLabel(this, QString(name).replace("Edit", "Label"), caption, {left, top, 136, 15});
    return NewEdit(this, name, {left, top + 16, 90, 21});
  };
  UpperLeftEdit = edit("UpperLeftEdit", "upper length", 8, 118);
  LowerLeftEdit = edit("LowerLeftEdit", "lower length", 152, 118);
  UpperRightEdit = edit("UpperRightEdit", "upper length", 296, 118);
  LowerRightEdit = edit("LowerRightEdit", "lower length", 440, 118);
  PanhardLengthEdit = edit("PanhardLengthEdit", "rod length", 8, 248);
  RightForeAftEdit = edit("RightForeAftEdit", "Right Fore-Aft", 296, 160);
  RightIndexEdit = edit("RightIndexEdit", "Right Index", 440, 160);
  LeftForeAftEdit = edit("LeftForeAftEdit", "Left Fore-Aft", 296, 204);
  LeftIndexEdit = edit("LeftIndexEdit", "Left Index", 440, 204);
  RearSteerEdit = edit("RearSteerEdit", "Rear steer", 296, 248);
  LeftLateralEdit = edit("LeftLateralEdit", "Left Lateral", 440, 248);
  NeedPanel = NewPanel(this, "NeedPanel", {152, 250, 85, 33});
  // Without this Qt would not paint the panel's own background, and the colour set by ShowState
  // would not appear. The button leaves a rim of 4 pixels on each side for it.
  NeedPanel->setAutoFillBackground(true);
  ComputeButton = NewButton("ComputeButton", "Compute");
  // The parent is changed before the geometry is set, because the position is counted from the
  // parent's corner.
  ComputeButton->setParent(NeedPanel);
  ComputeButton->setGeometry(4, 4, 77, 25);

  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);

  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  SidePaintBox = new TPaintBox(this);
  SidePaintBox->setObjectName("SidePaintBox");
  // Both painters read picture_ at the moment of painting, so UpdatePicture only has to refill it
  // and ask for a repaint. drawingEnabled_ keeps them idle until the first activation has given
  // picture_ its contents.
  PlanPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (drawingEnabled_) DrawRearLinksView(*picture_, false, PlanPaintBox->width(), PlanPaintBox->height(), canvas);
  };
  SidePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (drawingEnabled_) DrawRearLinksView(*picture_, true, SidePaintBox->width(), SidePaintBox->height(), canvas);
  };

  PointsPanel = NewPanel(this, "PointsPanel", {kPointsLeft, 32, 430, 276});
  QFont bold = platform::FixedPitchFont();
  bold.setBold(true);
  // Each block is 92 pixels below the last and 88 high, so three of them take up the panel's 276.
  // The lines within a block start at 22, 42 and 62.
  for (std::size_t p = 0; p < 3; ++p) {
    const int top = static_cast<int>(p) * 92;
    QWidget* panel = NewPanel(PointsPanel, ("Point" + std::to_string(p + 1) + "Panel").c_str(), {0, top, 430, 88});
    PointNameLabels[p] = NewLabel(panel, QString("Point%1NameLabel").arg(p + 1), "", {4, 2, 420, 17});
    PointNameLabels[p]->setFont(bold);
    for (std::size_t l = 0; l < 3; ++l)
      PointLines[p][l] = NewLabel(panel, QString("Point%1Line%2Label").arg(p + 1).arg(l + 1), "",
                                  {4, 22 + static_cast<int>(l) * 20, 420, 17}, tLabelFont::Fixed);
  }

  using Setter = void (*)(int);
  // Paired with Groups by index: entry 4, SetAssemblePanhard, belongs to Groups[4], the Panhard
  // rod.
  const Setter setters[] = {SetAssembleUpperLeft,  SetAssembleLowerLeft, SetAssembleUpperRight,
                            SetAssembleLowerRight, SetAssemblePanhard,   SetAssembleRearSteer};
  for (std::size_t i = 0; i < Groups.size(); ++i)
    connect(Groups[i], &TRadioGroup::Click, this, [this, i, set = setters[i]] {
      if (!eventsEnabled_) return;
      set(Groups[i]->ItemIndex());
      // A new choice changes which values are goals, so the edits are filled and coloured again.
      Refresh();
    });
  using ValueSetter = void (*)(double);
  const std::pair<TNumberEdit*, ValueSetter> edits[] = {
      {UpperLeftEdit, SetAssembleUpperLeftLength},   {LowerLeftEdit, SetAssembleLowerLeftLength},
      {UpperRightEdit, SetAssembleUpperRightLength}, {LowerRightEdit, SetAssembleLowerRightLength},
      {PanhardLengthEdit, SetAssemblePanhardLength}, {RightForeAftEdit, SetAssembleRightForeAft},
      {RightIndexEdit, SetAssembleRightIndex},       {LeftForeAftEdit, SetAssembleLeftForeAft},
      {LeftIndexEdit, SetAssembleLeftIndex},         {LeftLateralEdit, SetAssembleLeftLateral},
      {RearSteerEdit, SetAssembleRearSteerValue}};
  // A text that is no number turns its edit red by itself and stores nothing.
  for (const auto& [box, set] : edits)
    connect(box, &TNumberEdit::ValueEdited, this, [this, store = set](double value) {
      if (!eventsEnabled_) return;
      state_ = 2;
      // Stored before Refresh, which writes the settings back into the edits; in the other order
      // the old target would replace the typed one.
      store(value);
      Refresh();
      ShowState();
    });
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    if (eventsEnabled_) Compute();
  });
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // Accept does not ask for a solution first: the record handed back is work_ as the last
    // successful Compute left it, or the copy of the original if there was none, and State tells
    // which mode was reached.
    GeometryRecord = *work_;
    State = state_;
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    // GeometryRecord and State are left as the caller set them.
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
}

TGeoEditJigAssRearForm::~TGeoEditJigAssRearForm() = default;

// Starts each showing afresh: events go off first and come on last, so that filling the controls
// does not run their handlers. work_ must be copied before Refresh, ShowPoints and UpdatePicture,
// which all read it.
void TGeoEditJigAssRearForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(QString::fromStdString("Assemble Jig for " + GeometryRecord.Suspension_File_Name));
  eventsEnabled_ = false;
  Accepted = false;
  PlanPaintBox->CanvasFont = SidePaintBox->CanvasFont = Font;
  *work_ = GeometryRecord;
  for (TRadioGroup* group : Groups) group->SetItemIndex(0);
  // The settings live outside the form and would otherwise keep the choices of an earlier showing.
  // With events off the Click handlers pass nothing on, so the zeros are stored here by hand to
  // agree with the groups.
  SetAssembleUpperLeft(0);
  SetAssembleLowerLeft(0);
  SetAssembleUpperRight(0);
  SetAssembleLowerRight(0);
  SetAssemblePanhard(0);
  SetAssembleRearSteer(0);
  state_ = State;
  Refresh();
  ShowPoints(1);
  drawingEnabled_ = true;
  UpdatePicture();
  ShowState();
  Layout();
  eventsEnabled_ = true;
}

void TGeoEditJigAssRearForm::FormResize() { Layout(); }

// Asks for the current targets of work_ under the stored settings and shows them in the edits. It
// does not touch state_ or the points panel; callers see to those.
void TGeoEditJigAssRearForm::Refresh() {
  // The earlier value is put back at the end rather than plain true, because FormActivate calls
  // this with events off and needs them to stay off.
  const bool events = eventsEnabled_;
  eventsEnabled_ = false;
  tRearAssembleTargets t;
  // The count's and the mix's complaints of one change are said together.
  platform::InOneBox([&] { t = GetRearAssembleSettings(*work_); });
  // White marks a value that is a goal of the assembly, yellow one that is shown but not aimed at.
  const auto show = [](TNumberEdit* box, double value, bool goal) {
    box->ShowValue(value, QString::fromStdString(RealToText10(value)));
    box->SetBackground(goal ? Qt::white : Qt::yellow);
  };
  show(RightForeAftEdit, t.RightForeAft, t.UseRightX);
  show(RightIndexEdit, t.RightIndex, t.UseRightIndex);
  show(LeftForeAftEdit, t.LeftForeAft, t.UseLeftX);
  show(LeftIndexEdit, t.LeftIndex, t.UseLeftIndex);
  show(LeftLateralEdit, t.LeftLateral, t.UseLateral);
  show(RearSteerEdit, t.RearSteer, t.UseRearSteer);
  // A link length is a goal only under "Specify / Constraint", item 0. With "Create / Solve", item
  // 1, its edit turns yellow.
  show(UpperLeftEdit, t.UpperLeftLength, Groups[0]->ItemIndex() == 0);
  show(LowerLeftEdit, t.LowerLeftLength, Groups[1]->ItemIndex() == 0);
  show(UpperRightEdit, t.UpperRightLength, Groups[2]->ItemIndex() == 0);
  show(LowerRightEdit, t.LowerRightLength, Groups[3]->ItemIndex() == 0);
  show(PanhardLengthEdit, t.PanhardLength, Groups[4]->ItemIndex() == 0);
  eventsEnabled_ = events;
}

// Colours the rim of the Compute button by state_: the form's own colour below 2, red at 2 when a
// target has changed, yellow above that once solved. Edit numbers outside 221 to 223 get no colour
// but still have their views repainted.
void TGeoEditJigAssRearForm::ShowState() {
  if (EditNumber >= 221 && EditNumber <= 223) {
    if (state_ < 2) NeedPanel->setPalette(palette());
    else Fill(*NeedPanel, state_ == 2 ? Qt::red : Qt::yellow);
  }
  if (state_ > 0) {
    PlanPaintBox->update();
    SidePaintBox->update();
  }
}

// Fills the three blocks with the original against the working copy for one menu choice. The
// number is kept in pointsView_ so that Compute can show the same points again with their new
// values.
void TGeoEditJigAssRearForm::ShowPoints(int view) {
  pointsView_ = view;
  const auto panels = RearPointPanels(GeometryRecord, *work_, view);
  for (std::size_t p = 0; p < panels.size(); ++p) {
    PointNameLabels[p]->setText(QString::fromStdString(panels[p].Name));
    // A block with fewer than three lines gets empty text in the rest, or lines of the view shown
    // before would remain.
    for (std::size_t l = 0; l < 3; ++l)
      PointLines[p][l]->setText(l < panels[p].Lines.size() ? QString::fromStdString(panels[p].Lines[l]) : QString());
  }
  Layout();
}

// At 1060 by 700 the buttons start at 972 and each view is (1060 - 43) / 2 = 508 wide: the plan
// view runs from 8 to 516, the side view from 531 to 1039, and both are 700 - 368 = 332 high.
void TGeoEditJigAssRearForm::Layout() {
  const int w = width(), h = height();
  const int buttonsLeft = w - 88;
  AcceptButton->setGeometry(buttonsLeft, 32, 75, 25);
  CancelButton->setGeometry(buttonsLeft, 64, 75, 25);
  HelpButton->setGeometry(buttonsLeft, 96, 75, 25);
  // The points panel shows only where it fits between the options and the buttons; the
  // views keep their places either way.
  PointsPanel->setVisible(w >= kPointsPanelWidth);
  const int viewWidth = (w - 43) / 2;
  PlanPaintBox->setGeometry(8, 304, viewWidth, h - 368);
  SidePaintBox->setGeometry(viewWidth + 23, 304, viewWidth, h - 368);
}

// Solves the axle in work_ and brings the edits, points, views and state colour up to date. If the
// assembly is refused, it returns early and the form keeps its earlier state_ and display.
void TGeoEditJigAssRearForm::Compute() {
  bool accepted = false;
  platform::InOneBox([&] { accepted = AssembleRearaxleCompute(*work_, true); });
  if (!accepted) return;
  Refresh();
  // Set before ShowState, which takes the panel's colour from it.
  state_ = 3;
  ShowPoints(pointsView_);
  UpdatePicture();
  ShowState();
}

// The views draw the record's solved points over its backup: here the assembled axle over
// the one the form was given, both in vehicle coordinates.
void TGeoEditJigAssRearForm::UpdatePicture() {
  *picture_ = *work_;
  for (std::size_t n = 0; n < picture_->Points.size(); ++n) {
    // A copy, so that turning the sign of Y reaches picture_ alone and work_ keeps its stored
    // form. Point 105 with Y = 30 is drawn at -30; the bounds are exclusive, so this applies to
    // 101 through 198.
    tGeoPoint p = work_->Points[n];
    if (n > 100 && n < 199) p.Y = -p.Y;  // left points, stored in right-side form
    picture_->CurrentPoints[n] = p;
    picture_->BackupPointArray[n] = GeometryRecord.Points[n];
  }
  PlanPaintBox->update();
  SidePaintBox->update();
}

#include "moc_jig_ass_rear_form.cpp"
