#pragma once
// "Help Screen": one topic of the program's help file as lines in a list, which the
// user can print. The opener sets the file, the topic and the top, then shows it:
//   TLstHelp form; form.HelpFileName = path; form.Topic = "1801"; form.Top = 40;
//   platform::ShowModal(form);
// A missing file or topic is said once, and the list keeps what it held.

#include <QListWidget>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"

class TLstHelp : public TDialogForm {
  Q_OBJECT
public:
  explicit TLstHelp(QWidget* parent = nullptr);

  std::string HelpFileName;
  std::string Topic;  // at most 13 characters
  int Top = 0;

  QPushButton* QuitButton;
  QPushButton* PrintButton;
  QListWidget* HelpList;

  // The lines the list shows.
  std::vector<std::string> Lines() const;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void PrintButtonClick();
};
