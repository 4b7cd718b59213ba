#pragma once
// "Axis Calculator": the line through two points of the car (a pivot axis from the axis
// list, two listed points or two typed ones); given one coordinate of a third point on
// it, the other two, the slopes and the distance, sketched alone or over the faded solid
// model. A click in the sketch gives the known coordinate. Nothing reaches the file; the
// solid model's view values and renderer options are put back after every drawing.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analyses/front/axis_calculator.h"
#include "views/solid_sketch.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class tGeometryUnit;

class TGeoAxisCalculatorForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoAxisCalculatorForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tGeometryUnit* File = nullptr;  // the open file, to draw its solid model through
  // Kept between openings: the point numbers of the lists.
  static tAxisCalculator& Axis();

  QComboBox *AxisComboBox, *PointOneComboBox, *PointTwoComboBox;
  TNumberEdit *Point1xEdit, *Point1yEdit, *Point1zEdit, *Point2xEdit, *Point2yEdit, *Point2zEdit;
  TNumberEdit *Point3xEdit, *Point3yEdit, *Point3zEdit;
  QLabel *Value3xLabel, *Value3yLabel, *Value3zLabel, *SlopeXLabel, *SlopeYLabel, *SlopeZLabel, *DistanceLabel;
  TRadioGroup* AxisRadioGroup;
  QCheckBox *YaxisSignCheckBox, *DynamicPointsCheckBox, *StaticDynCheckBox, *SolidModelCheckBox;
  QWidget* SolidModelPanel;
  QLabel* HighlightLabel;
  TPaintBox* PaintBox1;
  QPushButton *QuitButton, *HelpButton, *DebugButton;

  // The handlers the controls call, as a user sets them off.
  void AxisComboBoxChange(int index);
  void PointComboBoxChange(int which, const QString& text);
  void PaintBox1MouseUp(int x, int y);
  void DebugButtonClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormActivate() override;
  void FormResize() override;

private:
  void AxisRadioGroupClick();
  void OptionClicked();
  void SolidModelCheckBoxClick();
  void Recompute();
  void Interpolate();
  void ShowPoint(int which);
  void ShowResults();
  void Draw(platform::Canvas& canvas);
  tSolidSketchView SolidView(int width) const;

  bool events_ = false;
};
