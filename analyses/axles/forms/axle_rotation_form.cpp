/*
 * Lets the user wind up a rear axle housing by an angle or to a torque-arm length change, and
 * lists and draws the result. Activation loads Record into axle_ and fills both point tables; the
 * edits then only store a target, and the buttons or the scroll bar run Solve, which updates
 * axle_, the dynamic table and the drawing. The flag ready_ guards this flow: handlers and
 * painting do nothing while it is false, and it is lowered whenever the code itself writes into an
 * edit. The drawing unit is live only between activation and deactivation.
 */
#include "analyses/axles/forms/axle_rotation_form.h"

#include <QSignalBlocker>
#include <algorithm>

#include "core/formatting.h"
#include "analyses/axles/forms/axle_edits.h"
#include "core/forms/form_controls.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "views/solid_sketch.h"

namespace {

constexpr int kFormWidth = 900, kFormHeight = 720;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kRow = 18, kNameWidth = 130, kColumn = 80;
// With the bar's range of -100 to 100 this spans -10 to 10 degrees.
constexpr double kScrollStep = 0.1;  // degrees per scroll position

// Names and letters run in parallel, and the label arrays and the point lists filled at activation
// use the same order; change them together.
constexpr const char* kNames[5] = {"Drive-Shaft front", "Drive-Shaft rear", "Pinion axis", "Chassis mount",
                                   "Torque arm"};
constexpr char kLetters[5] = {'I', 'J', 'K', 'U', 'V'};

QString Text10(double v) { return QString::fromStdString(ResultText10(v)); }
QString Degrees10(double v) { return Text10(v) + " degrees"; }

}  // namespace

