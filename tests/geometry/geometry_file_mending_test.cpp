// What a geometry file needs mended is said once on opening, in one box naming the lines
// and values, and the file opens marked changed: a point line that vanished, one typed
// under a number no suspension uses or under another point's number, and a value too
// large for its field of the file. Files the program wrote open without a word.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/text_routines.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "platform/scripted_messages.h"
#include "tests/geometry/geometry_test_files.h"
#include "tests/paths/build_paths.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

namespace fs = std::filesystem;

// Every geometry file of the samples (with the templates) and of the test data.
std::vector<std::string> ShippedGeometryFiles() {
  std::vector<std::string> files;
  for (const char* folder : {build_paths::Source("samples"), build_paths::Source("tests/data/geometry")})
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string extension = UpperCaseText(entry.path().extension().string());
      if (extension == ".GEM") files.push_back(entry.path().string());
    }
  std::sort(files.begin(), files.end());
  return files;
}

// The index of the point line of number n in the file's lines, or -1.
int PointLineIndex(const std::vector<std::string>& lines, int n) {
  const auto start = std::find(lines.begin(), lines.end(), "VEMO_POINT1");
  for (auto at = start; at != lines.end(); ++at) {
    if (at == start) continue;
    std::istringstream fields(*at);
    int number = -1;
    if (!(fields >> number) || number < 0) break;
    if (number == n) return static_cast<int>(at - lines.begin());
  }
  return -1;
}

struct Read {
  bool read = false;
  std::vector<std::string> said;
  TSuspensionGeometryRecord record;
};

Read ReadFile(const std::string& path) {
  Read result;
  ScopedScriptedMessages script;
  result.read = ReadNewGeometryFile(result.record, false, path);
  result.said = script->Texts();
  return result;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(GeometryFileMending, EverySampleTemplateAndTestFileOpensWithoutABox) {
  const std::vector<std::string> files = ShippedGeometryFiles();
  ASSERT_GT(files.size(), 50u);
  for (const std::string& file : files) {
    const Read r = ReadFile(file);
    EXPECT_TRUE(r.read) << file;
    EXPECT_TRUE(r.said.empty()) << file << ": " << r.said.front();
    EXPECT_FALSE(r.record.GeometryChanged) << file;
  }
}

// Among the shipped files, each kind (its set of needed points) and in the first kind that
// needs it, every needed point's line deleted, renumbered to a number no suspension uses, and renumbered to another
// needed point's number: one box that names the point and the line left out with its
// text; the file opens marked changed; every other point keeps its values through a save,
// and the saved file opens quietly.
TEST(GeometryFileMending, EveryNeededPointLineIsAccountedFor) {
  TempFolder folder;
  std::map<std::vector<int>, std::string> kinds;  // the needed points with lines, and a file that has them
  for (const std::string& file : ShippedGeometryFiles()) {
    const Read r = ReadFile(file);
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(file));
    std::vector<int> needed;
    for (int n = 0; n <= MaxPointNumber; ++n)
      if (PointLineRequired(r.record, n) && PointLineIndex(lines, n) >= 0) needed.push_back(n);
    kinds.emplace(needed, file);
  }
  ASSERT_GT(kinds.size(), 5u);
  const std::string path = folder.File("mend.gem");
  int cases = 0;
  std::set<int> tried;  // each number in the first kind of file that needs it
  for (const auto& [needed, file] : kinds) {
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(file));
    const Read original = ReadFile(file);
    for (std::size_t k = 0; k < needed.size(); ++k) {
      const int n = needed[k];
      if (!tried.insert(n).second) continue;
      const int other = needed[k + 1 < needed.size() ? k + 1 : k - 1];
      const std::size_t at = static_cast<std::size_t>(PointLineIndex(lines, n));
      const std::string values = lines[at].substr(5);
      struct Edit {
        const char* what;
        int number;  // the line's new number, or -1: deleted
      };
      for (const Edit edit : {Edit{"deleted", -1}, Edit{"renumbered to 90", 90}, Edit{"renumbered to", other}}) {
        const std::string label = fs::path(file).filename().string() + " point " + std::to_string(n) + " " +
                                  edit.what + (edit.number == other ? " " + std::to_string(other) : "");
        std::vector<std::string> edited = lines;
        const std::string typed = IntegerText5(edit.number) + values;
        if (edit.number < 0) edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(at));
        else edited[at] = typed;
        WriteWholeFile(path, JoinLines(edited));
        const Read r = ReadFile(path);
        ASSERT_TRUE(r.read) << label;
        ASSERT_EQ(r.said.size(), 1u) << label;
        const std::string& box = r.said[0];
        EXPECT_TRUE(Contains(box, "The point " + std::to_string(n) + " of this suspension has no line")) << label << box;
        if (edit.number == 90) {
          EXPECT_TRUE(Contains(box, "line " + std::to_string(at + 1) + " gives point 90, a number no suspension "
                                    "uses, and is left out: " + TrimBlanks(typed)))
              << label << box;
        } else if (edit.number == other) {
          // The later of the two lines of that number is the one left out.
          const std::size_t second = std::max(at, static_cast<std::size_t>(PointLineIndex(lines, other)));
          EXPECT_TRUE(Contains(box, "line " + std::to_string(second + 1) + " gives point " + std::to_string(other) +
                                        " again"))
              << label << box;
          EXPECT_TRUE(Contains(box, TrimBlanks(edited[second]))) << label << box;
        }
        EXPECT_TRUE(r.record.GeometryChanged) << label;

        // What a save writes (GeometryFileText is its text, line for line), read again.
        EXPECT_EQ(UnwritableGeometryValue(r.record), "") << label;
        WriteWholeFile(path, JoinLines(GeometryFileText(r.record)));
        const Read again = ReadFile(path);
        EXPECT_TRUE(again.said.empty()) << label << ": " << again.said.front();
        for (int p = 0; p <= MaxPointNumber; ++p) {
          if (p == n || (edit.number == other && p == other) || !PointNumberOfAnyType(p)) continue;
          const std::size_t q = static_cast<std::size_t>(p);
          ASSERT_EQ(again.record.Points[q], original.record.Points[q]) << label << " point " << p;
        }
        ++cases;
      }
    }
  }
  EXPECT_GT(cases, 200);
}

