/*
 * Puts a tCurveFit on screen: the controls choose its column and terms, the fit leaves numbers and
 * text in its own fields, and ShowResults copies those to the labels and memos and repaints the
 * plot. A new Y column reads the values again before fitting, a new set of terms only fits again,
 * and a new line width only repaints. While an opening sets the controls, formReady_ is false and
 * their handlers and the paint callback do nothing.
 */
#include "tables/forms/curve_fit_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/form_state_strings.h"
#include "core/forms/memo_lines.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

QLabel* Label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

QCheckBox* Box(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setFont(platform::FixedPitchFont());
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setReadOnly(true);
  return memo;
}

}  // namespace

TGeoCurveFitForm::TGeoCurveFitForm(std::vector<std::string> tableLines, QWidget* parent)
    : TDialogForm(parent), Fit(std::move(tableLines)) {
  setObjectName("GeoCurveFitForm");
  setWindowTitle("GeoCurveFitForm");
  resize(760, 640);
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  ProblemPanel = new QWidget(this);
  ProblemPanel->setObjectName("ProblemPanel");
  XvarRadioGroup = new TRadioGroup("X-variable", {"Ride", "Roll", "Steer"}, Qt::Vertical, ProblemPanel);
  XvarRadioGroup->setObjectName("XvarRadioGroup");
  XvarRadioGroup->setEnabled(false);  // it only says what was swept
  // No Y group exists until FillYItems builds one from the column names; the null lets
  // ArrangeControls skip it and makes the first delete harmless.
  YvarRadioGroup = nullptr;
  DataPanel = new QWidget(this);
  DataPanel->setObjectName("DataPanel");
  CurveFitLabel = Label(DataPanel, "CurveFitLabel");
  ConstantCheckBox = Box(DataPanel, "ConstantCheckBox", "Constant term");
  LinearCheckBox = Box(DataPanel, "LinearCheckBox", "Linear term");
  QuadCheckBox = Box(DataPanel, "QuadCheckBox", "Quadratic");
  CubicCheckBox = Box(DataPanel, "CubicCheckBox", "Cubic");
  MeanLabel = Label(DataPanel, "MeanLabel");
  StDevLabel = Label(DataPanel, "StDevLabel");
  RsquareLabel = Label(DataPanel, "RsquareLabel");
  CrudR2Label = Label(DataPanel, "CrudR2Label");
  CrudYLabel = Label(DataPanel, "CrudYLabel");
  CrudFLabel = Label(DataPanel, "CrudFLabel");
  ValueMemo = Memo(this, "ValueMemo");
  MatrixMemo = Memo(this, "MatrixMemo");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // A paint may come before the first activation has read the table, hence the test. LineWidth is
  // read at each paint, so a change of width needs just an update().
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (formReady_) Fit.DrawCurves(canvas, canvas.Width(), canvas.Height(), LineWidth);
  };
  LineWidthRadioGroup = new TRadioGroup("Line Width", {"1 thin", "3 wide", "5 thick"}, Qt::Vertical, this);
  LineWidthRadioGroup->setObjectName("LineWidthRadioGroup");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEscapeButton(DoneButton);

  // setChecked emits toggled whenever it changes a box; without the formReady_ test an opening
  // could fit several times on half-set terms.
  for (QCheckBox* box : {ConstantCheckBox, LinearCheckBox, QuadCheckBox, CubicCheckBox})
    connect(box, &QCheckBox::toggled, this, [this] {
      if (formReady_) PerformCurveFit();
    });
  connect(LineWidthRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!formReady_) return;
    const int item = LineWidthRadioGroup->ItemIndex();
    // Item 0 gives 1, item 1 gives 3 and item 2 gives 5; any other index also falls to 1.
    LineWidth = item == 1 ? 3 : item == 2 ? 5 : 1;
    PaintBox1->update();
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  ArrangeControls();
}

