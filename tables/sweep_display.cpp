/*
 * Turns the result vectors of a sweep into text tables, driven by fixed descriptions of headers
 * and columns. Activate takes the sort operation from the compute mode, ScanSweepResults then
 * finds the ranges and the values to hold, and ProduceReport lists the points that
 * SelectReportPoint accepts, once for each table switched on. The choices and ranges pass between
 * these steps through the global SweepDisplayState, not through the object, so they outlive a
 * tSweepDisplay. ProduceReport relies on the point count of the last scan, so a scan of the same
 * results has to come first.
 */
#include "tables/sweep_display.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/formatting.h"
#include "core/numeric_text.h"

tSweepDisplayState SweepDisplayState;

namespace {

// One tolerance for three tests: whether a point has a held value, whether ride varies at all, and
// how far a ratio may lie from a whole number.
constexpr double kNear = 0.001;

// Elements of a result vector the tables read.
enum : int {
  // These three must stay 0, 1 and 2 in this order: ProduceReport uses SortOperation itself as the
  // element number of the running variable.
  kRide = 0, kRoll = 1, kSteer = 2,
  kCamberR = 3, kCamberL = 4, kToeR = 5, kToeL = 6, kNetSteer = 7, kAckermann = 8, kNetScrub = 11,
  kIcLengthR = 12, kIcLengthL = 13, kRcHeight = 14, kRcWidth = 15, kRcCgArm = 16,
  kSpringR = 17, kSpringL = 18, kSpringMrR = 19, kSpringMrL = 20, kRollbarTwist = 23,
  kJackingR = 24, kJackingL = 25, kShockR = 34, kShockL = 35, kShockMrR = 36, kShockMrL = 37,
  kCasterR = 52, kCasterL = 53, kTrailR = 54, kTrailL = 55, kKingpinR = 56, kKingpinL = 57,
  kOffsetR = 58, kOffsetL = 59, kSvsaHeightR = 62, kSvsaHeightL = 63, kSvsaLengthR = 64,
  kSvsaLengthL = 65, kSvsaInclineR = 66, kSvsaInclineL = 67,
};

enum class tHeader { Plain, First, Second };  // the text alone, or after the first or second prefix
enum class tColumnKind { Value, Square, Change };  // Change: since the row listed before

struct tHeaderLine {
  tHeader Kind;
  const char* Text;
};
// Blanks are the spaces put before the value, on top of the value's own width, and serve to bring
// the numbers under their headings.
struct tColumn {
  int Blanks;
  int Element;
  tColumnKind Kind = tColumnKind::Value;
};
struct tSweepTable {
  std::vector<tHeaderLine> Headers;
  std::vector<tColumn> Columns;
  // The cut counts the eight characters of the prefix too. Plain lines are not cut, so their
  // length is set by their text alone.
  std::size_t Cut = 78;  // prefixed header lines are cut to this
};

constexpr const char* kSteerScrubSecond = "   Unloaded  Loaded    Unloaded  Loaded Toe-In        NetScrub        ";
constexpr const char* kSpringShockFirst = "    Left/    Right/     Left/    Right/    Left/    Right/      Twist ";
constexpr const char* kSpringShockSecond = "   Unloaded  Loaded    Unloaded  Loaded   Unloaded  Loaded     degrees";
constexpr const char* kSpringShockDashes =
    " ------    --------  ------    --------  ------   --------  ------     -------";

// The position of a table here is its identity: the flags in SweepDisplayState.Tables and the
// entries of SweepTableBoxes use the same index, and kItersTable picks the wide number format. A
// table moved here must be moved in the boxes as well. Within a table the columns are printed in
// the listed order, mostly left before right, although the right element has the lower number.
const std::array<tSweepTable, kSweepTables>& Tables() {
  using enum tHeader;
  using K = tColumnKind;
  // Built on the first call and kept, so the references that ProduceReport takes into it stay
  // valid.
  static const std::array<tSweepTable, kSweepTables> tables{{
      {{{Plain, "           ---- Camber ----    -------- Steer --------    ---  Net Scrub  --- "},
        {Plain, "             (in degrees)       (inch Pos. is left)        (change in track)  "},
        {Plain, "Chassis    (Pos. leans out)    (Pos. Horiz Loaded)        (Pos. is wide track)"},
        {First, "    Left/    Right/     Left/    Right/    Net                        "},
        {Second, kSteerScrubSecond},
        {Plain, " ------    --------  ------    --------  ------  -----        --------        "}},
       {{2, kCamberL}, {2, kCamberR}, {2, kToeL}, {1, kToeR}, {0, kNetSteer}, {8, kNetScrub}}},
      {{{Plain, "           ---- Caster ----    -------- Steer --------    ---  Net Scrub  --- "},
        {Plain, "Chassis      (in degrees)       (inch Pos. is left)        (change in track)  "},
        {First, "    Left/    Right/     Left/    Right/    Net    (Pos. is wide track)"},
        {Second, kSteerScrubSecond},
        {Plain, " ------    --------  ------    --------  -----  ------        --------        "}},
       {{2, kCasterL}, {2, kCasterR}, {2, kToeL}, {1, kToeR}, {0, kNetSteer}, {8, kNetScrub}}},
      {{{Plain, "Chassis      ---------  Front View Swing Arm --------       Roll Center Height"},
        {First, "     Left/Unloaded side     Right/Loaded side       Absolute  Relative"},
        {Second, "     length     Hght-CG     Length    Hght-CG       to ground  to C.G."},
        {Plain, " ------      ------     ------      ------     ------        ------     ------"}},
       {{4, kIcLengthL}, {3, kJackingL}, {4, kIcLengthR}, {3, kJackingR}, {6, kRcHeight}, {3, kRcCgArm}}},
      {{{Plain, "Chassis      -------  Roll Center  --------    -- Force Application Point --"},
        {First, "     Horizontal  Height   Moment Arm      Left/        Right/         "},
        {Second, "     Position   Position   Distance      Unloaded      Loaded         "},
        {Plain, " ------      --------   --------    -------      --------     --------        "}},
       {{6, kRcWidth}, {3, kRcHeight}, {3, kRcCgArm}, {5, kJackingL}, {5, kJackingR}}},
      {{{Plain, "Chassis    - Spring Travel-    - Motion Ratio --  -Ratio Squared--     Swaybar"},
        {First, kSpringShockFirst},
        {Second, kSpringShockSecond},
        {Plain, kSpringShockDashes}},
       {{2, kSpringL}, {2, kSpringR}, {2, kSpringMrL}, {2, kSpringMrR}, {1, kSpringMrL, K::Square},
        {2, kSpringMrR, K::Square}, {3, kRollbarTwist}}},
      {{{Plain, "Chassis    -------- Spring Travel -------     -------- Motion Ratio -------    ------ Change in Ratio -----"},
        {First, "       Left/            Right/            Left/           Right/           Left/            Right/ "},
        {Second, "      Unloaded          Loaded           Unloaded         Loaded          Unloaded          Loaded "},
        {Plain, " ------    -------------   --------------     ------------     ------------    ------------     ------------"}},
       {{2, kSpringL}, {2, kSpringR}, {2, kSpringMrL}, {2, kSpringMrR}, {1, kSpringMrL, K::Change},
        {2, kSpringMrR, K::Change}},
       107},
      {{{Plain, "Chassis    - Shock Travel -    - Motion Ratio --  -Ratio Squared--     Swaybar"},
        {First, kSpringShockFirst},
        {Second, kSpringShockSecond},
        {Plain, kSpringShockDashes}},
       {{2, kShockL}, {2, kShockR}, {2, kShockMrL}, {2, kShockMrR}, {1, kShockMrL, K::Square},
        {2, kShockMrR, K::Square}, {3, kRollbarTwist}}},
      {{{Plain, "Chassis    -----  Left/Unloaded side  -----   -----  Right/Loaded side  ----- "},
        {First, "   Caster   Trail   Kingpin  Offset   Caster   Trail   Kingpin  Offset"},
        {Second, "   Degrees  inches  Degrees  inches   Degrees  inches  Degrees  inches"},
        {Plain, " ------    -------  ------  -------  ------   -------  ------  -------  ------"}},
       {{2, kCasterL}, {1, kTrailL}, {1, kKingpinL}, {0, kOffsetL}, {1, kCasterR}, {1, kTrailR}, {1, kKingpinR},
        {0, kOffsetR}}},
      {{{Plain, "Chassis    --------  Steer  ---------     -----  Ackermann  ---- "},
        {First, "    Left/    Right/      Net         (Normal to tire)    "},
        {Second, "   Unloaded  Loaded    Toe-In             inches         "},
        {Plain, " ------    --------  ------    ------             ------        "}},
       {{2, kToeL}, {2, kToeR}, {2, kNetSteer}, {11, kAckermann}},
       65},
      {{{Plain, "Chassis    ------  Left SVSA  ------     -----  Right SVSA  ------"},
        {First, "    Length   Height    Anti-      Length   Height    Anti-"},
        {Second, "    inches   inches    Pct %      inches   inches    Pct %"},
        {Plain, " ------    --------  ------   ------     --------  ------   ------"}},
       {{4, kSvsaLengthL}, {0, kSvsaHeightL}, {1, kSvsaInclineL}, {5, kSvsaLengthR}, {0, kSvsaHeightR},
        {1, kSvsaInclineR}},
       66},
  }};
  return tables;
}

bool Near(double a, double b) { return std::fabs(a - b) < kNear; }

// A heading of the tables as a metric file's lengths read: millimetres, in the room the
// inches took.
std::string InMillimetres(std::string line) {
  // Each replacement has exactly the length of the text it replaces, 19 and 6 characters, so the
  // headings stay over their columns. Neither replacement contains the text searched for, which is
  // what lets the inner loop end.
  for (const auto& [inch, mm] : {std::pair{"(inch Pos. is left)", "(mm Pos. is left)  "}, std::pair{"inches", "    mm"}})
    for (std::size_t at; (at = line.find(inch)) != std::string::npos;) line.replace(at, std::string(inch).size(), mm);
  return line;
}

}  // namespace

