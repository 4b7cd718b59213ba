#pragma once
// Where a window stands between showings and across runs, kept in the State and the bounds
// of a form state string. The bounds are the window's own area, without the frame that a
// window manager puts round it: the one frame of reference in which the toolkit both
// reports a window and places it before the window manager has framed it. A window kept
// and put back through these two reopens where it was left, frame and all, whatever the
// window manager. (A frame corner handed back before the frame is known places the
// window's own area there: the window would climb by its title bar at every opening.)

#include <QSize>
#include <QWidget>

#include "core/parameter_string.h"

// The window's state into the record and, when it stands normal, its bounds; a maximised
// or minimised window leaves the normal bounds the record had.
void KeepWindowPlace(const QWidget& window, tParameterString& place);

enum class tWindowPlacing {
  None,       // the record keeps no usable place: the window stands as it was
  Maximized,  // state 2
  Sized,      // normal, at the kept size, but the kept corner is on no screen
  Placed,     // normal, at the kept bounds
};

// Puts a window that is about to show where the record keeps it. A normal window takes
// the kept size when it makes a usable window (50 to 16384 pixels each way), never below
// `least`, and the kept corner when the window then shows on a screen.
tWindowPlacing PutWindowInPlace(QWidget& window, const tParameterString& place, QSize least = {});
