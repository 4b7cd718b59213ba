#include "geometry/setup_points_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <numbers>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/text_file_io.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

namespace {

constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;
// 201 point lines and two settings lines come to some 10 KB; a megabyte or ten
// thousand lines leaves room for any notes, and a file beyond either is damaged or not
// a setup-points file.
constexpr tReadBound kSetupPointsFileBound{1 << 20, 10000, "setup-points file"};
// Note lines shown in the one message of a read; the report lists them all.
constexpr std::size_t kNoteLinesShown = 20;
// Repeated items named in the message of a read; beyond them they are counted.
constexpr std::size_t kRepeatedItemsShown = 12;

template <class Point>
t3Dpoint ToPoint(const Point& p) {
  return t3Dpoint{p.X, p.Y, p.Z, 0};
}

// One data line taken apart: the item number text and the three values after it.
struct tSetupLine {
  std::string numberText;
  std::string rest;  // the text after the blank that follows the number
  bool hasRest = false;
};

tSetupLine SplitNumber(const std::string& line) {
  tSetupLine split;
  const std::string text = TrimLeadingBlanks(line);
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    split.numberText = text;
  } else {
    split.numberText = text.substr(0, blank);
    split.rest = text.substr(blank + 1);
    split.hasRest = true;
  }
  return split;
}

// Three blank-separated reals; the first two must each be followed by a blank.
bool ReadThreeValues(const std::string& rest, std::array<double, 3>& values) {
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    while (at < rest.size() && rest[at] == ' ') ++at;
    if (at >= rest.size()) return false;
    const std::size_t end = std::min(rest.find(' ', at), rest.size());
    if (k < 2 && end >= rest.size()) return false;
    if (!TextToReal(std::string_view(rest).substr(at, end - at), values[k])) return false;
    at = end;
  }
  return true;
}

// The marks of one read: which hub and contact points came, and which settings lines.
struct tSetupMarks {
  bool point[201] = {};
  bool rightSettings = false;
  bool leftSettings = false;
};

void ApplyPoint(TSuspensionGeometryRecord& r, std::vector<std::string>& memo, int n,
                const std::array<double, 3>& v, tSetupMarks& marks) {
  auto& p = r.Points[n];
  memo.push_back("Replace " + RealToText10(v[0]) + RealToText10(v[1]) + RealToText10(v[2]));
  const double d = GeoMath::Distance3D(v[0], v[1], v[2], p.X, p.Y, p.Z);
  if (d <= 0.001)
    memo.push_back("No change");
  else
    memo.push_back("Change  " + RealToText10(v[0] - p.X) + RealToText10(v[1] - p.Y) + RealToText10(v[2] - p.Z) +
                   "  " + RealToText10(d));
  p.X = v[0];
  p.Y = v[1];
  p.Z = v[2];
  r.GeometryChanged = true;
  if (n == 9 && r.DragLink_Type) r.Points[55] = r.Points[9];
  if (n == 109 && r.DragLink_Type) r.Points[155] = r.Points[109];
  marks.point[n] = true;
  if (n == 12 || n == 13) {
    r.Track_Loaded = 2.0 * v[1];
    r.Wheelbase_Loaded = v[0];
  }
  if (n == 112 || n == 113) {
    r.Track_Unload = 2.0 * v[1];
    r.Wheelbase_Offset = v[0];
  }
}

void ApplySettings(TSuspensionGeometryRecord& r, std::vector<std::string>& memo, const std::array<double, 3>& v,
                   double& camber, double& toe, double& diameter) {
  memo.push_back("Replace " + RealToText10(v[0]) + RealToText10(v[1]) + RealToText10(v[2]));
  const double dc = v[0] - camber, dt = v[1] - toe, dd = v[2] - diameter;
  const double m = std::max({std::fabs(dc), std::fabs(dt), std::fabs(dd)});
  if (m <= 0.001) {
    memo.push_back("No change");
    return;
  }
  memo.push_back("Change  " + RealToText10(dc) + RealToText10(dt) + RealToText10(dd) + "  " + RealToText10(m));
  r.GeometryChanged = true;
  camber = v[0];
  toe = v[1];
  diameter = v[2];
  memo.push_back(" ");
}

