// The Parts and Old_Parts menus' items: the current file picked and edited, the two-point
// parts (springs, shocks, data pots, rear links, the lateral link, the tie rod) and the
// upright opened in their editors, the notices of the parts without an editor, and the
// items this version leaves out.

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/analysis_menu/part_editors.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr const char* kNoFile = "There are no files Open";

// The points of the two-point parts that only the menus name.
enum : int { kTieRodOuter = 8, kTieRodInner = 9, kDragLinkTieRod = 55, kLowerLinkFront = 8, kLowerLinkRear = 9,
             kUpperLinkFront = 1, kUpperLinkRear = 5, kPanhardChassis = 72, kPanhardAxle = 71 };
// The attachment codes handed with them: the hub, the rear axle, none.
enum : int { kOnHub = 1, kOnRearAxle = 9, kOnNothing = -1 };

const TSuspensionGeometryRecord& Current() {
  return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
}

template <int n>
void PickFile(tMainWindowHooks& hooks) {
  if (MainWindowState.nGeoFiles == 0) return platform::ShowMessage("File " + std::to_string(n) + " is not Open");
  if (SetFeatureFile(n, hooks)) EditFeatureFile(hooks);
}

template <tTwoPointMember member, int sides>
void Member(tMainWindowHooks& hooks) {
  EditTwoPointMember(member, sides, hooks);
}

template <int first, int second, int sides, int attach>
void TwoPoints(tMainWindowHooks& hooks) {
  if (!CurrentFileReady(kNoFile)) return;
  ProcessPart2points(first, second, sides, attach, hooks);
}

// The tie rod ends at the drag link's tie-rod point on a drag-link file.
template <int sides>
void TieRod(tMainWindowHooks& hooks) {
  if (!CurrentFileReady(kNoFile)) return;
  if (Current().DragLink_Type) return ProcessPart2points(kTieRodOuter, kDragLinkTieRod, sides, kOnNothing, hooks);
  ProcessPart2points(kTieRodOuter, kTieRodInner, sides, kOnHub, hooks);
}

// The lateral link of a solid axle located by a rod (neither a Watt's link nor none).
void LateralLink(tMainWindowHooks& hooks) {
  if (!CurrentFileReady(kNoFile)) return;
  const TSuspensionGeometryRecord& g = Current();
  if (!g.RearAxle_Type || g.WattsPivot_Type || g.NoLateral_Type)
    return platform::ShowMessage("This suspension does not have a lateral link");
  ProcessPart2points(kPanhardChassis, kPanhardAxle, 1, kOnNothing, hooks);
}

template <int sides>
void Upright(tMainWindowHooks& hooks) {
  if (!CurrentFileReady(kNoFile)) return;
  ProcessPartUpright(sides, hooks);
}

template <int sides>
void Adjust(tMainWindowHooks&) {
  if (!CurrentFileReady(kNoFile)) return;
  platform::ShowMessage("ProcessPartAdjust not available");
}

void Rearaxle(tMainWindowHooks&) {
  if (CurrentFileReady(kNoFile)) platform::ShowMessage("Edit Parts: Rearaxle");
}

void Watts(tMainWindowHooks&) {
  if (CurrentFileReady(kNoFile)) platform::ShowMessage("Edit Parts: Watts");
}

// The coordinate systems dialog of the Edit menu, which the Parts menu names too: the
// dialog, not a help topic about it.
void CoordinateSystems(tMainWindowHooks& hooks) { OpenAnalysisRow(*FindAnalysisRow("EditCoords"), hooks); }

void ShowJig(tMainWindowHooks&) { platform::ShowMessage("Show JIG not available without Vererodevo"); }

using enum tTwoPointMember;
constexpr const char* kTwoPoints = "TGeoEdit2pointsForm";
constexpr const char* kUpright = "TGeoEditFixtureForm";
constexpr const char* kCoordinates = "TGeoCoordsForm";
constexpr const char* kUprightEditor = "upright, hub, wheel and tire editor";

