#pragma once
// The least-squares curve-fit dialog of the analysis window: the choices of the fit
// (dependent, independent and second channel, ranges, model terms, sieve, smoothing,
// results channel), its plot and its texts. The caller sets FitData to the feature file,
// shows the form modally and reads ResultsVar (-1 after Cancel or without a results
// channel). The fit itself is dataanalysis/curve_fit.h.

#include <cstdint>
#include <QMenuBar>

#include "core/forms/dialog_form.h"
#include "dataanalysis/curve_fit.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRubberBand;
class TNumberEdit;
class TPaintBox;

class TCurveFitForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TCurveFitForm(QWidget* parent = nullptr);

  tZepRealDataArray FitData;     // handed in
  std::int32_t ResultsVar = -1;  // answered

  // The fit behind the controls (tests read its numbers).
  const tLeastSquaresFit& Fit() const { return fit_; }

  QWidget* FeaturePanel;
  QLabel *Feature1Label, *Feature2Label;
  QWidget* ChannelPanel;
  QComboBox *DepenComboBox, *IndepComboBox, *SecondIndepComboBox, *SieveVarComboBox, *ResultsVarComboBox;
  QComboBox* SmoothComboBox;
  QLabel *TimeIntLabel, *RangeLabel, *BeginTimeLabel, *StartTimeLabel;
  TNumberEdit *BeginEdit, *EndEdit, *StartEdit, *FinishEdit, *SieveValueEdit, *IndepEdit, *SecondEdit;
  QCheckBox *QuadraticCheckBox, *CubicCheckBox, *ConstantCheckBox, *PlotCheckBox;
  QPushButton* SieveSignButton;
  QLabel *EvaluateLabel, *Results1label, *Results2Label, *Results3Label, *ResultsCLabel, *ErrorLabel, *FormulaLabel;
  TPaintBox* PaintBox1;
  QPlainTextEdit* Memo1;
  QPushButton *DoneButton, *CancelButton, *VerifyButton, *FontButton;
  QMenuBar* MainMenu1;

  // The selection band from the press to the release position of the paint box, as the
  // mouse would draw it (the question that follows is asked through the messages).
  void DragBand(QPoint press, QPoint release);

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenu();
  void ConnectControls();
  void Refit();  // texts and plot after a change of the fit
  void ShowTexts();
  void UpdateMenuChecks();
  void LayoutControls();
  void ShowRanges();
  void ShowTermBoxes();
  void PaintBoxMouseUp(QPoint release);

  tLeastSquaresFit fit_;
  bool fitReady_ = false;
  QPoint pressAt_;
  bool dragging_ = false;
  QRubberBand* band_ = nullptr;
  QAction* showCorrelation_ = nullptr;
  QAction* widthItems_[3] = {};
  QAction* smoothItems_[11] = {};
  QAction* lineItems_[4] = {};
};

// View > "Least S&quares curve fit" of the analysis window: the dialog on the feature file,
// then the results channel's limits anew.
void ViewLeastSquaresFitClick();
