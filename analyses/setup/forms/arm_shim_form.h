#pragma once
// The A-arm shim and caster-slug setup form: the forward and rearward camber shims and the
// caster slug of the upper arm, each in an edit or a bar of 1/32 steps, with the values of
// the corner before and after the change (analyses/setup/arm_shim_setup.h does the work).
// Co&mpute hands the delta record back and asks for a computation; Cancel and the close
// box hand nothing back. A solve that fails is said in the form's own status line.
//   TGeoZuvurOdizForm form; form.Setup.Record = ...; form.Setup.Deltas = ...;
//   form.Setup.Side = side; platform::ShowModal(form); if (form.Setup.Accepted) ...

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "analyses/setup/arm_shim_setup.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TGeoZuvurOdizForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoZuvurOdizForm(QWidget* parent = nullptr);

  tArmShimSetup Setup;

  // One shim row: its edit, bar and fraction label.
  struct tShimRow {
    TNumberEdit* Edit;
    QScrollBar* ScrollBar;
    QLabel* ValueLabel;
  };
  tShimRow CamberShimForward, CamberShimRearward, CasterSlug, AntidiveForward, AntidiveRearward;
  QCheckBox* CamberShimLockCheckBox;
  QLabel *FileNameLabel, *SolveStatusLabel;
  QLineEdit* DescriptionEdit;
  std::array<QLabel*, 14> ValueLabels;  // Original camber ... Static instant centre
  QWidget* ButtonPanel = nullptr;
  QPushButton *DoneButton, *ComputeButton, *CancelButton, *ZeroButton, *SetupButton;
  QCheckBox* ArcCheckBox;

  // The handlers, named after their controls.
  void ComputeButtonClick();
  void CancelButtonClick();
  void CamberShimEditChange(tCamberShim shim, double value);
  void CamberShimScrollBarChange(tCamberShim shim, int position);
  void CamberShimLockCheckBoxClick();
  void CasterSlugEditChange(double value);
  void CasterSlugScrollBarChange(int position);

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  tShimRow NewShimRow(QWidget* panel, const char* name, const char* caption, int top);
  tShimRow& Row(tCamberShim shim) { return shim == tCamberShim::Forward ? CamberShimForward : CamberShimRearward; }
  // The bar and fraction label of a row show the value, its handler kept out.
  void ShowBarAndLabel(tShimRow& row, double value);
  void ShowShimValues();
  // The value labels and the status line from the last solve.
  void ShowSolvedValues();

  bool guard_ = false;  // the handlers act only while it is on
};
