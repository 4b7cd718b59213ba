#include "jigs/jig_file_lines.h"

#include <cmath>

#include "core/formatting.h"
#include "core/text_routines.h"

namespace {

// A read that found no number where one belongs, in the handler's code table.
constexpr int kInvalidNumericFormat = 106;

std::vector<std::string> LeadingFields(const std::string& line, std::size_t count) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (fields.size() < count) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    const std::size_t end = line.find_first_of(" \t", at);
    fields.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end;
  }
  return fields;
}

}  // namespace

std::string JigPointLine(const tGeoPoint& p, const std::string& label) {
  return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z) + " " + label;
}

std::string JigOptionFields(bool metric, bool leftSide, int side) {
  std::string text = std::string(metric ? "    1" : "    0") + (leftSide ? "    1" : "    0") + "    " +
                     std::to_string(side);
  for (int i = 0; i < 9; ++i) text += "   -9";
  return text;
}

bool tJigFileReader::Line(const std::string& step, std::string& line) {
  if (io_.HasError()) return false;
  if (file_.Eof()) {
    io_.Check(io_code::kDiskReadError, step);
    return false;
  }
  io_.Check(file_.ReadLine(line), step);
  return !io_.HasError();
}

bool tJigFileReader::Integers(const std::string& step, std::size_t count, std::vector<int>& values) {
  std::string line;
  if (!Line(step, line)) return false;
  const auto fields = LeadingFields(line, count);
  bool good = fields.size() == count;
  values.assign(count, 0);
  for (std::size_t i = 0; good && i < count; ++i) {
    std::int32_t value = 0;
    good = TextToInteger(fields[i], value);
    values[i] = value;
  }
  return Verdict(good, step);
}

bool tJigFileReader::Reals(const std::string& step, std::size_t count, std::vector<double>& values) {
  std::string line;
  if (!Line(step, line)) return false;
  const auto fields = LeadingFields(line, count);
  bool good = fields.size() == count;
  values.assign(count, 0.0);
  // A coordinate that is not finite would poison every transform of the jig.
  for (std::size_t i = 0; good && i < count; ++i) good = TextToReal(fields[i], values[i]) && std::isfinite(values[i]);
  return Verdict(good, step);
}

bool tJigFileReader::Point(const std::string& step, tGeoPoint& point) {
  std::vector<double> values;
  if (!Reals(step, 3, values)) return false;
  point = {values[0], values[1], values[2]};
  return true;
}

bool tJigFileReader::RemainingLines(const std::string& step, std::vector<std::string>& lines) {
  lines.clear();
  std::string line;
  while (!AtEnd())
    if (Line(step, line)) lines.push_back(line);
  return !io_.HasError();
}

bool tJigFileReader::Verdict(bool good, const std::string& step) {
  if (!good) io_.Check(kInvalidNumericFormat, step);
  return good;
}
