/*
 * Edits one spring's bump-rubber data through Editor, which holds the spring, the measured points,
 * both views and the plot settings. Control handlers write into Editor, resample the spring where
 * it or the plot settings changed, and call DrawViews, which queues a repaint of the two paint
 * boxes. A change to the range or the processing options only marks the data as pending, in red,
 * until Process succeeds. Two flags guard this: handlersActive_ is false while the form writes
 * into its own controls, and plotEnabled_ is false while the boxes must not draw.
 */
#include "analyses/forces/forms/edit_bump_rubbers_form.h"

#include <QEvent>
#include <algorithm>
#include <tuple>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPalette>

#include "analyses/forces/forms/spring_editor_widgets.h"
#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// ProcessPending paints with this colour and ProcessPanelRed compares against it, so both must go
// on using the one constant.
const QColor kPendingColour(255, 0, 0);

// The text is cut to width characters after formatting, so a number too long for the box loses its
// last digits: with width 8 and three decimals, 12345.678 shows as 12345.67. The edit is still
// given the whole value beside the text.
void ShowNumber(TNumberEdit* edit, double value, int width, int decimals) {
  edit->ShowValue(value, Q(FixedPointText(value, width, decimals).substr(0, static_cast<std::size_t>(width))));
}

void ShowIndex(TNumberEdit* edit, int index) { edit->ShowValue(index, Q(" " + std::to_string(index))); }

}  // namespace

TGeoEditBumpRubbersForm::TGeoEditBumpRubbersForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoEditBumpRubbersForm");
  // One string with the compound-spring editor, carried by the settings between runs.
  KeepStateIn(FormStateString("GeoCompndParms"));
  resize(1000, 640);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  // FormResize moves the panels, the memo and the button column through plain pointers that have
  // no value until these calls and ButtonColumn below have set them.
  BuildSpringControls();
  BuildProcessPanel();
  BuildBumpPanel();
  BuildPlotPanel();
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  ButtonPanel = ButtonColumn(this, {AcceptButton, CancelButton, HelpButton});
  SetEscapeButton(CancelButton);
  // The opener reads Editor.Accepted after the modal call returns, so the flag is set before the
  // form closes.
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Editor.Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Editor.Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
}

