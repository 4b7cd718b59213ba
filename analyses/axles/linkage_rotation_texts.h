#pragma once
// What one turn of the rocker worked out on its way, kept for its listings and messages,
// and the texts made from it. Used by the rotation routines only.

#include <span>
#include <string>
#include <vector>

#include "analyses/axles/linkage_rotation.h"

namespace axles {

struct tSolveRotationNotes {
  int Major = 1, Other = 1;
  t3Dpoint MidPoint, PerpOne, PerpTwo;
  double LengthOne = 0.0, LengthTwo = 0.0, LengthMN = 0.0;
};

struct tPlaneNotes {
  double RodLength2 = 0.0, BaseDist2 = 0.0, CheckBase2 = 0.0, Pdist = 0.0, Qdist = 0.0, PerpLng = 0.0;
  t3Dpoint Perp, SolveOne, SolveTwo;
};

struct tRotationNotes {
  tWattsVariant Var{0, 1, 2, 'X'};
  double RadiusOne = 0.0, ProporPQ = 0.0, RadiusTwo = 0.0, RadiusRatio = 0.0;
  t3Dpoint PQstat, PQmove;
  tWattsFrame Static, Moved;
  t3Dpoint Mstat, Nstat, OffsetN;
  double RadianM = 0.0, RadianN = 0.0, RadianShift = 0.0;
  t3Dpoint Wrot;  // W' : the moved rod end in the moved frame
  // The reach estimate: W's distance from the axis (A), rod one's reach within M's
  // plane (B), W's polar angle (R) and the chord middle.
  double RodLength = 0.0, BaseToW = 0.0, A = 0.0, B = 0.0, R = 0.0, Pdist = 0.0, Qdist = 0.0, PerpLng = 0.0;
  t3Dpoint Perp;
  t3Dpoint Mrotate, Nsolve;
  tPlaneNotes Plane;
};

struct tDistancePair {
  double Static, Moved;
};

// The plane solver with the rotation's notes, whose static points its message names.
t3Dpoint SolvePlaneFor(const tWattsVariant& var, const tPlaneSolve& solve, tRotationNotes& notes,
                       const tLinkagePoints& points, tRotationListing* listing);

std::string IdenticalAxisMessage(const tRotationNotes& n, const tLinkagePoints& p);
std::string AxisConsistencyMessage(const tRotationNotes& n, const tLinkagePoints& p, const t3Dpoint& check);
std::string ReachMessage(const tRotationNotes& n, const tLinkagePoints& p, const char* label, double length,
                         double pdist, const t3Dpoint& wpoint);
std::string UnsolvableMessage(const tRotationNotes& n, const tLinkagePoints& p, bool mOnAxis, bool wOnAxis);

std::string DataPointsListing(const tLinkagePoints& p);                                  // L2
std::string AxesListing(const tSolveRotationNotes& n);                                   // L3
std::string StaticFrameListing(const tRotationNotes& n, const tLinkagePoints& p);        // L4
std::string StaticVerifyListing(const tRotationNotes& n, const tLinkagePoints& p);       // L5
std::string MovedFrameListing(const tRotationNotes& n, const tLinkagePoints& p);         // L7
std::string MovedVerifyListing(const tRotationNotes& n, const tLinkagePoints& p);        // L8
std::string ReachListing(const tRotationNotes& n, const tLinkagePoints& p);              // L9
std::string PlanePartOneListing(const tWattsVariant& var, const tPlaneSolve& s, const tPlaneNotes& q);  // L10
std::string PlanePartTwoListing(const tWattsVariant& var, const tPlaneSolve& s, const tPlaneNotes& q,
                                const t3Dpoint& chosen);                                 // L11
std::string ResultsForMListing(const tRotationNotes& n, const tLinkagePoints& p, const tRotationResult& out);  // L12
std::vector<std::string> MoveListings(const tRotationNotes& n, const tLinkagePoints& p,
                                      const tRotationResult& out);                       // L15 to L17
std::string NListing(const tRotationNotes& n, const tLinkagePoints& p, const tRotationResult& out);  // L18
std::string CheckDistancesListing(std::span<const tDistancePair, 8> pairs);              // L19
std::string VerifyListing(const std::string& title, std::span<const tDistancePair, 7> pairs, double largest,
                          const t3Dpoint& footStatic, const t3Dpoint& footMoved);        // L1, L6, L13, L14

}  // namespace axles
