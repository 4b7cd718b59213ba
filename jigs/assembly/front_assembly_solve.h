#pragma once
// The first half of assembling a double A-arm (or strut, or five-link) front corner from
// its jigs: which goals the upright must meet, the inputs gathered from the record and
// its jigs, and the six-unknown solve that places the upright (a rigid part of its jig's
// points) about its lower ball joint. Nothing is written to the record here; every point
// is in the record's stored frame of the side (left points mirrored).

#include <array>
#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
struct tAssembleSettingsValues;

// The main window's program-wide options the assembly reads.
struct tFrontAssemblyOptions {
  bool UseNewSteer = false;     // toe measured in plan view
  bool TrackHeightHub = false;  // the half track is measured at hub height
};

// What the solve drives: goal slots 0 and 1 follow the lower item, 2 and 3 the upper
// item (0 lower arm, 1 five-link lower, 2 upper arm, 3 five-link upper, 4 strut top,
// 5 camber and caster, 6 wheel at ground, 7 wheel at hub).
struct tFrontAssemblyGoals {
  int LowerItem = -1, UpperItem = -1;
  int UpperOption = 0;  // the strut's option on a MacPherson file
};
// Chooses the goals from the settings and sets the settings' two constrained flags.
// False, having said why once, when no sound set of goals can be formed (both five-link
// and strut set, or an option outside its group).
bool ChooseFrontGoals(const TSuspensionGeometryRecord& g, tAssembleSettingsValues& settings,
                      const tFrontAssemblyOptions& options, tFrontAssemblyGoals& goals);

// The design and jig points of the side, and the lengths the arms keep.
struct tFrontAssemblyInputs {
  t3Dpoint B, E, S, Contact, H, T, P, Q, G, J;
  std::array<t3Dpoint, 6> Aux;  // spring, shock, data pot, bar, third spring, push rod
  t3Dpoint LowerA, LowerC, UpperD, UpperF;
  t3Dpoint JigD, JigE, JigF;  // the upper jig's points mounted on the body
  double LowerFore = 0.0, LowerRear = 0.0, UpperFore = 0.0, UpperRear = 0.0;
  double TieRod = 0.0, TireDiameter = 0.0;
  // The upright's points in its jig frame: B, E, S, N, H, K, J, G, P, Q.
  std::array<t3Dpoint, 12> Upright;
  int Side = 1;  // 1 right, 2 left
};
// Gathers the inputs of the side (0 and 1 the right, 2 the left). False, having said
// which jig is missing once, when the lower, upper or upright jig the side needs is not
// there.
bool GatherFrontAssembly(const TSuspensionGeometryRecord& g, int side, tFrontAssemblyInputs& inputs);

struct tFrontAssemblySolution {
  t3Dpoint B, E, S, H, K, Contact, J, G, P, Q;
  double Camber = 0.0, Caster = 0.0, Toe = 0.0;  // degrees
  bool Converged = false;
  int Evaluations = 0;
};

// The triangle of an arm with base P1-P2 and apex E: the perpendicular distance of E from
// the base line, the offset (half the base less the foot's distance from P1, positive
// when the foot lies nearer P1) and the foot's distance from P1.
struct tArmTriangle {
  double Perpendicular = 0.0, Offset = 0.0, Foot = 0.0;
};
tArmTriangle ArmTriangle(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& E);

// Solves the upright's placement for the goals; a solve that does not converge says so
// once and is marked: its last trial is no placement to write.
tFrontAssemblySolution SolveDoubleAAassemble(const TSuspensionGeometryRecord& g, const tFrontAssemblyInputs& inputs,
                                             const tFrontAssemblyGoals& goals,
                                             const tAssembleSettingsValues& settings,
                                             const tFrontAssemblyOptions& options);