void TGeoEditBumpRubbersForm::BuildSpringControls() {
  NamedLabel(this, "SpringNameLabel", "Spring Name", {8, 8, 100, 20});
  NameSpringEdit = new QLineEdit(this);
  NameSpringEdit->setObjectName("NameSpringEdit");
  NameSpringEdit->setGeometry(110, 8, 150, 21);
  NamedLabel(this, "SimpleRateLabel", "Simple Spring rate", {8, 36, 110, 20});
  SimpleRateEdit = NamedNumberEdit(this, "SimpleRateEdit", {120, 36, 90, 21});
  ExtendedCompoundCheckBox =
      NamedCheckBox(this, "ExtendedCompoundCheckBox", "Extended Compound Spring", {8, 64, 200, 21});
  ValidateButton = NewButton("ValidateButton", "&Validate");
  ValidateButton->setGeometry(8, 92, 80, 25);
  VerifyCheckBox = NamedCheckBox(this, "VerifyCheckBox", "Verify rates", {96, 94, 100, 21});
  SaveSpringButton = NewButton("SaveSpringButton", "Save Spring");
  SaveSpringButton->setGeometry(8, 124, 90, 25);
  OpenButton = NewButton("OpenButton", "&Open CSV file");
  OpenButton->setGeometry(270, 8, 110, 25);
  FilenameLabel = NamedLabel(this, "FilenameLabel", "", {390, 12, 300, 18});
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setGeometry(270, 40, 400, 100);
  AnalysisLabel = NamedLabel(this, "AnalysisLabel", "", {270, 146, 200, 18});

  // Qt emits textEdited for typing but not for setText, so filling the name in FormActivate does
  // not come through here.
  connect(NameSpringEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    WhenActive([&] {
      Editor.Spring.Name = text.toStdString();  // a name that reads as a number is still a name
      Editor.SampleSpring();
      DrawViews();
    });
  });
  connect(SimpleRateEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    WhenActive([&] {
      Editor.Spring.SetSimpleRate(value);
      Editor.SampleSpring();
      DrawViews();
    });
  });
  // clicked comes from the user only; setChecked does not emit it. The verify box below uses
  // toggled instead, which also follows a change made by code.
  connect(ExtendedCompoundCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    WhenActive([&] {
      Editor.Spring.UseBumpRubbers = checked;
      Editor.SampleSpring();
      DrawViews();
    });
  });
  connect(VerifyCheckBox, &QCheckBox::toggled, this, [this](bool checked) { Editor.Plot.VerifyRates = checked; });
  connect(ValidateButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Need Validate BumpRubber"); });
  connect(SaveSpringButton, &QPushButton::clicked, this, [this] {
    // Paint events still arrive while the save dialog is open; with the flag down both boxes draw
    // nothing until it has closed. DrawViews then needs the flag up again, or it returns at once.
    plotEnabled_ = false;
    SaveSpringThroughDialog(this, Editor.Spring);
    plotEnabled_ = true;
    DrawViews();
  });
  connect(OpenButton, &QPushButton::clicked, this, [this] {
    QFileDialog dialog(this, "Open a Bump Rubber CSV file", QString(), "*.CSV Bump Rubber CSV file (*.CSV *.csv)");
    dialog.setObjectName("OpenDialog1");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // ExistingFile lets the user choose a single file, so the first selected name is the whole
    // choice. Cancelling leaves the loaded data as it was.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("CSV");
    if (platform::ShowModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      LoadFile(dialog.selectedFiles().first());
  });
}

void TGeoEditBumpRubbersForm::BuildProcessPanel() {
  ProcessPanel = new QFrame(this);
  ProcessPanel->setObjectName("ProcessPanel");
  ProcessPanel->setFrameShape(QFrame::Panel);
  ProcessPanel->setAutoFillBackground(true);
  ProcessPanel->setGeometry(690, 40, 200, 124);
  ProcessButton = new QPushButton("&Process", ProcessPanel);
  ProcessButton->setObjectName("ProcessButton");
  ProcessButton->setGeometry(8, 4, 80, 25);
  AdjustEdit = NamedNumberEdit(ProcessPanel, "AdjustEdit", {96, 6, 80, 21});
  ReverseDispCheckBox = NamedCheckBox(ProcessPanel, "ReverseDispCheckBox", "Reverse displacement", {8, 34, 180, 21});
  ReverseForceCheckBox = NamedCheckBox(ProcessPanel, "ReverseForceCheckBox", "Reverse Force", {8, 60, 180, 21});
  // This box has no handler of its own: its state is read when Process is pressed, so ticking it
  // does not turn the panel red.
  ReverseProcessCheckBox =
      NamedCheckBox(ProcessPanel, "ReverseProcessCheckBox", "Reverse Process", {8, 86, 180, 21});
  connect(AdjustEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    WhenActive([&] {
      // The factor is only stored here. The points are worked through again when Process is
      // pressed, and the red panel tells the user that this is still to be done.
      Editor.Data.Adjust = value;
      ProcessPending(true);
    });
  });
  connect(ReverseDispCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    WhenActive([&] {
      Editor.Data.ReverseDisplacement = checked;
      ProcessPending(true);
    });
  });
  connect(ReverseForceCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    WhenActive([&] {
      Editor.Data.ReverseForce = checked;
      ProcessPending(true);
    });
  });
  connect(ProcessButton, &QPushButton::clicked, this, [this] {
    bool extendedSet = false;
    // With a result other than Processed the handler stops here: the panel keeps its colour and
    // nothing is redrawn.
    if (Editor.Process(ReverseProcessCheckBox->isChecked(), extendedSet) != tBumpProcess::Processed) return;
    // Process reports through extendedSet that the extended compound option is to be shown as set,
    // and the check box is ticked to match without running edit effects.
    if (extendedSet) {
      handlersActive_ = false;
      ExtendedCompoundCheckBox->setChecked(true);
      handlersActive_ = true;
    }
    ProcessPending(false);
    DrawViews();
  });
}

