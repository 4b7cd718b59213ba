#pragma once
// The help topics the Help menu and the start screen's Read Me popup open: each item
// writes its status text (when it has one) and shows its topic, the help context number
// as the key of a topic of the program's help file (mainwindow/shell/help_file.h).

#include <span>
#include <string>

struct tHelpCommand {
  const char* item;    // the menu item's name
  const char* status;  // the status line's text, "" for none
  int context;
};

// Every topic item of the Help menu and of the Read Me popup, in menu order.
std::span<const tHelpCommand> HelpCommands();

// The key of a help context's topic in the help file.
inline std::string HelpTopicKey(int context) { return std::to_string(context); }

// The status line and the topic of "Map ID ...": the number typed, plus 0.1, rounded.
int MapIdContext(double typed);
