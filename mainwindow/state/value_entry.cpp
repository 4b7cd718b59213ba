#include "mainwindow/state/value_entry.h"

#include <charconv>
#include <cmath>

#include "core/text_routines.h"

namespace {

// Where a plain number stops reading: the 1-based position of the first character
// that cannot belong to it, or one past the end when the text ends too early.
int FirstBadPosition(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return static_cast<int>(text.size()) + 1;
  if (text[at] == '+' || text[at] == '-') ++at;
  double ignored = 0;
  const char* begin = text.data() + at;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(begin, end, ignored, std::chars_format::general);
  // A number too large to hold is no number; a number that reads whole but is not
  // finite ("inf", "nan") is refused at its first character.
  if (result.ptr == begin || result.ec != std::errc() || !std::isfinite(ignored)) return static_cast<int>(at) + 1;
  const std::size_t stop = static_cast<std::size_t>(result.ptr - text.data());
  const std::size_t trailing = text.find_first_not_of(' ', stop);
  return trailing == std::string::npos ? 0 : static_cast<int>(trailing) + 1;
}

}  // namespace

tValueEntry ValFraction(const std::string& text) {
  tValueEntry entry;
  if (text.find('/') == std::string::npos) {
    if (TextToReal(text, entry.value)) return entry;
    entry.code = FirstBadPosition(text);
    if (entry.code == 0) entry.code = 1;
    return entry;
  }
  // A negative whole number carries its sign to the fraction: "-1 3/8" is -1.375, as a
  // designer reads it, never -0.625.
  entry.code = ParseMixedFraction(text, entry.value) ? 0 : 1;
  return entry;
}
