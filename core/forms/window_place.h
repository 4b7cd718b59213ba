#pragma once
// Where a window stands between showings and across runs, kept in the State and the bounds
// of a form state string. The bounds are the window's own area, without the frame that a
// window manager puts round it: the one frame of reference in which the toolkit both
// reports a window and places it before the window manager has framed it. A window kept
// and put back through these two reopens where it was left, frame and all, whatever the
// window manager. (A frame corner handed back before the frame is known places the
// window's own area there: the window would climb by its title bar at every opening.)

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "core/parameter_string.h"

class QScrollArea;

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

// Every form stands with its frame on the available area of a screen, title bar and all,
// and with as much of it on the area as fits: a form larger than the area opens at the
// area's size, its controls laid out to it or, where they need more room than it has,
// scrolled, so that none is out of reach. A place kept on a screen that is gone opens on
// the screen there is. (The offscreen platform shows no screen a user sees: there windows
// keep the bounds they are given.)

// The bounds of a window's own area that put its frame (`frame` round the area) on the
// `available` area: moved no further than it must, and no larger than the area has room for.
QRect OnAvailableArea(const QRect& area, const QMargins& frame, const QRect& available);

// Puts the window, about to show or on show, on the available area of the screen it stands
// on most (the primary screen where it stands on none): shrunk to the area where it is
// larger, its controls scrolled where they then need more, and moved onto it. Once the
// window manager has framed it, again with the frame it has then.
void KeepOnAvailableArea(QWidget& window);

// Whether the window is being fitted to its screen now: a size it is given then is not the
// user's (a form's minimum-size warning is for a user who makes it smaller).
bool BeingFittedToScreen(const QWidget& window);

// The scroll area that holds the controls of a window too large for its screen, or null.
QScrollArea* ScrolledControls(const QWidget& window);
