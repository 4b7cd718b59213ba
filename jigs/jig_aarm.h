#pragma once
// The jig of a two-pivot link part (A-arm, rod, bell crank, drag link, axle link):
// places the part on its jig from its body points A (forward pivot), C (rearward
// pivot) and B (ball joint), carries the other points into the jig frame, and keeps
// initial copies so that changes can be listed and accepted. Problems are shown in a
// message naming "O_Jig_Aarm_Unit" and the routine; the operation then returns.

#include <string>

#include "core/point3d.h"
#include "geometry/jig_records.h"
#include "jigs/jig_part.h"

// The fifteen points of the record, in the order of its initial-point tables.
enum class tAarmPoint { A, B, C, B2, P, Q, MoveA, MoveB, MoveC, Aux1, Aux2, Aux3, Aux4, Aux5, Aux6 };
inline constexpr int kAarmPointCount = 15;

tGeoPoint& AarmJigPoint(tJigAarmData& jig, tAarmPoint which);
const tGeoPoint& AarmJigPoint(const tJigAarmData& jig, tAarmPoint which);
tGeoPoint& AarmBodyPoint(tJigAarmData& jig, tAarmPoint which);
const tGeoPoint& AarmBodyPoint(const tJigAarmData& jig, tAarmPoint which);
inline tAarmPoint AuxPoint(int n) { return static_cast<tAarmPoint>(static_cast<int>(tAarmPoint::Aux1) + n - 1); }

// Every body, jig and initial point not set, the body moves zero, flags false, axes -1,
// the creation stamp now; the part named "O_Jig_Aarm_Unit = " + the description.
void Init(tJigAarmData& jig, const std::string& description, bool metric, bool leftSide);
void Done(tJigAarmData& jig);
void SetTrace(tJigAarmData& jig, bool on);

// Whether a setter also stores its points as the initial ones.
enum class tInitial { Keep, Set };

// The three defining points of an arm in body coordinates.
struct tAarmBodyPoints {
  t3Dpoint A, B, C;
};

// Places the part with attach A, direct C, target B (a major or minor axis of 0 lets
// the part choose), clears the moves and computes jig A, B, C. False, with the record
// unchanged, when the points or axes define no frame (the part says why).
bool SetAarmPoints(tJigAarmData& jig, const tAarmBodyPoints& points, tJigAxes axes, int xoffsetMode,
                   tInitial initial);
struct tAarmExtraPoints {
  t3Dpoint B2, P, Q;
  bool HaveB2 = false, HaveP = false, HaveQ = false;
};
void SetExtraPoints(tJigAarmData& jig, const tAarmExtraPoints& points, tInitial initial);
void SetAuxPoints(tJigAarmData& jig, const std::array<t3Dpoint, 6>& aux, tInitial initial);
void SetSpecialDirection(tJigAarmData& jig, const t3Dpoint& point);
void ClearMoves(tJigAarmData& jig);
// AuxN is attached when it is present and its attachment code is the arm's.
void SetAuxiliaryFlags(tJigAarmData& jig, const std::array<int, 6>& attach, int armCode,
                       const std::array<bool, 6>& have);
void SetPointNames(tJigAarmData& jig, const std::string& a, const std::string& b, const std::string& c);
void SetExtraPointNames(tJigAarmData& jig, const std::string& p, const std::string& q);
void SetAux1Name(tJigAarmData& jig, const std::string& name);
// N 1 to 6; any other is reported and renames nothing.
void RenamePointNumber(tJigAarmData& jig, int n, const std::string& name);

tJigAxes GetAxisSettings(const tJigAarmData& jig, int& xoffsetMode);
// True when both axes are as expected; otherwise shows "A-arm Axis unexpected".
bool CheckAxes(const tJigAarmData& jig, int major, int minor);
t3Dpoint GetMovedPointA(const tJigAarmData& jig);
t3Dpoint GetMovedPointC(const tJigAarmData& jig);
double GetLengthAB(const tJigAarmData& jig);
double GetLengthCB(const tJigAarmData& jig);

// Places a "Verify" part on A, C, B with the stored axes: true when the jig points it
// gives lie within 0.001 (summed) of the stored ones; false when A, C, B define no frame.
enum class tConstrained { No, Yes };
bool VerifyJigAarm(const tJigAarmData& jig, const tAarmBodyPoints& points, tJigShow show,
                   tConstrained constrained);
// Lists the body points that moved from their initial places and asks
// "Do you ACCEPT these changes?"; true on Yes.
bool AcceptChanges(const tJigAarmData& jig);

// A point fixed to the arm turned about the jig Z axis by Angle degrees (major 3,
// minor 2 only), on the body. Any other axis pair is reported: the result is not set.
t3Dpoint RotatePointP(const tJigAarmData& jig, const t3Dpoint& jigPoint, double Angle);
t3Dpoint RotateP(const tJigAarmData& jig, double Angle);
t3Dpoint RotateQ(const tJigAarmData& jig, double Angle);

// Turns the arm about its jig Z axis (major 3 only) until jig B lies Distance from the
// target: the new jig B and its body point. False, with the points not set, when the
// triangle has no solution or the axes do not allow the turn.
struct tAarmTurnedPoint {
  t3Dpoint Jig, Body;
};
bool RotateToPoint(const tJigAarmData& jig, const t3Dpoint& Target, double Distance, tAarmTurnedPoint& result);
