// The spring file (.spr): one spring with its simple rate, compound portions and
// bump-rubber portions, so that a spring defined once serves any geometry.
//
//   VEMO_SPR_FILE_01 Right spring
//       0    1    0    0        -1   -9   -9   -9
//      250.000   0.00000 |/cars/coil.spr|
//        0.000     1.500        300.000 Coil|
//   |End

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "core/checked_text_reader.h"
#include "core/file_header.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "geometry/spring_forces.h"
#include "platform/messages.h"

namespace {

constexpr const char* kSpringKind = "SPR_FILE";
constexpr int kSpringVersion = 1;
constexpr int kLowestSpringVersion = 1;
constexpr const char* kBumpLine = "|Bump";
constexpr const char* kEndLine = "|End";
// Ten portions and at most 5,001 bump portions, a line each, come to some 230 KB in
// about 5,000 lines; a megabyte or ten thousand lines is beyond any spring, and a file
// beyond either is damaged or not a spring file.
constexpr tReadBound kSpringFileBound{1 << 20, 10000, "spring file"};

std::string IntegerText(int value, int width) { return FixedPointText(value, width, 0); }

// The widths only line the columns up for the eye, as the reader splits at blanks. The closing bar
// matters: it ends the name, which may itself hold blanks.
std::string PortionLine(const tSpringPortion& portion) {
  return FixedPointText(portion.ZeroDisplace, 10, 3) + " " + FixedPointText(portion.TargetDisplace, 9, 3) + " " +
         FixedPointText(portion.Rate, 14, 3) + " " + portion.PortionName + "|";
}

// The blank-separated fields of a line, each with where it ends.
struct tField {
  std::string text;
  // Offset just past the field's last character, which lets Portion find the name behind the third
  // number.
  std::size_t end;
};
// Stops after count fields and ignores the rest of the line. A short line gives fewer fields, so
// callers compare the size before they use them. "  0.5 12" gives "0.5" ending at 5 and "12"
// ending at 8.
std::vector<tField> Fields(const std::string& line, std::size_t count) {
  std::vector<tField> fields;
  std::size_t at = 0;
  while (fields.size() < count) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    // The last field may run to the end of the line, where the search returns npos; min turns that
    // into the line's length.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    fields.push_back({line.substr(at, end - at), end});
    at = end;
  }
  return fields;
}

// Reads the lines of one spring file; every failure is a result code for the file step.
class tSpringReader {
public:
  explicit tSpringReader(tCheckedTextReader& file) : file_(file) {}

  bool Line(const std::string& step, std::string& line) { return file_.Line(step, line); }

  // The size of values on entry sets how many numbers the line must give. After a false return
  // some elements may already be overwritten, so the values count only when it returns true.
  bool Integers(const std::string& step, const std::string& line, std::vector<int>& values) {
    const auto fields = Fields(line, values.size());
    bool good = fields.size() == values.size();
    for (std::size_t i = 0; good && i < values.size(); ++i) {
      std::int32_t value = 0;
      good = TextToInteger(fields[i].text, value);
      values[i] = value;
    }
    return Verdict(good, step);
  }

  bool Reals(const std::string& step, const std::string& line, std::vector<double>& values, std::size_t* end = nullptr) {
    const auto fields = Fields(line, values.size());
    bool good = fields.size() == values.size();
    for (std::size_t i = 0; good && i < values.size(); ++i) good = TextToReal(fields[i].text, values[i]);
    // The end of the last number is handed out only after all of them have read, so back() has an
    // element to refer to.
    if (good && end) *end = fields.back().end;
    return Verdict(good, step);
  }

  // Zero, target and rate, then the name after the blank that follows the rate, up to "|".
  bool Portion(const std::string& step, tSpringPortion& portion) {
    std::string line;
    if (!Line(step, line)) return false;
    std::vector<double> values(3);
    std::size_t end = 0;
    if (!Reals(step, line, values, &end)) return false;
    // One blank after the rate is skipped, and further blanks belong to the name. A line that ends
    // with the rate gives an empty name.
    const std::string rest = end < line.size() ? line.substr(end + 1) : "";
    // Without a bar, find returns npos and the name is cut at kSpringNameLength; a longer name
    // before the bar is cut there too.
    portion = {values[0], values[1], values[2], rest.substr(0, std::min(rest.find('|'), std::size_t{kSpringNameLength}))};
    return true;
  }

