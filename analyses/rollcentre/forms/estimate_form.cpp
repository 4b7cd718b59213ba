/*
 * Fits derivative estimates to one chosen suspension variable and lets the user alter the
 * coefficients by hand to see the effect. FormActivate collects the vectors from Record, the combo
 * box selects a variable, and DisplayVectorData loads its range and coefficients into the fields.
 * A typed coefficient goes straight into Estimates, DoEstimates runs again, and ShowResults
 * refreshes the result texts and the plot. activated_ keeps the handlers quiet while the form
 * fills its own fields, and Estimates.Analysable tells whether there is anything to select or
 * recompute.
 */
#include "analyses/rollcentre/forms/estimate_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {
constexpr int kFormWidth = 800, kFormHeight = 600;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// The position in this list is the index handed to Estimates.Select, so the order matters and not
// just the wording.
constexpr const char* kItems[] = {"Camber_R",   "Camber_L",   "Scrub_R",   "Scrub_L",
                                  "IClength_R", "IClength_L", "Incline_R", "Incline_L"};
// The results' colours, those of their lines in the plot.
constexpr const char* kResultColours[] = {"black", "blue", "red", "lime", "fuchsia"};
}  // namespace

TGeoRCestimateForm::TGeoRCestimateForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCestimateForm");
  setWindowTitle("Analysis of Derivative Estimates");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  EstimatePanel = NewPanel(this, "EstimatePanel", {8, 8, 420, 152});
  VariableComboBox = new QComboBox(EstimatePanel);
  VariableComboBox->setObjectName("VariableComboBox");
  for (const char* item : kItems) VariableComboBox->addItem(item);
  VariableComboBox->setGeometry(0, 0, 120, 22);
  const auto label = [](QWidget* panel, const char* name, const QRect& bounds) {
    return NewLabel(panel, name, "", bounds, tLabelFont::Fixed);
  };
  VectorZeroValueLabel = label(EstimatePanel, "VectorZeroValueLabel", {128, 0, 140, 18});
  VectorMinValueLabel = label(EstimatePanel, "VectorMinValueLabel", {128, 18, 140, 18});
  VectorMaxValueLabel = label(EstimatePanel, "VectorMaxValueLabel", {128, 36, 140, 18});
  OtherVariableLabel = label(EstimatePanel, "OtherVariableLabel", {276, 0, 140, 18});
  RideDeltaLabel = label(EstimatePanel, "RideDeltaLabel", {276, 18, 140, 18});
  HintsLabel = label(EstimatePanel, "HintsLabel", {276, 36, 140, 18});
  const char* editNames[] = {"ConstantEdit", "FirstDerivEdit", "SecondDerivEdit", "ICconstantEdit", "ICderivEdit"};
  const char* captions[] = {"Constant", "First Deriv", "Second Deriv", "IC constant", "IC deriv"};
  // Addresses of the member pointers, so that one loop can create the edits and store them under
  // their own names. Names, captions, edits and values are matched by position: entry 3 is
  // ICconstantEdit, captioned "IC constant", and writes Estimates.ICc.
  TNumberEdit** edits[] = {&ConstantEdit, &FirstDerivEdit, &SecondDerivEdit, &ICconstantEdit, &ICderivEdit};
  double* values[] = {&Estimates.Constant, &Estimates.D1, &Estimates.D2, &Estimates.ICc, &Estimates.ICd};
  for (int k = 0; k < 5; ++k) {
    // The caption's object name is taken from the edit's: "ConstantEdit" gives "ConstantLabel".
    // Columns are 82 pixels apart, so entry 3 starts at 246.
    NewLabel(EstimatePanel, QString(editNames[k]).replace("Edit", "Label"), captions[k], {k * 82, 60, 80, 16});
    *edits[k] = NewEdit(EstimatePanel, editNames[k], {k * 82, 78, 80, 22});
    // A copy for the handler to capture; it points into Estimates, a member of the form, and so
    // stays valid after this loop and its array are gone.
    double* value = values[k];
    connect(*edits[k], &TNumberEdit::ValueEdited, this, [this, value](double typed) {
      if (!activated_) return;
      *value = typed;
      platform::InOneBox([this] { Estimates.DoEstimates(); });
      // Refreshes the results but not the five edits, since reloading those would overwrite the
      // number being typed.
      ShowResults();
    });
  }
  DerivScrollBar = NewScrollBar(EstimatePanel, "DerivScrollBar", -100, 100, {0, 108, 408, 16});

  ResultsPanel = NewPanel(this, "ResultsPanel", {436, 8, 200, 152});
  QLabel** results[] = {&VariationLabel, &Results1Label, &Results2Label, &Results3Label, &Results4Label};
  const char* resultNames[] = {"VariationLabel", "Results1Label", "Results2Label", "Results3Label", "Results4Label"};
  for (int k = 0; k < 5; ++k) {
    *results[k] = label(ResultsPanel, resultNames[k], {0, k * 20, 200, 18});
    // Result k takes colour k, so its text can be matched with its line in the plot.
    platform::PaintText(**results[k], QColor(kResultColours[k]));
  }
  nCountLabel = label(ResultsPanel, "nCountLabel", {0, 104, 200, 18});

  MultiplePanel = NewPanel(this, "MultiplePanel", {0, 8, 104, 152});
  NewLabel(MultiplePanel, "MultipleLabel", "Multiple", {0, 0, 100, 16});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 16, 100, 22});
  NewLabel(MultiplePanel, "ErrorMultLabel", "Error Multiple", {0, 40, 100, 16});
  ErrorMultEdit = NewEdit(MultiplePanel, "ErrorMultEdit", {0, 56, 100, 22});
  DebugCheckBox = NewCheckBox(MultiplePanel, "DebugCheckBox", "Debug", {0, 84, 100, 20});
  EstimateOnlyCheckBox = NewCheckBox(MultiplePanel, "EstimateOnlyCheckBox", "Only Estimate", {0, 108, 104, 20});
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 89, 152});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 89, 33});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 40, 89, 33});
  PrintButton = PlaceButton(ButtonPanel, NewButton("PrintButton", "&Print"), {0, 80, 89, 33});
  SetEscapeButton(DoneButton);
  EstimatePaintBox = new TPaintBox(this);
  EstimatePaintBox->setObjectName("EstimatePaintBox");
  EstimatePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // Paints that arrive during activation are skipped; FormActivate asks for a new one at its
    // end.
    if (!activated_) return;
    tPaintMessages quiet;
    Estimates.DrawEstimates(canvas, canvas.Width(), canvas.Height());
  };

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(PrintButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Print NYI"); });
  connect(VariableComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!activated_ || !Estimates.Analysable) return;
    // A combo box reports -1 when nothing is selected. Select is then not called, and the display
    // goes on showing the previous variable.
    if (index < 0) platform::ShowMessage("Unknown ItemIndex " + std::to_string(index));
    else Estimates.Select(index);
    DisplayVectorData();
  });
  // Makes the handler for a field that affects the drawing alone. The reference leads to the field
  // of Estimates itself, so a repaint is enough and nothing is computed again.
  const auto scale = [this](TNumberEdit* edit, double& value) {
    return [this, edit, &value](double typed) {
      if (!activated_) return;
      // Zero or a negative number turns the field red and the previous factor stays in use.
      if (typed <= 0.0) return edit->SetBackground(Qt::red);
      value = typed;
      EstimatePaintBox->update();
    };
  };
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, scale(MultipleEdit, Estimates.Scale));
  connect(ErrorMultEdit, &TNumberEdit::ValueEdited, this, scale(ErrorMultEdit, Estimates.ErrorMultiple));
  // Makes the handler for a tick box that changes how the estimates are computed, so unlike the
  // scale fields it runs DoEstimates again.
  const auto rerun = [this](bool& flag) {
    return [this, &flag](bool checked) {
      // Stored ahead of the test, so the flag agrees with its box even when there is nothing to
      // recompute.
      flag = checked;
      if (!activated_ || !Estimates.Analysable) return;
      platform::InOneBox([this] { Estimates.DoEstimates(); });
      ShowResults();
    };
  };
  connect(DebugCheckBox, &QCheckBox::toggled, this, rerun(Estimates.Debug));
  connect(EstimateOnlyCheckBox, &QCheckBox::toggled, this, rerun(Estimates.EstimateOnly));
  LayoutControls();
}