TRearAxleRotationForm::TRearAxleRotationForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("RearAxleRotationForm");
  setWindowTitle("Rear-axle Rotation Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  const int panelWidth = kNameWidth + 3 * kColumn + 4;
  // Builds one table and files its cells row by row at 3 * i + axis. For K (i = 2) and Y (axis =
  // 1) that is cell 7, named with the prefix and "KYLabel"; V's Z takes 14, the last of the 15.
  const auto panel = [&](const char* name, const char* prefix, int left, std::array<QLabel*, 15>& points) {
    QWidget* p = NewPanel(this, name, {left, 8, panelWidth, 256});
    const char* heads[3] = {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical"};
    for (int axis = 0; axis < 3; ++axis) NewLabel(p, "", heads[axis], {kNameWidth + axis * kColumn, 0, kColumn, kRow});
    for (int i = 0; i < 5; ++i) {
      NewLabel(p, "", kNames[i], {0, (i + 1) * kRow, kNameWidth, kRow});
      for (int axis = 0; axis < 3; ++axis)
        points[static_cast<std::size_t>(3 * i + axis)] =
            NewLabel(p, QString(prefix) + kLetters[i] + QChar('X' + axis) + "Label", "",
                     {kNameWidth + axis * kColumn, (i + 1) * kRow, kColumn, kRow}, tLabelFont::Fixed);
    }
    return p;
  };
  // Rows from 6 on clear the point table: row 6 starts at 116, and the last point row ends at 108.
  const auto value = [&](QWidget* p, int row, const char* caption, const char* name) {
    NewLabel(p, "", caption, {0, row * kRow + 8, kNameWidth, kRow});
    return NewLabel(p, name, "", {kNameWidth, row * kRow + 8, 2 * kColumn + 40, kRow}, tLabelFont::Fixed);
  };
  StaticPanel = panel("StaticPanel", "Static", 8, static_);
  NewLabel(StaticPanel, "", "Static", {0, 0, kNameWidth, kRow});
  StaticIJlengthLabel = value(StaticPanel, 6, "Drive-shaft I-J", "StaticIJlengthLabel");
  StaticUVlengthLabel = value(StaticPanel, 7, "Torque arm U-V", "StaticUVlengthLabel");
  StaticPinionLabel = value(StaticPanel, 8, "Pinion angle", "StaticPinionLabel");
  DynamicPanel = panel("DynamicPanel", "Dynamic", 16 + panelWidth, dynamic_);
  NewLabel(DynamicPanel, "", "Dynamic", {0, 0, kNameWidth, kRow});
  DynamicIJlengthLabel = value(DynamicPanel, 6, "Drive-shaft I-J", "DynamicIJlengthLabel");
  DynamicIJdispLabel = value(DynamicPanel, 7, "  change", "DynamicIJdispLabel");
  DynamicUVlengthLabel = value(DynamicPanel, 8, "Torque arm U-V", "DynamicUVlengthLabel");
  DynamicUVdispLabel = value(DynamicPanel, 9, "  change", "DynamicUVdispLabel");
  DynamicPinionLabel = value(DynamicPanel, 10, "Pinion angle", "DynamicPinionLabel");
  // Both panels get the height of the longer one: its row 10 ends at 206, within 210.
  DynamicPanel->resize(panelWidth, 11 * kRow + 12);
  StaticPanel->resize(panelWidth, 11 * kRow + 12);

  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(kFormWidth - 96, 8, 89, 33);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kFormWidth - 96, 48, 89, 33);
  DrawPanel = NewPanel(this, "DrawPanel", {kFormWidth - 96, 88, 89, 176});
  MultipleEdit = NewEdit(DrawPanel, "MultipleEdit", {0, 0, 80, 22});
  ViewRadioGroup = NewGroup(DrawPanel, "ViewRadioGroup", "View", {"Side", "Rear", "Plan", "3-View"}, {0, 28, 89, 116});
  SolidModelCheckBox = new QCheckBox("So-Mo", DrawPanel);
  SolidModelCheckBox->setObjectName("SolidModelCheckBox");
  SolidModelCheckBox->setGeometry(0, 150, 89, 22);

  RotationPanel = NewPanel(this, "RotationPanel", {8, 272, 640, 80});
  NewLabel(RotationPanel, "", "Axle rotation, degrees", {0, 4, 150, kRow});
  RotationEdit = NewEdit(RotationPanel, "RotationEdit", {152, 2, 72, 22});
  RotationButton = new QPushButton("Compute", RotationPanel);
  RotationButton->setObjectName("RotationButton");
  RotationButton->setGeometry(232, 0, 80, 26);
  RotationScrollBar = new QScrollBar(Qt::Horizontal, RotationPanel);
  RotationScrollBar->setObjectName("RotationScrollBar");
  RotationScrollBar->setRange(-100, 100);
  RotationScrollBar->setGeometry(320, 4, 300, 18);
  NewLabel(RotationPanel, "", "Torque-arm length change", {0, 40, 150, kRow});
  SolutionEdit = NewEdit(RotationPanel, "SolutionEdit", {152, 38, 100, 22});
  SolveButton = new QPushButton("Solve", RotationPanel);
  SolveButton->setObjectName("SolveButton");
  SolveButton->setGeometry(260, 36, 80, 26);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Paint(canvas); };
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    // Zero, negative and NaN scales fail the comparison, leaving the previous scale in force.
    if (!ready_ || !TakeTypedValue(*MultipleEdit, v > 0.0)) return;
    axle_.Multiple = v;
    Redraw();
  });
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    // The cast relies on tAxleView listing its values in the order of the captions. The clamp
    // turns an index of -1, no choice, into the side view.
    axle_.View = static_cast<axles::tAxleView>(std::clamp(ViewRadioGroup->ItemIndex(), 0, 3));
    Redraw();
  });
  connect(SolidModelCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!ready_) return;
    solidModel_ = checked;
    // The file's own refusal, once an opening; the lines are drawn in two dimensions then.
    if (solidModel_ && File && !modelMessageSaid_ && !SolidModelReady(*File, true)) modelMessageSaid_ = true;
    Redraw();
  });
  // Typing an angle solves nothing yet. It turns the length edit yellow because that number no
  // longer belongs to the angle shown; typing a length does the same the other way round.
  connect(RotationEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    rotationTarget_ = v;
    SolutionEdit->SetBackground(Qt::yellow);
  });
  connect(SolutionEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    lengthTarget_ = v;
    RotationEdit->SetBackground(Qt::yellow);
  });
  connect(RotationButton, &QPushButton::clicked, this, [this] {
    if (ready_) Solve(axles::tAxleSolveMode::Rotation);
  });
  // Position 37 gives 3.7 degrees and solves at once, without the Compute button. Lowering ready_
  // around ShowValue keeps the written number from being handled as typed, which would turn the
  // length edit yellow.
  connect(RotationScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!ready_) return;
    rotationTarget_ = position * kScrollStep;
    ready_ = false;
    RotationEdit->ShowValue(rotationTarget_, QString::fromStdString(FixedPointText(rotationTarget_, 6, 1)));
    ready_ = true;
    Solve(axles::tAxleSolveMode::Rotation);
  });
  connect(SolveButton, &QPushButton::clicked, this, [this] {
    // After a length solve the angle that was found goes into the rotation edit; a failed solve
    // leaves that edit alone.
    if (!ready_ || !Solve(axles::tAxleSolveMode::Length)) return;
    ready_ = false;
    RotationEdit->ShowValue(axle_.LastRotation, QString::fromStdString(RealToText10(axle_.LastRotation)));
    ready_ = true;
  });
}

