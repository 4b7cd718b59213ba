#pragma once
// "Coordinate Origin": the solved car of a copy of the current file as a solid model in
// one of six views. A rectangle dragged with the left button measures its corners in the
// model and in the user's own coordinate system (the origin typed here), their distance
// and the point nearest the first corner; Scale makes the rectangle the view; another
// button names the solid-model panel under the mouse. The view centre and scale are
// typed too. The opener fills Record and the drawing font; nothing is handed back.

#include <array>
#include <QLabel>
#include <QPushButton>
#include <QRubberBand>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/origin_report.h"

class TGeoOriginForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoOriginForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  tOriginReport Report;

  TPaintBox* PaintBox1;
  QRubberBand* RubberBand;
  QPushButton *DoneButton, *HelpButton;
  QWidget* OriginPanel;
  TNumberEdit *OriginXEdit, *OriginYEdit, *OriginZEdit;
  TRadioGroup* ViewRadioGroup;
  QWidget* PointPanel;
  // The start, finish and closest rows: X, Y, Z absolute, then X, Y, Z of the origin.
  std::array<QLabel*, 6> StartLabels{}, FinishLabels{}, ClosestLabels{};
  QLabel *DistLabel, *CloseNameLabel;
  QWidget* ScalePanel;
  TNumberEdit *XcenterEdit, *YcenterEdit, *ZcenterEdit, *ScaleEdit;
  QPushButton* ScaleButton;

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ArrangeControls();
  void ShowPoints();
  void ShowViewEdits();
  void ViewRadioGroupClick();
  void ScaleButtonClick();
  // An edit of the origin, the view centre or the scale: the value taken and the view drawn.
  void EditChange(double& field, double value);
  void MouseDown(Qt::MouseButton button, QPoint at);
  void MouseMove(QPoint at);
  void MouseUp(Qt::MouseButton button, QPoint at);

  bool ready_ = false, dragging_ = false;
  QPoint dragStart_;
};
