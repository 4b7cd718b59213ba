#pragma once
// Analysis > Roll Centers ... > "Roll Center stability - Geometric method": one side of a
// double A-arm car at its solved position, its arms, front- and side-view instant centres
// and the first and second derivatives of the ball joints, the locked wheel and the
// roll-centre height; either arm length may be typed or scrolled (half to two and a half
// times the computed length) to see the derivatives change. Nothing is written back.

#include <map>
#include <string>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/rollcentre/rc_stable_derivatives.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoRCstableDerivativeForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCstableDerivativeForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tStableDerivatives Derivatives;

  QPushButton *DoneButton, *HelpButton;
  TRadioGroup* SideRadioGroup;
  QWidget *DerivativePanel, *DifferencePanel;
  TNumberEdit *UpperEdit, *LowerEdit;
  QScrollBar *UpperScrollBar, *LowerScrollBar;

  // A value label by its name (nullptr for none).
  QLabel* LabelNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ComputeAll();
  void ShowArms();
  void ShowDerivatives();
  void ScrollBarChange(bool upper, int position);

  std::map<std::string, QLabel*> labels_;
  bool userControl_ = false;
  bool armMessagesSaid_ = false;
};
