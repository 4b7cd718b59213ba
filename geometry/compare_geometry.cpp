/*
 * Compares suspension geometry records, writing the differences as text lines, and copies the file
 * fields of one record into another. Each of the four comparisons builds a tReport on the caller's
 * list, writes a header, feeds pairs of values to the report's Compare methods and returns whether
 * the count stayed at zero. Counting goes on with listing off or a null list, so the answer does
 * not depend on the text being written. CompareFiles and ComparePoints walk the point arrays and a
 * shared table of wheel values. CompareParts and CompareSymmetry walk tables of jig parts, where
 * pointers to members say where a part sits in a record and a condition says which suspension
 * types have it.
 */
#include "geometry/compare_geometry.h"

#include <cmath>
#include <ctime>
#include <functional>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "geometry/geometry_file_fields.h"
#include "geometry/geometry_option_fields.h"
#include "geometry/geometry_value_fields.h"
#include "geometry/point_names.h"
#include "core/numeric_text.h"

namespace {

using Record = TSuspensionGeometryRecord;
using Value = double Record::*;

constexpr double kTolerance = 0.0005;
// Stands in for the label on a second line: 25 blanks where an opening quote follows, 26 where a
// number follows, so that both lines of a pair start their value in the same column.
const std::string kBlank25(25, ' ');
const std::string kBlank26(26, ' ');

// A NaN on either side makes the test false, so it is reported as a difference even when both
// values are NaN.
bool Equal(double a, double b) { return std::fabs(a - b) <= kTolerance; }
// Tested axis by axis, not by distance: an offset of 0.0004 on all three axes passes, though the
// points are about 0.0007 apart.
bool Equal(const tGeoPoint& a, const tGeoPoint& b) { return Equal(a.X, b.X) && Equal(a.Y, b.Y) && Equal(a.Z, b.Z); }

// The wheel and tire values of the reports and of the undo copy, in report order.
struct tWheelValue {
  const char* label;
  Value value;
};
// The values are pointers to members, so one table serves two records in CompareFiles and one
// record with its backup in ComparePoints. An entry added here must also be in kSideValueBlock, or
// BackupValue finds no copy for it.
constexpr tWheelValue kWheelValues[15] = {
    {"Wheelbase", &Record::Wheelbase},
    {"Wheelbase_Offset", &Record::Wheelbase_Offset},
    {"Track loaded", &Record::Track_Loaded},
    {"Track unloaded", &Record::Track_Unload},
    {"Tire Diameter loaded", &Record::Tire_Diameter_Loaded},
    {"Tire Diameter unloaded", &Record::Tire_Diameter_Unload},
    {"Rim width loaded", &Record::Rim_Width_Loaded},
    {"Rim width unloaded", &Record::Rim_Width_Unload},
    {"Camber setting loaded", &Record::Camber_Setting_Loaded},
    {"Camber setting unloaded", &Record::Camber_Setting_Unload},
    {"Toe setting loaded", &Record::Toe_Setting_Loaded},
    {"Toe setting unloaded", &Record::Toe_Setting_Unload},
    {"Toe-Inch setting loaded", &Record::Toe_Inch_Setting_Loaded},
    {"Toe-Inch setting unloaded", &Record::Toe_Inch_Setting_Unload},
    {"Toe-Inch Span", &Record::Toe_Inch_Span},
};

// The backup copy of a side value: its place in the side-value block.
double BackupValue(const Record& r, Value value) {
  // Pointers to members are compared, not the numbers they lead to, so the index found is the
  // position of the field in the block and BackupValues must keep that same order.
  for (std::size_t i = 0; i < kSideValueBlock.size(); ++i)
    if (kSideValueBlock[i] == value) return r.BackupValues[i];
  // A field outside the block reads as 0.0, and ComparePoints would then compare the live value
  // with zero.
  return 0.0;
}

// Cut first and padded after, so the numbers start in the column kBlank26 gives to the lines
// below. "Cross-Link Right Upper Axis" has 27 characters and loses its last one.
std::string Label26(const std::string& label) { return PadToWidth(label.substr(0, 26), 26); }

std::string ThreeFields(double x, double y, double z) {
  return RealToText10(x) + "  " + RealToText10(y) + "  " + RealToText10(z);
}

// One report: its list, its listing flag and its difference count.
class tReport {
public:
  // Keeps the caller's pointer without owning the list, so the list must outlive the report. The
  // count starts at zero with each report.
  tReport(tCompareList* list, bool listing) : list_(list), listing_(listing) {}