void TGeoEditBumpRubbersForm::BuildBumpPanel() {
  BumpPanel = new QFrame(this);
  BumpPanel->setObjectName("BumpPanel");
  BumpPanel->setFrameShape(QFrame::Panel);
  NamedLabel(BumpPanel, "", "Range", {8, 8, 40, 18});
  DataMinEdit = NamedNumberEdit(BumpPanel, "DataMinEdit", {50, 6, 60, 21}, TNumberEdit::Kind::WholeNumber);
  DataMaxEdit = NamedNumberEdit(BumpPanel, "DataMaxEdit", {114, 6, 60, 21}, TNumberEdit::Kind::WholeNumber);
  DataMinEdit->PairWithMaximum(DataMaxEdit);
  DataForceCheckBox = NamedCheckBox(BumpPanel, "DataForceCheckBox", "Force", {180, 6, 60, 21});
  DataShowEdit = NamedNumberEdit(BumpPanel, "DataShowEdit", {244, 6, 60, 21}, TNumberEdit::Kind::WholeNumber);
  DataShowLabel = NamedLabel(BumpPanel, "DataShowLabel", "", {310, 8, 200, 18});
  BumpPaintBox = new TPaintBox(BumpPanel);
  BumpPaintBox->setObjectName("BumpPaintBox");
  BumpPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (plotEnabled_) Editor.Views.Draw(Editor.Data, canvas);
  };
  // The paint box does not handle clicks itself; its mouse presses reach the form through
  // eventFilter.
  BumpPaintBox->installEventFilter(this);
  // One builder serves both ends of the range: the member pointer says which field to store into.
  // The returned handler copies the pointer and the edit, since the builder's arguments do not
  // outlive the call.
  const auto rangeEnd = [this](int tBumpRubberData::*end, TNumberEdit* edit) {
    return [this, end, edit](double value) {
      WhenActive([&] {
        Editor.Data.*end = static_cast<int>(value);
        handlersActive_ = false;
        // The end just typed also becomes the shown point. Typing 12 in DataMinEdit gives
        // RangeStart 12, the text 12 in DataShowEdit and ShownPoint 12. The handlers are off for
        // the write, so ShownPoint is stored by hand below.
        DataShowEdit->ShowValue(value, edit->TextInForce());
        handlersActive_ = true;
        Editor.Data.ShownPoint = Editor.Data.*end;
        ShowPoint();
        DrawViews();
        ProcessPending(true);
      });
    };
  };
  connect(DataMinEdit, &TNumberEdit::ValueEdited, this, rangeEnd(&tBumpRubberData::RangeStart, DataMinEdit));
  connect(DataMaxEdit, &TNumberEdit::ValueEdited, this, rangeEnd(&tBumpRubberData::RangeEnd, DataMaxEdit));
  // Looking at another point changes neither the range nor the processing, so only the label is
  // rewritten and nothing is marked as pending.
  connect(DataShowEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    WhenActive([&] {
      Editor.Data.ShownPoint = static_cast<int>(value);
      ShowPoint();
    });
  });
  connect(DataForceCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    // The view choice is stored even while the handlers are off; just the redraw depends on them.
    Editor.Views.ForceView = checked;
    WhenActive([&] { DrawViews(); });
  });
}

void TGeoEditBumpRubbersForm::BuildPlotPanel() {
  PlotPanel = new QFrame(this);
  PlotPanel->setObjectName("PlotPanel");
  PlotPanel->setFrameShape(QFrame::Panel);
  NamedLabel(PlotPanel, "", "Range", {8, 8, 40, 18});
  MinRangeEdit = NamedNumberEdit(PlotPanel, "MinRangeEdit", {50, 6, 64, 21});
  MaxRangeEdit = NamedNumberEdit(PlotPanel, "MaxRangeEdit", {118, 6, 64, 21});
  MinRangeEdit->PairWithMaximum(MaxRangeEdit);
  DeltaRangeEdit = NamedNumberEdit(PlotPanel, "DeltaRangeEdit", {186, 6, 64, 21});
  ValueEdit = NamedNumberEdit(PlotPanel, "ValueEdit", {254, 6, 80, 21});
  PlotPaintBox = new TPaintBox(PlotPanel);
  PlotPaintBox->setObjectName("PlotPaintBox");
  PlotPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // The last argument is fixed at true here, where the compound-spring form passes the state of
    // its rate check box.
    if (plotEnabled_) Editor.Plot.Draw(Editor.Spring, canvas, true);
  };
  PlotPaintBox->installEventFilter(this);
  const auto range = [this](double tSpringPlot::*end) {
    return [this, end](double value) {
      WhenActive([&] {
        Editor.Plot.*end = value;
        Editor.SampleSpring();
        DrawViews();
      });
    };
  };
  connect(MinRangeEdit, &TNumberEdit::ValueEdited, this, range(&tSpringPlot::PlotMin));
  connect(MaxRangeEdit, &TNumberEdit::ValueEdited, this, range(&tSpringPlot::PlotMax));
  connect(DeltaRangeEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    WhenActive([&] {
      // A step must be above 0: any other is refused like a text that is no number.
      if (value <= 0.0) {
        // With 0 or -0.5 typed the box turns red and PlotStep keeps the last step above 0, so the
        // spring is not sampled with the refused one.
        DeltaRangeEdit->SetBackground(Qt::red);
        return;
      }
      Editor.Plot.PlotStep = value;
      Editor.SampleSpring();
      DrawViews();
    });
  });
  connect(ValueEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    WhenActive([&] {
      Editor.Plot.CursorValue = value;
      // The cursor is kept in two places, the plot and the spring, and typing a value has to set
      // both before the spring is sampled again.
      Editor.Spring.SetCursorDisplacement(value);
      Editor.SampleSpring();
      DrawViews();
    });
  });
}

