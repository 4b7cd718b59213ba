#include "analyses/bars/forms/wheel_travel_form.h"

#include <QPalette>
#include <QSignalBlocker>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/readable_colours.h"

using namespace bars;

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kButtonColumn = 88;
const QColor kOutside(Qt::red);
const QColor kButtonFace(240, 240, 240);

QString Text(double value) { return QString::fromStdString(RealToText10(value)); }

void Mark(QLabel* label, bool outside) {
  platform::PaintBackground(*label, outside ? kOutside : kButtonFace, QPalette::Window);
}

}  // namespace

bool TGeoTravelLimitsForm::Marked(const QLabel& label) { return label.palette().color(QPalette::Window) == kOutside; }

TGeoTravelLimitsForm::TGeoTravelLimitsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoTravelLimitsForm");
  setWindowTitle("Suspension Travel Limits");
  resize(kFormWidth, kFormHeight);
  HelpContext = 636;
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);

  Panel1 = NewPanel(this, "Panel1", {8, 8, 520, 300});
  NewLabel(Panel1, "", "Plus travel = Chassis UP, Shocks in Rebound", {8, 8, 400, 20});
  NewLabel(Panel1, "", "Minus travel = Chassis DOWN, Shocks in Bump", {8, 30, 400, 20});
  NewLabel(Panel1, "", "Left side", {120, 60, 100, 20});
  NewLabel(Panel1, "", "Right side", {260, 60, 100, 20});
  NewLabel(Panel1, "", "Plus travel", {8, 84, 100, 22});
  LeftPlusEdit = NewEdit(Panel1, "LeftPlusEdit", {120, 84, 110, 22});
  RightPlusEdit = NewEdit(Panel1, "RightPlusEdit", {260, 84, 110, 22});
  NewLabel(Panel1, "", "Minus travel", {8, 114, 100, 22});
  LeftMinusEdit = NewEdit(Panel1, "LeftMinusEdit", {120, 114, 110, 22});
  RightMinusEdit = NewEdit(Panel1, "RightMinusEdit", {260, 114, 110, 22});
  NewLabel(Panel1, "", "Roll Angle", {8, 160, 100, 22});
  RollAngleEdit = NewEdit(Panel1, "RollAngleEdit", {120, 160, 110, 22});
  RollScrollBar = new QScrollBar(Qt::Horizontal, Panel1);
  RollScrollBar->setObjectName("RollScrollBar");
  RollScrollBar->setRange(-300, 300);
  RollScrollBar->setGeometry(8, 192, 362, 18);
  LeftRollLabel = NewLabel(Panel1, "LeftRollLabel", "", {120, 220, 110, 22}, tLabelFont::Fixed);
  RightRollLabel = NewLabel(Panel1, "RightRollLabel", "", {260, 220, 110, 22}, tLabelFont::Fixed);
  for (QLabel* label : {LeftRollLabel, RightRollLabel}) label->setAutoFillBackground(true);

  AcceptButton = NewBoldButton("AcceptButton", "&Accept", "Make these the limits of wheel travel");
  CancelButton = NewButton("CancelButton", "Cancel", "Keep the limits as they were");
  HelpButton = NewButton("HelpButton", "&Help");
  SetCancelButton(CancelButton);
  SetEscapeButton(CancelButton);

  const auto travel = [this](TNumberEdit* edit, double tWheelTravel::*field, tWheelTravel& side) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, field, &side](double value) {
      if (!handlersOn_) return;
      side.*field = value;
      UpdateRollDisplay();
    });
  };
  travel(LeftPlusEdit, &tWheelTravel::Plus, working_.Left);
  travel(LeftMinusEdit, &tWheelTravel::Minus, working_.Left);
  travel(RightPlusEdit, &tWheelTravel::Plus, working_.Right);
  travel(RightMinusEdit, &tWheelTravel::Minus, working_.Right);
  connect(RollAngleEdit, &TNumberEdit::ValueEdited, this, &TGeoTravelLimitsForm::RollAngleEditChange);
  connect(RollScrollBar, &QScrollBar::valueChanged, this, &TGeoTravelLimitsForm::RollScrollBarChange);
  connect(AcceptButton, &QPushButton::clicked, this, &TGeoTravelLimitsForm::AcceptButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
}

void TGeoTravelLimitsForm::FormActivate() {
  handlersOn_ = false;
  setWindowTitle(QString::fromStdString("Suspension Travel Limits for " + Record.Suspension_File_Name));
  Accepted = false;
  working_ = LoadWheelTravel(Record, Right, Left);
  LeftPlusEdit->ShowValue(working_.Left.Plus, Text(working_.Left.Plus));
  RightPlusEdit->ShowValue(working_.Right.Plus, Text(working_.Right.Plus));
  LeftMinusEdit->ShowValue(working_.Left.Minus, Text(working_.Left.Minus));
  RightMinusEdit->ShowValue(working_.Right.Minus, Text(working_.Right.Minus));
  RollAngleEdit->ShowValue(working_.RollAngle, Text(working_.RollAngle));
  {
    const QSignalBlocker hold(RollScrollBar);
    RollScrollBar->setValue(RollBarPosition(working_.RollAngle));
  }
  FormResize();
  UpdateRollDisplay();
  handlersOn_ = true;
}

void TGeoTravelLimitsForm::FormResize() {
  for (int k = 0; QPushButton * b : {AcceptButton, CancelButton, HelpButton})
    b->setGeometry(width() - kButtonColumn, 8 + 40 * k++, 80, 33);
}

void TGeoTravelLimitsForm::UpdateRollDisplay() {
  const tRollMovement m = RollMovement(working_);
  LeftRollLabel->setText(Text(m.Left));
  RightRollLabel->setText(Text(m.Right));
  Mark(LeftRollLabel, m.LeftOutside);
  Mark(RightRollLabel, m.RightOutside);
}

void TGeoTravelLimitsForm::RollAngleEditChange(double value) {
  if (!handlersOn_) return;
  working_.RollAngle = value;
  {
    const QSignalBlocker hold(RollScrollBar);
    RollScrollBar->setValue(RollBarPosition(value));
  }
  UpdateRollDisplay();
}

void TGeoTravelLimitsForm::RollScrollBarChange(int position) {
  if (!handlersOn_) return;
  working_.RollAngle = RollAngleOfBar(position);
  RollAngleEdit->ShowValue(working_.RollAngle, Text(working_.RollAngle));
  UpdateRollDisplay();
}

void TGeoTravelLimitsForm::AcceptButtonClick() {
  Accepted = true;
  Right = working_.Right;
  Left = working_.Left;
  CloseForm(QDialog::Accepted);
}

#include "moc_wheel_travel_form.cpp"
