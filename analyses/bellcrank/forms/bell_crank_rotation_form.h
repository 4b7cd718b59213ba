#pragma once
// "Bell Crank Rotation analysis": how far a side's bell crank has turned at the solved
// position, at its rod end, spring end and shock end, with the turn per unit of spring and
// shock travel (analyses/bellcrank/bell_crank_rotation.h). The value labels carry the
// model's label names; panels of members that do not act on the crank are hidden.
// Nothing is handed back.

#include <QLabel>
#include <QPushButton>

#include "analyses/bellcrank/bell_crank_rotation.h"
#include "core/forms/dialog_form.h"
#include "core/forms/radio_group.h"

class TGeoBellCrankRotationForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoBellCrankRotationForm(QWidget* parent = nullptr);

  tBellCrankRotation Rotation;  // its Record is handed in by the opener

  QPushButton *DoneButton, *HelpButton, *VerifyButton;
  TRadioGroup* SideRadioGroup;
  QWidget *RodPanel, *SpringPanel, *ShockPanel;

  // The value label of that name (throws when there is none).
  QLabel* ValueLabel(const char* name) const;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ShowResults();
  bool activated_ = false;
};
