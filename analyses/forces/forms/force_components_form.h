#pragma once
// "Force Computations of ...": the short way to the member forces of the current file's
// solution. The input force and torque and the force problem typed here go into the
// program-wide force options at once (the parts and sides are those the force computation
// control chose); Compute runs the member forces over a 3-D view of the car, draws their
// vectors and lists them. The listing is the dialog's own: the file's force list stays
// as it is.
//   TGeoForceCompForm form; form.File = &file; platform::ShowModal(form);

#include <array>
#include <string>
#include <vector>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"

class tGeometryUnit;

class TGeoForceCompForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoForceCompForm(QWidget* parent = nullptr);

  tGeometryUnit* File = nullptr;
  platform::Font Font;
  // The dialog's force list: what its computations appended since the last Compute.
  std::vector<std::string> ForceList;

  std::array<TNumberEdit*, 6> InputEdits;  // X, Y, Z force; XY, YZ, ZX torque
  TRadioGroup* ProblemRadioGroup;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *ComputeButton, *SwitchButton, *PrintButton, *HelpButton;

  void ComputeAndList();

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  // The car in 3-D and one member-force computation drawn over it, appended to ForceList.
  void Draw3dView(platform::Canvas& canvas);
  // One member-force computation of the file's solution into ForceList (none: not drawn).
  void ComputeForces(platform::Canvas* canvas);
  bool filled_ = false, switched_ = false;
};
