#include "dataanalysis/forms/zepdo_map_form.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "core/data_array.h"
#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "dataanalysis/forms/zepnames_form.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpTopic = 3201, kSolveForHelpTopic = 3202;
constexpr int kMinimumWidth = 664, kMinimumHeight = 528;
constexpr int kSteering = 4;  // the steering's place after the four corners

// The solve-for items and the settings they choose; the last three turn steering on.
constexpr int kSolveForOptions[] = {0, 11, 12, 13, 14, 17, 16, 30};
constexpr int kFirstSteeringItem = 5;
// The delay items in milliseconds.
constexpr int kDelays[] = {10, 100, 250, 500, 1000, 2000, 5000};

template <std::size_t N>
int IndexOf(const int (&values)[N], int value) {
  const auto found = std::find(std::begin(values), std::end(values), value);
  return found == std::end(values) ? -1 : static_cast<int>(found - std::begin(values));
}

QString Field(double value) { return QString::fromStdString(FixedPointText(value, 8, 3)); }
QString Text10(double value) { return QString::fromStdString(RealToText10(value)); }

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, QRect at) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(at);
  return label;
}

TNumberEdit* NewEdit(QWidget* parent, const QString& name, QRect at, const QString& hint = {}) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(at);
  edit->setToolTip(hint);
  return edit;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, QRect at) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(at);
  return box;
}

double& AdjustOf(int k) {
  auto& s = MapAnalysisSettings;
  return k == kSteering ? s.MapSteerAdjust : s.MapAdjust[static_cast<std::size_t>(k)];
}
double& MultipleOf(int k) {
  auto& s = MapAnalysisSettings;
  return k == kSteering ? s.MapSteerMultiple : s.MapMultiple[static_cast<std::size_t>(k)];
}

}  // namespace