// The order follows Tables(): entry 5 is "Iters", as kItersTable expects, and a box's index is the
// index of its flag.
const std::array<tSweepTableBox, kSweepTables>& SweepTableBoxes() {
  static const std::array<tSweepTableBox, kSweepTables> boxes{{
      {"CamberSteerNetScrubCheckBox", "Camber, Steer and NetScrub"},
      {"CasterSteerNetScrubCheckBox", "Caster, Steer and NetScrub"},
      {"FVSAandRCCheckBox", "Front View Swing Arm && Roll Center"},
      {"RollCenterCheckBox", "Roll Center"},
      {"SpringTravelMotionRatioCheckBox", "Spring Travel, Motion Ratio && Swaybar Twist"},
      {"IterationCheckBox", "Iters"},
      {"ShockTravelMotionRatioCheckBox", "Shock Travel and Motion Ratio"},
      {"CasterKingpinCheckBox", "Caster and Trail, Kingpin and Offset"},
      {"SteerNetSteerAckermannCheckBox", "Steer, NetSteer and Ackermann"},
      {"SVSACheckBox", "SVSA"},
  }};
  return boxes;
}

// Reads through results_ without a null test, so callers make sure there are results: the scan
// gets N = -1 and reads no point, and ProduceReport tests the pointer before it selects.
double tSweepDisplay::Value(int point, int element) const { return results_->GetVectorValue(point, element); }

