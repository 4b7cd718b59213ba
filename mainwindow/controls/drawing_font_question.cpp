/*
 * Takes a name that begins with "Terminal" at once, since || stops there, and asks the user about
 * other names.
 */
#include "mainwindow/controls/drawing_font_question.h"

#include "platform/messages.h"

bool AcceptDrawingFont(const std::string& name) {
  return name.starts_with("Terminal") ||
         platform::AskYesNo(platform::Lines(
             {"The new font \"" + name + "\" is not \"Terminal\".",
              "Only the Terminal Font has the arrows indicating direction on the values.", "Do you want this font?"}));
}
