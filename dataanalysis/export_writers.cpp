#include "dataanalysis/export_writers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/data_array.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/io_result_handler.h"
#include "core/save_file_steps.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kHeaderWidth = 13;
constexpr std::size_t kNameLength = 40;
constexpr std::size_t kMatlabBufferFloats = 1000;  // blocks of 4,000 bytes

// value as x:12:5 appended to `line` (a value that rounds to zero shows no sign).
void AppendValue(std::string& line, double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
  std::size_t n = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - buffer) : 0;
  const char* text = buffer;
  if (n > 0 && buffer[0] == '-' && std::string_view(buffer, n).find_first_not_of("-0.") == std::string_view::npos) {
    ++text;
    --n;
  }
  if (n < 12) line.append(12 - n, ' ');
  line.append(text, n);
}

// How a value that was not computed reaches the reader: the text files write "NaN",
// which spreadsheets, MATLAB and the common readers of delimited text take as missing
// (bare where cells are delimited, so that no reader sees a text with blanks; in its
// column where blanks delimit); the table, which the program itself shows, "N/A".
constexpr const char* kMissingInFiles = "NaN";
constexpr const char* kMissingShown = "N/A";

void AppendMissing(std::string& line, const char* text, bool inColumn) {
  const std::size_t n = std::strlen(text);
  if (inColumn && n < 12) line.append(12 - n, ' ');
  line += text;
}

// The value a channel writes: value × multiplier + additive, or nothing when the value
// was not computed (a mark scaled would become a plausible number).
bool WrittenValue(const tExportChannel& c, double value, double& written) {
  if (IsNoValue(value)) return false;
  written = value * c.Multiple + c.Additive;
  return std::isfinite(written);
}

std::string RightPadded(const std::string& name) {
  std::string text;
  if (name.size() < kHeaderWidth) text.assign(kHeaderWidth - name.size(), ' ');
  return text + name;
}

// Reads each point of the range once and hands its values to `row`.
template <class Row>
void ForEachPoint(const tRealDataArray& data, const tExportRange& range, const tExportProgress& progress, Row&& row) {
  std::vector<double> values(static_cast<std::size_t>(data.GetVectorLength()) + 1, 0.0);
  const std::int64_t total = range.Rows();
  std::int64_t done = 0;
  for (std::int32_t p = range.StartPoint; p <= range.FinishPoint; ++p) {
    data.GetVector(p, values);
    row(values);
    ++done;
    if (progress && done % 50 == 0) progress(done, total);
  }
  if (progress) progress(done, total);
}

// The question of a writer whose name has no extension: Yes appends it, No keeps the
// name, Cancel writes nothing (false).
bool OfferExtension(std::string& fileName, const std::string& asking, const std::string& upper,
                    const std::string& extension) {
  if (HasExtension(fileName)) return true;
  const platform::Answer answer = platform::AskQuestion(
      platform::Lines({asking + " filename " + Quoted(fileName) + " has no extension.", "Do you want the extension " + upper}),
      platform::Buttons::YesNoCancel, platform::Answer::Cancel);
  if (answer == platform::Answer::Cancel) return false;
  if (answer == platform::Answer::Yes) fileName = WithDefaultExtension(fileName, extension);
  return true;
}

// The overwrite check of a name the writer completed; the name it was handed has passed
// it already, and a second question for the same file would only puzzle.
bool CheckCompletedName(const std::string& handed, const std::string& fileName) {
  return fileName == handed || (CheckNamesAFile(fileName) && PrepareFileForSave(fileName));
}

std::vector<const tExportChannel*> SelectedChannels(const std::vector<tExportChannel>& channels) {
  std::vector<const tExportChannel*> selected;
  for (const tExportChannel& c : channels)
    if (c.Selected) selected.push_back(&c);
  return selected;
}

std::size_t ElementOf(const std::vector<tExportChannel>& channels, const tExportChannel* c) {
  return static_cast<std::size_t>(c - channels.data());
}

}  // namespace

