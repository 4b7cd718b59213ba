/*
 * Edits a compound spring as a row of controls per portion, with a plot of the result beside them.
 * Text from a control goes to Editor, which stores it and answers whether the plot has to be drawn
 * again; the drawing itself happens in the paint box's OnPaint. FormActivate fills the controls
 * from Editor.Spring and starts the editor. While the form writes into its own controls
 * handlersActive_ is false, so that nothing is stored back, and plotEnabled_ is false whenever the
 * plot must stay empty, such as when the window is too narrow.
 */
#include "analyses/forces/forms/edit_compound_form.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>

#include "analyses/forces/forms/spring_editor_widgets.h"
#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "platform/messages.h"

namespace {

constexpr int kHelpContext = 653;
constexpr int kMinimumWidth = 800, kMinimumHeight = 488;
// Below this width the plot has no room and is hidden.
constexpr int kPlotWidth = 760;
// Row n of the portion table starts at y = 24 + 26 * n inside CompoundPanel; the strip above the
// first row holds the column heads.
constexpr int kRowTop = 24, kRowHeight = 26;

// The rate edits of rows 1 and 3 carry a small f in their names.
QString RateEditName(int row) {
  // Row 1 gives Portion1forceEdit and row 2 gives Portion2ForceEdit. A lookup by object name has
  // to follow this spelling exactly.
  return QString("Portion%1%2Edit").arg(row).arg(row == 1 || row == 3 ? "force" : "Force");
}

QString RowCaption(int row) {
  if (row == 0) return "Base";
  if (row == 1) return "part 1";
  return QString("Part %1").arg(row);
}

// The text goes to the edit whole; it is not cut to width here.
void ShowNumber(TNumberEdit* edit, double value, int width, int decimals) {
  edit->ShowValue(value, Q(FixedPointText(value, width, decimals)));
}

}  // namespace

