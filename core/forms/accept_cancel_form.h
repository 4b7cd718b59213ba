#pragma once
// Asks whether the changes made in a dialog are to be accepted.
//   TAcceptCancelForm form; form.Accepted = true;  // the answer suggested
//   platform::ShowModal(form); if (form.Accepted) ...
// Its close box, like every form's, is its Cancel.

#include <QCheckBox>

#include "core/forms/dialog_form.h"

class TAcceptCancelForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TAcceptCancelForm(QWidget* parent = nullptr);

  // In: the answer suggested; out: the answer (false after Cancel or the close box).
  bool Accepted = true;

  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  // Kept hidden; they mirror the default answer.
  QCheckBox* AcceptCheckBox;
  QCheckBox* CancelCheckBox;

protected:
  void FormActivate() override;

private:
  void AcceptButtonClick();
  void CancelButtonClick();
};
