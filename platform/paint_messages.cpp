#include "platform/paint_messages.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/program_state.h"

namespace platform {
namespace {

// A hostile car can make a picture say a text for each of thousands of parts: a box
// lists this many and counts the rest.
constexpr std::size_t kTextsInOneBox = 20;

struct tPaintTexts {
  std::vector<std::string> kept;     // said in paints, waiting for the paint's end; each once
  std::vector<std::string> details;  // what the kept texts had behind them
  std::set<std::string> beyond;      // kept texts beyond those a box lists
  MessageKind kind = MessageKind::Information;
  std::vector<std::string> said;     // what the paints have said already
  MessageHandler* edit = nullptr;    // the user's edit under way
  bool sayingArranged = false;
  ScopedDialogPaintTexts* dialog = nullptr;  // the innermost dialog open

  void Reset() { *this = tPaintTexts(); }
};

tPaintTexts PaintTexts;
[[maybe_unused]] const bool registered = RegisterProgramState([] { PaintTexts.Reset(); });

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void Keep(MessageKind kind, const std::string& text, const std::string& details) {
  auto& p = PaintTexts;
  if (!Contains(p.kept, text)) {
    if (p.kept.size() < kTextsInOneBox) p.kept.push_back(text);
    else p.beyond.insert(text);
  }
  if (!details.empty() && !Contains(p.details, details) && p.details.size() < kTextsInOneBox)
    p.details.push_back(details);
  p.kind = std::max(p.kind, kind);
}

const char* AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "OK";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Cancel: return "Cancel";
    case Answer::Help: return "Help";
  }
  return "?";
}

// The kept texts, taken out: each once, in the order said, the count of the rest last.
struct tTaken {
  std::vector<std::string> texts;
  std::string details;
  MessageKind kind;
};
tTaken Take() {
  auto& p = PaintTexts;
  tTaken taken{std::exchange(p.kept, {}), Lines(std::exchange(p.details, {})), p.kind};
  if (const std::size_t beyond = std::exchange(p.beyond, {}).size(); beyond > 0)
    taken.texts.push_back("(" + std::to_string(beyond) + " more not shown.)");
  p.kind = MessageKind::Information;
  return taken;
}

void HandOver(tTaken taken, MessageHandler& edit) {
  bool first = true;
  for (const std::string& text : taken.texts) {
    if (!Contains(PaintTexts.said, text)) PaintTexts.said.push_back(text);
    if (first && !taken.details.empty()) edit.ShowWithDetails(taken.kind, text, taken.details);
    else edit.Show(taken.kind, text);
    first = false;
  }
}

}  // namespace

PaintSafeBoxes::~PaintSafeBoxes() {
  // The saying this handler arranged will not come: the next handler arranges its own.
  PaintTexts.sayingArranged = false;
}

void PaintSafeBoxes::ArrangeSaying() {
  SayAfterThePaint([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) SayWhatPaintsKept();
  });
}

void PaintSafeBoxes::Show(MessageKind kind, const std::string& text) { ShowWithDetails(kind, text, ""); }

Answer PaintSafeBoxes::Ask(const std::string& text, Buttons buttons, Answer safeAnswer) {
  return AskWithDetails(text, "", buttons, safeAnswer);
}

void PaintSafeBoxes::ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) {
  if (!PaintInProgress()) {
    ShowBox(kind, text, details);
    return;
  }
  Keep(kind, text, details);
  if (!std::exchange(PaintTexts.sayingArranged, true)) ArrangeSaying();
}

Answer PaintSafeBoxes::AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                                      Answer safeAnswer) {
  if (!PaintInProgress()) return AskBox(text, details, buttons, safeAnswer);
  ShowWithDetails(MessageKind::Information,
                  text + kLineBreak + "(Answered " + AnswerName(safeAnswer) +
                      " without asking: the question came while a picture was being drawn.)",
                  details);
  return safeAnswer;
}

void PaintSafeBoxes::SayWhatPaintsKept() {
  if (PaintInProgress()) {
    ArrangeSaying();
    return;
  }
  PaintTexts.sayingArranged = false;
  tTaken taken = Take();
  if (taken.texts.empty()) return;
  if (MessageHandler* edit = PaintTexts.edit) {
    HandOver(std::move(taken), *edit);
    return;
  }
  std::vector<std::string> unsaid;
  for (std::string& text : taken.texts)
    if (!Contains(PaintTexts.said, text)) {
      PaintTexts.said.push_back(text);
      unsaid.push_back(std::move(text));
    }
  if (!unsaid.empty()) ShowBox(taken.kind, Lines(unsaid), taken.details);
}

void PaintTextsBelongToEdit(MessageHandler* edit) {
  PaintTexts.edit = edit;
  if (edit) PaintTexts.said.clear();
}

MessageHandler* EditTakingPaintTexts() { return PaintTexts.edit; }

void HandPaintTextsTo(MessageHandler& edit) {
  tTaken taken = Take();
  HandOver(std::move(taken), edit);
}

void EditIsGone(MessageHandler* edit) {
  if (PaintTexts.edit == edit) PaintTexts.edit = nullptr;
  for (ScopedDialogPaintTexts* dialog = PaintTexts.dialog; dialog; dialog = dialog->outer_)
    if (dialog->edit_ == edit) dialog->edit_ = nullptr;
}

ScopedDialogPaintTexts::ScopedDialogPaintTexts()
    : said_(std::exchange(PaintTexts.said, {})),
      edit_(std::exchange(PaintTexts.edit, nullptr)),
      outer_(std::exchange(PaintTexts.dialog, this)) {}

ScopedDialogPaintTexts::~ScopedDialogPaintTexts() {
  PaintTexts.said = std::move(said_);
  PaintTexts.edit = edit_;
  PaintTexts.dialog = outer_;
}

}  // namespace platform
