/*
 * Shows link forces in pitch for one side at a time, as worked out by the Forces model. The Right
 * and Left buttons call Forces.Solve with a side number, and ShowResults then copies the model's
 * labels, check colours and memo to the form and requests a repaint. FormActivate activates the
 * model and shows its state before any side is solved, with filled_ cleared so that resetting the
 * Debug box doesn't reach the model.
 */
#include "analyses/forces/forms/pitch_forces_form.h"

#include "analyses/forces/forms/force_form_support.h"
#include "core/forms/memo_lines.h"
#include "mainwindow/analysis_menu/analysis_openers.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The second item is completed with "Left" or "Right" to give the key in Labels, which must match
// the names the model uses for its texts.
const std::pair<const char*, const char*> kRows[] = {
    {"Lower", "LowerLabel"},           {"Upper", "UpperLabel"},        {"Vertical", "VertLabel"},
    {"Torque", "TorqueLabel"},         {"Moment Arm", "MoArmLabel"},   {"IC under CG", "InclineLabel"},
    {"Jacking Force", "JackingLabel"}, {"Pitch Moment", "MomentLabel"}};

}  // namespace

TGeoForcePitchForm::TGeoForcePitchForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoForcePitchForm");
  setWindowTitle("GeoForcePitchForm");
  KeepStateIn(SharedAnalysisState());
  resize(640, 480);
  SetMinimumSizeWarning(640, 480);
  auto* data = new QWidget(this);
  data->setObjectName("DataPanel");
  data->setGeometry(8, 8, 120, 240);
  auto* results = new QWidget(this);
  results->setObjectName("ResultsPanel");
  results->setGeometry(136, 8, 400, 240);
  // Captions are children of the results panel, so their positions count from its corner and not
  // from the form's.
  const auto label = [results](const QString& text, int x, int y, int width) {
    auto* l = new QLabel(text, results);
    l->setGeometry(x, y, width, 18);
    return l;
  };
  label("Left", 8, 4, 90);
  label("Right", 196, 4, 90);
  for (int i = 0; i < 8; ++i) {
    const int y = 24 + 22 * i;
    // Row 2 makes "LeftVertLabel" at x = 8 and "RightVertLabel" at x = 196, both at y = 68, with
    // the caption between them at x = 102.
    for (const char* side : {"Left", "Right"}) {
      const std::string name = side + std::string(kRows[i].second);
      Labels[name] = NewValueLabel(results, name, {side[0] == 'L' ? 8 : 196, y, 90, 18});
    }
    QLabel* caption = label(kRows[i].first, 102, y, 90);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
  }
  Memo1 = NewListingMemo(this);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Forces.Draw(canvas); };
  ComputeRightButton = NewButton("ComputeRightButton", "&Right");
  ComputeLeftButton = NewButton("ComputeLeftButton", "&Left");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DebugCheckBox = new QCheckBox("De&bug", this);
  DebugCheckBox->setObjectName("DebugCheckBox");
  SetEscapeButton(DoneButton);
  // Side 0 is right and side 1 is left; the number is captured by value because the loop variable
  // is gone when a button is clicked.
  for (int side : {0, 1})
    connect(side == 0 ? ComputeRightButton : ComputeLeftButton, &QPushButton::clicked, this, [this, side] {
      Forces.Solve(side);
      ShowResults();
    });
  connect(DebugCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (filled_) Forces.Debug = on;
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
}

// Forces.Record must be set before the form is shown, as the title reads it here.
void TGeoForcePitchForm::FormActivate() {
  filled_ = false;
  setWindowTitle(Q("Suspension link forces/pitch for " + Forces.Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  DebugCheckBox->setChecked(false);
  Forces.Activate();
  ShowResults();
  filled_ = true;
}

void TGeoForcePitchForm::ShowResults() {
  ShowCheckedLabels(Labels, Forces.Labels, Forces.Red);
  SetMemoLines(*Memo1, Forces.Memo);
  PaintBox1->update();
}

// The memo starts at a fixed x = 296 and takes the remaining width, 321 at the minimum of 640; the
// picture is then 609 by 1 and grows with the form.
void TGeoForcePitchForm::FormResize() {
  const int left = width() - 88;
  DoneButton->setGeometry(left, 8, 80, 25);
  ComputeRightButton->setGeometry(left, 40, 80, 25);
  ComputeLeftButton->setGeometry(left, 72, 80, 25);
  DebugCheckBox->setGeometry(left, 104, 80, 20);
  Memo1->setGeometry(296, 256, std::max(width() - 319, 10), 169);
  PaintBox1->setGeometry(8, 432, width() - 31, std::max(height() - 479, 1));
}

#include "moc_pitch_forces_form.cpp"
