#pragma once
// The rear-axle assembly form: the options and targets of a solid axle's assembly from
// its jigs, its Compute on a working copy of the record, original against solution of
// the axle's points, and the axle in plan and side view. The caller's record changes
// only on Accept:
//   TGeoEditJigAssRearForm form; form.GeometryRecord = record; form.EditNumber = 222;
//   form.State = jigMode; platform::ShowModal(form);
//   if (form.Accepted) { record = form.GeometryRecord; jigMode = form.State; }

#include <QLabel>
#include <QMenuBar>
#include <array>
#include <memory>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoEditJigAssRearForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoEditJigAssRearForm(QWidget* parent = nullptr);
  ~TGeoEditJigAssRearForm() override;

  // Set by the caller; GeometryRecord and State are the answer on Accept.
  TSuspensionGeometryRecord GeometryRecord;
  int EditNumber = 0;
  int State = 0;  // below 2 nothing pending, 2 a target changed, 3 solved
  platform::Font Font;  // the opener's drawing font, for both views
  bool Accepted = false;

  // What the form works on, and the jig mode it has reached.
  const TSuspensionGeometryRecord& WorkRecord() const { return *work_; }
  int WorkState() const { return state_; }
  int PointsView() const { return pointsView_; }

  std::array<TRadioGroup*, 6> Groups{};  // left upper, left lower, right upper, right lower, Panhard, rear steer
  TNumberEdit *UpperLeftEdit, *LowerLeftEdit, *UpperRightEdit, *LowerRightEdit, *PanhardLengthEdit;
  TNumberEdit *RightForeAftEdit, *RightIndexEdit, *LeftForeAftEdit, *LeftIndexEdit, *RearSteerEdit, *LeftLateralEdit;
  QWidget* NeedPanel;
  QPushButton *ComputeButton, *AcceptButton, *CancelButton, *HelpButton;
  TPaintBox *PlanPaintBox, *SidePaintBox;
  QWidget* PointsPanel;
  std::array<QLabel*, 3> PointNameLabels{};
  std::array<std::array<QLabel*, 3>, 3> PointLines{};
  QMenuBar* MainMenu;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void Refresh();
  void ShowState();
  void ShowPoints(int view);
  void Layout();
  void Compute();
  void UpdatePicture();

  std::unique_ptr<TSuspensionGeometryRecord> work_;
  std::unique_ptr<TSuspensionGeometryRecord> picture_;  // solution over the original, for the views
  int state_ = 0;
  int pointsView_ = 1;
  bool eventsEnabled_ = false;
  bool drawingEnabled_ = false;
};