// Compute modes 2, 3 and 4 become sort operations 0, 1 and 2 (ride, roll, steer); any other mode,
// such as -1, gives -1 and returns false. Clearing Ready makes the next scan choose the held
// values afresh.
bool tSweepDisplay::Activate(int computeMode) {
  auto& s = SweepDisplayState;
  Ready = false;
  s.SortOperation = computeMode >= 2 && computeMode <= 4 ? computeMode - 2 : -1;
  s.Multiple = 0.0;
  // The Iters choice is carried over the reset. The assignment below switches on the first two
  // tables and, since the array's other elements become false, switches off the rest.
  const bool iters = s.Tables[kItersTable];
  s.Tables = {true, true};
  s.Tables[kItersTable] = iters;
  return s.SortOperation >= 0;
}

std::vector<std::string> tSweepDisplay::ScanSweepResults() {
  auto& s = SweepDisplayState;
  // N is the last index, not the count, hence the loops up to and including N and the N + 1 in the
  // label. Without results it is -1 and the label reads 0 points.
  s.N = results_ ? results_->GetNumberPoints() : -1;
  for (int i = 0; i <= s.N; ++i) {
    const double ride = Value(i, kRide), roll = Value(i, kRoll), steer = Value(i, kSteer);
    // The first point seeds both ends of each range. Starting from zero instead would report a
    // ride of 1 to 3 as 0 to 3.
    if (i == 0) {
      s.RideMin = s.RideMax = ride;
      s.RollMin = s.RollMax = roll;
      s.SteerMin = s.SteerMax = steer;
    }
    s.RideMin = std::min(s.RideMin, ride), s.RideMax = std::max(s.RideMax, ride);
    s.RollMin = std::min(s.RollMin, roll), s.RollMax = std::max(s.RollMax, roll);
    s.SteerMin = std::min(s.SteerMin, steer), s.SteerMax = std::max(s.SteerMax, steer);
  }
  PointsText = std::to_string(s.N + 1) + " points";
  RideRangeText = "Ride range is " + RealToText10(s.RideMin) + " to " + RealToText10(s.RideMax);
  RollRangeText = "Roll range is " + RealToText10(s.RollMin) + " to " + RealToText10(s.RollMax);
  SteerRangeText = "Steer range is " + RealToText10(s.SteerMin) + " to " + RealToText10(s.SteerMax);
  // Only the first scan after Activate picks the held values; later scans refresh the ranges and
  // leave the choices alone.
  if (!Ready) {
    // A ride that stays constant is held at its own value, such as 1.5 for a sweep run at 1.5. If
    // ride varies, 0.0 is held, so a run from -3 to 3 lists the points at zero ride. Roll and
    // steer are held at their minimum, which for a constant one is its value.
    s.Ride = s.RideMax - s.RideMin < kNear ? (s.RideMin + s.RideMax) / 2 : 0.0;
    s.Roll = s.RollMin;
    s.Steer = s.SteerMin;
    Ready = true;
  }
  return {Caption()};
}

