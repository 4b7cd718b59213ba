#pragma once
// Analysis > Roll Centers ... > "Stable RC: Numeric method": each side's roll-centre
// height under the centre of gravity over a ride range solved on the jig suspension, the
// range again with another upper A-arm length, a secant search for the length that holds
// the roll centre at zero ride, the results graph with its cursor, the five four-bar
// views, and the revised upper inner pivots D and F offered on Accept. The opener fills
// Record and the drawing font; Accepted says the record came back with revised pivots.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "analyses/rollcentre/forms/rc_point_panels.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCstableNumericalForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCstableNumericalForm(QWidget* parent = nullptr);
  ~TGeoRCstableNumericalForm() override;

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font, for the pictures
  bool Accepted = false;
  tRcAnalysis Analysis;
  tRcPointPanels Panels;

  QWidget *MovementPanel, *MultiplePanel, *ViewPanel, *FourBarPanel, *ButtonPanel;
  QPushButton *AcceptButton, *CancelButton, *PrintButton, *HelpButton;
  QPushButton *CalculateRangeButton, *AlteredRangeButton, *DesiredSolveLeftButton, *DesiredSolveRightButton;
  QPushButton *RedrawButton, *Form2Button, *FourBarNextButton, *FourBarRedrawButton, *DerivativeButton;
  QPushButton* MovementEstRedrawButton;
  TNumberEdit *RideMinEdit, *RideMaxEdit, *RideValueEdit, *MultipleEdit, *FourBarExplainEdit;
  TNumberEdit *DesiredUpperLengthLeftEdit, *DesiredUpperLengthRightEdit, *MovementCamberDerivTwoEdit;
  QScrollBar *RideScrollBar, *UpperInnerScrollBar;
  TRadioGroup *SideRadioGroup, *SolverRadioGroup, *ViewRadioGroup;
  QComboBox* AnalysisComboBox;
  QCheckBox *WiderResultsCheckBox, *TraceResultsCheckBox, *TraceNumbersCheckBox, *MultipleUseOrigCheckBox;
  QLabel *MovementTimerLabel, *ErrorLabel, *MultipleFormNumberLabel, *OriginalValueLeftLabel, *OriginalValueRightLabel;
  TPaintBox *ResultsPaintBox, *DesiredPaintBox;
  QPlainTextEdit* Memo1;
  QTimer* EventTimer;

  int FormLayout = 0;
  int FourBarExplain = 0;
  bool MemoShown = false;

  // The label of a control name the analyses write (nullptr for none).
  QLabel* LabelNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { CheckFormSize(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CheckFormSize();
  void PrepareForm(int n);
  void DrawPlot();
  void ShowLabels();
  void ShowMemo();
  void ShowDesiredIfAltered();
  void CalculateRangeButtonClick();
  void AlteredRangeButtonClick();
  void DesiredSolveClick(bool right);
  void SideRadioGroupClick();
  void AcceptButtonClick();
  void PrintButtonClick();
  void ResultsMouseUp(int x);
  // Writes a control's value without the change counting as the user's.
  template <class Write>
  void Quietly(Write write) {
    const bool was = userControl_;
    userControl_ = false;
    write();
    userControl_ = was;
  }

  std::map<std::string, QLabel*> labels_;
  bool userControl_ = false;
  bool paintEnabled_ = false;
  bool initialised_ = false;
};
