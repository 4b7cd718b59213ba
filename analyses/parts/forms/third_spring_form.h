#pragma once
// "Third Spring calculations": the U-bar and third-spring report of every open file side
// by side, or with "&T-bar" the T-bar report, and the anti-roll bar of file 1 drawn in
// plan, rear and side view. The frame (placement, "GeoThirdParms", the size warning,
// Multiple with its arrows, Font, Print, Help, Done) is the analysis forms'.
//
// The opener fills Files with copies of the open files; nothing is handed back.

#include <vector>
#include <QCheckBox>
#include <QPushButton>

#include "analyses/parts/third_spring_drawing.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoThird : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoThird(QWidget* parent = nullptr);

  // The open files, file 1 first; the analyses read them all.
  std::vector<TSuspensionGeometryRecord> Files;

  TPaintBox* PaintBox1;
  QPushButton *ShowButton, *TbarButton;
  QCheckBox* LabelCheckBox;

  bool Details() const { return details_; }
  // What the drawing is drawn with now.
  tThirdSpringDrawing Drawing() const;

protected:
  void FormSetUp() override;
  void DrawViews() override { PaintBox1->Invalidate(); }
  void WriteReport() override { ThirdSpringReport(); }
  std::string CaptionFileName() const override;

private:
  void ThirdSpringReport();
  void TbarButtonClick();

  bool details_ = false;
  bool labels_ = true;
  tThirdSpringKept kept_;
};
