#pragma once
// Messages and questions of the whole program. Model code reports through these
// routines only; what the user sees depends on the installed handler: message
// boxes in the program, standard error when headless, a script in tests.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <string_view>

namespace platform {

enum class MessageKind { Information, Note, Warning, Error };
enum class Answer { Ok, Yes, No, Cancel, Help };
enum class Buttons { YesNo, YesNoCancel, YesNoHelp, OkCancel };
// The caption of the button that gives the answer ("Yes").
const char* AnswerWord(Answer answer);

// Line break inside message and question texts.
inline constexpr const char* kLineBreak = "\n";

// A name for a file about to be saved, asked for with the desktop's save dialog.
struct SaveNameQuestion {
  std::string Title;      // "Save a 3-D Geometry file"
  std::string Filter;     // "*.GEM Geometry files (*.GEM *.gem)"
  std::string Folder;     // where the dialog opens; "" for the current folder
  std::string Extension;  // what a name typed without an extension takes ("gem")
  std::string Proposed;   // the name it offers
};

class MessageHandler {
public:
  virtual ~MessageHandler() = default;
  virtual void Show(MessageKind kind, const std::string& text) = 0;
  // safeAnswer is the answer taken when nobody can be asked.
  virtual Answer Ask(const std::string& text, Buttons buttons, Answer safeAnswer) = 0;
  // A plain text with the lines behind it that few users need (a list of what went wrong
  // inside): the program's boxes keep them behind a Details button. A handler that has
  // no place for them shows the text alone.
  virtual void ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details);
  virtual Answer AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                                Answer safeAnswer);
  // A text that is made only when it is read (see ShowMessageWhenRead); a handler that
  // shows everything makes it at once.
  virtual void ShowWhenRead(MessageKind kind, const std::function<std::string()>& make);
  // The name the user chose for a file to be saved; "" when they cancelled. A handler
  // that cannot ask gives "", as Cancel does.
  virtual std::string AskSaveName(const SaveNameQuestion& question);
};

void ShowMessage(const std::string& text, MessageKind kind = MessageKind::Information);
// As ShowMessage with the text that `make` returns, made only when it is read: a solved
// position keeps its diagnostics unmade and drops them when nobody will read its list, so
// a text of many numbers said at every position of a run costs nothing then.
void ShowMessageWhenRead(const std::function<std::string()>& make, MessageKind kind = MessageKind::Information);
Answer AskQuestion(const std::string& text, Buttons buttons, Answer safeAnswer);
// Yes/No question; true when the answer is Yes.
bool AskYesNo(const std::string& text, bool safeAnswerIsYes = false);
// A question with Yes, No and Help: Help shows the topic of `helpContext`
// (platform/help_topics.h) and the question stays open for its answer, which is Yes or No
// (safeAnswer when nobody can be asked). A handler whose box closes on Help (a script) has
// the topic shown here and the question asked again.
Answer AskWithHelp(const std::string& text, int helpContext, Answer safeAnswer);
// The help context of the question AskWithHelp is asking, 0 while it asks none: a box with
// a Help button shows that topic itself and stays open.
int QuestionHelpContext();
// OK/Cancel confirmation; true when the answer is OK. Headless, it is Cancel.
bool AskOkCancel(const std::string& text);
// The name chosen in the save dialog the question describes; "" when the user cancelled,
// or nobody could be asked.
std::string AskSaveName(const SaveNameQuestion& question);
// The same with details behind the text (see MessageHandler::ShowWithDetails).
void ShowMessageWithDetails(const std::string& text, const std::string& details,
                            MessageKind kind = MessageKind::Information);
bool AskYesNoWithDetails(const std::string& text, const std::string& details, bool safeAnswerIsYes = false);

// Installs a handler and returns the one it replaces (nullptr for the default).
std::unique_ptr<MessageHandler> InstallMessageHandler(std::unique_ptr<MessageHandler> handler);

// The handler that texts and questions reach now.
MessageHandler& CurrentMessageHandler();

// Sends texts and questions to a borrowed handler while it lives, then back to the one
// in effect before; the handler may pass them on to that one (take it with
// CurrentMessageHandler before the route is made). A computation routes its diagnostics
// into its own problem list this way, without allocating. Routes nest, and while one
// lives it takes precedence over InstallMessageHandler.
class ScopedMessageRoute {
public:
  explicit ScopedMessageRoute(MessageHandler& handler);
  ~ScopedMessageRoute();
  ScopedMessageRoute(const ScopedMessageRoute&) = delete;
  ScopedMessageRoute& operator=(const ScopedMessageRoute&) = delete;

private:
  MessageHandler* previous_;
};

