#pragma once
// What a keyboard user meets wrong in a window as it stands, found by pressing the keys:
//   - a control Tab never reaches (enabled and shown, it takes the focus from Tab), or that
//     Shift+Tab never reaches;
//   - a grid (or a memo that types Tab, left with Ctrl+Tab) that keeps the focus;
//   - in a window the program lays out itself, two controls of one panel that Tab reaches
//     against their reading order (one in the same row left of the other, or above it in
//     its column);
//   - an Alt letter of a control (a button's, a caption's, a page's) that is also the letter
//     of one of the window's menus, or two menus of the bar on one letter.
// Each fault names the window's class, so that a table of the clashes whose two captions
// the program was given can be kept apart from those it chose itself.

#include <QWidget>
#include <string>
#include <vector>

namespace testing_support {

// The faults of the Tab and Shift+Tab walks through the window and of its reading order.
// The window is made active; the focus ends where it began.
std::vector<std::string> TabWalkFaults(QWidget& window);

// Every clash of the window's Alt letters, as "Alt+G: button GeoControlDialogButton
// "&Geometry control" and menu "&Graph"".
std::vector<std::string> AltLetterClashes(const QWidget& window);

// Both, but for the clashes whose two captions the program was given as they stand (those
// are kept, and listed in keyboard_faults.cpp with where each caption comes from).
std::vector<std::string> KeyboardFaults(QWidget& window);

}  // namespace testing_support