TEditCompoundForm::TEditCompoundForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("EditCompoundForm");
  HelpContext = kHelpContext;
  // One string with the bump-rubber editor, carried by the settings between runs.
  KeepStateIn(FormStateString("GeoCompndParms"));
  resize(1000, 560);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  QFont bold = font();
  bold.setBold(true);
  NamedLabel(this, "SpringNameLabel", "Spring Name", {8, 8, 100, 20})->setFont(bold);
  NameSpringEdit = new QLineEdit(this);
  NameSpringEdit->setObjectName("NameSpringEdit");
  NameSpringEdit->setGeometry(110, 8, 150, 21);
  NamedLabel(this, "SimpleRateLabel", "Simple Spring rate", {8, 36, 110, 20});
  SimpleRateEdit = NamedNumberEdit(this, "SimpleRateEdit", {120, 36, 90, 21});
  CompoundCheckBox = NamedCheckBox(this, "CompoundCheckBox", "Compound Spring", {220, 36, 140, 21});
  NamedLabel(this, "AdjustOffsetLabel", "Adjust Offset", {8, 64, 110, 20});
  AdjustOffsetEdit = NamedNumberEdit(this, "AdjustOffsetEdit", {120, 64, 90, 21});
  OptionLabel = NamedLabel(this, "OptionLabel", "", {280, 4, 300, 28});
  QFont large = bold;
  large.setPointSize(16);
  OptionLabel->setFont(large);
  ValidateButton = NewButton("ValidateButton", "&Validate");
  ValidateButton->setGeometry(220, 92, 80, 25);
  DebugButton = NewButton("DebugButton", "Debug value");
  DebugButton->setGeometry(308, 92, 90, 25);
  VerifyCheckBox = NamedCheckBox(this, "VerifyCheckBox", "Verify rates", {406, 64, 100, 21});
  SaveSpringButton = NewButton("SaveSpringButton", "Save Spring");
  SaveSpringButton->setGeometry(406, 92, 90, 25);

  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  ButtonPanel = ButtonColumn(this, {AcceptButton, CancelButton, HelpButton});
  SetEscapeButton(CancelButton);
  BuildRows();
  BuildPlotPanel();

  // Wraps a store function into a text handler: it does nothing while the form fills itself, and
  // it redraws only when the store returns true. The store is copied into the handler, which
  // outlives this constructor.
  const auto edited = [this](auto store) {
    return [this, store](const QString& text) {
      if (!handlersActive_) return;
      if (store(text.toStdString())) DrawCompoundPlot();
    };
  };
  connect(NameSpringEdit, &QLineEdit::textEdited, this,
          edited([this](const std::string& t) { return Editor.Store(tCompoundField::Name, t); }));
  // A number box hands on only what it holds: a rate must be above 0.
  SimpleRateEdit->SetRange(PositiveNumber("The spring rate"));
  // Editor.Store takes text, so a number box passes on its text in force, not the double of the
  // signal. Names and numbers then go through the same handler and the same guard.
  const auto held = [edited](TNumberEdit* box, auto store) {
    return [box, take = edited(store)] { take(box->TextInForce()); };
  };
  connect(SimpleRateEdit, &TNumberEdit::ValueEdited, this,
          held(SimpleRateEdit, [this](const std::string& t) { return Editor.Store(tCompoundField::SimpleRate, t); }));
  connect(AdjustOffsetEdit, &TNumberEdit::ValueEdited, this,
          held(AdjustOffsetEdit,
               [this](const std::string& t) { return Editor.Store(tCompoundField::AdjustOffset, t); }));
  // clicked is not emitted by setChecked, so filling the form does not call SetCompound.
  connect(CompoundCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!handlersActive_) return;
    Editor.SetCompound(checked);
    DrawCompoundPlot();
  });
  connect(VerifyCheckBox, &QCheckBox::toggled, this, [this](bool checked) { Editor.Plot.VerifyRates = checked; });
  connect(ValidateButton, &QPushButton::clicked, this, [this] { Editor.Spring.CheckSpringPortions(); });
  connect(DebugButton, &QPushButton::clicked, this, [this] { platform::ShowMessage(Editor.DebugValue()); });
  connect(SaveSpringButton, &QPushButton::clicked, this, [this] {
    // With the flag down, a repaint behind the save dialog draws nothing. It must be up again
    // before DrawCompoundPlot, which otherwise asks for no repaint.
    plotEnabled_ = false;
    SaveSpringThroughDialog(this, Editor.Spring);
    plotEnabled_ = true;
    DrawCompoundPlot();
  });
  // Accept must run before the form closes, because the opener goes on as soon as the modal call
  // returns.
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Editor.Accept();
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Editor.Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// Builds one line of controls per spring portion. Rows[n] and Editor.Spring.Portions[n] belong
// together by index, and FillCompoundForm and the store handlers rely on that.
void TEditCompoundForm::BuildRows() {
  CompoundPanel = new QFrame(this);
  CompoundPanel->setObjectName("CompoundPanel");
  CompoundPanel->setFrameShape(QFrame::Panel);
  CompoundPanel->setGeometry(8, 128, 496, kRowTop + kSpringPortionCount * kRowHeight + 8);
  QFont bold = font();
  bold.setBold(true);
  // Each head stands over its cells: a row panel starts 4 pixels into CompoundPanel, so the start
  // edit at 52 within its row lies under the head at 56, and the rate edit at 220 under the head
  // at 224.
  const std::pair<const char*, int> heads[] = {{"Start", 56}, {"Finish", 140}, {"Rate", 224}, {"Base Rate", 300},
                                               {"Description", 390}};
  for (const auto& [text, x] : heads) NamedLabel(CompoundPanel, "", text, {x, 4, 84, 18})->setFont(bold);
  for (int n = 0; n < kSpringPortionCount; ++n) {
    tPortionRow& row = Rows[static_cast<std::size_t>(n)];
    const QString p = QString("Portion%1").arg(n);
    row.Panel = new QFrame(CompoundPanel);
    row.Panel->setObjectName(p + "Panel");
    row.Panel->setGeometry(4, kRowTop + n * kRowHeight, 488, kRowHeight);
    NamedLabel(row.Panel, "", RowCaption(n), {2, 4, 50, 18});
    row.ZeroEdit = NamedNumberEdit(row.Panel, p + "ZeroEdit", {52, 2, 80, 21});
    row.TargetEdit = NamedNumberEdit(row.Panel, p + "TargetEdit", {136, 2, 80, 21});
    row.ForceEdit = NamedNumberEdit(row.Panel, RateEditName(n), {220, 2, 72, 21});
    // The column keeps its place and head; a portion has no base rate apart from the rate
    // it shows beside it, so its cell stays empty rather than show the control's name.
    row.BaseLabel = NamedLabel(row.Panel, p + "baseLabel", "", {296, 4, 84, 18});
    row.NameEdit = new QLineEdit(row.Panel);
    row.NameEdit->setObjectName(p + "nameEdit");
    row.NameEdit->setGeometry(386, 2, 96, 21);
    // The guard is tested first, so a value written by the form itself never reaches StorePortion.
    // The row number is copied, since n changes with the loop.
    const auto store = [this, n](tPortionField field, const QString& text) {
      if (handlersActive_ && Editor.StorePortion(n, field, text.toStdString())) DrawCompoundPlot();
    };
    // The numbers hand on only what their boxes hold; a portion's rate is not negative
    // (a portion of free travel has none).
    row.ForceEdit->SetRange(NumberAtLeast(0.0, "A portion's rate"));
    const std::pair<TNumberEdit*, tPortionField> numbers[] = {{row.ZeroEdit, tPortionField::Start},
                                                              {row.TargetEdit, tPortionField::Finish},
                                                              {row.ForceEdit, tPortionField::Rate}};
    // Each handler keeps its own copy of the box, the field and the store function, as the array
    // and the lambda end with this turn of the loop.
    for (const auto& number : numbers)
      connect(number.first, &TNumberEdit::ValueEdited, this,
              [store, box = number.first, field = number.second] { store(field, box->TextInForce()); });
    connect(row.NameEdit, &QLineEdit::textEdited, this,
            [store](const QString& text) { store(tPortionField::Name, text); });
  }
}

