#include "mainwindow/analysis_menu/ride_roll_stiffness.h"

#include <array>
#include <string>

#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

// The result variables read: the tire load of each side.
constexpr int kLoadRight = 21, kLoadLeft = 22;
constexpr double kNotComputed = -99.0;

// One side's tire load and spring displacement at a solved position; failed when the
// side's corner did not close, its solve reported a problem or left either value
// uncomputed.
struct tSideValues {
  double Load = kNotComputed, Spring = kNotComputed;
  bool Failed = true;
};

tSideValues Read(const TSuspensionGeometryRecord& g, bool right) {
  tSideValues v;
  const auto corner = tSolvedPosition(g).Corner(right);
  if (!corner || (right ? g.ErrorCodeRight : g.ErrorCodeLeft) != 0) return v;
  const auto load = corner->Result(right ? kLoadRight : kLoadLeft);
  const auto spring = corner->Member(tMember::Spring);
  if (!load || !spring) return v;
  return {*load, spring->Displacement, false};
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

  // What the stepped solves say (a corner that does not close at each) is one box.
  tSideValues ride[2], roll[2];
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute route(said);
    c.Ride -= kStiffnessStep;
    Solve(hooks);
    ride[0] = Read(Current(), true), ride[1] = Read(Current(), false);
    kept.Restore();
    c.Roll += kStiffnessStep;
    Solve(hooks);
    roll[0] = Read(Current(), true), roll[1] = Read(Current(), false);
  }

  // Lowering the ride by one step gives the ride rates their sign; raising the roll the roll rates'.
  constexpr double rideFactor = -100.0, rollFactor = 100.0;  // per 1.0 of input, the steps being 0.01
  for (const int side : {0, 1}) {
    const bool right = side == 0;
    std::array<double, kStiffnessValues>& block = right ? Current().Stiffness_Right : Current().Stiffness_Left;
    const bool rideFailed = base[side].Failed || ride[side].Failed, rollFailed = base[side].Failed || roll[side].Failed;
    if (rideFailed) NoteFailure(right, "ride");
    if (rollFailed) NoteFailure(right, "roll");
    block[5] = base[side].Spring;  // -99 where the side did not close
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
  {
    platform::ScopedMessageRoute route(said);
    Solve(hooks);
  }
  said.ShowGathered();
}

void AnalysisRideRollStiffness(tMainWindowHooks& hooks) {
  const tAnalysisRow& row = *FindAnalysisRow("AnalysisRideRollStiffnessMenu");
  if (!CurrentFileReady(row.NoFile)) return;
  MeasureRideRollStiffness(hooks);
  OpenAnalysisRow(row, hooks);
}
