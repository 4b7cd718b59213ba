#pragma once
// "Steering Axis Analysis": the steering axis of both front wheels of a copy of the
// current file as a report, and with "&Graph" the picture of one side with a panel that
// steers its wheel: a typed steer (the hub's toe, degrees) turns the upright about its
// axis and draws the steered wheel over the picture; "&Iteration" sweeps the right
// wheel over a range into the data-analysis window. The frame (placement, state string,
// size warning, Graph, Font, Print, Help, Done) is the analysis forms'.
//
// The opener fills Record and Font; nothing is handed back. A rear axle is said once per
// opening and leaves the steer controls disabled. The sweep's array lives with the form,
// so the window is shown the array the sweep filled.

#include <memory>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "analyses/steering/steer_axis_analysis.h"
#include "analyses/steering/steer_axis_views.h"
#include "analyses/steering/steer_sweep.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TSteerAxisForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TSteerAxisForm(QWidget* parent = nullptr);

  tSteerAxisAnalysis Analysis;
  tSteerSweepRange Range;
  // The last sweep's array, kept until the form is freed.
  const std::shared_ptr<tZepRealDataArray>& SweepArray() const { return array_; }

  TPaintBox* PaintBox1;
  QWidget* GraphPanel;
  QPushButton *SolveButton, *IterateButton, *ClearButton;
  TNumberEdit *SteerEdit, *IterStartEdit, *IterFinishEdit, *IterIncrementEdit;
  QLabel *ToesValueLabel, *HxValueLabel, *KxValueLabel;
  QCheckBox *TierodCheckBox, *AckermanCheckBox;

protected:
  void FormSetUp() override;
  void FormRelease() override;
  void DrawViews() override { RedrawIfGraph(); }
  void WriteReport() override;
  void SideChanged() override { RedrawIfGraph(); }

private:
  void RedrawIfGraph();
  void ShowReport();
  void SolveButtonClick();
  void IterateButtonClick();
  void ShowZep();
  void ShowWheelLabels();
  void DrawWheelOver();
  tSteerViewFlags Flags() const;

  std::shared_ptr<tZepRealDataArray> array_;
  tSteerView view_;
  bool viewDrawn_ = false;
};