// Gathers the texts of one action while it routes them here, so that the action ends
// with one box (ShowGathered) instead of a box per step or per file; questions still
// reach the user at once, through the handler in effect when the gathering began.
//   GatheredMessages said; { ScopedMessageRoute route(said); ... } said.ShowGathered("heading");
class GatheredMessages : public MessageHandler {
public:
  GatheredMessages() : user_(CurrentMessageHandler()) {}
  void Show(MessageKind kind, const std::string& text) override;
  Answer Ask(const std::string& text, Buttons buttons, Answer safeAnswer) override;
  void ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) override;
  Answer AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                        Answer safeAnswer) override;
  std::string AskSaveName(const SaveNameQuestion& question) override;
  const std::vector<std::string>& Texts() const { return texts_; }
  // One box of every text gathered, under the heading (none: no heading), of the gravest
  // kind gathered, with the details of those that had them; nothing when nothing was
  // said. The texts are then forgotten.
  void ShowGathered(const std::string& heading = "");

private:
  MessageHandler& user_;
  std::vector<std::string> texts_;
  std::vector<std::string> details_;
  MessageKind kind_ = MessageKind::Information;
};

// A dialog the user works in while an action gathers its texts (a value asked for in the
// middle of a computation) speaks to the user at once, as the action's questions do: while
// one of these lives, what any gathering is given goes straight on to the user it gathers for.
class ScopedDialogWithUser {
public:
  ScopedDialogWithUser();
  ~ScopedDialogWithUser();
  ScopedDialogWithUser(const ScopedDialogWithUser&) = delete;
  ScopedDialogWithUser& operator=(const ScopedDialogWithUser&) = delete;
};

// Runs one action whose texts are said together in one box at its end.
template <class Action>
void InOneBox(Action&& action, const std::string& heading = "") {
  GatheredMessages said;
  {
    ScopedMessageRoute route(said);
    action();
  }
  said.ShowGathered(heading);
}

// A paint of one of the program's own widgets is in progress while a ScopedPaint lives
// (the paint box makes one around its drawing). A box asked for then would open inside
// the paint, and again at every paint after it: a diagnostic found while drawing goes
// to the trace or the problem list, never to the user.
class ScopedPaint {
public:
  ScopedPaint();
  ~ScopedPaint();
  ScopedPaint(const ScopedPaint&) = delete;
  ScopedPaint& operator=(const ScopedPaint&) = delete;
};
bool PaintInProgress();

// Notices for the user found by work that runs at every paint and after every computation
// (the solid model the pictures show): model code holds them here, each text once, in the
// order found, and the window shows them. The program's paint boxes show what is held in
// one message once their paint is over, from the message loop.
void HoldNotice(const std::string& text);
bool NoticesHeld();
// The notices held, in the order found; none are held after.
std::vector<std::string> TakeHeldNotices();

// Called with the text of every box asked for while a paint is in progress (the
// scripted and the headless handlers ask it); the test programs make it fail the test.
using PaintMessageAlarm = std::function<void(const std::string& text)>;
// Installs an alarm and returns the one it replaces.
PaintMessageAlarm InstallPaintMessageAlarm(PaintMessageAlarm alarm);
// Sounds the alarm when a paint is in progress.
void CheckNotPainting(const std::string& text);

// Headless default: texts go to standard error, questions take their safe answer.
class StderrMessageHandler : public MessageHandler {
public:
  void Show(MessageKind kind, const std::string& text) override;
  Answer Ask(const std::string& text, Buttons buttons, Answer safeAnswer) override;
  void ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) override;
};

// The text with every byte that is not printable UTF-8 (control characters, broken
// sequences) shown as "?": a message may quote a line of a file that is not text.
// Line breaks and tabs stay.
std::string PrintableText(std::string_view text);

// Joins texts with kLineBreak: Lines({"a", "b"}) is "a\nb".
std::string Lines(std::initializer_list<std::string> lines);
std::string Lines(std::span<const std::string> lines);

}  // namespace platform
