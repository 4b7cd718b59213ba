#pragma once
// "Spring and bar rates for ...": the torsion and anti-roll bar calculator in inches and
// millimetres side by side (analyses/forces/bar_rate_calculator.h). It writes nothing
// back: Done and Cancel both only close it.
//   TGeoBarRateForm form; form.Record = record; platform::ShowModal(form);

#include <QLabel>
#include <QPushButton>
#include <array>

#include "analyses/forces/bar_rate_calculator.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TGeoBarRateForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoBarRateForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tBarRateCalculator Calculator;

  // The edit of a value's column, by the value's row.
  TNumberEdit* Edit(tBarValue value, tBarColumn column) const;
  QLabel *VolumeStandardLabel, *VolumeMetricLabel, *MassStandardLabel, *MassMetricLabel, *AngularRateStandardLabel,
      *BarRateStandardLabel, *BarRateMetricLabel;
  QPushButton *DoneButton, *CancelButton, *HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  // Leaving an edit stores what it holds and rewrites the edits that depend on it.
  void EditExit(tBarValue value, tBarColumn column);
  void ShowValues();
  void ComputeBarRate();

  std::array<std::array<TNumberEdit*, 2>, 7> edits_{};
  bool filled_ = false;
};
