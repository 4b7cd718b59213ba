/*
 * Reads a text file line by line and checks each step under a name the caller gives for the
 * report. The constructor opens the file; Header, Fields and RemainingLines fetch their text
 * through Line, which returns false once Failed() holds, and Integers and Reals parse what Fields
 * has split. A caller can therefore make a run of calls and learn from Close whether all went
 * well.
 */
#include "core/checked_text_reader.h"

#include <cmath>

#include "core/file_header.h"
#include "core/text_routines.h"

tCheckedTextReader::tCheckedTextReader(const std::string& name, const tReadBound& bound, const std::string& openStep)
    : name_(name) {
  handler_.Init(name);
  int code = file_.Assign(name);
  if (code == 0) code = file_.Reset(bound);
  handler_.Check(code, openStep);
}

tCheckedTextReader::~tCheckedTextReader() { Close("Close"); }

bool tCheckedTextReader::Line(const std::string& step, std::string& line) {
  if (Failed()) return false;
  if (file_.Eof()) {
    // A caller of Line expects a line to be there, so the end of the file counts as a read error.
    handler_.Check(io_code::kDiskReadError, step);
    return false;
  }
  handler_.Check(file_.ReadLine(line), step);
  return !Failed();
}

bool tCheckedTextReader::Header(const std::string& step, const std::string& kind, std::int32_t lowestCurrentVersion,
                                bool& markForSave, std::int32_t& version, std::string& header) {
  version = 0;
  return Line(step, header) && CheckFileHeader(name_, header, kind, markForSave, lowestCurrentVersion, version);
}

bool tCheckedTextReader::Fields(const std::string& step, std::size_t count, std::vector<std::string>& fields) {
  std::string line;
  if (!Line(step, line)) return false;
  fields.clear();
  std::size_t at = 0;
  while (fields.size() < count) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    const std::size_t end = line.find_first_of(" \t", at);
    fields.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    // At the end of the line this is npos, from which the next search finds nothing and the loop
    // ends. Text after the last field wanted is ignored: count 2 on "3 4 abc" gives 3 and 4.
    at = end;
  }
  return Verdict(fields.size() == count, step);
}

bool tCheckedTextReader::Integers(const std::string& step, std::size_t count, std::vector<int>& values) {
  std::vector<std::string> fields;
  if (!Fields(step, count, fields)) return false;
  // Sized before parsing, so after a bad field values still has count entries, with 0 in those not
  // reached.
  values.assign(count, 0);
  bool good = true;
  for (std::size_t i = 0; good && i < count; ++i) {
    std::int32_t value = 0;
    good = TextToInteger(fields[i], value);
    values[i] = value;
  }
  return Verdict(good, step);
}

bool tCheckedTextReader::Reals(const std::string& step, std::size_t count, std::vector<double>& values) {
  std::vector<std::string> fields;
  if (!Fields(step, count, fields)) return false;
  values.assign(count, 0.0);
  bool good = true;
  for (std::size_t i = 0; good && i < count; ++i) good = TextToReal(fields[i], values[i]) && std::isfinite(values[i]);
  return Verdict(good, step);
}

bool tCheckedTextReader::RemainingLines(const std::string& step, std::vector<std::string>& lines) {
  lines.clear();
  std::string line;
  while (!AtEnd())
    if (Line(step, line)) lines.push_back(line);
  return !Failed();
}

bool tCheckedTextReader::Verdict(bool good, const std::string& step) {
  // Reports only when nothing has failed yet, so an earlier error is not followed by a second one.
  if (!good && !Failed()) handler_.Check(kInvalidNumericFormat, step);
  return good;
}

bool tCheckedTextReader::Close(const std::string& step) {
  // After an explicit Close the destructor's call ends here, so the file is closed and the handler
  // finished only once.
  if (closed_) return !Failed();
  closed_ = true;
  if (file_.IsOpen()) {
    const int code = file_.Close();
    if (!Failed()) handler_.Check(code, step);
  }
  // Taken before handler_.Done(), so the result does not depend on what Done leaves behind.
  const bool success = !Failed();
  handler_.Done();
  return success;
}
