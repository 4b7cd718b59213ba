#pragma once
// "Spring attached to Lower Link analysis": for the chosen side the spring and extend
// lengths static, solved and as a change with the coordinates of the spring's chassis
// point, link point and its foot on the link (the data panel), the four-view drawing at
// the Multiple's per cent, and Detail (the static and solved link points, said in one
// box). The frame (placement, state, size warning, Side, Multiple, Help, Done) is the
// analysis forms'. The opener fills Record; nothing is handed back.

#include <QLabel>
#include <QPushButton>

#include "analyses/parts/spring_on_link.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoSpringLowerLinkForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoSpringLowerLinkForm(QWidget* parent = nullptr);

  TPaintBox* PaintBox1;
  QPushButton* DetailButton;
  QWidget *PlotPanel, *DataPanel;

  const tSpringOnLink& Values() const { return values_; }

protected:
  void FormSetUp() override;
  void SideChanged() override { ComputeSpringOnLink(); }
  void DrawViews() override { PaintBox1->Invalidate(); }

private:
  void ComputeSpringOnLink();
  void SetLabel(const char* name, double value);

  tSpringOnLink values_;
};
