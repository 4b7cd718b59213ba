/*
 * Runs the Utility menu's option items from one table: each row names a setting, the value to
 * store and what has to follow. RunOptionItem stores the value and Follow refreshes the menus,
 * then recomputes, redraws or rebuilds as the row asks. The solver switches and the choice between
 * steering wheel degrees and rack travel need more than a stored value and have their own
 * functions. The calculator items call whatever dialogs are installed.
 */
#include "mainwindow/utility/option_commands.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_check_sums.h"
#include "mainwindow/editing/edit_option_panels.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/utility/calculator_dialogs.h"
#include "platform/messages.h"

namespace {

using enum tOptionThen;

// The accessors below return addresses when called; the table holds the functions, which are
// constants, so it can be constexpr.
tProgramOptions& O() { return ProgramOptions; }
tMainWindowSettings& S() { return MainWindowSettings; }

// The settings the items store into, one accessor each.
tOptionSetting Velocity() { return &O().Velocity; }
tOptionSetting ToeSpan() { return &O().ToeSpan; }
tOptionSetting ErrorWarn() { return &O().ErrorWarn; }
tOptionSetting Ackermann() { return &O().Ackermann; }
tOptionSetting FAP2pct() { return &O().FAP2pct; }
tOptionSetting Incline() { return &S().Incline; }
tOptionSetting HalfTrack() { return &S().Track; }
tOptionSetting TrackAtHub() { return &S().Theight; }
tOptionSetting StockNames() { return &O().StockCarNames; }
tOptionSetting RideFactor() { return &S().ExtremeFactor; }
tOptionSetting FixtureShadow() { return &S().Fixture; }
// The one the solver reads.
tOptionSetting AuxAbsolute() { return &DisplayOptions.AuxLength; }
tOptionSetting SecondShock() { return &O().SecondShockNames; }
tOptionSetting LoadScale() { return &O().UseStaticLoad; }
tOptionSetting InstantCentreLength3rd() { return &O().InstantCenterLengthOption; }
tOptionSetting ShortFilename() { return &S().ShortName; }
tOptionSetting MaxIterations() { return &O().MaxIterations; }

// Rows with the same accessor form one choice, and the row whose value equals the stored one is
// checked. A stored value without a row, such as 60 for MaxIterations, leaves the whole group
// unchecked.
constexpr tOptionItem kItems[] = {
    {"UtilityMotionRatioUSmenu", Velocity, 0, Recompute},
    {"UtilityMotionRatioUKmenu", Velocity, 1, Recompute},
    {"UtilityToeMeasureDegreesMenu", ToeSpan, 0, Recompute},
    {"UtilityToeMeasureSpanMenu", ToeSpan, 1, Recompute},
    {"UtilityErrorWarningAllMenu", ErrorWarn, 0, Menus},
    {"UtilityErrorWarningParallelMenu", ErrorWarn, 1, Menus},
    {"UtilityErrorWarningLevel2menu", ErrorWarn, 2, Menus},
    {"UtilityErrorWarningLevel3menu", ErrorWarn, 3, Menus},
    {"UtilityErrorWarningLevel4menu", ErrorWarn, 4, Menus},
    {"UtilityErrorWarningLevel5menu", ErrorWarn, 5, Menus},
    {"UtilityErrorWarningLevel6menu", ErrorWarn, 6, Menus},
    {"UtilityErrorWarningLevel7menu", ErrorWarn, 7, Menus},
    {"UtilityErrorWarningLevel8menu", ErrorWarn, 8, Menus},
    {"UtilityErrorWarningNoneMenu", ErrorWarn, 9, Menus},
    {"UtilityAckermannToesteerMenu", Ackermann, 0, Recompute},
    {"UtilityAckermannNetsteerMenu", Ackermann, 1, Recompute},
    {"UtilityAckermannBothMenu", Ackermann, 2, Recompute},
    {"UtilityFAP2drideMenu", FAP2pct, 0, Recompute},
    {"UtilityFAP2percentMenu", FAP2pct, 1, Recompute},
    {"UtilityEditCheckSumMenu", Incline, 0, OptionsPanel},
    {"UtilityEditInclineMenu", Incline, 1, OptionsPanel},
    {"UtilityFullTrackMenu", HalfTrack, 0, EditPanel},
    {"UtilityHalfTrackMenu", HalfTrack, 1, EditPanel},
    {"UtilityTrackHeightGround", TrackAtHub, 0, EditPanel},
    {"UtiltiyTrackHeightHub", TrackAtHub, 1, EditPanel},
    {"UtilityNameRoadMenu", StockNames, 0, NeedSolve},
    {"UtilityNameStockMenu", StockNames, 1, NeedSolve},
    {"UtilityExtremeFactor1", RideFactor, 1, Menus},
    {"UtilityExtremeFactor2", RideFactor, 2, Menus},
    {"UtilityExtremeFactor4", RideFactor, 4, Menus},
    {"UtilityFixtureShadow", FixtureShadow, 1, Recompute},
    {"UtilityFixtureSimple", FixtureShadow, 0, Recompute},
    {"UtilityAuxMeasureDisplace", AuxAbsolute, 0, Recompute},
    {"UtilityAuxMeasureAbsolute", AuxAbsolute, 1, Recompute},
    {"UtilityShock2Shock2", SecondShock, 1, Recompute},
    {"UtilityShock2DataPoten", SecondShock, 0, Recompute},
    {"UtilityLoadCornerScaleMenu", LoadScale, 1, Recompute},
    {"UtilityLoadCornerZeroMenu", LoadScale, 0, Recompute},
    {"UtilityIClengthNoMenu", InstantCentreLength3rd, 0, Recompute},
    {"UtilityIClength3rdMenu", InstantCentreLength3rd, 1, Recompute},
    {"UtilityFilenameShort", ShortFilename, 1, Redraw},
    {"UtilityFilenameFull", ShortFilename, 0, Redraw},
    {"UtilitySetMaxIter10", MaxIterations, 10, Menus},
    {"UtilitySetMaxIter20", MaxIterations, 20, Menus},
    {"UtilitySetMaxIter30", MaxIterations, 30, Menus},
    {"UtilitySetMaxIter40", MaxIterations, 40, Menus},
    {"UtilitySetMaxIter50", MaxIterations, 50, Menus},
    {"UtilitySetMaxIter80", MaxIterations, 80, Menus},
    {"UtilitySetMaxIter100", MaxIterations, 100, Menus},
    {"UtilitySetMaxIter150", MaxIterations, 150, Menus},
    {"UtilitySetMaxIter200", MaxIterations, 200, Menus},
};

constexpr int kEditScreen = 7;

bool FileOpen() { return MainWindowState.nGeoFiles >= 1; }
// The screen number alone is not enough, as the edit panel's follow-ups work on an open file.
bool Editing() { return MainWindowState.CurrentForm == kEditScreen && FileOpen(); }

// The setting holds a pointer to one of several types, and the value is cast to the type pointed
// at. Should that be a bool, 0 and 1 become false and true, and Stored reads them back as 0 and 1
// for the comparison with the table.
void Store(const tOptionSetting& setting, std::int32_t value) {
  std::visit([value](auto* target) { *target = static_cast<std::remove_pointer_t<decltype(target)>>(value); }, setting);
}

std::int32_t Stored(const tOptionSetting& setting) {
  return std::visit([](auto* target) { return static_cast<std::int32_t>(*target); }, setting);
}

void RebuildEditPanel(tMainWindowHooks& hooks) {
  // The edit number is noted before the file is opened for editing again and set afterwards, so
  // the user stays at the same place. If the reopening fails, the panel is left alone.
  const int kept = MainWindowState.EditNumber;
  if (!EditFeatureFile(hooks)) return;
  SetEditNumber(kept, hooks);
  hooks.PrepareEditPanel();
}

void Follow(tOptionThen then, tMainWindowHooks& hooks) {
  // This runs for every kind of follow-up, as the check marks depend on the value just stored.
  hooks.PrepareMenus();
  switch (then) {
    case Menus: break;
    case Recompute:
      // A negative CurrentCompute means there is no computation to repeat, so the new setting is
      // merely stored.
      if (FileOpen() && MainWindowState.Compute.CurrentCompute >= 0) GEOkeyboardCompute(hooks);
      break;
    case EditPanel:
      if (Editing()) RebuildEditPanel(hooks);
      break;
    case OptionsPanel:
      // Outside the edit screen nothing is refreshed here; the stored setting remains in force.
      if (Editing()) {
        UpdateEditCheckSums();
        UpdateComboBoxes();
        hooks.ShowEditPanel();
      }
      break;
    // This only flags that a solve is needed; nothing is computed at this point.
    case NeedSolve: hooks.SetNeedSolve(true); break;
    case Redraw:
      if (FileOpen()) GEOdisplaySuspension(true, hooks);
      break;
  }
}

// A switch of the solver: every file is computed again with it.
void ToggleAndRecompute(bool& setting, tMainWindowHooks& hooks) {
  setting = !setting;
  hooks.PrepareMenus();
  if (!FileOpen()) return;
  // The files are marked before the compute command starts, so that none is passed over as already
  // solved.
  DudiAllFilesForRecompute();
  DoComputeButton(hooks);
}

// The steering input becomes `to` when the current file has solved a `from` worth
// converting; the message names both with the units of `to`.
void ConvertSteeringInput(double from, double to, const std::string& fromWords, const std::string& toUnits,
                          tMainWindowHooks& hooks) {
  // The test uses the size of the value, so -2 is converted while 0.0005 leaves the steering input
  // alone and shows no message.
  if (std::abs(from) <= 0.001) return;
  auto& st = MainWindowState;
  st.Compute.Steer = to;
  const bool live = st.EditsLive;
  // EditsLive is off while the boxes are refilled, so that the program's own changes to them are
  // not taken for the user's.
  st.EditsLive = false;
  hooks.ShowKeyboardValues();
  // The former value goes back rather than true, as the caller may already have had the edits
  // switched off.
  st.EditsLive = live;
  platform::ShowMessage(fromWords + RealToText10(from) + " changed to " + RealToText10(to) + toUnits);
}

// nGeoFeature must name an open file; both callers test FileOpen first.
const TSuspensionGeometryRecord& CurrentRecord() {
  return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
}

}  // namespace

