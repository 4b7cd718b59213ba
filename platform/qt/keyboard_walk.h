#pragma once
// How the keyboard walks a window: Tab and Shift+Tab go from control to control and leave
// every grid (the arrows move from cell to cell inside it; Tab from a cell being edited takes
// the edit and leaves too), and in a window the program lays out itself, Tab goes through
// its controls in the order a user reads them.

#include <QWidget>

namespace platform {

// From now on Tab and Shift+Tab leave the window's grids, and those of every window shown
// later, and a grid's copy and paste keys copy and paste its cells (grid_clipboard.h).
// Calling it again changes nothing.
void LetTabLeaveGrids(QWidget& window);

// Puts Tab's order through the window's controls in the order a user reads them where they
// now stand: row by row from the top, left to right in a row; a panel is read where it
// stands, all its controls before what follows it. Hidden controls take their places too,
// for when they show.
void OrderTabsAsRead(QWidget& window);

}  // namespace platform