// Editor.Record and Editor.Spring must be set before this runs. Both flags go down first, so that
// filling the controls neither stores anything nor draws a half-filled state, and DrawViews comes
// last because it does nothing until plotEnabled_ is up.
void TGeoEditBumpRubbersForm::FormActivate() {
  CentreOnScreen();
  handlersActive_ = false;
  plotEnabled_ = false;
  setWindowTitle(Q(Editor.Caption()));
  NameSpringEdit->setText(Q(Editor.Spring.Name));
  ExtendedCompoundCheckBox->setChecked(Editor.Spring.UseBumpRubbers);
  ShowNumber(SimpleRateEdit, Editor.Spring.SimpleRate, 10, 1);
  // For this box and DataForceCheckBox the control decides and the editor follows, unlike the
  // spring's own fields, which are copied from the editor into their controls.
  Editor.Plot.VerifyRates = VerifyCheckBox->isChecked();
  Editor.Start();
  Editor.Views.ForceView = DataForceCheckBox->isChecked();
  Editor.Views.Drawing.Init(Editor.Record.Metric_Units);
  // The range, step and cursor are shown after Editor.Start, so the boxes hold the values the
  // editor begins with.
  ShowNumber(MinRangeEdit, Editor.Plot.PlotMin, 8, 3);
  ShowNumber(MaxRangeEdit, Editor.Plot.PlotMax, 8, 3);
  ShowNumber(DeltaRangeEdit, Editor.Plot.PlotStep, 8, 3);
  ShowNumber(ValueEdit, Editor.Plot.CursorValue, 10, 3);
  ProcessPending(false);
  AdjustEdit->ShowValue(0.0, " 0.000");
  ReverseDispCheckBox->setChecked(false);
  ReverseForceCheckBox->setChecked(false);
  Memo1->clear();
  FilenameLabel->clear();
  AnalysisLabel->clear();
  ShowPoint();
  handlersActive_ = true;
  plotEnabled_ = true;
  DrawViews();
}

void TGeoEditBumpRubbersForm::LoadFile(const QString& fileName) {
  FilenameLabel->setText(fileName);
  // Drawing stays off while the points are being replaced, so a repaint cannot show a mixture of
  // the old file and the new one.
  plotEnabled_ = false;
  Editor.Load(fileName.toStdString());
  Memo1->clear();
  for (const std::string& line : Editor.Memo) Memo1->appendPlainText(Q(line));
  handlersActive_ = false;
  AnalysisLabel->setText(Q(Editor.AnalysisText()));
  // The handlers are off, so these three writes change the boxes alone. They show the range from 0
  // to BumpCount, with point 0 as the one looked at.
  ShowIndex(DataMinEdit, 0);
  ShowIndex(DataMaxEdit, Editor.Data.BumpCount);
  ShowIndex(DataShowEdit, 0);
  ProcessPending(true);
  handlersActive_ = true;
  plotEnabled_ = true;
  ShowPoint();
  DrawViews();
}

