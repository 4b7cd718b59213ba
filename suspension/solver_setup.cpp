/*
 * Sets up the goal solvers that suit the type flags in the record. PrepareSolver stores the
 * rate-pass switch, then initialises either the rear-axle solver or the two corner solvers, adding
 * rotate arms or the drag-link solver where the type calls for them. ExternalVariableCount then
 * decides whether an external solver is made as well; a count of 0 ends the work there. Each goal
 * solver receives the same listing switch, on when Sweep is false.
 */
#include "suspension/solver_setup.h"

#include <string>

#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/rotate_arm.h"

namespace {

constexpr double kPositionAccuracy = 5E-10;
constexpr double kStrutRightAccuracy = 5E-12;
constexpr double kDragLinkAccuracy = 5E-8;
constexpr double kLoadAccuracy = 5E-8;
constexpr double kExternalStep = 0.1;

// The rotate arms, numbered 1 to 4.
tRotateArm& Arm(TSuspensionGeometryRecord& g, int number) { return g.RotateArms[static_cast<std::size_t>(number - 1)]; }

struct tCornerSolvers {
  int variables;
  const char* right;
  const char* left;
  double rightAccuracy;
  int firstArm;  // 0: no rotate arm
};

// MacPherson_Type is tested first, so Attach_Tierod 2 on a strut gets the plain six-variable
// setup, while on an A-arm it gets seven. The seventh variable comes together with a pair of
// rotate arms: firstArm 3 means arm 3 for the right side and arm 4 for the left.
tCornerSolvers CornerSolvers(const TSuspensionGeometryRecord& g) {
  if (g.MacPherson_Type) {
    if (g.Attach_Tierod == 3) return {7, "MacStrutT Right", "MacStrutT Left", kPositionAccuracy, 1};
    return {6, "MacStrut Right", "MacStrut Left", kStrutRightAccuracy, 0};
  }
  if (g.Attach_Tierod == 2) return {7, "AArearT Upper Right", "AArearT Upper Left", kPositionAccuracy, 3};
  if (g.Attach_Tierod == 3) return {7, "AArearT Lower Right", "AArearT Lower Left", kPositionAccuracy, 1};
  return {6, "Double A-arm Right", "Double A-arm Left", kPositionAccuracy, 0};
}

// "12.500": 3 decimals in a field of 6, cut to its first 6 characters.
std::string GoalText(double value) { return CutText(FixedPointText(value, 6, 3), 6); }

}  // namespace

const char* ExternalSolutionName(int Solve_Case) {
  switch (Solve_Case) {
    case 1: return "Spring travel";
    case 2: return "Shock travel";
    case 3: return "Data Pot travel";
    case 4: return "Clearance travel";
    case 5: return "Loads or Forces";
    case 6: return "Shock and steering angle";
    case 7: return "Ride-Roll/Tire";
    case 8: return "Ride-Roll/Watts";
    case 9: return "Ride-Roll/VehDyn";
    case 13: return "Clear3 Left";
    case 14: return "Clear3 Right";
    case 16: return "Wheel Travel and steering angle";
    default: return nullptr;
  }
}

// The name table decides which cases are valid, so a new case needs a name there first: 10 has
// none and gives 0, 5 gives 2, 16 gives 3.
int ExternalVariableCount(int Solve_Case) {
  if (!ExternalSolutionName(Solve_Case)) return 0;
  return Solve_Case == 6 || Solve_Case == 13 || Solve_Case == 14 || Solve_Case == 16 ? 3 : 2;
}

void PrepareSolver(TSuspensionGeometryRecord& Geo, int Solve_Case, bool DoMotionRatio, bool Sweep) {
  auto& g = Geo;
  const bool listing = !Sweep;
  g.DoDerivativePass = DoMotionRatio;

  if (g.RearAxle_Type) {
    // Tested before the torque arm, so a car with both flags takes this branch; both use nine
    // variables and differ just in the solver's name.
    if (g.TwistAxle_Type || g.WattsPivot_Type) {
      g.tSolverRearaxle.Init(9, true, kPositionAccuracy, listing, "Four-Link rear axle");
    } else if (g.TorqueArm_Type) {
      g.tSolverRearaxle.Init(9, true, kPositionAccuracy, listing, "Four-Link Torque-Arm");
    } else {
      g.tSolverRearaxle.Init(8, true, kPositionAccuracy, listing, "Four-Link rear axle");
    }
  } else {
    const tCornerSolvers corners = CornerSolvers(g);
    g.tSolverRight.Init(corners.variables, true, corners.rightAccuracy, listing, corners.right);
    g.tSolverLeft.Init(corners.variables, true, kPositionAccuracy, listing, corners.left);
    if (corners.firstArm > 0) {
      Init(Arm(g, corners.firstArm), false, corners.right);
      Init(Arm(g, corners.firstArm + 1), true, corners.left);
    }
    // Matches the conditions under which CornerSolvers falls through to its double A-arm setup;
    // the two must change together.
    if (!g.MacPherson_Type && g.Attach_Tierod != 2 && g.Attach_Tierod != 3)
      g.tSolverDraglink.Init(6, true, kDragLinkAccuracy, listing, "Draglink");
  }

  const int variables = ExternalVariableCount(Solve_Case);
  if (variables == 0) return;
  if (Solve_Case <= 9 && ProgramOptions.DebugMode)
    platform::ShowMessage("O_RivUze  PrepareSolver  Solve_Case=" + std::to_string(Solve_Case) +
                          "  tSolverExternal.Init(2)");
  // An earlier external solver is released and its count taken back before the new Init, so a
  // repeated call takes the count from 1 to 0 and back to 1.
  if (g.HaveSolverExternal) {
    g.tSolverExternal.Done();
    g.HaveSolverExternal = false;
    --g.ExternalSolverCount;
  }
  g.tListExternal.clear();
  // Case 5 works to 5E-8, a hundred times coarser than the 5E-10 of the other cases.
  g.tSolverExternal.Init(variables, true, Solve_Case == 5 ? kLoadAccuracy : kPositionAccuracy, listing, "External");
  g.HaveSolverExternal = true;
  g.ExternalSolutionName = ExternalSolutionName(Solve_Case);
  ++g.ExternalSolverCount;
  for (int i = 0; i < variables; ++i) {
    g.tSolverExternal.Values[i] = 0.0;
    g.tSolverExternal.Results[i] = 0.0;
    g.tSolverExternal.StepSizes[i] = kExternalStep;
  }
  // The right quantity is driven to Solve2 and the left to Solve1.
  g.tSolverExternal.Goals[0] = g.Solve2;
  g.tSolverExternal.Goals[1] = g.Solve1;
  // The third goal exists just for cases 6, 13, 14 and 16; with two variables Solve3 is left out.
  if (variables == 3) g.tSolverExternal.Goals[2] = g.Solve3;
  g.tListExternal.push_back("Solve External with Right side Solve1 =" + GoalText(g.Solve1));
  g.tListExternal.push_back(std::string(20, ' ') + "Left  side Solve2 =" + GoalText(g.Solve2));
}
