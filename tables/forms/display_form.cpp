/*
 * Shows a computed sweep as text tables and lets the user choose what they hold. Each choice is
 * written to SweepDisplayState, which lives outside the form, and all but the ride, roll and steer
 * values have display_ make the report again at once. Opening runs the other way:
 * display_.Activate comes first, the controls are set from that state, and the scan fills the
 * range labels and the memo. Handlers write to the state only while display_.Ready is set.
 */
#include "tables/forms/display_form.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/formatting.h"
#include "core/forms/memo_lines.h"
#include "core/forms/number_edit.h"
#include "core/forms/print_text_form.h"
#include "core/forms/radio_group.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpContext = 5400;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

TNumberEdit* ValueEdit(QWidget* parent, const char* name) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(name);
  return edit;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// display_ is given a bare pointer to the results that record_ holds, so record_ must stay
// declared before display_: members are built in declaration order and destroyed in reverse. The
// arguments come from record_ and not from the parameter, which has been moved from by then.
TGeoDisplayForm::TGeoDisplayForm(TSuspensionGeometryRecord record, int computeMode, QWidget* parent)
    : TDialogForm(parent),
      record_(std::move(record)),
      computeMode_(computeMode),
      display_(record_.Suspension_File_Name, record_.Metric_Units, record_.tResults.get()) {
  setObjectName("GeoDisplayForm");
  HelpContext = kHelpContext;
  resize(kMinimumWidth, kMinimumHeight);
  KeepStateIn(SweepDisplayState.FormState);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  ProduceButton = NewButton("ProduceButton", "Repor&t");
  FontButton = NewButton("FontButton", "&Font");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(DoneButton);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setFont(platform::FixedPitchFont());
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  ControlPanel = new QWidget(this);
  ControlPanel->setObjectName("ControlPanel");
  SortRadioGroup = new TRadioGroup("Sort Operation",
                                   {"Show &Ride for particular roll and steer", "Show R&oll for particular ride and steer",
                                    "Show &Steer for particular ride and roll"},
                                   Qt::Vertical, ControlPanel);
  SortRadioGroup->setObjectName("SortRadioGroup");
  MultipleEdit = ValueEdit(ControlPanel, "MultipleEdit");
  RideEdit = ValueEdit(ControlPanel, "RideEdit");
  RollEdit = ValueEdit(ControlPanel, "RollEdit");
  SteerEdit = ValueEdit(ControlPanel, "SteerEdit");
  NumberPointsLabel = Label(ControlPanel, "NumberPointsLabel");
  RideRangeLabel = Label(ControlPanel, "RideRangeLabel");
  RollRangeLabel = Label(ControlPanel, "RollRangeLabel");
  SteerRangeLabel = Label(ControlPanel, "SteerRangeLabel");
  // Box t, entry t of this table and flag t in SweepDisplayState.Tables belong together, so the
  // three must keep one order. The handler takes t by value because the loop is over when it runs.
  const auto& boxes = SweepTableBoxes();
  for (std::size_t t = 0; t < boxes.size(); ++t) {
    TableBoxes[t] = new QCheckBox(boxes[t].Caption, ControlPanel);
    TableBoxes[t]->setObjectName(boxes[t].Name);
    connect(TableBoxes[t], &QCheckBox::toggled, this, [this, t](bool on) {
      if (!display_.Ready) return;
      SweepDisplayState.Tables[t] = on;
      ProduceReport();
    });
  }

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(ProduceButton, &QPushButton::clicked, this, &TGeoDisplayForm::ProduceReport);
  connect(FontButton, &QPushButton::clicked, this, [this] {
    QFontDialog dialog(Memo1->font(), this);
    dialog.setObjectName("FontDialog1");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (platform::ShowModal(dialog) != QDialog::Accepted) return;
    // Accepting a font also makes the report again, so scan text still in the memo gives way to
    // the tables; cancelling leaves font and text alone.
    Memo1->setFont(dialog.currentFont());
    ProduceReport();
  });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    TPrintText form(this);
    // The print form is handed the memo itself, not the display, so its source is the text now
    // shown.
    form.PassMemo = Memo1;
    platform::ShowModal(form);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(SortRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!display_.Ready) return;
    SweepDisplayState.SortOperation = SortRadioGroup->ItemIndex();
    ProduceReport();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!display_.Ready) return;
    SweepDisplayState.Multiple = value;
    ProduceReport();
  });
  // The chosen values wait for the Report button: a half-typed value picks no rows.
  connect(RideEdit, &TNumberEdit::ValueEdited, this, [this](double v) { if (display_.Ready) SweepDisplayState.Ride = v; });
  connect(RollEdit, &TNumberEdit::ValueEdited, this, [this](double v) { if (display_.Ready) SweepDisplayState.Roll = v; });
  connect(SteerEdit, &TNumberEdit::ValueEdited, this, [this](double v) { if (display_.Ready) SweepDisplayState.Steer = v; });
  ArrangeControls();
}

