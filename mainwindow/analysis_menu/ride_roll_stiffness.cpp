#include "mainwindow/analysis_menu/ride_roll_stiffness.h"

#include <array>
#include <string>

#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/main_window_state.h"

namespace {

// The result variables read: the tire load and the spring value of each side.
constexpr int kSpringRight = 17, kSpringLeft = 18, kLoadRight = 21, kLoadLeft = 22;
constexpr double kNotComputed = -99.0;

// One side's tire load and spring value at a solved position; failed when the side's
// solve reported a problem or left either value uncomputed.
struct tSideValues {
  double Load = kNotComputed, Spring = kNotComputed;
  bool Failed = true;
};

tSideValues Read(const TSuspensionGeometryRecord& g, bool right) {
  const auto value = [&](int n) { return g.Results_Vector.at(static_cast<std::size_t>(n)); };
  tSideValues v{value(right ? kLoadRight : kLoadLeft), value(right ? kSpringRight : kSpringLeft)};
  v.Failed = (right ? g.ErrorCodeRight : g.ErrorCodeLeft) != 0 || v.Load == kNotComputed ||
             v.Spring == kNotComputed;
  return v;
}

// A rate per 1.0 of input; -99 when either end of the step failed.
double Rate(double base, double moved, bool failed, double factor) {
  return failed ? kNotComputed : (moved - base) * factor;
}

TSuspensionGeometryRecord& Current() {
  auto& st = MainWindowState;
  return st.GeoFile(st.nGeoFeature).Geometry();
}

// Every open file solved at the keyboard position, as the Compute button solves them.
void Solve(tMainWindowHooks& hooks) {
  DoComputeVerify();
  DoComputeButton(hooks);
}

// The keyboard's ride and roll come back exactly as they were, however the solves end.
class tKeptInputs {
public:
  tKeptInputs() : ride_(MainWindowState.Compute.Ride), roll_(MainWindowState.Compute.Roll) {}
  ~tKeptInputs() { Restore(); }
  tKeptInputs(const tKeptInputs&) = delete;
  tKeptInputs& operator=(const tKeptInputs&) = delete;
  void Restore() const {
    MainWindowState.Compute.Ride = ride_;
    MainWindowState.Compute.Roll = roll_;
  }

private:
  double ride_, roll_;
};

void NoteFailure(bool right, const char* step) {
  Trace(std::string("RazOvuva  Ride and Roll Stiffness  the ") + (right ? "right" : "left") + " side's " + step +
        " solve failed: its rates read -99");
}

}  // namespace

void MeasureRideRollStiffness(tMainWindowHooks& hooks) {
  auto& c = MainWindowState.Compute;
  const tKeptInputs kept;
  const tSideValues base[2] = {Read(Current(), true), Read(Current(), false)};

  c.Ride -= kStiffnessStep;
  Solve(hooks);
  const tSideValues ride[2] = {Read(Current(), true), Read(Current(), false)};
  kept.Restore();
  c.Roll += kStiffnessStep;
  Solve(hooks);
  const tSideValues roll[2] = {Read(Current(), true), Read(Current(), false)};

  // Lowering the ride by one step gives the ride rates their sign; raising the roll the roll rates'.
  constexpr double rideFactor = -100.0, rollFactor = 100.0;  // per 1.0 of input, the steps being 0.01
  for (const int side : {0, 1}) {
    const bool right = side == 0;
    std::array<double, kStiffnessValues>& block = right ? Current().Stiffness_Right : Current().Stiffness_Left;
    const bool rideFailed = base[side].Failed || ride[side].Failed, rollFailed = base[side].Failed || roll[side].Failed;
    if (rideFailed) NoteFailure(right, "ride");
    if (rollFailed) NoteFailure(right, "roll");
    block[5] = base[side].Spring;
    block[2] = base[side].Load;
    block[3] = ride[side].Load;
    block[0] = Rate(base[side].Load, ride[side].Load, rideFailed, rideFactor);
    block[6] = Rate(base[side].Spring, ride[side].Spring, rideFailed, rideFactor);
    block[4] = roll[side].Load;
    block[1] = Rate(base[side].Load, roll[side].Load, rollFailed, rollFactor);
    block[8] = Rate(base[side].Spring, roll[side].Spring, rollFailed, rollFactor);
  }
  // Back at the start, so that the files and the views show the position they showed.
  kept.Restore();
  Solve(hooks);
}

void AnalysisRideRollStiffness(tMainWindowHooks& hooks) {
  const tAnalysisRow& row = *FindAnalysisRow("AnalysisRideRollStiffnessMenu");
  if (!CurrentFileReady(row.NoFile)) return;
  MeasureRideRollStiffness(hooks);
  OpenAnalysisRow(row, hooks);
}
