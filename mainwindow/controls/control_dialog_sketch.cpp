/*
 * Holds the row tables of the three sketch pages as fixed data and converts between list texts and
 * the numbers behind them. Rows reach the option and colour fields through member pointers, so the
 * same table works on whichever options record the caller holds. Styles and levels are read from a
 * text's first character by one shared reader; the opposite direction maps a number to its full
 * text. Input without a meaning gives nullopt or leaves the caller's value alone. The chosen style
 * itself is not stored here.
 */
#include "mainwindow/controls/control_dialog_sketch.h"

#include <cmath>

namespace {

using R = TGeoDisplayOptionsRecord;

constexpr int kSolid = 3;

// The first character of a style's text: "3" solid, "2" sketch, the lines mark, "N" none.
std::optional<int> LevelOfMark(std::string_view text, char linesMark) {
  // Comes first because front() on an empty view is undefined.
  if (text.empty()) return std::nullopt;
  switch (text.front()) {
    case '3': return 3;
    case '2': return 2;
    // Covers "No sketch", "No display" and "None" alike, since only the first letter counts. The
    // match is case-sensitive: a text starting with "n" falls through to the default.
    case 'N': return 0;
    // The lines mark is tested last, so it cannot be "3", "2" or "N". With the mark "L", "Lines
    // only" gives 1; a text starting with "X" gives nullopt.
    default: return text.front() == linesMark ? std::optional<int>(1) : std::nullopt;
  }
}

}  // namespace

// The table is built on the first call and lives to the end of the program, so callers may keep
// the reference. Entries are matched to tStyleRow by position: the fourth group holds the colours
// and the fifth the sizes, empty on this page. With no number after them, part stays at -1.
const std::vector<tStyleRow>& SketchRows() {
  static const std::vector<tStyleRow> rows{
      {"ChassisSketch",
       "Chassis / Frame",
       &R::SketchOption_Chassis,
       {{"ChassisSketchPaintBox", "Chassis", &R::SketchColor_Chassis}},
       {}},
      {"RoofSketch", "Roof / Body", &R::SketchOption_Roof, {{"RoofSketchPaintBox", "Roof", &R::SketchColor_Roof}}, {}},
      {"HelmetSketch",
       "Helmet",
       &R::SketchOption_Helmet,
       {{"HelmetSketchPaintBox", "Helmet", &R::SketchColor_Helmet}},
       {}},
      {"GroundSketch",
       "Ground",
       &R::SketchOption_Ground,
       {{"GroundSketchPaintBox", "Ground", &R::SketchColor_Ground}},
       {}},
      {"TireSketch", "Tire", &R::SketchOption_Tire, {{"TireSketchPaintBox", "Tire", &R::SketchColor_Tire}}, {}},
      // The rim's own option, which only this page edits and no option string carries.
      {"RimSketch", "Rim", &R::RimSketch, {{"RimSketchPaintBox", "Rim", &R::SketchColor_Rim}}, {}},
      {"UprightSketch",
       "Upright / spindle",
       &R::SketchOption_Upright,
       {{"UprightSketchPaintBox", "Upright", &R::SketchColor_Upright}},
       {}},
      {"SpringSketch",
       "Spring",
       &R::SketchOption_Spring,
       {{"SpringSketchPaintBox", "Spring", &R::SketchColor_Spring}},
       {}},
      {"ShockSketch", "Shock", &R::SketchOption_Shock, {{"ShockSketchPaintBox", "Shock", &R::SketchColor_Shock}}, {}},
      {"ARbarSketch",
       "Anti-roll bar",
       &R::SketchOption_Bar,
       {{"ARBarSketchPaintBox", "Anti-Roll Bar", &R::SketchColor_Bar}},
       {}},
      {"PlungeSketch",
       "Halfshaft",
       &R::SketchOption_Plunge,
       {{"PlungeSketchPaintBox", "Halfshaft", &R::SketchColor_Plunge}},
       {}},
      {"DraglinkSketch",
       "Draglink",
       &R::SketchOption_DragLink,
       {{"DraglinkSketchPaintBox", "Draglink", &R::SketchColor_DragLink}},
       {}},
      {"ClearSketch",
       "Clearance",
       &R::SketchOption_Clear,
       {{"ClearSketchPaintBox", "Clear", &R::SketchColor_Clear}},
       {}},
  };
  return rows;
}

