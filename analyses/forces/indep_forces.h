#pragma once
// Where the tire force of an independent corner acts on the chassis: the instant axis
// through the front-view and side-view instant centres, the tie rod extended in plan to
// that axis and the height gap between the two, and the force-application heights at the
// centre of gravity, moved by the gap times the share of the force the tie rod carries.
// A member-force run of the corner for a unit tire force gives the force-based heights.
//
// A value whose divisor is zero, or that a construction could not make (an instant axis
// parallel to the tie rod in plan), is the program's no-value mark (-99). The open file
// is never changed: the member-force run keeps its own listing and gives the force
// options back, all but the input force it wrote.

#include <string>
#include <vector>

#include "core/point3d.h"

class tGeometryUnit;
struct TSuspensionGeometryRecord;

// One corner as the analysis reads it from the last solution, in true coordinates.
struct tIndepPoints {
  t3Dpoint A, B, C;  // lower front pivot, lower ball joint, lower rear pivot
  t3Dpoint D, E, F;  // upper front pivot, upper ball joint, upper rear pivot
  t3Dpoint S, T;     // tie rod on the hub, inboard (a drag link's tie-rod attach)
  t3Dpoint FrontViewCentre;  // (0, Y, Z) of the front-view instant centre
  t3Dpoint SideViewCentre;   // (X, 0, Z) of the side-view instant centre
  // The solver found each centre (one it did not find is the mark in every coordinate).
  bool FrontViewFound = false, SideViewFound = false;
  t3Dpoint Gravity, Contact;
  double Wheelbase = 0.0;
  double CasterTrail = 0.0, KingpinOffset = 0.0;
};
tIndepPoints ReadIndepPoints(const TSuspensionGeometryRecord& g, bool right);

struct tIndepGeometry {
  t3Dpoint FrontViewIC, SideViewIC;  // on the contact's cross and fore-aft planes
  t3Dpoint KingpinGroundPoint;
  t3Dpoint TieRodExtension, InstantAxisPoint;  // -99 coordinates without a crossing in plan
  t3Dpoint TrueGapAxisPoint, TrueGapTieRodPoint;
  bool Crossed = false;
  double FVSAFap = -99, SVSAFap = -99, TrueGap = -99, TieRodGap = -99;
  double LatAdjust = -99, LongAdjust = -99, LatFap = -99, LongFap = -99;
};
tIndepGeometry DefineIndepGeometry(const tIndepPoints& p, double proportion);

// The tie rod's share of the force by a choice: 0 from the tie-rod force of the last
// member-force run, 1 from the steering geometry, 2 the same with the kingpin read at the
// tie rod's height, which also measures four distances from the kingpin axis and says
// them in Message.
struct tTieRodShare {
  double Proportion = -99;
  std::string Message;
  t3Dpoint KingpinTieRodPoint, TieRodKingpinPoint, KingpinContactPoint, ContactLinePoint;
};
tTieRodShare TieRodProportion(const tIndepPoints& p, int choice, bool longitudinal, bool right, double tieRodForce);

struct tIndepForceValues {
  double LatForce = -99, LongForce = -99, TieRodForce = 0.0;
  std::vector<std::string> Listing;
};
// One member-force run of the chosen corner for a unit force along +Y (or +X) at its
// contact point, with its torques about the centre of gravity (the jacking problem).
tIndepForceValues ComputeIndepForces(tGeometryUnit& file, const tIndepPoints& p, bool right, bool longitudinal);

// The dialog's value texts by label name.
std::vector<std::pair<std::string, std::string>> IndepLabelTexts(const tIndepGeometry& geometry,
                                                                 const tIndepForceValues& forces, double proportion);
