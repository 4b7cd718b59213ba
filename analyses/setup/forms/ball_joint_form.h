#pragma once
// The ball-joint calculator (Utility > "Ball &Joint calculator"): the tip's position,
// the stud's two inclinations and its length typed in, the joint's centre computed and
// the stud drawn in plan, side and front views at every good edit. It starts from the
// calculator's own values each time it opens and writes nothing back.
//   TBallJointForm form; platform::ShowModal(form);

#include <QLabel>

#include "analyses/setup/ball_joint_calculator.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"

class TBallJointForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TBallJointForm(QWidget* parent = nullptr);

  // What the edits hold and the centre they give.
  const tBallJointInput& Input() const { return input_; }
  const tBallJointCentre& Centre() const { return centre_; }

  TNumberEdit* TipXEdit;
  TNumberEdit* TipYEdit;
  TNumberEdit* TipZEdit;
  TNumberEdit* ForeAftEdit;
  TNumberEdit* LateralEdit;
  TNumberEdit* LengthEdit;
  QLabel* XLabel;
  QLabel* YLabel;
  QLabel* ZLabel;
  TPaintBox* PlanPaintBox;
  TPaintBox* SidePaintBox;
  TPaintBox* FrontPaintBox;
  QPushButton* DoneButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;

private:
  // A good number typed into the edit of `field`: taken when the stud can have it.
  void ValueEdited(TNumberEdit* edit, double tBallJointInput::*field, double value);
  void ShowCentre();

  tBallJointInput input_;
  tBallJointCentre centre_;
};