// Colours and sizes are separate lists and need not pair up: the upright has two colours but one
// size. A size's number is its index in the size table, not its place in the row, as the lower
// A-arm's 4 and 34 show. The number after the sizes is the preview part, which rows may share: the
// pivot and the push-rod both use 19.
const std::vector<tStyleRow>& SolidModelRows() {
  static const std::vector<tStyleRow> rows{
      {"SolidModelTire",
       "Tire / Wheel",
       &R::SketchOption_Tire,
       {{"SolidModelTirePaintBox", "Wheel", &R::SketchColor_Tire},
        {"SolidModelTire2PaintBox", "Brake", &R::SketchColor_Rim},
        {"SolidModelTire3PaintBox", "Hub", &R::SketchColor_Hub}},
       {{"SolidModelTireEdit", 0}, {"SolidModelTire2Edit", 1}, {"SolidModelTire3Edit", 2}},
       5},
      {"SolidModelUpright",
       "Upright / Spindle",
       &R::SketchOption_Upright,
       {{"SolidModelUprightPaintBox", "Upright", &R::SketchColor_Upright},
        {"SolidModelUpSteerPaintBox", "SteerArm", &R::SketchColor_UpSteer}},
       {{"SolidModelUprightEdit", 3}},
       7},
      {"SolidModelUpperAarm",
       "Upper A-arm",
       &R::SketchOption_UppAarm,
       {{"SolidModelUpperAarmPaintBox", "Upper A-arm", &R::SketchColor_UppAarm},
        {"SolidModelUpperBasePaintBox", "Upper Base", &R::SketchColor_UppBase}},
       {{"SolidModelUpperAarmEdit", 5}, {"SolidModelUpperBaseEdit", 35}},
       17,
       "A-arm Base"},
      {"SolidModelUpperMount",
       "Upper Mount",
       &R::SketchOption_UppMunt,
       {{"SolidModelUpperMountPaintBox", "Upper Mount", &R::SketchColor_UppMunt}},
       {{"SolidModelUpperMountEdit", 33}},
       17},
      {"SolidModelLowerAarm",
       "Lower A-arm",
       &R::SketchOption_LowAarm,
       {{"SolidModelLowerAarmPaintBox", "Lower A-arm", &R::SketchColor_LowAarm},
        {"SolidModelLowerBasePaintBox", "Lower Base", &R::SketchColor_LowBase}},
       {{"SolidModelLowerAarmEdit", 4}, {"SolidModelLowerBaseEdit", 34}},
       18,
       "A-arm Base"},
      {"SolidModelLowerMount",
       "Lower Mount",
       &R::SketchOption_LowMunt,
       {{"SolidModelLowerMountPaintBox", "Lower Mount", &R::SketchColor_LowMunt}},
       {{"SolidModelLowerMountEdit", 32}},
       17},
      {"SolidModelSteerWhl",
       "Steering Wheel",
       &R::SketchOption_StrWhl,
       {{"SolidModelSteerWhlPaintBox", "StrWheel", &R::SketchColor_StrWhl}},
       {{"SolidModelSteerWhlEdit", 31, false}},
       23},
      {"SolidModelSteering",
       "Steering Rack",
       &R::SketchOption_Steering,
       {{"SolidModelSteeringPaintBox", "Steering", &R::SketchColor_Steering}},
       {{"SolidModelSteeringEdit", 6, false}},
       13},
      {"SolidModelDraglink",
       "Draglink",
       &R::SketchOption_DragLink,
       {{"SolidModelDraglinkPaintBox", "Draglink", &R::SketchColor_DragLink}},
       {{"SolidModelDraglinkEdit", 7}},
       14},
      {"SolidModelSpring",
       "Spring",
       &R::SketchOption_Spring,
       {{"SolidModelSpringPaintBox", "Diameter", &R::SketchColor_Spring}},
       {{"SolidModelSpringEdit", 12}},
       8},
      {"SolidModelShock",
       "Shock / damper",
       &R::SketchOption_Shock,
       {{"SolidModelShockPaintBox", "Body diam", &R::SketchColor_Shock},
        {"SolidModelShock2PaintBox", "Shaft diam", &R::SketchColor_Shaft}},
       {{"SolidModelShockEdit", 13}, {"SolidModelShock2Edit", 14}},
       9},
      {"SolidModelDataPot",
       "Data Poten.",
       &R::SketchOption_DataPot,
       {{"SolidModelDataPotPaintBox", "Diameter", &R::SketchColor_DataPot}},
       {{"SolidModelDataPotEdit", 15}},
       10},
      {"SolidModelClearance",
       "Chassis Clearance",
       &R::SketchOption_Clear,
       {{"SolidModelClearancePaintBox", "Diameter", &R::SketchColor_Clear}},
       {{"SolidModelClearanceEdit", 19}},
       15},
      {"SolidModelSwaybar",
       "Swaybar/Monoshock",
       &R::SketchOption_Bar,
       {{"SolidModelSwaybarPaintBox", "Bar diam", &R::SketchColor_Bar},
        {"SolidModelSwaybar2PaintBox", "Blade", &R::SketchColor_ARBlade},
        {"SolidModelSwaybar3PaintBox", "Rod diam", &R::SketchColor_ARBrod}},
       {{"SolidModelSwaybarEdit", 16}, {"SolidModelSwaybar2Edit", 17}, {"SolidModelSwaybar3Edit", 18}},
       11},
      {"SolidModelPivot",
       "Bell-Crank Pivot",
       &R::SketchOption_Pivot,
       {{"SolidModelPivotPaintBox", "Thickness", &R::SketchColor_Pivot}},
       {{"SolidModelPivotEdit", 20}},
       19},
      {"SolidModelRod",
       "Push-rod / Pull-rod",
       &R::SketchOption_Rod,
       {{"SolidModelRodPaintBox", "Rod diam", &R::SketchColor_Rod}},
       {{"SolidModelRodEdit", 22}},
       19},
      {"SolidModelHalfshaft",
       "Halfshaft/Driveshaft",
       &R::SketchOption_Plunge,
       {{"SolidModelHalfshaftPaintBox", "Diameter", &R::SketchColor_Plunge}},
       {{"SolidModelHalfshaftEdit", 10}},
       12},
      // The centre section's box shows the axle's style: the dialog never sets the
      // centre section's own.
      {"SolidModelRearaxle",
       "Rearaxle",
       &R::SketchOption_Rearaxle,
       {{"SolidModelRearaxlePaintBox", "Axle Diam.", &R::SketchColor_Rearaxle},
        {"SolidModelRearTransPaintBox", "Center Diam", &R::SketchColor_RearTran}},
       {{"SolidModelRearaxleEdit", 25}, {"SolidModelRearTransEdit", 24}},
       20},
      {"SolidModelPanhard",
       "Panhard / Watts",
       &R::SketchOption_Panhard,
       {{"SolidModelPanhardPaintBox", "Diameter", &R::SketchColor_Panhard}},
       {{"SolidModelPanhardEdit", 29}},
       22},
      {"SolidModelTruckArms",
       "Truck-Arms",
       &R::SketchOption_TruckArm,
       {{"SolidModelTruckArmsPaintBox", "Height", &R::SketchColor_TruckArm}},
       {{"SolidModelTruckArmsEdit", 26}},
       21},
      {"SolidModelLinks",
       "Links",
       &R::SketchOption_Links,
       {{"SolidModelLinksPaintBox", "Diameter", &R::SketchColor_Links}},
       {{"SolidModelLinksEdit", 30}},
       16},
      {"SolidModelTubes",
       "Chassis Tubes",
       &R::SketchOption_Tubes,
       {{"SolidModelTubesPaintBox", "Diameter", &R::SketchColor_Tubes}},
       {{"SolidModelTubesEdit", 8}},
       16},
  };
  return rows;
}