void TGeoCurveFitForm::FormActivate() {
  CentreOnScreen();
  formReady_ = false;
  const int mode = MainWindowState.Iteration.Mode;
  // Modes 2, 3 and 4 mark Ride, Roll and Steer: mode 3 gives item 1, Roll. Any other mode leaves
  // no item marked.
  if (mode >= 2 && mode <= 4) XvarRadioGroup->SetItemIndex(mode - 2);
  else XvarRadioGroup->ClearSelection();
  Fit.YColumn = 1;
  Fit.ReadColumnNames();
  FillYItems();
  Fit.ReadColumnValues();
  LineWidth = 3;
  // Item 1 is the "3 wide" entry, so the group agrees with the LineWidth set just above.
  LineWidthRadioGroup->SetItemIndex(1);
  Fit.ComputeCorrelation();
  ConstantCheckBox->setChecked(false);
  LinearCheckBox->setChecked(true);
  QuadCheckBox->setChecked(false);
  CubicCheckBox->setChecked(false);
  formReady_ = true;
  PerformCurveFit();
  // FillYItems has made a new Y group that has no position yet, so the layout is run again.
  ArrangeControls();
}

// Replaces the Y group at each opening, since its items follow the table's names. Deleting the old
// group also drops its connection, so the new one has to be connected here.
void TGeoCurveFitForm::FillYItems() {
  QStringList items;
  for (const std::string& name : Fit.YNames) items << QString::fromStdString(name);
  delete YvarRadioGroup;
  YvarRadioGroup = new TRadioGroup("Y-axis variable", items, Qt::Vertical, ProblemPanel);
  YvarRadioGroup->setObjectName("YvarRadioGroup");
  if (!items.isEmpty()) YvarRadioGroup->SetItemIndex(0);
  // A child added to a parent that is already visible stays hidden until it is shown.
  YvarRadioGroup->show();
  connect(YvarRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!formReady_) return;
    // Items count from 0 and YColumn from 1: the second name is item 1, column 2.
    Fit.YColumn = YvarRadioGroup->ItemIndex() + 1;
    Fit.ReadColumnValues();
    PerformCurveFit();
  });
}

void TGeoCurveFitForm::PerformCurveFit() {
  Fit.Constant = ConstantCheckBox->isChecked();
  Fit.Linear = LinearCheckBox->isChecked();
  Fit.Quad = QuadCheckBox->isChecked();
  Fit.Cubic = CubicCheckBox->isChecked();
  Fit.PerformCurveFit();
  ShowResults();
}

void TGeoCurveFitForm::ShowResults() {
  const std::pair<QLabel*, const std::string*> labels[] = {
      {CurveFitLabel, &Fit.CurveFitLabel}, {MeanLabel, &Fit.MeanLabel},   {StDevLabel, &Fit.StDevLabel},
      {RsquareLabel, &Fit.RsquareLabel},   {CrudR2Label, &Fit.CrudR2Label}, {CrudYLabel, &Fit.CrudYLabel},
      {CrudFLabel, &Fit.CrudFLabel}};
  for (const auto& [label, text] : labels) label->setText(QString::fromStdString(*text));
  SetMemoLines(*ValueMemo, Fit.ValueMemo);
  SetMemoLines(*MatrixMemo, Fit.MatrixMemo);
  PaintBox1->update();
}

void TGeoCurveFitForm::ArrangeControls() {
  const int w = width(), h = height();
  ProblemPanel->setGeometry(8, 8, 192, 360);
  XvarRadioGroup->setGeometry(0, 0, 190, 90);
  // The height follows the number of names: five give 24 * 5 + 24 = 144, while one gives 48 and is
  // raised to 60.
  if (YvarRadioGroup) YvarRadioGroup->setGeometry(0, 96, 190, std::max(60, 24 * static_cast<int>(Fit.YNames.size()) + 24));
  DataPanel->setGeometry(208, 8, std::max(200, w - 311), 200);
  CurveFitLabel->setGeometry(4, 4, std::max(100, DataPanel->width() - 8), 20);
  int y = 30;
  for (QCheckBox* box : {ConstantCheckBox, LinearCheckBox, QuadCheckBox, CubicCheckBox}) {
    box->setGeometry(4, y, 130, 20);
    y += 24;
  }
  y = 30;
  for (QLabel* label : {MeanLabel, StDevLabel, RsquareLabel, CrudR2Label, CrudYLabel, CrudFLabel}) {
    label->setGeometry(150, y, 200, 20);
    y += 24;
  }
  ValueMemo->setGeometry(8, 376, 192, std::max(40, h - 199 - 184));
  MatrixMemo->setGeometry(208, 216, std::max(100, w - 229), 224);
  PaintBox1->setGeometry(208, 448, std::max(40, w - 229), std::max(40, h - 495));
  LineWidthRadioGroup->setGeometry(w - 88, 48, 80, 96);
  DoneButton->setGeometry(w - 88, 8, 75, 25);
}

#include "moc_curve_fit_form.cpp"
