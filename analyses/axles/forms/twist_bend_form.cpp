/*
 * Builds the twist and bend dialog in code, fills it from Record when it is activated and paints
 * four views of the solved axle. The constructor makes the controls and connects them; the data
 * arrives later, in FormActivate, which loads axle_, writes its numbers into labels looked up by
 * object name and lets painting start. From then on typed values change only the Multiple and
 * Focus members of axle_ and ask for a repaint. Two flags guard the shared state: ready_ lets
 * edits through, viewsReady_ lets the paint handlers use axle_ and units_. FormDeactivate drops
 * both before it finishes with the drawing units.
 */
#include "analyses/axles/forms/twist_bend_form.h"

#include <algorithm>

#include "core/formatting.h"
#include "analyses/axles/forms/axle_edits.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kFormWidth = 1000, kFormHeight = 720;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kHelpTopic = 1281;
constexpr int kRow = 18, kNameWidth = 110, kColumn = 80;
// The focus view needs this much room left of the buttons.
constexpr int kFocusRoom = 800;

QString Text10(double v) { return QString::fromStdString(ResultText10(v)); }

}  // namespace

TGeoSolidTwistBendForm::TGeoSolidTwistBendForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSolidTwistBendForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Solid-Axle Twist and Bend Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 528, 186});
  const char* heads[4] = {"X-axis Fore-aft", "Y-axis Lateral", "X-axis Vertical", "Toe"};
  for (int k = 0; k < 4; ++k) NewLabel(DataPanel, "", heads[k], {kNameWidth + k * kColumn, 0, kColumn, kRow});
  // The prefixes and last-column names become object names that FormActivate looks up again, so a
  // name changed here has to change there too.
  const struct {
    const char* caption;
    const char* prefix;
    const char* last;  // the fourth column's label, or none
  } kRows[] = {{"Left Tire static", "LeftTireStatic", "LeftToeStaticLabel"},
               {"Left Tire dynamic", "LeftTireDyn", "LeftToeDynamicLabel"},
               {"Right Tire static", "RightTireStatic", "RightToeStaticLabel"},
               {"Right Tire dynamic", "RightTireDyn", "RightToeDynamicLabel"},
               {"Left Axle link", "LeftAxle", "LeftBendLabel"},
               {"Right Axle link", "RightAxle", "RightBendLabel"}};
  for (int row = 0; row < 6; ++row) {
    // The headings take row 0, so the six data rows start at 18 and the last one ends at 126,
    // above the perpendicular-point line at 144.
    const int top = (row + 1) * kRow;
    NewLabel(DataPanel, "", kRows[row].caption, {0, top, kNameWidth, kRow});
    // 'X' + axis runs through X, Y and Z, so row 0 with axis 1 makes "LeftTireStaticYLabel".
    for (int axis = 0; axis < 3; ++axis)
      NewLabel(DataPanel, QString(kRows[row].prefix) + QChar('X' + axis) + "Label", "",
               {kNameWidth + axis * kColumn, top, kColumn, kRow}, tLabelFont::Fixed);
    NewLabel(DataPanel, kRows[row].last, "", {kNameWidth + 3 * kColumn, top, kColumn, kRow}, tLabelFont::Fixed);
  }
  PerpPointLabel = NewLabel(DataPanel, "PerpPointLabel", "", {0, 8 * kRow, 528, kRow}, tLabelFont::Fixed);

  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  FocusPaintBox = new TPaintBox(this);
  FocusPaintBox->setObjectName("FocusPaintBox");
  SidePaintBox = new TPaintBox(this);
  SidePaintBox->setObjectName("SidePaintBox");
  SmagPaintBox = new TPaintBox(this);
  SmagPaintBox->setObjectName("SmagPaintBox");
  using Draw = void (*)(const axles::tTwistBend&, tDrawingUnit&, platform::Canvas&, int, int);
  // The position in this array also picks the drawing unit, so the order has to stay that of
  // units_: plan, focus, side, magnified side.
  const std::array<std::pair<TPaintBox*, Draw>, 4> views{{{PlanPaintBox, axles::DrawTwistBendPlan},
                                                          {FocusPaintBox, axles::DrawTwistBendFocus},
                                                          {SidePaintBox, axles::DrawTwistBendSide},
                                                          {SmagPaintBox, axles::DrawTwistBendMagnified}}};
  for (std::size_t v = 0; v < views.size(); ++v) {
    const Draw draw = views[v].second;
    const bool focus = views[v].first == FocusPaintBox;
    // The loop's locals are captured by value because the handler outlives the loop, while axle_
    // and the flags are read through this at paint time. Until FormActivate has loaded the axle
    // and initialised the units, a paint request draws nothing; the focus view also stays undrawn
    // while the form is too narrow for it.
    views[v].first->OnPaint = [this, v, draw, focus](platform::Canvas& canvas) {
      if (viewsReady_ && (!focus || focusShown_)) draw(axle_, units_[v], canvas, canvas.Width(), canvas.Height());
    };
  }

  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(kFormWidth - 96, 8, 89, 33);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kFormWidth - 96, 48, 89, 33);
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 96, 88, 89, 96});
  NewLabel(MultiplePanel, "", "Multiple", {0, 0, 80, kRow});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 20, 80, 22});
  NewLabel(MultiplePanel, "", "Focus", {0, 48, 80, kRow});
  FocusEdit = NewEdit(MultiplePanel, "FocusEdit", {0, 68, 80, 22});
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  // Testing ready_ first keeps changes made while the form is being filled from reaching axle_.
  // Zero and negative multiples fail the condition, and Multiple then keeps its last value.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_ || !TakeTypedValue(*MultipleEdit, v > 0.0)) return;
    axle_.Multiple = v;
    for (TPaintBox* box : {PlanPaintBox, FocusPaintBox, SidePaintBox, SmagPaintBox}) box->Invalidate();
  });
  // Focus is taken from 1 upwards and repaints just the two magnified views; if another view came
  // to depend on it, its box would have to be invalidated here as well.
  connect(FocusEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_ || !TakeTypedValue(*FocusEdit, v >= 1.0)) return;
    axle_.Focus = v;
    FocusPaintBox->Invalidate();
    SmagPaintBox->Invalidate();
  });
}

