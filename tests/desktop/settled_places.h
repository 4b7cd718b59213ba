#pragma once
// Where a window stands on a desktop whose window manager frames it, read as a user sees it
// once it stands still: its frame, and its own area inside the frame; and a window moved
// as a user moves it.

#include <ostream>
#include <QRect>
#include <QWidget>

namespace desktop {

struct tPlace {
  QRect Frame, Area;
  bool operator==(const tPlace&) const = default;
};
std::ostream& operator<<(std::ostream& out, const tPlace& place);

// Where the window stands now, as the window system has it.
tPlace PlaceOf(const QWidget& window);
// The place of the window once the window manager has framed it (the frame round its own
// area on every side) and it stands still; a test failure when it never does.
tPlace Settled(QWidget& window);
// Drags the window by the middle of its title bar, as a user moves it, a little down and to
// the right where the screen has the room (else up and to the left); its place then.
tPlace DraggedByHand(QWidget& window);

}  // namespace desktop