TZepdoMapForm::TZepdoMapForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ZepdoMapForm");
  HelpContext = kHelpTopic;
  KeepStateIn(FormStateString("GeoDoMapParms"));
  resize(kMinimumWidth, kMinimumHeight);

  auto* mapPanel = new QWidget(this);
  mapPanel->setObjectName("MapPanel");
  mapPanel->setGeometry(8, 8, 488, 196);
  auto* steerPanel = new QWidget(this);
  steerPanel->setObjectName("SteerPanel");
  steerPanel->setGeometry(8, 208, 488, 76);
  BuildChannelRows(mapPanel, steerPanel);
  PointsLabel = NewLabel(mapPanel, "PointsLabel", "", {8, 120, 150, 17});
  SuspensionEndRadioGroup = new TRadioGroup("Suspension", {"Front", "Rear", "Front and Rear"}, Qt::Horizontal, mapPanel);
  SuspensionEndRadioGroup->setObjectName("SuspensionEndRadioGroup");
  SuspensionEndRadioGroup->setGeometry(8, 140, 300, 48);
  auto* opposite = NewButton("OppositeButton", "&Opposite sign", "Change all multiples");
  opposite->setParent(mapPanel);
  opposite->setGeometry(320, 152, 100, 25);

  SteeringCheckBox = NewCheck(steerPanel, "SteeringCheckBox", "Steering", {8, 26, 80, 17});
  LimitToesteerCheckBox = NewCheck(steerPanel, "LimitToesteerCheckBox", "Limit Toesteer", {8, 52, 110, 17});
  LimitToesteerEdit = NewEdit(steerPanel, "LimitToesteerEdit", {120, 50, 57, 21});
  NewLabel(steerPanel, "LimitToesteerLabel", "degrees", {182, 52, 60, 17});

  SolveForRadioGroup = new TRadioGroup("Solve for ...",
                                       {"Ride and Roll", "Spring", "Shock", "Data Pot", "Clearance",
                                        "Steering and shock", "Steering, Wheel Travel", "Vehicle Dynamics"},
                                       Qt::Vertical, this);
  SolveForRadioGroup->setObjectName("SolveForRadioGroup");
  SolveForRadioGroup->setProperty(kHelpContextProperty, kSolveForHelpTopic);
  SolveForRadioGroup->setGeometry(8, 290, 160, 200);
  DelayRadioGroup = new TRadioGroup("Animation Delay",
                                    {"No delay", "Live (1/10 second_", "Quarter second", "Half second",
                                     "One second", "Two seconds", "Five seconds"},
                                    Qt::Vertical, this);
  DelayRadioGroup->setObjectName("DelayRadioGroup");
  DelayRadioGroup->setGeometry(176, 290, 160, 200);
  DudiRCCheckBox = NewCheck(this, "DudiRCCheckBox", "Dudi RC", {344, 292, 100, 17});
  JpegCheckBox = NewCheck(this, "JpegCheckBox", "&Jpeg files", {344, 316, 100, 17});
  JpegFilenameLabel = NewLabel(this, "JpegFilenameLabel", "", {344, 338, 300, 17});
  BuildTheoryPanel();
  MapPaintBox = new TPaintBox(this);
  MapPaintBox->setObjectName("MapPaintBox");
  MapPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (Map) Map->DisplayMap(canvas, MapPaintBox->width(), MapPaintBox->height());
  };

  auto* done = NewBoldButton("DoneButton", "&Done");
  auto* cancel = NewButton("CancelButton", "Cancel");
  auto* help = NewButton("HelpButton", "&Help");
  auto* properties = NewButton("PropertiesButton", "&Properties");
  auto* locate = NewButton("LocateButton", "Si&ze");
  auto* regress = NewButton("RegressButton", "&Regression");
  int y = 8;
  for (QPushButton* button : {done, cancel, help, properties, locate, regress}) {
    button->setGeometry(kMinimumWidth - 96, y, 89, 25);
    y += 32;
  }
  SetEscapeButton(cancel);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  // The roles of the logged channels, their signs and the map's colours, changed at once.
  connect(properties, &QPushButton::clicked, this, [] { ShowChannelNamesDialog(); });
  connect(done, &QPushButton::clicked, this, [this] {
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(locate, &QPushButton::clicked, this, [this] { LocateButtonClick(); });
  connect(regress, &QPushButton::clicked, this, [this] { RegressButtonClick(); });
  connect(opposite, &QPushButton::clicked, this, [this] {
    if (formReady_) OppositeButtonClick();
  });
  connect(SuspensionEndRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!formReady_) return;
    MapAnalysisSettings.MapSuspensionEnd = SuspensionEndRadioGroup->ItemIndex();
    ComputeMapStatistics();
    ShowCorrectedValues();
  });
  connect(SteeringCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (formReady_) MapAnalysisSettings.MapSteering = on;
  });
  connect(SolveForRadioGroup, &TRadioGroup::Click, this, [this] {
    if (formReady_) SolveForClick();
  });
  connect(DelayRadioGroup, &TRadioGroup::Click, this, [this] {
    const int item = DelayRadioGroup->ItemIndex();
    if (formReady_ && item >= 0) AnimationDelay = kDelays[item];
  });
  connect(DudiRCCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (formReady_) DudiRC = on;
  });
  connect(LimitToesteerCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (formReady_) LimitToesteer = on;
  });
  connect(LimitToesteerEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (formReady_) LimitToesteerEditChange(value);
  });
  connect(JpegCheckBox, &QCheckBox::toggled, this, [this] {
    if (formReady_) JpegCheckBoxClick();
  });
}

void TZepdoMapForm::BuildChannelRows(QWidget* mapPanel, QWidget* steerPanel) {
  static constexpr const char* kPrefixes[] = {"Left", "Right", "LeftRear", "RightRear", "Steer"};
  static constexpr const char* kCorners[] = {"LF", "RF", "LR", "RR", ""};
  static constexpr const char* kStatistics[] = {"Avg", "Min", "Max"};
  const QStringList headings{"Adjust", "Multiple", "Average", "Minimum", "Maximum", "Average", "Minimum", "Maximum"};
  for (int c = 0; c < headings.size(); ++c) NewLabel(mapPanel, "", headings[c], {36 + 56 * c, 2, 56, 17});
  for (int k = 0; k <= kSteering; ++k) {
    QWidget* parent = k == kSteering ? steerPanel : mapPanel;
    const int top = k == kSteering ? 0 : 22 + 24 * k;
    const QString prefix = kPrefixes[k], corner = kCorners[k];
    if (k < kSteering) NewLabel(parent, "", corner, {8, top + 2, 24, 17});
    tChannelControls& row = Channels[static_cast<std::size_t>(k)];
    const QString data = k == kSteering ? "steering" : corner;
    const int left = k == kSteering ? 92 : 36;
    row.AdjEdit = NewEdit(parent, prefix + "AdjEdit", {left, top, 54, 21}, "Adjust " + data + " data values");
    row.MultEdit =
        NewEdit(parent, prefix + "MultEdit", {left + 56, top, 54, 21}, "Multiple for " + data + " data values");
    for (int s = 0; s < 3; ++s) {
      row.Raw[static_cast<std::size_t>(s)] =
          NewLabel(parent, prefix + kStatistics[s] + "Label", "", {left + 112 + 56 * s, top + 2, 56, 17});
      row.Corrected[static_cast<std::size_t>(s)] =
          NewLabel(parent, prefix + kStatistics[s] + "ValLabel", "", {left + 280 + 56 * s, top + 2, 56, 17});
    }
    auto stored = [this, k](double value, bool multiple) {
      if (!formReady_) return;
      (multiple ? MultipleOf(k) : AdjustOf(k)) = value;
      if (k == kSteering) SteeringEditChanged();
      ShowCorrectedValues();
    };
    connect(row.AdjEdit, &TNumberEdit::ValueEdited, this, [stored](double value) { stored(value, false); });
    connect(row.MultEdit, &TNumberEdit::ValueEdited, this, [stored](double value) { stored(value, true); });
  }
}