  // Needs both the flag and a list, so Add and Clear can be called freely when the list is null.
  bool Listing() const { return listing_ && list_; }
  int Count() const { return count_; }
  // Public because CompareFiles counts the old-format flag itself, which has no Compare method of
  // its own.
  void CountOne() { ++count_; }
  // A line written only when listing.
  void Add(const std::string& line) {
    if (Listing()) list_->push_back(line);
  }
  // A line written whatever the listing flag says (part headings and error blocks).
  void Always(const std::string& line) {
    if (list_) list_->push_back(line);
  }
  // Empties the list only when listing. With listing off, lines written by Always are added after
  // whatever the list already holds.
  void Clear() {
    if (Listing()) list_->clear();
  }
  // The three wordings cover none, one and several. CompareFiles and ComparePoints end with it;
  // the two part reports do not use it.
  void Summary() {
    Add("");
    Add(count_ == 0   ? "There are no differences"
        : count_ == 1 ? "There is 1 difference."
                      : "There are " + std::to_string(count_) + " differences.");
  }

  // Names must match exactly, including case and blanks. As in the other Compare methods, the
  // count is raised before the lines are added, so it is right even when Add writes nothing.
  void CompareName(const char* label, const std::string& first, const std::string& second) {
    if (first == second) return;
    CountOne();
    Add(NameLine(label, first));
    Add(kBlank25 + "\"" + second + "\"");
    Add("");
  }
  void CompareType(int first, int second) {
    if (first == second) return;
    CountOne();
    Add(TypeLine(first));
    Add(kBlank25 + "\"" + std::to_string(second).substr(0, 3));
    Add("");
  }
  // The point number and its brackets take 7 + 3 + 1 characters, and the 15 blanks bring the line
  // to 26, level with the second point that DifferenceLines writes under kBlank26.
  void ComparePoint(int n, const tGeoPoint& first, const tGeoPoint& second) {
    if (Equal(first, second)) return;
    CountOne();
    Add("Points[" + IntegerText(n, 3) + "]" + std::string(15, ' ') + ThreeFields(first.X, first.Y, first.Z) + "  " +
        GetPointDescription(n));
    DifferenceLines(first, second);
  }
  // Writes the two values only; CompareLength adds their difference as a third line.
  void CompareValue(const char* label, double first, double second) {
    if (Equal(first, second)) return;
    CountOne();
    Add(PadToWidth(label, 26) + RealToText10(first));
    Add(kBlank26 + RealToText10(second));
  }
  // The text before the description is 18 + 2 + 2 = 22 characters long, which is why the second
  // line is indented by 22 and not by the usual 25 or 26.
  void CompareDescription(int k, const std::string& first, const std::string& second) {
    if (first == second) return;
    CountOne();
    Add("Data_Description[ " + IntegerText(k, 2) + " ]" + first);
    Add(std::string(22, ' ') + second);
  }
  // Works as ComparePoint does, but takes a label in place of a point number, since jig points are
  // named members and not places in an array.
  void CompareJigPoint(const std::string& label, const tGeoPoint& first, const tGeoPoint& second) {
    if (Equal(first, second)) return;
    CountOne();
    Add(Label26(label) + ThreeFields(first.X, first.Y, first.Z));
    DifferenceLines(first, second);
  }
  // The third line is first minus second with its sign, so a negative number means the second
  // length is the greater: 10.0 against 10.5 gives -0.5.
  void CompareLength(const std::string& label, double first, double second) {
    if (Equal(first, second)) return;
    CountOne();
    Add(Label26(label) + RealToText10(first));
    Add(kBlank26 + RealToText10(second));
    Add(kBlank26 + RealToText10(first - second));
  }

