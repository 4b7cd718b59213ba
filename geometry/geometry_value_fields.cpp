/*
 * Holds the fixed tables that tie each place on the nine value lines, and each spring section, to
 * a member of the geometry record through member pointers. The functions below walk the value
 * table one line at a time: a writer gathers a line's reals from the record, may replace some of
 * them, and turns them into text, while a reader applies the presets first and then stores the
 * parsed reals under the file's version. An array of six reals, indexed by position less one, is
 * what passes between these steps. No units are converted here; a field's unit is only carried
 * along for callers. The tables are constant, so the only state changed is the record or array
 * passed in.
 */
#include "geometry/geometry_value_fields.h"

#include <algorithm>
#include <cassert>

#include "core/formatting.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_record.h"

namespace {

using R = TSuspensionGeometryRecord;
using L = tValueLine;
using U = tValueUnit;

// With a first version above 1, an older file sets the member to 0.0, the default of Absent,
// whatever real stands in that place.
constexpr tValueField Value(L line, int position, double R::*member, U unit, int firstVersion = 1) {
  return {.Line = line, .Position = position, .Member = member, .Unit = unit, .FirstVersion = firstVersion};
}

// Read only when not negative; what the member holds before the line (the preset, when
// there is one) stays otherwise.
constexpr tValueField Kept(L line, int position, double R::*member, U unit, std::optional<double> preset) {
  // Zero counts as a value and is stored; only a negative real is passed over. A corner weight
  // read as -1.0 stays at its preset 500.0, while 0.0 replaces it. With nullopt as preset, as for
  // the steering box ratio, a negative real leaves whatever the record held before.
  return {.Line = line, .Position = position, .Member = member, .Unit = unit, .NegativeKeeps = true,
          .Preset = preset};
}

// The null member marks the place as carrying no data, so storing skips it. With a text, that text
// is written exactly as given; without one, as in the last place of Value8, the real -1.0 goes
// through the number formatting.
constexpr tValueField Filler(L line, int position, const char* text = nullptr) {
  return {.Line = line, .Position = position, .Filler = -1.0, .FillerText = text};
}

// Version 1 had no wheel offsets, spacers or side extras; versions before 4 no tire bottoms.
constexpr int kSidePairsVersion = 2;
// Also gates Wheelbase_Loaded, which shares the Value7 line: a version 3 file leaves it and both
// tire bottoms at 0.0.
constexpr int kTireBottomsVersion = 4;

// Every field, line by line in the order of the file.
constexpr tValueField kFields[] = {
    Value(L::Value1, 1, &R::Track_Loaded, U::Length),
    Value(L::Value1, 2, &R::Tire_Diameter_Loaded, U::Length),
    Value(L::Value1, 3, &R::Rim_Width_Loaded, U::Length),
    Value(L::Value1, 4, &R::Track_Unload, U::Length),
    Value(L::Value1, 5, &R::Tire_Diameter_Unload, U::Length),
    Value(L::Value1, 6, &R::Rim_Width_Unload, U::Length),

    Value(L::Value2, 1, &R::Camber_Setting_Loaded, U::Angle),
    Value(L::Value2, 2, &R::Toe_Setting_Loaded, U::Angle),
    Value(L::Value2, 3, &R::Toe_Inch_Setting_Loaded, U::Length),
    Value(L::Value2, 4, &R::Camber_Setting_Unload, U::Angle),
    Value(L::Value2, 5, &R::Toe_Setting_Unload, U::Angle),
    Value(L::Value2, 6, &R::Toe_Inch_Setting_Unload, U::Length),

    Value(L::Value3, 1, &R::Wheelbase, U::Length),
    Value(L::Value3, 2, &R::Wheelbase_Offset, U::Length),
    Value(L::Value3, 3, &R::Toe_Inch_Span, U::Length),
    Value(L::Value3, 4, &R::Pitch_Origin_2, U::Length),
    Value(L::Value3, 5, &R::Pitch_Origin_1, U::Length),
    Value(L::Value3, 6, &R::Tire_Aspect_Ratio, U::None),

    Value(L::Value4, 1, &R::Ride_Start, U::Length),
    Value(L::Value4, 2, &R::Ride_Finish, U::Length),
    Value(L::Value4, 3, &R::Ride_Delta, U::Length),
    Value(L::Value4, 4, &R::Ride_Value, U::Length),
    Value(L::Value4, 5, &R::Wheel_Offset_Loaded, U::Length, kSidePairsVersion),
    Value(L::Value4, 6, &R::Wheel_Offset_Unload, U::Length, kSidePairsVersion),

    Value(L::Value5, 1, &R::Roll_Start, U::Angle),
    Value(L::Value5, 2, &R::Roll_Finish, U::Angle),
    Value(L::Value5, 3, &R::Roll_Delta, U::Angle),
    Value(L::Value5, 4, &R::Roll_Value, U::Angle),
    Value(L::Value5, 5, &R::Side_Extra_Loaded, U::None, kSidePairsVersion),
    Value(L::Value5, 6, &R::Side_Extra_Unload, U::None, kSidePairsVersion),

    // The steer sweep is a travel of the rack.
    Value(L::Value6, 1, &R::Steer_Start, U::Length),
    Value(L::Value6, 2, &R::Steer_Finish, U::Length),
    Value(L::Value6, 3, &R::Steer_Delta, U::Length),
    Value(L::Value6, 4, &R::Steer_Value, U::Length),
    Value(L::Value6, 5, &R::Wheel_Spacer_Loaded, U::Length, kSidePairsVersion),
    Value(L::Value6, 6, &R::Wheel_Spacer_Unload, U::Length, kSidePairsVersion),

    Kept(L::Value7, 1, &R::Tire_Stiffness_Left, U::Rate, 0.0),
    Kept(L::Value7, 2, &R::Tire_Stiffness_Right, U::Rate, 0.0),
    Kept(L::Value7, 3, &R::Steering_BoxRatio, U::RackTravel, std::nullopt),
    Value(L::Value7, 4, &R::Wheelbase_Loaded, U::Length, kTireBottomsVersion),
    Value(L::Value7, 5, &R::TireBottom_Loaded, U::Length, kTireBottomsVersion),
    Value(L::Value7, 6, &R::TireBottom_Unload, U::Length, kTireBottomsVersion),

    // Weights (in the file's force unit) and the tie-rod proportion in per cent.
    Kept(L::Value8, 1, &R::Corner_Weight_Left, U::None, 500.0),
    Kept(L::Value8, 2, &R::Corner_Weight_Right, U::None, 500.0),
    Kept(L::Value8, 3, &R::Unsprung_Weight_Left, U::None, 50.0),
    Kept(L::Value8, 4, &R::Unsprung_Weight_Right, U::None, 50.0),
    Kept(L::Value8, 5, &R::Propor_Tierod, U::None, 85.0),
    Filler(L::Value8, 6),

    Filler(L::Value9, 1, "      -1.0"),
    Filler(L::Value9, 2, "      -1.0"),
    Filler(L::Value9, 3, "      -1.0"),
    Filler(L::Value9, 4, "      -1.0"),
    Filler(L::Value9, 5, "      -1.0"),
    Filler(L::Value9, 6, "      -1.0"),
};

// Positions count from 1, so position 6 is element 5. A position of 0 would wrap round to a huge
// unsigned index, which is why table entries must stay within 1 to 6.
std::size_t Index(const tValueField& field) { return static_cast<std::size_t>(field.Position - 1); }

// Visits a line's fields in table order, not sorted by position. ValueLineText appends as it goes,
// so the entries of one line must stand in ascending position in the table, or the written columns
// would change places.
template <class Visit>
void ForLine(tValueLine line, Visit visit) {
  for (const auto& field : kFields)
    if (field.Line == line) visit(field);
}

// The springs in the order of the file.
constexpr tSpringSection kSpringSections[] = {
    {.Spring = &R::RightSpring, .Second = &R::Third_Spring_Rate, .HeadStep = "RightSpr0",
     .WritePortionStep = "RightSpr", .ReadPortionStep = "RightSpr"},
    {.Spring = &R::LeftSpring, .Second = &R::Swaybar_Rate, .HeadStep = "LeftSpr0", .WritePortionStep = "LeftSpr",
     .ReadPortionStep = "LeftSpr"},
    {.Keyword = "VEMO_POINT3", .Spring = &R::ThirdSpring, .AbsentName = "Third spring", .HeadStep = "Right3rd0",
     .WritePortionStep = "Right3rd", .ReadPortionStep = "Right3rd"},
    {.Keyword = "VEMO_POINT4R", .Spring = &R::RightDamper, .AbsentName = "Damper Right", .HeadStep = "RightShk0",
     .WritePortionStep = "RightShk", .ReadPortionStep = "RightSpr"},
    {.Keyword = "VEMO_POINT4L", .Spring = &R::LeftDamper, .AbsentName = "Damper Left", .HeadStep = "LeftShk0",
     .WritePortionStep = "LeftShk", .ReadPortionStep = "LeftSpr"},
    {.Keyword = "VEMO_POINT5R", .Spring = &R::RightSecond, .AbsentName = "Second Right", .HeadStep = "RightPot0",
     .WritePortionStep = "RightPot", .ReadPortionStep = "RightPot"},
    {.Keyword = "VEMO_POINT5L", .Spring = &R::LeftSecond, .AbsentName = "Second Left", .HeadStep = "LeftPot0",
     .WritePortionStep = "LeftPot", .ReadPortionStep = "LeftPot"},
};

}  // namespace

