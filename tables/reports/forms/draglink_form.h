#pragma once
// "Draglink Steering Analysis": the drag-link steering of a copy of the current file. The
// pitman (left) or idler (right) arm's points are shown with their inclinations and
// distances from the arm's axis, X or Y aligned with the axis, X moved to a typed
// distance; Attempt shifts the steering input by Adjust and solves the drag link, with
// the closed-form answers and the reachable range beside the numeric solution. The
// picture shows the front and plan views and the pitman arm's and steering wheel's
// dials. The opener fills Record and the drawing font; nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/draglink_analysis.h"

class TGeoDragA : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoDragA(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  tDraglinkAnalysis Analysis;

  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *PrintButton, *HelpButton;
  TNumberEdit* RotateEdit;
  QPushButton* AttemptButton;
  TNumberEdit* AdjustEdit;
  QCheckBox *AttemptCheckBox, *FromBestCheckBox;
  QLabel* SteeringBoxLabel;
  TNumberEdit* SteeringBoxEdit;
  QLabel* SteerPositLabel;
  QWidget* SteeringPanel;
  QLabel *PointPLabel, *PointQLabel, *InclinePQLabel, *PointXLabel, *PointYLabel, *InclineXYLabel;
  QPushButton *AlignXButton, *AlignYButton;
  QWidget* MovementPanel;
  QLabel *PointTLabel, *AttemptLabel, *Solve1Label, *Solve2Label, *LimitLabel, *PitmanArmLabel;
  TRadioGroup* ModeRadioGroup;
  QWidget* DistancePanel;
  QLabel *XtoPQLabel, *YtoPQLabel;
  TNumberEdit* DistanceEdit;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  // The panels from the analysis; the distance edit too unless it is the one being typed in.
  void ShowTexts(bool refillDistance = true);
  void Redraw();
  void ModeRadioGroupClick();
  void AttemptButtonClick();
  void DistanceEditChange(double value);
  // Runs a change of the arm's points: its messages in one box, then the panels again.
  template <class Action>
  void Change(Action&& action, bool refillDistance = true);

  bool handlersActive_ = false;
};
