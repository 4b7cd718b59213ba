#include "platform/paint_messages.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/program_state.h"

namespace platform {
namespace {

// A hostile car can make a picture or a sweep say a text for each of thousands of parts
// or positions: a box lists this many texts and counts the rest, and shows this many lines,
// the rest behind its Details button (laying out thousands of lines takes seconds).
constexpr std::size_t kTextsInOneBox = 20;
constexpr std::size_t kLinesInOneBox = 40;

// Texts that wait to be said in one box: each once, in the order said.
struct tWaiting {
  std::vector<std::string> texts;
  std::vector<std::string> details;
  std::set<std::string> beyond;  // texts beyond those a box lists
  MessageKind kind = MessageKind::Information;

  void Add(MessageKind k, const std::string& text, const std::string& detail) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
      if (texts.size() < kTextsInOneBox) texts.push_back(text);
      else beyond.insert(text);
    }
    if (!detail.empty() && std::find(details.begin(), details.end(), detail) == details.end() &&
        details.size() < kTextsInOneBox)
      details.push_back(detail);
    kind = std::max(kind, k);
  }
  // The texts taken out, the count of the rest last.
  tWaiting Take() {
    tWaiting taken = std::exchange(*this, {});
    if (!taken.beyond.empty()) taken.texts.push_back("(" + std::to_string(taken.beyond.size()) + " more not shown.)");
    return taken;
  }
};

struct tPaintTexts {
  tWaiting fromPaints;                       // said in paints, waiting for the paint's end
  tWaiting fromActions;                      // said outside paints, waiting for the loop
  std::vector<std::string> said;             // what the paints have said already
  MessageHandler* edit = nullptr;            // the user's edit under way
  bool sayingArranged = false;
  ScopedDialogPaintTexts* dialog = nullptr;  // the innermost dialog open
  PaintSafeBoxes* boxes = nullptr;           // the handler made last, while it lives

  void Reset() {
    PaintSafeBoxes* live = boxes;
    *this = tPaintTexts();
    boxes = live;  // a handler outlives the state it is installed in
  }
};

tPaintTexts PaintTexts;
[[maybe_unused]] const bool registered = RegisterProgramState([] { PaintTexts.Reset(); });

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void HandOver(const tWaiting& taken, MessageHandler& edit) {
  const std::string details = Lines(taken.details);
  bool first = true;
  for (const std::string& text : taken.texts) {
    if (!Contains(PaintTexts.said, text)) PaintTexts.said.push_back(text);
    if (first && !details.empty()) edit.ShowWithDetails(taken.kind, text, details);
    else edit.Show(taken.kind, text);
    first = false;
  }
}

// The first lines of a long text for the box, the whole of it behind Details.
void Shorten(std::string& text, std::string& details) {
  std::size_t lines = 0, at = 0;
  while (at != std::string::npos && lines < kLinesInOneBox) {
    at = text.find(kLineBreak, at);
    if (at != std::string::npos) ++at;
    ++lines;
  }
  if (at == std::string::npos || at >= text.size()) return;
  const std::size_t rest = static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                                               text.end(), '\n')) + 1;
  details = details.empty() ? text : text + kLineBreak + details;
  text = text.substr(0, at) + "(" + std::to_string(rest) + " more lines under Details.)";
}

}  // namespace

PaintSafeBoxes::PaintSafeBoxes() { PaintTexts.boxes = this; }

PaintSafeBoxes::~PaintSafeBoxes() {
  // The saying this handler arranged will not come: the next handler arranges its own.
  PaintTexts.sayingArranged = false;
  if (PaintTexts.boxes == this) PaintTexts.boxes = nullptr;
}

void PaintSafeBoxes::ArrangeSaying() {
  if (std::exchange(PaintTexts.sayingArranged, true)) return;
  SayLater([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) SayWhatWaits();
  });
}

void PaintSafeBoxes::Show(MessageKind kind, const std::string& text) { ShowWithDetails(kind, text, ""); }

Answer PaintSafeBoxes::Ask(const std::string& text, Buttons buttons, Answer safeAnswer) {
  return AskWithDetails(text, "", buttons, safeAnswer);
}

void PaintSafeBoxes::ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) {
  const bool painting = PaintInProgress();
  if (!painting && !WaitsForTheLoop()) {
    ShowBox(kind, text, details);
    return;
  }
  (painting ? PaintTexts.fromPaints : PaintTexts.fromActions).Add(kind, text, details);
  ArrangeSaying();
}

Answer PaintSafeBoxes::AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                                      Answer safeAnswer) {
  if (PaintInProgress()) {
    ShowWithDetails(MessageKind::Information,
                    text + kLineBreak + "(Answered " + AnswerWord(safeAnswer) +
                        " without asking: the question came while a picture was being drawn.)",
                    details);
    return safeAnswer;
  }
  // What was said before the question is read before it.
  SayWhatWaits();
  return AskBox(text, details, buttons, safeAnswer);
}

void PaintSafeBoxes::SayWhatWaits() {
  if (PaintInProgress()) {
    PaintTexts.sayingArranged = false;
    ArrangeSaying();
    return;
  }
  PaintTexts.sayingArranged = false;
  tWaiting box = PaintTexts.fromActions.Take();
  const tWaiting painted = PaintTexts.fromPaints.Take();
  if (MessageHandler* edit = PaintTexts.edit) {
    HandOver(painted, *edit);
  } else {
    for (const std::string& text : painted.texts) {
      if (Contains(PaintTexts.said, text)) continue;
      PaintTexts.said.push_back(text);
      if (!Contains(box.texts, text)) box.texts.push_back(text);
      box.kind = std::max(box.kind, painted.kind);
    }
    for (const std::string& detail : painted.details)
      if (!Contains(box.details, detail)) box.details.push_back(detail);
  }
  if (box.texts.empty()) return;
  std::string text = Lines(box.texts), details = Lines(box.details);
  Shorten(text, details);
  ShowBox(box.kind, text, details);
}

void SayWhatWaits() {
  if (PaintTexts.boxes) PaintTexts.boxes->SayWhatWaits();
}

void PaintTextsBelongToEdit(MessageHandler* edit) {
  PaintTexts.edit = edit;
  if (edit) PaintTexts.said.clear();
}

MessageHandler* EditTakingPaintTexts() { return PaintTexts.edit; }

void HandPaintTextsTo(MessageHandler& edit) { HandOver(PaintTexts.fromPaints.Take(), edit); }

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
