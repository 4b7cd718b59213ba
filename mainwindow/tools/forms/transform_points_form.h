#pragma once
// "Transform Points": five points fixed to a wheel carrier of one side, as loaded and
// editable (Static), and where the carrier's motion to the last solved position puts
// them (Dynamic). Typing a co-ordinate marks a computation pending (NeedPanel red) until
// Compute carries the typed points; a text that does not read turns its edit red and
// keeps the point's last value. Switching the side reloads that side's stored points.
// The tool works on its own copy of the record and hands nothing back.
//   TGeoTransformPointsForm form(record); platform::ShowModal(form);

#include <QLabel>
#include <QWidget>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "mainwindow/tools/transform_points.h"

class TGeoTransformPointsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTransformPointsForm(TSuspensionGeometryRecord record, QWidget* parent = nullptr);

  QWidget* ButtonPanel;
  QPushButton *DoneButton, *ComputeButton;
  TRadioGroup* SideRadioGroup;
  QFrame* NeedPanel;
  // Point n (1 to 5): its panel ("Point1Panel"), its static edits ("Xaxis1Edit",
  // "Yaxis1Edit", "Zaxis1Edit") and its dynamic labels ("Xaxis1Label" ...).
  std::array<QFrame*, kTransformPointCount> PointPanels;
  std::array<std::array<TNumberEdit*, 3>, kTransformPointCount> StaticEdits;
  std::array<std::array<QLabel*, 3>, kTransformPointCount> DynamicLabels;

  // The working points and whether a computation waits for Compute.
  const tTransformPoints& Points() const { return points_; }
  bool ComputationPending() const { return pending_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void SideRadioGroupClick();
  void ComputeButtonClick();
  void DoneButtonClick();
  // An edit of point p's co-ordinate k that reads as a number.
  void ProcessEdit(std::size_t p, std::size_t k, double value);
  void LoadStaticPoints();
  void ShowDynamicPoints();
  void SetPending(bool pending);

  TSuspensionGeometryRecord record_;
  tTransformPoints points_{};
  bool right_ = true;
  bool ready_ = false;
  bool pending_ = false;
  bool problemSaid_ = false;
};
