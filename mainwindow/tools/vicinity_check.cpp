/*
 * Reduces the suspension points of many geometry files to counts, sums and extremes and turns
 * these into a text listing. SelectVicinityFiles finds a folder's files in sorted order, and
 * ProcessVicinityFiles feeds them one by one to a fresh tVicinityStatistics, whose ReadFile passes
 * each point record on to AddSample. The samples themselves are not kept: Listing works out mean
 * and deviation from the sums alone. The start folder and the highlight texts serve the tool's
 * window and do not touch the statistics.
 */
#include "mainwindow/tools/vicinity_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "core/file_path.h"
#include "core/formatting.h"
#include "geometry/geo_point.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"

namespace {

// A geometry file is a few kilobytes; anything this large in the folder is no car.
constexpr std::uintmax_t kLargestFile = 16u << 20;
constexpr std::string_view kPointSection = "VEMO_POINT1";
constexpr int kLastGatheredPoint = 9;

// The entry index (0-based) of point n: right points 1 to 9 in entries 1 to 9, their
// left twins in entries 11 to 19; -1 for any other point.
int EntryIndex(int n) {
  // Point 3 gives index 2 (entry 3), and point 103 gives 103 - 101 + 10 = 12 (entry 13). Index 9
  // is never returned, which is what keeps entry 10 empty.
  if (n >= 1 && n <= kLastGatheredPoint) return n - 1;
  if (n >= LeftTwin(1) && n <= LeftTwin(kLastGatheredPoint)) return n - LeftTwin(1) + 10;
  return -1;
}

std::string_view SkipBlanks(std::string_view text) {
  const std::size_t at = text.find_first_not_of(" \t");
  return at == std::string_view::npos ? std::string_view{} : text.substr(at);
}

// Reads one number at the front of the text (after blanks; a leading '+' allowed) that
// ends at a blank or the end of the text, and drops it from the text.
template <class T>
bool ReadNumber(std::string_view& text, T& value) {
  // The blanks and the sign are dropped even when the read then fails, so after a false result the
  // caller must give up the whole line.
  text = SkipBlanks(text);
  // std::from_chars takes a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value);
  // The number must fill its field: from "12 3.5" an int reads 12 and leaves " 3.5", while "12.5"
  // stops an int at the decimal point and is refused.
  if (error != std::errc() || (next != end && *next != ' ' && *next != '\t')) return false;
  text.remove_prefix(static_cast<std::size_t>(next - text.data()));
  return true;
}

// A point record: its number and X, Y and Z; what follows on the line is passed over.
bool ReadPointRecord(std::string_view line, int& n, std::array<double, 3>& xyz) {
  if (!ReadNumber(line, n)) return false;
  // std::from_chars also reads "inf" and "nan" into a double; a single one would spoil the sums of
  // its entry for all files, so it counts as no record.
  for (double& v : xyz)
    if (!ReadNumber(line, v) || !std::isfinite(v)) return false;
  return true;
}

std::string R(double value) { return RealToText10(value); }

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// A folder with '/' between its folders, whatever an older setting held.
std::string Slashed(std::string folder) {
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder;
}

bool IsGeometryFileName(const std::string& name) {
  std::string extension = LastExtension(name);
  // The character goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".gem";
}

}  // namespace

void tVicinityStatistics::Reset() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Replacing the whole entry clears its sums, extremes and file names together; only the number
    // has to be set again.
    entries_[i] = tVicinityEntry{};
    entries_[i].Number = static_cast<int>(i) + 1;
  }
}

const tVicinityEntry* tVicinityStatistics::EntryOfPoint(int n) const {
  const int index = EntryIndex(n);
  return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)];
}