tExportRange ExportRange(double timeInterval, std::int32_t lastPoint, double startTime, double finishTime) {
  const double interval = timeInterval > 0.0 ? timeInterval : 1.0;
  // Kept within the points before the conversion, so no time overflows a point number.
  const double high = static_cast<double>(std::max(lastPoint, 0)) + 1.0;
  const auto point = [&](double time) {
    const double p = std::nearbyint(time / interval);
    return static_cast<std::int32_t>(std::isnan(p) ? 0.0 : std::clamp(p, 0.0, high));
  };
  tExportRange range;
  range.StartPoint = point(startTime);
  range.FinishPoint = std::min(std::max(point(finishTime), range.StartPoint), lastPoint);
  return range;
}

std::string HeaderName(const std::string& name) {
  std::string text = TrimTrailingBlanks(name.substr(0, kNameLength));
  for (char& c : text)
    if (c == ' ' || c == '&') c = '_';
  return UpperCaseText(text);
}

void CreateTableLines(const tRealDataArray& data, const std::vector<tExportChannel>& channels,
                      const tExportRange& range, std::vector<std::string>& lines, const tExportProgress& progress) {
  const std::vector<const tExportChannel*> selected = SelectedChannels(channels);
  lines.clear();
  std::string header;
  for (const tExportChannel* c : selected) header += RightPadded(HeaderName(c->VarName));
  lines.push_back(header);
  ForEachPoint(data, range, progress, [&](const std::vector<double>& values) {
    std::string line;
    for (std::size_t n = 0; n < selected.size(); ++n) {
      const double value = values[ElementOf(channels, selected[n])];
      if (n > 0) line += ' ';
      if (IsNoValue(value)) AppendMissing(line, kMissingShown, true);
      else AppendValue(line, value);
    }
    lines.push_back(std::move(line));
  });
}

tWriteResult SaveTextExportFile(std::int32_t kind, std::string& fileName, const tRealDataArray& data,
                                const std::vector<tExportChannel>& channels, const tExportRange& range,
                                const tExportProgress& progress) {
  struct tTextKind {
    const char* asking;
    const char* upper;
    const char* extension;
  };
  const tTextKind k = kind == kExportComma ? tTextKind{"SaveFile  SaveASCII/comma", ".CSV", ".csv"}
                      : kind == kExportTab ? tTextKind{"SaveFile  SaveASCII/tab", ".TXT", ".txt"}
                                           : tTextKind{"SaveFile  SaveASCII/blank", ".BSV", ".bsv"};
  // Steps of a save are the trace's, not the user's: a box per step would stop every export.
  if (kind == kExportTab) Trace("SaveFile  procedure  SaveASCIIfile/rab");
  const std::string handed = fileName;
  if (!OfferExtension(fileName, k.asking, k.upper, k.extension) || !CheckCompletedName(handed, fileName)) {
    fileName = handed;
    return tWriteResult::NotWritten;
  }
  const std::vector<const tExportChannel*> selected = SelectedChannels(channels);
  // The header has a field above each column of values: names joined by commas or by
  // tabulators, as the values are; right-aligned over their columns where blanks
  // separate, a name too long for its column kept apart from the one before. One
  // separator stands between two fields and none at a line's end, so every reader
  // counts as many fields on every line as there are channels.
  std::string header;
  for (std::size_t n = 0; n < selected.size(); ++n) {
    const std::string name = HeaderName(selected[n]->OutName);
    if (kind == kExportComma) {
      header += (n > 0 ? "," : "") + name;
    } else if (kind == kExportTab) {
      header += (n > 0 ? "\t" : "") + name;
    } else {
      if (n > 0 && name.size() >= kHeaderWidth) header += ' ';
      header += RightPadded(name);
    }
  }
  const char separator = kind == kExportComma ? ',' : kind == kExportTab ? '\t' : ' ';
  const bool inColumns = kind == kExportBlank;
  tCheckedTextFile file(fileName);
  if (!file.Created()) return tWriteResult::Failed;
  file.Line(header, "Var_Name");
  std::string line;
  ForEachPoint(data, range, progress, [&](const std::vector<double>& values) {
    line.clear();
    for (std::size_t n = 0; n < selected.size(); ++n) {
      const tExportChannel& c = *selected[n];
      if (n > 0) line += separator;
      double written = 0.0;
      if (WrittenValue(c, values[ElementOf(channels, &c)], written)) AppendValue(line, written);
      else AppendMissing(line, kMissingInFiles, inColumns);
    }
    file.Line(line, "Data");
  });
  return file.Close() ? tWriteResult::Written : tWriteResult::Failed;
}

