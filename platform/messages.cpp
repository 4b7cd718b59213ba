/*
 * Brings messages and questions to the handler that shows or answers them. ShowMessage,
 * AskQuestion and their variants with details clean their texts with PrintableText and hand them
 * to Current(), which picks the thread's route, then the installed handler, then standard error.
 * GatheredMessages holds back what it is shown until ShowGathered sends it on as one message,
 * while questions pass straight through. The handler, the held notices and the counts of paints
 * and dialogs are shared by the whole program; only the route is per thread.
 */
#include "platform/messages.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/help_topics.h"
#include "platform/program_state.h"
#include "platform/text_characters.h"

namespace platform {
namespace {

std::unique_ptr<MessageHandler>& Installed() {
  static std::unique_ptr<MessageHandler> handler;
  return handler;
}

// The handler of the innermost living route of this thread; none outside every route.
// Routes are per thread: a solver's worker sends its positions' texts to its own lists.
MessageHandler*& Routed() {
  thread_local MessageHandler* routed = nullptr;
  return routed;
}

// Looked up anew for each message, so a handler installed or a route opened between two messages
// takes effect with the second.
MessageHandler& Current() {
  if (MessageHandler* routed = Routed()) return *routed;
  static StderrMessageHandler fallback;
  auto& installed = Installed();
  return installed ? *installed : static_cast<MessageHandler&>(fallback);
}

const char* KindWord(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return "error";
    case MessageKind::Warning: return "warning";
    case MessageKind::Note: return "note";
    case MessageKind::Information: break;
  }
  return "information";
}

}  // namespace

const char* AnswerWord(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "OK";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Cancel: return "Cancel";
    case Answer::Help: return "Help";
  }
  return "?";
}

// Gives the length in bytes of the UTF-8 character starting at i, or 0 if no printable one starts
// there; i must be inside the text. For the bytes C3 A9 the lead C3 asks for two bytes, A9 is a
// valid continuation, and the result is 2. A C3 at the very end gives 0.
std::size_t PrintableCharacterLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    const bool control = lead < 0x20 || lead == 0x7F;
    return !control || lead == '\n' || lead == '\t' || lead == '\r' ? 1 : 0;
  }
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  // This bound must come first: the tests below read the bytes after the lead.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF are not text.
  if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0) ||
      (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90))
    return 0;
  // The C1 controls U+0080 to U+009F.
  if (lead == 0xC2 && byte(i + 1) < 0xA0) return 0;
  return length;
}

namespace {

// A count rather than a flag, so that the end of a nested paint does not end the outer one.
int& PaintDepth() {
  static int depth = 0;
  return depth;
}

PaintMessageAlarm& Alarm() {
  static PaintMessageAlarm alarm;
  return alarm;
}

}  // namespace

ScopedPaint::ScopedPaint() { ++PaintDepth(); }
ScopedPaint::~ScopedPaint() { --PaintDepth(); }
bool PaintInProgress() { return PaintDepth() > 0; }

namespace {

// The notices model code found for the user, not shown yet.
struct tHeldNotices {
  std::vector<std::string> Texts;
  void Reset() { Texts.clear(); }
};

tHeldNotices HeldNotices;
[[maybe_unused]] const bool heldNoticesRegistered = RegisterProgramState([] { HeldNotices.Reset(); });

}  // namespace

// A text already held is not added again, so a notice found many times is shown once, in the place
// where it first came up.
void HoldNotice(const std::string& text) {
  std::vector<std::string>& held = HeldNotices.Texts;
  if (std::find(held.begin(), held.end(), text) == held.end()) held.push_back(text);
}

bool NoticesHeld() { return !HeldNotices.Texts.empty(); }

// Leaves the list empty before the caller shows anything, so a notice held meanwhile waits for the
// next taking.
std::vector<std::string> TakeHeldNotices() { return std::exchange(HeldNotices.Texts, {}); }

PaintMessageAlarm InstallPaintMessageAlarm(PaintMessageAlarm alarm) { return std::exchange(Alarm(), std::move(alarm)); }

// Only tells the alarm, if one is installed; the message itself still goes ahead.
void CheckNotPainting(const std::string& text) {
  if (PaintInProgress() && Alarm()) Alarm()(text);
}

