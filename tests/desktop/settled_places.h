#pragma once
// Where a window stands on a desktop whose window manager frames it, read as a user sees it
// once it stands still: its frame, and its own area inside the frame; and a window moved,
// a button pressed, as a user does it by hand. A hand's move on a busy machine may be lost
// before the window manager or the program has it: each waits until it was taken, and is
// made again when it was not, so that what a test judges is the program, not the load.

#include <functional>
#include <ostream>
#include <QAbstractButton>
#include <QRect>
#include <QStringList>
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
// the right where the screen has the room (else up and to the left); its place then. A drag
// the window manager did not take is made again from where the window stands.
tPlace DraggedByHand(QWidget& window);

// The hand's steps (xdotool's words: "mousemove x y", "mousedown 1" ...), made again until
// `taken` says the program has had them, the program's loop running meanwhile; false when
// it never had them.
bool ByHand(const QStringList& steps, const std::function<bool()>& taken);
// Presses the button as a hand does: the pointer on its middle, a click; made again until
// the button has felt the press.
void ClickByHand(QAbstractButton& button);

}  // namespace desktop
