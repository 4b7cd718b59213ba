/*
 * Turns a point number into its description and into the text of the option the point needs. One
 * table maps number ranges to candidate wordings; most left numbers are first moved to their right
 * twin, and the first wording whose condition holds is taken. Descriptions follow the global name
 * flags and program options as they stand at the call, so the same number can read differently
 * once those change. Usage texts follow the flags of the record passed in instead, so the two
 * agree only while the globals match that record.
 */
#include "geometry/point_names.h"

#include <array>
#include <optional>
#include <vector>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "platform/program_state.h"

tPointNameOptions PointNameOptions;

namespace {

// The constant exists for the call in its initialiser, which hands over a callback that sets the
// name flags back to false. Nothing reads its value, hence maybe_unused.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { PointNameOptions.Reset(); });

// When a wording applies: the first entry of a row whose condition holds is taken.
enum class When { Always, RearAxleTruckArm, RearAxle, NotRearAxle, RearAxleLeft, MacPherson, StockCar, SecondShock };

// One candidate text with the condition for using it. Texts are padded with spaces to 29
// characters so that the point letter stands in the last column; a new wording must keep that
// width.
struct tWording {
  When when;
  const char* text;
};

// The order of the wordings decides the result, because the search stops at the first match:
// narrow conditions stand before wide ones and Always stands last. A row without Always could
// match nothing, and its point would then be reported as undefined.
struct tPointRow {
  int first, last;  // the row describes points first to last
  std::vector<tWording> wordings;
};

// Point descriptions, in point-number order.
const std::vector<tPointRow>& PointTable() {
  // Built on the first call and kept for the whole run, so the row pointers that DescribingRow
  // hands out stay valid. Row 5 shows the precedence: with both rear-axle and truck-arm flags on
  // it reads "Truck Arm: axle mount", with the rear-axle flag alone "Lower control arm: axle", and
  // a MacPherson strut wins over the stock car names. Putting RearAxle ahead of RearAxleTruckArm
  // would hide the truck arm wording, since the second condition implies the first.
  static const std::vector<tPointRow> table{
      {0, 0, {{When::Always, "Origin coordinate system    O"}}},
      {1, 1, {{When::RearAxleTruckArm, "Truck Arm: chassis forward  A"},
              {When::RearAxle, "Lower control arm: chassis  A"},
              {When::StockCar, "Lower Arm: front pivot      A"},
              {When::Always, "Lower A-arm forward         A"}}},
      {2, 2, {{When::StockCar, "Lower Arm: ball joint       B"}, {When::Always, "Lower ball joint            B"}}},
      {3, 3, {{When::StockCar, "Lower Arm: rear pivot       C"}, {When::Always, "Lower A-arm rearward        C"}}},
      {4, 4, {{When::StockCar, "Upper Arm: front pivot      D"}, {When::Always, "Upper A-arm forward         D"}}},
      {5, 5, {{When::RearAxleTruckArm, "Truck Arm: axle mount       E"},
              {When::RearAxle, "Lower control arm: axle     E"},
              {When::MacPherson, "MacPherson strut upper      E"},
              {When::StockCar, "Upper Arm: ball joint       E"},
              {When::Always, "Upper ball joint            E"}}},
      {6, 6, {{When::StockCar, "Upper Arm: rear pivot       F"}, {When::Always, "Upper A-arm rearward        F"}}},
      {7, 7, {{When::Always, "MacPherson Strut axis       G"}}},
      {8, 8, {{When::RearAxle, "Upper control arm: axle     S"},
              {When::StockCar, "Steering tie-rod outboard   S"},
              {When::Always, "Steering tie-rod on hub     S"}}},
      {9, 9, {{When::RearAxle, "Upper control arm: chassis  T"}, {When::Always, "Steering tie-rod inboard    T"}}},
      {10, 10, {{When::Always, "Hub center                  H"}}},
      {11, 11, {{When::Always, "Hub center extension        K"}}},
      {12, 12, {{When::Always, "Static contact/Locked wheel N"}}},
      {13, 13, {{When::Always, "Contact point                "}}},
      {15, 15, {{When::Always, "Solid-Axle Axle Center/end  H"}}},
      {16, 16, {{When::Always, "Solid-Axle Kingpin Upper    P"}}},
      {17, 17, {{When::Always, "Solid-Axle Kingpin Lower    Q"}}},
      {18, 18, {{When::Always, "Solid-Axle Kingpin Hub      S"}}},
      {19, 19, {{When::Always, "Solid-Axle Steering Rack    T"}}},
      {20, 20, {{When::Always, "Solid-Axle Tire Contact      "}}},
      {21, 21, {{When::Always, "Solid-Axle Hub Center       H"}}},
      {22, 22, {{When::Always, "Solid-Axle Hub Extension    K"}}},
      {27, 27, {{When::Always, "Spring upper on CHASSIS     U"}}},
      {28, 28, {{When::Always, "Spring lower on SUSPENSION  V"}}},
      {29, 29, {{When::RearAxle, "Watts Link axis one         P"}, {When::Always, "Pivot axis one              P"}}},
      {30, 30, {{When::RearAxle, "Watts Link axis two         Q"}, {When::Always, "Pivot axis two              Q"}}},
      {31, 31, {{When::NotRearAxle, "Push/Pull rod pivot         M"},
                {When::RearAxleLeft, "Watts Link arm Left         M"},
                {When::Always, "Watts Link arm Right        M"}}},
      {32, 32, {{When::NotRearAxle, "Push/Pull rod attach        W"},
                {When::RearAxleLeft, "Watts Link connection Left  W"},
                {When::Always, "Watts Link connection Right W"}}},
      {33, 33, {{When::Always, "Anti-roll bar axis          X"}}},
      {34, 34, {{When::Always, "Anti-roll bar mid-point     Y"}}},
      {35, 35, {{When::Always, "Anti-roll bar blade         Z"}}},
      {36, 36, {{When::Always, "Anti-roll bar attach        R"}}},
      {37, 37, {{When::RearAxle, "Drive-shaft chassis         I"}, {When::Always, "Half-shaft in-board         I"}}},
      {38, 38, {{When::RearAxle, "Drive-shaft rear axle       J"}, {When::Always, "Half-shaft out-board        J"}}},
      {39, 39, {{When::Always, "Third-Spring on bar          "}}},
      {40, 40, {{When::Always, "Third-Spring chassis         "}}},
      {41, 41, {{When::Always, "Chassis clearance point 1   L"}}},
      {42, 42, {{When::Always, "Chassis clearance point 2    "}}},
      {43, 43, {{When::Always, "Chassis clearance point 3    "}}},
      {44, 44, {{When::Always, "Chassis clearance point 4    "}}},
      {51, 51, {{When::Always, "Idler arm upper-axis        P"}}},
      {52, 52, {{When::Always, "Idler arm lower-axis        Q"}}},
      {53, 53, {{When::Always, "Drag-link to Idler arm      X"}}},
      {54, 54, {{When::Always, "Drag-link to Idler arm low  Y"}}},
      {55, 55, {{When::Always, "Drag-link tie-rod attach    Z"}}},
      {56, 56, {{When::Always, "Drag-link unused             "}}},
      {61, 61, {{When::Always, "Shock upper on CHASSIS       "}}},
      {62, 62, {{When::Always, "Shock lower SUSPENSION       "}}},
      {63, 63, {{When::SecondShock, "2nd shock upper on CHASSIS   "}, {When::Always, "Poten upper on CHASSIS       "}}},
      {64, 64, {{When::SecondShock, "2nd shock lower on SUSPENSION"}, {When::Always, "Poten lower SUSPENSION       "}}},
      {65, 65, {{When::Always, "Torque arm on chassis       U"}}},
      {66, 66, {{When::Always, "Torque arm on rear-axle     V"}}},
      {69, 69, {{When::Always, "Pinion gear axis            K"}}},
      {71, 71, {{When::Always, "Panhard rod on rearaxle     J"}}},
      {72, 72, {{When::Always, "Panhard rod on chassis      I"}}},
      {73, 73, {{When::Always, "Second lower joint          P"}}},
      {74, 74, {{When::Always, "Second upper joint          Q"}}},
      {75, 75, {{When::Always, "Watts link arm Left         M"}}},
      {76, 76, {{When::Always, "Watts link connection Left  W"}}},
      // 81 to 88: "Chassis point #1" ... "#8", the digit filled in below.
      {81, 88, {{When::Always, "Chassis point #?             "}}},
      {91, 91, {{When::RearAxleTruckArm, "Truck Arm: chassis forward Am"},
                {When::RearAxle, "Lower control arm: chassis Am"},
                {When::StockCar, "Lower Arm: front mount     Am"},
                {When::Always, "Lower A-arm forward mount  Am"}}},
      {93, 93, {{When::StockCar, "Lower Arm: rear mount      Cm"}, {When::Always, "Lower A-arm rearward mount Cm"}}},
      {94, 94, {{When::StockCar, "Upper Arm: front mount     Dm"}, {When::Always, "Upper A-arm forward mount  Dm"}}},
      {96, 96, {{When::StockCar, "Upper Arm: rear mount      Fm"}, {When::Always, "Upper A-arm rearward mount Fm"}}},
      {97, 97, {{When::Always, "Rotation Point               "}}},
      {98, 98, {{When::Always, "Roll Center                  "}}},
      {99, 99, {{When::Always, "Center of Gravity            "}}},
      // Left points with wordings of their own.
      {151, 151, {{When::Always, "Pitman arm upper-axis       P"}}},
      {152, 152, {{When::Always, "Pitman arm lower-axis       Q"}}},
      {153, 153, {{When::Always, "Drag-link upper-axis point  X"}}},
      {154, 154, {{When::Always, "Drag-link lower-axis point  Y"}}},
      {155, 155, {{When::Always, "Drag-link tie-rod attach    Z"}}},
      {156, 156, {{When::Always, "Drag-link unused             "}}},
      {183, 186, {{When::Always, "Chassis point #?             "}}},
  };
  return table;
}

// Tests a condition against the current flags. The number matters only to RearAxleLeft, and it
// must be the number asked for, not the right twin: 131 shares row 31, and only the original 131
// lets it read "Left" where 31 reads "Right".
bool Holds(When when, int n) {
  switch (when) {
    case When::Always: return true;
    case When::RearAxleTruckArm: return PointNameOptions.PointNamesRearaxle && PointNameOptions.PointNamesTruckarm;
    case When::RearAxle: return PointNameOptions.PointNamesRearaxle;
    case When::NotRearAxle: return !PointNameOptions.PointNamesRearaxle;
    case When::RearAxleLeft: return PointNameOptions.PointNamesRearaxle && n >= kLeftTwinOffset;
    case When::MacPherson: return PointNameOptions.PointNamesMacPherson;
    case When::StockCar: return ProgramOptions.StockCarNames;
    case When::SecondShock: return ProgramOptions.SecondShockNames;
  }
  // Each enumerator returns inside the switch, so this serves only a value outside the
  // enumeration, which then matches no wording.
  return false;
}

// Left points described by the wording of their right twin.
bool UsesRightTwin(int n) { return (n >= 100 && n <= 150) || (n >= 157 && n <= 182) || n > 186; }

}  // namespace

