#pragma once
// "3-D angle analysis": three points picked from the car's point lists or typed, the
// three angles of their triangle and the sum, drawn in a view, four views or over the
// faded solid model; "Jig points" shows the triangle in its own frame, for a measuring
// jig. Nothing reaches the file.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analyses/front/triangle_angles.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class tGeometryUnit;

class TGeoAngle3dForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoAngle3dForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tGeometryUnit* File = nullptr;  // the open file, to draw its solid model through

  tTriangle Original{}, InUse{};

  QWidget *StaticPanel, *DrawPanel;
  std::array<std::array<TNumberEdit*, 3>, 3> PointEdits{};  // Point1xEdit ... Point3zEdit
  std::array<QComboBox*, 3> PointComboBoxes{};
  std::array<QLabel*, 3> AngleLabels{};
  QLabel* AngleSumLabel;
  TRadioGroup *JigRadioGroup, *ViewRadioGroup;
  TNumberEdit* MultipleEdit;
  QCheckBox* SolidModelCheckBox;
  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *HelpButton;

  void PointComboBoxChange(int k, const QString& text);

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void JigRadioGroupClick();
  void FillEdits(bool short_);
  void ComputeTriangleAngles();
  void Draw(platform::Canvas& canvas);
  void DrawOnSolidModel(platform::Canvas& canvas, const tTriangleFrame& frame);
  tTriangleView View() const { return static_cast<tTriangleView>(std::max(0, ViewRadioGroup->ItemIndex())); }

  double multiple_ = 80.0;
  bool events_ = false;
};