std::span<const tValueField> ValueFields() { return kFields; }

// The enumerators start at 0, hence the added 1: Value7 has the number 6 and gives "Value7".
// Reordering the enum or inserting into it would change the names of the lines.
std::string ValueLineName(tValueLine line) { return "Value" + std::to_string(static_cast<int>(line) + 1); }

// Compares member pointers and takes the first match, so a member may stand in the table only
// once. Fillers hold a null member, so a null argument would find the first filler instead of
// failing the assertion.
const tValueField& ValueFieldOf(double R::*member) {
  const auto* field = std::find_if(std::begin(kFields), std::end(kFields),
                                   [member](const tValueField& f) { return f.Member == member; });
  assert(field != std::end(kFields));
  return *field;
}

// Fillers enter the array as -1.0 even when they have a text, so the array alone does not show how
// such a place will be written.
tValueLineValues ValueLineValues(const R& record, tValueLine line) {
  tValueLineValues values{};
  ForLine(line, [&](const tValueField& field) {
    values[Index(field)] = field.Member ? record.*field.Member : field.Filler;
  });
  return values;
}

// Only the array changes, not the record. The member gives the position but its line is not
// checked: Wheel_Spacer_Loaded goes to element 4 of whatever array is passed, so the array must be
// the one for Value6.
void SetLineValue(tValueLineValues& values, double R::*member, double value) {
  values[Index(ValueFieldOf(member))] = value;
}

