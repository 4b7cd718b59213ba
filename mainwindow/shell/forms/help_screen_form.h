#pragma once
// "Help Screen": one topic of the program's help file as lines in a list, which the
// user can print. The opener looks the topic up (mainwindow/shell/help_file.h) and hands
// it over with its top; the screen reads no file itself, so a topic that could not be
// found is said by the opener and no screen opens:
//   TLstHelp form; form.Topic = "1801"; form.TopicLines = found.Lines; form.Top = 40;
//   platform::ShowModal(form);

#include <QListWidget>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"

class TLstHelp : public TDialogForm {
  Q_OBJECT
public:
  explicit TLstHelp(QWidget* parent = nullptr);

  std::string Topic;  // at most 13 characters
  std::vector<std::string> TopicLines;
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
