#pragma once
// Asks the user for a name or a line of text.
//   TGetNameForm form; form.CaptionText = ...; form.DescripText = ...; form.NameText = n;
//   platform::ShowModal(form); if (form.Accepted) n = form.NameText;

#include <QLineEdit>

#include "core/forms/single_input_form.h"

class TGetNameForm : public TSingleInputForm {
  Q_OBJECT
public:
  explicit TGetNameForm(QWidget* parent = nullptr);

  // In: the text passed in; out: the edit's text, as typed.
  std::string NameText;

  QLineEdit* const NameEdit;

protected:
  void FormActivate() override;

private:
  void NameEditChange(const QString& text);
  bool filling_ = false;
};
