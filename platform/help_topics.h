#pragma once
// The one door to the program's help: every Help button, F1 and the Help of a question show
// a topic by its help context number through the handler the main window installs (the
// help screen, mainwindow/shell/help_file.h). Without a handler (a tool, a test that
// installed none) asking for a topic does nothing. The handler is a hook of the program's
// state: its reset removes it.

#include <functional>

namespace platform {

using HelpHandler = std::function<void(int context)>;

// Installs a handler and returns the one it replaces.
HelpHandler InstallHelpHandler(HelpHandler handler);

// Shows the topic of that context, whatever the number: the handler says once what it
// cannot show.
void ShowHelpTopic(int context);

}  // namespace platform
