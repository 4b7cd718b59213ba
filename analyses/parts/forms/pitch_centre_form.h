#pragma once
// "Pitch Center Analysis": a front and a rear file combined, the report of both sides'
// pitch centres in the memo, the side view seen from the right or the left ("View Side"),
// and each side's construction in the quick 3-D view ("View Right", "View Left"). The
// frame (placement, "GeoPitchParms", the size warning, Font, Print, Help, Done) is the
// analysis forms'. The opener fills Record (the front) and RearRecord; nothing is handed
// back.

#include <QPushButton>

#include "analyses/parts/pitch_centre.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoPitchCenterForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoPitchCenterForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord RearRecord;

  TPaintBox* PaintBox1;
  QPushButton *RightButton, *LeftButton;
  TRadioGroup* ViewSideRadioGroup;

  bool ViewFromRight() const { return fromRight_; }
  const tPitchCentreReport& Report() const { return report_; }

protected:
  void FormSetUp() override;
  void FormRelease() override { report_ = {}; }
  void DrawViews() override { PaintBox1->Invalidate(); }
  void WriteReport() override;

private:
  bool fromRight_ = true;
  tPitchCentreReport report_;
};
