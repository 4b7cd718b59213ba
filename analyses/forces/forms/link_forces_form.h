#pragma once
// "Suspension link forces for ...": the forces along the A-arms and the jacking force of a
// load at the tire, per side in the rear view, verified against the instant centres, the
// solver's chassis totals and the springs, and the right wheel in three dimensions
// (analyses/forces/link_forces.h). It works on its copy of the record and hands nothing
// back.
//   TGeoForceForm form; form.Forces.Record = record; platform::ShowModal(form);

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/link_forces.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"

class TGeoForceForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoForceForm(QWidget* parent = nullptr);

  tLinkForces Forces;
  platform::Font Font;

  TNumberEdit *XforceEdit, *YforceEdit, *ZforceEdit, *AxleEdit, *TorqueEdit, *RightSideForceEdit;
  QPushButton *ComputeButton, *VerifyButton, *SpringButton, *ThreeDimButton, *VantelButton, *DoneButton;
  QCheckBox* DebugCheckBox;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;
  std::map<std::string, QLabel*> Labels;  // the value labels, by name

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  // Shows what the model holds: labels with their check colours, the memo, the picture.
  void ShowResults();
  bool filled_ = false;
};