  bool Marker(const std::string& step, const char* marker) {
    std::string line;
    if (!Line(step, line)) return false;
    // Compares the start of the line only, so text after the marker does no harm.
    return Verdict(line.rfind(marker, 0) == 0, step);
  }

  bool Verdict(bool good, const std::string& step) { return file_.Verdict(good, step); }

private:
  // A reference, so the file reader must outlive this object; ReadSpringFile declares the file
  // first for that order.
  tCheckedTextReader& file_;
};

// What the summary of a read reports of one side of the bump rubbers.
struct tBumpSide {
  // Tells a side without portions from one whose values are all zero.
  bool any = false;
  double maxRate = 0, zero = 0, target = 0;
};

// lastBump is the last index over both sides together, so the two summaries print the same number.
std::string BumpSummary(const tBumpSide& side, int lastBump, const char* none) {
  if (!side.any) return none;
  return std::to_string(lastBump) + "  max rate" + RealToText10(side.maxRate) + "  Displace" +
         RealToText10(side.zero) + " to " + RealToText10(side.target);
}

}  // namespace

// Checks the name, completes it, prepares the target and then writes the layout that
// ReadSpringFile expects in the same order. The name is taken by value because the default
// extension is added to it.
bool tSpringForces::SaveSpringFile(std::string fileName) {
  if (!CheckNamesAFile(fileName)) return false;
  fileName = WithDefaultExtension(fileName, ".spr");
  if (!ValidateFileName(fileName)) {
    platform::ShowMessage(platform::Lines({"The Spring filename \"" + fileName + "\" is not valid",
                                           "Repeat the Save As command with a new filename to save the Spring file."}),
                          platform::MessageKind::Error);
    return false;
  }
  if (!PrepareFileForSave(fileName)) return false;

  // From here the spring carries the completed name; the returns above leave the old one in place.
  SpringFileName = fileName;
  std::error_code error;
  // With the error code a path that cannot be made absolute does not throw, and the line below
  // then writes the name as given.
  const std::string fullName = std::filesystem::absolute(NativeFileName(fileName), error).lexically_normal().string();

  tCheckedTextFile file(fileName, {.Create = "Assign", .Close = "CloseFile"});
  if (!file.Created()) return false;
  file.Line(FileHeaderLine(kSpringKind, kSpringVersion, Name), "Description");
  // LastPortion and LastBumpPortion are last indexes, not counts, with -1 for none. A line
  // beginning 0 1 0 0 -1 means one portion, compound on, bump rubbers off, no bump array and no
  // bump portions.
  file.Line(IntegerText(LastPortion, 5) + " " + IntegerText(UseCompound, 4) + " " + IntegerText(UseBumpRubbers, 4) +
                " " + IntegerText(BumpArrayCreated, 4) + " " + IntegerText(LastBumpPortion, 9) + "   -9   -9   -9",
            "Integer");
  // The path between the bars is information for people: the reader takes two numbers from this
  // line and stops.
  file.Line(FixedPointText(SimpleRate, 10, 3) + " " + FixedPointText(AdjustOffset, 9, 5) + " |" +
                (error ? fileName : fullName) + "|",
            "Real");
  // The bound is inclusive because LastPortion is an index: 0 writes one line and -1 writes none.
  for (int i = 0; i <= LastPortion; ++i)
    file.Line(PortionLine(Portions[static_cast<std::size_t>(i)]), "Comp" + std::to_string(i));
  if (LastBumpPortion >= 0 && BumpArrayCreated) {
    file.Line(kBumpLine, "Bump");
    for (int i = 0; i <= LastBumpPortion; ++i)
      file.Line(PortionLine(BumpPortions[static_cast<std::size_t>(i)]), "Bump" + std::to_string(i));
  }
  file.Line(kEndLine, "Bump");
  return file.Close();
}

