#pragma once
// "Tie-Rod Aim": where a tie rod lies against the corner's instant axis and where its
// inner point would have to be to aim at a chosen point of the axis. Opened by the
// independent forces dialog with four points (through the Analysis menu's registry);
// it takes no record and hands nothing back.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "analyses/front/tie_rod_aim.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TGeoTieRodAimForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTieRodAimForm(QWidget* parent = nullptr);

  tTieRodAimPoints Points;  // the caller's
  tTieRodAim Aim;

  QLabel *FVICXLabel, *FVICYLabel, *FVICZLabel, *SVICXLabel, *SVICYLabel, *SVICZLabel;
  QLabel *PointSxLabel, *PointSyLabel, *PointSzLabel, *PointTxLabel, *PointTyLabel, *PointTzLabel;
  TNumberEdit *AimXEdit, *TargetEdit;
  QLabel *AimYLabel, *AimZLabel, *AxisXLabel, *AxisYLabel, *AxisZLabel, *DifferenceLabel;
  QLabel *TargetXLabel, *TargetZLabel;
  QPushButton* PerpAxisButton;
  QLabel *Perp1xLabel, *Perp1yLabel, *Perp1zLabel, *Perp1distLabel;
  QLabel *Perp2xLabel, *Perp2yLabel, *Perp2zLabel, *Perp2distLabel;
  QLabel *PointPxLabel, *PointPyLabel, *PointPzLabel, *PointQxLabel, *PointQyLabel, *PointQzLabel, *DistanceLabel;
  QPushButton* DoneButton;

protected:
  void FormActivate() override;

private:
  void ShowInitialAim();
  void ShowTarget();
  void PerpAxisButtonClick();
  QLabel* Value(const char* name, int column, int row);

  bool eventsOn_ = false;
  std::array<int, 4> columns_{};  // each column's left, laid out from its head's width
  std::array<int, 4> widths_{};
};
