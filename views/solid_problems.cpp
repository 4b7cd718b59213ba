#include "views/solid_problems.h"

#include <algorithm>
#include <utility>

#include "core/trace.h"
#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

// The solid model's notices found while paints were in progress, not said yet.
struct tSolidModelNotices {
  std::vector<std::string> Held;
  void Reset() { Held.clear(); }
};

tSolidModelNotices SolidModelNotices;
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SolidModelNotices.Reset(); });

}  // namespace

tShapeProblems::~tShapeProblems() {
  if (said_.empty()) return;
  std::string text;
  for (const auto& [kind, line] : said_) {
    if (!text.empty()) text += platform::kLineBreak;
    text += line;
  }
  SayShapeProblem(text);
}

void tShapeProblems::Add(std::string_view kind, std::string text) {
  if (std::any_of(said_.begin(), said_.end(), [&](const auto& said) { return said.first == kind; })) return;
  said_.emplace_back(std::string(kind), std::move(text));
}

void SayShapeProblem(const std::string& text) {
  // Found while drawing, it would open a box at every paint: the trace keeps it.
  if (platform::PaintInProgress())
    Trace(text);
  else
    platform::ShowMessage(text, platform::MessageKind::Error);
}

void SaySolidModelNotice(const std::string& text) {
  std::vector<std::string>& held = SolidModelNotices.Held;
  if (std::find(held.begin(), held.end(), text) == held.end()) held.push_back(text);
  platform::RunAfterPaint(SayHeldSolidModelNotices);
}

void SayHeldSolidModelNotices() {
  if (platform::PaintInProgress() || SolidModelNotices.Held.empty()) return;
  const std::vector<std::string> held = std::exchange(SolidModelNotices.Held, {});
  platform::ShowMessage(platform::Lines(held));
}

bool SolidModelNoticesHeld() { return !SolidModelNotices.Held.empty(); }
