#pragma once
// A solid axle that steers at both ends (truck, sprint car, midget): each end's kingpin,
// steering-arm and rack points are carried into the solved position through jig frames,
// the rack is moved by a steering input and each upright turns on its kingpin until its
// arm meets its tierod or the tie link. The state works on a copy of the record; only
// AcceptSolidSteer writes the edited points and the tie-link choice into a record.
// Results are also written as the dialog's label texts (Labels, by control name); a
// value that could not be computed is -99. No Qt.

#include <array>
#include <map>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "geometry/jig_records.h"

namespace axles {

inline constexpr int kSteerRight = 0, kSteerLeft = 1;

// The tie-link options, the items of the dialog's radio group.
enum tTieLink : int { kTwoTierods = 0, kTieLinkRight, kTieLinkLeft, kTieLinkPRight, kTieLinkPLeft };

struct tSteerSide {
  // Static (design) points; P, Q, S, T are the ones the dialog edits.
  t3Dpoint H, K, N, P, Q, S, T, A, I, J;
  // Solved position: read from the record (H, K, N, contact, A, I, J, and P, Q for the
  // checks) or carried there here (P, Q, S, T).
  t3Dpoint DynH, DynK, DynN, DynContact, DynA, DynI, DynJ, CurP, CurQ;
  t3Dpoint DynP, DynQ, DynS, DynT;
  // After the rack travel.
  t3Dpoint SteerT, SteerS, SteerH, SteerK, SteerContact;
  double SteerToe = -99.0, SteerCamber = -99.0;
  double Diameter = 0.0, Rim = 0.0, ToeStatic = 0.0, ToeDynamic = 0.0;
  double Rotation = 0.0, CasterStatic = 0.0, CasterDynamic = 0.0;
};

// The proportional tie link of one evaluation: its point and the driving tierod's length.
struct tTieLinkDistances {
  t3Dpoint StaticPoint, DynamicPoint, SteeredPoint;
  double Static = 0.0, Dynamic = 0.0, Steered = 0.0;
};

struct tSolidSteer {
  std::array<tSteerSide, 2> Side{};  // right, left; true places
  int TieLink = kTwoTierods;
  double Proportion = 1.0;  // p, 0 to 1
  double Rack = 0.0;        // s, the steering input (rack travel)
  double ExtraLength = 0.0;
  tTieLinkDistances Link;
  double AxleSteer = 0.0;
  // "Chassis", "Axle_Right", "Axle_Left", "Upright_Right", "Upright_Left".
  tJigPart Chassis, Axle[2], Upright[2];
  std::map<std::string, std::string> Labels;
};

// Creates the five jig parts by name, takes the tie-link option and p from the record,
// loads the points and places both kingpins, then steers at s = 0.
void StartSolidSteer(const TSuspensionGeometryRecord& record, tSolidSteer& steer);
void EndSolidSteer(tSolidSteer& steer);

// Static, dynamic and tyre values, the chassis and axle frames, rotations and toes.
void LoadSteeringPoints(const TSuspensionGeometryRecord& record, tSolidSteer& steer);
// Carries the side's P, Q, S (axle frame) and T (chassis frame) into the solved position,
// builds its upright frame and casters; a moved P or Q 0.001 or more from the record's
// solved one is said once each.
void PlaceKingpin(tSolidSteer& steer, int side);
// Both rack ends moved toward the left by s along the rack. False, with a message, for
// coincident static rack ends.
bool MoveRack(tSolidSteer& steer);
// Turns the side's upright until its arm end meets its rod (own tierod or tie link).
void SteerUpright(tSolidSteer& steer, int side);
// The proportional tie link's point and distances, driven by the given side.
void BalanceTieLink(tSolidSteer& steer, int driving);
// The steering of the tie-link option in force; the jig routines' complaints of one
// steering change are said together in one message.
void ProcessSteering(tSolidSteer& steer);

// The side's P, Q, S and T from its hub centre and tyre values.
void SetDefaultPoints(tSolidSteer& steer, int side);

// The verification texts of a side: the kingpin check, then (right only) the tierod
// lengths. Knuckle is the solved axle's knuckle part of that side, null when the last
// solve kept none.
std::string KingpinVerifyText(const tSolidSteer& steer, int side);
std::string KnuckleVerifyText(const tSolidSteer& steer, int side, const tJigPart* knuckle);
std::string TierodVerifyText(const tSolidSteer& steer);

// Writes points 16-19 and 116-119 (left side mirrored), Attach_CrossTie and Propor_Tierod.
void AcceptSolidSteer(const tSolidSteer& steer, TSuspensionGeometryRecord& record);

}  // namespace axles
