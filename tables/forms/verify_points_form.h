#pragma once
// "Geometry Verify Points": two points chosen by number, each with its name, its defined
// and its solved coordinates, and the distance between the two in both states. Every
// showing starts again from points 1 and 2; a number that is not a point (above 199,
// negative, not a whole number) turns its edit red and leaves the labels as they were.
//   TGeoVerifyPointsForm form(record); platform::ShowModal(form);

#include <array>
#include <QLabel>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"

class TGeoVerifyPointsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoVerifyPointsForm(TSuspensionGeometryRecord record, QWidget* parent = nullptr);

  QPushButton* DoneButton;
  QLabel *Point1staticLabel, *Point1DynamicLabel;
  // Per point (1 and 2): its caption ("Point1Label" ...), its number ("Point1Edit" ...), its
  // name ("Point1nameLabel" ...), the X, Y and Z of its defined place ("Static1xLabel" ...)
  // and of its solved place ("Dynamic1xLabel" ...).
  std::array<QLabel*, 2> PointLabels, NameLabels;
  std::array<TNumberEdit*, 2> PointEdits;
  std::array<std::array<QLabel*, 3>, 2> StaticLabels, DynamicLabels;
  QLabel *StaticDistanceLabel, *DynamicDistanceLabel;
  // Which corner did not close at the last solved position, when a point shown is on it.
  QLabel* NotClosedLabel;

  // The two points shown.
  int Point1() const { return points_[0]; }
  int Point2() const { return points_[1]; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void DoneButtonClick();
  void Point1EditChange(double value);
  void Point2EditChange(double value);
  void ArrangeControls();
  void ShowPoints();

  TSuspensionGeometryRecord geometry_;
  std::array<int, 2> points_{1, 2};
  bool ready_ = false;
};
