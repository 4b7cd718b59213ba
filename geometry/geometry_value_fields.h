#pragma once
// The value lines of the geometry file (Value1 to Value9) and its spring sections as
// tables of fields, beside the option lines' table (geometry_option_fields.h). A value
// field says on which line and at which place it stands, which record member it
// carries, the kind of unit of that member (what a change of units or an edit row
// needs to know), from which file version on it is read and what a file without it
// gives. The reader, the writer, the current-car writer and the tests walk these tables
// alone, so that the four cannot drift apart.

#include <array>
#include <optional>
#include <span>
#include <string>

struct TSuspensionGeometryRecord;
struct tSpringForces;

enum class tValueLine { Value1, Value2, Value3, Value4, Value5, Value6, Value7, Value8, Value9 };

inline constexpr tValueLine kValueLines[] = {tValueLine::Value1, tValueLine::Value2, tValueLine::Value3,
                                             tValueLine::Value4, tValueLine::Value5, tValueLine::Value6,
                                             tValueLine::Value7, tValueLine::Value8, tValueLine::Value9};
inline constexpr int kValueLineFields = 6;

// "Value1" to "Value9": the line's name, which is also its file step.
std::string ValueLineName(tValueLine line);

// The unit a value is kept in: a length (inches or millimetres), an angle (degrees), a
// rate (force per length), or a number without a unit (a per cent, a weight, a code).
// A steering box ratio is a length per turn of the wheel for a rack and a pure ratio
// for a drag link: RackTravel says so.
enum class tValueUnit { None, Length, Angle, Rate, RackTravel };

// The six reals of one line, field 1 at [0].
using tValueLineValues = std::array<double, kValueLineFields>;

struct tValueField {
  tValueLine Line = tValueLine::Value1;
  int Position = 1;  // 1 to 6
  // The member, or none for a field that is written as FillerText (or as the real
  // Filler when there is no text) and ignored when read.
  double TSuspensionGeometryRecord::*Member = nullptr;
  tValueUnit Unit = tValueUnit::None;
  double Filler = 0.0;
  const char* FillerText = nullptr;
  // Files older than this version have the field, but it did not mean this yet: the
  // member then takes Absent.
  int FirstVersion = 1;
  double Absent = 0.0;
  // Read only when not negative: a negative value leaves what the member held before the
  // line, which is Preset when one is given (set before the line is read).
  bool NegativeKeeps = false;
  std::optional<double> Preset{};
};

std::span<const tValueField> ValueFields();

// The field that carries a member (it must be in the table).
const tValueField& ValueFieldOf(double TSuspensionGeometryRecord::*member);

// The line's reals as the record gives them (fillers included).
tValueLineValues ValueLineValues(const TSuspensionGeometryRecord& record, tValueLine line);

// Puts a value into the place of its member's field (a writer that writes another value
// than the record's for that member).
void SetLineValue(tValueLineValues& values, double TSuspensionGeometryRecord::*member, double value);

// The line as written: five blanks, then the six fields as RealToText10 gives them (or
// their filler texts).
std::string ValueLineText(tValueLine line, const tValueLineValues& values);

// Before a line is read: the members with a preset take it.
void PresetValueLine(TSuspensionGeometryRecord& record, tValueLine line);

// Stores the line's reals read from a file of the given version into the record.
void StoreValueLine(TSuspensionGeometryRecord& record, tValueLine line, const tValueLineValues& values, int version);

// The springs of the file. The right and left springs stand in the VEMO_POINT2 section,
// always with their ten portion lines; the other five follow in sections of their own,
// each only when the spring is in use, with portion lines only when it is compound. A
// head line's second value is a rate of the record that the file keeps there (-1.0 and
// not read in the optional sections).
struct tSpringSection {
  const char* Keyword = nullptr;  // nullptr: part of the VEMO_POINT2 section
  tSpringForces TSuspensionGeometryRecord::*Spring = nullptr;
  double TSuspensionGeometryRecord::*Second = nullptr;
  // What the reader names an optional spring that the file does not carry.
  const char* AbsentName = nullptr;
  // The file steps of the head line and the portion lines: the writer's and the reader's
  // differ for the dampers.
  const char* HeadStep = nullptr;
  const char* WritePortionStep = nullptr;
  const char* ReadPortionStep = nullptr;

  bool Optional() const { return Keyword != nullptr; }
};

std::span<const tSpringSection> SpringSections();
