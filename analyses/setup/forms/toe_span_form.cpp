/*
 * Shows a set of toe-span values and lets three of them be changed by typing. The caller fills
 * Values before the form is shown; FormActivate then writes them into the labels and edits. A
 * typed number goes straight into Values, after which ShowMeasures renews the two offset texts and
 * the toe drawing is repainted. Both paint boxes draw from Values at paint time, so Values is the
 * single state that texts and drawings share.
 */
#include "analyses/setup/forms/toe_span_form.h"

#include "core/formatting.h"

namespace {

constexpr int kWidth = 640, kHeight = 600;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  // Fixed captions pass an empty name and get no object name; the labels that are filled later
  // have one.
  if (*name) label->setObjectName(name);
  label->setGeometry(left, top, width, 17);
  return label;
}

TNumberEdit* NewEdit(QWidget* parent, const char* name, const char* caption, const char* hint, int top) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(name);
  edit->setToolTip(hint);
  edit->setGeometry(120, top, 80, 21);
  // The caption sits 2 pixels below the edit's top to line up with its text, and its shortcut
  // letter moves the focus to the edit.
  NewLabel(parent, "", caption, 8, top + 2, 108)->setBuddy(edit);
  return edit;
}

}  // namespace

TToeSpanForm::TToeSpanForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ToeSpanForm");
  setWindowTitle("ToeSpan Example");
  HelpContext = 1315;
  resize(kWidth, kHeight);

  LeftPanel = new QWidget(this);
  LeftPanel->setObjectName("LeftPanel");
  ToeSpanEdit = NewEdit(LeftPanel, "ToeSpanEdit", "Toe &Span", "Enter the width ot Toe-Span measurement", 4);
  LeftToeEdit = NewEdit(LeftPanel, "LeftToeEdit", "&Left toe value", "Enter the Left static toe", 32);
  NewLabel(LeftPanel, "", "Left initial toe", 8, 62, 108);
  LeftInitialToeLabel = NewLabel(LeftPanel, "LeftInitialToeLabel", "", 120, 62, 80);
  NewLabel(LeftPanel, "", "degrees", 204, 62, 60);
  LeftTireLabel = NewLabel(LeftPanel, "LeftTireLabel", "", 208, 34, 260);
  LeftMeasureLabel = NewLabel(LeftPanel, "LeftMeasureLabel", "", 208, 6, 200);
  NewLabel(LeftPanel, "", "Steering Input", 8, 92, 108);
  SteeringInputLabel = NewLabel(LeftPanel, "SteeringInputLabel", "", 120, 92, 80);
  SteeringInputUnitsLabel = NewLabel(LeftPanel, "SteeringInputUnitsLabel", "", 204, 92, 120);
  NewLabel(LeftPanel, "", "Steering Box Ratio", 8, 112, 108);
  BoxRatioLabel = NewLabel(LeftPanel, "BoxRatioLabel", "", 120, 112, 80);
  BoxRatioUnitsLabel = NewLabel(LeftPanel, "BoxRatioUnitsLabel", "", 204, 112, 160);
  NewLabel(LeftPanel, "", "Steering Wheel", 8, 132, 108);
  SteeringWheelLabel = NewLabel(LeftPanel, "SteeringWheelLabel", "", 120, 132, 120);
  NewLabel(LeftPanel, "", "Rack travel", 8, 152, 108);
  RackTravelLabel = NewLabel(LeftPanel, "RackTravelLabel", "", 120, 152, 80);
  RackTravelUnitsLabel = NewLabel(LeftPanel, "RackTravelUnitsLabel", "", 204, 152, 60);
  // The steering box and arm labels sit in a panel of their own so that FormActivate can show or
  // hide them with one call.
  DragLinkPanel = new QWidget(LeftPanel);
  DragLinkPanel->setObjectName("DragLinkPanel");
  DragLinkPanel->setGeometry(330, 92, 140, 80);
  NewLabel(DragLinkPanel, "", "Steering Box", 0, 0, 120);
  SteeringBoxLabel = NewLabel(DragLinkPanel, "SteeringBoxLabel", "", 0, 18, 120);
  NewLabel(DragLinkPanel, "", "Steering Arm", 0, 40, 120);
  SteeringArmLabel = NewLabel(DragLinkPanel, "SteeringArmLabel", "", 0, 58, 120);

  RightPanel = new QWidget(this);
  RightPanel->setObjectName("RightPanel");
  RightToeEdit = NewEdit(RightPanel, "RightToeEdit", "&Right toe value", "Enter the Right static toe", 4);
  // Both toes share one permitted range; the span edit is given none here.
  for (TNumberEdit* toe : {LeftToeEdit, RightToeEdit}) toe->SetRange(WheelAngle("The toe"));
  NewLabel(RightPanel, "", "Right initial toe", 8, 34, 108);
  RightInitialToeLabel = NewLabel(RightPanel, "RightInitialToeLabel", "", 120, 34, 80);
  NewLabel(RightPanel, "", "degrees", 204, 34, 60);
  RightTireLabel = NewLabel(RightPanel, "RightTireLabel", "", 208, 6, 260);
  RightMeasureLabel = NewLabel(RightPanel, "RightMeasureLabel", "", 8, 62, 200);

  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  DoneButton = NewBoldButton("DoneButton", "&Done", "Leave the Toe-Span calculator");
  // The button moves from the form to the panel, so the geometry that follows counts from the
  // panel's corner. FormResize then needs to place only the panel.
  DoneButton->setParent(ButtonPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setParent(ButtonPanel);
  HelpButton->setGeometry(0, 32, 75, 25);
  // Escape does the same as Done, as the form has no Cancel button.
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });

  ToePaintBox = new TPaintBox(this);
  ToePaintBox->setObjectName("ToePaintBox");
  // The lambda reads Values at each repaint, so changing Values and calling update() is enough to
  // renew the drawing.
  ToePaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawToeSpan(Values, canvas); };
  WheelPaintBox = new TPaintBox(this);
  WheelPaintBox->setObjectName("WheelPaintBox");
  WheelPaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawSteeringWheel(Values, canvas); };

  // A good number is taken and the toe drawing follows; the steering wheel does not change.
  const std::pair<TNumberEdit*, double*> edits[] = {
      {ToeSpanEdit, &Values.ToeSpan}, {LeftToeEdit, &Values.Left.Toe}, {RightToeEdit, &Values.Right.Toe}};
  // Each edit is tied to the address of its field in Values. Assigning a whole new Values keeps
  // these addresses valid. The pointer is copied into target because C++17 does not let a lambda
  // capture a structured binding.
  for (const auto& [edit, value] : edits)
    connect(edit, &TNumberEdit::ValueEdited, this, [this, target = value](double typed) {
      *target = typed;
      // Runs after the typed number is stored, as the texts are worked out from Values and not
      // from the edits.
      ShowMeasures();
      ToePaintBox->update();
    });
  FormResize();
}

