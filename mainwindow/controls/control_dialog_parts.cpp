/*
 * Switches and colours the parts of a geometry drawing through one table of rows, whose member
 * pointers name the fields of the options record each row edits. The row functions follow those
 * pointers, so they need no knowledge of single parts, and what they change is the record the
 * caller passes in. A parts package writes a whole set of the same fields at once, bypassing the
 * table. The highlight functions turn list texts into a line style and width and back; a text that
 * is not recognised leaves the record as it was.
 */
#include "mainwindow/controls/control_dialog_parts.h"

#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

using R = TGeoDisplayOptionsRecord;

constexpr std::size_t kHighlightLength = 8;

}  // namespace

// Built on the first call and kept for the program's life, so the reference stays valid. The rows
// hold pointers to members and not to values, so one table serves every options record. A row
// needs a flag, or else both an option and a colour; the kingpin row may leave its colour null
// because its flag holds one.
const std::vector<tPartRow>& PartRows() {
  static const std::vector<tPartRow> rows{
      {"SpringPartCheckBox", "Spring", "SpringPartPaintBox", "Spring", &R::SketchOption_Spring, &R::SketchColor_Spring},
      {"ShockPartCheckBox", "Shock", "ShockPartPaintBox", "Shock", &R::SketchOption_Shock, &R::SketchColor_Shock},
      {"DataPotenPartCheckBox", "Data Poten.", "DataPotenPartPaintBox", "Data Poten.", &R::SketchOption_DataPot,
       &R::SketchColor_DataPot},
      {"ARBarPartCheckBox", "Anti-Roll Bar", "ARBarPartPaintBox", "A-R bar", &R::SketchOption_Bar, &R::SketchColor_Bar},
      {"UprightPartCheckBox", "Upright / Spindle", "UprightPartPaintBox", "Upright", &R::SketchOption_Upright,
       &R::SketchColor_Upright},
      {"UpperAarmPartCheckBox", "Upper A-arm", "UpperAarmPartPaintBox", "Upper A", &R::SketchOption_UppAarm,
       &R::SketchColor_UppAarm},
      {"LowerAarmPartCheckBox", "Lower A-arm", "LowerAarmPartPaintBox", "Lower A", &R::SketchOption_LowAarm,
       &R::SketchColor_LowAarm},
      {"SteerPartCheckBox", "Steering", "SteeringPartPaintBox", "Steering", &R::SketchOption_Steering,
       &R::SketchColor_Steering},
      // The rack is the steering part itself: both rows switch and colour one field.
      {"SteerRackPartCheckBox", "Steer Rack", "SteerRackPartPaintBox", "Steer Rack", &R::SketchOption_Steering,
       &R::SketchColor_Steering},
      {"DragLinkPartCheckBox", "Drag-Link", "DragLinkPartPaintBox", "Drag-link", &R::SketchOption_DragLink,
       &R::SketchColor_DragLink},
      {"PivotPartCheckBox", "Pivot", "PivotPartPaintBox", "Pivot", &R::SketchOption_Pivot, &R::SketchColor_Pivot},
      {"RodPartCheckBox", "Rod", "RodPartPaintBox", "Rod", &R::SketchOption_Rod, &R::SketchColor_Rod},
      {"RearaxlePartCheckBox", "Rear axle", "RearaxlePartPaintBox", "Rear-axle", &R::SketchOption_Rearaxle,
       &R::SketchColor_Rearaxle},
      {"TruckarmPartCheckBox", "Truckarm / Links", "TruckarmPartPaintBox", "Truckarm", &R::SketchOption_TruckArm,
       &R::SketchColor_TruckArm},
      {"PanhardPartCheckBox", "Panhard/Watts", "PanhardPartPaintBox", "Panhard", &R::SketchOption_Panhard,
       &R::SketchColor_Panhard},
      {"HalfshaftPartCheckBox", "Half-shaft / Drive-shaft", "HalfshaftPartPaintBox", "Halfshaft",
       &R::SketchOption_Plunge, &R::SketchColor_Plunge},
      {"ChassisPartCheckBox", "Chassis", "ChassisPartPaintBox", "Chassis", &R::SketchOption_Chassis,
       &R::SketchColor_Chassis},
      {"KingpinPartCheckBox", "Kingpin", "KingpinPartPaintBox", "Kingpin", &R::SketchOption_Kingpin, nullptr,
       &R::pKingpin, true},
      {"InsCenPartCheckBox", "Instant Center", "InsCenPartPaintBox", "Ins.Cen.", &R::SketchOption_IC,
       &R::SketchColor_IC, nullptr, true},
      {"TanCenPartCheckBox", "Tangent Cen", "TanCenPartPaintBox", "Tan.Cen.", &R::SketchOption_TC, &R::SketchColor_TC,
       nullptr, true},
      {"RollCenPartCheckBox", "Roll Center", "RollCenPartPaintBox", "Roll.Cen.", &R::SketchOption_RC,
       &R::SketchColor_RC, nullptr, true},
      {"SVSApartCheckBox", "SVSA", "SVSApartPaintBox", "SVSA", &R::SketchOption_SVSA, &R::SketchColor_SVSA, nullptr,
       true},
      {"AckermannPartCheckBox", "Ackermann", "AckermannPartPaintBox", "Ackerman", &R::SketchOption_Ack,
       &R::SketchColor_Ack, nullptr, true},
      {"LinksPartCheckBox", "Links", "LinksPartPaintBox", "Links", &R::SketchOption_Links, &R::SketchColor_Links,
       nullptr, true},
      {"OriginPartCheckBox", "Origin", "OriginPartPaintBox", "Origin", nullptr, nullptr, &R::pOrigin, true},
      {"BaseCarPartCheckBox", "Base car", "BaseCarPartPaintBox", "Base Car", nullptr, nullptr, &R::pBaseCar, true,
       "Show static suspension"},
  };
  return rows;
}