void TZepdoMapForm::BuildTheoryPanel() {
  static constexpr const char* kCorners[] = {"LF", "RF", "LR", "RR"};
  static constexpr const char* kTerms[] = {"const", "long", "lat", "speed"};
  TheoryPanel = new QWidget(this);
  TheoryPanel->setObjectName("TheoryPanel");
  TheoryPanel->setGeometry(344, 362, 300, 124);
  const char* const headings[] = {"Constant", "Long G", "Lateral G", "Speed"};
  for (int t = 0; t < 4; ++t) NewLabel(TheoryPanel, "", headings[t], {32 + 64 * t, 2, 62, 17});
  for (int k = 0; k < 4; ++k) {
    NewLabel(TheoryPanel, "", kCorners[k], {4, 24 + 24 * k, 26, 17});
    for (int t = 0; t < 4; ++t) {
      TNumberEdit*& edit = TheoryEdits[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
      edit = NewEdit(TheoryPanel, QString(kCorners[k]) + kTerms[t] + "TheoryEdit", {32 + 64 * t, 22 + 24 * k, 60, 21});
      connect(edit, &TNumberEdit::ValueEdited, this, [this, k, t](double value) {
        if (formReady_) MapAnalysisSettings.MapTheory[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] = value;
      });
    }
  }
}

void TZepdoMapForm::FormActivate() {
  auto& s = MapAnalysisSettings;
  formReady_ = false;
  setWindowTitle(QString::fromStdString("ZEP Map analysis of " + (Map ? Map->GetMapFileName() : std::string())));
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  for (int k = 0; k <= kSteering; ++k) {
    tChannelControls& row = Channels[static_cast<std::size_t>(k)];
    row.AdjEdit->ShowValue(AdjustOf(k), Field(AdjustOf(k)));
    row.MultEdit->ShowValue(MultipleOf(k), Field(MultipleOf(k)));
  }
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t t = 0; t < 4; ++t) TheoryEdits[k][t]->ShowValue(s.MapTheory[k][t], Field(s.MapTheory[k][t]));
  SteeringCheckBox->setChecked(s.MapSteering);
  SuspensionEndRadioGroup->SetItemIndex(s.MapSuspensionEnd);
  if (const int item = IndexOf(kSolveForOptions, s.MapOption); item >= 0)
    SolveForRadioGroup->SetItemIndex(item);
  else
    platform::ShowMessage("GeoDoMap has invalid MapOption=" + std::to_string(s.MapOption));
  if (const int item = IndexOf(kDelays, AnimationDelay); item >= 0)
    DelayRadioGroup->SetItemIndex(item);
  else
    platform::ShowMessage("GeoDoMap has unknown Animation Delay=" + std::to_string(AnimationDelay));
  TheoryPanel->hide();
  DudiRC = false;
  DudiRCCheckBox->setChecked(false);
  LimitToesteerCheckBox->setChecked(LimitToesteer);
  LimitToesteerEdit->ShowValue(ToesteerLimit, Field(ToesteerLimit));
  JpegFiles = false;
  JpegCheckBox->setChecked(false);
  JpegFileName.clear();
  JpegFilenameLabel->clear();
  ComputeMapStatistics();
  ShowCorrectedValues();
  MapPaintBox->update();
  formReady_ = true;
}

