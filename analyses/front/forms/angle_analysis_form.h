#pragma once
// "Angles": the angle each link of a double A-arm corner makes with the kingpin axis, design
// and solved, and each A-arm's angle to it, as a report; the links turned about their pivots
// in a diagram, or one link over the faded solid model. Nothing reaches the file.

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include "analyses/front/angle_analysis.h"
#include "views/solid_sketch.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class tGeometryUnit;

class TAngleAnalysisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TAngleAnalysisForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tGeometryUnit* File = nullptr;  // the open file, to draw its solid model through

  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;
  QWidget *ButtonPanel, *SolidModelPanel;
  QPushButton *DoneButton, *PrintButton, *HelpButton;
  TRadioGroup* SideRadioGroup;
  QCheckBox *SolidModelCheckBox, *CenterCheckBox;
  TNumberEdit* MultipleEdit;
  QComboBox* SolidModelComboBox;

  const tAngleReport& Report() const { return report_; }
  const tSolidSketchView& SolidView() const { return view_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void AnalyseAngles();
  void DrawAngles(platform::Canvas& canvas);
  void DrawLinkOnSolidModel(platform::Canvas& canvas);
  bool Left() const { return SideRadioGroup->ItemIndex() == 1; }

  tAngleReport report_{};
  tSolidSketchView view_{};
  double baseScale_ = 0.8;
  int link_ = 1;  // 0 none, 1 to 5
  bool present_ = false, events_ = false;
};
