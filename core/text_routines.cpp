#include "core/text_routines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/file_path.h"

std::string BooleanToText(bool value) { return value ? "True" : "False"; }
std::string BooleanToTRUEfalse(bool value) { return value ? "TRUE" : "false"; }

std::string UpperCaseText(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string TrimLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimTrailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TrimBlanks(std::string_view text) { return TrimLeadingBlanks(TrimTrailingBlanks(text)); }

std::string PadToWidth(std::string_view text, int width) {
  std::string padded(text);
  if (static_cast<int>(padded.size()) < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find_first_of("\r\n"))); }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string QuotedTyping(std::string_view text, std::size_t most) {
  std::size_t characters = 0, end = 0;
  for (; end < text.size(); ++end) {
    const auto byte = static_cast<unsigned char>(text[end]);
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    if (characters++ == most) return Quoted(std::string(text.substr(0, end)) + "...");
  }
  return Quoted(text);
}

std::string CommaField(std::string_view text) {
  std::string doubled;
  for (const char c : text) {
    if (c == '"') doubled += '"';
    doubled += c;
  }
  return Quoted(doubled);
}

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

std::string ExtractFileStem(std::string_view path, bool dropExtension) {
  const std::string name = FileNamePart(path);
  return dropExtension ? WithExtension(name, "") : name;
}

std::string ShortenPathName(std::string_view path, int maximum) {
  if (static_cast<int>(path.size()) <= maximum) return std::string(path);
  const auto firstSeparator = path.find_first_of("/\\");
  if (firstSeparator == std::string_view::npos) return std::string(path.substr(0, std::max(maximum, 0)));
  const std::string head =
      std::string(path.substr(0, firstSeparator + 1)) + "..." + path[firstSeparator];
  std::string_view rest = path.substr(firstSeparator + 1);
  const int limit = maximum - static_cast<int>(head.size());
  while (static_cast<int>(rest.size()) > limit) {
    const auto next = rest.find_first_of("/\\");
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  if (static_cast<int>(rest.size()) > limit) rest = rest.substr(0, std::max(limit, 0));
  return head + std::string(rest);
}

namespace {

std::string_view WithoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// from_chars takes no leading '+'; a sign must be followed by the number itself.
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text[0] == '+' && (text.size() == 1 || text[1] != '-')) text.remove_prefix(1);
  return text;
}

}  // namespace

bool TextToReal(std::string_view text, double& value) {
  text = WithoutPlus(WithoutBlanks(text));
  if (text.empty()) return false;
  double read = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), read, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(read)) return false;
  value = read;
  return true;
}

bool TextToInteger(std::string_view text, std::int32_t& value) {
  text = WithoutPlus(WithoutBlanks(text));
  if (text.empty()) return false;
  std::int32_t read = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  value = read;
  return true;
}

bool ParseMixedFraction(std::string_view text, double& value) {
  if (text.find('/') == std::string_view::npos) return TextToReal(text, value);
  text = text.substr(std::min(text.find_first_not_of(' '), text.size()));

  double whole = 0;
  bool wholeRead = true;
  std::string_view fraction = text;
  if (const auto blank = text.find(' '); blank != std::string_view::npos) {
    wholeRead = TextToReal(text.substr(0, blank), whole);
    fraction = text.substr(blank + 1);
  }
  const auto slash = fraction.find('/');
  if (slash == std::string_view::npos) {  // the only "/" stood in the whole part
    value = whole;
    return false;
  }
  double numerator = 0, denominator = 0;
  const bool numeratorRead = TextToReal(fraction.substr(0, slash), numerator);
  const bool denominatorRead = TextToReal(fraction.substr(slash + 1), denominator);
  if (!denominatorRead || denominator < 0.5) {
    value = whole;
    return false;
  }
  const double part = numeratorRead ? numerator / denominator : 0.0;
  value = std::signbit(whole) ? whole - part : whole + part;
  // A quotient beyond the range of a real ("1e308/0.5") is no number.
  return wholeRead && numeratorRead && std::isfinite(value);
}
