/*
 * Measures how fast toe steer follows the steering input and turns that into an input limit kept
 * in ProgramOptions. The measurement borrows the keyboard steer and the shared limit option for
 * two trial solves, then puts both back before deciding. ClearHeldSteering and HeldSteeringNote
 * bracket a computation, reporting whether the limit held its input.
 */
#include "mainwindow/compute/steering_limit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kToeSteerRight = 5, kToeSteerLeft = 6;
constexpr double kNoChange = 0.001;
constexpr double kUtilityTarget = 30.0;  // degrees of toe steer

struct tToeSteers {
  double right = 0.0, left = 0.0;
};

// The toe steers of the current file after a computation at the keyboard's position.
tToeSteers SolvedToeSteers(tMainWindowHooks& hooks) {
  DoComputeButton(hooks);
  auto& st = MainWindowState;
  const std::vector<double>& r = st.GeoFile(st.nGeoFeature).Geometry().Results_Vector;
  // at() throws when the results vector is too short, rather than reading past its end.
  return {r.at(kToeSteerRight), r.at(kToeSteerLeft)};
}

// Guards the indexing of the current file in SolvedToeSteers.
bool FileOpen() {
  const auto& st = MainWindowState;
  return st.nGeoFiles >= 1 && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles;
}

}  // namespace

void LimitSteeringByToeSteer(bool ask, double target, tMainWindowHooks& hooks) {
  if (!FileOpen()) return;
  tSteerLimitOption& option = ProgramOptions.SteerLimitOption;
  const tSteerLimitOption before = option;
  // Measured on the free steering: a limit in force would hold the trial inputs and
  // understate the toe steer's change.
  option.Active = false;
  double& steer = MainWindowState.Compute.Steer;
  const double kept = steer;
  const tToeSteers base = SolvedToeSteers(hooks);
  // A step of exactly one makes the difference below a change per unit of steering.
  steer = kept + 1.0;
  const tToeSteers turned = SolvedToeSteers(hooks);
  const double change = std::max(std::fabs(turned.right - base.right), std::fabs(turned.left - base.left));
  // Puts back the whole option, so a change too small to use leaves the earlier limit as it was.
  option = before;
  if (change > kNoChange) {
    // Taken as linear from zero steer: if one unit turns the right wheel by 0.5 and the left by
    // 0.4 degrees, a target of 30 is reached at 30 / 0.5 = 60. The guard above keeps the divisor
    // away from zero.
    const double reached = target / change;
    const bool take = !ask || platform::AskYesNo(RealToText10(target) + " degrees of ToeSteer is reached at " +
                                                 RealToText10(reached) + platform::kLineBreak +
                                                 "Do you want to limit steering input?");
    option.Active = take;
    if (take) {
      option.Limit = reached;
      option.Target = target;
    }
  }
  // The steer goes back before the last solve, which then shows the user's own input under the
  // limit now in force.
  steer = kept;
  DoComputeButton(hooks);
  hooks.PrepareMenus();
}

void UtilityLimitSteerClick(tMainWindowHooks& hooks) {
  tSteerLimitOption& option = ProgramOptions.SteerLimitOption;
  if (!option.Active) {
    LimitSteeringByToeSteer(true, kUtilityTarget, hooks);
    return;
  }
  option.Active = false;
  // Solved again so that the results no longer reflect a held input.
  if (FileOpen()) DoComputeButton(hooks);
  hooks.PrepareMenus();
  hooks.SetStatusText("The steering input is no longer limited.");
}

void ClearHeldSteering() { ProgramOptions.SteerLimitOption.Held = 0; }

std::string HeldSteeringNote() {
  const tSteerLimitOption& option = ProgramOptions.SteerLimitOption;
  // LastAsked and Limit mean something here only if an input was held since ClearHeldSteering.
  if (option.Held <= 0) return {};
  return "  Steering input " + RealToTrimmedText10(option.LastAsked) + " was solved at the limit of " +
         RealToTrimmedText10(option.Limit) + " (Utility > Limit steering input).";
}