namespace {

// The row of the table that describes the number, or none.
const tPointRow* DescribingRow(int n) {
  // Left numbers 151 to 156 and 183 to 186 have rows of their own and are looked up unchanged; the
  // other left numbers borrow the right row, so 127 is found under 27. A new left row needs its
  // number taken out of UsesRightTwin as well, or it is never reached.
  const int described = UsesRightTwin(n) ? n - kLeftTwinOffset : n;
  for (const auto& row : PointTable())
    if (described >= row.first && described <= row.last) return &row;
  // Reached for gaps such as 14, for 114 through its twin, for negative numbers, and for 200,
  // which becomes 100 and has no row under that number.
  return nullptr;
}

}  // namespace

// Whether a row exists does not depend on the name flags, only the choice of wording does, so the
// answers can be computed once and stay right when another file becomes current.
bool PointNumberOfAnyType(int n) {
  // Asked for every line of every file read: the table is looked through once.
  static const std::array<bool, kPointCount> described = [] {
    std::array<bool, kPointCount> numbers{};
    for (int k = 0; k < kPointCount; ++k) numbers[static_cast<std::size_t>(k)] = DescribingRow(k) != nullptr;
    return numbers;
  }();
  // The range tests come first because && stops at the first failure; a negative or too large
  // number read from a file never reaches the array.
  return n >= 0 && n <= MaxPointNumber && described[static_cast<std::size_t>(n)];
}

