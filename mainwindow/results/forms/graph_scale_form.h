#pragma once
// Asks for the vertical scale of one data graph: its minimum and maximum, each shown
// beside its original value. Accept and the close box keep the values typed, Cancel
// does not; a text that is no number only turns its edit red.
//   TGetGraphScaleForm form; form.CaptionText = ...; form.Minimum = ...; form.Maximum = ...;
//   platform::ShowModal(form); if (form.Accepted) ... form.Minimum, form.Maximum ...

#include <QLabel>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TGetGraphScaleForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGetGraphScaleForm(QWidget* parent = nullptr);

  std::string CaptionText;
  bool Accepted = true;
  double Minimum = 0.0, Maximum = 0.0;

  QLabel* MinimumLabel;
  QLabel* OriginalMinimumLabel;
  QLabel* MaximumLabel;
  QLabel* OriginalMaximumLabel;
  TNumberEdit* MinimumEdit;
  TNumberEdit* MaximumEdit;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
};
