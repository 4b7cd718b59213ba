#pragma once
// "Load Analysis": what each tire's load is made of at the file's solved position, as a
// report checked against the solver's loads, with sketches of both sides' wheel rates
// (or, with "Forces", their compound springs) and, with "Tires", the tire loads. The
// frame (placement, state string, size warning, Font, Print, Help, Done) is the analysis
// forms'. The opener fills Record; nothing is handed back.

#include <QCheckBox>

#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoLoadAnalysisForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoLoadAnalysisForm(QWidget* parent = nullptr);

  TPaintBox *PaintBox1, *PaintBox2, *PaintBox3;
  QCheckBox *TireDeflCheckBox, *DetailCheckBox, *ForcesCheckBox;

protected:
  void FormSetUp() override;
  void DrawViews() override { DrawLoadSketches(); }
  void WriteReport() override { PerformLoadAnalysis(); }
  bool LayoutCheck() const override { return TireDeflCheckBox->isChecked(); }

private:
  void PerformLoadAnalysis();
  void DrawLoadSketches();
};
