// The rear axle's families of the suspension members' set: the Panhard rod with its jacks
// or the Watt's linkage, the axle itself (a plain tube with kingpins when it steers, else
// the housing), the truck arms and the solid axle's steering with its tie rods.

#include "views/member_surfaces.h"
#include "views/solid_parts.h"
#include "views/solid_steering.h"
#include "views/surface_sets.h"

using namespace member_shapes;

namespace {

void LateralLocation(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  if (!c.Solid(o.SketchOption_Panhard)) return;
  const double panhard = Size(g, kPanhard);
  const std::int32_t colour = c.Colour(o.SketchColor_Panhard);
  const tShape rod{kSurfaceTube, 2, panhard, panhard, 0, 0, c.detail, colour, colour};
  if (!g.NoLateral_Type && !g.WattsPivot_Type) {
    c.Lines(c.m.pPanhard.get(), -1, -1, rod, "Panhard");
    if (g.BendAxle_Type) c.Lines(c.m.pPanBend.get(), -1, -1, rod, "Panhard");
    const std::int32_t arm = c.Colour(o.SketchColor_TruckArm);
    const tShape jack{kSurfaceBox, 1, Size(g, kTruckArms1), Size(g, kTruckArms2), 0, 0, c.currentDetail, arm, arm};
    c.Between(71, 5, jack, "JpanA");
    c.Between(71, 105, jack, "JpanB");
  }
  if (g.MemberUse.Watts && g.WattsPivot_Type) {
    c.Lines(c.m.pWatts.get(), -1, -1, rod, "Watts1");
    const std::int32_t links = c.Colour(o.SketchColor_Links);
    const tShape half{kSurfaceTube, 2, panhard / 2, panhard / 2, 0, 0, c.detail, links, links};
    c.Lines(c.m.pRodR.get(), -1, -1, half, "Watts2");
    c.Lines(c.m.pRodL.get(), -1, -1, half, "Watts3");
  }
}

void Axle(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  if (!c.Solid(o.SketchOption_Rearaxle)) return;
  const double axle = Size(g, kRearaxle);
  if (g.SolidAxle_Steer) {
    const std::int32_t colour = c.Colour(o.SketchColor_Rearaxle), pin = c.Colour(o.SketchColor_RearTran);
    c.Between(15, 115, {kSurfaceTube, 2, axle, axle, 0, 0, c.detail, colour, colour}, "SolidAxl");
    const double rod = Size(g, kRod);
    c.Between(16, 17, {kSurfaceTube, 3, rod, rod, 0, 0, c.detail, pin, pin}, "KingR");
    c.Between(116, 117, {kSurfaceTube, 3, rod, rod, 0, 0, c.detail, pin, pin}, "KingL");
    return;
  }
  const tAxleSolid solid{c.P(38), c.P(5), c.P(105), Size(g, kRearTrans), axle, c.Colour(o.SketchColor_Rearaxle),
                         c.Colour(o.SketchColor_RearTran)};
  if (Finite(solid.Centre) && Finite(solid.MountA) && Finite(solid.MountB))
    CreateSurfaceAxle(c.m.pRearaxleR.get(), c.m.pRearaxleL.get(), solid, c.detail, c.store);
}

// Truck arms when the axle has them, else the upper links as boxes: grey on top and
// bottom, blue at the sides, red at the ends.
void TruckArms(const tMemberContext& c) {
  if (!c.g.Truckarm_Type) {
    // A link whose mounts were not solved keeps its last place: it is left out.
    const tShapeColors colors{kGray, kBlue, kRed};
    if (Finite(c.P(8)) && Finite(c.P(9)))
      CreateSurfaceBox(colors, kRightSide, "RearLinkR", c.m.Solids.SurfaceRearLinkRight.get(), c.store);
    if (Finite(c.P(108)) && Finite(c.P(109)))
      CreateSurfaceBox(colors, kLeftSide, "RearLinkL", c.m.Solids.SurfaceRearLinkLeft.get(), c.store);
    return;
  }
  if (!c.Solid(c.o.SketchOption_TruckArm)) return;
  const std::int32_t colour = c.Colour(c.o.SketchColor_TruckArm);
  const tShape arm{kSurfaceBox, 1, Size(c.g, kTruckArms1), Size(c.g, kTruckArms2), 0, 0, c.detail, colour, colour};
  c.Lines(c.m.pTruckarmR.get(), -1, -1, arm, "Truck1");
  c.Lines(c.m.pTruckarmL.get(), -1, -1, arm, "Truck2");
}

// The tie rods of a steered solid axle by the arrangement code; the point p% of the way
// from a to b is (p b + (100 - p) a) / 100.
void SolidAxleSteering(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  if (!g.SolidAxle_Steer || !c.Solid(o.SketchOption_Steering) || g.DragLink_Type || g.NoSteering_Type) return;
  const double steering = Size(g, kSteering);
  CreateSurfaceSteeringRack(c.m.pSteeringRackR.get(), c.m.pSteeringRackL.get(), c.currentDetail, steering,
                            c.Colour(o.SketchColor_Steering), c.store);
  const auto along = [&](int a, int b) {
    const double p = g.Propor_Tierod;
    const t3Dpoint A = c.P(a), B = c.P(b);
    return t3Dpoint{(p * B.X + (100 - p) * A.X) / 100, (p * B.Y + (100 - p) * A.Y) / 100,
                    (p * B.Z + (100 - p) * A.Z) / 100, 0};
  };
  const auto tube = [&](const t3Dpoint& a, const t3Dpoint& b, std::int32_t colour) {
    member_shapes::Between(a, b, {kSurfaceTube, 1, steering, steering, 0.2, 0.2, c.currentDetail, colour, colour},
                           "PitSteer", c.store);
  };
  switch (g.Attach_CrossTie) {
    case 0: tube(c.P(19), c.P(18), kLime), tube(c.P(119), c.P(118), kLime); break;
    case 1: tube(c.P(19), c.P(18), kLime), tube(c.P(18), c.P(118), kNavy); break;
    case 2: tube(c.P(118), c.P(18), kNavy), tube(c.P(119), c.P(118), kLime); break;
    case 3: tube(c.P(19), along(118, 18), kLime), tube(c.P(18), c.P(118), kNavy); break;
    case 4: tube(c.P(118), c.P(18), kNavy), tube(c.P(119), along(18, 118), kLime); break;
    default: break;  // no arrangement: no tie rods
  }
  if (g.Have_PitmanArm) {
    c.Between(51, 52, {kSurfaceTube, 1, 3.0, 3.0, 1.0, 1.0, c.currentDetail, kSilver, kSilver}, "PitSteer");
    for (int from : {19, 119})
      c.Between(from, 52, {kSurfaceTube, 1, steering, steering, 0.5, 0.5, c.currentDetail, kRed, kRed}, "PitSteer");
  }
}

}  // namespace

void AxleFamilies(const tMemberContext& c) {
  LateralLocation(c);
  Axle(c);
  TruckArms(c);
  SolidAxleSteering(c);
}
