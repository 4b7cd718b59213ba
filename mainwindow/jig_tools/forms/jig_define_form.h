#pragma once
// How the upper A-arm is held when its inner mounts slide: camber and caster by the
// arm's shape, or by camber shims and caster slugs with their values. Every opening
// starts from kind 0 with both values 0; the caller stores an accepted answer.
//   TGeoEditJigDefineForm form; platform::ShowModal(form);
//   if (form.Accepted) SetAssembleUpperConstraint(form.ConstraintKind, form.CamberShim, form.CasterSlug);

#include <QLabel>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"

class TGeoEditJigDefineForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoEditJigDefineForm(QWidget* parent = nullptr);

  bool Accepted = false;
  int ConstraintKind = 0;
  double CamberShim = 0.0, CasterSlug = 0.0;

  TRadioGroup* ConstrainRadioGroup;
  TNumberEdit* CamberShimEdit;
  TNumberEdit* CasterSlugEdit;
  QLabel* CamberShimLabel;
  QLabel* CasterSlugLabel;
  QLabel* CamberCommentLabel;
  QLabel* CasterCommentLabel;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;

protected:
  void FormActivate() override;

private:
  void ShowDefineOptions();
  bool eventsEnabled_ = false;
};
