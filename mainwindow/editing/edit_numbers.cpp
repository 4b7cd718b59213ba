/*
 * Holds the fixed tables behind the edit numbers and answers lookups in them. One table gives the
 * titles, buttons and highlights, and a second, matched by the same number, gives the rows. A
 * number may stand in the first without having rows in the second, as 40 and 201 do. EditRowsOf
 * picks the list for a side and then adds or swaps rows by the record's options, always on a copy,
 * so the shared tables stay as they are.
 */
#include "mainwindow/editing/edit_numbers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Looked up by number and not by index, so gaps such as the one between 26 and 40 do no harm. Each
// number must stand here once, because the search stops at the first match. The ampersand in a
// caption marks the letter that serves as the access key, as usual in Windows captions. An empty
// string means that the number has no such button, caption or highlight.
constexpr tEditNumberInfo kEditNumbers[] = {
    {0, "", "", "", "", 0},
    {1, "Suspension", "SuspensionButton", "&SUSPENSION", "Chassis", 21},
    {2, "Steering", "SteeringButton", "S&TEERING", "Ste", 19},
    {3, "Auxiliary", "AuxiliaryButton", "&AUXILIARY", "Spring", 0},
    {4, "Swaybar", "SwaybarButton", "S&WAYBAR", "Arb", 19},
    {5, "Pivot", "PivotButton", "&PIVOT", "Pivot", 19},
    {6, "Halfshaft", "HalfshaftButton", "&HALFSHAFT", "", 19},
    {7, "Sketch", "SketchButton", "S&KETCH", "", 19},
    {8, "Clearance", "ClearanceButton", "&CLEARANCE", "", 19},
    {9, "Origin", "OriginButton", "&ORIGIN", "", 19},
    {10, "Third-Spring", "ThirdSpringButton", "&3RD", "3rd", 19},
    {11, "MacPherson Strut", "MacPhersonButton", "&STRUT", "", 21},
    {12, "Rear-Axle", "RearAxleButton", "&REARAXLE", "", 21},
    {13, "Lateral", "LateralButton", "&LATERAL", "", 19},
    {14, "Fixture", "FixtureButton", "FI&XTURE", "", 19},
    {15, "Five-Link", "", "", "", 21},
    {16, "Trailing-Link", "", "", "", 21},
    {17, "Watts", "", "", "", 19},
    {18, "Rotation Point", "", "", "", 19},
    {19, "Monoshock", "", "", "Monoshck", 19},
    {21, "MacPherson Multi", "MacPhersonButton", "&STRUT", "", 21},
    {22, "Trailing-Arm", "", "", "", 21},
    {23, "Suspension Mounts", "", "", "Chassis", 21},
    {24, "Suspension Mounts", "", "", "Chassis", 21},
    {25, "Steering", "SteeringButton", "S&TEERING", "Ste", 19},
    {26, "Front axleLateral", "", "", "", 19},
    {40, "Notes", "NotesButton", "&NOTES", "", 21},
    {101, "Suspension", "SuspensionButton", "&SUSPENSION", "Lower", 7},
    {102, "Suspension", "SuspensionButton", "&SUSPENSION", "Upper", 7},
    {103, "Suspension", "SuspensionButton", "&SUSPENSION", "", 7},
    {104, "Steering", "SteeringButton", "S&TEERING", "Ste", 7},
    {108, "Clearance", "ClearanceButton", "&CLEARANCE", "", 7},
    {109, "Origin", "OriginButton", "&ORIGIN", "", 7},
    {110, "MacPherson Strut", "MacPhersonButton", "&STRUT", "", 19},
    {111, "MacPherson Strut", "MacPhersonButton", "&STRUT", "", 0},
    {112, "Rear-Axle", "RearAxleButton", "&REARAXLE", "", 7},
    {113, "Lateral", "LateralButton", "&LATERAL", "", 7},
    {121, "Auxiliary", "AuxiliaryButton", "&AUXILIARY", "Spring", 7},
    {140, "Notes", "NotesButton", "&NOTES", "", 7},
    {201, "JIG Lower", "JigLowerButton", "JIG LOWER", "Lower", 18},
    {202, "JIG Upper", "JigUpperButton", "JIG UPPER", "Upper", 18},
    {203, "JIG Upright", "JigUprightButton", "JIG UPRIGHT", "Upright", 18},
    {206, "Setup Lower", "", "", "Lower", 18},
    {207, "Setup Upper", "", "", "Upper", 18},
    {208, "Setup Upright", "", "", "Upright", 18},
    {211, "JIG Push-Pull Rod", "", "", "Upright", 18},
    {212, "JIG Bell Crank Pivot", "", "", "Upright", 18},
    {213, "JIG Drag Link", "", "", "Drag-Lk", 18},
    {214, "JIG Cross Tie", "", "", "CrossTie", 18},
    {215, "JIG Pitman-Arm", "", "", "PitmanAr", 14},
    {217, "Setup Push-Pull Rod", "", "", "Pu-P rod", 18},
    {221, "JIG Rearaxle", "", "", "Rearaxle", 14},
    {222, "JIG Rear Links", "", "", "Rearaxle", 0},
    {223, "JIG Full Axle", "", "", "Rearaxle", 14},
    {226, "Setup Rearaxle", "", "", "Rearaxle", 18},
    {502, "Setup Steering", "", "", "", 19},
    {517, "Setup Push-Rod / Pull-Rod", "", "", "Pivot", 19},
};

