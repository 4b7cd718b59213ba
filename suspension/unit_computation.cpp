/*
 * Turns a numbered compute request into a run for ComputeGeometry, and works out member forces
 * from the position that was solved. ComputeSuspension decides whether the prepared model may be
 * kept, clears the force lists and the problem flag, turns away cases the geometry cannot run, and
 * only then starts the run. ComputeForces comes after it, since it reads the record's model and
 * which corners closed. InstallSolver hands these functions to the geometry unit's hooks, through
 * which they are reached without a direct call.
 */
#include "suspension/unit_computation.h"

#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/geometry_unit_hooks.h"
#include "platform/messages.h"
#include "core/program_options.h"
#include "suspension/member_force_run.h"
#include "suspension/member_forces_axle.h"
#include "suspension/member_forces_corner.h"
#include "suspension/rocker_turn.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "suspension/solver_state.h"

namespace {

// A tire stiffness smaller than this in size counts as not entered.
constexpr double kUsableStiffness = 0.001;

// A model is kept for the next computation only for the same plain case.
bool KeepsModel(int nCompute, int prepared) {
  // Case 2 after case 2 keeps the model, while 11 after 11 prepares it again, as does 0 after 0.
  return nCompute == prepared && nCompute != 0 && (nCompute <= 10 || nCompute == 16);
}

// The message of a solve-for case the file cannot run; empty when it can.
std::string RefusalOf(int nCompute, const TSuspensionGeometryRecord& g) {
  const auto refusal = [](const char* member) {
    return std::string("O_Geomty  ComputeSuspension  Can not solve for ") + member + ".";
  };
  // The cases that share a label need the same member, whatever solve case ComputeCaseOf later
  // gives them. Any number not listed passes, so an empty answer does not mean that the number is
  // defined.
  switch (nCompute) {
    case 11: return g.Want_Spring ? "" : refusal("Spring");
    case 12:
    case 17: return g.Want_Shock ? "" : refusal("Shock");
    case 13: return g.Want_Data_Pot ? "" : refusal("Data Pot");
    case 14:
    case 41:
    case 42:
    case 43: return g.Want_Clearance ? "" : refusal("Clearance");
    case 15: return g.Want_Spring ? "" : refusal("Spring Load");
    default: return "";
  }
}

}  // namespace

// Maps the request's number to a run mode and the solver's own case number, which differ: 15
// becomes solve case 5 and 41 becomes 13. Numbers without an entry, such as 6, fall to the
// default, which the caller finds by testing Valid.
tComputeCase ComputeCaseOf(int nCompute, bool noSteering) {
  const auto single = [](int solveCase) { return tComputeCase{true, kRunSingle, solveCase, true, false}; };
  const auto sweep = [](int mode) { return tComputeCase{true, mode, 0, false, false}; };
  switch (nCompute) {
    case 0:
    case 1:
    case 16: return single(0);
    case 2: return sweep(kRunRide);
    case 3: return sweep(kRunRoll);
    case 4: return sweep(kRunSteer);
    case 5: return sweep(kRunFactor);
    case 7: return sweep(kRunRollSteer);
    case 8: return sweep(kRunRideSteer);
    case 9: return sweep(kRunRideRoll);
    // A single position like case 1, but with the last two flags the other way round.
    case 10: return {true, kRunSingle, 0, false, true};
    case 11: return single(1);
    case 12: return single(2);
    case 13: return single(3);
    case 14: return single(4);
    case 15: return single(5);
    // Without steering this is the same run as case 12, and case 21 below becomes a plain position
    // like case 1.
    case 17: return single(noSteering ? 2 : 6);
    case 18: return single(7);
    case 19: return single(8);
    case 20: return single(9);
    case 21: return single(noSteering ? 0 : 16);
    case 31: return sweep(kRunRates);
    case 32: return sweep(kRunPath);
    case 33: return sweep(kRunMap);
    case 41: return single(13);
    case 42:
    case 43: return single(14);
    default: return {};
  }
}

