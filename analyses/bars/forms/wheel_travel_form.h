#pragma once
// "Suspension Travel Limits": each side's plus and minus wheel travel, typed, with the
// movement of each wheel at a trial roll beside them and marked when it leaves its side's
// limits. The opener fills Record and the program's limits of both sides; Accept sets
// Accepted and leaves both sides' edited limits, set, in Right and Left. The record is
// never changed.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/bars/wheel_travel_limits.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"

class TGeoTravelLimitsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTravelLimitsForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  bars::tWheelTravel Right, Left;  // the program's limits in; the accepted ones out
  bool Accepted = false;

  QWidget* Panel1;
  TNumberEdit *LeftPlusEdit, *RightPlusEdit, *LeftMinusEdit, *RightMinusEdit, *RollAngleEdit;
  QScrollBar* RollScrollBar;
  QLabel *LeftRollLabel, *RightRollLabel;
  QPushButton *AcceptButton, *CancelButton, *HelpButton;

  const bars::tWheelTravelEditor& Working() const { return working_; }
  // Whether a roll label carries the mark of a wheel outside its limits.
  static bool Marked(const QLabel& label);

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void UpdateRollDisplay();
  void RollAngleEditChange(double value);
  void RollScrollBarChange(int position);
  void AcceptButtonClick();

  bars::tWheelTravelEditor working_;
  bool handlersOn_ = false;
};
