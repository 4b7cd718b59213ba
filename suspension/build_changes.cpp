/*
 * Moves suspension points in the geometry record in place and keeps the stored track, tire
 * diameter and camber settings in step with them. Whole-side changes walk the side's points and
 * apply one shift, found from the old setting before the new one is stored. The kingpin change
 * turns the upright in two views and then shifts its ball joints. The link placements solve for
 * the one coordinate that the length and two given positions leave free. The record is the only
 * state, so calls add up: a second kingpin change starts from the points the first one left.
 */
#include "suspension/build_changes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "core/trace.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

constexpr int kLastRightPoint = 99;
// In degrees: a turn of this size or smaller is skipped, and the track and camber setting are then
// not rewritten either.
constexpr double kNoAngle = 0.0001;
constexpr int kHubCentre = 10, kHubExtension = 11, kStaticContact = 12;

bool RightSide(int side) { return side == 0 || side == 1; }
bool LeftSide(int side) { return side == 0 || side == 2; }

tGeoPoint& Point(TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

// Point n of the right side (offset 0) or its left twin.
int OnSide(int n, bool left) { return left ? LeftTwin(n) : n; }

// Every point of the side that the car uses: an unused entry (0, 0, 0), which the file
// does not hold, stays unused.
template <typename Move>
void EachPointOfSide(TSuspensionGeometryRecord& g, bool left, Move move) {
  // The walk starts at 1, so the origin entry at index 0 is not moved by a tire or track change.
  for (int n = 1; n <= kLastRightPoint; ++n) {
    tGeoPoint& p = Point(g, OnSide(n, left));
    if (p.X != 0.0 || p.Y != 0.0 || p.Z != 0.0) move(p);
  }
}

// These points turn together as one rigid body. The ball joints 2, 5 and 8 are also the ones that
// take the shifts; 10, 11 and 12 turn but do not shift.
bool IsUprightPoint(int n) {
  switch (n) {
    case 2: case 5: case 8: case 10: case 11: case 12: return true;
    default: return false;
  }
}
bool IsBallJointPoint(int n) { return n == 2 || n == 5 || n == 8; }

// The point the upright turns about, from the given side.
tGeoPoint LockedPoint(TSuspensionGeometryRecord& g, int lockMode, bool left) {
  // The result is a copy, so it keeps its place while the points are moved. The default is half
  // the side's track at ground height, positive for the left side too because twins share the sign
  // of Y.
  switch (lockMode) {
    case 1: return Point(g, OnSide(kHubCentre, left));
    case 2: return Point(g, OnSide(2, left));
    case 3: return Point(g, OnSide(5, left));
    case 4: return Point(g, OnSide(8, left));
    default: return {0.0, 0.5 * (left ? g.Track_Unload : g.Track_Loaded), 0.0};
  }
}

void TurnUpright(TSuspensionGeometryRecord& g, bool left, const tGeoPoint& p, double front, double lateralShift,
                 double sideView, double foreAftShift) {
  double& track = left ? g.Track_Unload : g.Track_Loaded;
  // A reference, not a copy: read after a turn it gives the turned contact point, from which the
  // new track is taken.
  const tGeoPoint& contact = Point(g, OnSide(kStaticContact, left));
  if (std::abs(front) > kNoAngle) {
    const double a = front * std::numbers::pi / 180.0;
    for (int n = 1; n <= kLastRightPoint; ++n) {
      if (!IsUprightPoint(n)) continue;
      tGeoPoint& q = Point(g, OnSide(n, left));
      // Both offsets are taken before the first write, since Z needs the old Y. A positive angle
      // moves a point above the pivot outboard: 10 above it, 1 degree gives Y +0.1745 and a height
      // of 9.9985.
      const double dY = q.Y - p.Y, dZ = q.Z - p.Z;
      q.Y = std::cos(a) * dY + std::sin(a) * dZ + p.Y;
      q.Z = std::cos(a) * dZ - std::sin(a) * dY + p.Z;
    }
    track = 2.0 * contact.Y;
    (left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded) += front;
  }
  // The side-view turn works on points the front-view turn has already moved, so swapping the two
  // blocks would change the result when both angles are set.
  if (std::abs(sideView) > kNoAngle) {
    const double c = sideView * std::numbers::pi / 180.0;
    for (int n = 1; n <= kLastRightPoint; ++n) {
      if (!IsUprightPoint(n)) continue;
      tGeoPoint& q = Point(g, OnSide(n, left));
      const double dX = q.X - p.X, dZ = q.Z - p.Z;
      q.X = std::cos(c) * dX + std::sin(c) * dZ + p.X;
      q.Z = std::cos(c) * dZ - std::sin(c) * dX + p.Z;
    }
    track = 2.0 * contact.Y;
  }
  // The shifts come after the turns and are therefore not rotated with them. They apply even when
  // both angles are skipped.
  for (int n = 1; n <= kLastRightPoint; ++n) {
    if (!IsBallJointPoint(n)) continue;
    tGeoPoint& q = Point(g, OnSide(n, left));
    q.X -= foreAftShift;
    q.Y -= lateralShift;
  }
}

std::string Fields(const tGeoPoint& p) {
  return RealToText10(p.X) + "  " + RealToText10(p.Y) + "  " + RealToText10(p.Z);
}

// One end of a link moves to (lateral, height) and keeps its fore-aft side of the fixed
// end; a link too short to reach changes nothing.
void PlaceLinkEnd(TSuspensionGeometryRecord& g, int chassisEnd, int axleEnd, bool moveAxleEnd, int side,
                  double length, double height, double lateral) {
  if (side < 0 || side > 2) return;
  const bool left = side == 2;
  const int moving = OnSide(moveAxleEnd ? axleEnd : chassisEnd, left);
  const tGeoPoint fixed = Point(g, OnSide(moveAxleEnd ? chassisEnd : axleEnd, left));
  // What the length leaves for the fore-aft direction, squared. Length 20 with no lateral offset
  // and a height difference of 12 gives 400 - 144 = 256, so the moving end lands 16 ahead of or
  // behind the fixed end. Zero is accepted and puts both ends at the same X.
  const double d2 = length * length - (fixed.Y - lateral) * (fixed.Y - lateral) - (fixed.Z - height) * (fixed.Z - height);
  if (d2 < 0.0) return;
  tGeoPoint& m = Point(g, moving);
  m.X = m.X >= fixed.X ? fixed.X + std::sqrt(d2) : fixed.X - std::sqrt(d2);
  m.Y = lateral;
  m.Z = height;
  // The left twin takes the right end's coordinates without a look at the left fixed end, so the
  // left link gets this length only where the two fixed ends match.
  if (side == 0) Point(g, LeftTwin(moving)) = m;
}

}  // namespace

