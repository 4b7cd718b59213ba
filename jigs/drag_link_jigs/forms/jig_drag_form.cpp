/*
 * Shows the drag-link jigs as a table of value labels over two arm plots, and turns steering input
 * into recalculation. Activation resets the controls, builds the jigs and fills the labels. Edit
 * and scroll-bar changes then steer the pitman and solve the idler, while the button solves for
 * the point last steered to. Results reach the screen by control name through the jigs' label map,
 * followed by a repaint. One flag holds the handlers back while code sets the controls, and the
 * jigs' readiness flag stops painting and steering when the arms could not be built.
 */
#include "jigs/drag_link_jigs/forms/jig_drag_form.h"

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

// The two jig plots under the table draw four views each: at 480 high they would have 73
// pixels, too few for a view's title, figures and point names, so the form opens taller.
constexpr int kFormWidth = 920, kFormHeight = 640;
// The table has to end inside the 352-high panel: two titles, eighteen rows and the cross-tie line
// take 21 x 16 = 336, and the start offset and two gaps add 2 + 4 + 4, giving 346. A further row
// needs a taller panel, and the plots, which start at 360, moved down.
constexpr int kRow = 16;
constexpr int kCaptionWidth = 100, kValueLeft = 108, kValueWidth = 600;

// The label text is both the widget's object name and its key in the jigs' label map, so it must
// match the name the jig code writes or the value stays blank.
struct tRow {
  const char* caption;
  const char* label;
};
// The static rows of the car's own arm jigs, then the rows of the form's jigs. The row
// "Steer Drag Y" has a label that nothing writes.
constexpr tRow kStaticRows[] = {{"Left Pitman P", "LeftDragPointALabel"},   {"Left Pitman Q", "LeftDragPointCLabel"},
                                {"Left Pitman X", "LeftDragPointBLabel"},   {"Left Pitman Y", "LeftDragPointPLabel"},
                                {"Steer Drag X", "LeftSteerPointXLabel"},   {"Steer Drag Y", "LeftSteerPointYLabel"},
                                {"Right Idler P", "RightDragPointALabel"},  {"Right Idler Q", "RightDragPointCLabel"},
                                {"Right Idler X", "RightDragPointBLabel"}};
// The last row is filled only by a solve that reached the cross-tie length; activation alone
// steers the pitman without solving the idler.
constexpr tRow kDynamicRows[] = {
    {"Left Pitman P", "LeftDynamicPointALabel"},  {"Left Pitman Q", "LeftDynamicPointCLabel"},
    {"Left Pitman X", "LeftDynamicPointBLabel"},  {"Left Pitman Y", "LeftDynamicPointPLabel"},
    {"Steer Drag X", "LeftDynamicSteerXLabel"},   {"Right Idler P", "RightDynamicPointALabel"},
    {"Right Idler Q", "RightDynamicPointCLabel"}, {"Right Idler X", "RightDynamicPointBLabel"},
    {"Steer Pitman X", "RightDynamicPointXLabel"}};

}  // namespace

TGeoJigDragForm::TGeoJigDragForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoJigDragForm");
  setWindowTitle("Draglink Steering Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(FormStateString("GeoDragParms"));

  DataPanel = NewPanel(this, "DataPanel", {8, 4, kFormWidth - 108, 352});
  int top = 2;
  const auto section = [&](const char* name, const char* title, const char* body, const char* jig) {
    NewLabel(DataPanel, name, title, {4, top, kCaptionWidth, kRow});
    NewLabel(DataPanel, QString(name) + "Body", body, {kValueLeft, top, 200, kRow});
    NewLabel(DataPanel, QString(name) + "Jig", jig, {kValueLeft + 300, top, 200, kRow});
    top += kRow;
  };
  // Registers each value label under its name as it is created, which is how ShowLabels finds it
  // later.
  const auto rows = [&](const auto& table) {
    for (const tRow& row : table) {
      NewLabel(DataPanel, QString(row.label) + "Caption", row.caption, {4, top, kCaptionWidth, kRow});
      ValueLabels[row.label] = NewLabel(DataPanel, row.label, "", {kValueLeft, top, kValueWidth, kRow}, tLabelFont::Fixed);
      top += kRow;
    }
  };
  section("StaticTitle", "Static Points", "Left Body points", "Left Jig points");
  rows(kStaticRows);
  top += 4;
  section("DynamicTitle", "Dynamic Points", "Right Body points", "Right Jig points");
  rows(kDynamicRows);
  top += 4;
  NewLabel(DataPanel, "CrossTieCaption", "Cross Tie length", {4, top, kCaptionWidth, kRow});
  CrossTieLengthLabel = NewLabel(DataPanel, "CrossTieLengthLabel", "", {kValueLeft, top, 200, kRow}, tLabelFont::Fixed);
  NewLabel(DataPanel, "DynCrossTieCaption", "Dynamic Cross Tie", {320, top, kCaptionWidth + 10, kRow});
  DynCrossTieLabel = NewLabel(DataPanel, "DynCrossTieLabel", "", {440, top, 260, kRow}, tLabelFont::Fixed);
  // These two stand outside the row tables, so they are registered by hand; otherwise ShowLabels
  // would pass them over.
  ValueLabels["CrossTieLengthLabel"] = CrossTieLengthLabel;
  ValueLabels["DynCrossTieLabel"] = DynCrossTieLabel;

  NewLabel(this, "SteerInputCaption", "Steer Input", {kFormWidth - 96, 96, 88, kRow});
  SteerInputEdit = NewEdit(this, "SteerInputEdit", {kFormWidth - 96, 114, 88, 22});
  SteerScrollBar = new QScrollBar(Qt::Horizontal, this);
  SteerScrollBar->setObjectName("SteerScrollBar");
  SteerScrollBar->setRange(-30, 30);
  SteerScrollBar->setGeometry(kFormWidth - 96, 140, 88, 18);
  // The item order is the MagView code: 0 plan, 1 rear.
  MagViewRadioGroup = NewGroup(this, "MagViewRadioGroup", "Mag View", {"Plan", "Rear"}, {kFormWidth - 100, 166, 96, 48}, 2);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SolveButton = NewButton("SolveButton", "&Solve", "Turn the idler arm to keep the drag link's length");
  DoneButton->setGeometry(kFormWidth - 80, 8, 72, 30);
  SolveButton->setGeometry(kFormWidth - 80, 48, 72, 30);
  SetEscapeButton(DoneButton);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox2 = new TPaintBox(this);
  PaintBox2->setObjectName("PaintBox2");
  // The box number is captured by value because the painter runs long after the loop has ended.
  for (const int box : {1, 2})
    (box == 1 ? PaintBox1 : PaintBox2)->OnPaint = [this, box](platform::Canvas& canvas) {
      if (Jigs.DrawingReady) DrawDragLinkJig(Jigs, box, canvas.Width(), canvas.Height(), canvas);
    };

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(SolveButton, &QPushButton::clicked, this, &TGeoJigDragForm::SolveButtonClick);
  connect(SteerInputEdit, &TNumberEdit::ValueEdited, this, &TGeoJigDragForm::SteerInputEditChange);
  connect(SteerScrollBar, &QScrollBar::valueChanged, this, &TGeoJigDragForm::SteerScrollBarChange);
  connect(MagViewRadioGroup, &TRadioGroup::Click, this, &TGeoJigDragForm::MagViewRadioGroupClick);
  ArrangeDragForm();
}