std::span<const tOptionItem> OptionItems() { return kItems; }

bool OptionItemChecked(const tOptionItem& item) { return Stored(item.Setting()) == item.Value; }

void RunOptionItem(const tOptionItem& item, tMainWindowHooks& hooks) {
  // The redraw's items are file-name choices made while the window fills its boxes.
  if (item.Then == Redraw && !MainWindowState.EditsLive) return;
  // The value must be stored first, because the follow-up reads the settings for the check marks
  // and the computation.
  Store(item.Setting(), item.Value);
  Follow(item.Then, hooks);
}

void ToggleNewTwist(tMainWindowHooks& hooks) {
  if (MainWindowState.EditsLive) ToggleAndRecompute(O().NewTwist, hooks);
}

void ToggleNewSteer(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  // The setting is read before it is toggled, so the warning appears only when the option is being
  // switched on. It offers no way back: the switch follows in either case.
  if (!O().UseNewSteer)
    platform::ShowMessage(platform::Lines(
        {"Warning: The New Steer option is not yet complete", "It should only be used by the programmer."}));
  ToggleAndRecompute(O().UseNewSteer, hooks);
}

void SteeringWheelDegreesClick(tMainWindowHooks& hooks) {
  // The input is converted only on a real change of unit; choosing the item again must not replace
  // a value typed since. With a solved travel of 1.5 and an angle of 90, the input becomes 90.
  if (!O().SystemSteeringBox && FileOpen()) {
    const TSuspensionGeometryRecord& g = CurrentRecord();
    ConvertSteeringInput(g.Steer_Posit, g.Steer_Angle, "Current steering travel of ", " degrees.", hooks);
  }
  O().SystemSteeringBox = true;
  hooks.PrepareMenus();
  // The flag is raised even when nothing was converted.
  hooks.SetNeedSolve(true);
}

void RackTravelClick(tMainWindowHooks& hooks) {
  // The reverse of SteeringWheelDegreesClick: the solved angle is the value left behind and the
  // solved travel the new input, so 90 degrees become 1.5 in the same example. The unit in the
  // message follows the file, not the program's setting.
  if (O().SystemSteeringBox && FileOpen()) {
    const TSuspensionGeometryRecord& g = CurrentRecord();
    ConvertSteeringInput(g.Steer_Angle, g.Steer_Posit, "Current steering angle of ",
                         g.Metric_Units ? " mm." : " inches.", hooks);
  }
  O().SystemSteeringBox = false;
  hooks.PrepareMenus();
  hooks.SetNeedSolve(true);
}

void ToeSpanExampleClick() {
  // An empty std::function tests false, and calling it would throw, so an item without an
  // installed dialog does nothing. The example's values are collected at each click and so reflect
  // the file that is current then.
  if (const auto& open = InstalledCalculatorDialogs().ToeSpan) open(CurrentToeSpanExample());
}

void BoxRatioExampleClick() {
  if (const auto& open = InstalledCalculatorDialogs().BoxRatio) open();
}

void BallJointClick() {
  if (const auto& open = InstalledCalculatorDialogs().BallJoint) open();
}