void HandleDataLine(TSuspensionGeometryRecord& r, std::vector<std::string>& memo, const std::string& line,
                    tSetupMarks& marks) {
  const tSetupLine split = SplitNumber(line);
  std::int32_t n = 0;
  if (!TextToInteger(split.numberText, n) || split.numberText.empty()) {
    memo.push_back("ERROR " + (split.hasRest ? split.rest : TrimLeadingBlanks(line)));
    return;
  }
  std::string label = split.numberText.substr(0, 8);
  if (label.size() < 3) label.insert(0, 3 - label.size(), ' ');
  const bool isPoint = n >= 0 && n <= 200;
  if (isPoint) {
    memo.push_back("Point " + label + (n <= 100 ? " Right " : " Left  ") + GetPointDescription(n));
    memo.push_back("Original" + VectorToText10(r.Points[n]));
  } else if (n == 300) {
    memo.push_back("Sets  " + label + " Right Camber and Toe settings");
    memo.push_back("Original" + RealToText10(r.Camber_Setting_Loaded) + RealToText10(r.Toe_Setting_Loaded) +
                   RealToText10(r.Tire_Diameter_Loaded));
  } else {  // 301: other numbers refuse the file before any line is applied
    memo.push_back("Sets  " + label + " Left  Camber and Toe settings");
    memo.push_back("Original" + RealToText10(r.Camber_Setting_Unload) + RealToText10(r.Toe_Setting_Unload) +
                   RealToText10(r.Tire_Diameter_Unload));
  }
  std::array<double, 3> values{};
  if (!split.hasRest || !ReadThreeValues(split.rest, values)) return;
  if (isPoint) {
    ApplyPoint(r, memo, n, values, marks);
  } else if (n == 300) {
    marks.rightSettings = true;
    ApplySettings(r, memo, values, r.Camber_Setting_Loaded, r.Toe_Setting_Loaded, r.Tire_Diameter_Loaded);
  } else if (n == 301) {
    marks.leftSettings = true;
    ApplySettings(r, memo, values, r.Camber_Setting_Unload, r.Toe_Setting_Unload, r.Tire_Diameter_Unload);
  }
}

// Camber, toe and tire diameter of one side derived from its hub and contact points
// when the file gave those points but no settings line.
void DeriveSide(TSuspensionGeometryRecord& r, std::vector<std::string>& memo, const tSetupMarks& marks,
                bool settingsCame, int hub, const char* camberLabel, const char* diameterLabel, double& camber,
                double& toe, double& diameter) {
  if (settingsCame) return;
  if (marks.point[hub] && marks.point[hub + 1]) {
    const double old = camber;
    CalculateCamber(ToPoint(r.Points[hub]), ToPoint(r.Points[hub + 1]), camber, toe);
    memo.push_back(" ");
    memo.push_back(camberLabel + RealToText10(old) + RealToText10(camber) + "  " + RealToText10(std::fabs(old - camber)));
  }
  if (marks.point[hub] && marks.point[hub + 3]) {
    const double old = diameter;
    diameter = 2.0 * GeoMath::PointDistance(ToPoint(r.Points[hub + 3]), ToPoint(r.Points[hub]));
    memo.push_back(diameterLabel + RealToText10(old) + RealToText10(diameter) + "  " +
                   RealToText10(std::fabs(diameter - old)));
  }
}

bool KnownItem(std::int32_t n) { return (n >= 0 && n <= 200) || n == 300 || n == 301; }

// The item a data line gives (a point or a settings line); none for a line without one.
std::optional<std::int32_t> ItemOf(const std::string& line) {
  const tSetupLine split = SplitNumber(line);
  std::int32_t n = 0;
  if (split.numberText.empty() || !TextToInteger(split.numberText, n) || !KnownItem(n)) return std::nullopt;
  return n;
}

