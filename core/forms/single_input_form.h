#pragma once
// The layout and answer of the one-value input forms (a real, a name): a line of
// description, the captioned edit, the original value beneath it, and Done, Cancel
// and Help. Done and the close box accept, Cancel does not.

#include <QLabel>
#include <QString>
#include <string>

#include "core/forms/dialog_form.h"

class TSingleInputForm : public TDialogForm {
  Q_OBJECT
public:
  // In: the window caption and the line shown at the top.
  std::string CaptionText;
  std::string DescripText;
  // Out: true after Done and after the close box, false after Cancel.
  bool Accepted = false;

protected:
  struct Texts {
    QString editCaption;  // "&Value"
    QString acceptHint;   // hint of Done
    QString cancelHint;   // hint of Cancel
  };
  TSingleInputForm(QWidget* parent, QWidget* edit, const Texts& texts);

  // Shows the caption, description and "Original " text; Accepted starts true.
  void ActivateWith(const QString& originalText);

  QWidget* const InputEdit;  // the edit the subclass passed in
  QLabel* DescripLabel;
  QLabel* OriginalLabel;
  QPushButton* DoneButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

private:
  void DoneButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();
};