  // Static and apart from CompareName so that the headers of ComparePoints and CompareSymmetry can
  // show a name without comparing or counting anything.
  static std::string NameLine(const char* label, const std::string& text) {
    return PadToWidth(label, 25) + "\"" + text + "\"";
  }
  static std::string TypeLine(int type) {
    return PadToWidth("Suspension_Type", 25) + "\"" + std::to_string(type).substr(0, 3);
  }

private:
  // Writes the second point, then the offsets as first minus second, followed by the straight-line
  // distance. Offsets of 0.3, 0.4 and 0 end with a distance of 0.5. The caller has already written
  // the first point and raised the count.
  void DifferenceLines(const tGeoPoint& first, const tGeoPoint& second) {
    const double dx = first.X - second.X, dy = first.Y - second.Y, dz = first.Z - second.Z;
    Add(kBlank26 + ThreeFields(second.X, second.Y, second.Z));
    Add(kBlank26 + ThreeFields(dx, dy, dz) + "  " + RealToText10(std::sqrt(dx * dx + dy * dy + dz * dz)));
    Add("");
  }

  tCompareList* list_;
  bool listing_;
  int count_ = 0;
};

// Clear must come before the first Add, or it would wipe the header. ComparePoints and
// CompareSymmetry write their own headers because they have one record and no compare file to
// name.
void FileHeader(tReport& report, const char* title, const Record& primary, const Record& compare) {
  report.Clear();
  report.Add(title);
  report.Add("Primary file: " + primary.Suspension_File_Name + " " + primary.Description);
  report.Add("Compare file: " + compare.Suspension_File_Name + " " + compare.Description);
  report.Add("Differences:");
  report.Add("");
}

void CompareNamesAndType(tReport& report, const Record& primary, const Record& compare) {
  report.CompareName("Suspension_File_Name", primary.Suspension_File_Name, compare.Suspension_File_Name);
  report.CompareName("Original_File_Name", primary.Original_File_Name, compare.Original_File_Name);
  report.CompareName("Description", primary.Description, compare.Description);
  report.CompareType(primary.Suspension_Type, compare.Suspension_Type);
}

// --- Jig parts ---

enum class tPartKind { Upright, Aarm, RearAxle };

// One labelled jig point. Just one of the two pointers is set, according to whether the table
// describes an arm-type jig or an upright; JigPoint relies on the table and the tPartSide being of
// the same kind.
struct tJigLabel {
  const char* label;
  tGeoPoint tJigAarmData::*aarmPoint;
  tGeoPoint tJigUprightData::*uprightPoint;
};

using tLabels = std::vector<tJigLabel>;

const tLabels kUprightLabels = {{"Upright P", nullptr, &tJigUprightData::JigP},
                                {"Upright E", nullptr, &tJigUprightData::JigE},
                                {"Upright B", nullptr, &tJigUprightData::JigB},
                                {"Upright S", nullptr, &tJigUprightData::JigS}};
// The upper and lower arm tables read the same three members of tJigAarmData and differ only in
// their labels; the jig itself is chosen by the tPartSide used with them.
const tLabels kUpperLabels = {{"Upper A-arm D", &tJigAarmData::JigA, nullptr},
                              {"Upper A-arm E", &tJigAarmData::JigB, nullptr},
                              {"Upper A-arm F", &tJigAarmData::JigC, nullptr}};
const tLabels kLowerLabels = {{"Lower A-arm A", &tJigAarmData::JigA, nullptr},
                              {"Lower A-arm B", &tJigAarmData::JigB, nullptr},
                              {"Lower A-arm C", &tJigAarmData::JigC, nullptr}};
const tLabels kDragLinkLabels = {{"Drag-Link Axis P", &tJigAarmData::JigA, nullptr},
                                 {"Drag-Link Axis Q", &tJigAarmData::JigB, nullptr},
                                 {"Drag-Link X", &tJigAarmData::JigC, nullptr},
                                 {"Drag-Link Z", &tJigAarmData::JigP, nullptr},
                                 {"Drag-Link Z", &tJigAarmData::JigQ, nullptr}};
const tLabels kCrossLinkLabels = {{"Cross-Link Left Upper Axis", &tJigAarmData::JigA, nullptr},
                                  {"Cross-Link Right Upper Axis", &tJigAarmData::JigB, nullptr},
                                  {"Cross-Link Left Lower Axis", &tJigAarmData::JigC, nullptr},
                                  {"Cross-Link Left Tie-rod", &tJigAarmData::JigP, nullptr},
                                  {"Cross-Link Right Tie-rod", &tJigAarmData::JigQ, nullptr}};
const tLabels kPushPullLabels = {{"Push-Pull Rod M", &tJigAarmData::JigA, nullptr},
                                 {"Push-Pull Rod W", &tJigAarmData::JigB, nullptr},
                                 {"Push-Pull Spring V", &tJigAarmData::JigC, nullptr},
                                 {"Push-Pull Axis P", &tJigAarmData::JigP, nullptr},
                                 {"Push-Pull Axis Q", &tJigAarmData::JigQ, nullptr}};
// The fourth point comes from Jig1, where the drag-link, cross-link and push-pull tables go on to
// JigP and JigQ.
const tLabels kBellCrankLabels = {{"Bell-Crank Axis P", &tJigAarmData::JigA, nullptr},
                                  {"Bell-Crank Axis Q", &tJigAarmData::JigB, nullptr},
                                  {"Bell-Crank Rod M", &tJigAarmData::JigC, nullptr},
                                  {"Bell-Crank Spring V", &tJigAarmData::Jig1, nullptr}};
const tLabels kRearRightLabels = {{"Right Hub Center", &tJigAarmData::JigA, nullptr},
                                  {"Right Tire Contact", &tJigAarmData::JigB, nullptr},
                                  {"Left Hub Center", &tJigAarmData::JigC, nullptr},
                                  {"Right Upper Axle", &tJigAarmData::JigP, nullptr},
                                  {"Right Lower Axle", &tJigAarmData::JigQ, nullptr}};
// Reads the same members in the same order as kRearRightLabels, with right and left swapped in the
// labels. A change of order in one table needs the same change in the other.
const tLabels kRearLeftLabels = {{"Left Hub Center", &tJigAarmData::JigA, nullptr},
                                 {"Left Tire Contact", &tJigAarmData::JigB, nullptr},
                                 {"Right Hub Center", &tJigAarmData::JigC, nullptr},
                                 {"Left Upper Axle", &tJigAarmData::JigP, nullptr},
                                 {"Left Lower Axle", &tJigAarmData::JigQ, nullptr}};

// One side's part in a record: where its jig is, whether it is there, and its flag.
struct tPartSide {
  // Set either aarm or upright and leave the other null: JigPoint picks its branch by upright, and
  // callers of PartInformation test aarm first. These are pointers to members, so one tPartSide
  // can be applied to both records of a comparison.
  tJigAarmData Record::*aarm = nullptr;
  tJigUprightData Record::*upright = nullptr;
  bool Record::*have = nullptr;
};

// The labels are held by address, and CompareParts recognises the solid rear axle by that address,
// so its blocks must point to the shared tables and not to copies.
struct tPartBlock {
  const char* heading;
  std::function<bool(const Record&)> condition;
  const tLabels* labels;
  tPartSide part;
};

// These conditions keep a part out of the report when the suspension type does not use it,
// whatever its Have flag says. RearAxle_Type rules out every part but the solid axle's own.
bool Independent(const Record& r) { return !r.RearAxle_Type; }
bool WithUpperArm(const Record& r) { return !r.RearAxle_Type && !r.MacPherson_Type; }
bool WithDragLink(const Record& r) { return r.DragLink_Type && !r.RearAxle_Type; }
bool WithBellCrank(const Record& r) { return r.Want_Shock_Pivot && !r.RearAxle_Type; }
bool SolidRearAxle(const Record& r) { return r.RearAxle_Type; }

// The type condition and the stored flag must both hold. A record with MacPherson_Type set and
// Have_RightUpper true still counts as having no upper A-arm.
bool Present(const Record& r, const tPartBlock& block, const tPartSide& side) {
  return block.condition(r) && r.*(side.have);
}

// The label has to come from a table of the side's own kind. An upright side with an arm label
// would read through a null pointer to member, which is undefined.
tGeoPoint JigPoint(const Record& r, const tPartSide& side, const tJigLabel& label) {
  return side.upright ? (r.*(side.upright)).*(label.uprightPoint) : (r.*(side.aarm)).*(label.aarmPoint);
}

// Reads the arm-type jig only, so it must not be called for an upright, whose aarm pointer is
// null. Both callers check that beforehand.
std::string PartInformation(const Record& r, const tPartSide& side) {
  const tJigAarmData& jig = r.*(side.aarm);
  return DateTimeText(jig.CreatedTime) + " " + DateTimeText(jig.PointsTime) + " " + BooleanToText(jig.AarmChanged);
}

// The five link lengths of a solid rear axle, between points of the record itself.
struct tLinkLength {
  const char* label;
  int from, to;
};
// The order matters: CompareSymmetry takes entries 0 and 1 as the right links and 2 and 3 as their
// left twins. The left point numbers are the right ones plus 100, as 9 to 8 on the right and 109
// to 108 on the left. The last rod has no twin.
constexpr tLinkLength kLinkLengths[5] = {
    {"Right Upper", 9, 8}, {"Right Lower", 1, 5}, {"Left  Upper", 109, 108}, {"Left  Lower", 101, 105},
    {"Panhard Rod", 71, 72}};

// Measured from the points of the record and not from its jigs, so a moved point changes the
// length even when the jig data stay the same.
double LinkLength(const Record& r, const tLinkLength& link) {
  const tGeoPoint& a = r.Points[link.from];
  const tGeoPoint& b = r.Points[link.to];
  return GeoMath::PointDistance(VectorToPoint(a.X, a.Y, a.Z), VectorToPoint(b.X, b.Y, b.Z));
}

void CompareJigPoints(tReport& report, const tLabels& labels, const Record& first, const tPartSide& firstSide,
                      const Record& second, const tPartSide& secondSide) {
  // Both records or sides are read through the same label, so points are matched by their member
  // in the jig and not by their label text.
  for (const tJigLabel& label : labels)
    report.CompareJigPoint(label.label, JigPoint(first, firstSide, label), JigPoint(second, secondSide, label));
}

}  // namespace

