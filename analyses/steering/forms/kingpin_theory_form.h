#pragma once
// "Kingpin Analysis": one side's steering axis in the static geometry, at the current
// position and turned to a new kingpin angle (kept joint, movement and the change in
// tenths of a degree); the current upright steered over the range about the analysed
// and the adjusted axis, with a rear and a side view and (from 800 wide) the graph of
// the heights against the steer. Every change of a control runs the whole sweep again.
// Help says the steering listings in one box; Analysis opens the explanation of the
// adjusted axis. Nothing is handed back.

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "analyses/steering/kingpin_theory.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoKingpinTheoryForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoKingpinTheoryForm(QWidget* parent = nullptr);

  const steering::tKingpinTheory& Analysis() const { return analysis_; }
  // A value label by its name ("StaticKingpinLabel", "AdjustBzLabel", ...).
  QLabel* ValueLabel(const std::string& name) const { return labels_.at(name); }

  QWidget* DataPanel;
  TRadioGroup *StaDynRadioGroup, *MaintainRadioGroup, *ModeRadioGroup, *RangeRadioGroup;
  TNumberEdit* AdjustEdit;
  QScrollBar *AdjustScrollBar, *SteerScrollBar;
  QCheckBox* AdjConCheckBox;
  QPushButton* AnalysisButton;
  TPaintBox *RearViewPaintBox, *SideViewPaintBox, *DataViewPaintBox;

protected:
  void FormSetUp() override;
  void DrawViews() override;
  void SideChanged() override;
  void BeforeHelp() override;

private:
  void StaDynRadioGroupClick();
  void MaintainRadioGroupClick();
  void ModeRadioGroupClick();
  void AdjustEditChange(double value);
  void AdjustScrollBarChange(int position);
  void AdjConCheckBoxClick();
  void SteerScrollBarChange(int position);
  void RangeRadioGroupClick();
  void AnalysisButtonClick();
  void ComputeKingpinAxes();
  void ComputeKingpinAdjustment();
  void Show(const std::string& name, double value, const char* suffix = "");
  void ShowPoint(const std::string& prefix, const t3Dpoint& p, const char* suffix);
  // A handler that runs while the form sets its controls, or before it is ready, does nothing.
  bool Quiet() const { return following_ || !Ready(); }

  steering::tKingpinTheory analysis_;
  std::map<std::string, QLabel*> labels_;
  bool following_ = false;
};
