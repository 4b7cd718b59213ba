#pragma once
// Asks whether the changes made in a dialog that the user closed by its close box
// are to be accepted.
//   TAcceptCancelForm form; form.Accepted = true;  // the answer if this is closed too
//   platform::ShowModal(form); if (form.Accepted) ...

#include <QCheckBox>

#include "core/forms/dialog_form.h"

class TAcceptCancelForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TAcceptCancelForm(QWidget* parent = nullptr);

  // In: the answer assumed when the form is closed by its close box; out: the answer.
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
