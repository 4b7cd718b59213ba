/*
 * Turns the values of a geometry record into the text lines of its file and back, piece by piece.
 * Writers build a line with AppendField and the fixed-width helpers and pass it to a tLineSink;
 * the reader takes a line apart with tFreeFormatLine, which moves one position through the text
 * from field to field. The check sum, the note escapes and the file-value functions are shared
 * rules on which both directions must agree, so a change to one side needs the matching change on
 * the other.
 */
#include "geometry/geometry_file_lines.h"

#include <cfenv>
#include <cmath>

#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/text_routines.h"
#include "geometry/spring_forces.h"
#include "platform/messages.h"

// The field is a view into the line's text, so the string given to the constructor must outlive
// both this object and the field. At the end of the line the field is left as it was.
bool tFreeFormatLine::NextField(std::string_view& field) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (position_ < text_.size() && isBlank(text_[position_])) ++position_;
  if (position_ >= text_.size()) return false;
  const std::size_t start = position_;
  while (position_ < text_.size() && !isBlank(text_[position_])) ++position_;
  field = text_.substr(start, position_ - start);
  return true;
}

// A field that is not a number is consumed all the same: the next read goes on behind it.
bool tFreeFormatLine::ReadReal(double& value) {
  std::string_view field;
  return NextField(field) && TextToReal(field, value);
}

bool tFreeFormatLine::ReadInteger(std::int32_t& value) {
  std::string_view field;
  return NextField(field) && TextToInteger(field, value);
}