// Turns days into whole seconds and formats them without a time zone shift, day before month:
// 25569.5 is 43200 seconds and gives "01/01/1970 12:00:00". Rounding matters because a fraction of
// a day is seldom exact in binary, and cutting it off could show one second too few. Values that
// cannot be shown give "?".
std::string DateTimeText(double days) {
  // Day 25569 is 1 January 1970.
  const double seconds = std::round((days - 25569.0) * 86400.0);
  // This test must precede the cast, since converting a NaN, an infinity or a number too large for
  // time_t is undefined.
  if (!std::isfinite(seconds) || std::fabs(seconds) > 1e15) return "?";
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // gmtime_r returns null when the year does not fit its result, and the fields of parts could not
  // be used then.
  if (!gmtime_r(&time, &parts)) return "?";
  char text[64];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &parts);
  return text;
}

bool CompareFiles(const Record& primary, const Record& compare, tCompareList* list, bool listing) {
  tReport report(list, listing);
  FileHeader(report, "O_GEOMTY  procedure  CompareFiles:", primary, compare);
  CompareNamesAndType(report, primary, compare);
  // The upper bound is inclusive, so point 0 and point MaxPointNumber are both compared.
  for (int n = 0; n <= MaxPointNumber; ++n) report.ComparePoint(n, primary.Points[n], compare.Points[n]);
  if (primary.OldFormatFile != compare.OldFormatFile) {
    report.CountOne();
    report.Add("OldFormatFile choice differs.");
  }
  for (const tWheelValue& v : kWheelValues) report.CompareValue(v.label, primary.*(v.value), compare.*(v.value));
  // The descriptions are numbered from 1 to 10; element 0 is not compared.
  for (int k = 1; k <= 10; ++k)
    report.CompareDescription(k, primary.Data_Description[k], compare.Data_Description[k]);
  report.Summary();
  // Taken from the count and not from the list, so a caller can pass a null list with listing off
  // just to learn whether two records match.
  return report.Count() == 0;
}