// Finds the row by the twin's number but tests the conditions with the number asked for, then
// returns the first wording that holds. The flags are read afresh on each call, so callers that
// keep the text must ask again after the flags change.
std::string GetPointDescription(int n) {
  if (const tPointRow* row = DescribingRow(n)) {
    const int described = UsesRightTwin(n) ? n - kLeftTwinOffset : n;
    for (const auto& wording : row->wordings) {
      if (!Holds(wording.when, n)) continue;
      std::string text = wording.text;
      // Only the chassis point rows contain a question mark. The last digit of the looked-up
      // number replaces it, so 187 goes to 87 and gives "#7", while 183 uses its own row and gives
      // "#3". One character replaces one, which keeps the width; a range reaching past a nine
      // would repeat digits.
      if (const auto digit = text.find('?'); digit != std::string::npos)
        text[digit] = static_cast<char>('0' + described % 10);
      return text;
    }
  }
  // At most three characters of the number are kept, so this text never exceeds 19 characters: 14
  // gives "Undefined point 14" and 1234 ends in "123".
  return "Undefined point " + std::to_string(n).substr(0, 3);
}

namespace {

// The usage of the points that have one; nothing for the others.
std::optional<std::string> ListedUsage(int n, const TSuspensionGeometryRecord& record) {
  // There are three kinds of answer: an empty text means the point needs no option, a text names
  // the option or the conflict with the type, and nullopt means the number is not listed here. The
  // caller goes on searching only after nullopt, so an empty text must not stand in for it.
  switch (n) {
    case 0: case 1: case 5: case 8: case 9: case 10: case 11: case 12: case 13: case 97:
    // Number 199 has to be listed itself, because its twin 99 is not; without this entry it would
    // end up as "Want 199".
    case 101: case 105: case 108: case 109: case 110: case 111: case 112: case 113: case 199:
      return "";
    case 2: case 3: case 4: case 6:
      return record.RearAxle_Type ? "NOT RearAxle" : "";
    case 7:
      return record.MacPherson_Type ? "" : "NOT MacPherson Strut";
    // From here some cases return the option's name without looking at the record, so the text
    // appears whether or not the option is on.
    case 27: case 28:
      return "Want Spring";
    case 29: case 30: case 31: case 32: case 75: case 76:
      // These numbers serve a Watts link on a rear axle and a bell-crank otherwise, so the axle
      // type is settled first. On a rear axle without WattsPivot_Type, point 31 gives "NOT Watts
      // Link" even if Want_Shock_Pivot is on.
      if (record.RearAxle_Type) return record.WattsPivot_Type ? "" : "NOT Watts Link";
      return record.Want_Shock_Pivot ? "" : "NOT Bell-Crank";
    case 33: case 34: case 35: case 36:
      return "Want_Rollbar";
    case 37: case 38:
      return record.RearAxle_Type ? "Want_DriveShaft" : "Want_Halfshaft";
    case 41: case 42: case 43: case 44:
      return "Want_Clearance";
    case 61: case 62:
      return "Want Shock";
    case 63: case 64:
      return "Want_Poten";
    default:
      return std::nullopt;
  }
}

}  // namespace

// Tries the number itself, then its right twin, then falls back to a text made from the number. So
// 127 is not listed, its twin 27 is, and the answer is "Want Spring".
std::string GetPointUsage(int n, const TSuspensionGeometryRecord& record) {
  // The test asks whether there is an answer, not whether it has text: an empty usage is returned
  // here and ends the search.
  if (auto usage = ListedUsage(n, record)) return *usage;
  // The left twin of a listed point from 2 on needs what its right point needs.
  const int right = n - kLeftTwinOffset;
  // The lower bound keeps 100 from taking the empty usage of the origin, and the upper bound keeps
  // numbers from 200 on out of the twin lookup.
  if (right >= 2 && right < kLeftTwinOffset)
    if (auto usage = ListedUsage(right, record)) return *usage;
  // The fallback names the number asked for, not its twin: 65 gives "Want 65" and 165 gives "Want
  // 165".
  return "Want " + std::to_string(n);
}
