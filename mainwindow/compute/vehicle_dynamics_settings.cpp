/*
 * Sums up the car from a front and a rear record, and runs the settings dialog. SummarizeVehicle
 * first reduces each record to the same small axle form, so entered and solved geometry pass
 * through one set of formulas, then compares and combines the two axles. The menu command does not
 * use the summary: it runs the dialog, clears the solver goals and computes at the keyboard
 * position.
 */
#include "mainwindow/compute/vehicle_dynamics_settings.h"

#include <cmath>

#include "geometry/geometry_unit.h"
#include "mainwindow/compute/compute_commands.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tVehicleDynamicsSettings VehicleDynamicsSettings;

namespace {

// The variable exists so that its initialiser registers the reset during static initialisation.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { VehicleDynamicsSettings.Reset(); });

// Serves both as the largest difference that still agrees and as the least total weight that may
// be divided by.
constexpr double kAgree = 0.001;
constexpr int kCenterOfGravity = 199, kRightContact = 13;

struct tAxle {
  tGeoPoint CG;
  double RightHalf = 0.0, LeftHalf = 0.0, Wheelbase = 0.0;
  double WeightLeft = 0.0, WeightRight = 0.0, Unsprung = 0.0;
};

tAxle AxleOf(const TSuspensionGeometryRecord* g, bool dynamic) {
  tAxle a;
  if (!g) return a;
  const tPointTable& points = dynamic ? g->CurrentPoints : g->Points;
  a.CG = points[kCenterOfGravity];
  a.RightHalf = dynamic ? points[kRightContact].Y : g->Track_Loaded * 0.5;
  // The left Y is negated so that the halves add up to the track: 30 on the right and -29 on the
  // left give 59.
  a.LeftHalf = dynamic ? -points[LeftTwin(kRightContact)].Y : g->Track_Unload * 0.5;
  a.Wheelbase = g->Wheelbase;
  a.WeightLeft = g->Corner_Weight_Left;
  a.WeightRight = g->Corner_Weight_Right;
  a.Unsprung = g->Unsprung_Weight_Left + g->Unsprung_Weight_Right;
  return a;
}

bool Agree(double difference) { return std::abs(difference) <= kAgree; }

}  // namespace

tVehicleSummary SummarizeVehicle(const TSuspensionGeometryRecord* front, const TSuspensionGeometryRecord* rear,
                                 bool dynamic) {
  const tAxle f = AxleOf(front, dynamic), r = AxleOf(rear, dynamic);
  tVehicleSummary s;
  s.FrontCG = f.CG;
  s.RearCG = r.CG;
  s.FrontTrack = f.RightHalf + f.LeftHalf;
  s.RearTrack = r.RightHalf + r.LeftHalf;
  s.FrontWheelbase = f.Wheelbase;
  s.RearWheelbase = r.Wheelbase;
  s.WheelbaseOk = Agree(f.Wheelbase - r.Wheelbase);
  // The two X values must lie one front wheelbase apart: with 110, a front X of 50 agrees with a
  // rear X of -60.
  s.CGXOk = Agree(f.CG.X - r.CG.X - f.Wheelbase);
  s.CGYOk = Agree(f.CG.Y - r.CG.Y);
  s.CGZOk = Agree(f.CG.Z - r.CG.Z);
  s.TotalWeight = f.WeightLeft + f.WeightRight + r.WeightLeft + r.WeightRight;
  s.FrontWeight = f.WeightLeft + f.WeightRight;
  s.RightWeight = f.WeightRight + r.WeightRight;
  // Below this weight both positions stay empty and FrontOk and RightOk stay false.
  if (s.TotalWeight >= kAgree) {
    // Moments about the front axle: 1200 of 2400 on the rear with a wheelbase of 110 gives 55.
    s.CGBehindFront = (r.WeightLeft + r.WeightRight) * f.Wheelbase / s.TotalWeight;
    // Right weights count positive and left ones negative, so a positive result lies to the right.
    s.CGLateral = (f.WeightRight * f.RightHalf - f.WeightLeft * f.LeftHalf + r.WeightRight * r.RightHalf -
                   r.WeightLeft * r.LeftHalf) /
                  s.TotalWeight;
    s.FrontOk = Agree(f.CG.X - *s.CGBehindFront);
    s.RightOk = Agree(f.CG.Y - *s.CGLateral);
  }
  s.Unsprung = f.Unsprung + r.Unsprung;
  return s;
}

void ComputeVehicleDynamicsMenuClick(tMainWindowHooks& hooks, const tVehicleDynamicsDialog& dialog) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a file before doing Vehicle Dynamics analysis");
    return;
  }
  st.FitFormsToMain = false;
  dialog();
  // The dialog returns no result, so the goals are cleared and the car computed even if nothing
  // was changed in it.
  for (int k = 1; k <= st.nGeoFiles; ++k) {
    TSuspensionGeometryRecord& g = st.GeoFile(k).Geometry();
    g.Solve1 = g.Solve2 = 0.0;
  }
  // Nothing measures the vehicle-dynamics loads the ride-and-roll balance would be
  // driven by, so a solve for that balance can only end on an empty derivative matrix,
  // and every computation after it would. The car goes on at the keyboard position,
  // front and rear, with the new settings drawn.
  ComputeKeyboardControl(hooks);
}
