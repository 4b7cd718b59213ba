#pragma once
// The steering-box ratio display (Utility > "&Example of box ratio"): a form with an
// empty steering-input panel, "&Done" and "&Help"; it computes nothing and is handed
// nothing.

#include "core/forms/dialog_form.h"

class TBoxRatioForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TBoxRatioForm(QWidget* parent = nullptr);

  QWidget* SteeringInputPanel;
  QPushButton* DoneButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
};
