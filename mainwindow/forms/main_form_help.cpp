// The Help menu and the start screen's Read Me popup: each topic item writes its status
// text and shows its topic in the help screen, which every Help button of the program
// opens as well (the help handler installed here).

#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "core/forms/get_real_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/forms/help_screen_form.h"
#include "mainwindow/shell/help_file.h"
#include "mainwindow/shell/help_screen.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"

namespace {

// Shows the topic of a help context, whatever the number (a Map ID typed, a context read
// from the settings), the file read once; a missing, empty or damaged file, or a topic the
// file lacks, is said once with the topic and the file, and no screen is shown.
void ShowHelpScreen(int context) {
  const std::string file = HelpFilePath(MainWindowState.ProgramDir, platform::SettingsFilePath());
  const std::string topic = HelpTopicKey(context);
  tHelpTopic found = ReadHelpTopic(file, topic);
  if (found.Status != tHelpStatus::Found) {
    platform::ShowMessage(HelpProblemText(found, file, topic));
    return;
  }
  TLstHelp form;
  form.Topic = topic;
  form.TopicLines = std::move(found.Lines);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.Top = std::max(0, (screen->geometry().height() - form.height() - 40) / 2);
  platform::ShowModal(form);
}

}  // namespace

void TMainForm::ConnectHelpCommands() {
  TDialogForm::InstallHelpHandler(ShowHelpScreen);
  for (const tHelpCommand& command : HelpCommands())
    ConnectCommand(command.item, [this, command] {
      if (*command.status) SetStatusText(command.status);
      ShowHelpScreen(command.context);
    });
  ConnectCommand("HelpMapIDmenu", [this] {
    TGetRealForm form(this);
    form.CaptionText = "Get Map ID number";
    form.DescripText = "ZARiriz map ID";
    form.Value = 100.0;
    platform::ShowModal(form);
    if (!form.Accepted) return;
    const int context = MapIdContext(form.Value);
    SetStatusText("Help: Map ID " + std::to_string(context));
    ShowHelpScreen(context);
  });
  ConnectCommand("HelpDaxToDoMenu", [] { platform::ShowMessage(platform::Lines({"Help: Dax ToDo list", "Open Tarvix3ToDo.txt"})); });
}
