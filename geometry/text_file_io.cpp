/*
 * Reads free-format text from memory and writes text lines to disk, reporting every outcome as a
 * number with 0 for success. Load brings in a whole file; the Read functions then move one shared
 * position through the text, so each starts where the last one stopped.
 */
#include "geometry/text_file_io.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

// The file-step codes of a failed open: 2 not found, 3 path not found, 4 too many open files,
// 5 access denied.
int OpenErrorCode(int error) {
  switch (error) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EMFILE: case ENFILE: return 4;
    default: return 5;
  }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Decimal digits with an optional sign, a period and an exponent; no hex, inf or nan.
bool IsDecimalRealWord(const std::string& word) {
  // Keeps out "inf" and "nan", which from_chars would otherwise accept as real numbers.
  for (char c : word)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  return !word.empty();
}

}  // namespace

std::string IntegerText(long long value, int width) {
  std::string text = std::to_string(value);
  // Pads but never cuts: 42 at width 5 gets three blanks, 123456 stays whole.
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

int tFreeFormatText::Load(const std::string& fileName, std::string& contents) {
  contents.clear();
  // Cleared so that a failed open is not judged by an older error.
  errno = 0;
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (!file) return OpenErrorCode(errno);
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? kReadPastEnd : 0;
}

bool tFreeFormatText::SkipSpace() {
  while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  return at_ < text_.size();
}

std::string tFreeFormatText::Word() {
  const std::size_t start = at_;
  while (at_ < text_.size() && !IsSpace(text_[at_])) ++at_;
  return text_.substr(start, at_ - start);
}

int tFreeFormatText::ReadInteger(int& value) {
  if (!SkipSpace()) return kReadPastEnd;
  std::string word = Word();
  const char* first = word.data();
  // from_chars does not take a leading plus sign, so it is stepped over.
  if (!word.empty() && word[0] == '+') ++first;
  long long parsed = 0;
  const auto [end, error] = std::from_chars(first, word.data() + word.size(), parsed);
  // The whole word must be a number in int range: "12.5" and "3000000000" are both refused. The
  // value is then unchanged, but the word has been passed.
  if (error != std::errc() || end != word.data() + word.size() || first == end ||
      parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
    return kBadNumber;
  value = static_cast<int>(parsed);
  return 0;
}

int tFreeFormatText::ReadReal(double& value) {
  if (!SkipSpace()) return kReadPastEnd;
  std::string word = Word();
  if (!IsDecimalRealWord(word)) return kBadNumber;
  const char* first = word.data();
  if (word[0] == '+') ++first;
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(first, word.data() + word.size(), parsed);
  if (error != std::errc() || end != word.data() + word.size() || first == end) return kBadNumber;
  value = parsed;
  return 0;
}

int tFreeFormatText::ReadChar(char& c) {
  if (AtEnd()) return kReadPastEnd;
  if (AtLineEnd()) {
    // The position stays at the line end, so further calls keep giving blanks until the line is
    // skipped.
    c = ' ';
    return 0;
  }
  c = text_[at_++];
  return 0;
}

int tFreeFormatText::ReadRestOfLine(std::string& line, std::size_t maxLength) {
  line.clear();
  const std::size_t start = at_;
  while (!AtLineEnd()) ++at_;
  // Text beyond maxLength is dropped, not left for the next read.
  line = text_.substr(start, std::min(at_ - start, maxLength));
  return SkipLine();
}

int tFreeFormatText::SkipLine() {
  while (!AtLineEnd()) ++at_;
  if (at_ < text_.size() && text_[at_] == '\r') ++at_;
  if (at_ < text_.size() && text_[at_] == '\n') ++at_;
  return 0;
}

tTextFileWriter::~tTextFileWriter() { Close(); }

int tTextFileWriter::Create(const std::string& fileName) {
  // A file still open is closed first, or its handle would be lost.
  Close();
  errno = 0;
  file_ = std::fopen(fileName.c_str(), "wb");
  return file_ ? 0 : OpenErrorCode(errno);
}

int tTextFileWriter::WriteLine(const std::string& line) {
  if (!file_) return 103;  // "File not open"
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputs("\r\n", file_) < 0)
    return kWriteError;
  return 0;
}

int tTextFileWriter::Close() {
  if (!file_) return 0;
  // Buffered text may reach the disk only now, so a write error can first show here. Clearing
  // file_ makes a second call, such as the destructor's, do nothing.
  const bool failed = std::fclose(file_) != 0;
  file_ = nullptr;
  return failed ? kWriteError : 0;
}
