#pragma once
// The pieces of the geometry file's lines: the fields of a line read in free format,
// the fixed-width fields the writer puts out, the check value of the point section
// and the texts of the reader's debug messages.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/one_based.h"

// One line read in free format: blanks separate the values, any spacing is accepted.
class tFreeFormatLine {
public:
  explicit tFreeFormatLine(std::string_view text) : text_(text) {}

  // The next field as a real or an integer; false when the line has no further field
  // or the field is not a number (the value is then left as it was).
  bool ReadReal(double& value);
  bool ReadInteger(std::int32_t& value);
  // The text after the last field read and the one blank that follows it (a name that
  // ends the line); leading blanks beyond that one are part of the text.
  std::string RestAfterBlank() const;

private:
  bool NextField(std::string_view& field);

  std::string_view text_;
  std::size_t position_ = 0;
};

// Fixed-width fields of the writer. Neighbouring fields are written without a
// separator, so a field that fills its whole width (or a general text such as
// "1.5E10") gets one blank before it when it would otherwise touch the previous field.
void AppendField(std::string& line, const std::string& field);
std::string IntegerText5(std::int32_t value);          // I5
std::string FlagText5(bool flag);                      // I5 of 1 or 0
std::string IntegerArrayText(const std::array<std::int32_t, 12>& values);
std::string ValueArrayText(const std::array<double, 6>& values);
// Three reals of RealToText10 followed by the label of a spring line.
std::string SpringLineText(double a, double b, double c, const std::string& label);

// The value the file gives back for `value` once written into one of its ten-character
// fields of three decimals and read again; empty when such a field cannot hold it (not
// finite, or more digits than the field has room for: beyond -99999.999 to 999999.999).
// A value that is its own GeometryFileValue survives a save and a reopen bit for bit.
std::optional<double> GeometryFileValue(double value);
// Whether such a field holds the value (GeometryFileValue has one), told without writing
// the text for the values well inside the field.
bool GeometryFileHolds(double value);

// A point line: I5 of the point number, then X, Y and Z as RealToText10 gives them.
std::string PointLineText(int n, double x, double y, double z);

class tCheckedTextFile;
struct tSpringForces;

// Where the writers below put their lines: a checked file, or the text of a file held
// in memory. Each line comes with the name of its file step.
using tLineSink = std::function<void(const std::string& text, const std::string& step)>;
tLineSink LinesInto(tCheckedTextFile& file);

// The fixture lines "SIF1 " to "SIF4 " (keyword and a blank) and the sketch lines "SKP1"
// to "SKP8", each followed by its row's six reals; steps "FIX1" to "FIX4" and "SKP1" to
// "SKP8".
void WriteFixtureLines(const tLineSink& file, const OneBasedTable<double, 4, 6>& fixture);
void WriteSketchLines(const tLineSink& file, const OneBasedTable<double, 8, 6>& sketch);

// The value a spring line gives back for `value`: its fields have three decimals and are
// never cut; empty for a value that is not finite (which a save refuses).
std::optional<double> SpringFileValue(double value);

// A spring's head line (compound flag, the second value, simple rate, name) and, unless
// portionStep is empty, its portion lines, as the geometry file's VEMO_POINT2 section
// holds them: W10, W9 and W9 separated by blanks, then a blank and the text.
void WriteSpringLines(const tLineSink& file, const tSpringForces& spring, double second, const std::string& headStep,
                      const std::string& portionStep);

// The notes section: the heading "|NOTES", one line per note and the end line
// "VEMO_POINT3". A note that would read as the end or as the heading is written with
// one more leading backslash, which the reader takes off again; a note is cut at a line
// break. Files written before read as they did, unless a note of theirs begins with
// backslashes followed by one of the two markers.
inline constexpr const char* kNotesHeading = "|NOTES";
inline constexpr const char* kNotesEnd = "VEMO_POINT3";
std::string NoteLineText(const std::string& note);
std::string NoteOfLine(const std::string& line);
void WriteNoteLines(const tLineSink& file, const OneBased<std::string, 10>& notes);

// The point section's check value. RoundThousandth rounds to three decimals with
// halves to even; ChecksumTerm is the fractional part of that rounded value (it keeps
// the sign); the check value is the fractional part of the sum of the terms.
double RoundThousandth(double value);
double ChecksumTerm(double value);

// The sum is kept in whole thousandths, so that the writer and the reader reach the
// very same check value from the same three-decimal texts (a sum of reals could land
// just below a whole number on one side and just above it on the other).
class tPointCheckSum {
public:
  void Add(double value);
  // The fractional part of the sum, between -0.999 and 0.999.
  double CheckValue() const;

private:
  double thousandths_ = 0.0;  // whole thousandths: exact in a double for any file
};

// The diagnostic of an over-long description line: its length, its line feeds and its
// first sixty characters with their codes, in two messages.
void ShowLongDescription(const std::string& text);
