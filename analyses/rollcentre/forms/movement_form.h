#pragma once
// Analysis > Roll Centers ... > "Movement of IC and RC": how the instant centre and the
// roll centre under the centre of gravity of a double A-arm car move with ride. The
// construction is explained step by step over the vehicle; the explain scroll bar steps
// one of the 21 ride-range positions over the picture (its roll-centre offset magnified
// five times) or through the four-bar views; the desired upper A-arm length is solved,
// swept or taken from theory; the solved camber and scrub stand against their first- and
// second-order estimates; the derivative report fills the memo. Nothing is handed back.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "analyses/rollcentre/forms/rc_point_panels.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCmovementForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCmovementForm(QWidget* parent = nullptr);
  ~TGeoRCmovementForm() override;

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font, for the pictures
  tRcAnalysis Analysis;
  tRcPointPanels Panels;

  QWidget *MovementPanel, *ExplainPanel, *ViewPanel, *ButtonPanel;
  QPushButton *DoneButton, *HelpButton, *ZoomButton, *CalculateRangeButton, *AlteredRangeButton;
  QPushButton *DesiredSweepLeftButton, *DesiredSweepRightButton, *DesiredSolveLeftButton, *DesiredSolveRightButton;
  QPushButton *DerivativeButton, *MovementEstRedrawButton, *NextExplainButton, *AllExplainButton;
  QPushButton *ExplainZeroMovementButton, *InsCenLengthButton;
  TRadioGroup *SideRadioGroup, *ViewRadioGroup, *SolverRadioGroup;
  QCheckBox *DetailCheckBox, *CalculateCheckBox, *ShowNumbersCheckBox, *GraphicsWiderCheckBox, *ExplainWiderCheckBox;
  TNumberEdit *MultipleEdit, *ResultsMultipleEdit, *ViewErrorEdit, *RideMinEdit, *RideMaxEdit, *RideValueEdit;
  TNumberEdit *DesiredUpperLengthLeftEdit, *DesiredUpperLengthRightEdit, *MovementCamberDerivTwoEdit;
  TNumberEdit *ExplainNumberEdit, *InsCenLengthEdit;
  QComboBox* AnalysisComboBox;
  QScrollBar *RideScrollBar, *UpperInnerScrollBar, *ExplainScrollBar;
  QLabel *MovementTimerLabel, *ErrorLabel, *OriginalValueLeftLabel, *OriginalValueRightLabel;
  QLabel *CurrentRangeLabel, *OffsetLabel, *ZeroLabel, *ExplainFormLabel, *MovementCamberDerivOneLabel;
  TPaintBox *VehiclePaintBox, *ResultsPaintBox;
  QPlainTextEdit* Memo1;
  QTimer* EventTimer;

  int FormLayout = 0;
  bool ShowCalculation = false;

  // The label of a control name the analyses write (nullptr for none).
  QLabel* LabelNamed(const std::string& name) const;
  // What printing draws on a page of the size given: the view chosen, or the detailed
  // rear view while Detail is on.
  void DrawPrinterPicture(platform::Canvas& canvas, int width, int height);

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { CheckFormSize(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CheckFormSize();
  void PrepareForm(int n);
  void DoExplainNumber();
  void ShowExplainNumber();
  void DrawPlot();
  void DrawResultsGraph();
  void DrawPrinter();
  void ShowLabels();
  void ShowMemo();
  void ShowRangeLabels();
  void CalculateRange();
  void CalculateRangeButtonClick();
  void AlteredRangeButtonClick();
  void ExplainScrollBarChange(int position);
  void ExplainZeroMovementButtonClick();
  void UpperInnerScrollBarChange(int position);
  void DesiredSolveClick(bool right);
  void DesiredSweepClick(bool right);
  // A solve or sweep of a side's desired length run as one action; its length shown when accepted.
  void RunDesiredSearch(bool right, const std::function<bool()>& search);
  void AcceptTheoryLength(bool right);
  void ApplyDesiredLength(bool right);
  void ShowDesiredLength(bool right);
  void DerivativeButtonClick();
  void RedrawEstimates();
  void SideRadioGroupClick();
  void WiderClick(bool checked);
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
