#pragma once
// The sweep display: the results of a computed sweep as character-mode tables in a memo.
// The sort group picks which of ride, roll or steer runs down the tables (fixed after a
// ride, roll or steer sweep), the multiple and the value edits pick the rows, and ten
// check boxes the tables. The form reads its own copy of the record and hands nothing back.
//   TGeoDisplayForm form(record, computeMode); platform::ShowModal(form);

#include <array>

#include "core/forms/dialog_form.h"
#include "geometry/geometry_record.h"
#include "tables/sweep_display.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class TNumberEdit;
class TRadioGroup;

class TGeoDisplayForm : public TDialogForm {
  Q_OBJECT
public:
  TGeoDisplayForm(TSuspensionGeometryRecord record, int computeMode, QWidget* parent = nullptr);

  QPushButton *DoneButton, *ProduceButton, *FontButton, *PrintButton, *HelpButton;
  QPlainTextEdit* Memo1;
  QWidget* ControlPanel;
  TRadioGroup* SortRadioGroup;
  TNumberEdit *MultipleEdit, *RideEdit, *RollEdit, *SteerEdit;
  QLabel *NumberPointsLabel, *RideRangeLabel, *RollRangeLabel, *SteerRangeLabel;
  std::array<QCheckBox*, kSweepTables> TableBoxes{};

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ScanSweepResults();
  void ProduceReport();
  void ArrangeControls();

  TSuspensionGeometryRecord record_;
  int computeMode_;
  tSweepDisplay display_;
};
