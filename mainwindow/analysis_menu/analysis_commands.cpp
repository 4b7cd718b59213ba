// The Analysis menu's items with more than the common procedure: the choices between two
// dialogs, the pitch centre's pair of files, the live axle's rear file, the bell-crank
// family with its questions and its reverse-rotation report, the torvane notice, the
// overlay's solve after it closes, the notices that need no dialog and the steps of the
// vehicle-dynamics explanation.

#include <string>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/analysis_menu/ride_roll_stiffness.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/solid_model_ready.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "views/vehicle_dynamics_state.h"

namespace {

tMainWindowState& St() { return MainWindowState; }

const TSuspensionGeometryRecord& Current() { return St().GeoFile(St().nGeoFeature).Geometry(); }

// Opens the row of `item` that opens `dialog`.
void OpenRow(const char* item, const char* dialog, tMainWindowHooks& hooks) {
  OpenAnalysisRow(*FindAnalysisRow(item, dialog), hooks);
}

void OpenRow(const char* item, tMainWindowHooks& hooks) { OpenAnalysisRow(*FindAnalysisRow(item), hooks); }

// ---- choices between two dialogs ----

void AnalysisInstantCenter(tMainWindowHooks& hooks) {
  constexpr const char* kItem = "AnalysisInstantCenter";
  if (!CurrentFileReady(FindAnalysisRow(kItem)->NoFile)) return;
  OpenRow(kItem, Current().RearAxle_Type ? "TGeoRearAxleForcesForm" : "TInsCenAnalysisForm", hooks);
}

void AnalysisHalfshaft(tMainWindowHooks& hooks) {
  constexpr const char* kItem = "AnalysisHalfshaft";
  const tAnalysisRow& row = *FindAnalysisRow(kItem);
  if (!CurrentFileReady(row.NoFile)) return;
  if (!AnalysisSuits(row.Checks[0], Current())) return platform::ShowMessage(AnalysisRefusal(row, 0, Current()));
  OpenRow(kItem, Current().RearAxle_Type ? "TDriveshaftForm" : "THalfshaftForm", hooks);
}

void AnalysisWattsLink(tMainWindowHooks& hooks) {
  constexpr const char* kItem = "AnalysisWattsLink";
  if (!CurrentFileReady(FindAnalysisRow(kItem)->NoFile)) return;
  const TSuspensionGeometryRecord& g = Current();
  if (!g.RearAxle_Type)
    return platform::ShowMessage("RazOvuva  Watts-Link and Panhard-rod only apply to solid rear axle suspensions.");
  if (g.WattsPivot_Type) return OpenRow(kItem, "TGeoWattsLinkForm", hooks);
  if (g.NoLateral_Type) return platform::ShowMessage("The No-Lateral type does not have a lateral control.");
  OpenRow(kItem, "TGeoPanhardForm", hooks);
}

// ---- the pitch centre: a front record and a rear record ----

void ShowPitchCenter(const TSuspensionGeometryRecord& front, const TSuspensionGeometryRecord& rear,
                     tMainWindowHooks& hooks) {
  const tAnalysisRow& row = *FindAnalysisRow("AnalysisPitchCenter");
  tAnalysisRequest request;
  request.Record = front;
  request.RearRecord = rear;
  request.HaveRear = true;
  request.Font = hooks.DrawingFont();
  ShowAnalysisDialog(row.Dialog, request);
}

void AnalysisPitchCenter(tMainWindowHooks& hooks) {
  auto& st = St();
  // A current front file and a current rear file pair at once; the fit-forms option stays.
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles && st.nRearFeature >= 1 &&
      st.nRearFeature <= st.nRearFiles)
    return ShowPitchCenter(Current(), st.RearFile(st.nRearFeature).Geometry(), hooks);
  const tAnalysisRow& row = *FindAnalysisRow("AnalysisPitchCenter");
  if (st.nGeoFiles < 2) return platform::ShowMessage(row.NoFile);
  if (!CurrentFileReady(row.NoFile)) return;
  st.FitFormsToMain = false;
  const TSuspensionGeometryRecord& current = Current();
  const TSuspensionGeometryRecord& compare = st.GeoFile(st.nGeoFeature == 1 ? 2 : 1).Geometry();
  // A file that does not steer is a rear.
  if (current.NoSteering_Type) {
    if (compare.NoSteering_Type)
      return platform::ShowMessage("RazOvuva  The feature file is a rear: the compare file must be a front.");
    return ShowPitchCenter(compare, current, hooks);
  }
  if (!compare.NoSteering_Type)
    return platform::ShowMessage("RazOvuva  The feature file is a front: the compare file must be a rear.");
  ShowPitchCenter(current, compare, hooks);
}

