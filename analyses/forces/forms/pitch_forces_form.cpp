#include "analyses/forces/forms/pitch_forces_form.h"

#include "mainwindow/analysis_menu/analysis_openers.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const std::pair<const char*, const char*> kRows[] = {
    {"Lower", "LowerLabel"},          {"Upper", "UpperLabel"},     {"Vertical", "VertLabel"},
    {"Torque", "TorqueLabel"},        {"Moment Arm", "MoArmLabel"}, {"IC under CG", "InclineLabel"},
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
  const auto label = [results](const QString& text, int x, int y, int width, const std::string& name = {}) {
    auto* l = new QLabel(text, results);
    l->setGeometry(x, y, width, 18);
    if (!name.empty()) {
      l->setObjectName(Q(name));
      l->setAutoFillBackground(true);
    }
    return l;
  };
  label("Left", 8, 4, 90);
  label("Right", 196, 4, 90);
  for (int i = 0; i < 8; ++i) {
    const int y = 24 + 22 * i;
    for (const char* side : {"Left", "Right"}) {
      const std::string name = side + std::string(kRows[i].second);
      Labels[name] = label("", side[0] == 'L' ? 8 : 196, y, 90, name);
    }
    label(kRows[i].first, 102, y, 90)->setStyleSheet("font-weight: bold");
  }
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFont(QFont("Courier New", 8));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Forces.Draw(canvas); };
  ComputeRightButton = NewButton("ComputeRightButton", "&Right");
  ComputeLeftButton = NewButton("ComputeLeftButton", "&Left");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DebugCheckBox = new QCheckBox("De&bug", this);
  DebugCheckBox->setObjectName("DebugCheckBox");
  SetEscapeButton(DoneButton);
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
  for (auto& [name, l] : Labels) {
    const auto text = Forces.Labels.find(name);
    l->setText(text != Forces.Labels.end() ? Q(text->second) : QString());
    const auto red = Forces.Red.find(name);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, red != Forces.Red.end() && red->second ? QColor(Qt::red) : QColor(Qt::white));
    l->setPalette(palette);
  }
  QStringList lines;
  for (const std::string& line : Forces.Memo) lines << Q(line);
  Memo1->setPlainText(lines.join('\n'));
  PaintBox1->update();
}

void TGeoForcePitchForm::FormResize() {
  const int left = width() - 88;
  DoneButton->setGeometry(left, 8, 80, 25);
  ComputeRightButton->setGeometry(left, 40, 80, 25);
  ComputeLeftButton->setGeometry(left, 72, 80, 25);
  DebugCheckBox->setGeometry(left, 104, 80, 20);
  Memo1->setGeometry(296, 256, std::max(width() - 319, 10), 169);
  PaintBox1->setGeometry(8, 432, width() - 31, std::max(height() - 479, 1));
}
