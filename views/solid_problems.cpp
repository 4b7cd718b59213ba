/*
 * Keeps the first text of each kind and joins them, one per line, when the collector is destroyed,
 * so a generator's early returns report too. SayShapeProblem then picks the channel, asking at
 * that moment whether a paint is in progress.
 */
#include "views/solid_problems.h"

#include <algorithm>
#include <utility>

#include "core/trace.h"
#include "platform/messages.h"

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