void TZepdoMapForm::FormResize() {
  const int w = width(), h = height();
  for (const char* name : {"DoneButton", "CancelButton", "HelpButton"})
    if (auto* button = findChild<QPushButton*>(name)) button->move(w - 96, button->y());
  if (h >= 600)
    MapPaintBox->setGeometry(8, 488, w - 31, h - 536);
  else
    MapPaintBox->setGeometry(504, 8, std::max(0, w - 611), 105);
}

void TZepdoMapForm::ComputeMapStatistics() {
  statistics_ = Map ? ::ComputeMapStatistics(Map->MapData()) : tMapStatistics{};
  PointsLabel->setText(QString::number(statistics_.Points) + " points.");
  for (std::size_t k = 0; k < Channels.size(); ++k) {
    const tMapChannelStatistics& c = statistics_.Channels[k];
    const double values[] = {c.Average, c.Minimum, c.Maximum};
    for (std::size_t s = 0; s < 3; ++s) Channels[k].Raw[s]->setText(Text10(values[s]));
  }
}

void TZepdoMapForm::ShowCorrectedValues() {
  for (int k = 0; k <= kSteering; ++k) {
    const tMapChannelStatistics& c = statistics_.Channels[static_cast<std::size_t>(k)];
    const double values[] = {c.Average, c.Minimum, c.Maximum};
    for (std::size_t s = 0; s < 3; ++s)
      Channels[static_cast<std::size_t>(k)].Corrected[s]->setText(Text10((values[s] - AdjustOf(k)) * MultipleOf(k)));
  }
}

void TZepdoMapForm::SteeringEditChanged() {
  auto& s = MapAnalysisSettings;
  if (s.MapSteering) return;
  if (!platform::AskYesNo(platform::Lines({"You have changed the steering value without checking the steering box.",
                                           "Do you want to CHECK steering?"})))
    return;
  s.MapSteering = true;
  formReady_ = false;
  SteeringCheckBox->setChecked(true);
  formReady_ = true;
}

void TZepdoMapForm::SolveForClick() {
  const int item = SolveForRadioGroup->ItemIndex();
  if (item < 0) return;
  auto& s = MapAnalysisSettings;
  s.MapOption = kSolveForOptions[item];
  if (item >= kFirstSteeringItem) {
    s.MapSteering = true;
    formReady_ = false;
    SteeringCheckBox->setChecked(true);
    formReady_ = true;
  }
}

void TZepdoMapForm::LimitToesteerEditChange(double value) {
  if (value >= 1.0) {
    ToesteerLimit = value;
    return;
  }
  LimitToesteerEdit->SetBackground(Qt::red);
  platform::ShowMessage("The limit on toesteer must be positive and at least than 1.0");
}

void TZepdoMapForm::JpegCheckBoxClick() {
  JpegFiles = JpegCheckBox->isChecked();
  if (!JpegFiles) return;
  QFileDialog dialog(this, "Save JPEG graphic files");
  dialog.setObjectName("SaveDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter("*.JPG Graphic files (*.JPG)");
  dialog.setDefaultSuffix("JPG");
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  JpegFileName = dialog.selectedFiles().first().toStdString();
  JpegFilenameLabel->setText(QString::fromStdString(JpegFileName));
}

void TZepdoMapForm::OppositeButtonClick() {
  auto& s = MapAnalysisSettings;
  for (std::size_t k = 0; k < 4; ++k) {
    s.MapMultiple[k] = -s.MapMultiple[k];
    Channels[k].MultEdit->ShowValue(s.MapMultiple[k], Field(s.MapMultiple[k]));
  }
  ShowCorrectedValues();
}

void TZepdoMapForm::RegressButtonClick() {
  TheoryPanel->show();
  if (!Map) return;
  tMapTheory theory{};
  if (!FitMapTheory(Map->MapData(), theory)) return;
  // The fit is shown only; the theory changes when a cell is edited.
  const bool ready = formReady_;
  formReady_ = false;
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t t = 0; t < 4; ++t) TheoryEdits[k][t]->ShowValue(theory[k][t], Field(theory[k][t]));
  formReady_ = ready;
}

void TZepdoMapForm::LocateButtonClick() {
  resize(656, 524);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
}

#include "moc_zepdo_map_form.cpp"
