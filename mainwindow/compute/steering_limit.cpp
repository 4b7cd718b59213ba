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

struct tToeSteers {
  double right = 0.0, left = 0.0;
};

// The toe steers of the current file after a computation at the keyboard's position.
tToeSteers SolvedToeSteers(tMainWindowHooks& hooks) {
  DoComputeButton(hooks);
  auto& st = MainWindowState;
  const std::vector<double>& r = st.GeoFile(st.nGeoFeature).Geometry().Results_Vector;
  return {r.at(kToeSteerRight), r.at(kToeSteerLeft)};
}

}  // namespace

void LimitSteeringByToeSteer(bool ask, double limit, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  double& steer = st.Compute.Steer;
  const double kept = steer;
  const tToeSteers base = SolvedToeSteers(hooks);
  steer = kept + 1.0;
  const tToeSteers turned = SolvedToeSteers(hooks);
  const double change = std::max(std::fabs(turned.right - base.right), std::fabs(turned.left - base.left));
  if (change > kNoChange) {
    const double reached = limit / change;
    const bool take = !ask || platform::AskYesNo(RealToText10(limit) + " degrees of ToeSteer is reached at " +
                                                 RealToText10(reached) + platform::kLineBreak +
                                                 "Do you want to limit steering input?");
    // A limit taken without a question is not reported at each position it holds.
    ProgramOptions.SteerLimitOption = take ? tSteerLimitOption{true, reached, ask} : tSteerLimitOption{};
  }
  steer = kept;
  DoComputeButton(hooks);
}