tWriteResult SaveMatlabExportFile(std::string& fileName, const tRealDataArray& data,
                                  const std::vector<tExportChannel>& channels, const tExportRange& range,
                                  const tExportProgress& progress) {
  Trace("SaveFile  SaveMatlabFile  start");
  const std::string handed = fileName;
  if (!OfferExtension(fileName, "SaveFile  SaveMATLAB", ".MAT", ".mat") || !CheckCompletedName(handed, fileName)) {
    fileName = handed;
    return tWriteResult::NotWritten;
  }
  std::vector<const tExportChannel*> matrices;
  for (const tExportChannel* c : SelectedChannels(channels))
    if (c->OutName.rfind("SEGMENTMARKS", 0) != 0) matrices.push_back(c);

  // Every point is read once; each matrix then writes its column in blocks.
  const std::int32_t rows = range.Rows();
  std::vector<std::vector<float>> columns(matrices.size());
  for (auto& column : columns) column.reserve(static_cast<std::size_t>(rows));
  ForEachPoint(data, range, {}, [&](const std::vector<double>& values) {
    for (std::size_t m = 0; m < matrices.size(); ++m) {
      const tExportChannel& c = *matrices[m];
      const double value = values[ElementOf(channels, &c)];
      // A value not computed is MATLAB's missing value; a zero is written without a sign,
      // so the same data always gives the same bytes.
      float f = std::numeric_limits<float>::quiet_NaN();
      if (!IsNoValue(value)) {
        f = static_cast<float>(static_cast<long double>(value) * c.Multiple + c.Additive);
        if (f == 0.0f) f = 0.0f;
      }
      columns[m].push_back(f);
    }
  });

  tIOresultHandler io;
  io.Init(fileName);
  tTextFile file;
  io.Check(file.Assign(fileName), "Assign");
  if (!io.HasError()) io.Check(file.Rewrite(), "Rewrite");
  std::uint64_t size = 0;
  const std::int64_t total = static_cast<std::int64_t>(matrices.size()) * rows;
  std::int64_t done = 0;
  const auto block = [&](const void* bytes, std::size_t count, const char* step) {
    if (io.HasError()) return false;
    std::size_t written = 0;
    io.Check(file.BlockWrite(bytes, count, written), step);
    if (io.HasError() || !io.CheckBlockWrite(written, count, step)) return false;
    size += written;
    return true;
  };
  for (std::size_t m = 0; m < matrices.size() && !io.HasError(); ++m) {
    const std::string name = TrimTrailingBlanks(matrices[m]->OutName.substr(0, kNameLength));
    const std::int32_t head[5] = {10, rows, 1, 0, static_cast<std::int32_t>(name.size() + 1)};
    unsigned char headBytes[sizeof head];
    for (std::size_t i = 0; i < 5; ++i)
      for (std::size_t b = 0; b < 4; ++b)
        headBytes[i * 4 + b] = static_cast<unsigned char>(static_cast<std::uint32_t>(head[i]) >> (8 * b));
    if (!block(headBytes, sizeof headBytes, "IntegerArray")) break;
    if (!block(name.c_str(), name.size() + 1, "NameArray")) break;
    const std::vector<float>& column = columns[m];
    std::vector<unsigned char> bytes;
    for (std::size_t first = 0; first < column.size(); first += kMatlabBufferFloats) {
      const std::size_t n = std::min(kMatlabBufferFloats, column.size() - first);
      bytes.resize(n * 4);
      for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t word = 0;
        std::memcpy(&word, &column[first + i], 4);
        for (std::size_t b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<unsigned char>(word >> (8 * b));
      }
      if (!block(bytes.data(), bytes.size(), "Buffer")) break;
      done += static_cast<std::int64_t>(n);
      if (progress) progress(done, total);
    }
  }
  if (file.IsOpen()) io.Check(file.Close(), "Close");
  const bool saved = !io.HasError();
  io.Done();
  if (saved)
    platform::ShowMessage(platform::Lines(
        {"The size of the MATLAB file", fileName, "is " + std::to_string(size) + " bytes."}));
  Trace("SaveFile  SaveMatlabFile finish");
  return saved ? tWriteResult::Written : tWriteResult::Failed;
}