// ---- the live axle works on the current rear file ----

void AnalysisLiveRearAxle(tMainWindowHooks& hooks) {
  auto& st = St();
  const tAnalysisRow& row = *FindAnalysisRow("AnalysisLiveRearAxle");
  if (st.nGeoFiles < 1 || st.nRearFiles < 1 || st.nRearFeature < 1 || st.nRearFeature > st.nRearFiles)
    return platform::ShowMessage(row.NoFile);
  OpenAnalysisRow(row, hooks, [&st](tAnalysisRequest& r) { r.Record = st.RearFile(st.nRearFeature).Geometry(); });
}

// ---- the bell-crank family ----

// The axis dialog: start mode false for the axis analysis, true for the rotation analysis.
void DoBellCrankAnalysis(bool rotation, tMainWindowHooks& hooks) {
  OpenAnalysisRow(*FindAnalysisRow("AnalysisBellCrankAxis"), hooks,
                  [rotation](tAnalysisRequest& r) { r.Option = rotation ? 1 : 0; });
}

void AnalysisBellCrankAxis(tMainWindowHooks& hooks) { DoBellCrankAnalysis(false, hooks); }
void AnalysisBellCrankDesign(tMainWindowHooks& hooks) { OpenRow("AnalysisBellCrankDesign", hooks); }

// The question comes before any check, also without a file.
bool WantsNewBellCrankForm(const char* oldForm) {
  return platform::AskYesNo(platform::Lines({"The new Bell Crank Analysis form is better than",
                                             std::string("the old ") + oldForm + " form",
                                             "Would you like the new Analysis form?"}),
                            true);
}

void AnalysisBellCrankRotation(tMainWindowHooks& hooks) {
  if (WantsNewBellCrankForm("Bell Crank Rotation angle")) return DoBellCrankAnalysis(true, hooks);
  OpenRow("AnalysisBellCrankRotation", hooks);
}

void AnalysisBellCrankOrig(tMainWindowHooks& hooks) {
  if (WantsNewBellCrankForm("Bell Crank (Push-rod/Pull-rod)")) return DoBellCrankAnalysis(false, hooks);
  OpenRow("AnalysisBellCrankOrig", hooks);
}

// The turns of both cranks at their rod ends and spring points, with their sums.
void AnalysisReverseRot(tMainWindowHooks&) {
  if (St().nGeoFiles < 1) return;
  if (!CurrentFileReady("")) return;
  const tGeometryUnit& file = St().GeoFile(St().nGeoFeature);
  const double rightW = file.BellCrankRotationAngle(true, true), rightV = file.BellCrankRotationAngle(true, false);
  const double leftW = file.BellCrankRotationAngle(false, true), leftV = file.BellCrankRotationAngle(false, false);
  platform::ShowMessage(platform::Lines({"Analysis: Reverse Rotation of Bell Crank",
                                         "Angle Right" + R15(rightW) + R15(rightV),
                                         "Angle Left " + R15(leftW) + R15(leftV), "AngleW sum " + R15(rightW + leftW),
                                         "AngleV sum " + R15(rightV + leftV)}));
}

// ---- the steering axis under the torvane's name ----

void AnalysisTorvane(tMainWindowHooks& hooks) {
  platform::ShowMessage(platform::Lines({"Analysis: Torvane NYI", "As an alternative, use VodUravaDaze as follows"}));
  OpenRow("AnalysisSteeringAxis", hooks);
}

