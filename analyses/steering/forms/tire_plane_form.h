#pragma once
// "Tire Plane Analysis": one corner's steering axis measured in the chassis, in the tire
// plane (the upright re-posed with its wheel upright over the static contact point) and
// in the spinning tire (the same upright turned by the angle the wheel has rolled), with
// a plan and a side view of the last two. The frame is the analysis forms' (Side always
// shown, Multiple a real per cent). Nothing is handed back.

#include <map>
#include <string>
#include <QLabel>

#include "analyses/steering/tire_plane.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoTirePlaneForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoTirePlaneForm(QWidget* parent = nullptr);

  const steering::tTirePlaneResult& Result() const { return analysis_.Result(); }
  // A value label by its name ("StaticCasterLabel", "SpinAngleLabel", ...).
  QLabel* ValueLabel(const std::string& name) const { return labels_.at(name); }

  QWidget* DataPanel;
  TPaintBox *PaintBox1, *PaintBox2;

protected:
  void FormSetUp() override;
  void DrawViews() override;
  void SideChanged() override;

private:
  void Analyse();
  void Show(const std::string& name, double value, bool formed = true);
  void ShowPoint(const std::string& prefix, const t3Dpoint& p, bool formed);
  void ShowColumn(const std::string& column, const steering::tTirePlaneColumn& c);

  steering::tTirePlaneAnalysis analysis_;
  std::map<std::string, QLabel*> labels_;
};
