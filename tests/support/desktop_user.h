#pragma once
// A user at the desktop: the program's own message boxes (the desktop handler) open in
// their own modal loop and are closed as a user closes them, pressing the default button
// (OK, or the safe answer of a question), while the window paints between the keys the
// user types (typing.h). What each box said is kept, with whether a paint of the
// program's widgets was under way when it opened: a box there runs its loop inside the
// paint, which is what a test of this kind catches.
//
//   ScopedDesktopMessageBoxes boxes;                   // the desktop handler, closed as a user closes it
//   OpenInstalledDialog(dialog, window, [&](QDialog& form) {
//     if (boxes.Close(form)) return;                   // a box the dialog opened
//     TypeKeyByKeyPainting(box, "100");
//     LeaveWithTabPainting(box);
//   });
//   boxes.Shown();                                     // each box: its text, inside a paint or not

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace testing_support {

struct tShownBox {
  std::string Text;
  bool InPaint = false;  // it opened while a paint was in progress
};

// While it lives, texts and questions reach the desktop's message boxes, and every
// message box that opens is read and closed by its default button once an event loop runs:
// its own, as the program runs it (a box a form script only shows is pressed when the loop
// next comes round, if it still stands); then the handler in effect before is back. What is said reaches the handler through a listener
// that passes it on unchanged, so that what a paint said is known whatever the handler
// makes of it (the routes a test makes later pass their texts on to it).
class ScopedDesktopMessageBoxes {
public:
  ScopedDesktopMessageBoxes();
  ~ScopedDesktopMessageBoxes();
  ScopedDesktopMessageBoxes(const ScopedDesktopMessageBoxes&) = delete;
  ScopedDesktopMessageBoxes& operator=(const ScopedDesktopMessageBoxes&) = delete;

  // For a form script (form_driver.h): a message box handed to it runs its own modal loop,
  // as the program runs it, and is closed there; true when the form was a message box.
  bool Close(QDialog& form);
  // Every box opened so far, in order.
  const std::vector<tShownBox>& Shown() const { return shown_; }
  // Every text and question said while a paint was in progress, in order, whenever and
  // however the handler said it then.
  const std::vector<std::string>& SaidInPaints() const { return saidInPaints_; }

private:
  std::vector<tShownBox> shown_;
  std::vector<std::string> saidInPaints_;
  std::unique_ptr<QObject> closer_;
  std::unique_ptr<platform::MessageHandler> previous_;
  std::unique_ptr<platform::MessageHandler> listener_;
  std::unique_ptr<platform::ScopedMessageRoute> route_;
};

}  // namespace testing_support