// ---- the overlay solves every file again, accepted or not ----

void AnalysisOverlay3D(tMainWindowHooks& hooks) {
  // The overlay draws the solid model the files' last solution made: one switched on since
  // is made now, as for the shaded 3-D window.
  if (St().nGeoFiles >= 1) ReadySolidModels(hooks);
  if (OpenAnalysisRow(*FindAnalysisRow("AnalysisOverlay3D"), hooks) == tOpenResult::Refused) return;
  DudiAllFilesForRecompute();
  GEOkeyboardCompute(hooks);
}

// ---- notices ----

void AnalysisTorsionBar(tMainWindowHooks&) {
  platform::ShowMessage("Analysis: Torsion Bar not yet available");
}

void AnalysisRC4barPractice(tMainWindowHooks&) {
  if (St().nGeoFiles < 1)
    return platform::ShowMessage("RazOvuva  You must open a file before doing Roll Center 4-Bar Practice explanation");
  St().FitFormsToMain = false;
  platform::ShowMessage("Analysis: Roll-Center: 4-bar Practice not yet available");
}

// ---- the vehicle-dynamics explanation, drawn by the vehicle sketch ----

void ShowExplanationStep(int step, tMainWindowHooks& hooks) {
  VehicleDynamics.ExplanationFlag = 1;
  VehicleDynamics.ExplanationStep = step;
  GEOdisplaySuspension(true, hooks);
}

void AnalysisVehDynStart(tMainWindowHooks& hooks) { ShowExplanationStep(0, hooks); }
void AnalysisVehDynNext(tMainWindowHooks& hooks) { ShowExplanationStep(VehicleDynamics.ExplanationStep + 1, hooks); }

const tMenuCommand kCommands[] = {
    {"AnalysisInstantCenter", AnalysisInstantCenter, {"TInsCenAnalysisForm", "TGeoRearAxleForcesForm"}},
    {"AnalysisRC_4barPracticeMenu", AnalysisRC4barPractice, {}},
    {"AnalysisPitchCenter", AnalysisPitchCenter, {"TGeoPitchCenterForm"}},
    {"AnalysisLiveRearAxle", AnalysisLiveRearAxle, {"TGeoLiveAxleForm"}},
    {"AnalysisTorsionBar", AnalysisTorsionBar, {}},
    {"AnalysisBellCrankAxis", AnalysisBellCrankAxis, {"TGeoBellCrankAxisForm"}},
    {"AnalysisBellCrankDesign", AnalysisBellCrankDesign, {"TGeoBellCrankDesignForm"}},
    {"AnalysisBellCrankRotation", AnalysisBellCrankRotation, {"TGeoBellCrankAxisForm", "TGeoBellCrankRotationForm"}},
    {"AnalysisBellCrankOrig", AnalysisBellCrankOrig, {"TGeoBellCrankAxisForm", "TGeoBellCrankForm"}},
    {"AnalysisReverseRotMenu", AnalysisReverseRot, {}},
    {"AnalysisRideRollStiffnessMenu", AnalysisRideRollStiffness, {"TGeoStiffnessForm"}},
    {"AnalysisWattsLink", AnalysisWattsLink, {"TGeoWattsLinkForm", "TGeoPanhardForm"}},
    {"AnalysisTorvane", AnalysisTorvane, {"TSteerAxisForm"}},
    {"AnalysisHalfshaft", AnalysisHalfshaft, {"THalfshaftForm", "TDriveshaftForm"}},
    {"AnalysisOverlay3D", AnalysisOverlay3D, {"TGeoOverlayForm"}},
    {"AnalysisVehDynStart", AnalysisVehDynStart, {}},
    {"AnalysisVehDynNext", AnalysisVehDynNext, {}},
    {"AnalysisVehDynValidate", nullptr, {}},
    {"AnalysisVehDynRigid", nullptr, {}},
    {"AnalysisVehDynLoadCompare", nullptr, {}},
    {"AnalysisVehDynCG", nullptr, {}},
};

}  // namespace

std::span<const tMenuCommand> AnalysisMenuCommands() { return kCommands; }
