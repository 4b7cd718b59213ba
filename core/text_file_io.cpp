#include "core/text_file_io.h"

#include <algorithm>

#include "core/text_routines.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int tFreeFormatText::ReadRest(tTextFile& file, std::string& contents) {
  contents.clear();
  std::string line;
  while (!file.Eof()) {
    if (const int code = file.ReadLine(line)) return code;
    contents += line;
    contents += '\n';
  }
  return 0;
}

bool tFreeFormatText::AtEndAfterSpace() const {
  return std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(at_), text_.end(), IsSpace);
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
  std::int32_t read = 0;
  if (!TextToInteger(Word(), read)) return kBadNumber;
  value = read;
  return 0;
}

int tFreeFormatText::ReadReal(double& value) {
  if (!SkipSpace()) return kReadPastEnd;
  return TextToReal(Word(), value) ? 0 : kBadNumber;
}

int tFreeFormatText::ReadChar(char& c) {
  if (AtEnd()) return kReadPastEnd;
  c = AtLineEnd() ? ' ' : text_[at_++];
  return 0;
}

int tFreeFormatText::ReadRestOfLine(std::string& line, std::size_t maxLength) {
  const std::size_t start = at_;
  while (!AtLineEnd()) ++at_;
  line = text_.substr(start, std::min(at_ - start, maxLength));
  SkipLine();
  return 0;
}

void tFreeFormatText::SkipLine() {
  while (!AtLineEnd()) ++at_;
  if (at_ < text_.size()) ++at_;
}

bool ReadWholeTextFile(tIOresultHandler& handler, const std::string& fileName, const tReadBound& bound,
                       std::string& contents) {
  contents.clear();
  tTextFile file;
  handler.Check(file.Assign(fileName), "Assign");
  if (!handler.HasError()) handler.Check(file.Reset(bound), "Reset");
  if (!handler.HasError()) handler.Check(tFreeFormatText::ReadRest(file, contents), "Readln");
  file.Close();
  if (handler.HasError()) contents.clear();
  return !handler.HasError();
}
