#include "views/solid_problems.h"

#include <algorithm>

#include "platform/messages.h"

tShapeProblems::~tShapeProblems() {
  if (said_.empty()) return;
  std::string text;
  for (const auto& [kind, line] : said_) {
    if (!text.empty()) text += platform::kLineBreak;
    text += line;
  }
  platform::ShowMessage(text, platform::MessageKind::Error);
}

void tShapeProblems::Add(std::string_view kind, std::string text) {
  if (std::any_of(said_.begin(), said_.end(), [&](const auto& said) { return said.first == kind; })) return;
  said_.emplace_back(std::string(kind), std::move(text));
}