// The flag must be looked at first: the origin and base car rows have no option, and following
// their null pointer would be undefined. Where a row has both, as the kingpin does, the flag alone
// decides. Without a flag, levels 1, 2 and 3 all count as shown.
bool PartShown(const tPartRow& row, const TGeoDisplayOptionsRecord& o) {
  return row.flag ? (o.*row.flag).On : o.*row.option >= 1;
}

// Switching on lifts only values below 1: 0 becomes 1, while 3 stays 3. Switching off forgets the
// level, so a part at 3 that is switched off and on again comes back at 1.
void SwitchPartOption(int& option, bool on) {
  if (!on)
    option = 0;
  else if (option < 1)
    option = 1;
}

// Two separate tests, not an either-or, because the kingpin's flag and option have to move
// together. Steering and steer rack share one option, so switching either row also changes what
// PartShown says of the other.
void SwitchPart(const tPartRow& row, TGeoDisplayOptionsRecord& o, bool on) {
  if (row.flag) (o.*row.flag).On = on;
  if (row.option) SwitchPartOption(o.*row.option, on);
}

// Hands back the field itself, so assigning to the result recolours the record directly; the
// reference is good only as long as the record is.
int& PartColor(const tPartRow& row, TGeoDisplayOptionsRecord& o) {
  return row.flag ? (o.*row.flag).Color : o.*row.color;
}

bool ApplyPartsPackage(std::string_view text, TGeoDisplayOptionsRecord& o) {
  enum { kMinimum, kStandard, kMaximum } package;
  // Only the first three letters count, and their case matters: "Standard" is taken, "standard" is
  // not.
  if (text.starts_with("Min")) {
    package = kMinimum;
  } else if (text.starts_with("Sta")) {
    package = kStandard;
  } else if (text.starts_with("Max")) {
    package = kMaximum;
  } else {
    platform::ShowMessage("Geo2dialog unknown PartsComboBox entry of \"" + std::string(text) + "\"");
    // Left before the first assignment below, so an unknown text leaves the whole record
    // untouched.
    return false;
  }
  // Takes a list of option fields and gives them all the same switch. Options already at a sketch
  // or solid level keep it when a package turns them on.
  const auto set = [&o](std::initializer_list<int R::*> options, bool on) {
    for (int R::*option : options)
      if (on)
        SwitchPartOption(o.*option, true);
      else
        o.*option = 0;
  };
  // The packages build on each other. Minimum draws the origin and the physical parts listed
  // below; standard adds the base car, the instant centre and the roll centre; maximum adds the
  // IDs, upright, kingpin, tangent centre, SVSA and Ackermann.
  o.pShowID = package == kMaximum;
  o.pBaseCar.On = package != kMinimum;
  // Every package also drops the highlighted part and puts the line width at 5, the widest
  // allowed.
  o.Highlight.clear();
  o.HighWidth = 5;
  o.pOrigin.On = true;
  set({&R::SketchOption_Spring, &R::SketchOption_Shock, &R::SketchOption_DataPot, &R::SketchOption_Bar,
       &R::SketchOption_Steering, &R::SketchOption_DragLink, &R::SketchOption_UppAarm, &R::SketchOption_LowAarm,
       &R::SketchOption_Pivot, &R::SketchOption_Rod, &R::SketchOption_Plunge, &R::SketchOption_Rearaxle,
       &R::SketchOption_TruckArm, &R::SketchOption_Panhard, &R::SketchOption_Chassis},
      true);
  set({&R::SketchOption_Upright}, package == kMaximum);
  o.pKingpin.On = package == kMaximum;
  set({&R::SketchOption_IC, &R::SketchOption_RC}, package != kMinimum);
  set({&R::SketchOption_TC, &R::SketchOption_SVSA, &R::SketchOption_Ack}, package == kMaximum);
  return true;
}

