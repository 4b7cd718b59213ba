#pragma once
// "Point Movement": every pickup point of one corner with a line to where it moves between
// the design and the solved position, in plan, rear and side and a magnified view, with
// the part groups to show, the side, the centre and scale of the three views and of the
// magnifier, world or chassis perspective, the P ratio that exaggerates or reverses the
// movements, and the reference paths. The frame (placement, state, size warning, Help,
// Done) is the analysis forms'. The opener fills Record and Font; nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "analyses/parts/point_motion.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoSpringMotionForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoSpringMotionForm(QWidget* parent = nullptr);

  TPaintBox *PlanViewPaintBox, *RearViewPaintBox, *SideViewPaintBox, *DataViewPaintBox;
  QWidget *PointPanel, *ThreeViewPanel, *MagnifyPanel;
  QCheckBox *DrawUpperCheckBox, *DrawLowerCheckBox, *DrawSteerCheckBox, *DrawUprightCheckBox;
  QCheckBox *DrawTireContactCheckBox, *DrawSpringCheckBox, *DrawShockCheckBox, *DrawDataPotenCheckBox;
  QCheckBox* IncludeBMWCheckBox;
  TRadioGroup *SideGroup, *ThreeViewPerspectiveRadioGroup, *MagnifyRadioGroup;
  TNumberEdit *ThreeViewXEdit, *ThreeViewYEdit, *ThreeViewZEdit, *ThreeViewScaleEdit;
  TNumberEdit *MagnifyXEdit, *MagnifyYEdit, *MagnifyZEdit, *MagnifyScaleEdit;
  TUpDown *ThreeViewScaleUpDown, *MagnifyScaleUpDown;
  QLabel* PratioLabel;
  QScrollBar* PratioScrollBar;

  const point_motion::tPointMotion& Motion() const { return motion_; }

protected:
  void FormSetUp() override;
  void DrawViews() override { DrawAllViews(); }
  void LayOutMore() override;

private:
  void DrawAllViews();
  void ShowSettings();
  void ShowDrawFlags();
  void MakeSettingsPanel(QWidget* panel, const char* prefix, point_motion::tViewSettings point_motion::tPointMotion::*settings,
                         bool magnifier);
  void ScaleUpDownClick(bool magnifier, bool up);
  void SideClick();
  void Prepare(bool init);
  bool Taking() const { return Ready() && !filling_; }

  point_motion::tPointMotion motion_;
  bool filling_ = false;
  bool drawable_ = false;
};
