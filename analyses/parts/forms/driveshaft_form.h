#pragma once
// "Driveshaft Angle Analysis": the live axle's drive-shaft report in the memo and, with
// Graph, the side-view sketch at the Multiple's per cent (typed, or stepped by half again
// with the arrows). The frame is the analysis forms'. The opener fills Record; nothing is
// handed back.

#include "analyses/parts/driveshaft_analysis.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TDriveshaftForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TDriveshaftForm(QWidget* parent = nullptr);

  TPaintBox* PaintBox1;

  const tDriveshaftReport& Report() const { return report_; }

protected:
  void FormSetUp() override;
  void DrawViews() override { PaintBox1->Invalidate(); }
  void WriteReport() override;
  bool GraphApplies() override { return hasDriveshaft_; }

private:
  bool hasDriveshaft_ = false;
  tDriveshaftReport report_;
};