// A filler text takes precedence over the array. For Value9, where each place has a text, the
// values passed in have no effect on the result.
std::string ValueLineText(tValueLine line, const tValueLineValues& values) {
  std::string text(5, ' ');
  ForLine(line, [&](const tValueField& field) {
    AppendField(text, field.FillerText ? std::string(field.FillerText) : RealToText10(values[Index(field)]));
  });
  return text;
}

// Must run before StoreValueLine for the same line. Run afterwards it would overwrite the values
// just read, and left out, a negative real would keep an older value of the record instead of the
// preset. Members without a preset are not touched.
void PresetValueLine(R& record, tValueLine line) {
  ForLine(line, [&](const tValueField& field) {
    if (field.Member && field.Preset) record.*field.Member = *field.Preset;
  });
}

void StoreValueLine(R& record, tValueLine line, const tValueLineValues& values, int version) {
  ForLine(line, [&](const tValueField& field) {
    if (!field.Member) return;
    const double value = values[Index(field)];
    // The version is tested first, so a field the file is too old for takes Absent without its
    // real being looked at. For the others, a negative real is dropped only where the field asks
    // for that; elsewhere it is stored as read, since settings such as camber or a sweep's start
    // may be negative.
    if (version < field.FirstVersion)
      record.*field.Member = field.Absent;
    else if (!field.NegativeKeeps || value >= 0)
      record.*field.Member = value;
  });
}

// The order is that of the sections in the file, so a caller can walk the span from front to back.
// The first two entries have no keyword and therefore count as not optional, and only they name a
// second member; in the other five it is null and must be tested before use.
std::span<const tSpringSection> SpringSections() { return kSpringSections; }