// The steps up to the steering input run for every request, so one that is turned away further
// down has still emptied the force lists and may have marked the model for preparing.
void ComputeSuspension(tGeometryUnit& unit, const tComputeRequest& request) {
  auto& g = unit.Geometry();
  const int n = request.nCompute;
  g.SavedCurrentPoints = g.CurrentPoints;
  // NeedsPrepare is only ever raised here, never lowered, so a mark set elsewhere survives a
  // repeated case.
  if (!KeepsModel(n, g.Prepared_Compute_Case)) {
    g.Prepared_Compute_Case = n;
    g.NeedsPrepare = true;
  }
  g.tListForcces.clear();
  g.tListExternal.clear();
  // Lowered before the steering input and the run, so that GetProblemFlag does not answer with
  // what an earlier computation left.
  SolverState.ProblemFlag = false;
  unit.ProcessSteeringInput();

  if (SolverState.OddPrimeSurfaceError)
    platform::ShowMessage(platform::Lines(
        {"O_Geomty  CompureSuspension is TRUE before ComputeGeometry", "OppPrimeSurfaceError is TRUE"}));
  if (request.FirstLoadMessage) platform::ShowMessage("O_Geomty  ComputeSuspension  FirstLoadMessage 333");
  // Only a note, the request goes on: 25 gets this message and then the one for an undefined case,
  // 22 gets this one alone.
  if (n >= 22 && n <= 30) platform::ShowMessage("O_Geomty  ComputeSuspension has nCompute=" + std::to_string(n) + " NYI");

  const tComputeCase computeCase = ComputeCaseOf(n, g.NoSteering_Type);
  if (!computeCase.Valid) {
    // 22 and 23 stop at their note above.
    if (n != 22 && n != 23)
      platform::ShowMessage("O_GEOMTY  ComputeSuspension not defined for nCompute=" + std::to_string(n));
    return;
  }
  if (const std::string refusal = RefusalOf(n, g); !refusal.empty()) {
    platform::ShowMessage(refusal);
    return;
  }
  // This must stay ahead of the run: when the check fails, the request ends here without a further
  // message.
  if (n == 15 && !unit.CheckSpringForces()) return;
  // One weak side is enough for the warning, and the run still goes ahead.
  if (n == 18 && (std::fabs(g.Tire_Stiffness_Right) < kUsableStiffness ||
                  std::fabs(g.Tire_Stiffness_Left) < kUsableStiffness))
    platform::ShowMessage(platform::Lines(
        {"Warning: The Tire Stiffness values (tire spring rate) is zero.",
         "You must enter Tier spring rates to do proper Tire calculations.",
         "This is done in  Edit: Forces (springs and bars)", "O_Geomty  ComputeSuspension  nCompute=" + std::to_string(n)}));
  if (computeCase.Iter_Mode >= 1) unit.EditRideIteration();

  tComputeRun run;
  // Case 0 goes without motion ratios even when the request asks for them.
  run.DoMotionRatio = n == 0 ? false : request.MotionRatio;
  run.Iter_Mode = computeCase.Iter_Mode;
  run.SingleCompute = computeCase.SingleCompute;
  run.Final = computeCase.Final;
  run.Solve_Case = computeCase.Solve_Case;
  run.StoreResults = request.StoreResults;
  run.Draw3dWhenDone = request.DrawAtEnd;
  run.PaintBox = request.PaintBox;
  run.ProgressBar = request.ProgressBar;
  run.Path = request.Path;
  run.Map = request.Map;
  ComputeGeometry(g, run);
}

// The flag belongs to the program and not to a unit, so the answer is the same whichever unit is
// passed.
bool GetProblemFlag(const tGeometryUnit&) { return SolverState.ProblemFlag; }

// ShowForces_Sides is 1 for the right, 2 for the left, 3 for both and 0 for none. Without a model
// the run carries null for the vehicle and both rods.
void ComputeForces(tGeometryUnit& unit, platform::Canvas* canvas) {
  auto& g = unit.Geometry();
  const int sides = ProgramOptions.ShowForces_Sides;
  tKinematicModel* model = g.Model.get();
  const tForceRun run{g,
                      g.tListForcces,
                      model ? model->pVehicle.get() : nullptr,
                      canvas,
                      model ? model->pRodR.get() : nullptr,
                      model ? model->pRodL.get() : nullptr};
  const auto noSides = [&](const char* where) {
    platform::ShowMessage(platform::Lines({"O_Geomty  ComputeForces  ShowForces_Sides=0", where}));
  };
  // A corner that did not close carries no forces: its members stand nowhere.
  const tSolvedPosition solved(g);
  // Answers true only for a position that was computed and whose corner stayed open, and then both
  // lists and shows the line. When nothing has been computed it answers false and the forces are
  // still tried.
  const auto notClosed = [&](bool right) {
    if (!solved.Computed() || solved.Closed(right)) return false;
    g.tListForcces.push_back(solved.NotClosedLine(right));
    platform::ShowMessage(solved.NotClosedLine(right));
    return true;
  };
  if (!g.RearAxle_Type) {
    // There is no return here: with 0 neither side below matches, so the message is all that
    // happens.
    if (sides == 0) noSides("Select Forces on Geometry Control Dialog.");
    bool armsFound = true;
    if ((sides == 1 || sides == 3) && !notClosed(true)) armsFound = ComputeCornerForces(run, true);
    // The call stands before armsFound so that the left side is computed even when the right found
    // no arm. A side that did not close leaves armsFound alone, and so does not bring up the
    // attachment message.
    if ((sides == 2 || sides == 3) && !notClosed(false)) armsFound = ComputeCornerForces(run, false) && armsFound;
    if (!armsFound) {
      const bool rod = g.Want_Shock_Pivot;  // the arm carries the bell crank's rod, else the spring
      platform::ShowMessage(std::string("O_Geomty can not compute forces for ") +
                            (rod ? "Attach_Push_Pull =" : "Attach_Spring =") +
                            std::to_string(rod ? g.Attach_Push_Pull : g.Attach_Spring));
    }
    return;
  }
  // Only an axle located by the Watts pivot is turned away; one with no lateral member or a twist
  // axle goes on even if that flag is set.
  if (!g.NoLateral_Type && !g.TwistAxle_Type && g.WattsPivot_Type) {
    platform::ShowMessage(platform::Lines({"Can not compute forces for Watts-link rear suspensions yet.",
                                           "O_Geomty  ComputeForces for " + g.Suspension_File_Name}));
    return;
  }
  if (sides == 0 && !g.NoLateral_Type && !g.TwistAxle_Type) noSides("Select Forces in Geometry Control Dialog.");
  // The axle is worked out as a whole, so one open corner stops it whichever side was chosen. The
  // right is asked first, and when both are open only the right one is reported.
  if (sides > 0 && !notClosed(true) && !notClosed(false)) ComputeAxleForces(run);
}

// Has to run before anything computes through the hooks, as this is where they are given these
// functions.
void InstallSolver() {
  InstallSolverHook({[](tGeometryUnit& unit, const tComputeRequest& request) { ComputeSuspension(unit, request); },
                     [](const tGeometryUnit& unit) { return GetProblemFlag(unit); },
                     [](tGeometryUnit& unit, platform::Canvas* canvas) { ComputeForces(unit, canvas); }});
  InstallRockerRotationHook(RockerRotation);
}
