/*
 * Turns one line code into one line of text and appends it to the printout. PrepareVariable first
 * settles the spacing, then sends the code to the origin line, to PointLine or to SpecialLine. A
 * point line looks up its companion in a table and measures to that partner, while a special line
 * is gathered as a label with up to three values before it is formatted. Both kinds share the
 * Field helper, so their columns agree. The last form line lives in PrintoutState between calls,
 * so lines must be requested in the order they are printed.
 */
#include "views/printout_value_lines.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "core/program_options.h"
#include "geometry/design_point_measures.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

namespace {

// ---- companion of a point line ----

struct tCompanion {
  // The defaults serve a point that has no companion: its line is then labelled Unknown and
  // measured to point 1.
  const char* Label = "Unknown";
  int Partner = 1;  // -1 none; the point itself gives its own height
  bool Angle = false;
};

// Normal applies unless the point-name options select one of the two other wordings and the row
// has it. Point 2, for example, is normally measured to 3 as "B to C=", but with five-link names
// to 73 as "B to P=".
struct tCompanionRow {
  int Point;
  tCompanion Normal;
  std::optional<tCompanion> RearAxle = std::nullopt;
  std::optional<tCompanion> FiveLink = std::nullopt;
};

// The labels in the table are seven characters wide, so the values after them line up. Blanks of
// the same width stand in where a line has no label, and a new label should keep this width.
constexpr const char* kSevenBlanks = "       ";

// Rows 107, 139, 140 and 173 give the left twins of 7, 39, 40 and 73 the wording of
// their right points, so that a left section prints them without complaint.
const std::array kCompanionRows = std::to_array<tCompanionRow>({
    {1, {"A to B=", 2}, tCompanion{"A to E=", 5}},
    {2, {"B to C=", 3}, std::nullopt, tCompanion{"B to P=", 73}},
    {3, {"A to C=", 1}},
    {4, {"D to E=", 5}},
    {5, {"E to F=", 6}, tCompanion{"Incline", 1, true}, tCompanion{"E to Q=", 74}},
    {6, {"D to F=", 4}},
    {7, {"B_to_G=", 2}},
    {8, {"B to S=", 2}, tCompanion{"Incline", 9, true}, tCompanion{kSevenBlanks, -1}},
    {9, {"S to T=", 8}},
    {10, {"H to N=", 12}},
    {12, {"H to N=", 10}},
    {13, {"N to C=", 12}},
    {27, {"U to V=", 28}},
    {28, {"U to V=", 27}},
    {29, {"P to Q=", 30}},
    {30, {"Pivot =", 29}},
    {31, {"M to W=", 32}},
    {32, {"PushRod", 31}},
    {33, {"X to Y=", 34}},
    {34, {"Y to Z=", 33}},
    {35, {"Z to R=", 36}},
    {36, {"ARbar =", 35}},
    {37, {"I to J=", 38}},
    {38, {"HalfS.=", 37}},
    {39, {"length=", 40}},
    {40, {"3rd sp=", 39}},
    {41, {"Clear1=", 41}},
    {42, {"Clear2=", 42}},
    {43, {"Clear3=", 43}},
    {44, {"Clear4=", 44}},
    {51, {"P to Q=", 52}},
    {52, {"Q to X=", 53}},
    {53, {"X to Y=", 54}},
    {54, {"Y to Z=", 55}},
    {55, {"Z to P=", 51}},
    {61, {"Uk-Vk =", 62}},
    {62, {"shock =", 61}},
    {63, {"Up-Vp =", 64}},
    {64, {"poten =", 63}},
    {71, {"Incline", 72, true}},
    {72, {"I to J=", 71}},
    {74, {"F to Q=", 6}},
    {75, {"M to W=", 76}},
    {76, {kSevenBlanks, 75}},
    {77, {"E to G=", 7}},
    {101, {"A to B=", 102}, tCompanion{"A to E=", 105}},
    {102, {"B to C=", 103}},
    {103, {"A to C=", 101}},
    {104, {"D to E=", 105}},
    {105, {"E to F=", 106}, tCompanion{"Incline", 101, true}},
    {106, {"D to F=", 104}},
    {107, {"B_to_G=", 102}},
    {108, {"B to S=", 102}, tCompanion{"Incline", 109, true}},
    {109, {"S to T=", 108}},
    {110, {"H to N=", 112}},
    {112, {"H to N=", 110}},
    {113, {"N to C=", 112}},
    {127, {"U to V=", 128}},
    {128, {"U to V=", 127}},
    {129, {"P to Q=", 130}},
    {130, {"Pivot =", 129}},
    {131, {"M to W=", 132}},
    {132, {"PushRod", 131}},
    {133, {"X to Y=", 134}},
    {134, {"Y to Z=", 133}},
    {135, {"Z to R=", 136}},
    {136, {"ARbar =", 135}},
    {137, {"I to J=", 138}},
    {138, {"Halfs.=", 137}},
    {139, {"length=", 140}},
    {140, {"3rd sp=", 139}},
    {141, {"Clear1=", 141}},
    {142, {"Clear2=", 142}},
    {143, {"Clear3=", 143}},
    {144, {"Clear4=", 144}},
    {151, {"P to Q=", 152}},
    {152, {"Q to X=", 153}},
    {153, {"X to Y=", 154}},
    {154, {"Y to Z=", 155}},
    {155, {"Z to P=", 151}},
    {161, {"Uk-Vk =", 162}},
    {162, {"shock =", 161}},
    {163, {"Up-Vp =", 164}},
    {164, {"poten =", 163}},
    {199, {"Origin=", 1}},
});

constexpr int kStrutLinkPoint = 73;

std::optional<tCompanion> FindCompanion(const TSuspensionGeometryRecord& record, int point) {
  // These two points have no row in the table, because their partner depends on the record and not
  // on the name options. Point 173 gives an offset of 100, so it is measured to 107 for a
  // multi-link strut and to 103 otherwise, just as 73 is to 7 or 3.
  if (point == kStrutLinkPoint || point == kStrutLinkPoint + kLeftTwinOffset) {
    const int offset = point - kStrutLinkPoint;
    return record.MultiLinkStrut_Type ? tCompanion{"E to G=", 7 + offset} : tCompanion{"C to P=", 3 + offset};
  }
  for (const tCompanionRow& row : kCompanionRows) {
    if (row.Point != point) continue;
    // The options are tested one after the other, and a row without the special wording falls
    // through to the next test and finally to Normal. With both options on, the rear-axle wording
    // wins.
    if (PointNameOptions.PointNamesRearaxle && row.RearAxle) return row.RearAxle;
    if (PointNameOptions.PointNamesFiveLink && row.FiveLink) return row.FiveLink;
    return row.Normal;
  }
  return std::nullopt;
}

// ---- fields ----

// One blank and the eight characters of a value; a missing value is an empty field (a blank).
std::string Field(std::optional<double> value, bool blank) {
  // The test for a missing value comes before the one for a blank form, so it stays empty on both.
  // The result is then one character instead of nine, so missing values belong at the end of a
  // line, where no later column can shift.
  if (!value) return " ";
  return " " + (blank ? std::string(kBlankValueField) : PrintoutValue(*value));
}

std::string PointFields(const tGeoPoint& p, bool blank) {
  return Field(p.X, blank) + Field(p.Y, blank) + Field(p.Z, blank);
}

// The number is not checked here. A negative one would turn into a huge index, so callers must
// sort out a partner of -1 before they use it.
const tGeoPoint& At(const tPointTable& table, int n) { return table[static_cast<std::size_t>(n)]; }

tGeoPoint Plus(const tGeoPoint& a, const tGeoPoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }

std::string PointLine(const TSuspensionGeometryRecord& record, const tPrintoutOptions& options, int code) {
  // Solved and design points share the origin of the design points, which is added to the printed
  // coordinates below. The measured companion values leave it out, since a shift common to both
  // points changes neither a distance nor an angle.
  const tPointTable& points = options.Dynamic ? record.CurrentPoints : record.Points;
  std::string line = PadToColumn(GetPointDescription(code));
  // Solved values are shown even on a blank form.
  line += PointFields(Plus(At(record.Points, 0), At(points, code)), options.Blank && !options.Dynamic);

  std::optional<tCompanion> companion = FindCompanion(record, code);
  if (!companion) {
    // The message does not stop the printout: the default companion is used, and the line is still
    // written.
    platform::ShowMessage(platform::Lines({"O_Fancy  nVar=" + std::to_string(code), "PrepareVariable undefined nVar"}));
    companion = tCompanion{};
  }
  // InclineOption turns distance lines into angle lines too. The label stays as the table has it,
  // so the " deg" at the end is what marks the value as an angle.
  const bool angle = companion->Angle || ProgramOptions.InclineOption;
  std::string value;
  // The order of these tests matters. A blank form measures nothing, a partner of -1 must be
  // caught before it is used as a point number, and a point that is its own partner gives its
  // height, as a distance to itself would be zero.
  if (options.Blank) value = kBlankValueField;
  else if (companion->Partner < 0) value = "        ";
  else if (companion->Partner == code) value = PrintoutValue(At(points, code).Z);
  else if (angle) {
    value = PrintoutValue(options.Dynamic ? CurrentInclination(record, code, companion->Partner)
                                          : InclinationBetweenPoints(record, code, companion->Partner));
  } else {
    value = PrintoutValue(options.Dynamic ? CurrentDistance(record, code, companion->Partner)
                                          : DistanceBetweenPoints(record, code, companion->Partner));
  }
  line += "  " + std::string(companion->Label) + value;
  if (angle) line += " deg";
  return line;
}

// ---- special lines ----

struct tSpecialLine {
  // Values not given stay missing and print as empty fields, which differs from Present being
  // false: that prints the wider blank fields of the form.
  std::string Label;
  std::array<std::optional<double>, 3> Values{};
  bool Present = true;  // a jig line of an absent jig prints blank fields
};

std::array<std::optional<double>, 3> Values(const tGeoPoint& p) { return {p.X, p.Y, p.Z}; }

// FIX_Extra[side, k] for k 1 to 12: rows 1 and 2 hold the right side, 3 and 4 the left.
double FixExtra(const TSuspensionGeometryRecord& record, int side, int k) {
  // Each row holds six values and both indexes count from 1. For k = 9 on the left side, the row
  // is 3 + 8 / 6 = 4 and the column 8 % 6 + 1 = 3; on the right side the row is 2.
  const int row = (side == 2 ? 3 : 1) + (k - 1) / 6;
  return record.FIX_Extra[row][(k - 1) % 6 + 1];
}

// Collects label and values for one special code, or returns nothing for a code it does not know.
// The jigs of the requested side are picked before the switch, by reference and without copying,
// so the cases below need not repeat the choice. A side other than 2 counts as the right one.
std::optional<tSpecialLine> SpecialLine(const TSuspensionGeometryRecord& r, int code, int side) {
  const bool left = side == 2;
  const auto fixture = [&](const char* label, int k) {
    return tSpecialLine{label, Values(r.FIXcoords[left ? 2 : 1][k])};
  };
  const auto extras = [&](const char* label, int a, int b, int c) {
    return tSpecialLine{label, {FixExtra(r, side, a), FixExtra(r, side, b), FixExtra(r, side, c)}};
  };
  const tJigUprightData& fix = left ? r.LeftFix : r.RightFix;
  const bool haveFix = left ? r.Have_LeftFix : r.Have_RightFix;
  const tJigAarmData& lower = left ? r.LeftLowerJig : r.RightLowerJig;
  const bool haveLower = left ? r.Have_LeftLower : r.Have_RightLower;
  const tJigAarmData& upper = left ? r.LeftUpperJig : r.RightUpperJig;
  const bool haveUpper = left ? r.Have_LeftUpper : r.Have_RightUpper;
  // This scales the printed track and nothing else: with the option on, a track of 60 prints as
  // 30, and the label changes to match. The record keeps the full track.
  const double halfTrack = ProgramOptions.HalfTrackOption ? 0.5 : 1.0;
  switch (code) {
    case 300:
      // The right side reads the Loaded fields and the left side the Unload fields. The first
      // value also changes meaning: the left line shows the offset of the wheelbase, not a second
      // wheelbase.
      if (!left) {
        return tSpecialLine{ProgramOptions.HalfTrackOption ? "Wheelbase, half-track, tire diam"
                                                           : "Wheelbase, track, tire diameter",
                            {r.Wheelbase_Loaded, r.Track_Loaded * halfTrack, r.Tire_Diameter_Loaded}};
      }
      return tSpecialLine{ProgramOptions.HalfTrackOption ? "Wheelbase_Offset, half-track, diam."
                                                         : "Wheelbase_Offset, track, tire diam.",
                          {r.Wheelbase_Offset, r.Track_Unload * halfTrack, r.Tire_Diameter_Unload}};
    case 301:
      return left ? tSpecialLine{"Camber, Toesteer, Toe span",
                                 {r.Camber_Setting_Unload, r.Toe_Setting_Unload, r.Toe_Inch_Span}}
                  : tSpecialLine{"Camber, Toesteer, Toe span",
                                 {r.Camber_Setting_Loaded, r.Toe_Setting_Loaded, r.Toe_Inch_Span}};
    case 302:
      // The toe span is one value for both sides, so the left line keeps the label and leaves its
      // fields empty.
      return left ? tSpecialLine{"Toe-inch span", {}} : tSpecialLine{"Toe-inch span", {r.Toe_Inch_Span}};
    case 310:
      return left ? tSpecialLine{"Rim width, wheel offset, spacer",
                                 {r.Rim_Width_Unload, r.Wheel_Offset_Unload, r.Wheel_Spacer_Unload}}
                  : tSpecialLine{"Rim width, wheel offset, spacer",
                                 {r.Rim_Width_Loaded, r.Wheel_Offset_Loaded, r.Wheel_Spacer_Loaded}};
    case 311: return tSpecialLine{"Aspect ratio, (unused)", {r.Tire_Aspect_Ratio}};
    // The three numbers are positions in FIX_Extra, not columns, and need not be neighbours. On
    // the right side, 1 and 2 come from row 1 and 9 from row 2, column 3.
    case 401: return extras("Offsets and Spacer", 1, 2, 9);
    case 402: return extras("Upper A-arm checks", 3, 4, 5);
    case 403: return extras("Lower A-arm checks", 6, 7, 8);
    case 411: return fixture("Upper A-Arm Fixture location", 1);
    case 412: return fixture("Lower A-Arm Fixture location", 2);
    case 413: return fixture("Steering Tie-rod FIX location", 3);
    case 414: return fixture("Half-track and Radius", 4);
    case 461: return tSpecialLine{"Lower Ball-Joint", Values(fix.JigB), haveFix};
    case 462: return tSpecialLine{"Upper Ball-Joint", Values(fix.JigE), haveFix};
    case 463: return tSpecialLine{"Steering Tie-rod", Values(fix.JigS), haveFix};
    case 521: return tSpecialLine{"A forward", Values(lower.JigA), haveLower};
    case 522: return tSpecialLine{"B Ball-Joint", Values(lower.JigB), haveLower};
    case 523: return tSpecialLine{"C rearward", Values(lower.JigC), haveLower};
    // Upper and lower arms use the same jig type, so JigA, JigB and JigC print here as points D, E
    // and F.
    case 621: return tSpecialLine{"D forward", Values(upper.JigA), haveUpper};
    case 622: return tSpecialLine{"E Ball-Joint", Values(upper.JigB), haveUpper};
    case 623: return tSpecialLine{"F rearward", Values(upper.JigC), haveUpper};
    // The empty result is what makes PrepareVariable show its message. A new special line
    // therefore needs a case here before a section can ask for it.
    default: return std::nullopt;
  }
}

std::string SpecialLineText(const tSpecialLine& special, bool blank) {
  std::string line = PadToColumn(special.Label);
  for (const std::optional<double>& value : special.Values) line += Field(value, blank || !special.Present);
  return line;
}

}  // namespace