// The rows of the chassis and short panels: the right side's list and the left side's
// (an empty left list: the right one serves every side).
struct tRowTable {
  // The edit number that EditRowsOf searches for. It has to be unique among the tables, since only
  // the first match is used.
  int number;
  // Decides what the extra lists mean: rows appended under a condition, or a full replacement of
  // the base list.
  tEditRowSet set;
  // Extra goes with the right list and extraLeft with the left one. When the left list is empty,
  // the left side uses both right and extra.
  std::vector<tEditRowEntry> right, left, extra, extraLeft;
};

// Value rows (codes 300 and above) are listed too: the row routines show what they know.
const std::vector<tRowTable>& RowTables() {
  // Built on the first call and kept until the program ends, so the references handed out stay
  // valid. Each entry is row, code, position. A left point code is mostly the right one plus 100,
  // as 1 and 101 in edit 1, but not everywhere: edit 13 pairs 72 and 71 with 108 and 109. Value
  // codes such as 300 are the same on both sides. Row numbers may skip, as edit 11 goes from 5 to
  // 7, so a row must not be worked out from its place in the list.
  static const std::vector<tRowTable> tables = {
      {1, tEditRowSet::Plain,
       {{1, 1, 1}, {2, 2, 3}, {3, 3, 5}, {4, 4, 8}, {5, 5, 10}, {6, 6, 12}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}},
       {{1, 101, 1}, {2, 102, 3}, {3, 103, 5}, {4, 104, 8}, {5, 105, 10}, {6, 106, 12}, {7, 300, 15}, {8, 301, 17},
        {9, 303, 19}}, {}, {}},
      {2, tEditRowSet::Plain,
       {{1, 8, 1}, {2, 9, 3}, {3, 51, 6}, {4, 52, 8}, {5, 53, 10}, {6, 54, 12}, {7, 55, 14}, {8, 302, 18}},
       {{1, 108, 1}, {2, 109, 3}, {3, 151, 6}, {4, 152, 8}, {5, 153, 10}, {6, 154, 12}, {7, 155, 14}}, {}, {}},
      {3, tEditRowSet::Plain, {{1, 27, 1}, {2, 28, 3}, {3, 61, 8}, {4, 62, 10}, {5, 63, 15}, {6, 64, 17}},
       {{1, 127, 1}, {2, 128, 3}, {3, 161, 8}, {4, 162, 10}, {5, 163, 15}, {6, 164, 17}}, {}, {}},
      {4, tEditRowSet::Plain, {{1, 33, 1}, {2, 34, 3}, {3, 35, 5}, {4, 36, 7}},
       {{1, 133, 1}, {2, 134, 3}, {3, 135, 5}, {4, 136, 7}}, {}, {}},
      {5, tEditRowSet::Plain, {{1, 29, 1}, {2, 30, 3}, {3, 31, 6}, {4, 32, 8}},
       {{1, 129, 1}, {2, 130, 3}, {3, 131, 6}, {4, 132, 8}}, {}, {}},
      {6, tEditRowSet::WithRearAxle, {{1, 37, 1}, {2, 38, 3}}, {{1, 137, 1}, {2, 138, 3}},
       {{3, 69, 11}, {4, 65, 14}, {5, 66, 16}}, {}},
      {7, tEditRowSet::Plain, {{1, 310, 1}, {2, 311, 3}, {3, 312, 5}, {4, 313, 7}, {5, 314, 9}, {6, 315, 11}}, {}, {},
       {}},
      {8, tEditRowSet::Plain, {{1, 41, 1}, {2, 42, 3}, {3, 43, 5}, {4, 44, 7}, {5, 199, 13}},
       {{1, 141, 1}, {2, 142, 3}, {3, 143, 5}, {4, 144, 7}}, {}, {}},
      {9, tEditRowSet::Plain, {{1, 0, 1}}, {}, {}, {}},
      {10, tEditRowSet::Plain, {{1, 39, 1}, {2, 40, 3}, {3, 34, 6}, {4, 33, 8}, {5, 39, 14}},
       {{1, 139, 1}, {2, 140, 3}, {3, 134, 6}, {4, 133, 8}, {5, 139, 14}}, {}, {}},
      {11, tEditRowSet::Plain,
       {{1, 1, 1}, {2, 2, 3}, {3, 3, 5}, {4, 7, 7}, {5, 5, 10}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}},
       {{1, 101, 1}, {2, 102, 3}, {3, 103, 5}, {4, 107, 7}, {5, 105, 10}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}},
       {}, {}},
      {12, tEditRowSet::UnlessTruckarm, {{1, 1, 1}, {2, 5, 3}}, {{1, 101, 1}, {2, 105, 3}},
       {{3, 9, 6}, {4, 8, 8}}, {{3, 109, 6}, {4, 108, 8}}},
      {13, tEditRowSet::Plain, {{1, 72, 1}, {2, 71, 3}}, {{1, 108, 1}, {2, 109, 3}}, {}, {}},
      {14, tEditRowSet::Plain,
       {{1, 411, 1}, {2, 412, 3}, {3, 413, 5}, {4, 414, 7}, {5, 401, 11}, {7, 402, 15}, {8, 403, 17}}, {}, {}, {}},
      {15, tEditRowSet::Plain,
       {{1, 1, 1}, {2, 2, 3}, {3, 3, 5}, {4, 73, 7}, {5, 4, 10}, {6, 5, 12}, {7, 6, 14}, {8, 74, 16}, {9, 303, 19}},
       {{1, 101, 1}, {2, 102, 3}, {3, 103, 5}, {4, 173, 7}, {5, 104, 10}, {6, 105, 12}, {7, 106, 14}, {8, 174, 16},
        {9, 303, 19}}, {}, {}},
      {16, tEditRowSet::Plain, {{1, 1, 1}, {3, 3, 3}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}},
       {{1, 101, 1}, {3, 103, 3}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}}, {}, {}},
      {17, tEditRowSet::Plain, {{1, 29, 1}, {2, 30, 3}, {3, 31, 6}, {4, 32, 8}, {5, 75, 11}, {6, 76, 13}},
       {{1, 108, 1}, {2, 109, 3}}, {}, {}},
      {18, tEditRowSet::Plain, {{1, 97, 1}}, {}, {}, {}},
      // The push-rod or pull-rod's two ends, whose setup sets the rod's length.
      {517, tEditRowSet::Plain, {{1, 31, 1}, {2, 32, 3}}, {{1, 131, 1}, {2, 132, 3}}, {}, {}},
      {19, tEditRowSet::Plain, {{1, 29, 1}, {3, 31, 4}, {4, 32, 6}}, {{1, 129, 1}, {3, 131, 4}, {4, 132, 6}}, {}, {}},
      {21, tEditRowSet::Plain,
       {{1, 1, 1}, {2, 2, 3}, {3, 3, 5}, {4, 73, 7}, {5, 7, 9}, {6, 5, 12}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}},
       {{1, 101, 1}, {2, 102, 3}, {3, 103, 5}, {4, 173, 7}, {5, 107, 9}, {6, 105, 12}, {7, 300, 15}, {8, 301, 17},
        {9, 303, 19}}, {}, {}},
      {22, tEditRowSet::Plain,
       {{1, 1, 1}, {2, 5, 4}, {3, 4, 6}, {4, 8, 9}, {5, 9, 11}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}},
       {{1, 101, 1}, {2, 105, 4}, {3, 104, 6}, {4, 108, 9}, {5, 109, 11}, {7, 300, 15}, {8, 301, 17}, {9, 303, 19}},
       {}, {}},
      {23, tEditRowSet::Plain,
       {{1, 1, 1}, {2, 91, 3}, {3, 3, 5}, {4, 93, 7}, {5, 4, 10}, {6, 94, 12}, {7, 6, 14}, {8, 96, 16}, {9, 303, 19}},
       {{1, 101, 1}, {2, 191, 3}, {3, 103, 5}, {4, 193, 7}, {5, 104, 10}, {6, 194, 12}, {7, 106, 14}, {8, 196, 16},
        {9, 303, 19}}, {}, {}},
      {24, tEditRowSet::Plain,
       {{1, 81, 1}, {2, 82, 3}, {3, 83, 5}, {4, 84, 7}, {5, 85, 10}, {6, 86, 12}, {7, 87, 14}, {8, 88, 16}},
       {{1, 181, 1}, {2, 182, 3}, {3, 183, 5}, {4, 184, 7}, {5, 185, 10}, {6, 186, 12}, {7, 187, 14}, {8, 188, 16}},
       {}, {}},
      // 25: the pitman list is the "extra" one.
      {25, tEditRowSet::Pitman, {{1, 8, 1}, {2, 9, 3}, {3, 51, 6}, {4, 52, 8}, {8, 302, 12}}, {{1, 108, 1}, {2, 109, 3}},
       {{1, 18, 1}, {2, 19, 3}, {3, 51, 6}, {4, 52, 8}, {8, 302, 12}}, {{1, 118, 1}, {2, 119, 3}}},
      {26, tEditRowSet::Plain, {{1, 15, 1}, {2, 16, 3}, {3, 17, 5}, {4, 18, 8}, {5, 19, 10}},
       {{1, 115, 1}, {2, 116, 3}, {3, 117, 5}, {4, 118, 8}, {5, 119, 10}}, {}, {}},
      {101, tEditRowSet::Plain, {{1, 1, 1}, {2, 2, 3}, {3, 3, 5}}, {{1, 101, 1}, {2, 102, 3}, {3, 103, 5}}, {}, {}},
      {102, tEditRowSet::Plain, {{1, 4, 1}, {2, 5, 3}, {3, 6, 5}}, {{1, 104, 1}, {2, 105, 3}, {3, 106, 5}}, {}, {}},
      {103, tEditRowSet::Plain, {{1, 300, 1}, {2, 301, 3}, {9, 303, 5}}, {}, {}, {}},
      {104, tEditRowSet::Plain, {{1, 8, 1}, {2, 9, 3}, {8, 302, 6}}, {{1, 108, 1}, {2, 109, 3}}, {}, {}},
      {108, tEditRowSet::Plain, {{1, 41, 1}, {5, 199, 5}}, {{1, 141, 1}}, {}, {}},
      {109, tEditRowSet::Plain, {{1, 0, 1}}, {}, {}, {}},
      {110, tEditRowSet::Plain, {{1, 5, 1}, {7, 300, 5}, {8, 301, 7}}, {{1, 105, 1}, {7, 300, 15}, {8, 301, 17}}, {},
       {}},
      {111, tEditRowSet::Plain, {{1, 1, 1}, {2, 2, 3}, {3, 3, 5}, {4, 7, 7}},
       {{1, 101, 1}, {2, 102, 3}, {3, 103, 5}, {4, 107, 7}}, {}, {}},
      {112, tEditRowSet::UnlessTruckarm, {{1, 1, 1}, {2, 5, 3}}, {{1, 101, 1}, {2, 105, 3}}, {{3, 9, 6}, {4, 8, 8}},
       {{3, 109, 6}, {4, 108, 8}}},
      {113, tEditRowSet::Plain, {{1, 72, 1}, {2, 71, 3}}, {{1, 108, 1}, {2, 109, 3}}, {}, {}},
      {121, tEditRowSet::Plain, {{1, 27, 1}, {2, 28, 3}}, {{1, 127, 1}, {2, 128, 3}}, {}, {}},
  };
  return tables;
}

}  // namespace