bool Build_Tire_Diameter(TSuspensionGeometryRecord& g, int side, double diameter) {
  Trace("GEO_DSGN  Build_Tire_Diameter");
  const auto change = [&g, diameter](bool left) {
    double& d = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
    // Half the diameter change: from 25 to 26 the points rise by 0.5. It must be formed before the
    // new diameter is stored.
    const double lift = (diameter - d) * 0.5;
    EachPointOfSide(g, left, [lift](tGeoPoint& p) { p.Z += lift; });
    d = diameter;
  };
  if (RightSide(side)) change(false);
  if (LeftSide(side)) change(true);
  return true;
}

bool Build_Track_Width(TSuspensionGeometryRecord& g, int side, double value, bool halfTrack) {
  Trace("GEO_DSGN  Build_Track_Width");
  const auto change = [&g, value, halfTrack](bool left) {
    double& track = left ? g.Track_Unload : g.Track_Loaded;
    // Both forms give the same shift: from a track of 60, a full value of 62 or a half value of 31
    // moves the points by 1, and 62 is stored.
    const double shift = halfTrack ? value - 0.5 * track : (value - track) * 0.5;
    // The rotation point, roll centre and centre of gravity (97 to 99 and their twins)
    // belong to the whole car: a wider wheel does not move them sideways.
    const tGeoPoint* const carPoints[] = {&Point(g, OnSide(97, left)), &Point(g, OnSide(98, left)),
                                          &Point(g, OnSide(99, left))};
    EachPointOfSide(g, left, [shift, &carPoints](tGeoPoint& p) {
      // The points are recognised by address, not by coordinates, so the walker has to hand over
      // references into the record itself.
      if (std::find(std::begin(carPoints), std::end(carPoints), &p) == std::end(carPoints)) p.Y += shift;
    });
    track = halfTrack ? 2.0 * value : value;
  };
  if (RightSide(side)) change(false);
  if (LeftSide(side)) change(true);
  return true;
}

