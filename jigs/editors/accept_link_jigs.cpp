#include "jigs/editors/accept_link_jigs.h"

#include <span>
#include <string>

#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

namespace {

using R = TSuspensionGeometryRecord;
using jig_vector::IsNotSet;
using jig_vector::To3D;

// A jig point and the design point it becomes.
struct tWriteBack {
  tAarmPoint role;
  int point;
};

// Push-pull rod: M, V, W, P, Q; shock lower, potentiometer lower, anti-roll bar, third spring.
constexpr tWriteBack kPushPull[] = {{tAarmPoint::A, 31},    {tAarmPoint::B, 28},    {tAarmPoint::C, 32},
                                    {tAarmPoint::P, 29},    {tAarmPoint::Q, 30},    {tAarmPoint::Aux2, 62},
                                    {tAarmPoint::Aux3, 64}, {tAarmPoint::Aux4, 36}, {tAarmPoint::Aux5, 40}};
// Bell crank: P, M, Q, W and V, then the same auxiliary points.
constexpr tWriteBack kBellCrank[] = {{tAarmPoint::A, 29},    {tAarmPoint::B, 31},    {tAarmPoint::C, 30},
                                     {tAarmPoint::P, 32},    {tAarmPoint::Aux1, 28}, {tAarmPoint::Aux2, 62},
                                     {tAarmPoint::Aux3, 64}, {tAarmPoint::Aux4, 36}, {tAarmPoint::Aux5, 40}};
constexpr tWriteBack kDragLink[] = {
    {tAarmPoint::A, 51}, {tAarmPoint::B, 53}, {tAarmPoint::C, 52}, {tAarmPoint::P, 54}, {tAarmPoint::Q, 55}};
// The cross tie spans both sides; its left points are held in true vehicle coordinates.
constexpr tWriteBack kCrossTie[] = {{tAarmPoint::A, LeftTwin(53)}, {tAarmPoint::B, LeftTwin(54)},
                                    {tAarmPoint::C, 53},           {tAarmPoint::P, LeftTwin(55)},
                                    {tAarmPoint::Q, 55},           {tAarmPoint::Aux1, 54}};

// Whether the jig holds the point: P and Q only where it has them, an auxiliary point
// only where it was given one.
bool Holds(const tJigAarmData& jig, tAarmPoint role) {
  if (role == tAarmPoint::P && !jig.HaveP) return false;
  if (role == tAarmPoint::Q && !jig.HaveQ) return false;
  return !IsNotSet(To3D(AarmJigPoint(jig, role), 0));
}

// Mounts the table's jig points on the body: they become the jig's body points.
void Mount(tJigAarmData& jig, std::span<const tWriteBack> table) {
  for (const tWriteBack& w : table) {
    if (!Holds(jig, w.role)) continue;
    const t3Dpoint body = MountOnBody(jig.Part, To3D(AarmJigPoint(jig, w.role), 0));
    tGeoPoint& stored = AarmBodyPoint(jig, w.role);
    stored.X = body.X;
    stored.Y = body.Y;
    stored.Z = body.Z;
  }
}

enum class tTarget { Right, Left, Both };

// Writes the jig's body points into the record: the points of the table, their left
// twins, or both. trueLeft: the table's left points are in vehicle coordinates.
void Write(R& g, const tJigAarmData& jig, std::span<const tWriteBack> table, tTarget target, bool trueLeft = false) {
  for (const tWriteBack& w : table) {
    if (!Holds(jig, w.role)) continue;
    const tGeoPoint& body = AarmBodyPoint(jig, w.role);
    auto put = [&](int n) {
      tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
      const bool mirror = trueLeft && n > kLeftTwinOffset;
      p.X = body.X;
      p.Y = mirror ? -body.Y : body.Y;
      p.Z = body.Z;
    };
    if (target != tTarget::Left) put(w.point);
    if (target != tTarget::Right) put(LeftTwin(w.point));
  }
}

// Mounts, asks and writes one jig; false when the user said No.
bool Accept(R& g, tJigAarmData& jig, std::span<const tWriteBack> table, tTarget target, bool trueLeft = false) {
  Mount(jig, table);
  if (!AcceptChanges(jig)) return false;
  Write(g, jig, table, target, trueLeft);
  return true;
}

// Push-pull rod and bell crank: the right jig for sides 0 and 1 (side 0 writing the left
// twins too), the left jig for side 2.
void AcceptSideJig(R& g, int side, tJigAarmData R::*right, tJigAarmData R::*left, bool R::*haveRight,
                   bool R::*haveLeft, std::span<const tWriteBack> table, const char* routine) {
  const bool leftSide = side == 2;
  if (!(g.*(leftSide ? haveLeft : haveRight))) {
    if (routine)
      platform::ShowMessage(std::string("GeoEditJigUnit  ") + routine + " has " +
                            (leftSide ? "Have_LeftPushPull" : "Have_RightPushPull") + " FALSE");
    return;
  }
  Accept(g, g.*(leftSide ? left : right), table,
         leftSide ? tTarget::Left : side == 0 ? tTarget::Both : tTarget::Right);
}

}  // namespace

void AcceptPushPull(R& g, int side) {
  AcceptSideJig(g, side, &R::RightPushPullJig, &R::LeftPushPullJig, &R::Have_RightPushPull, &R::Have_LeftPushPull,
                kPushPull, "AcceptPushPull");
}

void AcceptBellCrank(R& g, int side) {
  // A crank without its jig is passed over in silence.
  AcceptSideJig(g, side, &R::RightBellCrankJig, &R::LeftBellCrankJig, &R::Have_RightBellCrank,
                &R::Have_LeftBellCrank, kBellCrank, nullptr);
}

void AcceptDragLink(R& g, int side) {
  for (const bool left : {false, true}) {
    if ((left && side == 1) || (!left && side == 2)) continue;
    if (!(left ? g.Have_LeftDragLink : g.Have_RightDragLink)) {
      platform::ShowMessage(std::string("GeoEditJigUnit  AcceptDragLink has ") +
                            (left ? "Have_LeftDragLink" : "Have_RightDragLink") + " FALSE");
      continue;
    }
    Accept(g, left ? g.LeftDragLinkJig : g.RightDragLinkJig, kDragLink, left ? tTarget::Left : tTarget::Right);
  }
}

void AcceptCrossTie(R& g) {
  if (!g.Have_DragLinkCross) {
    platform::ShowMessage("GeoEditJigUnit  AcceptCrossTie has Have_DragLinkCross FALSE");
    return;
  }
  Accept(g, g.DragLinkCrossJig, kCrossTie, tTarget::Right, true);
}
