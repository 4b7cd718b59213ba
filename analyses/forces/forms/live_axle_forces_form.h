#pragma once
// "Live Axle Force analysis of ...": the link and jacking forces of a live rear axle
// under a unit load, its roll axis and roll centre, the listing, and the axle in plan,
// rear and side view, with the analysis options. It works on its own copy of the record
// and hands nothing back.
//   TGeoRearAxleForcesForm form; form.Record = record; platform::ShowModal(form);

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/live_axle_forces.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoRearAxleForcesForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRearAxleForcesForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tLiveAxleOptions Options;
  int ScalePercent = 100;
  tLiveAxleGeometry Geometry;
  tLiveAxleSolution Solution;

  std::map<std::string, QLabel*> Labels;
  QCheckBox *OptionCheckBox, *PitchCheckBox, *SAEunitsCheckBox, *SAEswapCheckBox;
  TRadioGroup *ThirdLinkRadioGroup, *ForceRadioGroup;
  TNumberEdit* MultipleEdit;
  QPushButton *DoneButton, *PrintButton, *PlotButton;
  QPlainTextEdit* Memo1;
  TPaintBox *PlanPaintBox, *RearPaintBox, *SidePaintBox;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void Recompute(bool solve = true);
  void ShowResults();
  void DrawAxle();
  void PaintView(int view, platform::Canvas& canvas);
  bool OnlyWithALateralLocator();
  bool ready_ = false;
  bool refused_ = false;  // not a live axle with a Panhard rod: nothing is computed
};
