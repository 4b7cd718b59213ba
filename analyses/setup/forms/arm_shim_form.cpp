#include "analyses/setup/forms/arm_shim_form.h"

#include <QMenu>
#include <QMenuBar>

#include "analyses/setup/setup_session.h"
#include "core/formatting.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kMinimumWidth = 680, kMinimumHeight = 488;
constexpr const char* kNotUsed = "Not used in this form.";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  auto* label = new QLabel(caption, parent);
  if (*name) label->setObjectName(name);
  label->setGeometry(bounds);
  return label;
}

QWidget* NewPanel(QWidget* parent, const char* name, const QRect& bounds) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setGeometry(bounds);
  return panel;
}

constexpr std::array kValueLabelNames{
    "OriginalCamberLabel", "OriginalToeLabel",    "OriginalCasterLabel", "OriginalTrailLabel", "OriginalTrackLabel",
    "OriginalHubtrLabel",  "OriginalInsCenLabel", "StaticCamberLabel",   "StaticToeLabel",     "StaticCasterLabel",
    "StaticTrailLabel",    "StaticTrackLabel",    "StaticHubtrLabel",    "StaticInsCenLabel"};

}  // namespace

TGeoZuvurOdizForm::TGeoZuvurOdizForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoZuvurOdizForm");
  setWindowTitle("GeoZuvurOdizForm");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SetupFormOptions.ArmShimFormState);

  auto* menuBar = new QMenuBar(this);
  menuBar->setObjectName("MainMenu");
  QMenu* edit = menuBar->addMenu("&Edit");
  edit->setObjectName("EditMenu");
  edit->setToolTipsVisible(true);
  const std::pair<const char*, const char*> items[] = {
      {"EditFilenameItem", "&Filename"},          {"EditCamberShimsItem", "&Camber shims"},
      {"EditCasterSlugsItem", "Caster &Slugs"},    {"EditAntidiveSlugsItem", "&Anti-dive slugs"},
      {"EditLowerAntidiveItem", "&Lower anti-dive slugs"}, {"EditSteerTierodItem", "&Steer tierod"}};
  for (const auto& [name, caption] : items) {
    QAction* action = edit->addAction(caption);
    action->setObjectName(name);
    action->setEnabled(false);
    action->setToolTip(kNotUsed);
  }
  menuBar->setGeometry(0, 0, kFormWidth, 22);

  QWidget* file = NewPanel(this, "FilePanel", {8, 26, 520, 52});
  NewLabel(file, "", "File name", {0, 2, 80, 17});
  FileNameLabel = NewLabel(file, "FileNameLabel", "", {84, 2, 300, 17});
  NewLabel(file, "", "Description", {0, 28, 80, 17});
  DescriptionEdit = new QLineEdit(file);
  DescriptionEdit->setObjectName("DescriptionEdit");
  DescriptionEdit->setGeometry(84, 25, 300, 23);
  DescriptionEdit->setReadOnly(true);
  for (const auto& [name, caption, left] :
       {std::tuple{"TestButton", "Test", 392}, std::tuple{"OriginalButton", "Original", 456}}) {
    QPushButton* button = NewButton(name, caption, kNotUsed);
    button->setParent(file);
    button->setGeometry(left, 24, 60, 25);
    button->setEnabled(false);
  }

  QWidget* camber = NewPanel(this, "CamberShimPanel", {8, 84, 520, 96});
  NewLabel(camber, "", "Camber Shim Forward", {0, 4, 130, 17});
  CamberShimForward = NewShimRow(camber, "CamberShimForward", "", 0);
  NewLabel(camber, "", "Camber Shim Rearward", {0, 34, 130, 17});
  CamberShimRearward = NewShimRow(camber, "CamberShimRearward", "", 30);
  CamberShimLockCheckBox = new QCheckBox("Both camber shims the same", camber);
  CamberShimLockCheckBox->setObjectName("CamberShimLockCheckBox");
  CamberShimLockCheckBox->setGeometry(0, 66, 240, 20);

  QWidget* caster = NewPanel(this, "CasterSlugPanel", {8, 182, 520, 30});
  NewLabel(caster, "", "Caster Slug", {0, 4, 130, 17});
  CasterSlug = NewShimRow(caster, "CasterSlug", "", 0);

  QWidget* antidive = NewPanel(this, "AntidivePanel", {8, 214, 520, 60});
  NewLabel(antidive, "", "Antidive Slug Forward", {0, 4, 130, 17});
  AntidiveForward = NewShimRow(antidive, "AntidiveSlugForward", "", 0);
  NewLabel(antidive, "", "Antidive Slug Rearward", {0, 34, 130, 17});
  AntidiveRearward = NewShimRow(antidive, "AntidiveSlugRearward", "", 30);
  for (tShimRow* row : {&AntidiveForward, &AntidiveRearward}) {
    row->Edit->setReadOnly(true);
    row->ScrollBar->setEnabled(false);
  }

  QWidget* settings = NewPanel(this, "SettingsPanel", {8, 280, 420, 190});
  NewLabel(settings, "", "Original", {4, 0, 196, 17});
  NewLabel(settings, "", "Setup", {204, 0, 96, 17});
  const QFont fixedPitch = platform::FixedPitchFont();
  for (std::size_t i = 0; i < ValueLabels.size(); ++i) {
    const int row = static_cast<int>(i % 7), column = static_cast<int>(i / 7);
    ValueLabels[i] = NewLabel(settings, kValueLabelNames[i], "",
                              {column == 0 ? 4 : 204, 20 + 22 * row, column == 0 ? 196 : 110, 18});
    ValueLabels[i]->setFont(fixedPitch);
  }
  NewLabel(this, "AdjustPanel", "Adjust", {440, 280, 80, 25})->setAlignment(Qt::AlignCenter);
  SolveStatusLabel = NewLabel(this, "SolveStatusLabel", "", {8, 456, 620, 18});
  platform::PaintText(*SolveStatusLabel, Qt::red);

  QWidget* buttons = ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 88, 26, 80, 190});
  DoneButton = NewButton("DoneButton", "&Done", kNotUsed);
  ComputeButton = NewBoldButton("ComputeButton", "Co&mpute");
  CancelButton = NewButton("CancelButton", "Cancel");
  ZeroButton = NewButton("ZeroButton", "&Zero", kNotUsed);
  SetupButton = NewButton("SetupButton", "Se&tup", kNotUsed);
  int top = 0;
  for (QPushButton* button : {DoneButton, ComputeButton, CancelButton, ZeroButton, SetupButton}) {
    button->setParent(buttons);
    button->setGeometry(0, top, 80, 25);
    top += 30;
  }
  for (QPushButton* button : {DoneButton, ZeroButton, SetupButton}) button->setEnabled(false);
  ArcCheckBox = new QCheckBox("Arc", buttons);
  ArcCheckBox->setObjectName("ArcCheckBox");
  ArcCheckBox->setGeometry(0, top, 80, 20);
  ArcCheckBox->setEnabled(false);
  ArcCheckBox->setToolTip(kNotUsed);
  SetEscapeButton(CancelButton);

  connect(ComputeButton, &QPushButton::clicked, this, [this] { ComputeButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  for (tCamberShim shim : {tCamberShim::Forward, tCamberShim::Rearward}) {
    connect(Row(shim).Edit, &TNumberEdit::ValueEdited, this, [this, shim](double v) { CamberShimEditChange(shim, v); });
    connect(Row(shim).ScrollBar, &QScrollBar::valueChanged, this,
            [this, shim](int position) { CamberShimScrollBarChange(shim, position); });
  }
  connect(CamberShimLockCheckBox, &QCheckBox::clicked, this, [this] { CamberShimLockCheckBoxClick(); });
  connect(CasterSlug.Edit, &TNumberEdit::ValueEdited, this, [this](double v) { CasterSlugEditChange(v); });
  connect(CasterSlug.ScrollBar, &QScrollBar::valueChanged, this,
          [this](int position) { CasterSlugScrollBarChange(position); });
}

TGeoZuvurOdizForm::tShimRow TGeoZuvurOdizForm::NewShimRow(QWidget* panel, const char* name, const char*, int top) {
  tShimRow row;
  const std::string base(name);
  row.Edit = new TNumberEdit(panel);
  row.Edit->setObjectName(Q(base + "Edit"));
  row.Edit->setGeometry(136, top + 1, 72, 23);
  row.ScrollBar = new QScrollBar(Qt::Horizontal, panel);
  row.ScrollBar->setObjectName(Q(base + "ScrollBar"));
  row.ScrollBar->setGeometry(216, top + 4, 200, 17);
  row.ScrollBar->setRange(-kShimSteps, kShimSteps);
  row.ScrollBar->setSingleStep(1);
  row.ScrollBar->setPageStep(4);
  row.ValueLabel = NewLabel(panel, (base + "Label").c_str(), "", {424, top + 4, 90, 17});
  return row;
}

void TGeoZuvurOdizForm::FormActivate() {
  CentreOnScreen();
  guard_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  FileNameLabel->setText(Q(Setup.Record.Suspension_File_Name));
  DescriptionEdit->setText(Q(Setup.Record.Description));
  CamberShimLockCheckBox->setChecked(false);
  Setup.Accepted = Setup.DoCompute = false;
  Setup.Activate();
  ShowShimValues();
  guard_ = true;
}

void TGeoZuvurOdizForm::FormResize() {
  if (ButtonPanel) ButtonPanel->move(width() - 88, ButtonPanel->y());
}

void TGeoZuvurOdizForm::FormDeactivate() { Setup.Deactivate(); }

void TGeoZuvurOdizForm::ComputeButtonClick() {
  Setup.Accepted = Setup.DoCompute = true;
  CloseForm(QDialog::Accepted);
}

void TGeoZuvurOdizForm::CancelButtonClick() {
  Setup.Accepted = Setup.DoCompute = false;
  CloseForm(QDialog::Rejected);
}

void TGeoZuvurOdizForm::ShowBarAndLabel(tShimRow& row, double value) {
  const bool guard = guard_;
  guard_ = false;
  row.ValueLabel->setText(Q(ShimFractionText(value)));
  row.ScrollBar->setValue(ShimScrollPosition(value));
  guard_ = guard;
}

void TGeoZuvurOdizForm::CamberShimEditChange(tCamberShim shim, double value) {
  if (!guard_) return;
  tShimRow& row = Row(shim);
  ShowBarAndLabel(row, value);
  const bool locked = CamberShimLockCheckBox->isChecked();
  if (locked) {
    tShimRow& other = Row(shim == tCamberShim::Forward ? tCamberShim::Rearward : tCamberShim::Forward);
    other.Edit->ShowValue(value, row.Edit->TextInForce());
    ShowBarAndLabel(other, value);
  }
  Setup.SetCamberShim(shim, value, locked);
  ShowSolvedValues();
}

void TGeoZuvurOdizForm::CamberShimScrollBarChange(tCamberShim shim, int position) {
  if (!guard_) return;
  const double value = static_cast<double>(position) / kShimSteps;
  tShimRow& row = Row(shim);
  guard_ = false;
  row.ValueLabel->setText(Q(ShimFractionText(value)));
  row.Edit->ShowValue(value, Q(ShimValueText(value)));
  const bool locked = CamberShimLockCheckBox->isChecked();
  if (locked) {
    tShimRow& other = Row(shim == tCamberShim::Forward ? tCamberShim::Rearward : tCamberShim::Forward);
    other.Edit->ShowValue(value, row.Edit->TextInForce());
    ShowBarAndLabel(other, value);
  }
  guard_ = true;
  Setup.SetCamberShim(shim, value, locked);
  ShowSolvedValues();
}

void TGeoZuvurOdizForm::CamberShimLockCheckBoxClick() {
  if (!guard_ || !CamberShimLockCheckBox->isChecked()) return;
  const double value = Setup.CamberShim(tCamberShim::Forward);
  CamberShimRearward.Edit->ShowValue(value, CamberShimForward.Edit->TextInForce());
  ShowBarAndLabel(CamberShimRearward, value);
  Setup.LockShims();
  ShowSolvedValues();
}

void TGeoZuvurOdizForm::CasterSlugEditChange(double value) {
  if (!guard_) return;
  ShowBarAndLabel(CasterSlug, value);
  Setup.SetCasterSlug(value);
  ShowSolvedValues();
}

void TGeoZuvurOdizForm::CasterSlugScrollBarChange(int position) {
  if (!guard_) return;
  const double value = static_cast<double>(position) / kShimSteps;
  guard_ = false;
  CasterSlug.ValueLabel->setText(Q(ShimFractionText(value)));
  CasterSlug.Edit->ShowValue(value, Q(ShimValueText(value)));
  guard_ = true;
  Setup.SetCasterSlug(value);
  ShowSolvedValues();
}

// The edits, bars and labels from the delta record (the bars too, so that the first step
// of a bar moves on from the value shown rather than from zero).
void TGeoZuvurOdizForm::ShowShimValues() {
  const bool guard = guard_;
  guard_ = false;
  const t3Dpoint d = MountDelta(Setup.Deltas, tSetupMount::D), f = MountDelta(Setup.Deltas, tSetupMount::F);
  const std::pair<tShimRow*, double> rows[] = {
      {&CasterSlug, d.X}, {&CamberShimForward, d.Y}, {&AntidiveForward, d.Z},
      {&CamberShimRearward, f.Y}, {&AntidiveRearward, f.Z}};
  for (const auto& [row, value] : rows) {
    row->Edit->ShowValue(value, Q(FixedPointText(value, 8, 3)));
    ShowBarAndLabel(*row, value);
  }
  guard_ = guard;
  ShowSolvedValues();
}

void TGeoZuvurOdizForm::ShowSolvedValues() {
  const tSetupSolve& s = Setup.Solve;
  const tSetupLabels& l = s.Labels;
  const std::array texts{&l.OriginalCamber, &l.OriginalToe,   &l.OriginalCaster, &l.OriginalTrail, &l.OriginalTrack,
                         &l.OriginalHubtr,  &l.OriginalInsCen, &l.StaticCamber,  &l.StaticToe,     &l.StaticCaster,
                         &l.StaticTrail,    &l.StaticTrack,    &l.StaticHubtr,   &l.StaticInsCen};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // A corner that did not close has no setup values: its last trial is not shown as one.
    const bool noValue = i >= 7 && s.Failed;
    ValueLabels[i]->setText(noValue ? QString("   N/A") : Q(*texts[i]));
  }
  QString status = Q(s.Note);
  status.replace('\n', "  ");
  SolveStatusLabel->setText(status);
}

#include "moc_arm_shim_form.cpp"