void TGeoJigDragForm::FormActivate() {
  // Resetting the edit, bar and group below may fire their handlers, which must not steer or
  // redraw before the new jigs exist.
  EnableChanges = false;
  if (TookFittedBounds()) platform::ShowMessage("GeoJigDrag uses ProgramPosition");
  setWindowTitle(QString::fromStdString("Draglink Steering Analysis of " + Jigs.Geometry.Suspension_File_Name));
  SteerInputEdit->ShowValue(0.0, "  0.000");
  SteerScrollBar->setValue(0);
  PaintBox1->CanvasFont = PaintBox2->CanvasFont = GraphicsFont;
  MagViewRadioGroup->SetItemIndex(0);
  // Sets the steer input and view back to 0, matching the controls just reset.
  Jigs.Activate();
  ShowLabels();
  ArrangeDragForm();
  EnableChanges = true;
  Redraw();
}

void TGeoJigDragForm::FormDeactivate() {
  EnableChanges = false;
  Jigs.Deactivate();
}

// At the opening size of 920 by 640, h is 444: the plots are 436 wide, starting at 8 and 460, and
// 640 - 407 = 233 high.
void TGeoJigDragForm::ArrangeDragForm() {
  DoneButton->move(width() - 80, DoneButton->y());
  SolveButton->move(width() - 80, SolveButton->y());
  const int h = (width() - 31) / 2;
  PaintBox1->setGeometry(8, 360, h - 8, height() - 407);
  PaintBox2->setGeometry(h + 16, 360, h - 8, height() - 407);
}

void TGeoJigDragForm::ShowLabels() {
  for (const auto& [name, text] : Jigs.Labels) {
    const auto found = ValueLabels.find(name);
    // A name without a widget here is skipped, and a widget whose name is not in the map keeps its
    // text.
    if (found != ValueLabels.end()) found->second->setText(QString::fromStdString(text));
  }
}

void TGeoJigDragForm::Redraw() {
  PaintBox1->update();
  PaintBox2->update();
}

void TGeoJigDragForm::SteerQuietly(double degrees) {
  platform::GatheredMessages dropped;
  {
    platform::ScopedMessageRoute route(dropped);
    Jigs.Steer(degrees);
  }
  ShowLabels();
  Redraw();
}

void TGeoJigDragForm::SteerInputEditChange(double value) {
  // The scroll bar is not moved to follow a typed value.
  if (EnableChanges && Jigs.DrawingReady) SteerQuietly(value);
}

void TGeoJigDragForm::SteerScrollBarChange(int position) {
  if (!EnableChanges || !Jigs.DrawingReady) return;
  // Keeps the edit's own change handler from steering a second time for the same step.
  EnableChanges = false;
  SteerInputEdit->ShowValue(position, QString::fromStdString(RealToText10(position)));
  EnableChanges = true;
  SteerQuietly(position);
}

void TGeoJigDragForm::SolveButtonClick() {
  if (!Jigs.DrawingReady) return;
  // Works on the pitman point as last steered, without reading the edit again.
  platform::InOneBox([this] { Jigs.SolveIdler(); });
  ShowLabels();
  Redraw();
}

void TGeoJigDragForm::MagViewRadioGroupClick() {
  if (!EnableChanges) return;
  // The view affects only the drawing, so nothing is solved again.
  Jigs.MagView = MagViewRadioGroup->ItemIndex();
  Redraw();
}

#include "moc_jig_drag_form.cpp"
