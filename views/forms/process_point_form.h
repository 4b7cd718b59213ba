#pragma once
// The solid-model point dialog ("Process Solid Model point"): two picked points with
// their static and current coordinates, snapped on request to the geometry points they
// lie near, their differences and distance, and a value of the solved position. The
// opener fills the fields, shows it modally and reads Action and Disable; the dialog reads
// its copy of the record and changes nothing of it.

#include <QCheckBox>
#include <QLabel>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "views/point_picking.h"

class TProcessPointForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TProcessPointForm(QWidget* parent = nullptr);

  // In.
  TSuspensionGeometryRecord Geometry;
  QFont DrawFont;
  std::int32_t Mode = kPickNone;       // 1 rear, 2 side, 3 plan, -1 none
  std::array<double, 4> Reals{-1.0, -1.0, -1.0, -1.0};  // the view's two coordinates of each point
  std::int32_t PointOne = -1, PointTwo = -1;
  std::int32_t ValueIndex = -1;  // a record of the values store
  // Out: -1 Done or the close box, 0 Notes, 1 Zoom-In, 2 Zoom-Out.
  std::int32_t Action = -1;
  bool Disable = false;

  const tPickedPair& Picked() const { return picked_; }

  std::array<QLabel*, 2> NameLabels;                     // PointOneNameLabel, PointTwoNameLabel
  std::array<std::array<QLabel*, 3>, 2> StaticLabels;    // Static1XLabel ...
  std::array<std::array<QLabel*, 3>, 2> CurrentLabels;   // Current1XLabel ...
  std::array<QLabel*, 6> ValueLabels;                    // X1Label, Y1Label, Z1Label, X2Label ...
  std::array<QLabel*, 3> AnalysisLabels;                 // XAnalysisLabel ...
  QLabel* DistLabel;
  QLabel *ValueNameLabel, *Value1Label, *Value2Label;
  std::array<QPushButton*, 4> SnapButtons;  // static #1, current 1, static #2, current 2
  QCheckBox* DisableCheckBox;
  TRadioGroup* ActionRadioGroup;
  QPushButton *DoneButton, *NotesButton, *ZoomInButton, *ZoomOutButton, *SizeButton, *HelpButton, *HelpValueButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void ShowPoint(std::size_t which, std::int32_t point);
  void ShowAnalysis();
  void SnapClick(std::size_t which, bool current);
  void ActionClick(std::int32_t action);
  void HelpValueClick();

  bool ready_ = false;
  tPickedPair picked_;
  std::string valueLabel_;
};