// Keeps the editor's flag and the panel's colour together. Setting Editor.ProcessPending directly
// would leave the panel showing the wrong state.
void TGeoEditBumpRubbersForm::ProcessPending(bool pending) {
  Editor.ProcessPending = pending;
  if (pending) platform::PaintBackground(*ProcessPanel, kPendingColour, QPalette::Window);
  else platform::ClearBackground(*ProcessPanel, QPalette::Window);
}

bool TGeoEditBumpRubbersForm::ProcessPanelRed() const {
  return ProcessPanel->palette().color(QPalette::Window) == kPendingColour;
}

void TGeoEditBumpRubbersForm::ShowPoint() { DataShowLabel->setText(Q(Editor.Data.PointText())); }

// update() only queues a repaint; the drawing itself happens later in the two OnPaint handlers,
// which test plotEnabled_ again.
void TGeoEditBumpRubbersForm::DrawViews() {
  if (!plotEnabled_) return;
  BumpPaintBox->update();
  PlotPaintBox->update();
}

// Turns a press in the data view into a new end of the range, after asking the user. The left
// button sets the start and the right button the end: a left press on the column of point 42 sets
// RangeStart, DataMinEdit, ShownPoint and DataShowEdit to 42.
void TGeoEditBumpRubbersForm::PickInData(int column, Qt::MouseButton button) {
  double value = 0.0;
  int index = 0;
  // Before points have been drawn the column names no point: the press does nothing.
  if (!Editor.Views.PickedPoint(Editor.Data, column, value, index)) return;
  if (!platform::AskYesNo(platform::Lines({"X pixel " + std::to_string(column) + "  represents" + RealToText10(value),
                                           "Do you want to IMPLEMENT this change?"})))
    return;
  handlersActive_ = false;
  if (button == Qt::LeftButton || button == Qt::RightButton) {
    const bool left = button == Qt::LeftButton;
    (left ? Editor.Data.RangeStart : Editor.Data.RangeEnd) = index;
    TNumberEdit* edit = left ? DataMinEdit : DataMaxEdit;
    ShowIndex(edit, index);
    Editor.Data.ShownPoint = index;
    // The text is taken from the range edit, so ShowIndex must have written it first.
    DataShowEdit->ShowValue(index, edit->TextInForce());
  }
  ProcessPending(true);
  handlersActive_ = true;
  ShowPoint();
  DrawViews();
}

bool TGeoEditBumpRubbersForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The event's position is relative to the paint box that was pressed, so x is directly the
    // pixel column of its drawing.
    const int column = mouse->position().toPoint().x();
    if (watched == BumpPaintBox) PickInData(column, mouse->button());
    double displacement = 0.0;
    if (watched == PlotPaintBox && handlersActive_ && CursorAtColumn(Editor.Spring, column, displacement)) {
      Editor.Plot.CursorValue = displacement;
      handlersActive_ = false;
      ValueEdit->ShowValue(displacement, Q(RealToText10(displacement)));
      handlersActive_ = true;
      DrawViews();
    }
  }
  // The press goes on to the base class as well, whichever box it was in; this filter does not
  // swallow it.
  return TDialogForm::eventFilter(watched, event);
}

void TGeoEditBumpRubbersForm::FormResize() {
  const int w = width(), h = height();
  ButtonPanel->move(w - 88, 8);
  // The memo gives way as the form narrows, but not below 100 pixels: at width 1000 it gets 430,
  // at 640 it would get 70 and stays at 100.
  Memo1->resize(std::max(100, w - 570), Memo1->height());
  ProcessPanel->move(w - 296, 40);
  // The earlier state is put back at the end instead of true, so that a resize before FormActivate
  // has run does not switch the drawing on.
  const bool kept = plotEnabled_;
  plotEnabled_ = false;
  // The two panels share the width equally: at 1000 by 640 half is 475, the panels start at 8 and
  // 499, each is 421 high, and each paint box is 459 by 381.
  const int half = (w - 49) / 2;
  for (auto [panel, box, left] : {std::tuple{BumpPanel, BumpPaintBox, 8}, {PlotPanel, PlotPaintBox, half + 24}}) {
    panel->setGeometry(left, 172, half, h - 219);
    box->setGeometry(8, 32, half - 16, h - 219 - 40);
    panel->show();
  }
  plotEnabled_ = kept;
  DrawViews();
}

#include "moc_edit_bump_rubbers_form.cpp"
