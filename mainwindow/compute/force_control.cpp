/*
 * Checks whether the chosen force options allow a computation, moves them between the program-wide
 * options and a working copy, and produces the text listing for one file. The menu command runs
 * the dialog it is handed on the current file and stores the dialog's answer about force vectors
 * in the compute state.
 */
#include "mainwindow/compute/force_control.h"

#include <cmath>
#include <ctime>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr double kSmallestInput = 0.001;

std::string DateAndTime() {
  const std::time_t now = std::time(nullptr);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  return text;
}

}  // namespace

std::vector<std::string> ForceNotReadyReasons(const tForceDisplayOptions& options) {
  std::vector<std::string> reasons;
  bool parts = false, input = false;
  for (const tFlagColor& member : options.Member) parts = parts || member.On;
  // The sign does not matter: -0.001 counts as an input, 0.0005 does not. One such value is
  // enough.
  for (const double value : options.Input) input = input || std::abs(value) >= kSmallestInput;
  if (!parts) reasons.push_back("You must select some PARTS, such as Upright or an A-arm");
  if (options.fSides < 1) reasons.push_back("You must select RIGHT, LEFT or BOTH sides");
  if (!input) reasons.push_back("You must specify an input FORCE or TORQUE");
  return reasons;
}

tForceDisplayOptions ForceOptionsIn() { return CurrentForceDisplay(); }

void ForceOptionsOut(const tForceDisplayOptions& options) {
  tForceDisplayOptions out = options;
  // These three are read from the live options, so older values in the working copy cannot
  // overwrite them.
  out.Amount = DisplayOptions.ShowForces_Amount;
  out.fVectors = DisplayOptions.ShowForces_Vectors;
  out.fSAEunits = DisplayOptions.ShowForces_SAEunits;
  ApplyForceDisplay(out);
}

std::vector<std::string> ComputeForceListing(tGeometryUnit& file) {
  TSuspensionGeometryRecord& g = file.Geometry();
  // The listing is copied from this list below, so it is emptied to keep lines of an earlier
  // computation out.
  g.tListForcces.clear();
  // The computation's own texts of one listing make one box.
  platform::GatheredMessages said;
  {
    // The route lasts to the end of this block, so it is gone before the gathered texts are shown.
    platform::ScopedMessageRoute route(said);
    file.ComputeForces(nullptr);
    file.ComputeForcesFinish(nullptr);
  }
  said.ShowGathered();
  std::vector<std::string> lines{"Force Computations for " + g.Suspension_File_Name, "Date and time " + DateAndTime()};
  lines.insert(lines.end(), g.tListForcces.begin(), g.tListForcces.end());
  return lines;
}

void ComputeForceMenuClick(tMainWindowHooks& /*hooks*/, const tForceControlDialog& dialog) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a file before doing Force Computations");
    return;
  }
  st.FitFormsToMain = false;
  bool vectors = false;
  // A cancelled dialog leaves the earlier vector setting in force.
  if (dialog(st.GeoFile(st.nGeoFeature), vectors)) st.Compute.ComputeForceVectors = vectors;
}