const tMenuCommand kCommands[] = {
    {"EditPartsPickFile1", PickFile<1>, {}},
    {"EditPartsPickFile2", PickFile<2>, {}},
    {"EditPartsPickFile3", PickFile<3>, {}},
    {"EditPartsPickFile4", PickFile<4>, {}},
    {"EditPartsPickFile5", PickFile<5>, {}},
    {"EditPartsSpringBothMenu", Member<Spring, 0>, {kTwoPoints}},
    {"EditPartsSpringRightMenu", Member<Spring, 1>, {kTwoPoints}},
    {"EditPartsSpringLeftMenu", Member<Spring, 2>, {kTwoPoints}},
    {"EditPartsShockBothMenu", Member<Shock, 0>, {kTwoPoints}},
    {"EditPartsShockRightMenu", Member<Shock, 1>, {kTwoPoints}},
    {"EditPartsShockLeftMenu", Member<Shock, 2>, {kTwoPoints}},
    {"EditPartsDataPotBothMenu", Member<DataPot, 0>, {kTwoPoints}},
    {"EditPartsDataPotRightMenu", Member<DataPot, 1>, {kTwoPoints}},
    {"EditPartsDataPotLeftMenu", Member<DataPot, 2>, {kTwoPoints}},
    {"EditPartsRearaxleMenu", Rearaxle, {}},
    {"EditPartsRearLowerLinksBothMenu", TwoPoints<kLowerLinkFront, kLowerLinkRear, 0, kOnHub>, {kTwoPoints}},
    {"EditPartsRearLowerLinkRightMenu", TwoPoints<kLowerLinkFront, kLowerLinkRear, 1, kOnHub>, {kTwoPoints}},
    {"EditPartsRearLowerLinkLeftMenu", TwoPoints<kLowerLinkFront, kLowerLinkRear, 2, kOnHub>, {kTwoPoints}},
    {"EditPartsRearUpperLinksBothMenu", TwoPoints<kUpperLinkFront, kUpperLinkRear, 0, kOnRearAxle>, {kTwoPoints}},
    {"EditPartsRearUpperLinkRightMenu", TwoPoints<kUpperLinkFront, kUpperLinkRear, 1, kOnRearAxle>, {kTwoPoints}},
    {"EditPartsRearUpperLinkLeftMenu", TwoPoints<kUpperLinkFront, kUpperLinkRear, 2, kOnRearAxle>, {kTwoPoints}},
    {"EditPartsLateralLinkMenu", LateralLink, {kTwoPoints}},
    {"EditPartsWattsLinkMenu", Watts, {}},
    {"EditPartsCoords", CoordinateSystems, {kCoordinates}},
    // Old_Parts
    {"EditOldPartsAssembleBothMenu", nullptr, {}},
    {"EditOldPartsAssembleRightMenu", nullptr, {}},
    {"EditOldPartsAssembleLeftMenu", nullptr, {}},
    {"EditOldPartsJigMenu", ShowJig, {}},
    {"EditOldPartsAdjustBothMenu", Adjust<0>, {}},
    {"EditOldPartsAdjustRightMenu", Adjust<1>, {}},
    {"EditOldPartsAdjustLeftMenu", Adjust<2>, {}},
    {"EditOldPartsUprightBothMenu", Upright<0>, {kUpright}, kUprightEditor},
    {"EditOldPartsUprightRightMenu", Upright<1>, {kUpright}, kUprightEditor},
    {"EditOldPartsUprightLeftMenu", Upright<2>, {kUpright}, kUprightEditor},
    {"EditOldPartsLowerBothMenu", nullptr, {}},
    {"EditOldPartsLowerRightMenu", nullptr, {}},
    {"EditOldPartsLowerLeftMenu", nullptr, {}},
    {"EditOldPartsUpperBothMenu", nullptr, {}},
    {"EditOldPartsUpperRightMenu", nullptr, {}},
    {"EditOldPartsUpperLeftMenu", nullptr, {}},
    {"EditOldPartsSteerBothMenu", TieRod<0>, {kTwoPoints}},
    {"EditOldPartsSteerRightMenu", TieRod<1>, {kTwoPoints}},
    {"EditOldPartsSteerLeftMenu", TieRod<2>, {kTwoPoints}},
};

}  // namespace

std::span<const tMenuCommand> PartsMenuCommands() { return kCommands; }
