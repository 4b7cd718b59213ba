#pragma once
// The option lines of the geometry file (Type, Want1, Want2, Want3 and Attach) as one
// table of fields: the line, the field's place and width on it, and the record member
// it carries. The reader, the writer, the current-car writer and the tests work from
// this table alone, so a new option is one more row. The table also says from which
// file version on a field is read and what a file without it gives.

#include <array>
#include <cstdint>
#include <span>
#include <string>

struct TSuspensionGeometryRecord;

enum class tOptionLine { Type, Want1, Want2, Want3, Attach };

inline constexpr int kOptionLineFields = 12;

// The integers of one line: [0] the suspension type that opens the Type line (unused
// on the other lines, which open with five blanks), [1] to [12] its twelve fields.
using tOptionValues = std::array<std::int32_t, kOptionLineFields + 1>;

struct tOptionField {
  tOptionLine Line = tOptionLine::Type;
  int Position = 1;  // 0 for the suspension type, else 1 to 12
  int Width = 5;     // characters, right-aligned
  // The member: a flag (written 1 or 0, read true above 0) or an integer code. A field
  // with neither is written as Filler and ignored when read, unless it is the
  // user-coordinates flag of the writer's option.
  bool TSuspensionGeometryRecord::*Flag = nullptr;
  int TSuspensionGeometryRecord::*Code = nullptr;
  std::int32_t Filler = 0;
  bool UserCoordinates = false;
  // Files older than this version lack the field (or wrote it before it had a meaning):
  // the member then takes Absent (a flag: Absent > 0).
  int FirstVersion = 1;
  std::int32_t Absent = 0;
  // A negative value read takes this flag's value instead.
  bool TSuspensionGeometryRecord::*NegativeTakes = nullptr;
};

std::span<const tOptionField> OptionFields();

// The field that carries a flag (it must be in the table).
const tOptionField& OptionFieldOf(bool TSuspensionGeometryRecord::*flag);

// The first file version that has the line at all.
int OptionLineFirstVersion(tOptionLine line);

// The line's integers as the record gives them; userCoordinates is the writer's option.
tOptionValues OptionLineValues(const TSuspensionGeometryRecord& record, tOptionLine line, bool userCoordinates);

// The line as written: the suspension type (Type line) or five blanks, then the twelve
// fields in their widths.
std::string OptionLineText(tOptionLine line, const tOptionValues& values);

// Stores the line's integers read from a file of the given version into the record; the
// fields that version lacks take their absent values (so a line the file does not have
// is stored from any values). userCoordinates receives the user-coordinates flag.
void StoreOptionLine(TSuspensionGeometryRecord& record, tOptionLine line, const tOptionValues& values, int version,
                     bool& userCoordinates);
