#pragma once
// The command buttons of the edit panel beside the rows: Help (the topic of the edit
// number), Draw (solve and draw at the edit position), Sketch (the sketch computation)
// and Print (the panel's rows and design rows as a text for the print dialog).

#include <array>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// The help topic of edit number n, 0 for a number without one.
int EditHelpContext(int n);
// "&Help": the status line names the edit; the topic of the edit number is returned for
// the window to show, or 0 after a message saying that the edit has no help.
int EditHelpButtonClick(tMainWindowHooks& hooks);
// "&Draw" and "&Sketch".
void EditDrawButtonClick(tMainWindowHooks& hooks);
void EditSketchButtonClick(tMainWindowHooks& hooks);

// What the printout reads of the panel's controls.
struct tPrintoutRow {
  int Variable = -1;  // the row's code; rows below 1 are not printed
  std::string Label, X, Y, Z, Check;
};
struct tPrintoutDesignRow {
  std::string Label, Text;
  bool EditVisible = false;
};
struct tEditPrintout {
  std::string FileName, SideCaption, EditTitle;
  int EditNumber = 0;
  std::vector<std::string> Notes;              // the notes memo of the notes edit (40)
  std::array<tPrintoutRow, 10> Rows{};         // 1 to 9
  std::array<tPrintoutDesignRow, 7> Design{};  // 1 to 6
};
// Row n (1 to 9) as printed: the label padded to 30 characters, the three values side
// by side, two blanks and the check label; "Unknown n" outside 1 to 9.
std::string RowPrintLine(const tEditPrintout& panel, int n);
// Design row n (1 to 6): its label padded to 30 characters and, while its edit is
// shown, two blanks and the edit's text; "Unknown n" outside 1 to 6.
std::string DesignPrintLine(const tEditPrintout& panel, int n);
// The whole text of "&Print".
std::vector<std::string> EditPrintoutLines(const tEditPrintout& panel);
// "&Print" without a current file says so; true when there is one to print.
bool VerifyPrintFileOpen();
