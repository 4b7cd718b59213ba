#pragma once
// What every member-force run shares: the geometry record whose current-position points
// it reads, the listing it writes, the solved model's parts it needs (the push or pull
// rods) and where it draws its force vectors; the record's point numbers by letter; and
// the steps common to the runs (finishing a problem, drawing a member, the messages about
// attachment codes). A run changes neither the record nor the force options.

#include <string>
#include <string_view>
#include <vector>

#include "core/point3d.h"
#include "geometry/display_options.h"

struct TSuspensionGeometryRecord;
struct t3Dbody;
struct t3Dpart;
struct t3Dforces;
namespace platform {
class Canvas;
}

struct tForceRun {
  const TSuspensionGeometryRecord& Record;
  std::vector<std::string>& List;  // the record's force listing when the geometry file runs
  t3Dbody* Vehicle = nullptr;      // the assembly the force vectors are drawn on; none: no drawing
  platform::Canvas* Canvas = nullptr;
  const t3Dpart* RodRight = nullptr;  // "RodR": point 0 at M on the bell crank, 1 at W
  const t3Dpart* RodLeft = nullptr;   // "RodL"
};

// Record point numbers of the right side; the left side adds kLeftTwinOffset.
enum tForcePoint : int {
  kForceA = 1,  // lower A-arm front pivot; a solid axle's lower link (truck arm) at the chassis
  kForceB = 2,  // lower ball joint
  kForceC = 3,  // lower A-arm rear pivot
  kForceD = 4,  // upper A-arm front pivot
  kForceE = 5,  // upper ball joint (strut top); a solid axle's lower link at the axle
  kForceF = 6,  // upper A-arm rear pivot
  kForceG = 7,  // strut axis point
  kForceS = 8,  // tie rod on the hub; a solid axle's upper link at the axle
  kForceT = 9,  // tie rod inboard; a solid axle's upper link at the chassis
  kForceContact = 13,
  kForceU = 27,  // spring end on the chassis
  kForceV = 28,  // spring end on the suspension
  kForceP = 29,  // bell-crank pivot axis
  kForceQ = 30,
  kForceM = 31,  // rod end on the bell crank
  kForceW = 32,  // rod end on the suspension
  kForceJ = 71,  // Panhard rod on the axle
  kForceI = 72,  // Panhard rod on the chassis
  kForceZ = 55,  // drag-link tie-rod attach point
  kForceSecondLower = 73,
  kForceSecondUpper = 74,
};
// The centre of gravity: one point for both sides.
inline constexpr int kForceCenterOfGravity = 199;

// The current-position point n of a side.
t3Dpoint SidePoint(const TSuspensionGeometryRecord& record, int n, bool right);
// The current-position point n as numbered.
t3Dpoint RecordPoint(const TSuspensionGeometryRecord& record, int n);
// The tire contact point of a side as the solver last placed it.
t3Dpoint PlacedContact(const TSuspensionGeometryRecord& record, bool right);
// The second point of a vertical jacking link through p: p's X and Y at Z = -1.
t3Dpoint JackingDirect(const t3Dpoint& p);
// The rod ends of a side from the rod part: M (point 0) and W (point 1). Without the part
// the routine reports it and the result is false.
bool RodEnds(const tForceRun& run, bool right, std::string_view routine, t3Dpoint& M, t3Dpoint& W);

// "Upright Right", "Lower Arm Left", ...
std::string SideName(std::string_view member, bool right);

// Lists the equations and solves.
void ListAndSolve(t3Dforces& forces, const tForceRun& run);
// Draws the problem's link forces when `marked` is set in the force options, with the
// colour and the amount switch of `style`.
void DrawMember(const t3Dforces& forces, const tForceRun& run, tForceMember marked, tForceMember style);

// The messages about spring attachment codes a member can not carry:
// "Unknown Attach_Spring value of <code>" and "O_Forces should not have an <member> with
// <kind>", each followed by a line with the routine text.
void ReportUnknownSpringCode(int code, std::string_view routine);
void ReportWrongMember(std::string_view member, std::string_view kind, std::string_view routine);
