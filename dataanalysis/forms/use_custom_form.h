#pragma once
// The custom-limits dialog: a variable's plotted minimum and maximum beside its smallest
// and largest value. "&Use" takes each limit whose edit reads as a number (a red edit
// keeps its limit); Cancel changes nothing and leaves Accepted false.

#include <string>

#include "core/forms/dialog_form.h"
#include "dataanalysis/zep_feature_location.h"

class QLabel;
class TNumberEdit;

class TUseCustomForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TUseCustomForm(QWidget* parent = nullptr);

  std::string VariableText;
  double DataMinimum = 0.0, DataMaximum = 1.0;
  double CustomMinimum = 0.0, CustomMaximum = 1.0;  // in and out
  bool Accepted = false;

  QLabel *VariableLabel, *MinValueLabel, *MaxValueLabel;
  TNumberEdit *MinimumEdit, *MaximumEdit;
  QPushButton *UseButton, *CancelButton;

protected:
  void FormActivate() override;
};

// Shows the dialog on the request: true when "&Use" was pressed (the request then holds
// the limits taken).
bool AskCustomLimitsDialog(tCustomLimitsRequest& request);
