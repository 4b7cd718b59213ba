#pragma once
// Asks for a left and a right real value, showing the values passed in beside the
// edits. "&Done" and the close box accept (with the values last typed correctly);
// Cancel does not.
//   TGetRealLeftRightForm form; form.CaptionText = ...; form.LeftValue = l; ...
//   platform::ShowModal(form); if (form.Accepted) { l = form.LeftValue; r = form.RightValue; }

#include <QLabel>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TGetRealLeftRightForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGetRealLeftRightForm(QWidget* parent = nullptr);

  std::string CaptionText, DescripText;
  bool Accepted = false;
  double LeftValue = 0.0, RightValue = 0.0;

  QLabel* DescripLabel;
  QLabel* OriginalLeftLabel;
  QLabel* OriginalRightLabel;
  TNumberEdit* ValueLeftEdit;
  TNumberEdit* ValueRightEdit;
  QPushButton* UseButton;
  QPushButton* CancelButton;

protected:
  void FormActivate() override;
  void FormResize() override;
};