bool ComparePoints(const Record& r, tCompareList* list, bool listing) {
  tReport report(list, listing);
  report.Clear();
  report.Add("O_GEOMTY  procedure  ComparePoints:");
  report.Add("Primary file: " + r.Suspension_File_Name + " " + r.Description);
  report.Add(tReport::NameLine("Original_File_Name", r.Original_File_Name));
  report.Add("Differences:");
  report.Add("");
  for (int n = 0; n <= MaxPointNumber; ++n) report.ComparePoint(n, r.Points[n], r.BackupPointArray[n]);
  // Each live value is set against the copy that BackupValue finds for the same field, with the
  // same tolerance as between two files.
  for (const tWheelValue& v : kWheelValues) report.CompareValue(v.label, r.*(v.value), BackupValue(r, v.value));
  report.Summary();
  return report.Count() == 0;
}

bool CompareParts(const Record& primary, const Record& compare, tCompareList* list, bool listing) {
  tReport report(list, listing);
  FileHeader(report, "Geo_File  procedure  CompareParts:", primary, compare);
  CompareNamesAndType(report, primary, compare);

  struct tFlaggedBlock {
    tPartBlock block;
    const char* flagName;
    bool informationTwice;  // the left push-pull block repeats its information lines
  };
  // The right side comes first, then the left, and this is also the order of the report. The
  // cross-link appears once, among the right blocks, because a record keeps a single jig for it.
  const tFlaggedBlock blocks[] = {
      {{"Double A-arm suspension/Upright or Spindle: Right side", Independent, &kUprightLabels,
        {nullptr, &Record::RightFix, &Record::Have_RightFix}}, "Have_RightFix", false},
      {{"Double A-arm suspension/Upper A-arm: Right side", WithUpperArm, &kUpperLabels,
        {&Record::RightUpperJig, nullptr, &Record::Have_RightUpper}}, "Have_RightUpper", false},
      {{"Double A-arm suspension/Lower A-arm: Right side", Independent, &kLowerLabels,
        {&Record::RightLowerJig, nullptr, &Record::Have_RightLower}}, "Have_RightLower", false},
      {{"Double A-arm suspension/Drag-Link: Right side", WithDragLink, &kDragLinkLabels,
        {&Record::RightDragLinkJig, nullptr, &Record::Have_RightDragLink}}, "Have_RightDragLink", false},
      {{"Double A-arm suspension/Cross-Link: Right side", WithDragLink, &kCrossLinkLabels,
        {&Record::DragLinkCrossJig, nullptr, &Record::Have_DragLinkCross}}, "Have_DragLinkCross", false},
      {{"Double A-arm suspension/Push-Pull: Right side", WithBellCrank, &kPushPullLabels,
        {&Record::RightPushPullJig, nullptr, &Record::Have_RightPushPull}}, "Have_RightPushPull", false},
      {{"Double A-arm suspension/Bell-Crank: Right side", WithBellCrank, &kBellCrankLabels,
        {&Record::RightBellCrankJig, nullptr, &Record::Have_RightBellCrank}}, "Have_RightBellCrank", false},
      {{"Solid Rear-Axle: Right side", SolidRearAxle, &kRearRightLabels,
        {&Record::RearRightJig, nullptr, &Record::Have_RearRightJig}}, "Have_RearRightJig", false},
      {{"Double A-arm suspension/Upright or Spindle: Left side", Independent, &kUprightLabels,
        {nullptr, &Record::LeftFix, &Record::Have_LeftFix}}, "Have_LeftFix", false},
      {{"Double A-arm suspension/Upper A-arm: Left side", WithUpperArm, &kUpperLabels,
        {&Record::LeftUpperJig, nullptr, &Record::Have_LeftUpper}}, "Have_LeftUpper", false},
      {{"Double A-arm suspension/Lower A-arm: Left side", Independent, &kLowerLabels,
        {&Record::LeftLowerJig, nullptr, &Record::Have_LeftLower}}, "Have_LeftLower", false},
      {{"Double A-arm suspension/Drag-Link: Left side", WithDragLink, &kDragLinkLabels,
        {&Record::LeftDragLinkJig, nullptr, &Record::Have_LeftDragLink}}, "Have_DragLink", false},
      {{"Double A-arm suspension/Push-Pull: Left side", WithBellCrank, &kPushPullLabels,
        {&Record::LeftPushPullJig, nullptr, &Record::Have_LeftPushPull}}, "Have_LeftPushPull", true},
      {{"Double A-arm suspension/Bell-Crank: Left side", WithBellCrank, &kBellCrankLabels,
        {&Record::LeftBellCrankJig, nullptr, &Record::Have_LeftBellCrank}}, "Have_LeftBellCrank", false},
      {{"Solid Rear-Axle: Left side", SolidRearAxle, &kRearLeftLabels,
        {&Record::RearLeftJig, nullptr, &Record::Have_RearLeftJig}}, "Have_RearLeftJig", false},
  };
  for (const tFlaggedBlock& flagged : blocks) {
    const tPartBlock& block = flagged.block;
    // Each record is judged by its own type, so two records of different suspension types can have
    // a part present in one and absent in the other although both flags are set.
    const bool inPrimary = Present(primary, block, block.part);
    const bool inCompare = Present(compare, block, block.part);
    if (inPrimary && inCompare) {
      report.Always(block.heading);
      auto information = [&] {
        // Uprights carry no information lines here, because PartInformation can read only an
        // arm-type jig.
        if (!block.part.aarm) return;
        report.Always("Feature " + PartInformation(primary, block.part));
        report.Always("Compare " + PartInformation(compare, block.part));
      };
      information();
      CompareJigPoints(report, *block.labels, primary, block.part, compare, block.part);
      if (flagged.informationTwice) information();
      if (block.labels == &kRearRightLabels || block.labels == &kRearLeftLabels)
        for (const tLinkLength& link : kLinkLengths)
          report.CompareLength(link.label, LinkLength(primary, link), LinkLength(compare, link));
    } else if (inPrimary || inCompare) {
      // Reached when just one record has the part; if neither has it, nothing is written. The
      // values shown are the results of Present, so a "no" can come from the suspension type as
      // well as from the flag.
      report.Always(std::string("ERROR  ") + block.heading);
      report.Always(std::string("Feature ") + flagged.flagName + " " + BooleanToText(inPrimary));
      report.Always(std::string("Compare ") + flagged.flagName + " " + BooleanToText(inCompare));
    }
  }
  return report.Count() == 0;
}