bool Build_Kingpin_Axis(TSuspensionGeometryRecord& g, int side, int lockMode, double frontViewAngle,
                        double lateralShift, double sideViewAngle, double foreAftShift) {
  Trace("GEO_DSGN  Build_Kingpin_Axis");
  // Both sides together turn about the right side's point.
  const tGeoPoint fixed = LockedPoint(g, lockMode, side == 2);
  // The right turn may shift the very ball joint chosen as the fixed point. The copy taken above
  // makes the left side turn about its place before that shift.
  if (RightSide(side)) TurnUpright(g, false, fixed, frontViewAngle, lateralShift, sideViewAngle, foreAftShift);
  if (LeftSide(side)) TurnUpright(g, true, fixed, frontViewAngle, lateralShift, sideViewAngle, foreAftShift);
  if (std::abs(frontViewAngle) > kNoAngle || std::abs(sideViewAngle) > kNoAngle) {
    const bool show = platform::AskYesNo(platform::Lines(
        {"Geo_Dsgn:  Build_Kingpin_Axis:  Need to implement UNLOADED side and change Camber and Track",
         "Loaded Locked point is " + Fields(Point(g, kStaticContact)),
         "Unload Locked point is " + Fields(Point(g, LeftTwin(kStaticContact))), "Do you want to see the Hub points?"}));
    if (show)
      platform::ShowMessage(platform::Lines({"Loaded Hub Center is " + Fields(Point(g, kHubCentre)),
                                             "Loaded Hub extend is " + Fields(Point(g, kHubExtension))}));
  }
  return true;
}

void Design_Lower_Link(TSuspensionGeometryRecord& g, bool moveAxleEnd, int side, double length, double height,
                       double lateral) {
  PlaceLinkEnd(g, 1, 5, moveAxleEnd, side, length, height, lateral);
}

void Design_Upper_Link(TSuspensionGeometryRecord& g, bool moveAxleEnd, int side, double length, double height,
                       double lateral) {
  PlaceLinkEnd(g, 9, 8, moveAxleEnd, side, length, height, lateral);
}

void Design_Panhard(TSuspensionGeometryRecord& g, bool moveAxleEnd, double length, double height, double foreAft) {
  const int moving = moveAxleEnd ? 71 : 72;
  const tGeoPoint fixed = Point(g, moveAxleEnd ? 72 : 71);
  // Here the lateral coordinate is the free one: length 40 and a height difference of 24 leave
  // 1600 - 576 = 1024, so the ends are 32 apart in Y. There is no side code, as the rod has no
  // left twin.
  const double d2 =
      length * length - (fixed.X - foreAft) * (fixed.X - foreAft) - (fixed.Z - height) * (fixed.Z - height);
  if (d2 < 0.0) return;
  tGeoPoint& m = Point(g, moving);
  m.Y = m.Y >= fixed.Y ? fixed.Y + std::sqrt(d2) : fixed.Y - std::sqrt(d2);
  m.X = foreAft;
  m.Z = height;
}