void TRearAxleRotationForm::FormActivate() {
  // Lowered first, since the record, the unit and the edits do not agree with each other until the
  // end of this method.
  ready_ = false;
  modelMessageSaid_ = false;
  setWindowTitle(QString::fromStdString("Rear-axle Rotation Analysis of " + Record.Suspension_File_Name));
  unit_.Init(Record.Metric_Units);
  PaintBox1->CanvasFont = Font;
  solidModel_ = false;
  SolidModelCheckBox->setChecked(false);
  {
    // Setting a scroll bar's value emits valueChanged, whereas setChecked above does not emit
    // clicked, so the check box needs no blocker.
    const QSignalBlocker block(ViewRadioGroup), blockBar(RotationScrollBar);
    ViewRadioGroup->SetItemIndex(0);
    RotationScrollBar->setValue(0);
  }
  MultipleEdit->ShowValue(100, " 100");
  // Reset by hand, because the edit handlers ignore everything while ready_ is false.
  rotationTarget_ = lengthTarget_ = 0.0;
  RotationEdit->ShowValue(0, "  0.0");
  SolutionEdit->ShowValue(0, "  0.0");

  // Has to come before the labels below, which read their figures from axle_.
  axles::LoadAxleRotation(Record, axle_);
  const std::array<const t3Dpoint*, 5> statics{&axle_.I, &axle_.J, &axle_.K, &axle_.U, &axle_.V};
  for (std::size_t i = 0; i < 5; ++i) {
    const double xyz[3] = {statics[i]->X, statics[i]->Y, statics[i]->Z};
    for (std::size_t axis = 0; axis < 3; ++axis) static_[3 * i + axis]->setText(Text10(xyz[axis]));
  }
  StaticIJlengthLabel->setText(Text10(axle_.StaticIJ));
  StaticUVlengthLabel->setText(Text10(axle_.StaticUV));
  StaticPinionLabel->setText(Degrees10(axle_.StaticPinion));
  const std::array<const t3Dpoint*, 5> dynamics{&axle_.DynI, &axle_.DynJ, &axle_.DynK, &axle_.DynU, &axle_.DynV};
  for (std::size_t i = 0; i < 5; ++i) {
    const double xyz[3] = {dynamics[i]->X, dynamics[i]->Y, dynamics[i]->Z};
    for (std::size_t axis = 0; axis < 3; ++axis) dynamic_[3 * i + axis]->setText(Text10(xyz[axis]));
  }
  const axles::tAxleListing l = axles::ListAxleRotation(axle_);
  DynamicIJlengthLabel->setText(Text10(l.IJ));
  DynamicIJdispLabel->setText(Text10(l.IJchange));
  // Torque-arm length and change stay blank until a solve lists them.
  DynamicUVlengthLabel->clear();
  DynamicUVdispLabel->clear();
  DynamicPinionLabel->setText(Degrees10(l.Pinion));
  // Gives the paint box its place before ready_ lets it draw.
  FormResize();
  ready_ = true;
  Redraw();
}

void TRearAxleRotationForm::FormDeactivate() {
  // Before Done, so that a late paint cannot use the closed unit.
  ready_ = false;
  unit_.Done();
}

void TRearAxleRotationForm::FormResize() {
  for (QWidget* control : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(HelpButton), DrawPanel})
    control->move(width() - 96, control->y());
  RotationPanel->move(RotationPanel->x(), 272);
  // At the opening height of 720 the drawing is 313 high, with 47 left beneath it. The lower bound
  // of 0 keeps a very small window from giving a negative size.
  PaintBox1->setGeometry(8, 360, std::max(0, width() - 31), std::max(0, height() - 407));
}

// Each mode reads its own target, and both work on axle_ in place. The listing and the redraw
// follow only on success, so table and drawing stay in step.
bool TRearAxleRotationForm::Solve(axles::tAxleSolveMode mode) {
  // A failed solve has said so; the panel, the drawing and the typed targets stay.
  if (!axles::SolveAxleRotation(axle_, mode, mode == axles::tAxleSolveMode::Rotation ? rotationTarget_ : lengthTarget_))
    return false;
  ListMoved();
  Redraw();
  return true;
}

void TRearAxleRotationForm::ListMoved() {
  const std::array<const t3Dpoint*, 3> moved{&axle_.MovedJ, &axle_.MovedK, &axle_.MovedV};
  const std::size_t rows[3] = {1, 2, 4};  // J, K, V
  for (std::size_t m = 0; m < 3; ++m) {
    const double xyz[3] = {moved[m]->X, moved[m]->Y, moved[m]->Z};
    for (std::size_t axis = 0; axis < 3; ++axis) dynamic_[3 * rows[m] + axis]->setText(Text10(xyz[axis]));
  }
  const axles::tAxleListing l = axles::ListAxleRotation(axle_);
  DynamicIJlengthLabel->setText(Text10(l.IJ));
  DynamicIJdispLabel->setText(Text10(l.IJchange));
  DynamicUVlengthLabel->setText(Text10(l.UV));
  DynamicUVdispLabel->setText(Text10(l.UVchange));
  DynamicPinionLabel->setText(Degrees10(l.Pinion));
  ready_ = false;
  // Shows the change actually reached. If this counted as typing, it would overwrite lengthTarget_
  // and turn the rotation edit yellow.
  SolutionEdit->ShowValue(l.UVchange, Text10(l.UVchange));
  ready_ = true;
}

void TRearAxleRotationForm::Redraw() { PaintBox1->Invalidate(); }

void TRearAxleRotationForm::Paint(platform::Canvas& canvas) {
  if (!ready_) return;
  // Asks again at every paint, with false so that no message comes up while drawing; without a
  // usable model the line drawing is used.
  if (solidModel_ && File && SolidModelReady(*File, false))
    axles::DrawAxleRotationSolid(axle_, *File, canvas, canvas.Width(), canvas.Height());
  else
    axles::DrawAxleRotation(axle_, unit_, canvas, canvas.Width(), canvas.Height());
}

#include "moc_axle_rotation_form.cpp"