void TEditCompoundForm::BuildPlotPanel() {
  PlotPanel = new QFrame(this);
  PlotPanel->setObjectName("PlotPanel");
  PlotPanel->setFrameShape(QFrame::Panel);
  NamedLabel(PlotPanel, "", "Range", {8, 8, 40, 18});
  MinRangeEdit = NamedNumberEdit(PlotPanel, "MinRangeEdit", {50, 6, 70, 21});
  MaxRangeEdit = NamedNumberEdit(PlotPanel, "MaxRangeEdit", {124, 6, 70, 21});
  MinRangeEdit->PairWithMaximum(MaxRangeEdit);
  ValueEdit = NamedNumberEdit(PlotPanel, "ValueEdit", {210, 6, 80, 21});
  RateCheckBox = NamedCheckBox(PlotPanel, "RateCheckBox", "Rate", {300, 6, 60, 21});
  PlotPaintBox = new TPaintBox(PlotPanel);
  PlotPaintBox->setObjectName("PlotPaintBox");
  // The rate check box is read at each paint, so its own handler below has nothing to store and
  // just asks for a redraw.
  PlotPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (plotEnabled_) Editor.Plot.Draw(Editor.Spring, canvas, RateCheckBox->isChecked());
  };
  PlotPaintBox->installEventFilter(this);
  // One builder serves both ends of the plotted range through a pointer to the member. The spring
  // is sampled again after the new end is stored, because the samples have to cover the new range.
  const auto range = [this](double tSpringPlot::*end) {
    return [this, end](double value) {
      if (!handlersActive_) return;
      Editor.Plot.*end = value;
      Editor.SampleSpring();
      DrawCompoundPlot();
    };
  };
  connect(MinRangeEdit, &TNumberEdit::ValueEdited, this, range(&tSpringPlot::PlotMin));
  connect(MaxRangeEdit, &TNumberEdit::ValueEdited, this, range(&tSpringPlot::PlotMax));
  connect(ValueEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!handlersActive_) return;
    Editor.Plot.CursorValue = value;
    // The spring keeps its own cursor beside the plot's, and both are set before sampling.
    Editor.Spring.SetCursorDisplacement(value);
    Editor.SampleSpring();
    DrawCompoundPlot();
  });
  connect(RateCheckBox, &QCheckBox::clicked, this, [this] { DrawCompoundPlot(); });
}