bool CompareSymmetry(const Record& r, tCompareList* list, bool listing) {
  tReport report(list, listing);
  report.Clear();
  report.Add("O_GEOMTY  procedure  Compare Symmetry of Parts:");
  report.Add("Primary file: " + r.Suspension_File_Name + " " + r.Description);
  report.Add(tReport::NameLine("Suspension_File_Name", r.Suspension_File_Name));
  report.Add(tReport::NameLine("Original_File_Name", r.Original_File_Name));
  report.Add(tReport::NameLine("Description", r.Description));
  report.Add(tReport::TypeLine(r.Suspension_Type));
  report.Add("Differences:");
  report.Add("");

  // Holds both sides with one condition, since right and left belong to the same record and so
  // share its type. The flag names end in one or two blanks, which separate the value and bring
  // the right and left lines to the same length.
  struct tSymmetryBlock {
    const char* heading;
    std::function<bool(const Record&)> condition;
    const tLabels* labels;
    tPartSide right, left;
    const char* rightFlag;
    const char* leftFlag;
  };
  // There is no cross-link block: a record has only one such jig, so it has no other side to
  // compare with.
  const tSymmetryBlock blocks[] = {
      {"Double A-arm suspension/Upright or Spindle:", Independent, &kUprightLabels,
       {nullptr, &Record::RightFix, &Record::Have_RightFix}, {nullptr, &Record::LeftFix, &Record::Have_LeftFix},
       "Have_RightFix ", "Have_LeftFix  "},
      {"Double A-arm suspension/Upper A-arm:", WithUpperArm, &kUpperLabels,
       {&Record::RightUpperJig, nullptr, &Record::Have_RightUpper},
       {&Record::LeftUpperJig, nullptr, &Record::Have_LeftUpper}, "Have_RightUpper ", "Have_LeftUpper  "},
      {"Double A-arm suspension/Lower A-arm:", Independent, &kLowerLabels,
       {&Record::RightLowerJig, nullptr, &Record::Have_RightLower},
       {&Record::LeftLowerJig, nullptr, &Record::Have_LeftLower}, "Have_RightLower ", "Have_LeftLower  "},
      {"Double A-arm suspension/Drag-Link:", WithDragLink, &kDragLinkLabels,
       {&Record::RightDragLinkJig, nullptr, &Record::Have_RightDragLink},
       {&Record::LeftDragLinkJig, nullptr, &Record::Have_LeftDragLink}, "Have_RightDragLink ",
       "Have_LeftDragLink  "},
      {"Double A-arm suspension/Push-Pull:", WithBellCrank, &kPushPullLabels,
       {&Record::RightPushPullJig, nullptr, &Record::Have_RightPushPull},
       {&Record::LeftPushPullJig, nullptr, &Record::Have_LeftPushPull}, "Have_RightPushPull ",
       "Have_LeftPushPull  "},
      {"Double A-arm suspension/Bell-Crank:", WithBellCrank, &kBellCrankLabels,
       {&Record::RightBellCrankJig, nullptr, &Record::Have_RightBellCrank},
       {&Record::LeftBellCrankJig, nullptr, &Record::Have_LeftBellCrank}, "Have_RightBellCrank ",
       "Have_LeftBellCrank  "},
      {"Solid Rear-Axle:", SolidRearAxle, &kRearRightLabels,
       {&Record::RearRightJig, nullptr, &Record::Have_RearRightJig},
       {&Record::RearLeftJig, nullptr, &Record::Have_RearLeftJig}, "Have_RearRightJig ", "Have_RearleftJig  "},
  };
  for (const tSymmetryBlock& block : blocks) {
    const bool right = block.condition(r) && r.*(block.right.have);
    const bool left = block.condition(r) && r.*(block.left.have);
    if (right && left) {
      report.Always(block.heading);
      if (block.right.aarm) {
        report.Always("Right " + PartInformation(r, block.right));
        report.Always("Left  " + PartInformation(r, block.left));
      }
      // The coordinates are compared as stored, with no sign turned for the left side. The right
      // side's labels serve both, so for the solid axle "Left Hub Center" stands for JigC of
      // either jig, which is the hub opposite to that jig.
      CompareJigPoints(report, *block.labels, r, block.right, r, block.left);
      // The link lengths of a solid axle are compared as the jig points are: each
      // right link with its left twin.
      if (block.labels == &kRearRightLabels) {
        // Entry 0 is paired with 2 and entry 1 with 3, under the right link's label. The Panhard
        // rod, entry 4, is left out because it has no twin.
        report.CompareLength(kLinkLengths[0].label, LinkLength(r, kLinkLengths[0]), LinkLength(r, kLinkLengths[2]));
        report.CompareLength(kLinkLengths[1].label, LinkLength(r, kLinkLengths[1]), LinkLength(r, kLinkLengths[3]));
      }
    } else if (right || left) {
      report.Always(std::string("ERROR  ") + block.heading);
      report.Always(block.rightFlag + BooleanToText(right));
      report.Always(block.leftFlag + BooleanToText(left));
    }
  }
  return report.Count() == 0;
}

// Used to keep and restore a state for undo. Copying a record onto itself does nothing.
void CopyGeometryRecord(const Record& source, Record& destination) {
  // Exact copies: an undo must give back the very values, not values within the
  // comparison tolerance.
  if (&source == &destination) return;
  // The walk hands the lambda the same field of both records, destination first. A field it does
  // not visit keeps the destination's old value, so a new field that undo should restore must be
  // added to ForEachFileField.
  ForEachFileField([](auto& to, const auto& from) { to = from; }, destination, source);
}