// These rows point at the same option fields as rows of the other pages, so a style set here is
// the very value those pages read: the ground row and the Sketch page's ground row share
// SketchOption_Ground. A row without sizes can still name a preview part. The chassis row writes
// nullptr for the second label only to reach the last field, its own "No display" item.
const std::vector<tStyleRow>& EyeCandyRows() {
  static const std::vector<tStyleRow> rows{
      {"EyeCandyBody",
       "Body / Roof",
       &R::SketchOption_Roof,
       {{"EyeCandyBodyPaintBox", "Body", &R::SketchColor_Roof}},
       {},
       1},
      {"EyeCandyChassis",
       "Chassis / Frame",
       &R::SketchOption_Chassis,
       {{"EyeCandyChassisPaintBox", "Chassis", &R::SketchColor_Chassis}},
       {{"EyeCandyChassisEdit", 9}},
       0,
       nullptr,
       "No display"},
      {"EyeCandyCage",
       "Roll Cage",
       &R::SketchOption_Rollcage,
       {{"EyeCandyCagePaintBox", "Cage", &R::SketchColor_Rollcage}},
       {{"EyeCandyCageEdit", 8}},
       0},
      {"EyeCandyHelmet",
       "Helmet",
       &R::SketchOption_Helmet,
       {{"EyeCandyHelmetPaintBox", "Helmet", &R::SketchColor_Helmet}},
       {},
       2},
      {"EyeCandySteerWhl",
       "Steering Wheel",
       &R::SketchOption_StrWhl,
       {{"EyeCandySteerWhlPaintBox", "SteerWheel", &R::SketchColor_StrWhl}},
       {{"EyeCandySteerWhlEdit", 31}},
       23},
      {"EyeCandyOtherTires",
       "Other Tires",
       &R::SketchOption_Otires,
       {{"EyeCandyOtherTiresPaintBox", "Tires", &R::SketchColor_Otires}},
       {},
       3},
      {"EyeCandyGround",
       "Ground",
       &R::SketchOption_Ground,
       {{"EyeCandyGroundPaintBox", "Ground", &R::SketchColor_Ground}},
       {},
       4},
  };
  return rows;
}

