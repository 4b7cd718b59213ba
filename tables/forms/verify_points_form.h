#pragma once
// "Geometry Verify Points": two points chosen by number, each with its name, its defined
// and its solved coordinates, and the distance between the two in both states. Every
// showing starts again from points 1 and 2; a number that is not a point (above 199,
// negative, not a whole number) turns its edit red and leaves the labels as they were.
//   TGeoVerifyPointsForm form(record); platform::ShowModal(form);

#include <QLabel>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"

class TGeoVerifyPointsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoVerifyPointsForm(TSuspensionGeometryRecord record, QWidget* parent = nullptr);

  QPushButton* DoneButton;
  QLabel* Point1Label;
  TNumberEdit* Point1Edit;
  QLabel *Point1nameLabel, *Point1staticLabel;
  QLabel *Static1xLabel, *Static1yLabel, *Static1zLabel;
  QLabel* Point1DynamicLabel;
  QLabel *Dynamic1xLabel, *Dynamic1yLabel, *Dynamic1zLabel;
  QLabel* Point2Label;
  TNumberEdit* Point2Edit;
  QLabel* Point2nameLabel;
  QLabel *Static2xLabel, *Static2yLabel, *Static2zLabel;
  QLabel* StaticDistanceLabel;
  QLabel *Dynamic2xLabel, *Dynamic2yLabel, *Dynamic2zLabel;
  QLabel* DynamicDistanceLabel;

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