std::string PrintableText(std::string_view text) {
  // Most texts are plain ASCII lines: those pass whole, without the sequence walk.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x20 && u < 0x7F) || c == '\n';
  });
  if (plain) return std::string(text);
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = PrintableCharacterLength(text, i);
    if (length == 0) {
      shown += '?';
      // Only one byte is passed over, so a broken sequence does not swallow what follows: C3
      // before the letter B becomes "?B".
      ++i;
    } else {
      shown.append(text.substr(i, length));
      i += length;
    }
  }
  return shown;
}

void ShowMessage(const std::string& text, MessageKind kind) { Current().Show(kind, PrintableText(text)); }

// The text exists only once make has run, so it is cleaned here; ShowMessageWhenRead passes make
// on as it is.
void MessageHandler::ShowWhenRead(MessageKind kind, const std::function<std::string()>& make) {
  Show(kind, PrintableText(make()));
}

void ShowMessageWhenRead(const std::function<std::string()>& make, MessageKind kind) {
  Current().ShowWhenRead(kind, make);
}

Answer AskQuestion(const std::string& text, Buttons buttons, Answer safeAnswer) {
  return Current().Ask(PrintableText(text), buttons, safeAnswer);
}

std::string MessageHandler::AskSaveName(const SaveNameQuestion&) { return ""; }

std::string AskSaveName(const SaveNameQuestion& question) {
  CheckNotPainting(question.Title);
  return Current().AskSaveName(question);
}

// Every answer but Yes counts as no.
bool AskYesNo(const std::string& text, bool safeAnswerIsYes) {
  return AskQuestion(text, Buttons::YesNo, safeAnswerIsYes ? Answer::Yes : Answer::No) == Answer::Yes;
}

namespace {

int& AskedHelp() {
  static int context = 0;
  return context;
}

// The help context of the question being asked, the one of an outer question again after it.
class tScopedQuestionHelp {
public:
  explicit tScopedQuestionHelp(int context) : outer_(std::exchange(AskedHelp(), context)) {}
  ~tScopedQuestionHelp() { AskedHelp() = outer_; }
  tScopedQuestionHelp(const tScopedQuestionHelp&) = delete;
  tScopedQuestionHelp& operator=(const tScopedQuestionHelp&) = delete;

private:
  int outer_;
};

// A script that answers Help and nothing else would ask for ever.
constexpr int kMostHelpPresses = 100;

}  // namespace

int QuestionHelpContext() { return AskedHelp(); }

// Help shows the topic and asks the same question again: the answers Help, then Yes, give one
// topic, two questions and Yes. An answer other than Yes, No or Help, or Help at every asking up
// to the limit, gives safeAnswer.
Answer AskWithHelp(const std::string& text, int helpContext, Answer safeAnswer) {
  const tScopedQuestionHelp asking(helpContext);
  for (int presses = 0; presses < kMostHelpPresses; ++presses) {
    const Answer answer = AskQuestion(text, Buttons::YesNoHelp, safeAnswer);
    if (answer == Answer::Yes || answer == Answer::No) return answer;
    if (answer != Answer::Help) break;
    ShowHelpTopic(helpContext);
  }
  return safeAnswer;
}

bool AskOkCancel(const std::string& text) {
  return AskQuestion(text, Buttons::OkCancel, Answer::Cancel) == Answer::Ok;
}

void MessageHandler::ShowWithDetails(MessageKind kind, const std::string& text, const std::string&) {
  Show(kind, text);
}

Answer MessageHandler::AskWithDetails(const std::string& text, const std::string&, Buttons buttons,
                                      Answer safeAnswer) {
  return Ask(text, buttons, safeAnswer);
}

void ShowMessageWithDetails(const std::string& text, const std::string& details, MessageKind kind) {
  Current().ShowWithDetails(kind, PrintableText(text), PrintableText(details));
}

bool AskYesNoWithDetails(const std::string& text, const std::string& details, bool safeAnswerIsYes) {
  const Answer safe = safeAnswerIsYes ? Answer::Yes : Answer::No;
  return Current().AskWithDetails(PrintableText(text), PrintableText(details), Buttons::YesNo, safe) == Answer::Yes;
}