// The order runs from style 3 downwards, so a position in the list is not a style number: position
// 0 is style 3 and position 2 is style 0.
const std::vector<std::string>& SketchRowItems() {
  static const std::vector<std::string> items{"3-D solid model", "2-D sketch", "No sketch"};
  return items;
}

// The first characters "3", "2", "L" and "N" are what ReadSketchOption reads. An item reworded to
// start differently would no longer select its style.
const std::vector<std::string>& SolidModelRowItems() {
  static const std::vector<std::string> items{"3-D solid model", "2-D sketch", "Lines only", "No sketch"};
  return items;
}

// Neither output is touched for an empty text. The flag is only ever raised, never cleared, so one
// variable can collect the answer over many rows; the caller has to start it at false.
bool ReadSketchOption(std::string_view text, int programOption, int& option, bool& solidModelChanged) {
  if (text.empty()) return false;
  // With a program option of 3, the text "2-D sketch" sets the option to 2 and raises the flag.
  // With a program option of 2, "Lines only" sets 1 and leaves the flag as it was.
  if (const std::optional<int> level = LevelOfMark(text, 'L')) option = *level;
  // Leaving the solid model needs it rebuilt as much as choosing it.
  if (programOption == kSolid || option == kSolid) solidModelChanged = true;
  // Means that there was a text, not that it was understood: with the option at 2, a text starting
  // with "X" also returns true and the option stays 2.
  return true;
}

// Each text starts with the mark that ReadSketchOption turns back into the same number, so showing
// a style and reading it again changes nothing. Style 1 and numbers outside 0 to 3 give nullopt.
std::optional<std::string> SketchRowText(int option) {
  switch (option) {
    case 0: return "No sketch";
    case 2: return "2-D sketch";
    case 3: return "3-D solid model";
    default: return std::nullopt;
  }
}

// Has a text for style 1 as well; "Lines only" reads back as 1 through its "L".
std::optional<std::string> SolidModelRowText(int option) {
  switch (option) {
    case 0: return "No display";
    case 1: return "Lines only";
    case 2: return "2-D sketch";
    case 3: return "3-D solid model";
    default: return std::nullopt;
  }
}

// To read these texts back, OverallLevelOf needs the mark "L"; with another mark "Lines" gives
// nullopt.
std::optional<std::string> OverallLevelText(int level) {
  switch (level) {
    case 0: return "None";
    case 1: return "Lines";
    case 2: return "2-D Sketch";
    case 3: return "3-D Solid Model";
    default: return std::nullopt;
  }
}

// The mark is left to the caller because overall lists may word their lines item differently,
// whereas ReadSketchOption fixes it at "L".
std::optional<int> OverallLevelOf(std::string_view text, char linesMark) { return LevelOfMark(text, linesMark); }

// The leading digit is the type number and sits one above the item's position. "None" comes last,
// at position 5, although its type is 0; VehicleItemIndex and VehicleOf both depend on this
// layout.
const std::vector<std::string>& VehicleItems() {
  static const std::vector<std::string> items{
      "1 Formula car", "2 Sedan - Left-hand drive", "3 Sedan - Right-hand drive", "4 US Stock Car", "5 Sports Racer",
      "None"};
  return items;
}

// Type 4 gives index 3, the item "4 US Stock Car", and type 0 gives 5. A type such as 6 or -1 has
// no item and gives nullopt, so callers must test the result before selecting.
std::optional<int> VehicleItemIndex(int vehicle) {
  if (vehicle == 0) return 5;
  if (vehicle >= 1 && vehicle <= 5) return vehicle - 1;
  return std::nullopt;
}

// Only the first character is looked at: "3 Sedan - Right-hand drive" gives 3. A leading "0" gives
// nullopt, because type 0 is written with "N".
std::optional<int> VehicleOf(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == 'N') return 0;
  if (text.front() >= '1' && text.front() <= '5') return text.front() - '0';
  return std::nullopt;
}

// Zero passes. The finite test is what keeps out positive infinity, which the comparison alone
// would accept; a value that is not a number fails as well.
bool ValidSolidModelSize(double size) { return std::isfinite(size) && size >= 0.0; }

bool InitializeSolidModelSizes(tSketchTable& sizes, int vehicle, bool metric) {
  // The defaults table knows body types 1 to 4; the routine reports any other itself.
  double aspectRatio = 0.0;
  // The aspect ratio is only there because the routine takes one; its value is dropped and the
  // caller gets just the sizes. The call is made for every type, since the routine does its own
  // reporting.
  SetStandardSketchParms(sizes, aspectRatio, metric, vehicle);
  // Types 0 and 5 are offered by VehicleItems but have no defaults, so both return false. These
  // limits must move together with the defaults table.
  return vehicle >= 1 && vehicle <= 4;
}