// Writes everything from Values into the controls, so values assigned after this point would not
// appear in the labels by themselves.
void TToeSpanForm::FormActivate() {
  CentreOnScreen();
  const tToeSpanValues& v = Values;
  // ShowValue gets the number as well as its text.
  ToeSpanEdit->ShowValue(v.ToeSpan, Q(CalculatorNumber(v.ToeSpan)));
  const tSteeringTexts steering = SteeringTexts(v);
  SteeringInputLabel->setText(Q(CalculatorNumber(v.SteeringInput)));
  SteeringInputUnitsLabel->setText(Q(steering.InputUnits));
  RackTravelLabel->setText(Q(CalculatorNumber(v.RackTravel)));
  RackTravelUnitsLabel->setText(Q(steering.RackTravelUnits));
  BoxRatioLabel->setText(Q(CalculatorNumber(v.BoxRatio)));
  BoxRatioUnitsLabel->setText(Q(steering.BoxRatioUnits));
  SteeringWheelLabel->setText(Q(steering.SteeringWheel));
  // Without a drag link the panel is hidden; its labels are still filled below, which does no harm
  // as they are not seen.
  DragLinkPanel->setVisible(v.DragLink);
  SteeringBoxLabel->setText(Q(CalculatorNumber(steering.SteeringBoxAngle) + " deg"));
  SteeringArmLabel->setText(Q(steering.SteeringArm));
  const auto tire = [](const tToeSpanWheel& wheel) {
    return Q("Tire size " + RealToText10(wheel.TireDiameter) + " x " + RealToText10(wheel.RimWidth));
  };
  LeftToeEdit->ShowValue(v.Left.Toe, Q(CalculatorNumber(v.Left.Toe)));
  LeftInitialToeLabel->setText(Q(" " + CalculatorNumber(v.Left.StaticToe)));
  LeftTireLabel->setText(tire(v.Left));
  RightToeEdit->ShowValue(v.Right.Toe, Q(CalculatorNumber(v.Right.Toe)));
  RightInitialToeLabel->setText(Q(" " + CalculatorNumber(v.Right.StaticToe)));
  RightTireLabel->setText(tire(v.Right));
  ShowMeasures();
  ToePaintBox->update();
  WheelPaintBox->update();
}

// Both sides are renewed together because they share the span: typing a new span changes the left
// and the right offset alike.
void TToeSpanForm::ShowMeasures() {
  LeftMeasureLabel->setText(Q(ToeMeasureText(ToeMeasure(Values.Left.Toe, Values.ToeSpan))));
  RightMeasureLabel->setText(Q(ToeMeasureText(ToeMeasure(Values.Right.Toe, Values.ToeSpan))));
}

void TToeSpanForm::FormResize() {
  const int w = width(), h = height();
  // The width stops shrinking at 473, which is also what w - 23 gives at 496, so the panel does
  // not jump there.
  const int panelWidth = w <= 496 ? 473 : w - 23;
  ButtonPanel->setGeometry(w - 88, 8, 80, 60);
  // The left panel leaves room for the buttons: at a form width of 640 it is min(617, 544) = 544
  // wide and ends at 552, just where ButtonPanel starts.
  LeftPanel->setGeometry(8, 8, std::min(panelWidth, w - 96), 180);
  // The drawings take the height between the panels. At 600 they get 289 pixels and end at 481, 8
  // above the right panel at 489; in a form lower than 311 the height is held at 0 and does not go
  // negative.
  WheelPaintBox->setGeometry(0, 192, w / 4, std::max(0, h - 311));
  ToePaintBox->setGeometry(w / 4 + 8, 192, std::max(0, w - w / 4 - 31), std::max(0, h - 311));
  RightPanel->setGeometry(8, h - 111, panelWidth, 100);
}

#include "moc_toe_span_form.cpp"
