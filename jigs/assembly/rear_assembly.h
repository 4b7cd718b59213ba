#pragma once
// Assembling a solid rear axle from its two side jigs: the axle halves are placed under
// the car by nine unknowns (one shared position, three angles per half) so that the
// five chosen rear goals are met, both tires stand on the ground and both halves agree
// where the right hub is. On acceptance the placed axle points, contacts, camber, toe
// and hubs are written into the record, and links set to "Extend chassis mount" slide
// their chassis ends along X to keep their target lengths.

#include <array>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
struct tAssembleSettingsValues;

// The quantities a rear goal slot can hold.
enum class tRearGoal { RightUpper, RightLower, RightX, RightIndex, RearSteer, LeftUpper, LeftLower, LeftX, LeftIndex };

// Slots 0 and 1 take the right side's goals, 2 and 3 the left side's; the rear steer
// fills whichever side lacks one. False, having said why, when the flags do not give two
// goals to each side.
bool RearGoalSlots(const tAssembleSettingsValues& s, std::array<tRearGoal, 4>& slots);

// What the solve reads of the record, in vehicle coordinates (left Y negated).
struct tRearAssemblyInputs {
  t3Dpoint A, T, I, LeftA, LeftT;  // chassis ends of the links and the Panhard rod
  double RightDiameter = 0.0, LeftDiameter = 0.0;
  // Local points of the two halves: origin, H, K, N, E, S and J (right) or the right
  // hub centre (left).
  std::array<t3Dpoint, 7> Right{}, Left{};
  bool UseNewSteer = false;  // toe measured in plan view
};
// From the record's rear jigs; false, having said so for the right jig, when a jig is
// missing.
bool GatherRearAssembly(const TSuspensionGeometryRecord& g, tRearAssemblyInputs& in);

// One placement of the axle, vehicle coordinates.
struct tRearAssemblySolution {
  t3Dpoint RightH, RightK, RightE, RightS, RightJ, RightContact;
  t3Dpoint LeftH, LeftK, LeftE, LeftS, LeftContact, LeftTie;
  double RightCamber = 0.0, RightToe = 0.0, LeftCamber = 0.0, LeftToe = 0.0;  // degrees
  double RightIndex = 0.0, LeftIndex = 0.0;                                     // degrees
  bool Converged = false;
  int Evaluations = 0;
};

// The axle placed for one set of unknowns (X, Y, Z, the right half's three angles, the
// left half's three angles) and the nine results in the order of the goals.
class tRearAxleHalves;
std::array<double, 9> EvalRearaxleAssemble(tRearAxleHalves& halves, const std::array<double, 9>& unknowns,
                                           tRearAssemblySolution& placed);

// Runs the solve for the settings' goals and, once accepted (at once when quiet, else
// by the user's Yes), writes the axle back. A failed run says so once, offers nothing
// and writes nothing (the solution comes back marked not converged). True when a
// placement was written.
bool SolveRearaxleAssemble(TSuspensionGeometryRecord& g, const tRearAssemblyInputs& in, bool quiet,
                           tRearAssemblySolution* solution = nullptr);

// The whole command on the program-wide settings: five constraints, both jigs, the
// solve and the write-back. True when a solution was accepted and written.
bool AssembleRearaxleCompute(TSuspensionGeometryRecord& g, bool quiet, tRearAssemblySolution* solution = nullptr);
