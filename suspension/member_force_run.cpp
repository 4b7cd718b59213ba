/*
 * Supplies the steps that the member-force runs have in common, from reading points to solving,
 * drawing and reporting. A run picks its points from the record by side, defines its problem, then
 * calls ListAndSolve before it draws or reads forces. Messages about rods and spring codes are
 * shown here, and the caller decides how to go on.
 */
#include "suspension/member_force_run.h"

#include <cstddef>

#include "body/rigid_part.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/static_equilibrium.h"

t3Dpoint RecordPoint(const TSuspensionGeometryRecord& record, int n) {
  const tGeoPoint& p = record.CurrentPoints[static_cast<std::size_t>(n)];
  return VectorToPoint(p.X, p.Y, p.Z);
}

t3Dpoint SidePoint(const TSuspensionGeometryRecord& record, int n, bool right) {
  // Holds only for points with a left twin; a point shared by both sides, such as the centre of
  // gravity, goes through RecordPoint.
  return RecordPoint(record, right ? n : n + kLeftTwinOffset);
}

t3Dpoint PlacedContact(const TSuspensionGeometryRecord& record, bool right) {
  const tGeoPoint& p = right ? record.RightContactPoint : record.LeftContactPoint;
  return VectorToPoint(p.X, p.Y, p.Z);
}

t3Dpoint JackingDirect(const t3Dpoint& p) { return {p.X, p.Y, -1.0, 0}; }

bool RodEnds(const tForceRun& run, bool right, std::string_view routine, t3Dpoint& M, t3Dpoint& W) {
  const t3Dpart* rod = right ? run.RodRight : run.RodLeft;
  if (rod == nullptr) {
    platform::ShowMessage("O_Forces  " + std::string(routine) + "  has no " + (right ? "RodR" : "RodL") + " part",
                          platform::MessageKind::Error);
    // M and W are left untouched here, so the caller must test the result before using them.
    return false;
  }
  M = PartPoint(*rod, 0);
  W = PartPoint(*rod, 1);
  return true;
}

std::string SideName(std::string_view member, bool right) {
  return std::string(member) + (right ? " Right" : " Left");
}

void ListAndSolve(t3Dforces& forces, const tForceRun& run) {
  // Listed before the solve, so the equations are on record even when no solution follows.
  forces.ListEquations(run.List);
  forces.VerifyDefinitions();
}

void DrawMember(const t3Dforces& forces, const tForceRun& run, tForceMember marked, tForceMember style) {
  const tDisplayOptions& d = DisplayOptions;
  // The mark and the style are separate members, so one member can be switched by its own mark yet
  // drawn in another's colour.
  if (!d.ShowForces_Member[marked] || run.Vehicle == nullptr || run.Canvas == nullptr) return;
  forces.DrawForceVectors(*run.Vehicle, d.ShowForces_Color[style], d.ShowForces_Amount[style], *run.Canvas);
}

void ReportUnknownSpringCode(int code, std::string_view routine) {
  platform::ShowMessage(platform::Lines({"Unknown Attach_Spring value of " + std::to_string(code), std::string(routine)}),
                        platform::MessageKind::Error);
}

void ReportWrongMember(std::string_view member, std::string_view kind, std::string_view routine) {
  platform::ShowMessage(platform::Lines({"O_Forces should not have an " + std::string(member) + " with " +
                                             std::string(kind),
                                         std::string(routine)}),
                        platform::MessageKind::Error);
}