double CurrentDistance(const TSuspensionGeometryRecord& record, int a, int b) {
  return PointDistance(At(record.CurrentPoints, a), At(record.CurrentPoints, b));
}

double CurrentInclination(const TSuspensionGeometryRecord& record, int a, int b) {
  const tGeoPoint& p = At(record.CurrentPoints, a);
  const tGeoPoint& q = At(record.CurrentPoints, b);
  return InclinationOfLine(p.X, p.Y, p.Z, q.X, q.Y, q.Z);
}

void PrepareVariable(const TSuspensionGeometryRecord& record, tTextLines& lines, const tPrintoutOptions& options,
                     const tValueLine& request) {
  if (PrintoutState.LastFormLine + 2 < request.FormLine) lines.emplace_back();
  PrintoutState.LastFormLine = request.FormLine;

  std::string line;
  // The origin has its own branch because PointLine adds point 0 to the coordinates. Sent through
  // there, an origin of 10 would print as 20.
  if (request.Code == 0) {
    line = PadToColumn(GetPointDescription(0)) + PointFields(At(record.Points, 0), options.Blank);
  } else if (request.Code >= 1 && request.Code <= MaxPointNumber) {
    line = PointLine(record, options, request.Code);
  } else if (const std::optional<tSpecialLine> special = SpecialLine(record, request.Code, request.Side)) {
    line = SpecialLineText(*special, options.Blank);
  } else {
    // Negative codes end up here too, as do codes above MaxPointNumber that have no special line.
    // The item number tells which value of the printout asked for the code, counted from 1.
    platform::ShowMessage(platform::Lines({"O_Fancy  PrepareVariable1 has nVar=" + std::to_string(request.Code),
                                           "nVarNumber is " + std::to_string(request.Item) +
                                               "  nTop=" + std::to_string(request.FormLine)}));
  }
  lines.push_back(line);
}