// Items given more than once in a file: the first line of each is applied, a later one
// is left out and named, with what it held, in one message for the whole file.
class tRepeatedItems {
public:
  // True when the line's item came before (the line is then recorded and left out).
  bool Repeated(const std::string& line, std::size_t lineNumber, std::vector<std::string>& memo) {
    const std::optional<std::int32_t> item = ItemOf(line);
    if (!item) return false;
    const auto [first, added] = firstLines_.try_emplace(*item, lineNumber);
    if (added) return false;
    const std::string text = "line " + std::to_string(lineNumber) + " gives item " + std::to_string(*item) +
                             " again (first on line " + std::to_string(first->second) + ") and is left out: " +
                             TrimBlanks(line);
    said_.push_back(text);
    memo.push_back("Repeated: " + text);
    return true;
  }
  void Say(const std::string& fileName) const {
    if (said_.empty()) return;
    std::vector<std::string> lines = {"Geo_File  ReadSetupPointsFile  The file \"" + fileName +
                                      "\" gives items more than once:"};
    const std::size_t shown = std::min(said_.size(), kRepeatedItemsShown);
    lines.insert(lines.end(), said_.begin(), said_.begin() + static_cast<std::ptrdiff_t>(shown));
    if (said_.size() > shown) lines.push_back("and " + std::to_string(said_.size() - shown) + " further lines");
    lines.push_back("The first line of each item is applied; mend the file or set the points by hand.");
    platform::ShowMessage(platform::Lines(lines), platform::MessageKind::Warning);
  }
  bool Any() const { return !said_.empty(); }

private:
  std::map<std::int32_t, std::size_t> firstLines_;
  std::vector<std::string> said_;
};

// Why a data line does not read ("" when it reads): it reads when it is blank, or its
// number is a point (0 to 200) or a settings line (300, 301) and three values follow.
// A number outside them is a mistyped one: its point would keep its old place among
// new ones.
std::string LineProblem(const std::string& line) {
  if (TrimBlanks(line).empty()) return "";
  const tSetupLine split = SplitNumber(line);
  std::int32_t n = 0;
  if (split.numberText.empty() || !TextToInteger(split.numberText, n)) return "does not read";
  if (!KnownItem(n))
    return "names the item " + std::to_string(n) + "; points are 0 to 200 and the settings 300 and 301";
  std::array<double, 3> values{};
  return split.hasRest && ReadThreeValues(split.rest, values) ? "" : "does not read";
}

// The first data line (before the notes) that does not read, with its line number
// (the header is line 1); none: false.
bool FindBadLine(tFreeFormatText file, std::string& bad, std::size_t& lineNumber, std::string& problem) {
  lineNumber = 1;
  while (!file.AtEnd()) {
    std::string line;
    ++lineNumber;
    if (file.ReadRestOfLine(line) != 0 || line.rfind("|NOTES", 0) == 0) return false;
    problem = LineProblem(line);
    if (!problem.empty()) {
      bad = line;
      return true;
    }
  }
  return false;
}

}  // namespace

void CalculateCamber(const t3Dpoint& H, const t3Dpoint& K, double& camber, double& toe) {
  const double d3 = GeoMath::Distance3D(H.X, H.Y, H.Z, K.X, K.Y, K.Z);
  const double dp = std::hypot(K.X - H.X, K.Y - H.Y);
  if (d3 <= 0.001) {
    platform::ShowMessage(platform::Lines({"Geo_File  CalculateCamber problem with Extend=" + GeneralRealText(d3, 15),
                                           "Point H is " + RealToText10(H.X) + "  " + RealToText10(H.Y) + "  " +
                                               RealToText10(H.Z),
                                           "Point K is " + RealToText10(K.X) + "  " + RealToText10(K.Y) + "  " +
                                               RealToText10(K.Z)}),
                          platform::MessageKind::Error);
    camber = toe = 0.0;
    return;
  }
  camber = -std::asin((K.Z - H.Z) / d3) * kRadiansToDegrees;
  const double length = ProgramOptions.UseNewSteer ? dp : d3;
  // A hub axis that stands upright has no plan-view direction: its toe is taken as 0.
  toe = length > 0.0 ? -std::asin(std::clamp((K.X - H.X) / length, -1.0, 1.0)) * kRadiansToDegrees : 0.0;
}