void tVicinityStatistics::AddSample(int n, double x, double y, double z, const std::string& path) {
  const int index = EntryIndex(n);
  if (index < 0) return;
  tVicinityEntry& e = entries_[static_cast<std::size_t>(index)];
  const std::array<double, 3> v{x, y, z};
  const std::string file = Cut(path, kVicinityPathLength);
  // The count is raised before the loop so that 1 marks the first sample, which has to seed both
  // extremes. Compared with the initial zeros instead, a coordinate that is positive in every file
  // would show a minimum of 0.
  ++e.Count;
  for (std::size_t k = 0; k < 3; ++k) {
    e.Sum[k] += v[k];
    e.SumSquares[k] += v[k] * v[k];
    if (e.Count == 1) {
      e.Min[k] = e.Max[k] = v[k];
      e.MinFile[k] = e.MaxFile[k] = file;
      continue;
    }
    // On a tie the file read first keeps the extreme.
    if (v[k] < e.Min[k]) {
      e.Min[k] = v[k];
      e.MinFile[k] = file;
    }
    if (v[k] > e.Max[k]) {
      e.Max[k] = v[k];
      e.MaxFile[k] = file;
    }
  }
}

void tVicinityStatistics::ReadFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The error is tested along with the size, as file_size gives no usable size on failure. The
  // limit is 16 * 1048576 = 16777216 bytes, and a file of exactly that size is still read.
  if (error || size > kLargestFile) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string_view rest(text);
  bool inSection = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line feed leaves end at npos: substr has then taken all the remaining
    // text, and the emptied rest ends the loop.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // The file is opened in binary mode, so a CR LF ending still has its CR here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!inSection) {
      inSection = line.find(kPointSection) != std::string_view::npos;
      continue;
    }
    int n = 0;
    std::array<double, 3> xyz{};
    // A blank line also fails to read as a record and so ends the section. Samples added before
    // that line stay in the statistics.
    if (!ReadPointRecord(line, n, xyz)) return;
    if (n < 0) return;  // the section's closing record
    AddSample(n, xyz[0], xyz[1], xyz[2], path);
  }
}

std::vector<std::string> tVicinityStatistics::Listing() const {
  std::vector<std::string> lines;
  static constexpr const char* kAxes[] = {"X", "Y", "Z"};
  for (const tVicinityEntry& e : entries_) {
    // One sample has no spread to show, so its entry is left out of the listing.
    if (e.Count < 2) continue;
    const double n = e.Count;
    // The deviation divides by n, not n - 1. Samples 1 and 3 have sum 4 and sum of squares 10, so
    // the mean is 2, the variance 10 / 2 - 2 * 2 = 1 and the deviation 1.
    std::array<double, 3> mean{}, deviation{};
    for (std::size_t k = 0; k < 3; ++k) {
      mean[k] = e.Sum[k] / n;
      // Equal samples leave a rounding remainder that may fall just below zero.
      const double variance = e.SumSquares[k] / n - mean[k] * mean[k];
      deviation[k] = variance > 0.0 ? std::sqrt(variance) : 0.0;
    }
    const std::string number = std::to_string(e.Number);
    lines.push_back("Point " + number + R(mean[0]) + " " + R(mean[1]) + " " + R(mean[2]) + "   " +
                    std::to_string(e.Count) + " points");
    lines.push_back("StDev " + number + R(deviation[0]) + " " + R(deviation[1]) + " " + R(deviation[2]));
    lines.push_back(Cut("Minimum " + R(e.Min[0]) + " " + R(e.Min[1]) + " " + R(e.Min[2]), kVicinityExtremeLine));
    lines.push_back(Cut("Maximum " + R(e.Max[0]) + " " + R(e.Max[1]) + " " + R(e.Max[2]), kVicinityExtremeLine));
    for (std::size_t k = 0; k < 3; ++k)
      lines.push_back(Cut(std::string("Minimum ") + kAxes[k] + R(e.Min[k]) + "  " + e.MinFile[k], kVicinityFileLine));
    for (std::size_t k = 0; k < 3; ++k)
      lines.push_back(Cut(std::string("Maximum ") + kAxes[k] + R(e.Max[k]) + "  " + e.MaxFile[k], kVicinityFileLine));
    lines.emplace_back();
  }
  return lines;
}

