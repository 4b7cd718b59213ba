// Reading the geometry file: the lines in the order the writer writes them, keyed
// only by their section keywords, with the version rules of older files.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/file_header.h"
#include "core/formatting.h"
#include "core/io_result_handler.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_option_fields.h"
#include "geometry/geometry_value_fields.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

namespace {

using platform::Lines;
using tIntegerLine = std::array<std::int32_t, 12>;

// A longer description is still read; it is only shown through ShowLongDescription, and its text
// is left out of the debug message.
constexpr std::size_t kLongDescription = 100;
// The file-step code of a field that does not read as a number.
constexpr int kInvalidNumericFormat = 106;
// Lines beyond the ten notes are listed in one message; after this many the rest are counted.
constexpr int kTruncatedNotesShown = 10;
// The writer's file has some 330 lines in about 40 KB (201 point lines at most, the
// springs, ten notes): a megabyte or ten thousand lines leaves room for any hand edit,
// and a file beyond either is damaged or not a geometry file.
constexpr tReadBound kGeometryFileBound{1 << 20, 10000, "geometry file"};

// A keyword line compares without the blanks a hand edit may leave behind.
std::string KeywordOf(const std::string& line) { return TrimTrailingBlanks(line); }

// The tolerance is one unit of the last of the file's three decimals.
bool Differs(double a, double b) { return std::fabs(a - b) > 0.001; }

// Point lines and values named in the message of a file; beyond them they are counted.
constexpr std::size_t kMendingsShown = 12;

std::string HashCodeText(double check, double stored) {
  return "HashCode is" + RealToText10(check) + " Value is" + RealToText10(stored);
}

// Reads one file into the record, one instance per file. The steps run in the order of the file's
// lines and fill the record as they go, so a read that fails halfway leaves the earlier values in
// it. Failures are reported where they occur; the steps then pass false upwards.
class tGeometryFileReader {
public:
  tGeometryFileReader(TSuspensionGeometryRecord& record, bool debug, const std::string& name)
      : g_(record), debug_(debug), name_(name) {}

  bool Read();

private:
  // Reading steps; each is false once the file has failed (the failure is reported).
  bool NextLine(const std::string& step, std::string& line);
  // Reads count integers into values, which has room for twelve. When first is given, one more
  // integer is read ahead of them.
  bool IntegerLine(const std::string& step, int count, tIntegerLine& values, std::int32_t* first = nullptr);
  // This overload takes text already read, for lines whose keyword has been cut off; the other one
  // fetches the next line itself.
  bool ValueLine(const std::string& step, const std::string& rest, tValueLineValues& values);
  bool ValueLine(const std::string& step, tValueLineValues& values);
  bool SpringHead(const std::string& step, double& a, double& b, double& c, std::string& name);
  bool SpringPortions(const std::string& step, tSpringForces& spring);
  bool Fail(int code, const std::string& step);
  bool Truncated(const std::string& step);
  bool PointNumberOutOfRange(std::int32_t n);

  // One option line with the texts of its debug message.
  struct tOptionLineReading {
    tOptionLine line;
    const char* step;
    const char* lastLine;
    const char* debugLabel;
    const char* debugTag;
  };
  bool ReadOptionLine(const tOptionLineReading& reading);

  bool ReadHeader();
  bool ReadOptionLines();
  bool ReadValueLine(tValueLine line);
  bool ReadValueLines();
  // Hands back in keyword the first line that is neither a fixture nor a sketch line.
  bool ReadFixtureAndSketchLines(std::string& keyword);
  // What a file needs mended, said in one message on opening.
  struct tMendings {
    std::vector<std::string> lines;       // point lines left out, with their texts
    std::vector<std::string> missing;     // numbers of needed points without a line
    std::vector<std::string> unwritable;  // values a save could not write, named as the writer names them
    bool Empty() const { return lines.empty() && missing.empty() && unwritable.empty(); }
  };
  // The result says whether the section could be read; accepted turns false only when the user
  // declines a file whose check value is wrong.
  bool ReadPoints(bool& accepted);
  void SayWhatToMend(const tMendings& mend, const std::string& hashCode);
  bool ReadSprings();
  bool ReadSpring(const tSpringSection& section);
  bool ReadOptionalSections();
  bool ReadNotes();
  void WrongKeyword(const std::string& keyword, const std::string& expected, bool withLength);
  void CheckWheelAgainstFixture(const char* side, double& offset, double& spacer, int row, const char* offsetName,
                                const char* spacerName);

  void DebugLine(const std::string& label, const std::string& tag);
  void DebugSection(const std::string& label, const std::string& lastLabel, const std::string& tag,
                    bool withLastLine = true);

