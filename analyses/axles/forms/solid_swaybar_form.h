#pragma once
// "Solid-Axle Swaybar Analysis": the U-bar of a solid rear axle in a copy of the current
// file, its design place against its computed place, the bar turned about its attach
// points from each side, the blade's jig angle in four jig options and plan, rear and
// side views. The opener fills Record and the drawing font; nothing is handed back.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "analyses/axles/solid_swaybar.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "geometry/jig_records.h"
#include "platform/canvas.h"

class TGeoSolidSwaybarForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSolidSwaybarForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget* DataPanel;
  QWidget* JigPanel;
  QLabel* BarAngleLabel;
  QLabel* JigResultLabel;
  TRadioGroup* OptionRadioGroup;
  QWidget* MultiplePanel;
  TNumberEdit* MultipleEdit;
  TPaintBox* PlanPaintBox;
  TPaintBox* RearPaintBox;
  TPaintBox* SidePaintBox;
  QPushButton* DoneButton;
  QPushButton* HelpButton;

  const axles::tSolidSwaybar& Bar() const { return bar_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  void ShowJigOption();
  void OptionRadioGroupClick();
  void MultipleEditChange(double value);

  axles::tSolidSwaybar bar_;
  tJigAarmData staticJig_, dynamicJig_;
  std::array<tDrawingUnit, 3> units_;
  bool ready_ = false;
  std::array<QLabel*, 12> points_{};  // right X, Z, R static, then dynamic; then the left side
  std::array<QLabel*, 8> jig_{};      // bar one, blade one, bar two, blade two: static, dynamic
};
