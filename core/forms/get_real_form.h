#pragma once
// Asks the user for one real value, showing the value passed in beside the edit.
//   TGetRealForm form; form.CaptionText = ...; form.DescripText = ...; form.Value = v;
//   platform::ShowModal(form); if (form.Accepted) v = form.Value;

#include "core/forms/number_edit.h"
#include "core/forms/single_input_form.h"

class TGetRealForm : public TSingleInputForm {
  Q_OBJECT
public:
  explicit TGetRealForm(QWidget* parent = nullptr);

  // In: the value passed in; out: the last text of the edit that read as a number
  // (Cancel does not restore it; the caller ignores it when not Accepted).
  double Value = 0.0;

  TNumberEdit* const ValueEdit;

protected:
  void FormActivate() override;

private:
  void ValueEditChange(double value) { Value = value; }
};