std::vector<std::string> SelectVicinityFiles(const std::string& folder) {
  std::vector<std::string> files;
  const std::string base = Slashed(folder);
  std::error_code error;
  // If the folder cannot be opened, error is set and the loop body does not run. An empty folder
  // name stands for the working directory.
  std::filesystem::directory_iterator it(base.empty() ? "." : base, error), end;
  for (; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (!it->is_regular_file(kind) || kind) continue;
    const std::string name = it->path().filename().string();
    if (!IsGeometryFileName(name)) continue;
    // Emptiness is tested first because back() on an empty string is undefined. Names from the
    // working directory stay bare, "cars" gives "cars/a.gem", and "cars/" gets no second slash.
    files.push_back(base.empty() || base.back() == '/' ? base + name : base + "/" + name);
  }
  // A directory is iterated in no specified order; sorting fixes which file counts as read first
  // when extremes tie. The comparison is by character code, so capitals come before small letters.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> ProcessVicinityFiles(const std::vector<std::string>& files,
                                              const std::function<void(int done)>& progress) {
  tVicinityStatistics statistics;
  int done = 0;
  for (const std::string& file : files) {
    statistics.ReadFile(file);
    // Files that added nothing are counted too, so the last call reports the full number of files.
    if (progress) progress(++done);
  }
  return statistics.Listing();
}

std::string VicinityStartFolder() {
  if (!ToolsState.VicinityFolder.empty()) return Slashed(ToolsState.VicinityFolder);
  auto& st = MainWindowState;
  // The current file number is checked against both the open count and the table's limit before
  // GeoFile is called with it.
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= std::min(st.nGeoFiles, MaxGeoFiles) && st.GeoFile(st.nGeoFeature).InUse()) {
    const std::string name = Slashed(st.GeoFile(st.nGeoFeature).GetFileName());
    const std::size_t start = FileNameStart(name);
    // The slash before the name is dropped unless it is the only character: with the name starting
    // at 8 the first 7 characters are the folder, while "/a.gem" with its name at 1 keeps "/".
    if (start > 0) return name.substr(0, start > 1 ? start - 1 : start);
  }
  if (!MainWindowSettings.OpenSaveDir.empty()) return Slashed(MainWindowSettings.OpenSaveDir);
  return Slashed(st.ProgramDir);
}

const std::vector<std::string>& VicinityHighlightItems() {
  static const std::vector<std::string> items{
      "1 A Right Lower-forward inboard", "2 B Right Lower ball-joint",       "3 C Right Lower-rearward inboard",
      "4 D Right Upper-forward inboard", "5 E Right Upper ball-joint",       "6 F Right Upper-rearward inboard",
      "8 S Right Steering Tie-rod upright", "9 T Right Steering Tie-rod inboard", "101 A Left Lower-forward inboard",
      "102 B Left Lower ball-joint",     "103 C Left Lower-rearward inboard", "104 D Left Upper-forward inboard",
      "105 E Left Upper ball-joint",     "106 F Left Upper-rearward inboard", "108 S Left Steering Tie-rod upright",
      "109 T Left Steering Tie-rod inboard"};
  return items;
}

std::string VicinityHighlightText(const std::string& item) {
  const std::size_t blank = item.find(' ');
  // "101 A Left Lower-forward inboard" has its first blank at 3, so "101" is read and reported
  // with the value 101.
  if (blank == std::string::npos || blank == 0) return "";
  const std::string text = item.substr(0, blank);
  int value = 0;
  const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be a number: "12x" reads 12 but stops before the x and is reported as
  // invalid.
  if (error != std::errc() || next != text.data() + text.size()) return "Vicinity invalid string \"" + text + "\"";
  return "Vicinity strX=\"" + text + "\" value=" + std::to_string(value);
}