// Record and Font are filled by the opener after construction, so everything that depends on them
// happens here, on each activation. Both flags go down first: neither the values put into the
// edits nor a repaint during the message box can then work on a half-loaded axle.
void TGeoSolidTwistBendForm::FormActivate() {
  ready_ = viewsReady_ = false;
  setWindowTitle(QString::fromStdString("Solid-Axle Twist and Bend Analysis of " + Record.Suspension_File_Name));
  for (TPaintBox* box : {PlanPaintBox, FocusPaintBox, SidePaintBox, SmagPaintBox}) box->CanvasFont = Font;
  MultipleEdit->ShowValue(100, " 100");
  FocusEdit->ShowValue(10, " 10");
  for (auto& unit : units_) unit.Init(Record.Metric_Units);
  axles::LoadTwistBend(Record, axle_);
  // An axle that did not close is reported but does not end the activation: the static rows still
  // show, while the solved points get the -99 mark below.
  if (!axle_.Closed) platform::ShowMessage(axle_.NotClosed);

  const auto point = [this](const char* prefix, const t3Dpoint& solvedOrDesign, bool solved = false) {
    // A solved point of an axle that did not close has no place.
    const t3Dpoint none{-99.0, -99.0, -99.0, 0};
    const t3Dpoint& p = solved && !axle_.Closed ? none : solvedOrDesign;
    const double xyz[3] = {p.X, p.Y, p.Z};
    for (int axis = 0; axis < 3; ++axis)
      findChild<QLabel*>(QString(prefix) + QChar('X' + axis) + "Label")->setText(Text10(xyz[axis]));
  };
  // Toe and bend go out as LoadTwistBend left them, without the closed check that the point rows
  // apply.
  const auto value = [this](const char* name, double v) { findChild<QLabel*>(name)->setText(Text10(v)); };
  using axles::kBendLeft, axles::kBendRight;
  point("LeftTireStatic", axle_.Static[kBendLeft].C);
  point("RightTireStatic", axle_.Static[kBendRight].C);
  point("LeftTireDyn", axle_.Dynamic[kBendLeft].C, true);
  point("RightTireDyn", axle_.Dynamic[kBendRight].C, true);
  point("LeftAxle", axle_.Dynamic[kBendLeft].J, true);
  point("RightAxle", axle_.Dynamic[kBendRight].J, true);
  value("LeftToeStaticLabel", axle_.ToeStatic[kBendLeft]);
  value("RightToeStaticLabel", axle_.ToeStatic[kBendRight]);
  // Toe the position did not compute reads N/A.
  for (const auto& [name, toe] : {std::pair{"LeftToeDynamicLabel", axle_.ToeDynamic[kBendLeft]},
                                  std::pair{"RightToeDynamicLabel", axle_.ToeDynamic[kBendRight]}})
    findChild<QLabel*>(name)->setText(QString::fromStdString(ResultText10(toe)));
  value("LeftBendLabel", axle_.Bend[kBendLeft]);
  value("RightBendLabel", axle_.Bend[kBendRight]);
  const auto foot = [](const t3Dpoint& p) { return ResultText10(p.X) + ResultText10(p.Y) + ResultText10(p.Z); };
  PerpPointLabel->setText(QString::fromStdString("Perp points: Left" + foot(axle_.Foot[kBendLeft]) + "  Right" +
                                                 foot(axle_.Foot[kBendRight])));
  // The boxes need their places, and focusShown_ its value for the present width, before painting
  // is allowed.
  FormResize();
  ready_ = viewsReady_ = true;
  for (TPaintBox* box : {PlanPaintBox, FocusPaintBox, SidePaintBox, SmagPaintBox}) box->Invalidate();
}

// The flags fall before the units are done with, so a late repaint finds viewsReady_ false and
// leaves them alone. The next FormActivate initialises them again.
void TGeoSolidTwistBendForm::FormDeactivate() {
  ready_ = viewsReady_ = false;
  for (auto& unit : units_) unit.Done();
}

void TGeoSolidTwistBendForm::FormResize() {
  const int w = width(), h = height();
  for (QWidget* control : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(HelpButton), MultiplePanel})
    control->move(w - 96, control->y());
  // The limit works out at a form width of 896: there the focus view is 240 wide, and one pixel
  // less hides it.
  focusShown_ = w - 96 >= kFocusRoom;
  FocusPaintBox->setVisible(focusShown_);
  if (focusShown_) FocusPaintBox->setGeometry(544, 8, w - 656, 177);
  // The form is split into three columns, two for the plan and one for the side views. At 1000 by
  // 720, c is 320 and third is 154: the plan is 640 wide, the side view starts at 659, and the
  // plan and the magnified side view both end at 671. The lower bound of 0 keeps a very small form
  // from giving negative sizes.
  const int c = std::max(0, (w - 39) / 3), third = std::max(0, (h - 257) / 3);
  PlanPaintBox->setGeometry(8, 200, 2 * c, std::max(0, h - 249));
  SidePaintBox->setGeometry(2 * c + 19, 200, c, 2 * third);
  SmagPaintBox->setGeometry(2 * c + 19, 2 * third + 209, c, third);
}

#include "moc_twist_bend_form.cpp"
