/*
 * Puts the shape parts of a solved model where the model's rigid parts and the current points now
 * stand. AlignSolidParts copies the right chassis part's placement to the frame and body, runs
 * AlignSide for each corner that closed, and places the half shafts last. Points read from the
 * placed parts go through Match or Direct to the aligners, which move the shapes held in the
 * model's Solids. The rigid parts must therefore have their solved placement before this runs.
 */
#include "views/solid_alignment.h"

#include <cmath>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "views/solid_parts.h"
#include "views/surface_sets.h"

namespace {

// Compared for equality, so any other option value leaves that shape where it was. The arms, truck
// arms and links are placed whatever the options say.
constexpr int kSolidLevel = 3;

t3Dpoint At(const t3Dpart* part, int local) {
  t3Dpoint p;
  if (part != nullptr) part->GetPointLocation3(local, p);
  return p;
}

t3Dpoint Current(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

std::string Text(const t3Dpoint& p) {
  return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z);
}

// The strut test comes first: a MacPherson multi-link strut has no lower arm even when
// FiveLinkLower_Type is set.
bool HasLowerArm(const TSuspensionGeometryRecord& g) {
  if (g.MacPherson_Type && g.MultiLinkStrut_Type) return false;
  return !g.FiveLink_Type || g.FiveLinkLower_Type;
}

bool Finite(const t3Dpoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// A shape aligned only on points that are numbers: a part that lost its place keeps the
// last one it had rather than turning toward a point that does not exist.
void Match(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, std::int32_t minor, bool check,
           t3Dpart* part) {
  if (part != nullptr && Finite(a) && Finite(b) && Finite(c)) AlignMatch({a, b, c}, minor, check, part);
}
// The part keeps its own length: its point 0 lands on a and its point 1 only points toward b, so
// the order of the two ends decides which one is met exactly.
void Direct(const t3Dpoint& a, const t3Dpoint& b, std::int32_t major, std::int32_t minor, t3Dpart* part) {
  if (part != nullptr && Finite(a) && Finite(b)) AlignDirection(a, b, major, minor, part);
}

// The hub centre, its extension and the contact point of one side's wheel.
struct tHubPoints {
  t3Dpoint H, K, N;
};
tHubPoints Hub(const TSuspensionGeometryRecord& g, const tKinematicModel& m, bool right) {
  if (g.RearAxle_Type && g.SolidAxle_Steer) {
    // Left-hand points are numbered 100 above the right-hand ones, so the left hub reads points
    // 110, 111 and 113.
    const int twin = right ? 0 : 100;
    return {Current(g, 10 + twin), Current(g, 11 + twin), Current(g, 13 + twin)};
  }
  if (g.RearAxle_Type) {
    const t3Dpart* axle = right ? m.pRearaxleR.get() : m.pRearaxleL.get();
    return {At(axle, 3), At(axle, 4), At(axle, 2)};
  }
  const t3Dpart* upright = right ? m.pUprightR.get() : m.pUprightL.get();
  return {At(upright, 6), At(upright, 7), At(upright, 5)};
}

void AlignSide(const TSuspensionGeometryRecord& g, tKinematicModel& m, bool right) {
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  tSolidParts& s = m.Solids;
  const tHubPoints hub = Hub(g, m, right);
  if (o.SketchOption_Tire == kSolidLevel)
    Match(hub.H, hub.K, hub.N, 1, true, (right ? s.SurfaceTireRight : s.SurfaceTireLeft).get());
  if (g.RearAxle_Type) {
    const t3Dpart* axle = right ? m.pRearaxleR.get() : m.pRearaxleL.get();
    const t3Dpart* chassis = right ? m.pChassisR.get() : m.pChassisL.get();
    Direct(At(axle, 0), At(chassis, 0), 1, 2, (right ? s.SurfaceTruckArmRight : s.SurfaceTruckArmLeft).get());
    // The rod and both rear links are placed once, in the right-hand pass; when the right corner
    // is open all three stay as they were.
    if (right) {
      const t3Dpoint A = At(m.pChassisR.get(), 19), B = At(m.pRearaxleR.get(), 6);
      // The rod starts from the end with the larger Y, so it always runs toward smaller Y. With
      // A.Y = 20 and B.Y = -18 it starts at A; with the values exchanged it starts at B.
      if (A.Y >= B.Y)
        Direct(A, B, 2, 1, s.SurfacePanhardRod.get());
      else
        Direct(B, A, 2, 1, s.SurfacePanhardRod.get());
      if (!g.Truckarm_Type) {
        Direct(At(m.pRearaxleR.get(), 1), At(m.pChassisR.get(), 4), 1, 2, s.SurfaceRearLinkRight.get());
        Direct(At(m.pRearaxleL.get(), 1), At(m.pChassisL.get(), 4), 1, 2, s.SurfaceRearLinkLeft.get());
      }
    }
    return;
  }
  if (HasLowerArm(g)) {
    const t3Dpart* lower = right ? m.pLowerR.get() : m.pLowerL.get();
    // Minor axis 3 turns the arm about its pivot line until its point 2 has the outer point's Z;
    // the check then reports a miss of more than 0.001 in any coordinate.
    Match(At(lower, 0), At(lower, 1), At(lower, 2), 3, true,
          (right ? s.SurfaceLowerAarmRight : s.SurfaceLowerAarmLeft).get());
  }
  if (!g.MacPherson_Type) {
    const t3Dpart* upper = right ? m.pUpperR.get() : m.pUpperL.get();
    Match(At(upper, 0), At(upper, 1), At(upper, 2), 3, true,
          (right ? s.SurfaceUpperAarmRight : s.SurfaceUpperAarmLeft).get());
    // The first pivot stands in as the reference, so the frame piece turns until its point 2 has
    // that pivot's Y. The reference check is off because point 2 is not meant to land on the pivot
    // itself.
    Match(At(upper, 0), At(upper, 1), At(upper, 0), 2, false, (right ? s.SurfaceFrameRight : s.SurfaceFrameLeft).get());
    if (o.SketchOption_Upright == kSolidLevel)
      Match(hub.H, hub.K, hub.N, 1, true, (right ? s.SurfaceUprightRight : s.SurfaceUprightLeft).get());
  }
  if (o.SketchOption_Steering == kSolidLevel && !g.DragLink_Type && !g.NoSteering_Type) {
    const t3Dpart* upright = right ? m.pUprightR.get() : m.pUprightL.get();
    const t3Dpart* chassis = right ? m.pChassisR.get() : m.pChassisL.get();
    Direct(At(upright, 4), At(chassis, 4), 2, 1, (right ? s.SurfaceSteerTierodRight : s.SurfaceSteerTierodLeft).get());
    // The rack spans both sides and is placed once, in the left-hand pass.
    if (!right) {
      const t3Dpoint r = At(m.pChassisR.get(), 4), l = At(m.pChassisL.get(), 4);
      // Rack ends within 0.001 of each other in all three coordinates give no usable direction;
      // skipping them avoids the aligner's error message for coincident points.
      if (std::fabs(r.X - l.X) > 0.001 || std::fabs(r.Y - l.Y) > 0.001 || std::fabs(r.Z - l.Z) > 0.001)
        Match(r, l, r, 1, false, s.SurfaceSteeringRack.get());
    }
  }
}

}  // namespace

void AlignSolidParts(TSuspensionGeometryRecord& g) {
  const tSurfaceSets* sets = FindSurfaceSets(g);
  if (!g.Model || sets == nullptr || !sets->PrimeGenerated) return;
  tKinematicModel& m = *g.Model;
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  tSolidParts& s = m.Solids;
  if (SolidModelState.SolidModelTrace)
    platform::ShowMessage(platform::Lines({"O_RivUze  About to Align surface items  SURFER-B", "Ride_height " +
                                           RealToText10(g.Current_Ride) + "  Roll_Angle " +
                                           RealToText10(g.Current_Roll), "Steer_Posit " + RealToText10(g.Steer_Posit),
                                           "CG height " + RealToText10(g.CurrentPoints[199].Z)}));
  if (m.pChassisR) {
    if (o.SketchOption_Chassis == kSolidLevel && s.SurfaceFrame) CopyPlacement(*m.pChassisR, s.SurfaceFrame.get());
    if (o.SketchOption_Roof == kSolidLevel && s.SurfaceBody) CopyPlacement(*m.pChassisR, s.SurfaceBody.get());
  }
  // A corner that did not close keeps its solids where they were: it is not shown.
  if (!m.CornerOpen[0]) AlignSide(g, m, true);
  if (SolidModelState.SolidModelTrace) {
    const tHubPoints hub = Hub(g, m, true);
    platform::ShowMessage(platform::Lines({"O_RivUze  SolveGeometry  finished  AlignPart Tire/Right  SURFER-BBB",
                                           "PointH is " + Text(hub.H), "PointK is " + Text(hub.K),
                                           "PointN is " + Text(hub.N)}));
  }
  if (!m.CornerOpen[1]) AlignSide(g, m, false);
  if (g.MemberUse.Halfshaft) {
    if (g.RearAxle_Type) {
      // With a rear axle a single shaft, kept in the right-hand slot, runs from the axle to the
      // chassis, and it waits for both corners to close. Otherwise each side has its own shaft,
      // which depends on its own corner alone.
      if (!m.CornerOpen[0] && !m.CornerOpen[1])
        Direct(At(m.pRearaxleR.get(), 14), At(m.pChassisR.get(), 16), 1, 2, s.SurfaceHalfshaftRight.get());
    } else {
      if (!m.CornerOpen[0])
        Direct(At(m.pUprightR.get(), 9), At(m.pChassisR.get(), 16), 2, 1, s.SurfaceHalfshaftRight.get());
      if (!m.CornerOpen[1])
        Direct(At(m.pUprightL.get(), 9), At(m.pChassisL.get(), 16), 2, 1, s.SurfaceHalfshaftLeft.get());
    }
  }
}

// Only the solids are released; the model stays in the record.
void ReleaseSolidParts(TSuspensionGeometryRecord& g) {
  if (g.Model) g.Model->Solids.Release();
}