void TEditCompoundForm::FormActivate() {
  CentreOnScreen();
  handlersActive_ = false;
  plotEnabled_ = false;
  OptionLabel->setText(Q(Editor.OptionText));
  setWindowTitle(Q(Editor.Caption()));
  // FillCompoundForm puts the handler flag back to what it found, which is false here, so the
  // handlers stay off for the writes that follow.
  FillCompoundForm();
  Editor.Plot.VerifyRates = VerifyCheckBox->isChecked();
  // Start runs before the range and cursor are shown, so the boxes hold the values the editor
  // begins with.
  Editor.Start();
  MinRangeEdit->ShowValue(Editor.Plot.PlotMin, Q(BoxText(Editor.Plot.PlotMin)));
  MaxRangeEdit->ShowValue(Editor.Plot.PlotMax, Q(BoxText(Editor.Plot.PlotMax)));
  ShowNumber(ValueEdit, Editor.Plot.CursorValue, 10, 3);
  handlersActive_ = true;
  // The same limit as in FormResize: at a width of 760 the plot is drawn, at 759 it is not.
  plotEnabled_ = width() >= kPlotWidth;
  DrawCompoundPlot();
}

void TEditCompoundForm::FillCompoundForm() {
  // The old state is restored at the end instead of true; otherwise a call made with the handlers
  // off, as in FormActivate, would switch them on too early.
  const bool kept = handlersActive_;
  handlersActive_ = false;
  const tSpringForces& s = Editor.Spring;
  NameSpringEdit->setText(Q(s.Name));
  CompoundCheckBox->setChecked(s.UseCompound);
  ShowNumber(SimpleRateEdit, s.SimpleRate, 10, 1);
  ShowNumber(AdjustOffsetEdit, s.AdjustOffset, 10, 3);
  for (int n = 0; n < kSpringPortionCount; ++n) {
    const tSpringPortion& portion = s.Portions[static_cast<std::size_t>(n)];
    tPortionRow& row = Rows[static_cast<std::size_t>(n)];
    ShowNumber(row.ZeroEdit, portion.ZeroDisplace, 10, 3);
    ShowNumber(row.TargetEdit, portion.TargetDisplace, 10, 3);
    ShowNumber(row.ForceEdit, portion.Rate, 10, 1);
    row.NameEdit->setText(Q(portion.PortionName));
  }
  handlersActive_ = kept;
}

void TEditCompoundForm::DrawCompoundPlot() {
  if (plotEnabled_) PlotPaintBox->update();
}

// Moves the plot's cursor to the displacement under a mouse press. The event type is tested before
// the cast to QMouseEvent, which is valid for mouse events only.
bool TEditCompoundForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PlotPaintBox && event->type() == QEvent::MouseButtonPress && handlersActive_) {
    const int column = static_cast<QMouseEvent*>(event)->position().toPoint().x();
    double displacement = 0.0;
    // Before a graph has been drawn the column has no displacement: the press does nothing.
    if (CursorAtColumn(Editor.Spring, column, displacement)) {
      Editor.Plot.CursorValue = displacement;
      // The handlers are off for this write, so the value box does not answer by storing the same
      // cursor a second time.
      handlersActive_ = false;
      ValueEdit->ShowValue(displacement, Q(RealToText10(displacement)));
      handlersActive_ = true;
      DrawCompoundPlot();
    }
  }
  // The event goes on to the base class in every case, so the press is not used up here.
  return TDialogForm::eventFilter(watched, event);
}

void TEditCompoundForm::FormResize() {
  const int w = width(), h = height();
  ButtonPanel->move(w - 80, 8);
  // A narrow form hides the plot and leaves early, with its old geometry untouched; the next
  // resize to 760 or more places it, shows it and turns drawing on again.
  if (w < kPlotWidth) {
    plotEnabled_ = false;
    PlotPanel->hide();
    return;
  }
  // The plot starts 8 pixels right of CompoundPanel, which ends at 504. At 1000 by 560 the panel
  // is 465 by 393 and the paint box inside it 449 by 353.
  PlotPanel->setGeometry(512, 128, w - 535, h - 167);
  PlotPaintBox->setGeometry(8, 32, PlotPanel->width() - 16, PlotPanel->height() - 40);
  PlotPanel->show();
  plotEnabled_ = true;
  DrawCompoundPlot();
}

#include "moc_edit_compound_form.cpp"
