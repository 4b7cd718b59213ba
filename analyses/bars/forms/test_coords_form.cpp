#include "analyses/bars/forms/test_coords_form.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "jigs/jig_part.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kFormWidth = 1000, kFormHeight = 760;
constexpr int kRow = 19, kLabelWidth = 440;

const char* const kLeftLabels[] = {"MajorAxisLabel",    "MinorAxisLabel",    "TestAttachLabel", "TestDirectLabel",
                                   "TestTargetLabel",   "AttachTargetLabel", "AttachCross_Label", "AttachCrossTLabel",
                                   "PureCrossLabel",    "DebugTargetCenterLabel"};
const char* const kRightLabels[] = {"JigAttachLabel",       "AttachJigLabel", "JigDirectLabel",
                                    "DirectJigLabel",       "JigTargetLabel", "TargetJigLabel",
                                    "JigTargetCenterLabel", "JigTargPLabel",  "JigAttachCross_Label",
                                    "JigAttachCrossTLabel"};

}  // namespace

TGeoTestCoordsForm::TGeoTestCoordsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoTestCoordsForm");
  setWindowTitle("Test Coordinates");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());

  AnalysisComboBox = new QComboBox(this);
  AnalysisComboBox->setObjectName("AnalysisComboBox");
  AnalysisComboBox->setEditable(true);
  AnalysisComboBox->addItems({"Lower A-arm", "Upper A-arm", "Upright", "Swaybar", "Bell-Crank"});
  AnalysisComboBox->setGeometry(8, 8, 140, 22);
  VerifyButton = NewButton("VerifyButton", "&Verify");
  VerifyButton->setGeometry(156, 6, 75, 25);
  NewLabel(this, "", "Rotation angle", {248, 10, 90, 17});
  RotateEdit = NewEdit(this, "RotateEdit", {340, 8, 64, 21});
  RotateScrollBar = new QScrollBar(Qt::Horizontal, this);
  RotateScrollBar->setObjectName("RotateScrollBar");
  RotateScrollBar->setRange(-180, 180);
  RotateScrollBar->setGeometry(410, 10, 300, 17);
  for (int k = 0; k < 10; ++k) {
    NewLabel(this, kLeftLabels[k], "", {8, 40 + k * kRow, kLabelWidth, kRow}, tLabelFont::Fixed);
    NewLabel(this, kRightLabels[k], "", {16 + kLabelWidth, 40 + k * kRow, kLabelWidth, kRow}, tLabelFont::Fixed);
  }

  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(0, 8, 80, 33);
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"Right", "Left"}, {0, 48, 80, 64});
  MultiplePanel = NewPanel(this, "MultiplePanel", {0, 120, 80, 48});
  NewLabel(MultiplePanel, "", "Multiple", {0, 0, 80, 17});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 20, 80, 21});
  DebugButton = NewButton("DebugButton", "Debug");
  DebugButton->setGeometry(0, 176, 80, 25);
  QuadButton = NewButton("QuadButton", "Quad");
  QuadButton->setGeometry(0, 208, 80, 25);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  BodyPaintBox = new TPaintBox(this);
  BodyPaintBox->setObjectName("BodyPaintBox");
  BodyPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) bars::DrawJigCheckBody(check_, body_, canvas);
  };
  JigPaintBox = new TPaintBox(this);
  JigPaintBox->setObjectName("JigPaintBox");
  JigPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) bars::DrawJigCheckJig(check_, jig_, canvas);
  };
  Connect();
  FormResize();
}

void TGeoTestCoordsForm::Connect() {
  connect(AnalysisComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!ready_) return;
    const bool taken = bars::ChooseJigPart(Record, check_, text.toStdString());
    platform::PaintBackground(*AnalysisComboBox, taken ? Qt::white : Qt::red);
    ShowLabels();
    BodyPaintBox->Invalidate();
    JigPaintBox->Invalidate();
  });
  connect(RotateEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    check_.RotationAngle = v;
    {
      const QSignalBlocker quiet(RotateScrollBar);
      RotateScrollBar->setValue(static_cast<int>(std::lround(v)));
    }
    Rotated();
  });
  connect(RotateScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!ready_) return;
    check_.RotationAngle = position;
    RotateEdit->ShowValue(position, " " + QString::number(position));
    Rotated();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    if (!(v > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    check_.Multiple = v;
    BodyPaintBox->Invalidate();
    JigPaintBox->Invalidate();
  });
  connect(VerifyButton, &QPushButton::clicked, this, [this] {
    for (const std::string& box : bars::VerifyCrossTexts(check_)) platform::ShowMessage(box);
  });
  for (QPushButton* button : {DebugButton, QuadButton})
    connect(button, &QPushButton::clicked, this, [this] { platform::ShowMessage(bars::QuadrantsText(check_)); });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
}

void TGeoTestCoordsForm::FormActivate() {
  ready_ = false;
  setWindowTitle(QString::fromStdString("Test Coordinates for " + Record.Suspension_File_Name));
  BodyPaintBox->CanvasFont = JigPaintBox->CanvasFont = Font;
  body_.Init(Record.Metric_Units);
  jig_.Init(Record.Metric_Units);
  check_ = {};
  {
    const QSignalBlocker quiet(AnalysisComboBox);
    AnalysisComboBox->setCurrentText("Lower angle");
  }
  RotateEdit->ShowValue(0, "  0.0");
  {
    const QSignalBlocker quiet(RotateScrollBar);
    RotateScrollBar->setValue(0);
  }
  SideRadioGroup->SetItemIndex(0);
  SideRadioGroup->setVisible(Record.Want_Asymmetric);
  MultipleEdit->ShowValue(100, " 100");
  bars::PrepareJigPart(Record, check_);
  bars::RotateJig(check_);
  ShowLabels();
  FormResize();
  ready_ = true;
  BodyPaintBox->Invalidate();
  JigPaintBox->Invalidate();
}

void TGeoTestCoordsForm::FormDeactivate() {
  ready_ = false;
  body_.Done();
  jig_.Done();
  ::Done(check_.TestPart);
}

void TGeoTestCoordsForm::Rotated() {
  bars::RotateJig(check_);
  BodyPaintBox->Invalidate();
  JigPaintBox->Invalidate();
}

void TGeoTestCoordsForm::ShowLabels() {
  for (const auto& [name, text] : check_.Labels)
    if (auto* label = findChild<QLabel*>(QString::fromStdString(name))) label->setText(QString::fromStdString(text));
}

void TGeoTestCoordsForm::FormResize() {
  const int w = width(), h = height();
  for (QWidget* c : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(SideRadioGroup), MultiplePanel,
                     static_cast<QWidget*>(DebugButton), static_cast<QWidget*>(QuadButton)})
    c->move(w - 88, c->y());
  const int half = std::max(0, (w - 44) / 2), tall = std::max(0, h - 347);
  BodyPaintBox->setGeometry(8, 312, half, tall);
  JigPaintBox->setGeometry(half + 23, 312, half, tall);
}

#include "moc_test_coords_form.cpp"