std::string tFreeFormatLine::RestAfterBlank() const {
  // The position stands on the blank behind the last field, and + 1 steps over it. After three
  // reads "1 2 3  Ab" gives " Ab"; "1 2 3" ends at the field, where min keeps substr from starting
  // beyond the end and throwing.
  std::string_view rest = text_.substr(std::min(position_ + 1, text_.size()));
  while (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
  return std::string(rest);
}

void AppendField(std::string& line, const std::string& field) {
  // A line ending in "5.000" gets a blank before "100000.000", but none before "     7.000", which
  // brings its own.
  if (!line.empty() && line.back() != ' ' && !field.empty() && field.front() != ' ') line += ' ';
  line += field;
}

std::string IntegerText5(std::int32_t value) {
  std::string text = std::to_string(value);
  // A number of more than five characters is kept whole and widens the line.
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  return text;
}

std::string FlagText5(bool flag) { return IntegerText5(flag ? 1 : 0); }

std::string IntegerArrayText(const std::array<std::int32_t, 12>& values) {
  std::string text;
  for (const auto value : values) AppendField(text, IntegerText5(value));
  return text;
}

std::string ValueArrayText(const std::array<double, 6>& values) {
  std::string text;
  for (const auto value : values) AppendField(text, RealToText10(value));
  return text;
}

std::string SpringLineText(double a, double b, double c, const std::string& label) {
  std::string text;
  for (const double value : {a, b, c}) AppendField(text, RealToText10(value));
  return text + label;
}

std::optional<double> GeometryFileValue(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  constexpr std::size_t kFieldWidth = 10;
  // Both tests matter: 1234567.0 becomes "1234567.000", eleven characters, and is refused; a value
  // that RealToText10 would write in another form is refused too. 0.12345 becomes "0.123" and
  // comes back as 0.123.
  const std::string text = FixedPointText(value, static_cast<int>(kFieldWidth), 3);
  double read = 0.0;
  if (text.size() > kFieldWidth || RealToText10(value) != text || !TextToReal(text, read)) return std::nullopt;
  return read;
}

// NaN fails both comparisons of the quick test and is then turned down by GeometryFileValue.
bool GeometryFileHolds(double value) {
  // Five whole digits with a sign, or six without, and three decimals fit the ten characters.
  if (value > -99999.0 && value < 999999.0) return true;
  return GeometryFileValue(value).has_value();
}

std::string PointLineText(int n, double x, double y, double z) {
  std::string text = IntegerText5(n);
  for (const double value : {x, y, z}) AppendField(text, RealToText10(value));
  return text;
}

namespace {

// The line arrives holding its keyword, and the row's values are appended to it.
template <std::size_t N>
std::string RowLineText(std::string line, const OneBased<double, N>& row) {
  for (const double value : row) AppendField(line, RealToText10(value));
  return line;
}

}  // namespace

tLineSink LinesInto(tCheckedTextFile& file) {
  // The sink keeps a reference, so the file must live as long as the sink is used.
  return [&file](const std::string& text, const std::string& step) { file.Line(text, step); };
}

void WriteFixtureLines(const tLineSink& file, const OneBasedTable<double, 4, 6>& fixture) {
  for (int row = fixture.First(); row <= fixture.Last(); ++row)
    file(RowLineText("SIF" + std::to_string(row) + " ", fixture[row]), "FIX" + std::to_string(row));
}

void WriteSketchLines(const tLineSink& file, const OneBasedTable<double, 8, 6>& sketch) {
  for (int row = sketch.First(); row <= sketch.Last(); ++row)
    file(RowLineText("SKP" + std::to_string(row), sketch[row]), "SKP" + std::to_string(row));
}

namespace {

constexpr int kSpringDecimals = 3;

// The name or label ends the line: it is cut at a line break.
std::string SpringLine(double a, double b, double c, const std::string& text) {
  // The blanks between the fields are written outright, so numbers wider than their fields still
  // read back as separate ones.
  return FixedPointText(a, 10, kSpringDecimals) + " " + FixedPointText(b, 9, kSpringDecimals) + " " +
         FixedPointText(c, 9, kSpringDecimals) + " " + FirstLine(text);
}

}  // namespace

std::optional<double> SpringFileValue(double value) {
  double read = 0.0;
  if (!std::isfinite(value) || !TextToReal(FixedPointText(value, 9, kSpringDecimals), read)) return std::nullopt;
  return read;
}

void WriteSpringLines(const tLineSink& file, const tSpringForces& spring, double second, const std::string& headStep,
                      const std::string& portionStep) {
  file(SpringLine(spring.UseCompound ? 1.0 : 0.0, second, spring.GetSimpleRate(), spring.GetSpringName()),
            headStep);
  // An empty step name means that the spring has a head line only.
  if (portionStep.empty()) return;
  for (int portion = 0; portion < kSpringPortionCount; ++portion) {
    double zero = 0, target = 0, rate = 0;
    std::string label;
    spring.GetSpringPortion(portion, zero, target, rate, label);
    file(SpringLine(zero, target, rate, label), portionStep);
  }
}

namespace {

constexpr char kNoteEscape = '\\';

// True when the text, after `escapes` or more leading backslashes, begins with a marker
// of the notes section.
bool MarkerAfterEscapes(std::string_view text, std::size_t escapes) {
  // With escapes 1, "\|NOTES" is a match but "|NOTES" is not, as its marker has no backslash
  // before it. A text of nothing but backslashes holds no marker.
  const std::size_t first = text.find_first_not_of(kNoteEscape);
  if (first == std::string_view::npos || first < escapes) return false;
  const std::string_view rest = text.substr(first);
  return rest.starts_with(kNotesEnd) || rest.starts_with(kNotesHeading);
}

}  // namespace

// A note "VEMO_POINT3" is written as "\VEMO_POINT3", and a note that already reads "\VEMO_POINT3"
// gets a second backslash. NoteOfLine takes off exactly one, so both come back unchanged.
std::string NoteLineText(const std::string& note) {
  const std::string line = FirstLine(note);
  return MarkerAfterEscapes(line, 0) ? kNoteEscape + line : line;
}

std::string NoteOfLine(const std::string& line) { return MarkerAfterEscapes(line, 1) ? line.substr(1) : line; }

void WriteNoteLines(const tLineSink& file, const OneBased<std::string, 10>& notes) {
  file(kNotesHeading, "Data_Descrip");
  for (const auto& note : notes) file(NoteLineText(note), "Data_Descrip");
  file(kNotesEnd, "Keyword3");
}

namespace {

// The value in whole thousandths, halves to the even neighbour.
double Thousandths(double value) {
  // The rounding mode belongs to the whole thread, so the caller's mode is put back after the one
  // rounding that needs to-nearest.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value * 1000.0);
  std::fesetround(mode);
  return rounded;
}

// The fractional part of the rounded value in whole thousandths (-999 to 999);
// fmod is exact, so this holds for values of any size.
double TermThousandths(double value) {
  // fmod of an infinity is NaN, and one such term would spoil the whole sum.
  if (!std::isfinite(value)) return 0.0;
  // -12.3456 rounds to -12346 thousandths and leaves -346.
  return std::fmod(Thousandths(value), 1000.0);
}

}  // namespace

double RoundThousandth(double value) { return Thousandths(value) * 0.001; }

double ChecksumTerm(double value) { return TermThousandths(value) * 0.001; }

// Terms of 0.700 and 0.600 add up to 1300 thousandths, for which CheckValue gives 0.300.
void tPointCheckSum::Add(double value) { thousandths_ += TermThousandths(value); }

// The sign of the whole sum decides the sign of its fractional part.
double tPointCheckSum::CheckValue() const { return std::fmod(thousandths_, 1000.0) * 0.001; }

namespace {

// Positions count from 1 and last is included; a shorter text simply ends the list early.
std::string CharacterLines(const std::string& text, std::size_t first, std::size_t last) {
  std::string lines;
  for (std::size_t position = first; position <= last && position <= text.size(); ++position) {
    const char c = text[position - 1];
    lines += "\nChar " + std::to_string(position) + " is \"" + std::string(1, c) + "\" # " +
             std::to_string(static_cast<unsigned char>(c));
    if (c == '\n') lines += " ***** Note odd character";
  }
  return lines;
}

}  // namespace

void ShowLongDescription(const std::string& text) {
  int lineFeeds = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '\n') ++lineFeeds;
  const std::string length = "length of string is " + std::to_string(text.size());
  platform::ShowMessage(length + "\nnumber of odd characters " + std::to_string(lineFeeds) +
                        CharacterLines(text, 1, 30));
  platform::ShowMessage(length + CharacterLines(text, 31, 60));
}
