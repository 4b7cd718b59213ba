#pragma once
// The mouse-action dialog: what to do with a range dragged with the right mouse button on
// the plot. It offers the range as the X axis, the feature variable's vertical range, the
// X-axis adjustment of each attached file and a note. "&Accept" reads the choices and
// writes the adjustments of the files whose box is checked into the window's FileAdjust;
// Cancel leaves every choice false and FileAdjust as it was.

#include <array>
#include <cstdint>
#include <string>

#include "core/forms/dialog_form.h"
#include "dataanalysis/analysis_window_state.h"
#include "dataanalysis/zep_cursor.h"

class QCheckBox;
class QLabel;
class TNumberEdit;

class TMouseActForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TMouseActForm(QWidget* parent = nullptr);

  // in
  std::int32_t StartPoint = -1, EndPoint = -1;
  double StartX = 0.0, EndX = 0.0;
  std::string VariableName;
  // out: all false unless Accept is pressed
  bool XaxisRange = false, YaxisRange = false;
  tPerFile<bool> FileAdjusted{};
  bool EnterNote = false;

  QCheckBox *XaxisRangeCheckBox, *YaxisRangeCheckBox, *AllButFeatureCheckBox, *NoteCheckBox;
  QLabel* XaxisLabel;
  std::array<QCheckBox*, MaxAnalysisFiles> FileCheckBoxes{};  // File1CheckBox to File5CheckBox
  std::array<TNumberEdit*, MaxAnalysisFiles> AdjustEdits{};   // Adjust1Edit to Adjust5Edit
  QPushButton *DoneButton, *CancelButton;

protected:
  void FormActivate() override;

private:
  void ClearResults();

  tPerFile<double> adjustments_{};  // the working adjustments
  bool ready_ = false;
};

// Shows the dialog for a dragged range: true when accepted, the choices then in `choice`.
bool AskMouseActionDialog(const tMouseActionRequest& request, tMouseActionChoice& choice);