// A value the file's field of ten characters with three decimals cannot hold is said on
// opening by the name the writer gives it, with the point lines to mend in the same box;
// the save refuses it by that name until it is corrected.
TEST(GeometryFileMending, AValueTooLargeForItsFieldIsSaidOnOpening) {
  TempFolder folder;
  const std::string path = folder.File("large.gem");
  const std::vector<std::string> lines = SplitLines(ReadWholeFile(DemoFixturePath(false)));
  const auto withLine = [&lines](int n, const std::string& line) {
    std::vector<std::string> edited = lines;
    edited[static_cast<std::size_t>(PointLineIndex(lines, n))] = line;
    return edited;
  };
  struct Case {
    const char* what;
    std::vector<std::string> text;
    std::vector<std::string> named;  // the values the box names, in order
  };
  std::vector<std::string> track = lines;
  track[6] = "    2000000.000    28.000     9.500    60.000    28.250  1e7";
  std::vector<std::string> both = withLine(15, "   15 1000000.000    26.000    18.000");
  both.erase(both.begin() + PointLineIndex(both, 27));
  const Case cases[] = {
      {"point 15 X of a million", withLine(15, "   15 1000000.000    26.000    18.000"), {"point 15 X"}},
      {"point 61 Z below the field", withLine(61, "   61     2.000    22.000 -123456.5"), {"point 61 Z"}},
      {"the track and a rim width", track, {"Value1 field 1", "Value1 field 6"}},
      {"a large point and a deleted one", both, {"point 15 X"}},
  };
  for (const Case& c : cases) {
    WriteWholeFile(path, JoinLines(c.text));
    Read r = ReadFile(path);
    ASSERT_TRUE(r.read) << c.what;
    ASSERT_EQ(r.said.size(), 1u) << c.what;
    const std::string& box = r.said[0];
    std::size_t from = box.find("too large for the file's fields");
    ASSERT_NE(from, std::string::npos) << box;
    for (const std::string& name : c.named) {
      from = box.find("\n" + name + "\n", from);
      EXPECT_NE(from, std::string::npos) << c.what << ": " << name << " in " << box;
    }
    EXPECT_EQ(Contains(box, "The point 27 of this suspension has no line"), c.text.size() < lines.size()) << box;
    EXPECT_TRUE(r.record.GeometryChanged) << c.what;
    EXPECT_EQ(UnwritableGeometryValues(r.record), c.named) << c.what;

    ScopedScriptedMessages script;
    EXPECT_FALSE(SaveNewGeometryFile(r.record, path, false, true, false, false)) << c.what;
    ASSERT_EQ(script->Texts().size(), 1u) << c.what;
    EXPECT_TRUE(Contains(script->Texts()[0], "the value of " + c.named[0] + " cannot be written")) << c.what;
    EXPECT_EQ(ReadWholeFile(path), JoinLines(c.text)) << c.what;
  }
  // Corrected, the point saves and opens quietly.
  WriteWholeFile(path, JoinLines(cases[0].text));
  Read r = ReadFile(path);
  r.record.Points[15].X = 2.0;
  ScopedScriptedMessages quiet;
  ASSERT_TRUE(SaveNewGeometryFile(r.record, path, false, true, false, false));
  EXPECT_TRUE(ReadFile(path).said.empty());
}
