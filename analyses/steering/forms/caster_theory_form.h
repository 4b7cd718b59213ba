#pragma once
// "Caster Analysis": one side's steering axis measured in the static geometry, at the
// current position and re-posed in the tire plane; the upright steered by the steer
// input with its camber, toe, camber rate and the caster estimated from it; a plan and
// a side view, and (from 800 wide) the graph of the steer sweep made at activation.
// The jig check and Help's estimate each say their text in one box. Nothing is handed back.

#include <map>
#include <string>
#include <QLabel>
#include <QScrollBar>

#include "analyses/steering/caster_theory.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoCasterTheoryForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoCasterTheoryForm(QWidget* parent = nullptr);

  const steering::tCasterTheory& Analysis() const { return analysis_; }
  double SteerInput() const { return steer_; }
  // A value label by its name ("StaticCasterLabel", "SteerHxLabel", ...).
  QLabel* ValueLabel(const std::string& name) const { return labels_.at(name); }

  QWidget* DataPanel;
  TNumberEdit* SteerEdit;
  QScrollBar* SteerScrollBar;
  QPushButton* JigButton;
  TPaintBox *PlanViewPaintBox, *SideViewPaintBox, *DataPaintBox;

protected:
  void FormSetUp() override;
  void DrawViews() override;
  void SideChanged() override;
  void BeforeHelp() override;

private:
  void SteerEditChange(double value);
  void SteerScrollBarChange(int position);
  void JigButtonClick();
  void SteerTo(double value);
  void ShowValues();
  void Show(const std::string& name, double value);
  void ShowPoint(const std::string& prefix, const t3Dpoint& p);

  steering::tCasterTheory analysis_;
  std::map<std::string, QLabel*> labels_;
  double steer_ = 0.0;
  bool following_ = false;  // one steer control is following the other
};