// Resets the variable and both scale factors, collects the vectors for Record and shows the first
// variable. activated_ stays false throughout, so filling the fields starts no estimates.
void TGeoRCestimateForm::FormActivate() {
  activated_ = false;
  setWindowTitle(QString::fromStdString("Estimate Suspension Derivatives for " + Record.Suspension_File_Name));
  platform::InOneBox([this] {
    SayIfNotDoubleAarm(Record);
    Estimates.Drawing.Init(Record.Metric_Units);
    EstimatePaintBox->CanvasFont = Font;
    {
      const QSignalBlocker quiet(VariableComboBox);
      VariableComboBox->setCurrentIndex(0);
    }
    Estimates.Scale = 100.0, Estimates.ErrorMultiple = 5.0;
    MultipleEdit->ShowValue(100.0, "  100");
    ErrorMultEdit->ShowValue(5.0, "  5");
    // The tick boxes keep their state from one showing to the next, unlike the scale factors, so
    // the flags are read back from them. This must come before the analysis that uses them.
    Estimates.Debug = DebugCheckBox->isChecked();
    Estimates.EstimateOnly = EstimateOnlyCheckBox->isChecked();
    LayoutControls();
    const bool doubleAarm = AnalysisSuits(tAnalysisCheck::DoubleAarm, Record);
    // The vectors are collected on any suspension; only a double A-arm is shown.
    if (Estimates.PerformAnalysis(Record) && doubleAarm) {
      RideDeltaLabel->setText(
          QString::fromStdString("Ride delta " + std::to_string(Estimates.NumberVector) + R10(Estimates.RideDelta)));
      DisplayVectorData();
    } else {
      // With this flag down the combo box and the tick boxes have no effect on the estimates
      // shown.
      Estimates.Analysable = false;
    }
  });
  activated_ = true;
  // Needed after the flag is set, because the paint handler draws nothing while it is false.
  EstimatePaintBox->update();
}