// The two variables that do not run must lie near their held values, and the running one goes on
// to the multiple test as x. Without a sort operation nothing is compared and x stays 0, a
// multiple of everything, so every point is accepted.
bool tSweepDisplay::SelectReportPoint(int i) const {
  const auto& s = SweepDisplayState;
  const double ride = Value(i, kRide), roll = Value(i, kRoll), steer = Value(i, kSteer);
  double x = 0.0;
  switch (s.SortOperation) {
    case 0:
      if (!Near(roll, s.Roll) || !Near(steer, s.Steer)) return false;
      x = ride;
      break;
    case 1:
      if (!Near(ride, s.Ride) || !Near(steer, s.Steer)) return false;
      x = roll;
      break;
    case 2:
      if (!Near(ride, s.Ride) || !Near(roll, s.Roll)) return false;
      x = steer;
      break;
    default:
      break;
  }
  // A multiple of zero or less switches the test off, which also keeps the division from meeting
  // zero.
  if (s.Multiple > 0) {
    const double ratio = x / s.Multiple;
    // With a multiple of 0.5, x = 1.5 gives the ratio 3 and passes, while 1.25 gives 2.5 and is
    // refused. The tolerance applies to the ratio, so in units of x it is kNear times the
    // multiple. Rounding to the nearest whole number treats negative values alike.
    if (std::fabs(ratio - std::round(ratio)) > kNear) return false;
  }
  return true;
}

