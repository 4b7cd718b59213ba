#pragma once
// The point lists of the calculators beside the car: every point 0 to 200 the file uses,
// "<n> Right <description>" for 1 to 99, "<n> Left ..." for 101 to 199 and no side word
// for 0, 100 and 200; and the reading of a list text typed or picked back into a number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;

struct tPointListEntry {
  int Number = 0;
  std::string Text;
};
std::vector<tPointListEntry> UsedPointList(const TSuspensionGeometryRecord& record);
std::string PointListText(int n);

// What a list text names: the whole number before the first blank.
enum class tPointPick { Point, NotANumber, Beyond };  // a negative number names nothing; Beyond: above 200
struct tPointPickResult {
  tPointPick Kind = tPointPick::NotANumber;
  int Number = -1;
};
tPointPickResult ReadPointPick(std::string_view text);

// Where point n (0 to 200) stands at the file's solved position: nothing for a point of a
// corner that did not close, which has no solved place; a file never computed gives its
// points as they stand.
std::optional<t3Dpoint> SolvedPlace(const TSuspensionGeometryRecord& record, int n);