// A linear search whose result points into the constant table. The pointer stays valid for the
// whole run and must not be freed. A caller has to test for null before reading the entry, for
// example for 20, which is not in the table.
const tEditNumberInfo* FindEditNumber(int n) {
  for (const tEditNumberInfo& info : kEditNumbers)
    if (info.number == n) return &info;
  return nullptr;
}

// Works from number ranges alone and does not look at the table, so a number that is not defined
// also gets 0. For example 203 gives 1, 204 gives 0, 208 gives 2, 215 gives 1 and 217 gives 2. A
// new jig or set-up number outside these ranges would count as chassis until it is added here.
int CoordinateSystemOf(int n) {
  if ((n >= 201 && n <= 203) || (n >= 211 && n <= 215) || (n >= 221 && n <= 223)) return 1;
  if ((n >= 206 && n <= 208) || n == 217 || n == 226) return 2;
  return 0;
}

// Returns a fresh list by value, which the caller may change without touching the tables. The
// order of the list is the base rows, then any rows that an option adds.
std::vector<tEditRowEntry> EditRowsOf(int n, const tRowOptions& options) {
  std::vector<tEditRowEntry> rows;
  const auto& tables = RowTables();
  const auto table = std::find_if(tables.begin(), tables.end(), [n](const tRowTable& t) { return t.number == n; });
  // An empty result does not tell an undefined number from a defined one without rows, such as 40.
  // FindEditNumber makes that distinction.
  if (table == tables.end()) return {};
  // Asking for the left side is not enough: the table must have a left list as well. Edit 103 has
  // none, so its three value rows 300, 301 and 303 serve both sides.
  const bool left = options.left && !table->left.empty();
  const auto& base = left ? table->left : table->right;
  // Follows the same flag as the base list, so that right rows are never joined to left extras.
  const auto& extra = left ? table->extraLeft : table->extra;
  switch (table->set) {
    // The assignment copies the table's list, and later insertions work on that copy only.
    case tEditRowSet::Plain: rows = base; break;
    case tEditRowSet::WithRearAxle:
      rows = base;
      // The rear axle's rows join the right list only. Edit 6 with a rear axle gives codes 37, 38,
      // 69, 65 and 66 on the right, while the left side stays at 137 and 138.
      if (options.rearAxle && !left) rows.insert(rows.end(), extra.begin(), extra.end());
      break;
    case tEditRowSet::UnlessTruckarm: {
      // The extra rows stand between the links and the value rows.
      rows = base;
      // A truck arm drops these rows. For edit 112 on the right the codes are 1, 5, 9 and 8
      // without a truck arm, and just 1 and 5 with one.
      if (!options.truckarm) rows.insert(rows.end(), extra.begin(), extra.end());
      // Edit 112 shares this row set but shows no value rows, hence the test on the number. They
      // are appended here and not listed in the table because they must come after the optional
      // rows. Edit 12 on the right without a truck arm thus gives 1, 5, 9, 8, 300, 301 and 303.
      if (n == 12)
        rows.insert(rows.end(), {{7, 300, 15}, {8, 301, 17}, {9, 303, 19}});
      break;
    }
    // Here the extra list replaces the base list instead of extending it. On the right the codes 8
    // and 9 become 18 and 19 with a pitman arm, and on the left 108 and 109 become 118 and 119.
    // Both lists reuse the same row numbers, so appending would give two entries for one row.
    case tEditRowSet::Pitman: rows = options.pitman ? extra : base; break;
  }
  return rows;
}