tWriteResult SaveZeroExportFile(std::string& fileName, const tRealDataArray& data,
                                const std::vector<tExportChannel>& channels, const tExportRange& range,
                                std::vector<std::string>& memo) {
  Trace("SaveFile  SaveZeroFile  start");
  const std::string handed = fileName;
  if (!OfferExtension(fileName, "SaveFile  SaveZeroFile", ".ZER", ".zer") || !CheckCompletedName(handed, fileName)) {
    fileName = handed;
    return tWriteResult::NotWritten;
  }
  const std::vector<const tExportChannel*> selected = SelectedChannels(channels);
  // Each channel's mean and deviation are over its computed values only: a position
  // that did not close would otherwise pull the mean towards the no-value mark.
  std::vector<double> sum(selected.size(), 0.0), sumSq(selected.size(), 0.0);
  std::vector<std::int64_t> count(selected.size(), 0);
  ForEachPoint(data, range, {}, [&](const std::vector<double>& values) {
    for (std::size_t k = 0; k < selected.size(); ++k) {
      const double v = values[ElementOf(channels, selected[k])];
      if (IsNoValue(v)) continue;
      sum[k] += v;
      sumSq[k] += v * v;
      ++count[k];
    }
  });
  tCheckedTextFile file(fileName, {"Rewrite", "Close"});
  if (!file.Created()) return tWriteResult::Failed;
  for (std::size_t k = 0; k < selected.size(); ++k) {
    // A channel without a computed value has neither mean nor deviation: N/A.
    double mean = tRealDataArray::MissingValue, deviation = tRealDataArray::MissingValue;
    if (count[k] >= 1) {
      const double n = static_cast<double>(count[k]);
      mean = sum[k] / n;
      const double variance = sumSq[k] / n - mean * mean;
      deviation = variance > 0.0 ? std::sqrt(variance) : variance;
    }
    std::string name = selected[k]->VarName;
    if (name.size() < 20) name.append(20 - name.size(), ' ');
    file.Line(name + ResultText(mean, 12, 3), "Writeln");
    memo.push_back(name + ResultText(mean, 12, 3).substr(0, 12) + ResultText(deviation, 12, 3).substr(0, 12));
  }
  return file.Close() ? tWriteResult::Written : tWriteResult::Failed;
}

std::string NotesFileName(const std::string& outputFileName) { return WithExtension(outputFileName, ".not"); }

tWriteResult SaveNotesFile(const std::string& outputFileName, const std::vector<std::string>& notes) {
  const std::string name = NotesFileName(outputFileName);
  Trace("SaveFile  about to write NoteFilename OverwriteFile");
  if (!CheckNamesAFile(name) || !PrepareFileForSave(name)) return tWriteResult::NotWritten;
  Trace("SAVE " + name);
  tCheckedTextFile file(name, {"Rewrite", "Close"});
  if (!file.Created()) return tWriteResult::Failed;
  for (const std::string& line : notes) file.Line(line, "Notes");
  return file.Close() ? tWriteResult::Written : tWriteResult::Failed;
}

std::string ZeroFileName(const std::string& dataName1) {
  if (!HasExtension(dataName1)) Trace("SaveFile  SaveZeroFile has GetDataname1=" + Quoted(dataName1));
  return WithExtension(dataName1, ".zer");
}