  TSuspensionGeometryRecord& g_;
  bool debug_;
  std::string name_;
  tTextFile file_;
  tIOresultHandler io_;
  // Filled by the header check; decides which option lines the file has and is passed on when
  // option and value lines are stored.
  std::int32_t version_ = 0;
  // Lines read so far, the current one included, so it is also the number of the current line in
  // messages.
  int lineCount_ = 0;
  // What the messages show as the last line. It is often a label or the values written afresh, not
  // the raw text of the file.
  std::string lastLine_;
  // Settled while the option lines are stored, and needed by ReadPoints to undo the shift of the
  // points.
  bool userCoordinates_ = false;
  // Once set it stays set, and NextLine gives no further line.
  bool failed_ = false;
};

// The result is always false, so that a step can report and give up in one return statement.
bool tGeometryFileReader::Fail(int code, const std::string& step) {
  io_.Check(code, step);
  failed_ = true;
  return false;
}

bool tGeometryFileReader::Truncated(const std::string& step) {
  platform::ShowMessage(Lines({"Geo_File ERROR The file " + Quoted(name_) + " ends before its " + step + " line.",
                               "Lines read: " + std::to_string(lineCount_), "Geo_File  ReadNewGeometryFile"}),
                        platform::MessageKind::Error);
  failed_ = true;
  return false;
}

// A mistyped number (201 for 1) would leave its point at the origin, and the next save
// would keep the loss: the file is refused with the line that holds it.
bool tGeometryFileReader::PointNumberOutOfRange(std::int32_t n) {
  platform::ShowMessage(Lines({"Geo_File ERROR The file " + Quoted(name_) + " has the point number " + std::to_string(n) +
                                   " in line " + std::to_string(lineCount_) + ".",
                               "Points are numbered 0 to " + std::to_string(MaxPointNumber) + ". The file is not read."}),
                        platform::MessageKind::Error);
  failed_ = true;
  return false;
}

bool tGeometryFileReader::NextLine(const std::string& step, std::string& line) {
  if (failed_) return false;
  // The end is tested before reading, so that a file cut short is reported by the name of the line
  // it lacks instead of by a read error.
  if (file_.Eof()) return Truncated(step);
  const int code = file_.ReadLine(line);
  if (code != 0) return Fail(code, step);
  io_.Check(0, step);
  ++lineCount_;
  return true;
}

bool tGeometryFileReader::IntegerLine(const std::string& step, int count, tIntegerLine& values, std::int32_t* first) {
  std::string line;
  if (!NextLine(step, line)) return false;
  tFreeFormatLine fields(line);
  if (first != nullptr && !fields.ReadInteger(*first)) return Fail(kInvalidNumericFormat, step);
  // Fields beyond count stay 0 whatever the array held before.
  values.fill(0);
  for (int i = 0; i < count; ++i)
    if (!fields.ReadInteger(values[static_cast<std::size_t>(i)])) return Fail(kInvalidNumericFormat, step);
  return true;
}

bool tGeometryFileReader::ValueLine(const std::string& step, const std::string& rest, tValueLineValues& values) {
  tFreeFormatLine fields(rest);
  for (auto& value : values)
    if (!fields.ReadReal(value)) return Fail(kInvalidNumericFormat, step);
  // The values are written afresh in the writer's form, so the messages show what was understood,
  // not what was typed.
  lastLine_ = ValueArrayText(values);
  return true;
}

bool tGeometryFileReader::ValueLine(const std::string& step, tValueLineValues& values) {
  std::string line;
  return NextLine(step, line) && ValueLine(step, line, values);
}

// Serves head lines and portion lines alike, as both hold three reals and a closing text. The text
// may contain blanks, and may be empty.
bool tGeometryFileReader::SpringHead(const std::string& step, double& a, double& b, double& c, std::string& name) {
  std::string line;
  if (!NextLine(step, line)) return false;
  tFreeFormatLine fields(line);
  if (!fields.ReadReal(a) || !fields.ReadReal(b) || !fields.ReadReal(c))
    return Fail(kInvalidNumericFormat, step);
  name = fields.RestAfterBlank();
  lastLine_ = SpringLineText(a, b, c, name);
  return true;
}

bool tGeometryFileReader::SpringPortions(const std::string& step, tSpringForces& spring) {
  for (int portion = 0; portion < kSpringPortionCount; ++portion) {
    double a = 0, b = 0, c = 0;
    std::string label;
    if (!SpringHead(step, a, b, c, label)) return false;
    // A portion whose three numbers all lie within 0.001 of zero counts as unused and is not
    // stored, label included. Its line is consumed all the same, as the number of portion lines is
    // fixed and the following lines must stay in step.
    if (std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001) spring.StoreSpringPortion(label, a, b, c);
  }
  return true;
}

void tGeometryFileReader::DebugLine(const std::string& label, const std::string& tag) {
  if (!debug_) return;
  platform::ShowMessage(Lines({"Debug read GEM file " + name_, label + std::to_string(lineCount_),
                               "Last line " + lastLine_, tag}));
}

void tGeometryFileReader::DebugSection(const std::string& label, const std::string& lastLabel, const std::string& tag,
                                       bool withLastLine) {
  // The text is put together only when debugging is on; the reading itself does not depend on it.
  if (!debug_) return;
  std::string text = Lines({"Debug Read GEM file " + name_, "File version is " + std::to_string(version_), label});
  if (withLastLine) text += platform::kLineBreak + lastLabel + lastLine_;
  platform::ShowMessage(text + platform::kLineBreak + tag);
}

bool tGeometryFileReader::ReadHeader() {
  std::string line;
  if (!NextLine("Description", line)) return false;
  // The first line serves twice: it is kept whole as the description, and the file kind and
  // version are taken from it below.
  g_.Description = line;
  lastLine_ = "length of Description is " + std::to_string(line.size());
  if (g_.Description.size() > kLongDescription) ShowLongDescription(g_.Description);
  // A refused header does not set failed_; the false result alone ends the chain of steps in Read.
  if (!CheckFileHeader(name_, g_.Description, kGeometryFileKind, g_.OldFormatFile, 1, version_)) return false;
  // A newer file is read on after the warning, by the rules of the newest version known here.
  if (version_ > kGeometryFileVersion) {
    platform::ShowMessage(Lines({"Geo_File  WARNING The file " + Quoted(name_) + " is of version " +
                                     std::to_string(version_) + ", newer than this program's version " +
                                     std::to_string(kGeometryFileVersion) + ".",
                                 "Data that this program does not know will be lost when the file is saved."}),
                          platform::MessageKind::Warning);
  }
  if (debug_) {
    const std::string head = Lines({"Debug Read GEM file " + name_, "File version is " + std::to_string(version_)});
    if (g_.Description.size() <= kLongDescription)
      platform::ShowMessage(
          Lines({head, "Description: " + g_.Description, "Geo_File  ReadNewGeometrty  pointAAA"}));
    else
      platform::ShowMessage(Lines({head, "Last Line Read: " + lastLine_, "Geo_File  ReadNewGeometrty  pointAAAlong"}));
  }
  return true;
}

// Reads one option line if the file's version has it, and stores it in either case.
bool tGeometryFileReader::ReadOptionLine(const tOptionLineReading& reading) {
  // For a line that the file's version lacks these zeros go to StoreOptionLine together with the
  // version, and no line is taken from the file, so the next step still finds its own.
  tOptionValues values{};
  if (version_ >= OptionLineFirstVersion(reading.line)) {
    const bool withType = reading.line == tOptionLine::Type;
    tIntegerLine fields{};
    if (!IntegerLine(reading.step, kOptionLineFields, fields, withType ? &values[0] : nullptr)) return false;
    // Slot 0 is kept for the suspension type and the line's fields follow from slot 1. On lines
    // other than Type slot 0 stays 0.
    std::copy(fields.begin(), fields.end(), values.begin() + 1);
    lastLine_ = reading.lastLine + (withType ? IntegerText5(values[0]) : "") + IntegerArrayText(fields);
    DebugLine(reading.debugLabel, reading.debugTag);
  }
  StoreOptionLine(g_, reading.line, values, version_, userCoordinates_);
  return true;
}

bool tGeometryFileReader::ReadOptionLines() {
  // The order of this table is the order of the lines in the file; no keyword on them would reveal
  // a swap.
  const tOptionLineReading specs[] = {
      {tOptionLine::Type, "Type", "Suspension_Type: ", "Suspension_Type entries at line ",
       "Geo_File  ReadNewGeometry  pointAAA-1"},
      {tOptionLine::Want1, "Want1", "IntegerArray Want1: ", "IntegerArray Want1 at line ",
       "Geo_File  ReadNewGeometry  pointAAA-2"},
      {tOptionLine::Want2, "Want2", "IntegerArray Want2: ", "IntegerArray Want2 at line ",
       "Geo_File  ReadNewGeometry  pointAAA-3"},
      {tOptionLine::Want3, "Want3", "IntegerArray Want3: ", "IntegerArray Want3 at line ",
       "Geo_File  ReadNewGeometry  pointAAA-4"},
  };
  for (const auto& reading : specs)
    if (!ReadOptionLine(reading)) return false;
  if (userCoordinates_) platform::ShowMessage("Geo_File  ReadNewGeometryFile with UserCoords");
  DebugSection("Finished Options and Specs at line " + std::to_string(lineCount_), "Last line ",
               "Geo_File  ReadNewGeometrty  pointBBB");

  // Attach is an option line like those above, read outside the loop so that the section message
  // comes before it.
  if (!ReadOptionLine({tOptionLine::Attach, "Attach", "integerArray Attach:", "IntegerArray Attach at line ",
                       "Geo_File  ReadNewGeometry  pointBBB-1"}))
    return false;
  // These two settings are derived from stored options, so they have to wait until the last option
  // line is in.
  g_.Want_Sketch = g_.Sketch_Vehicle > 0;
  // A swaybar for which neither kind was chosen is taken as a U-bar.
  if (g_.Want_Swaybar && !g_.Want_Ubar && !g_.Want_Tbar) g_.Want_Ubar = true;
  return true;
}

bool tGeometryFileReader::ReadValueLine(tValueLine line) {
  // The presets go in before the line is read, so that StoreValueLine works on top of them.
  PresetValueLine(g_, line);
  tValueLineValues values{};
  if (!ValueLine(ValueLineName(line), values)) return false;
  StoreValueLine(g_, line, values, version_);
  // The enumerators count from 0 and the names from 1: Value1 gives k = 1 and tag BBB-2, Value8
  // gives k = 8 and tag CCC-1.
  const int k = static_cast<int>(line) + 1;
  lastLine_ = "ValueArray #" + std::to_string(k) + ":" + lastLine_;
  // Value1 to Value7 are points BBB-2 to BBB-8 of the debug messages, Value8 and Value9 CCC-1 and CCC-2.
  const std::string tag = k <= 7 ? "pointBBB-" + std::to_string(k + 1) : "pointCCC-" + std::to_string(k - 7);
  DebugLine("ValueArray #" + std::to_string(k) + " at line ", "Geo_File  ReadNewGeometry  " + tag);
  return true;
}

bool tGeometryFileReader::ReadValueLines() {
  for (const tValueLine line : kValueLines) {
    // The tire deflections are the solver's, not the file's: a file read starts them anew.
    if (line == tValueLine::Value7) {
      // Cleared before the line is read, so that whatever the storing of Value7 puts here is not
      // wiped out again.
      g_.Tire_Deflection_1 = g_.Tire_Deflection_2 = 0.0;
      g_.Tire_Deflection_Option = false;
    }
    if (!ReadValueLine(line)) return false;
    if (line == tValueLine::Value7) {
      g_.Steering_Box_Sign = 1.0;
      DebugSection("Finished Suspension values and codes: at line " + std::to_string(lineCount_), "",
                   "Geo_File  ReadNewGeometrty  pointCCC", false);
    }
  }
  return true;
}

// The fixture row wins over the wheel values. offset and spacer refer to the record's own members,
// so the assignments at the end change the record; they are made even without a warning, which
// also removes differences too small to report. Column 1 of the row is the offset, column 2 the
// spacer.
void tGeometryFileReader::CheckWheelAgainstFixture(const char* side, double& offset, double& spacer, int row,
                                                   const char* offsetName, const char* spacerName) {
  if (Differs(offset, g_.FIX_Extra[row][1]) || Differs(spacer, g_.FIX_Extra[row][2])) {
    platform::ShowMessage(Lines({std::string("Geo_File  ReadNewGeometryFile  ") + side + "  Offset/Spacer mismatch",
                                 offsetName + RealToText15(offset) + RealToText15(g_.FIX_Extra[row][1]) +
                                     " = FIX_Extra[1,1]",
                                 spacerName + RealToText15(spacer) + RealToText15(g_.FIX_Extra[row][2]) +
                                     " = FIX_Extra[1,2]",
                                 "Wheel values reset to FIX_Extra values", "Filename " + name_}),
                          platform::MessageKind::Warning);
  }
  offset = g_.FIX_Extra[row][1];
  spacer = g_.FIX_Extra[row][2];
}

// Fixture and sketch lines are optional and recognised by their keywords, so a file may have none
// of them. The first line of another kind ends the section.
bool tGeometryFileReader::ReadFixtureAndSketchLines(std::string& keyword) {
  static const char* const kSketchTexts[] = {"ValueArray SKp#1", "ValueArray SKP#2", "ValueArray SKP#3",
                                             "ValueArraySKp #4", "ValueArray SKP#5", "ValueArray SKP#6",
                                             "ValueArray SKP#7", "ValueArray SKP#8"};
  // Stays false unless a SIF1 line is read. The left side is compared on SIF3 only if SIF1 came
  // before it, and ReadSprings later clears the fixture table when the flag is still false.
  g_.Fixture_Values_Present = false;
  for (;;) {
    std::string line;
    if (!NextLine("Extra1", line)) return false;
    // A line shorter than four characters gives a shorter key; the size tests below come first, so
    // that key[3] is read only where it exists.
    const std::string key = line.substr(0, 4);
    const std::string rest = line.substr(key.size());
    tValueLineValues v{};
    if (key.size() == 4 && key.starts_with("SIF") && key[3] >= '1' && key[3] <= '4') {
      // The digit is the row: "SIF3" gives row 3, whose six values go from v[0] to v[5] into
      // columns 1 to 6.
      const int row = key[3] - '0';
      const std::string step = "FIX" + std::to_string(row);
      if (!ValueLine(step, rest, v)) return false;
      for (int column = 1; column <= 6; ++column) g_.FIX_Extra[row][column] = v[static_cast<std::size_t>(column - 1)];
      if (row == 1) {
        g_.Fixture_Values_Present = true;
        CheckWheelAgainstFixture("RIGHT", g_.Wheel_Offset_Loaded, g_.Wheel_Spacer_Loaded, 1, "Wheel_Offset_Loaded",
                                 "Wheel_Spacer_Loaded");
      } else if (row == 3 && g_.Fixture_Values_Present) {
        CheckWheelAgainstFixture("LEFT", g_.Wheel_Offset_Unload, g_.Wheel_Spacer_Unload, 3, "Wheel_Offset_Unload",
                                 "Wheel_Spacer_Unload");
      }
      lastLine_ = "ValueArray FIX#" + std::to_string(row);
    } else if (key.size() == 4 && key.starts_with("SKP") && key[3] >= '1' && key[3] <= '8') {
      const int row = key[3] - '0';
      if (!ValueLine("SKP" + std::to_string(row), rest, v)) return false;
      for (int column = 1; column <= 6; ++column) g_.SKP[row][column] = v[static_cast<std::size_t>(column - 1)];
      if (row == 6) {  // the second tire takes the first one's sizes where it has none
        // Row 1 must have been read by now, as it has when the lines stand in the writer's order.
        if (g_.SKP[6][5] <= 0) g_.SKP[6][5] = g_.SKP[1][5];
        if (g_.SKP[6][6] <= 0) g_.SKP[6][6] = g_.SKP[1][6];
      }
      lastLine_ = kSketchTexts[row - 1];
    } else {
      // The line was fetched under the step name Extra1, since only its text shows that it is the
      // keyword line; the step is now entered under its proper name.
      io_.Check(0, "Keyword1");
      keyword = KeywordOf(line);
      lastLine_ = line;
      break;
    }
  }
  DebugSection("Finished FIXTURE and SKP entries at line " + std::to_string(lineCount_), "Last line Read ",
               "Geo_File  ReadNewGeometrty  pointDDD");
  return true;
}

// Only reports and sets failed_. It returns nothing, so the caller must test failed_ before it
// reads on.
void tGeometryFileReader::WrongKeyword(const std::string& keyword, const std::string& expected, bool withLength) {
  std::string encountered = "        Encountered " + Quoted(keyword) + ".";
  if (withLength) encountered += " length is " + std::to_string(keyword.size());
  platform::ShowMessage(Lines({"ERROR - This is an invalid Vemo Geometry file", encountered,
                               "        Expected    " + Quoted(expected) + ".", "Last Line Read " + lastLine_,
                               "Geo_File  ReadNewGeometry"}),
                        platform::MessageKind::Error);
  failed_ = true;
}

// Reads point lines up to the one with a negative number, whose third real is the stored check
// value. The option lines must have been read before, as the shift of user coordinates and the set
// of needed points depend on them.
bool tGeometryFileReader::ReadPoints(bool& accepted) {
  // A point that gets no line therefore stands at 0, 0, 0, which is what the mending message tells
  // the user.
  for (auto& point : g_.Points) point = {};
  // The line that gave each point (0: none yet); a later line of the same number, or a
  // line of a number no suspension uses, is left out and named with what it held.
  std::array<int, kPointCount> pointLine{};
  tMendings mend;
  tPointCheckSum sum;
  tGeoPoint origin;
  double closingZ = 0.0;
  for (;;) {
    std::string line;
    if (!NextLine("Point", line)) return false;
    tFreeFormatLine fields(line);
    std::int32_t n = 0;
    double x = 0, y = 0, z = 0;
    // All four fields must read as numbers, on the closing line too, although only its Z is used.
    if (!fields.ReadInteger(n) || !fields.ReadReal(x) || !fields.ReadReal(y) || !fields.ReadReal(z))
      return Fail(kInvalidNumericFormat, "Point " + TrimBlanks(line.substr(0, 5)));
    lastLine_ = "PointArray Point# " + std::to_string(n);
    if (n < 0) {
      closingZ = z;
      break;
    }
    // Unlike a number that is in range but unused, which is left out and named, this one ends the
    // reading.
    if (n > MaxPointNumber) return PointNumberOutOfRange(n);
    tGeoPoint point{x, y, z};
    // Undoes the shift of a file in user coordinates: with the origin at X 100, a point written at
    // 150 is stored at 50. The origin itself is not shifted and its line has to come first,
    // because until then origin is 0, 0, 0 and nothing is taken off.
    if (userCoordinates_ && n > 0) point = {x - origin.X, y - origin.Y, z - origin.Z};
    // The check value sums every line as the writer wrote it: a number typed over
    // another's leaves it as it was.
    sum.Add(point.X);
    sum.Add(point.Y);
    sum.Add(point.Z);
    const std::string lineNumber = "line " + std::to_string(lineCount_);
    // This test comes after the sum, so a line that is left out still counts towards the check
    // value.
    if (!PointNumberOfAnyType(n)) {
      mend.lines.push_back(lineNumber + " gives point " + std::to_string(n) +
                           ", a number no suspension uses, and is left out: " + TrimBlanks(line));
      continue;
    }
    // Line numbers start at 1, so 0 can stand for a point not seen yet.
    int& first = pointLine[static_cast<std::size_t>(n)];
    if (first != 0) {
      mend.lines.push_back(lineNumber + " gives point " + std::to_string(n) + " again (first on line " +
                           std::to_string(first) + ") and is left out: " + TrimBlanks(line));
      continue;
    }
    first = lineCount_;
    // Reached only by the first line of point 0; a repeated one has been left out above and cannot
    // move the origin halfway through the points.
    if (n == 0) origin = point;
    g_.Points[static_cast<std::size_t>(n)] = point;
  }
  const double check = sum.CheckValue();
  // A stored value within 0.001 of zero switches the comparison off. Otherwise 0.346 against a
  // stored 0.347 passes, and 0.346 against 0.350 fails.
  const bool checkFails = std::fabs(closingZ) > 0.001 && std::fabs(check - closingZ) > 0.002;
  accepted = true;
  for (int n = 0; n <= MaxPointNumber; ++n)
    if (pointLine[static_cast<std::size_t>(n)] == 0 && PointLineRequired(g_, n))
      mend.missing.push_back(std::to_string(n));
  // Every value the file can hold has been read by now (the springs' fields take any size).
  mend.unwritable = UnwritableGeometryValues(g_);
  // The check value leads to a question only when nothing else is wrong. With anything to mend it
  // becomes one more line of that message, and the file stays accepted.
  if (!mend.Empty()) {
    SayWhatToMend(mend, checkFails ? HashCodeText(check, closingZ) : "");
  } else if (checkFails) {
    platform::ShowMessage(Lines({"This file is not a valid GEM file: HashCode error", HashCodeText(check, closingZ),
                                 "Filename is " + name_}),
                          platform::MessageKind::Error);
    accepted = platform::AskYesNo(Lines({"This file may have been altered improperly",
                                         "Yoe may TEMPORARILY ignore this error", "Do you want to READ the file?"}));
  }
  DebugSection("Finished  VEMO_POINT1 section at line " + std::to_string(lineCount_), "Last Line Read ",
               "Geo_File  ReadNewGeometrty  pointEEE");
  // True even when the user has declined: the rest of the file is still read, and Read turns the
  // refusal into its own result.
  return true;
}

// One message for all that a file needs mended: the point lines left out, the points
// without a line and the values a save could not write. The file is read as far as it
// goes and marked changed, so that the user mends it and saves it (or keeps it unsaved);
// the check value's own question would only say the same again.
void tGeometryFileReader::SayWhatToMend(const tMendings& mend, const std::string& hashCode) {
  std::vector<std::string> lines = {"Geo_File  The file " + Quoted(name_) + " needs mending:"};
  const auto listed = [&lines](const std::vector<std::string>& items, const std::string& further) {
    // Of 15 items the first 12 are listed, followed by "and 3" and the closing words.
    const std::size_t shown = std::min(items.size(), kMendingsShown);
    lines.insert(lines.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(shown));
    if (items.size() > shown) lines.push_back("and " + std::to_string(items.size() - shown) + further);
  };
  listed(mend.lines, " further point lines left out");
  if (!mend.missing.empty()) {
    std::string list;
    // The missing numbers are joined into one line, such as "5, 7", and are not cut off like the
    // other lists.
    for (const std::string& n : mend.missing) list += (list.empty() ? "" : ", ") + n;
    lines.push_back(std::string(mend.missing.size() == 1 ? "The point " : "The points ") + list + " of this suspension " +
                    (mend.missing.size() == 1 ? "has no line and stands" : "have no line and stand") + " at 0, 0, 0.");
  }
  if (!mend.unwritable.empty()) {
    lines.push_back("These values are too large for the file's fields and cannot be saved as they are:");
    listed(mend.unwritable, " further values");
  }
  if (!hashCode.empty()) lines.push_back("The check value of the points does not agree: " + hashCode);
  lines.push_back("The file is opened and marked changed: correct these and save it.");
  platform::ShowMessage(platform::Lines(lines), platform::MessageKind::Warning);
  g_.GeometryChanged = true;
}

// Runs between the VEMO_POINT2 keyword and the optional sections. It puts the fixture state back
// to its start, reads the springs that are in the file by rule and sets the optional ones to
// absent.
bool tGeometryFileReader::ReadSprings() {
  g_.Fixture_Ready_Right = g_.Fixture_Ready_Left = false;
  // Without a SIF1 line the whole table is cleared, including rows that other SIF lines may have
  // filled.
  if (!g_.Fixture_Values_Present)
    for (auto& row : g_.FIX_Extra) row = {};
  g_.Have_PitmanArm = g_.Have_RightFix = g_.Have_LeftFix = false;
  g_.Have_RightLower = g_.Have_RightUpper = g_.Have_LeftLower = g_.Have_LeftUpper = false;
  g_.Have_RightPushPull = g_.Have_RightBellCrank = g_.Have_LeftPushPull = g_.Have_LeftBellCrank = false;
  g_.Have_RightDragLink = g_.Have_LeftDragLink = g_.Have_DragLinkCross = false;
  g_.Have_RearAxleJig = g_.Have_RearRightJig = g_.Have_RearLeftJig = false;
  g_.Have_JigPartOne = g_.Have_JigPartTwo = g_.Have_JigExtraOne = g_.Have_JigExtraTwo = false;

  // The table's order is the order of the required springs in the file, as their lines carry no
  // keyword. The optional springs must be reset here, before ReadOptionalSections, or the reset
  // would wipe out what their sections gave.
  for (const tSpringSection& section : SpringSections()) {
    tSpringForces& spring = g_.*section.Spring;
    if (section.Optional()) {
      // Until its own section says otherwise, an optional spring is out of use.
      spring.Name = section.AbsentName;
      spring.UseCompound = false;
      spring.SetSimpleRate(0.0);
      spring.ClearSpringPortions();
      for (int portion = 0; portion < kSpringPortionCount; ++portion) spring.StoreSpringPortion("", 0.0, 0.0, 0.0);
      continue;
    }
    if (!ReadSpring(section)) return false;
  }
  DebugSection("Finished  VEMO_POINT1 section at line " + std::to_string(lineCount_), "Last line ",
               "Geo_File  ReadNewGeometrty  pointFFF");
  return true;
}

// Reads one spring from its head line on. Used for the required springs and, once their keyword
// has been met, for the optional ones.
bool tGeometryFileReader::ReadSpring(const tSpringSection& section) {
  double a = 0, b = 0, c = 0;
  std::string name;
  if (!SpringHead(section.HeadStep, a, b, c, name)) return false;
  tSpringForces& spring = g_.*section.Spring;
  // The compound flag is written as a real, 1.000 or 0.000, so it is told apart at the midpoint.
  spring.UseCompound = a > 0.5;
  // For a spring without a second member the number is read past and dropped.
  if (section.Second) g_.*section.Second = b;
  spring.SetSimpleRate(c);
  spring.Name = name;
  // Removes the empty portions that ReadSprings stored when it set the spring to absent.
  if (section.Optional()) spring.ClearSpringPortions();
  // The right and left springs always carry their portions, the others only when compound.
  if (section.Optional() && !spring.UseCompound) return true;
  return SpringPortions(section.ReadPortionStep, spring);
}

// Takes the optional springs in whatever order their keywords appear, up to the notes heading. A
// file without that heading runs to its end and fails in NextLine.
bool tGeometryFileReader::ReadOptionalSections() {
  for (;;) {
    std::string line;
    if (!NextLine("Keyword2", line)) return false;
    lastLine_ = line;
    const std::string keyword = KeywordOf(line);
    // Only the start has to match, so further text behind the heading does no harm.
    if (keyword.starts_with(kNotesHeading)) break;
    const auto sections = SpringSections();
    const auto section = std::find_if(sections.begin(), sections.end(), [&](const tSpringSection& s) {
      return s.Optional() && keyword == s.Keyword;
    });
    // A line that is no known keyword is passed over without a message, and the search goes on
    // with the next line.
    if (section != sections.end() && !ReadSpring(*section)) return false;
  }
  DebugSection("Finished  VEMO_POINT1 section at line " + std::to_string(lineCount_), "Last line ",
               "Geo_File  ReadNewGeometrty  pointGGG");
  return true;
}

// Reads notes up to the end marker. The first ones fill Data_Description; those beyond its last
// place are gathered for one message.
bool tGeometryFileReader::ReadNotes() {
  int k = 1;
  int truncated = 0;
  std::string deleted;
  for (;;) {
    std::string line;
    if (!NextLine("Data_Descrip", line)) return false;
    // Tested on the raw line, before the escape is taken off: a note written as "\VEMO_POINT3"
    // starts with a backslash and so does not end the section.
    if (line.starts_with(kNotesEnd)) break;
    lastLine_ = line;
    if (k == 1 && line.starts_with(kNotesHeading)) continue;  // a second heading stands in for nothing
    const std::string note = NoteOfLine(line);
    // k goes on counting past the last place. With 35 lines, ten are stored, ten are listed in the
    // message and the remaining 15 are only counted.
    if (k > g_.Data_Description.Last()) {
      if (++truncated <= kTruncatedNotesShown) deleted += platform::kLineBreak + note;
    } else {
      g_.Data_Description[k] = note;
    }
    ++k;
  }
  // One message for all of them: a box for each line would stop the reading as often.
  if (truncated > kTruncatedNotesShown)
    deleted += platform::kLineBreak + ("and " + std::to_string(truncated - kTruncatedNotesShown) + " further lines.");
  if (truncated > 0) platform::ShowMessage("Notes truncated: the following was deleted:" + deleted);
  DebugSection("Finished  Data_Description section at line " + std::to_string(lineCount_), "Last line ",
               "Geo_File  ReadNewGeometrty  pointHHH");
  return true;
}

// Opens the file, runs the steps in the order of its sections and closes it again. The file names
// are set in the record first, so they stand there even when the file cannot be opened.
bool tGeometryFileReader::Read() {
  g_.Suspension_File_Name = name_;
  g_.Original_File_Name = name_;
  g_.OldFormatFile = false;
  io_.Init(name_);

  int code = file_.Assign(name_);
  if (code == 0) code = file_.Reset(kGeometryFileBound);
  // A missing file is said once, in the reader's words; other failures by the handler.
  const bool missing = code == io_code::kFileNotFound || code == io_code::kPathNotFound;
  if (missing) io_.Record(code, "Assign"); else io_.Check(code, "Assign");
  if (code != 0) {
    if (missing)
      platform::ShowMessage("Geo_File ERROR The file " + Quoted(name_) + " does not exist.",
                            platform::MessageKind::Error);
    io_.Done();
    return false;
  }

  bool accepted = true;
  std::string keyword;
  // The order is binding, since the lines are mostly told apart by position alone and later steps
  // use what earlier ones stored. The && stops at the first step that fails.
  const bool read = ReadHeader() && ReadOptionLines() && ReadValueLines() && ReadFixtureAndSketchLines(keyword);
  // A wrong keyword leaves read true and shows only in failed_, which is why both are tested from
  // here on.
  if (read && keyword != "VEMO_POINT1") WrongKeyword(keyword, "VEMO_POINT1", true);
  if (read && !failed_ && ReadPoints(accepted)) {
    std::string line;
    if (NextLine("Keyword2", line)) {
      lastLine_ = line;
      if (KeywordOf(line) != "VEMO_POINT2") WrongKeyword(KeywordOf(line), "VEMO_POINT2", false);
    }
    if (!failed_ && ReadSprings() && ReadOptionalSections() && ReadNotes())
      DebugSection("Finished  Reading file with " + std::to_string(lineCount_) + " lines", "Last line ",
                   "Geo_File  ReadNewGeometrty  pointXXX");
  }
  // Reached after any failure once the file is open, so it is closed on those paths too. An error
  // on closing goes to the handler but does not change the result.
  io_.Check(file_.Close(), "CloseFile");
  io_.Done();
  // read covers the steps up to the sketch lines, failed_ whatever went wrong after them, and
  // accepted the user's answer about the check value.
  return read && !failed_ && accepted;
}

}  // namespace

bool ReadNewGeometryFile(TSuspensionGeometryRecord& record, bool debug, const std::string& fileName) {
  // The reader lives for this one call, so no version, line count or failure is carried over to
  // the next file.
  return tGeometryFileReader(record, debug, fileName).Read();
}
