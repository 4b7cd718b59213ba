/*
 * Turns the record's options into the integers and text of an option line, and integers read from
 * a file back into the record, by walking one constant table. Writing goes through
 * OptionLineValues and then OptionLineText; reading hands the integers to StoreOptionLine with the
 * file's version. A row's Position is its index into the values in both directions. The Type line
 * must be stored before the Attach line, because a negative steering flag on Attach takes the
 * rear-axle flag that Type has set.
 */
#include "geometry/geometry_option_fields.h"

#include <algorithm>
#include <cassert>

#include "core/numeric_text.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_record.h"

namespace {

using R = TSuspensionGeometryRecord;
using L = tOptionLine;

// Code stays null, which is how the functions below tell a flag row from a code row.
constexpr tOptionField Flag(L line, int position, bool R::*flag, int firstVersion = 1) {
  return {.Line = line, .Position = position, .Flag = flag, .FirstVersion = firstVersion};
}

// The member gets absent from a file older than firstVersion: SteerLink_Type has 5 and -1, so a
// version 4 file gives -1, its value for none.
constexpr tOptionField Code(L line, int position, int R::*code, int firstVersion = 1, std::int32_t absent = 0) {
  return {.Line = line, .Position = position, .Code = code, .FirstVersion = firstVersion, .Absent = absent};
}

// Names no member, so the value is written as it stands and whatever a file holds there is
// dropped.
constexpr tOptionField Filler(L line, int position, std::int32_t value, int firstVersion = 1) {
  return {.Line = line, .Position = position, .Filler = value, .FirstVersion = firstVersion};
}

// Every field, line by line in the order of the file.
constexpr tOptionField kFields[] = {
    Code(L::Type, 0, &R::Suspension_Type),
    Flag(L::Type, 1, &R::MacPherson_Type),
    Flag(L::Type, 2, &R::Truckarm_Type),
    Flag(L::Type, 3, &R::RearAxle_Type),
    Flag(L::Type, 4, &R::WattsPivot_Type),
    Flag(L::Type, 5, &R::DragLink_Type),
    Flag(L::Type, 6, &R::Want_Separate_Shock),
    Flag(L::Type, 7, &R::TwistAxle_Type),
    Flag(L::Type, 8, &R::DoubleCrank_Type),
    Flag(L::Type, 9, &R::RockerSteer_Type),
    Flag(L::Type, 10, &R::Save_Separate_Shock),
    Flag(L::Type, 11, &R::NoLateral_Type),
    Filler(L::Type, 12, 0),

    Flag(L::Want1, 1, &R::Metric_Units),
    Flag(L::Want1, 2, &R::Want_Spring),
    Flag(L::Want1, 3, &R::Want_Shock),
    Flag(L::Want1, 4, &R::Want_Data_Pot),
    Flag(L::Want1, 5, &R::Want_Swaybar),
    Flag(L::Want1, 6, &R::Want_Shock_Pivot),
    Flag(L::Want1, 7, &R::Want_Halfshaft),
    Flag(L::Want1, 8, &R::Want_Clearance),
    Flag(L::Want1, 9, &R::Want_Asymmetric),
    Flag(L::Want1, 10, &R::Want_Third_Spring),
    Flag(L::Want1, 11, &R::TrailingLink_Type),
    Flag(L::Want1, 12, &R::FiveLink_Type),

    // Versions 3 and 4 wrote fields 6 to 12 before they had a meaning.
    Flag(L::Want2, 1, &R::Want_Monoshock, 3),
    Flag(L::Want2, 2, &R::FiveLinkUpper_Type, 3),
    Flag(L::Want2, 3, &R::FiveLinkLower_Type, 3),
    Flag(L::Want2, 4, &R::MultiLinkStrut_Type, 3),
    Flag(L::Want2, 5, &R::TrailingArm_Type, 3),
    Flag(L::Want2, 6, &R::Inboard_Drive_Right, 5),
    Flag(L::Want2, 7, &R::Inboard_Drive_Left, 5),
    Code(L::Want2, 8, &R::SteerLink_Type, 5, -1),
    Flag(L::Want2, 9, &R::Want_Chassis_Tubes, 5),
    Flag(L::Want2, 10, &R::PitmanArm_Type, 5),
    Flag(L::Want2, 11, &R::Want_CrossRocker, 5),
    Flag(L::Want2, 12, &R::TorqueArm_Type, 5),

    Flag(L::Want3, 1, &R::BendAxle_Type, 6),
    Flag(L::Want3, 2, &R::SolidAxle_Steer, 6),
    Code(L::Want3, 3, &R::Attach_CrossTie, 6, -1),
    {.Line = L::Want3, .Position = 4, .UserCoordinates = true, .FirstVersion = 6},
    Filler(L::Want3, 5, -1, 6),
    Filler(L::Want3, 6, -1, 6),
    Filler(L::Want3, 7, -1, 6),
    Filler(L::Want3, 8, -1, 6),
    Filler(L::Want3, 9, -1, 6),
    Filler(L::Want3, 10, -1, 6),
    Filler(L::Want3, 11, -1, 6),
    Filler(L::Want3, 12, -1, 6),

    Code(L::Attach, 1, &R::Attach_Tierod),
    Code(L::Attach, 2, &R::Attach_Spring),
    Code(L::Attach, 3, &R::Attach_Shock),
    Code(L::Attach, 4, &R::Attach_Poten),
    Code(L::Attach, 5, &R::Attach_Swaybar),
    Code(L::Attach, 6, &R::Attach_Push_Pull),
    Code(L::Attach, 7, &R::Sketch_Vehicle),
    Code(L::Attach, 8, &R::Attach_Extra),
    Flag(L::Attach, 9, &R::WattsOnAxle_Type),
    // Older files leave the steering flag negative: a rear axle has no steering.
    {.Line = L::Attach, .Position = 10, .Flag = &R::NoSteering_Type, .NegativeTakes = &R::RearAxle_Type},
    Flag(L::Attach, 11, &R::Want_Ubar),
    Flag(L::Attach, 12, &R::Want_Tbar),
};

// The filler comes last because it is the answer for a row with neither a member nor the
// user-coordinates mark.
std::int32_t ValueOf(const tOptionField& field, const R& record, bool userCoordinates) {
  if (field.Flag) return record.*field.Flag ? 1 : 0;
  if (field.Code) return record.*field.Code;
  if (field.UserCoordinates) return userCoordinates ? 1 : 0;
  return field.Filler;
}

}  // namespace

