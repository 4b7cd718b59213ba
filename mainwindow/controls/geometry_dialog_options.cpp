/*
 * Keeps the dialog's edits in a working copy apart from the program's options. Loading and storing
 * run one field list in opposite directions, and the combination strings are decoded into and
 * encoded from that same copy. FinishGeometryDialog works from the program's record and never
 * reads the working copy, so StoreDialogOptions has to run before it for an accepted choice to
 * reach the views and the current file.
 */
#include "mainwindow/controls/geometry_dialog_options.h"

#include "core/small_dialogs.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/program_state.h"

tGeometryDialogState GeometryDialogState;

namespace {

// The initializer runs for its effect: it registers the reset of the dialog state, and the
// constant itself is not read.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { GeometryDialogState.Reset(); });

using R = TGeoDisplayOptionsRecord;

constexpr std::size_t kHighlightLength = 8;

// Pairs count from 1, so pair 1 is element 0. The caller keeps n at 1 or above, as 0 would turn
// into the largest std::size_t.
std::string& FirstString(int n) { return MainWindowSettings.GeoCombo[static_cast<std::size_t>(n - 1)]; }

// The fields the dialog shows, from one record into another.
void CopyShownFields(const R& from, R& into) {
  // A field missing from these lists is neither loaded nor stored, so a new control of the dialog
  // needs its field added here.
  into.Data = from.Data;
  for (bool R::*field : {&R::vSecond, &R::vRotate, &R::Frame, &R::pByFile, &R::pShowID}) into.*field = from.*field;
  for (int R::*field :
       {&R::vCamber, &R::vSteer, &R::vNetSt, &R::vScrub, &R::vNetSc, &R::vIC, &R::vRC, &R::vJack, &R::vSVSA,
        &R::vSpring, &R::vShock, &R::vData, &R::vBar, &R::vPlunge, &R::vClear, &R::vCaster, &R::vKingpin,
        &R::Layout, &R::HighWidth, &R::Sketch, &R::Vehicle, &R::Back, &R::RimSketch})
    into.*field = from.*field;
  for (int R::*field :
       {&R::SketchOption_Roof, &R::SketchOption_Chassis, &R::SketchOption_Helmet, &R::SketchOption_Ground,
        &R::SketchOption_Tire, &R::SketchOption_Upright, &R::SketchOption_UppAarm, &R::SketchOption_LowAarm,
        &R::SketchOption_Steering, &R::SketchOption_DragLink, &R::SketchOption_Spring, &R::SketchOption_Shock,
        &R::SketchOption_DataPot, &R::SketchOption_Bar, &R::SketchOption_Pivot, &R::SketchOption_Rod,
        &R::SketchOption_Plunge, &R::SketchOption_Rearaxle, &R::SketchOption_TruckArm, &R::SketchOption_Panhard,
        &R::SketchOption_Ack, &R::SketchOption_IC, &R::SketchOption_RC, &R::SketchOption_TC, &R::SketchOption_SVSA})
    into.*field = from.*field;
  for (int R::*field :
       {&R::SketchColor_Roof, &R::SketchColor_Chassis, &R::SketchColor_Helmet, &R::SketchColor_Ground,
        &R::SketchColor_Tire, &R::SketchColor_Rim, &R::SketchColor_Upright, &R::SketchColor_Steering,
        &R::SketchColor_DragLink, &R::SketchColor_Spring, &R::SketchColor_Shock, &R::SketchColor_DataPot,
        &R::SketchColor_Bar, &R::SketchColor_Pivot, &R::SketchColor_Rod, &R::SketchColor_Plunge,
        &R::SketchColor_Rearaxle, &R::SketchColor_TruckArm, &R::SketchColor_Panhard, &R::SketchColor_Ack,
        &R::SketchColor_IC, &R::SketchColor_RC, &R::SketchColor_TC, &R::SketchColor_SVSA})
    into.*field = from.*field;
  into.vScale = from.vScale;
  into.pBaseCar = from.pBaseCar;
  // At most the first 8 characters are taken over; a shorter or empty text is copied as it is.
  into.Highlight = from.Highlight.substr(0, kHighlightLength);
}

}  // namespace

void LoadDialogOptions() { CopyShownFields(DisplayOptions.GeoDisplayOptions, GeometryDialogState.Working.Display); }

void StoreDialogOptions() {
  CopyShownFields(GeometryDialogState.Working.Display, DisplayOptions.GeoDisplayOptions);
  // What was accepted here is in force at the next start too.
  RenewCurrentStrings();
}

bool RecallComboString(int n) {
  tOptionStringReport report;
  const bool read = DecodeComboString(FirstString(n), GeometryDialogState.Working, report);
  // Shown before the return in both cases, so a string that gave nothing still gets its report.
  report.Show();
  return read;
}

bool SaveComboString(int n) {
  // The dialog opens with the name taken from the present string; the pair is written only after
  // it returned true.
  std::string name = CombinationName(FirstString(n));
  if (!InputNameDialog("Save Geometry Combination #" + std::to_string(n), "", name)) return false;
  FirstString(n) = NamedCombination(name, EncodeComboString(GeometryDialogState.Working));
  return true;
}

// Checked, an option of 3 stays 3 and one of 0 becomes 1. Unchecking 3 gives 0, so checking it
// again gives 1: the earlier way of drawing is not remembered.
void ApplyPartCheck(int& option, bool checked) {
  if (!checked)
    option = 0;
  else if (option < 1)
    option = 1;
}

void FinishGeometryDialog(const tGeometryDialogOutcome& outcome, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // Left without Accept, the dialog changed nothing.
  if (!outcome.Accepted) return;
  st.DudiRcOn = outcome.DudiRC;
  if (st.DudiRcOn) hooks.DudiRcAllFiles();
  ApplyDisplayOptions();
  if (st.nGeoFiles < 1) return;
  // With files open but none current, the sketch system is left alone and the computation below
  // still runs.
  if (st.nGeoFeature >= 1) {
    const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    st.GeoFile(st.nGeoFeature).SetSketchSystem(o.Sketch, o.Vehicle);
  }
  // CurrentCompute is read only after GEOprepareCompute returned true, so a value set by that call
  // counts; a negative one computes nothing.
  if (GEOprepareCompute(hooks) && st.Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(st.Compute.CurrentCompute, "DoGeometryDialog", hooks);
}
