#pragma once
// "Halfshaft Angle Analysis": the half-shaft report of both sides in the memo and, with
// Graph, one side drawn in plan, rear and side views at the Multiple's per cent. A side
// change redraws; the report always holds both sides. The frame (placement, state, the
// size warning, Font, Print, Help, Done) is the analysis forms'. The opener fills Record;
// nothing is handed back.

#include "analyses/parts/halfshaft_analysis.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class THalfshaftForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit THalfshaftForm(QWidget* parent = nullptr);

  TPaintBox* PaintBox1;

  const tHalfshaftReport& Report() const { return report_; }

protected:
  void FormSetUp() override;
  void DrawViews() override { PaintBox1->Invalidate(); }
  void WriteReport() override;
  bool GraphApplies() override;

private:
  bool hasHalfshaft_ = false;
  tHalfshaftReport report_;
};
