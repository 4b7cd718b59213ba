#pragma once
// The boxes of the desktop: one box for each thing the user does, and none inside a paint.
// A box opened inside a paint would run a message loop inside it (the window's painter
// still active), and every paint after it would open the box again. A handler that shows
// boxes derives from PaintSafeBoxes: while a paint is in progress it keeps the texts,
// answers a question with its safe answer and keeps the question with the answer taken;
// once the paint is over it says them in one box. A handler whose boxes wait for the
// message loop (the desktop's) keeps what is said outside paints as well, and says it
// with what the paints the same action caused say, in one box, once the program is back
// in the loop; a question, or a dialog about to open, first says what waits.
// A redraw repeats what its picture says: a text the paints have said is not said again
// by the paints after it until the user begins a new edit of a value, and a dialog keeps
// its own record of what its paints said. While the user types a value, what the paints
// say of the value in force belongs to the edit, which says it when the box is left.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace platform {

class PaintSafeBoxes : public MessageHandler {
public:
  PaintSafeBoxes();
  ~PaintSafeBoxes() override;
  void Show(MessageKind kind, const std::string& text) final;
  Answer Ask(const std::string& text, Buttons buttons, Answer safeAnswer) final;
  void ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) final;
  Answer AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                        Answer safeAnswer) final;

  // Says in one box what waits, unless a paint is still in progress (then the handler
  // arranges to say it later).
  void SayWhatWaits();

protected:
  // One box of a text (with its details behind it, when any), never inside a paint.
  virtual void ShowBox(MessageKind kind, const std::string& text, const std::string& details) = 0;
  virtual Answer AskBox(const std::string& text, const std::string& details, Buttons buttons, Answer safeAnswer) = 0;
  // Arranges for `say` (SayWhatWaits, while this handler lives) to run once the paint in
  // progress has ended and its caller has returned, and, for a handler whose boxes wait for
  // the loop, after the paints that were asked for before it.
  virtual void SayLater(std::function<void()> say) = 0;
  // Whether what is said outside paints waits for the loop too.
  virtual bool WaitsForTheLoop() const { return false; }

private:
  void ArrangeSaying();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Says now what waits for the loop in the handler in force (a dialog about to open, the
// program about to end).
void SayWhatWaits();

// A user's edit of a value has begun (`edit` takes the texts the paints say while it
// lasts, nullptr: it has ended). What the paints said before is forgotten: the new value
// may call for it again.
void PaintTextsBelongToEdit(MessageHandler* edit);
// The edit under way, if any.
MessageHandler* EditTakingPaintTexts();
// The edit ends: the texts the paints kept that have not been said yet are handed to it
// now, to be said with its own.
void HandPaintTextsTo(MessageHandler& edit);
// The edit's box is gone: nothing is handed to it any more, also after the dialogs opened
// meanwhile have closed.
void EditIsGone(MessageHandler* edit);

// A modal dialog keeps its own record of what its paints said while it lives: its
// pictures have not said anything yet, and the window under it is told nothing twice
// when it paints again after the dialog has closed.
class ScopedDialogPaintTexts {
public:
  ScopedDialogPaintTexts();
  ~ScopedDialogPaintTexts();
  ScopedDialogPaintTexts(const ScopedDialogPaintTexts&) = delete;
  ScopedDialogPaintTexts& operator=(const ScopedDialogPaintTexts&) = delete;

private:
  friend void EditIsGone(MessageHandler* edit);
  std::vector<std::string> said_;
  MessageHandler* edit_;
  ScopedDialogPaintTexts* outer_;
};

}  // namespace platform
