#include "analyses/setup/forms/ball_joint_form.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "core/formatting.h"

namespace {

constexpr int kWidth = 560, kHeight = 420;

QString Number(double value) { return QString::fromStdString(FixedPointText(value, 8, 3)); }

}  // namespace

TBallJointForm::TBallJointForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("BallJointForm");
  setWindowTitle("Vemo Ball Joint calculator");
  HelpContext = 1351;
  resize(kWidth, kHeight);
  auto* data = new QWidget(this);
  data->setObjectName("DataPanel");
  data->setGeometry(8, 8, 440, 176);
  const struct {
    TNumberEdit** edit;
    const char *name, *caption, *hint;
    double tBallJointInput::*field;
    int left, top;
  } edits[] = {
      {&TipXEdit, "TipXEdit", "&X Fore-Aft", "Location of tip fore-aft", &tBallJointInput::TipX, 0, 0},
      {&TipYEdit, "TipYEdit", "&Y width", "Location of tip lateral", &tBallJointInput::TipY, 0, 28},
      {&TipZEdit, "TipZEdit", "&Z height", "Location of tip height", &tBallJointInput::TipZ, 0, 56},
      {&ForeAftEdit, "ForeAftEdit", "&Fore-aft angle", "Fore-aft inclination", &tBallJointInput::ForeAft, 0, 96},
      {&LateralEdit, "LateralEdit", "Lateral &Angle", "Lateral inclination", &tBallJointInput::Lateral, 0, 124},
      {&LengthEdit, "LengthEdit", "&Length", "Distance from tip to ball joint center", &tBallJointInput::Length, 0,
       152}};
  for (const auto& e : edits) {
    auto* edit = new TNumberEdit(data);
    edit->setObjectName(e.name);
    edit->setToolTip(e.hint);
    edit->setGeometry(e.left + 112, e.top, 80, 21);
    auto* caption = new QLabel(e.caption, data);
    caption->setBuddy(edit);
    caption->setGeometry(e.left, e.top + 2, 104, 17);
    *e.edit = edit;
    connect(edit, &TNumberEdit::ValueEdited, this,
            [this, edit, field = e.field](double value) { ValueEdited(edit, field, value); });
  }
  const auto result = [data](const char* name, int top) {
    auto* label = new QLabel(data);
    label->setObjectName(name);
    label->setGeometry(208, top + 2, 140, 17);
    return label;
  };
  XLabel = result("XLabel", 0);
  YLabel = result("YLabel", 28);
  ZLabel = result("ZLabel", 56);

  const auto view = [this](const char* panelName, const char* caption, const char* boxName, int left) {
    auto* panel = new QGroupBox(caption, this);
    panel->setObjectName(panelName);
    panel->setGeometry(left, 196, 176, 200);
    auto* box = new TPaintBox(panel);
    box->setObjectName(boxName);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(box);
    return box;
  };
  PlanPaintBox = view("PlanPanel", "Plan or Top View", "PlanPaintBox", 8);
  SidePaintBox = view("SidePanel", "Side View", "SidePaintBox", 192);
  FrontPaintBox = view("FrontPanel", "Front View", "FrontPaintBox", 376);
  PlanPaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawBallJointPlanView(input_, canvas); };
  SidePaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawBallJointSideView(input_, canvas); };
  FrontPaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawBallJointFrontView(input_, canvas); };

  DoneButton = NewBoldButton("DoneButton", "&Done", "Leave the Ball Joint calculator");
  DoneButton->setGeometry(kWidth - 88, 8, 75, 25);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kWidth - 88, 40, 75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
}

void TBallJointForm::FormActivate() {
  input_ = tBallJointInput{};
  const std::pair<TNumberEdit*, double> shown[] = {{TipXEdit, input_.TipX},       {TipYEdit, input_.TipY},
                                                   {TipZEdit, input_.TipZ},       {ForeAftEdit, input_.ForeAft},
                                                   {LateralEdit, input_.Lateral}, {LengthEdit, input_.Length}};
  for (const auto& [edit, value] : shown) {
    edit->ShowValue(value, Number(value));
    edit->SetBackground(Qt::white);
  }
  ComputeBallJointCentre(input_, centre_);
  ShowCentre();
}

void TBallJointForm::ValueEdited(TNumberEdit* edit, double tBallJointInput::*field, double value) {
  tBallJointInput next = input_;
  next.*field = value;
  tBallJointCentre centre;
  if (!ComputeBallJointCentre(next, centre)) {
    // No stud of this length leans both ways this far.
    edit->SetBackground(Qt::red);
    return;
  }
  input_ = next;
  centre_ = centre;
  ShowCentre();
}

void TBallJointForm::ShowCentre() {
  XLabel->setText(QString::fromStdString(BallJointResultText("X", centre_.X)));
  YLabel->setText(QString::fromStdString(BallJointResultText("Y", centre_.Y)));
  ZLabel->setText(QString::fromStdString(BallJointResultText("Z", centre_.Z)));
  for (TPaintBox* box : {PlanPaintBox, SidePaintBox, FrontPaintBox}) box->update();
}

#include "moc_ball_joint_form.cpp"
