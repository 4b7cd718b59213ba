#pragma once
// The force control dialog (mainwindow/compute/force_control.h): the members, side, problem,
// input force and torque and centre of pressure of the member-force computation, the
// forces of the file's last solution in the memo and a 3-D view with their vectors.
// Compute and Accept write the choices into the program-wide force options; Accept also
// keeps them as the restore point and answers whether force vectors can be computed.
//   TForceControlForm form; form.File = &file; platform::ShowModal(form);
//   if (form.Accepted) ... form.ForcePossible ...

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "geometry/display_options.h"
#include "platform/canvas.h"

class tGeometryUnit;
class TPaintBox;

class TForceControlForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TForceControlForm(QWidget* parent = nullptr);

  // The file whose last solution the forces are computed on; its force list is the memo's.
  tGeometryUnit* File = nullptr;
  bool Accepted = false;
  bool ForcePossible = false;
  const tForceDisplayOptions& Options() const { return options_; }

  struct tMemberControls {
    QCheckBox* Part;
    QCheckBox* Amount;
    TPaintBox* ColorBox;
  };
  std::array<tMemberControls, 7> Members;  // in tForceMember order
  std::array<TNumberEdit*, 6> InputEdits;  // X, Y, Z force; XY, YZ, ZX torque
  std::array<TNumberEdit*, 3> CenterEdits;
  QCheckBox* UsePointCheckBox;
  QLabel* ContactLabel;
  TRadioGroup* SideRadioGroup;
  TRadioGroup* ProblemRadioGroup;
  QLabel* CalculateForceLabel;
  QPushButton* WhyNotButton;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* ComputeButton;
  QPushButton* SwitchButton;
  QPushButton* PrintButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void BuildMembers();
  void BuildInputs();
  void FillControls();
  void ShowSide();
  void CheckForceReady(bool explain);
  void ComputeAndList();
  void PaintPartBox(int member, platform::Canvas& canvas);
  void PaintView(platform::Canvas& canvas);

  tForceDisplayOptions options_;
  bool filled_ = false;
  bool switched_ = false;
};
