#pragma once
// The variable control dialog: the plot settings of one variable (band, colour in each
// file, vertical scale and min/max group, smoothing, marker, number format, line style
// and width, out-of-range drawing), edited in place in its plot record; its values at
// the cursor and the range's ends with statistics over the range; the exclusions of the
// automatic colours; the special band layouts; and a request to mark its peaks or
// valleys, which the caller carries out. The colour exclusions take effect only on
// Accept; settings of the window itself (colour by file, the special bands, the peak
// reset percentage) take effect at once. Cancel and the close box put back all the
// dialog changed: the record, the other variables its min/max group touched and the
// window's settings, the exclusions that Default cleared among them.

#include <array>
#include <cstdint>
#include <vector>

#include "core/forms/dialog_form.h"
#include "dataanalysis/analysis_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class TNumberEdit;
class TPaintBox;

class TVariableDialogForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TVariableDialogForm(QWidget* parent = nullptr);

  std::int32_t DialogVariable = 0;  // set by the caller
  bool DudiPeaksRequested = false, DudiValleysRequested = false;
  double PeakValleyValue = 0.0;

  QPushButton *FullButton, *UpperButton, *LowerButton, *TopButton, *MiddleButton, *BottomButton;
  std::array<QPushButton*, 5> QuarterButtons{};  // Quarter1Button to Quarter5Button
  QPushButton *RemoveButton, *Only4Button, *SpecialButton;
  QMenu* SpecialLocationPopupMenu;
  QLabel *LocationLabel, *YaxisLabel, *SmoothingLabel, *DataDisplayLabel, *LineStyleLabel;
  QLabel *ValueMinimumLabel, *ValueMaximumLabel;
  QComboBox *ColorComboBox, *MinMaxGroupComboBox, *SmoothingComboBox, *DataDisplayComboBox, *LineStyleComboBox;
  TPaintBox* ColorChoiceBox;
  std::array<TPaintBox*, 15> ColorBoxes{};  // PaintBox1 to PaintBox15
  QCheckBox *ColorByFileCheckBox, *MarkerValueCheckBox, *LineWidthCheckBox, *PlotOutOfRangeCheckBox;
  QRadioButton *YaxisCustomRadioButton, *YaxisAutoscaleRadioButton;
  TNumberEdit *MinimumEdit, *MaximumEdit, *MarkerEdit, *PeakEdit, *ValleyEdit, *ResetEdit;
  QRadioButton *PeakRadioButton, *ValleyRadioButton, *NoneRadioButton;
  QCheckBox* VividColorsCheckBox;
  std::array<QCheckBox*, 15> VividCheckBoxes{};  // VividCheckBox1 to VividCheckBox15
  QWidget* ColorBandingPanel;
  QPlainTextEdit* StatMemo;
  QPushButton *AcceptButton, *CancelButton, *DefaultButton, *HelpButton;

  // The dialog's working copy of the colour exclusions.
  const std::array<bool, AnalysisColorCodes>& ColorExclusionsEdit() const { return exclusions_; }

protected:
  void FormActivate() override;

private:
  void BuildControls();
  void ConnectControls();
  tPlotControlRecord* Record() const;
  // Runs a change of the record when the dialog is ready, then shows the record again.
  void Change(const std::function<void(tPlotControlRecord&)>& change, bool refresh = true);
  void Refresh();
  void RelabelGroups();
  void DrawColorBox(std::int32_t n, platform::Canvas& canvas) const;
  void DrawColorChoice(platform::Canvas& canvas) const;
  void ShowExclusions();
  void ComboChosen(QComboBox* combo, const std::function<void(const std::string&)>& take);

  // What the dialog may change, as it found it.
  struct tOpened {
    std::vector<tPlotControlRecord> Records;
    tAnalysisPlot Plot;
    tAnalysisBands Bands;
    double PeakResetPercent = 0.0;
  } opened_;
  void PutBackAsOpened();
  bool ready_ = false;
  std::int32_t colorFileChoice_ = 1;
  std::int32_t chosenColor_ = 1;
  std::string colorChoiceText_;
  std::array<bool, AnalysisColorCodes> exclusions_{};
  // The colour-banding panel's limits and colours: given on every opening, read by nothing.
  std::array<double, 4> bandLimits_{};
  std::array<std::int32_t, 5> bandColors_{};
};