bool tSpringForces::ReadSpringFile(const std::string& fileName) {
  // Read into a copy: a file that fails on the way leaves this spring as it was.
  tSpringForces read = *this;
  // This and the two sides below feed the closing message and are not stored in the spring.
  double maxCompoundRate = 0;
  tBumpSide extension, compression;

  tCheckedTextReader file(fileName, kSpringFileBound, "Assign");
  tSpringReader reader(file);

  std::string header;
  bool markForSave = false;
  std::int32_t version = 0;
  bool accepted = file.Header("Description", kSpringKind, kLowestSpringVersion, markForSave, version, header);
  if (accepted) {
    read.Name = header;
    std::string line;
    // Takes the first five of the eight numbers on the line. The fourth is read but not used,
    // since the array is created below when bump portions follow.
    std::vector<int> flags(5);
    // Counts beyond the portion tables are refused like a bad number: nothing past the
    // limits is ever stored.
    if (reader.Line("Integer", line) && reader.Integers("Integer", line, flags) &&
        reader.Verdict(flags[0] >= -1 && flags[0] <= MaxPortions && flags[4] >= -1 && flags[4] <= MaxBumpPortions,
                       "Integer")) {
      // Assigned after the range check, because these values bound the loops that index the
      // portion tables.
      read.LastPortion = flags[0];
      read.UseCompound = flags[1] == 1;
      read.UseBumpRubbers = flags[2] == 1;
      read.LastBumpPortion = flags[4];
    }
    std::vector<double> rates(2);
    if (reader.Line("Real", line) && reader.Reals("Real", line, rates)) {
      read.SimpleRate = rates[0];
      read.AdjustOffset = rates[1];
    }
    // The Failed test matters as well as the bound: if the count line did not read, LastPortion is
    // still the one copied from the current spring.
    for (int i = 0; i <= read.LastPortion && !file.Failed(); ++i) {
      tSpringPortion& portion = read.Portions[static_cast<std::size_t>(i)];
      if (reader.Portion("Comp" + std::to_string(i), portion)) maxCompoundRate = std::max(maxCompoundRate, portion.Rate);
    }
    if (read.LastBumpPortion >= 0 && reader.Marker("Bump", kBumpLine)) {
      // Comes before the loop takes references into BumpPortions, and is skipped when the copy
      // already has its array.
      if (!read.BumpArrayCreated) read.CreateBumpSteer();
      for (int i = 0; i <= read.LastBumpPortion && !file.Failed(); ++i) {
        tSpringPortion& portion = read.BumpPortions[static_cast<std::size_t>(i)];
        if (!reader.Portion("Bump" + std::to_string(i), portion)) break;
        // The sign of the starting displacement picks the side, and 0 counts as extension.
        tBumpSide& side = portion.ZeroDisplace >= 0 ? extension : compression;
        // The first portion of a side sets its values outright. Starting from 0 would spoil the
        // compression side, where the larger of 0 and -0.5 is 0 and not a displacement from the
        // file.
        const bool first = !side.any;
        side.any = true;
        side.maxRate = first ? portion.Rate : std::max(side.maxRate, portion.Rate);
        if (&side == &extension) {
          // Extension grows upwards, so the range runs from the smallest start to the largest
          // target: portions 0 to 1 and 1 to 2.5 give 0 to 2.5.
          side.zero = first ? portion.ZeroDisplace : std::min(side.zero, portion.ZeroDisplace);
          side.target = first ? portion.TargetDisplace : std::max(side.target, portion.TargetDisplace);
        } else {
          // Compression runs downwards, so the extremes swap: portions -0.5 to -1 and -1 to -2
          // give -0.5 to -2.
          side.zero = first ? portion.ZeroDisplace : std::max(side.zero, portion.ZeroDisplace);
          side.target = first ? portion.TargetDisplace : std::min(side.target, portion.TargetDisplace);
        }
      }
    }
    // The result is not tested here because Marker has already passed it to the file's Verdict.
    reader.Marker("Bump", kEndLine);
  }
  const bool refused = file.Refused();  // said by the file layer: no second box
  // Close stands first so that it runs even when the header was not accepted; the other order
  // would skip it.
  const bool success = file.Close("CloseFile") && accepted;

  if (!success) {
    if (!refused) platform::ShowMessage("Failed to open " + fileName, platform::MessageKind::Error);
    return false;
  }
  *this = std::move(read);
  // Shown after the move, so the names and rates come from the spring now in place.
  platform::ShowMessage(platform::Lines(
      {"Opened " + fileName, "Name_of_Spring " + Name, "SimpleRate" + RealToText10(SimpleRate),
       "Adjust Offset" + RealToText10(AdjustOffset),
       "Compound " + std::to_string(LastPortion) + "  max rate" + RealToText10(maxCompoundRate),
       "Bump rubber extension " + BumpSummary(extension, LastBumpPortion, "No extension forces"),
       "Bump rubber compress  " + BumpSummary(compression, LastBumpPortion, "No compression forcces")}));
  return true;
}