void TGeoRCestimateForm::LayoutControls() {
  ButtonPanel->move(width() - 96, 8);
  // Placed from the button panel's new position, so that panel has to be moved first.
  MultiplePanel->move(ButtonPanel->x() - 112, 8);
  // This holds from a width of 784 upward. At 800 the multiple panel stands at x 592 and the
  // results are shown; at 640 it stands at 432 and would cover the results, which begin at 436.
  ResultsPanel->setVisible(MultiplePanel->x() >= 576);
  // Clamped at 0 against negative sizes in a small window; at 800 by 600 the plot is 769 by 383.
  EstimatePaintBox->setGeometry(8, 168, std::max(0, width() - 31), std::max(0, height() - 217));
}

// Loads the selected variable's range and coefficients into the fields, then the results. Used at
// activation and after a new selection.
void TGeoRCestimateForm::DisplayVectorData() {
  // The old state is restored at the end instead of being set to true, because FormActivate calls
  // this while the flag must stay false.
  const bool was = activated_;
  activated_ = false;
  const tDerivativeEstimates& e = Estimates;
  VectorZeroValueLabel->setText(QString::fromStdString("Zero " + R10(e.Selected.ZeroValue)));
  VectorMinValueLabel->setText(QString::fromStdString("Min  " + R10(e.Selected.Minimum)));
  VectorMaxValueLabel->setText(QString::fromStdString("Max  " + R10(e.Selected.Maximum)));
  OtherVariableLabel->setText(QString::fromStdString(e.Other.Name));
  const double values[] = {e.Constant, e.D1, e.D2, e.ICc, e.ICd};
  TNumberEdit* edits[] = {ConstantEdit, FirstDerivEdit, SecondDerivEdit, ICconstantEdit, ICderivEdit};
  // The values and edits arrays above must keep the same order, the one also used when the edits
  // were created.
  for (int k = 0; k < 5; ++k) edits[k]->ShowValue(values[k], QString::fromStdString(R10(values[k])));
  activated_ = was;
  ShowResults();
}

// Shows what Estimates holds without computing anything, so DoEstimates or a new selection must
// come first.
void TGeoRCestimateForm::ShowResults() {
  const tDerivativeEstimates& e = Estimates;
  QLabel* results[] = {VariationLabel, Results1Label, Results2Label, Results3Label, Results4Label};
  for (int k = 0; k < 5; ++k) results[k]->setText(QString::fromStdString(e.ResultsText(k)));
  // The text is set in any case and the label hidden when the estimate has no quadratic part to
  // show; the instant centre's label below works likewise.
  Results2Label->setVisible(e.QuadraticShown);
  Results3Label->setVisible(e.InstantCentreShown);
  nCountLabel->setText(QString("%1  %2").arg(e.CountAll).arg(e.CountNear));
  // Two numbers share this label: the slope of the other variable, then the curvature in a wider
  // format.
  HintsLabel->setText(QString::fromStdString(R10(e.OtherSlope) + R15(e.Curvature)));
  EstimatePaintBox->update();
}

#include "moc_estimate_form.cpp"