const std::vector<const char*>& HighlightNames() {
  static const std::vector<const char*> names{
      "None",   "Origin", "Chassis",   "SteRack", "Draglink", "Upright", "Steer",   "Upper", "Lower", "Spring",
      "Shock",  "Poten",  "Halfs",     "Arb",     "Kingpin",  "IC",      "IC-R",    "IC-L",  "SVSA",  "SVSA-R",
      "SVSA-L", "Roll",   "Ackermann", "Rod",     "Links",    "Truck",   "Panhard", "Watts"};
  return names;
}

// A shorter name passes whole and an empty one stays empty. Of the offered names only "Ackermann"
// is longer than the limit and is stored as "Ackerman", so a stored name must be compared with the
// cut form.
std::string HighlightText(std::string_view name) { return std::string(name.substr(0, kHighlightLength)); }

bool HighlightNameKept(std::string_view name) { return name.find('|') == std::string_view::npos; }

// The text is compared in upper case, so "Dash-Dot" and "DASH-DOT" are the same. The order of the
// tests matters, since several style names begin with another one.
std::optional<tHighStyleChoice> ApplyHighStyle(std::string_view text, TGeoDisplayOptionsRecord& o) {
  const std::string style = UpperCaseText(text);
  tHighStyleChoice choice;
  const auto width = [&](int w) {
    // Compared before the assignment, as afterwards the two would always be equal.
    choice.widthChanged = o.HighWidth != w;
    o.HighWidth = w;
  };
  const auto lined = [&](int s) {
    o.HighStyle = s;
    choice.styleShown = s;
  };
  // Dashed and dotted lines are drawn one pixel wide; a wider line is always solid.
  if (style.starts_with("1-WIDE")) {
    // Sets the width alone: any style can be drawn one pixel wide, so a dashed line stays dashed
    // and styleShown stays empty.
    width(1);
  } else if (style.size() >= 6 && style[0] >= '2' && style[0] <= '5' && style.substr(1, 5) == "-WIDE") {
    // The digit gives the width, so "3-wide" sets 3; "6-wide" fails the range test and ends as an
    // unknown text.
    width(style[0] - '0');
    lined(0);
  } else if (style.starts_with("SOLID")) {
    lined(0);
  } else if (style.find("DOT-DOT") != std::string::npos) {
    // Must be tested ahead of the next two branches: "DOT-DOT" also starts with "DOT", and
    // "DASH-DOT-DOT" with "DASH-DOT".
    width(1);
    lined(4);
  } else if (style.starts_with("DASH-DOT")) {
    // Likewise ahead of plain "DASH", which would otherwise take it as style 1.
    width(1);
    lined(3);
  } else if (style.starts_with("DOT")) {
    width(1);
    lined(2);
  } else if (style.starts_with("DASH")) {
    width(1);
    lined(1);
  } else {
    return std::nullopt;
  }
  return choice;
}

// The texts are ones ApplyHighStyle reads back: style 0 with width 3 gives "3-WIDE", which sets
// the same pair again. For styles 1 to 4 the width is not looked at.
std::optional<std::string> HighStyleText(const TGeoDisplayOptionsRecord& o) {
  switch (o.HighStyle) {
    case 0:
      if (o.HighWidth < kHighWidthMin || o.HighWidth > kHighWidthMax) return std::nullopt;
      return std::to_string(o.HighWidth) + "-WIDE";
    case 1: return "DASH";
    case 2: return "DOT";
    case 3: return "DASH-DOT";
    case 4: return "DOT-DOT";
    default: return std::nullopt;
  }
}