void TGeoDisplayForm::FormActivate() {
  CentreOnScreen();
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  setWindowTitle(QString::fromStdString(display_.Caption()));
  // A true result means that the user may not choose what runs down the tables, so the sort group
  // and the three value edits are disabled.
  const bool fixed = display_.Activate(computeMode_);
  SortRadioGroup->setEnabled(!fixed);
  for (TNumberEdit* edit : {RideEdit, RollEdit, SteerEdit}) edit->setEnabled(!fixed);
  // A negative sort operation stands for no choice and leaves no item marked.
  if (SweepDisplayState.SortOperation >= 0) SortRadioGroup->SetItemIndex(SweepDisplayState.SortOperation);
  else SortRadioGroup->ClearSelection();
  MultipleEdit->ShowValue(0.0, "   0.000");
  // setChecked emits toggled when it changes a box; if the handler acts on it, it writes back the
  // same flag the box was set from.
  for (std::size_t t = 0; t < TableBoxes.size(); ++t) TableBoxes[t]->setChecked(SweepDisplayState.Tables[t]);
  // The scan comes after the settings so that its text is what the memo ends up showing, whatever
  // they set off.
  ScanSweepResults();
  ArrangeControls();
}

void TGeoDisplayForm::ScanSweepResults() {
  // This call must come before the labels and edits are filled: they are read from display_ and
  // SweepDisplayState as the scan leaves them.
  const auto memo = display_.ScanSweepResults();
  NumberPointsLabel->setText(QString::fromStdString(display_.PointsText));
  RideRangeLabel->setText(QString::fromStdString(display_.RideRangeText));
  RollRangeLabel->setText(QString::fromStdString(display_.RollRangeText));
  SteerRangeLabel->setText(QString::fromStdString(display_.SteerRangeText));
  const auto& s = SweepDisplayState;
  RideEdit->ShowValue(s.Ride, QString::fromStdString(BoxText(s.Ride)));
  RollEdit->ShowValue(s.Roll, QString::fromStdString(BoxText(s.Roll)));
  SteerEdit->ShowValue(s.Steer, QString::fromStdString(BoxText(s.Steer)));
  SetMemoLines(*Memo1, memo);
}

void TGeoDisplayForm::ProduceReport() { SetMemoLines(*Memo1, display_.ProduceReport()); }

void TGeoDisplayForm::ArrangeControls() {
  const int w = width(), h = height();
  int top = 8;
  for (QPushButton* button : {DoneButton, ProduceButton, FontButton, PrintButton, HelpButton}) {
    button->setGeometry(w - 80, top, 72, 25);
    top += 32;
  }
  ControlPanel->setGeometry(8, 8, std::max(200, w - 95), 200);
  SortRadioGroup->setGeometry(0, 0, 280, 96);
  int y = 100;
  // The multiple has no range label, hence the null that the loop tests. The rows start at 100,
  // 124, 148 and 172, so the last edit ends at 194, inside the panel's height of 200.
  const std::pair<QLabel*, TNumberEdit*> rows[] = {{nullptr, MultipleEdit}, {RideRangeLabel, RideEdit},
                                                    {RollRangeLabel, RollEdit}, {SteerRangeLabel, SteerEdit}};
  NumberPointsLabel->setGeometry(0, y, 120, 20);
  for (const auto& [label, edit] : rows) {
    edit->setGeometry(124, y, 70, 22);
    if (label) label->setGeometry(200, y, 240, 20);
    y += 24;
  }
  // One column of boxes, 19 apart: the tenth starts at 171 and ends at 190, still inside the
  // panel. An eleventh would end at 209 and need a higher panel.
  for (std::size_t t = 0; t < TableBoxes.size(); ++t)
    TableBoxes[t]->setGeometry(450 + static_cast<int>(t / 5) * 0, static_cast<int>(t) * 19, std::max(100, w - 560), 19);
  Memo1->setGeometry(8, 216, std::max(40, w - 95), std::max(40, h - 263));
}

#include "moc_display_form.cpp"
