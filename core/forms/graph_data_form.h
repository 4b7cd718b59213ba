#pragma once
// Edits the settings of one result graph: whether it is produced, the X-axis marker,
// the X range of a sweep (at most 21 steps), the Y-axis goal and the Y scaling.
//   TGeoGraphDataDialogForm form; form.DoGraph = ...; form.GraphData = record;
//   platform::ShowModal(form); if (form.Accepted) record = form.GraphData;

#include <QCheckBox>
#include <QLabel>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "core/graph_data_record.h"

class TGeoGraphDataDialogForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoGraphDataDialogForm(QWidget* parent = nullptr);

  TGraphDataRecord GraphData;
  bool DoGraph = false;   // "Produce Graph"
  std::string GraphName;  // shown in the caption
  bool Accepted = false;

  // The number of X values of the range: |max - min| / step to the nearest whole
  // number (halves to even), plus one.
  static double RangeCount(const TGraphDataRecord& data);
  // A sweep of more than 21 values gets its step doubled until it has at most 21;
  // the user is told. A step within 0.001 of zero is left alone.
  static void LimitRange(TGraphDataRecord& data);

  QCheckBox* ProduceGraphCheckBox;
  TNumberEdit* XaxisDudiEdit;
  QCheckBox* DoXaxisDudiCheckBox;
  TNumberEdit* XaxisMinEdit;
  TNumberEdit* XaxisMaxEdit;
  TNumberEdit* XaxisDeltaEdit;
  QLabel* XaxisCountLabel;
  QLabel* LimitLabel;
  TNumberEdit* YaxisGoalEdit;
  TNumberEdit* YaxisAllowEdit;
  QCheckBox* DoYaxisGoalCheckBox;
  TRadioGroup* YaxisScaleRadioGroup;
  TRadioGroup* YaxisGoalRadioGroup;
  TNumberEdit* YaxisMinEdit;
  TNumberEdit* YaxisMaxEdit;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;

protected:
  void FormActivate() override;

private:
  void XaxisDudiEditChange(double value);
  void XaxisRangeEditChange(double& field, double value);
  void YaxisGoalEditChange(double& field, double value);
  void YaxisLimitEditChange(double& field, double value);
  void ProduceGraphCheckBoxClick();
  void DoXaxisDudiCheckBoxClick();
  void DoYaxisGoalCheckBoxClick();
  void YaxisScaleRadioGroupClick();
  void YaxisGoalRadioGroupClick();
  void AcceptButtonClick();
  void CancelButtonClick();
  void CountRange();
  void Tick(QCheckBox* box);

  std::vector<QWidget*> rangeControls_;
  bool changeHandling_ = false;
};
