#pragma once
// "Explain Kingpin": the axis the kingpin analysis adjusted, opened from its Analysis
// button with the joints, the current contact and camber and the side. How far the
// static hub centre, hub extension and contact stand from the axis, the axis's
// inclination and the kingpin and caster estimated from it; for the steer typed or
// scrolled, each point's rise against the estimate, the camber change, the Hub Cen and
// Hub Ext reports (one box each) and three views (Debug writes their values).

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "analyses/steering/kingpin_explain.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoKingpinExplainForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoKingpinExplainForm(QWidget* parent = nullptr);

  // Handed over by the kingpin analysis before the form is shown.
  t3Dpoint AdjB, AdjE, ContactIn;
  double CamberIn = 0.0;
  bool RightIn = true;

  const steering::tKingpinExplanation& Explanation() const { return explanation_; }
  // A value label by its name ("AxisHvalueLabel", "SlopeKLabel", ...).
  QLabel* ValueLabel(const std::string& name) const { return labels_.at(name); }

  QWidget* DataPanel;
  TNumberEdit* SteerEdit;
  QScrollBar* SteerScrollBar;
  QCheckBox* DebugCheckBox;
  QPushButton *HubCenButton, *HubExtButton;
  TPaintBox *PlanViewPaintBox, *RearViewPaintBox, *SideViewPaintBox;

protected:
  void FormSetUp() override;
  void DrawViews() override;
  void LayOutMore() override;

private:
  void SteerEditChange(double value);
  void SteerScrollBarChange(int position);
  void ExplainKingpinAxis();
  void ExplainSteering();
  void Show(const std::string& name, const std::string& text);

  steering::tKingpinExplanation explanation_;
  std::map<std::string, QLabel*> labels_;
  bool following_ = false;
};