bool ReadSetupPointsFile(TSuspensionGeometryRecord& r, std::vector<std::string>& memo, const std::string& fileName) {
  Trace("GEO_FILE  ReadSetupPointsFile");
  memo.clear();
  memo.push_back("Read Setup Points File: " + fileName);

  tIOresultHandler handler;
  handler.Init(fileName);
  std::string contents;
  if (!ReadWholeTextFile(handler, fileName, kSetupPointsFileBound, contents)) {
    // A file refused for its size or name has been said in those words.
    if (handler.IOresultValue != io_code::kRefused)
      platform::ShowMessage("Geo_File ERROR The file \"" + fileName + "\" does not exist.",
                            platform::MessageKind::Error);
    handler.Done();
    return false;
  }
  tFreeFormatText file(std::move(contents));

  std::string header;
  handler.Check(file.ReadRestOfLine(header), "Description");
  bool markForSave = false;
  int version = 0;
  if (CheckFileHeader(fileName, header, "GEP_FILE", markForSave, 1, version)) {
    // A refused header, or a line that does not read, changes nothing of the open
    // geometry: half a set of measured points would make a car that was never measured.
    std::string badLine, problem;
    std::size_t lineNumber = 0;
    if (FindBadLine(file, badLine, lineNumber, problem)) {
      platform::ShowMessage("Geo_File  ReadSetupPointsFile  line " + std::to_string(lineNumber) + " \"" + badLine +
                                "\" of " + fileName + " " + problem + "; nothing was changed.",
                            platform::MessageKind::Error);
      memo.push_back("ERROR " + badLine);
      handler.Done();
      return false;
    }
    r.Description = header;
    if (markForSave) r.OldFormatFile = true;
    if (version >= 2)
      platform::ShowMessage(platform::Lines({"WARNING  This program is reading a FUTURE file version " +
                                                 std::to_string(version),
                                             "Current version for this program is 1", "Geo_File  ReadSetupPointsFile"}),
                            platform::MessageKind::Warning);
    tSetupMarks marks;
    tRepeatedItems repeated;
    bool inNotes = false;
    std::vector<std::string> notesShown;
    std::size_t notes = 0;
    std::size_t number = 1;  // the header
    while (!file.AtEnd()) {
      std::string line;
      handler.Check(file.ReadRestOfLine(line), "Readln");
      ++number;
      if (inNotes) {
        if (++notes <= kNoteLinesShown) notesShown.push_back("Notes line " + line);
        memo.push_back("Notes line: " + line);
      } else if (line.rfind("|NOTES", 0) == 0) {
        inNotes = true;
      } else if (!repeated.Repeated(line, number, memo)) {
        HandleDataLine(r, memo, line, marks);
      }
    }
    repeated.Say(fileName);
    if (repeated.Any()) r.GeometryChanged = true;
    // The notes in one message: a box for each line would stop the reading as often.
    if (notes > kNoteLinesShown)
      notesShown.push_back("and " + std::to_string(notes - kNoteLinesShown) + " further note lines (in the report).");
    if (!notesShown.empty()) platform::ShowMessage(platform::Lines(notesShown));
    DeriveSide(r, memo, marks, marks.rightSettings, 10, "Right side camber ", "Right Tire diam.  ",
               r.Camber_Setting_Loaded, r.Toe_Setting_Loaded, r.Tire_Diameter_Loaded);
    DeriveSide(r, memo, marks, marks.leftSettings, 110, "Left side camber  ", "Left Tire diam.   ",
               r.Camber_Setting_Unload, r.Toe_Setting_Unload, r.Tire_Diameter_Unload);
  }
  handler.Check(0, "CloseFile");
  handler.Done();
  memo.push_back(" ");
  memo.push_back("Finished reading Setup file " + fileName);
  memo.push_back("Description " + r.Description);
  return true;
}
