#include "mainwindow/jig_tools/jig_edit_commands.h"

#include <string>

#include "geometry/geometry_unit.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

tMainWindowState& St() { return MainWindowState; }

// The current file, or null having said why there is none.
tGeometryUnit* CurrentFileOrSay() {
  if (St().nGeoFiles < 1) {
    platform::ShowMessage("There are no files Open");
    return nullptr;
  }
  if (St().nGeoFeature < 1 || St().nGeoFeature > St().nGeoFiles) {
    platform::ShowMessage("Choose the file to work on first.");
    return nullptr;
  }
  return &St().GeoFile(St().nGeoFeature);
}

struct tJigGroup {
  bool (tGeometryUnit::*abandon)(bool);
  int firstEdit, lastEdit;  // the jig edits that show this group's jigs
  const char* none;         // said when the file has none of them
};
constexpr tJigGroup kDoubleAarm{&tGeometryUnit::AbandonJigDoubleAarm, 201, 209,
                                "The current file has no upright or A-arm jigs to reset."};
constexpr tJigGroup kBellCrank{&tGeometryUnit::AbandonJigBellCrank, 211, 212,
                               "The current file has no push-pull rod or bell-crank jigs to reset."};

bool HasJigs(const TSuspensionGeometryRecord& g, const tJigGroup& group) {
  if (group.firstEdit == kBellCrank.firstEdit)
    return g.Have_RightPushPull || g.Have_LeftPushPull || g.Have_RightBellCrank || g.Have_LeftBellCrank;
  return g.Have_RightFix || g.Have_LeftFix || g.Have_RightUpper || g.Have_LeftUpper || g.Have_RightLower ||
         g.Have_LeftLower;
}

// Gives up the group's jigs after the question; true when they were given up.
bool ResetJigs(const tJigGroup& group, tMainWindowHooks& hooks) {
  tGeometryUnit* unit = CurrentFileOrSay();
  if (!unit) return false;
  if (!HasJigs(unit->Geometry(), group)) {
    platform::ShowMessage(group.none);
    return false;
  }
  if (!(unit->*group.abandon)(true)) return false;
  // An edit of the jigs just given up has nothing left to show: it is computed and ended.
  const int n = St().EditNumber;
  if (St().EditJigMode >= 1 && n >= group.firstEdit && n <= group.lastEdit) {
    SetEditJigMode(0, hooks);
    DoEditCompute(true, hooks);
  }
  return true;
}

// The current file when it has the part a setup needs; null, having said why, otherwise.
tGeometryUnit* FileWithPart(bool (*hasPart)(const TSuspensionGeometryRecord&), const char* lacking) {
  tGeometryUnit* unit = CurrentFileOrSay();
  if (unit && !hasPart(unit->Geometry())) {
    platform::ShowMessage(lacking);
    return nullptr;
  }
  return unit;
}

bool HasPushRod(const TSuspensionGeometryRecord& g) { return g.Want_Shock_Pivot && !g.RearAxle_Type; }
bool HasSteering(const TSuspensionGeometryRecord& g) { return !g.RearAxle_Type; }
bool IsSolidAxle(const TSuspensionGeometryRecord& g) { return g.RearAxle_Type; }

template <int n>
void OpenMode(tMainWindowHooks& hooks) {
  OpenJigEditMode(n, hooks);
}

}  // namespace

void JigResetDoubleAarmClick(tMainWindowHooks& hooks) { ResetJigs(kDoubleAarm, hooks); }

void JigResetBellCrankClick(tMainWindowHooks& hooks) { ResetJigs(kBellCrank, hooks); }

void ReCreateJigsClick(tMainWindowHooks& hooks) {
  if (!ResetJigs(kDoubleAarm, hooks)) return;
  if (St().EditNumber >= 1) DoEditCompute(true, hooks);
}

void SetupPushRodClick(tMainWindowHooks& hooks) {
  if (FileWithPart(HasPushRod, "The current file has no push-rod or pull-rod to set up."))
    OpenJigEditMode(kSetupPushRodEdit, hooks);
}

void SetupSteeringClick(tMainWindowHooks& hooks) {
  if (!FileWithPart(HasSteering, "A solid rear axle has no steering tie rod to set up.")) return;
  // The editing starts before the number is chosen, so that the setup rows are the
  // first the edit screen shows.
  EditFeatureFile(hooks);
  SetEditNumber(kSetupSteeringEdit, hooks);
  hooks.PrepareEditPanel();
  platform::ShowMessage("Type the setup move of the steering tie rod's inboard point, then compute.");
}

void SetupRearaxleClick(tMainWindowHooks& hooks) {
  if (FileWithPart(IsSolidAxle, "The current file is not a solid rear axle."))
    OpenJigEditMode(kSetupRearaxleEdit, hooks);
}

std::span<const tJigScreenItem> JigScreenItems() {
  static constexpr tJigScreenItem kItems[] = {
      {"EditPartsJigUpright", 203, OpenMode<203>},
      {"EditPartsJigLower", 201, OpenMode<201>},
      {"EditPartsJigUpper", 202, OpenMode<202>},
      {"EditPartsJigPushPullRod", 211, OpenMode<211>},
      {"EditPartsJigBellCrank", 212, OpenMode<212>},
      {"EditPartsJigDragLink", 213, OpenMode<213>},
      {"EditPartsJigCrossTie", 214, OpenMode<214>},
      {"EditPartsJigPitmanArm", 215, OpenMode<215>},
      {"EditPartsJigRearaxle", 221, OpenMode<221>},
      {"EditPartsJigRearLinks", 222, OpenMode<222>},
      {"EditPartsSetupUpright", 208, OpenMode<208>},
      {"EditPartsSetupLower", 206, OpenMode<206>},
      {"EditPartsSetupUpper", 207, OpenMode<207>},
      {"EditPartsSetupBellCrank", kSetupPushRodEdit, SetupPushRodClick},
      {"EditPartsSetupSteering", kSetupSteeringEdit, SetupSteeringClick},
      {"EditPartsVuduzIdiraxle", kSetupRearaxleEdit, SetupRearaxleClick},
  };
  return kItems;
}
