#pragma once
// "Independent Force analysis of ...": where the tire force of an independent corner acts
// on the chassis, with the instant axis, the tie-rod gap and the tie rod's share of the
// force, the corner's member-force listing and the corner in plan, rear and side view.
// It changes nothing in the open file; the input force of its member-force run stays in
// the program's force options.
//   TGeoIndepForcesForm form; form.File = &file; platform::ShowModal(form);

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/indep_forces.h"
#include "analyses/forces/indep_forces_views.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"

class TGeoIndepForcesForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoIndepForcesForm(QWidget* parent = nullptr);

  tGeometryUnit* File = nullptr;

  // The analysis as last computed.
  bool RightSide = true, Longitudinal = false, GeoEstimate = false;
  double Proportion = 0.0;
  int ScalePercent = 100;
  tIndepPoints Points;
  tIndepGeometry Geometry;
  tIndepForceValues Forces;
  tTieRodShare Share;

  std::map<std::string, QLabel*> Labels;
  TNumberEdit *ProporEdit, *MultipleEdit;
  QCheckBox *SAEunitsCheckBox, *GeoCheckBox;
  TRadioGroup *ForcesRadioGroup, *TierodRadioGroup, *SideRadioGroup;
  QPushButton *AimButton, *DoneButton, *PrintButton;
  TPaintBox *PaintBox1, *PlanPaintBox, *RearPaintBox, *SidePaintBox;
  QListWidget* ListBox1;
  QPlainTextEdit* Memo1;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void Recompute();
  void DefineGeometry();
  void ComputeForces();
  void ShowLabels();
  void DrawViews();
  void PaintView(int view, platform::Canvas& canvas);
  bool ready_ = false;
};