std::vector<std::string> tSweepDisplay::ProduceReport() const {
  const auto& s = SweepDisplayState;
  std::vector<std::string> memo{fileName_, ""};
  switch (s.SortOperation) {
    case 0:
      memo.push_back("Roll value is " + RealToText10(s.Roll) + "   Steer value is " + RealToText10(s.Steer));
      break;
    case 1:
      memo.push_back("Ride value is " + RealToText10(s.Ride) + "   Steer value is " + RealToText10(s.Steer));
      break;
    case 2:
      memo.push_back("Ride value is " + RealToText10(s.Ride) + "   Roll value is " + RealToText10(s.Roll));
      break;
    default:
      break;
  }
  // Without a sort operation the first column numbers the positions.
  static const char* const kFirst[] = {"Ride in ", "Roll in ", "Steer in"};
  // Both prefixes are eight characters wide in every case, so the headings after them start at the
  // same place whatever the sort operation.
  const std::string first = s.SortOperation >= 0 ? kFirst[s.SortOperation] : "        ";
  const std::string second = s.SortOperation == 0   ? (metric_ ? "   mm's " : " inches ")
                             : s.SortOperation == 1 ? "degrees "
                             : s.SortOperation == 2 ? " ****** "
                                                    : "        ";
  // The points are selected once, before the tables, so each table lists the same rows in the
  // order of the results.
  std::vector<int> listed;
  for (int i = 0; i <= s.N && results_; ++i)
    if (SelectReportPoint(i)) listed.push_back(i);

  for (std::size_t t = 0; t < Tables().size(); ++t) {
    if (!s.Tables[t]) continue;
    const tSweepTable& table = Tables()[t];
    const bool iters = t == static_cast<std::size_t>(kItersTable);
    memo.emplace_back();
    for (const tHeaderLine& header : table.Headers) {
      // Only the table's own text is converted here; the unit in the second prefix was already
      // chosen by metric_ above.
      const std::string text = metric_ ? InMillimetres(header.Text) : std::string(header.Text);
      if (header.Kind == tHeader::Plain) memo.push_back(text);
      else memo.push_back(CutText((header.Kind == tHeader::First ? first : second) + text, static_cast<int>(table.Cut)));
    }
    // Reset for each table, so that the first row never takes its change from the last row of the
    // table before.
    int previous = -1;
    for (const int i : listed) {
      double sorted = s.SortOperation >= 0 ? Value(i, s.SortOperation) : 0.0;
      // Both forms ask for a width of 7, which keeps the columns in place whether the row starts
      // with a value or a point number.
      std::string row = s.SortOperation >= 0 ? ResultText(sorted, 7, 3) : IntegerText(i, 7);
      for (const tColumn& column : table.Columns) {
        double value = Value(i, column.Element);
        if (column.Kind == tColumnKind::Square) {
          // The no-value mark is passed on as it is; squared, it would look like an ordinary
          // result.
          value = IsNoValue(value) ? value : value * value;
        } else if (column.Kind == tColumnKind::Change) {
          // The first row has nothing to compare with and leaves its change columns out. The row
          // simply ends early, because those columns are the last of their table; a value column
          // placed after them would slip to the left in that row.
          if (previous < 0) continue;
          const double before = Value(previous, column.Element);
          // A motion ratio of 0.75 after 0.70 gives 0.05. If either of the two has no value, -99.0
          // is entered instead of a difference with the mark in it.
          value = IsNoValue(value) || IsNoValue(before) ? -99.0 : value - before;
        }
        // A column takes its blanks plus 8 characters with three decimals, so 2 blanks make 10.
        // The Iters table asks for 15 characters and nine decimals, where small changes in a ratio
        // still show.
        row += std::string(static_cast<std::size_t>(column.Blanks), ' ') +
               (iters ? ResultText(value, 15, 9) : ResultText(value, 8, 3));
      }
      memo.push_back(std::move(row));
      // Remembers the last listed point, not the neighbour in the results: if points 2 and 5 are
      // listed, the row of 5 shows its change since 2.
      previous = i;
    }
  }
  return memo;
}
