#pragma once
// The live axle's lateral locators. "Watts Link analysis": the six static points and the
// arm and link lengths in labels, how far the solved arm line passes from the pivot axis,
// the linkage drawn static and solved in the rear or plan view, and Estimate (where a
// straight lever would put the left arm end, said in one box). "Panhard rod analysis":
// both ends static and solved, the rod's rear-view angle at each, and the rear view.
// The frame (placement, state, size warning, Help, Done) is the analysis forms'. The
// opener fills Record; nothing is handed back.

#include <QLabel>
#include <QPushButton>

#include "analyses/parts/lateral_locators.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoWattsLinkForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoWattsLinkForm(QWidget* parent = nullptr);

  TPaintBox* PaintBox1;
  TRadioGroup* ViewRadioGroup;
  QPushButton* EstimateButton;
  QLabel *TypeLabel, *MRPdistLabel, *MRMWdistLabel, *MLPdistLabel, *MLWLdistLabel, *MinDistLabel;

  bool PlanView() const { return planView_; }
  const tWattsLinkDisplay& Display() const { return display_; }

protected:
  void FormSetUp() override;
  void DrawViews() override { PaintBox1->Invalidate(); }

private:
  void WattsLinkDisplay();

  bool planView_ = false;
  tWattsLinkDisplay display_;
};

class TGeoPanhardForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoPanhardForm(QWidget* parent = nullptr);

  TPaintBox* PaintBox1;
  QLabel *StaticAngleLabel, *DynAngleLabel;

  const tPanhardDisplay& Display() const { return display_; }

protected:
  void FormSetUp() override;
  void DrawViews() override { PaintBox1->Invalidate(); }

private:
  tPanhardDisplay display_;
};