std::span<const tOptionField> OptionFields() { return kFields; }

// Compares member pointers, so the flag must not be null: code and filler rows hold a null Flag
// and would match.
const tOptionField& OptionFieldOf(bool R::*flag) {
  const auto* field = std::find_if(std::begin(kFields), std::end(kFields),
                                   [flag](const tOptionField& f) { return f.Flag == flag; });
  assert(field != std::end(kFields));
  return *field;
}

// Takes the lowest FirstVersion among the line's rows, with 0 standing for none found yet. Want2
// mixes 3 and 5 and gives 3; Want3 gives 6.
int OptionLineFirstVersion(tOptionLine line) {
  int first = 0;
  for (const auto& field : kFields)
    if (field.Line == line && (first == 0 || field.FirstVersion < first)) first = field.FirstVersion;
  return first;
}

tOptionValues OptionLineValues(const R& record, tOptionLine line, bool userCoordinates) {
  // Zeroed first, so place 0 is 0 on the lines that have no row for it.
  tOptionValues values{};
  for (const auto& field : kFields)
    if (field.Line == line) values[static_cast<std::size_t>(field.Position)] = ValueOf(field, record, userCoordinates);
  return values;
}

std::string OptionLineText(tOptionLine line, const tOptionValues& values) {
  std::string text = line == tOptionLine::Type ? std::string() : std::string(5, ' ');
  // Fields are appended in table order, not by Position, so the rows of a line must stand in the
  // order of the file.
  for (const auto& field : kFields)
    if (field.Line == line)
      AppendField(text, IntegerText(values[static_cast<std::size_t>(field.Position)], field.Width));
  return text;
}

void StoreOptionLine(R& record, tOptionLine line, const tOptionValues& values, int version, bool& userCoordinates) {
  for (const auto& field : kFields) {
    if (field.Line != line) continue;
    // Decided per field, not per line: a version 4 file gives Want2 fields 1 to 5 from the values
    // and 6 to 12 from Absent.
    const bool present = version >= field.FirstVersion;
    const std::int32_t value = present ? values[static_cast<std::size_t>(field.Position)] : field.Absent;
    // A steering flag of -1 becomes true with a rear axle and false without; 2 is true either way.
    // A flag with no NegativeTakes reads a negative as false.
    if (field.Flag)
      record.*field.Flag = value < 0 && present && field.NegativeTakes ? record.*field.NegativeTakes : value > 0;
    else if (field.Code)
      record.*field.Code = value;
    else if (field.UserCoordinates)
      userCoordinates = value > 0;
  }
}
