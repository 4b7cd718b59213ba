// The popup menus of the start screen's buttons and of the report commands, and the
// two tables the window builds its menus from.

#include <vector>

#include "mainwindow/shell/menu_table.h"

namespace {

// The nesting is carried by Level and the order of the rows: a 0 starts a new popup, and the rows
// of level 2 form the submenu of the level 1 row just above them. Moving a row can therefore move
// it to another menu. The numbered pick-file rows must keep the names that PickList builds,
// PickFilePopupCase1 to 5, and their captions here are placeholders until it writes the file
// names. Separators that no rule needs to find have an empty name. Shortcut and Hint are left out
// and take their empty defaults.
constexpr tMenuEntry kPopups[] = {
    {0, "PickFilePopupMenu", "Pick a file"},
    {1, "PickFilePopupCase1", "&1 case"},
    {1, "PickFilePopupCase2", "&2 case"},
    {1, "PickFilePopupCase3", "&3 case"},
    {1, "PickFilePopupCase4", "&4 case"},
    {1, "PickFilePopupCase5", "&5 case"},

    {0, "LoadPackagePopupMenu", "Packages"},
    {1, "LoadPackagePopupDemo", "&Demo"},
    {1, "LoadPackagePopupOpen", "&Open ..."},
    {1, "", kSeparator},
    {1, "LoadPackagePopupUsed1", "&1 used"},
    {1, "LoadPackagePopupUsed2", "&2 used"},
    {1, "LoadPackagePopupUsed3", "&3 used"},
    {1, "LoadPackagePopupUsed4", "&4 used"},
    {1, "LoadPackagePopupUsed5", "&5 used"},
    {1, "LoadPackagePopupUsed6", "&6 used"},
    {1, "LoadPackagePopupUsed7", "&7 used"},
    {1, "LoadPackagePopupUsed8", "&8 used"},
    {1, "LoadPackagePopupUsed9", "&9 used"},

    {0, "DemoPopupMenu", "Demonstrations"},
    {1, "DemoPopupSingle", "&Standard demo"},
    {1, "DemoPopupCompare", "&Compare two Standard files"},
    {1, "DemoPopupRollCenter", "Roll Center control"},
    {1, "DemoPopupRideIteration", "&Ride iteration demo"},
    {1, "DemoPopupAckermann", "Ac&kermann demo"},
    {1, "DemoPopupDropSnout", "&Drop-Snout stock car"},
    {1, "DemoPopupStockCar", "&Another stock car"},
    {1, "DemoPopupFixture", "Fi&xture demo"},
    {1, "DemoPopupForces", "Calculate forces"},
    {1, "DemoPopupUbar", "3rd spring with &U-bar"},
    {1, "DemoPopupTbar", "3rd spring with T-bar"},
    {1, "DemoPopupPushRod", "&Formula car with Push-rod"},
    {1, "DemoPopupCrossRocker", "Cross-Rocker 3rd Spring"},
    {1, "DemoPopupMonoshock", "Mo&noshock with Push-rod"},
    {1, "DemoPopupTrailingLink", "Trailing-Link or Semi-Trailing Link"},
    {1, "DemoPopupTrailingArm", "Trailing-Arm"},
    {1, "DemoPopupTruckArm", "&Truck-arm rear (stock car)"},
    {1, "DemoPopupThreeLink", "&3-link rear (solid axle)"},
    {1, "DemoPopupFourLink", "&4-link rear (solid axle)"},
    {1, "DemoPopupHarm", "&H-Arm independent rear"},
    {1, "DemoPopupTorqueArm", "Torque-Arm Four-Link"},
    {1, "DemoPopupTwistBend", "Twist and Bend 4-link"},
    {1, "DemoPopupSolidFront", "Solid-Axle Front with Steering"},
    {1, "DemoPopupSolidFrontPitman", "Solid-axle Front with Pitman-Arm Steering"},
    {1, "DemoPopupBirdcage1", "&Bird Cage 4-link"},
    {1, "DemoPopupBirdcage2", "Bird Cage Swing-Arm"},
    {1, "DemoPopupBirdcage3", "Bird Cage Fore-aft"},
    {1, "DemoPopupDirtThreeLink", "Dirt-Track 3-link rear suspension"},
    {1, "DemoPopupDirtNoLateral", "Dirt-Track No-Lateral 4-link rear"},
    {1, "DemoPopupDirtFront", "Dirt-Track front suspension"},
    {1, "DemoPopupFiveLink", "&5-link independent"},
    {1, "DemoPopupMacPherson", "&MacPherson Strut"},
    {1, "DemoPopupPitmanArm", "Pitman-Arm steering"},
    {1, "DemoPopupFrontRearStock", "Front and Rear: Stock Car"},
    {1, "DemoPopupFrontRearFormula", "Front and Rear: Formula car"},
    {1, "DemoPopupTireSquish", "T&ire Squish"},
    {1, "DemoPopupDataMap", "Data and Ma&p"},
    {1, "DemoPopupTradeShow", "Trade Sho&w"},
    {1, "DemoPopupVehDyn1", "Vehicle Dynamics #&1 - Coil and Truck-Arm"},
    {1, "DemoPopupVehDyn2", "Vehicle Dynamics #&2 - Drag-Link and Truck-Arm"},
    {1, "DemoPopupVehDyn3", "Vehicle Dynamics #3 - Double A-arm front and rear"},
    {1, "DemoPopupVehDyn4", "Vehicle Dynamics #4 - Test case"},
    {1, "DemoPopupVehDyn5", "Vehicle Dynamics #5 - Published test case"},
    {1, "DemoPopupVehDyn6", "Vehicle Dynamics #&6 - Tarvix2 test case"},
    {1, "DemoPopupVehDyn7", "Vehicle Dynamics #&7 - Tarvix2 test case with Anti"},
    {1, "DemoPopupVehDynVrek", "Vehicle Dynamics #8 - Vrek"},
    {2, "DemoPopupVehDynVrek1", "Vrek #&1 - Symmetrical chassis"},
    {2, "DemoPopupVehDynVrek2", "Vrek #&2 - Open Wheel"},
    {2, "DemoPopupVehDynVrek3", "Vrek #&3 - Stock Car"},
    {2, "DemoPopupVehDynVrek4", "Vrek #&4 - Short Track"},
    {1, "DemoPopupVehDyn9", "Vehicle Dynamics #&9 - future"},

    {0, "VantelPopupMenu", "Course samples"},
    {1, "VantelPopup1", "Vrek &1 Symmetrical Chassis"},
    {1, "VantelPopup2", "Vrek &2 Short Track front"},
    {1, "VantelPopup3", "Vrek &3 Short Track rear"},
    {1, "VantelPopup4", "Vrek &4 Open Wheel front"},
    {1, "VantelPopup5", "Vrek &5 Open Wheel rear"},
    {1, "VantelPopup6", "Vrek &6 Stock Car front"},
    {1, "VantelPopup7", "Vrek &7 Stock Car rear"},
    {1, "VantelPopup8", "Vrek &8 Short Track front and rear"},
    {1, "VantelPopup9", "Vrek &9 Open Wheel front and rear"},

    {0, "ReadMePopupMenu", "Read Me"},
    {1, "ReadMeFAQpopup", "&Frequently Asked Questions"},
    {1, "ReadMeGlossatyPopup", "&Glossary"},
    {1, "ReadMeSummaryMenu", "Quick &Summary of Pulldown menus"},
    {1, "ReadMeValuesMenu", "&Values"},
    {1, "ReadMeDemosMenu", "&Demo files"},
    {1, "", kSeparator},
    {1, "ReadMeHistoryPopup", "Program &History"},
    {1, "ReadMeLessonsPopup", "&Lessons"},
    {1, "ReadMeHotKeysPopup", "Hot &Keys"},
    {1, "ReadMeContactPopup", "&Contact Kestrel Motorsport Engineering"},
};

// Copies the rows of the parts into one vector, in the order given. The copies are shallow: Name,
// Caption and the other texts are pointers, so the strings of the parts must live as long as the
// joined table.
std::vector<tMenuEntry> Joined(std::initializer_list<std::span<const tMenuEntry>> parts) {
  std::vector<tMenuEntry> all;
  // An empty part adds nothing and needs no special case. The next part starts with its own level
  // 0 row, so the nesting of one part does not run into the next.
  for (std::span<const tMenuEntry> part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

// The span points into the static vector, which is never changed once built, so callers may keep
// it while the program runs normally.
std::span<const tMenuEntry> MainMenuTable() {
  // Built on the first call and reused afterwards. Waiting for that call also avoids depending on
  // the order in which the source files initialise their static data. The order of the list is the
  // order of the menus in the bar, so a new part must be inserted at its place, not just appended.
  static const std::vector<tMenuEntry> table =
      Joined({FilesMenuTable(), EditMenuTable(), BuildMenuTable(), ComputeMenuTable(), AnalysisMenuTable(),
              ResultsMenuTable(), ViewMenuTable(), UtilityMenuTable()});
  return table;
}

// The popups come from a single constant array, so nothing is joined or copied here; the array has
// static lifetime and the returned span stays valid.
std::span<const tMenuEntry> PopupMenuTable() { return kPopups; }