// The caller owns the handler returned, and dropping it destroys it. Installing null brings back
// the output to standard error.
std::unique_ptr<MessageHandler> InstallMessageHandler(std::unique_ptr<MessageHandler> handler) {
  auto previous = std::move(Installed());
  Installed() = std::move(handler);
  return previous;
}

MessageHandler& CurrentMessageHandler() { return Current(); }

// The route does not own the handler, which must outlive it. Routes must end on their own thread
// and in the reverse order of their making, since each puts back the one it found.
ScopedMessageRoute::ScopedMessageRoute(MessageHandler& handler) : previous_(Routed()) { Routed() = &handler; }

ScopedMessageRoute::~ScopedMessageRoute() { Routed() = previous_; }

namespace {

int& DialogsWithUser() {
  static int open = 0;
  return open;
}

}  // namespace

ScopedDialogWithUser::ScopedDialogWithUser() { ++DialogsWithUser(); }
ScopedDialogWithUser::~ScopedDialogWithUser() { --DialogsWithUser(); }

// With a dialog open the user gets the text at once. Otherwise it is kept, and kind_ rises to the
// greatest value seen, so the order of the values in MessageKind decides which kind the joined
// message has.
void GatheredMessages::Show(MessageKind kind, const std::string& text) {
  if (DialogsWithUser() > 0) {
    user_.Show(kind, text);
    return;
  }
  texts_.push_back(text);
  if (static_cast<int>(kind) > static_cast<int>(kind_)) kind_ = kind;
}

Answer GatheredMessages::Ask(const std::string& text, Buttons buttons, Answer safeAnswer) {
  return user_.Ask(text, buttons, safeAnswer);
}

std::string GatheredMessages::AskSaveName(const SaveNameQuestion& question) { return user_.AskSaveName(question); }

void GatheredMessages::ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) {
  if (DialogsWithUser() > 0) {
    user_.ShowWithDetails(kind, text, details);
    return;
  }
  // Show keeps the text and the kind; the details go into a list of their own, which has no entry
  // for texts that came without any.
  Show(kind, text);
  details_.push_back(details);
}

Answer GatheredMessages::AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                                        Answer safeAnswer) {
  return user_.AskWithDetails(text, details, buttons, safeAnswer);
}

void GatheredMessages::ShowGathered(const std::string& heading) {
  if (texts_.empty()) return;
  std::vector<std::string> lines;
  if (!heading.empty()) lines.push_back(heading);
  lines.insert(lines.end(), texts_.begin(), texts_.end());
  // Everything is copied and cleared before the handler is called, so that a message arriving
  // while this one is shown starts a new gathering instead of being wiped with the old.
  const MessageKind kind = kind_;
  const std::string details = Lines(details_);
  texts_.clear();
  details_.clear();
  kind_ = MessageKind::Information;
  if (details.empty()) {
    user_.Show(kind, Lines(lines));
  } else {
    user_.ShowWithDetails(kind, Lines(lines), details);
  }
}

void StderrMessageHandler::Show(MessageKind kind, const std::string& text) {
  CheckNotPainting(text);
  std::cerr << "[" << KindWord(kind) << "] " << text << std::endl;
}

// Joined into one text for Show, which also makes the check against painting.
void StderrMessageHandler::ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) {
  Show(kind, Lines({text, "[details]", details}));
}

// Returns at once without reading any input, so a run with no user never waits; the answer taken
// is printed after the question.
Answer StderrMessageHandler::Ask(const std::string& text, Buttons, Answer safeAnswer) {
  CheckNotPainting(text);
  std::cerr << "[question] " << text << std::endl
            << "[answered " << AnswerWord(safeAnswer) << " without asking]" << std::endl;
  return safeAnswer;
}

std::string Lines(std::initializer_list<std::string> lines) { return Lines(std::span<const std::string>(lines.begin(), lines.size())); }

std::string Lines(std::span<const std::string> lines) {
  std::string joined;
  // A flag, not a test for empty text: an empty first line still gets its break before the second.
  bool first = true;
  for (const auto& line : lines) {
    if (!first) joined += kLineBreak;
    joined += line;
    first = false;
  }
  return joined;
}

}  // namespace platform
