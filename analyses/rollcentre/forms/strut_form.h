#pragma once
// Analysis > "MacPherson Strut analysis": one corner's strut at the design and at the
// solved position in a rear and a side view, with the upper chassis point carried by the
// solved upright to check that the strut axis stayed fixed in it. Nothing is written back.

#include <map>
#include <string>
#include <QLabel>
#include <QPushButton>

#include "analyses/rollcentre/rc_strut.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoMacStrutForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoMacStrutForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tStrutAnalysis Strut;

  QWidget *ButtonPanel, *DataPanel;
  QPushButton *DoneButton, *HelpButton;
  TNumberEdit* MultipleEdit;
  TRadioGroup* SideRadioGroup;
  TPaintBox *RearViewPaintBox, *SideViewPaintBox;

  // A value label by name ("StaticLengthLabel", "VerifyXLabel"); nullptr for none.
  QLabel* LabelNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ComputeStrut();

  std::map<std::string, QLabel*> labels_;
  bool activated_ = false, computed_ = false;
};
