// The suspension members' surface set ("Prime3D"): every member family of the solved
// suspension in its own colour, each only while its sketch item is at the solid-model
// level. The rear axle's families are in member_surfaces_axle.cpp.

#include <array>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <utility>

#include "geometry/display_options.h"
#include "suspension/solver_model.h"
#include "views/member_surfaces.h"
#include "views/solid_aarm.h"
#include "views/solid_driver.h"
#include "views/solid_steering.h"
#include "views/solid_tire.h"
#include "views/solid_upright.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"

using namespace member_shapes;

namespace {

// The right tire takes the record's Loaded offset and spacer, the left one the Unload pair. Each
// side is tested by itself, so one open corner removes one tire and leaves the other.
void Tires(const tMemberContext& c) {
  if (!c.Solid(c.o.SketchOption_Tire)) return;
  const tTireColors colors = TireColors(c.o);
  const tTireDrawing drawing{false, c.o.Circum};
  const tSolidParts& s = c.m.Solids;
  if (c.Shown(true))
    CreateSurfaceTire(colors, c.g.Wheel_Offset_Loaded, c.g.Wheel_Spacer_Loaded, 6, kRightSide, c.detail, drawing,
                      "TireRight", s.SurfaceTireRight.get(), c.store);
  if (c.Shown(false))
    CreateSurfaceTire(colors, c.g.Wheel_Offset_Unload, c.g.Wheel_Spacer_Unload, 6, kLeftSide, c.detail, drawing,
                      "TireLeft", s.SurfaceTireLeft.get(), c.store);
}

constexpr int kRodOnLowerArm = 3;  // Attach_Push_Pull: the push rods reach the lower A-arms

// Passes every suspension that is not a five-link. For a five-link the answer is the flag of the
// arm asked about: with FiveLinkUpper_Type set and FiveLinkLower_Type clear, the upper A-arm is
// drawn and the lower one is not.
bool FiveLinkAllows(const TSuspensionGeometryRecord& g, bool upper) {
  return !g.FiveLink_Type || (upper ? g.FiveLinkUpper_Type : g.FiveLinkLower_Type);
}

// Runs only for a record without RearAxle_Type. The lower arms come first; after them a MacPherson
// record takes its own short branch, and the others go on to the upper arms, their mounts and the
// uprights.
void Arms(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  const tSolidParts& s = c.m.Solids;
  // A MacPherson strut keeps its lower A-arms unless MultiLinkStrut_Type is set as well; either
  // flag alone does not remove them.
  if (c.Solid(o.SketchOption_LowAarm) && !(g.MacPherson_Type && g.MultiLinkStrut_Type) && FiveLinkAllows(g, false)) {
    const tShapeColors colors{c.Colour(o.SketchColor_LowAarm), c.Colour(o.SketchColor_LowBase),
                              c.Colour(o.SketchColor_LowMunt)};
    if (c.Shown(true))
      CreateSurfaceAarm(colors, true, false, kRightSide, "LowerAarmR", s.SurfaceLowerAarmRight.get(), c.store);
    if (c.Shown(false))
      CreateSurfaceAarm(colors, true, false, kLeftSide, "LowerAarmL", s.SurfaceLowerAarmLeft.get(), c.store);
  }
  // A strut has one box from 5 to 105 where the others have upper arms. The box joins the two
  // sides, so it goes when either corner is open: P then gives one end that is not a number. The
  // return also leaves out the upper mounts and the uprights, so anything added below it does not
  // reach a MacPherson record.
  if (g.MacPherson_Type) {
    if (c.Solid(o.SketchOption_UppAarm)) {
      const double spring = Size(g, kSpring);
      c.Between(5, 105, {kSurfaceBox, 3, spring, spring / 3, 0, 0, c.detail, c.Colour(o.SketchColor_UppAarm),
                         c.Colour(o.SketchColor_UppBase)},
                "UppBJ");
    }
    return;
  }
  if (c.Solid(o.SketchOption_UppAarm) && FiveLinkAllows(g, true)) {
    const tShapeColors colors{c.Colour(o.SketchColor_UppAarm), c.Colour(o.SketchColor_UppBase),
                              c.Colour(o.SketchColor_UppMunt)};
    // The arm is asked for mounts only while the mount item is below or otherwise off the solid
    // level. At that level the tapered tubes further down draw them, so the two must stay opposite
    // or the mounts would appear twice or not at all.
    const bool mounts = !c.Solid(o.SketchOption_UppMunt);
    if (c.Shown(true))
      CreateSurfaceAarm(colors, true, mounts, kRightSide, "UpperAarmR", s.SurfaceUpperAarmRight.get(), c.store);
    if (c.Shown(false))
      CreateSurfaceAarm(colors, true, mounts, kLeftSide, "UpperAarmL", s.SurfaceUpperAarmLeft.get(), c.store);
  }
  if (c.Solid(o.SketchOption_UppMunt) && FiveLinkAllows(g, true)) {
    const double mount = Size(g, kUpperMount);
    // The twin offset gives 94 to 96 on the right and 194 to 196 on the left. Each tube narrows
    // from the full mount size to half of it at its second end: a size of 2 ends at 1.
    for (int twin : {0, kLeft})
      c.Between(94 + twin, 96 + twin,
                {kSurfaceTaperedTube, 1, mount, mount / 2, 1.0, 1.0, c.detail, c.Colour(o.SketchColor_UppMunt), kRed},
                "DmnUF");
  }
  if (c.Solid(o.SketchOption_Upright)) {
    if (c.Shown(true))
      CreateSurfaceUpright(c.Colour(o.SketchColor_Upright), c.Colour(o.SketchColor_UpSteer), kRightSide,
                           "UprightRight", s.SurfaceUprightRight.get(), c.store);
    if (c.Shown(false))
      CreateSurfaceUpright(c.Colour(o.SketchColor_Upright), c.Colour(o.SketchColor_UpSteer), kLeftSide, "UprightLeft",
                           s.SurfaceUprightLeft.get(), c.store);
  }
}

// Draws a tube from 51 to 52, then one from each of the two given points to 52. With 9 and 109
// passed in, all three meet at 52. It makes no check of the steering item or the corners beyond
// the one in P, so the caller's conditions decide when it runs.
void PitmanTubes(const tMemberContext& c, int right, int left) {
  if (!c.g.Have_PitmanArm) return;
  const double steering = Size(c.g, kSteering);
  c.Between(51, 52, {kSurfaceTube, 1, 3.0, 3.0, 1.0, 1.0, c.currentDetail, kSilver, kSilver}, "PitSteer");
  for (int from : {right, left})
    c.Between(from, 52, {kSurfaceTube, 1, steering, steering, 0.5, 0.5, c.currentDetail, kRed, kRed}, "PitSteer");
}

void Steering(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  // This flag suppresses the steering wheel, the rack and the drag link alike. The steering wheel
  // is the one of the three that does not depend on the corners, and it stays while a corner is
  // open.
  const bool rear = g.NoSteering_Type;
  if (c.Solid(o.SketchOption_StrWhl) && !rear) {
    const tDriverPlace place{o.Vehicle, g.Tire_Diameter_Loaded, g.Wheelbase, g.Track_Loaded};
    CreateSurfaceSteeringWheel(place, c.currentDetail, c.Colour(o.SketchColor_StrWhl), Size(g, kSteerWhl),
                               g.Steer_Angle, c.store);
  }
  // A steered solid axle has its rack drawn with the axle.
  if (c.Solid(o.SketchOption_Steering) && !g.DragLink_Type && !rear && !(g.RearAxle_Type && g.SolidAxle_Steer) &&
      c.Shown(true) && c.Shown(false)) {
    // The rack's two parts go straight to the generator without passing through Lines, so the
    // condition above has to test both corners itself. The Pitman tubes belong to the same block
    // and go with the rack.
    CreateSurfaceSteeringRack(c.m.pSteeringRackR.get(), c.m.pSteeringRackL.get(), c.currentDetail, Size(g, kSteering),
                              c.Colour(o.SketchColor_Steering), c.store);
    PitmanTubes(c, 9, 109);
  }
  if (g.DragLink_Type && c.Solid(o.SketchOption_DragLink) && !rear && c.m.pDraglink) {
    const double size = Size(g, kDraglink);
    // Points 151 and 152 belong to the left corner, 51 and 52 to the right. P makes them not a
    // number when their corner is open, so the finite check below also serves as the test of both
    // corners and drops the whole drag link.
    const tDragLinkSolid solid{c.P(151), c.P(152), c.P(51), c.P(52), size, size, c.Colour(o.SketchColor_DragLink),
                               c.Colour(o.SketchColor_Steering)};
    if (Finite(solid.A) && Finite(solid.B) && Finite(solid.Q1) && Finite(solid.Q2))
      CreateSurfaceDragLink(c.m.pDraglink.get(), solid, c.currentDetail, c.store);
  }
}

void BellCranks(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  if (!g.MemberUse.BellCrank) return;
  const double rod = Size(g, kRod);
  for (const bool right : {true, false}) {
    // The pivot part goes straight to its generator, so the corner is tested here. The rods below
    // need no such test, as Lines makes it.
    if (c.Solid(o.SketchOption_Pivot) && c.Shown(right)) {
      const tPivotSolid solid{Size(g, kPivot1), Size(g, kPivot2), c.Colour(o.SketchColor_Pivot), kGray};
      CreateSurfacePivot((right ? c.m.pPivotR : c.m.pPivotL).get(), c.detail, solid, c.store);
    }
    if (c.Solid(o.SketchOption_Rod))
      c.Lines((right ? c.m.pRodR : c.m.pRodL).get(), -1, -1,
              {kSurfaceTube, 3, rod, rod, 0, 0, c.detail, c.Colour(o.SketchColor_Rod), c.Colour(o.SketchColor_Rod)},
              right ? "Pivot1" : "PivotL");
    // A push rod on the lower A-arm stands on a block on each of the arm's legs.
    if (right && g.Attach_Push_Pull == kRodOnLowerArm && c.Solid(o.SketchOption_LowAarm)) {
      const std::int32_t colour = c.Colour(o.SketchColor_LowAarm);
      const tShape block{kSurfaceBox, 2, 1.0, 0.5, 0, 0, c.detail, colour, colour};
      // The list holds both sides, two blocks each, which is why the block runs in the right pass
      // alone; in both passes every block would be stored twice. The first entry puts a block at
      // 32 on the plane of 32, 1 and 2. With the left corner open the two entries at 132 are left
      // out and those at 32 remain.
      for (const auto& [p, q, r] : {std::tuple{32, 1, 2}, {32, 3, 2}, {132, 101, 102}, {132, 103, 102}})
        AlongNormal(c.P(p), c.P(q), c.P(r), block, c.store);
    }
  }
}

void SpringsAndDampers(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  const tMemberUse& use = g.MemberUse;
  const tKinematicModel& m = c.m;
  if (use.Spring && c.Solid(o.SketchOption_Spring)) {
    const double d = Size(g, kSpring);
    const tShape coil{kSurfaceCoil, 3, d, d, d, d, c.detail, c.Colour(o.SketchColor_Spring),
                      c.Colour(o.SketchColor_Spring)};
    c.Lines(m.pSpringR.get(), -1, -1, coil, "SpringR");
    c.Lines(m.pSpringL.get(), -1, -1, coil, "SpringL");
  }
  const double shock = Size(g, kShock), shaft = Size(g, kShock2);
  // Shared by the shock and the data pot, so it is built before either is tested. Each draws its
  // part's lines twice, with a first-half body and this second-half shaft, and the two passes
  // together make one damper.
  const tShape shaftShape{kSurfaceSecondHalf, 3, shaft, shaft, 0, 0, c.detail, c.Colour(o.SketchColor_Shaft),
                          c.Colour(o.SketchColor_Shaft)};
  if (use.Shock && c.Solid(o.SketchOption_Shock)) {
    const tShape body{kSurfaceFirstHalf, 3, shock, shock, 0, 0, c.detail, c.Colour(o.SketchColor_Shock),
                      c.Colour(o.SketchColor_Shock)};
    c.Lines(m.pShockR.get(), -1, -1, body, "ShockR1");
    c.Lines(m.pShockR.get(), -1, -1, shaftShape, "ShockR2");
    c.Lines(m.pShockL.get(), -1, -1, body, "ShockL1");
    c.Lines(m.pShockL.get(), -1, -1, shaftShape, "ShockL2");
  }
  if (use.Poten && c.Solid(o.SketchOption_DataPot)) {
    const double pot = Size(g, kDataPot);
    const std::int32_t colour = c.Colour(o.SketchColor_DataPot);
    const tShape body{kSurfaceFirstHalf, 3, shock, pot, 0, 0, c.detail, colour, colour};
    const tShape marker{kSurfaceTube, 3, pot, pot, 0, 0, c.detail, colour, kNavy};
    // The same lines are drawn three times: body, shaft, and a marker tube that runs the whole
    // length in the data pot's own size.
    for (const bool right : {true, false}) {
      const t3Dpart* part = (right ? m.pPotenR : m.pPotenL).get();
      c.Lines(part, -1, -1, body, right ? "DataR1" : "DataL1");
      c.Lines(part, -1, -1, shaftShape, right ? "DataR2" : "DataL2");
      c.Lines(part, -1, -1, marker, right ? "DataR3" : "DataL3");
    }
  }
}

void Bars(const tMemberContext& c) {
  const TGeoDisplayOptionsRecord& o = c.o;
  const TSuspensionGeometryRecord& g = c.g;
  const tMemberUse& use = g.MemberUse;
  const tKinematicModel& m = c.m;
  // The bar item governs everything below, including the third spring and the monoshock's rods:
  // with the bar item off the solid level none of them is drawn by this function, whatever their
  // own items say.
  if (!c.Solid(o.SketchOption_Bar)) return;
  const double bar = Size(g, kSwaybar), blade = Size(g, kSwaybar2), spring = Size(g, kSpring);
  const std::int32_t barColour = c.Colour(o.SketchColor_Bar), bladeColour = c.Colour(o.SketchColor_ARBlade);
  const tShape barShape{kSurfaceTube, 3, bar, bar, 0, 0, c.detail, barColour, barColour};
  const tShape thinBar{kSurfaceTube, 3, blade, blade, 0, 0, c.detail, barColour, barColour};
  const tShape bladeShape{kSurfaceTaperedBox, 3, blade, bar, 0, 0, c.detail, bladeColour, kSilver};
  const tShape thirdSpring{kSurfaceCoil, 3, spring, spring, 0, 0, c.detail, c.Colour(o.SketchColor_Spring),
                           c.Colour(o.SketchColor_Spring)};
  if (use.Swaybar) {
    const std::int32_t rodColour = c.Colour(o.SketchColor_ARBrod);
    for (const bool right : {true, false}) {
      const t3Dpart* part = (right ? m.pAntirollR : m.pAntirollL).get();
      c.Lines(part, 0, 0, barShape, right ? "ARBarR1" : "ARBarL1");
      if (use.Tbar) c.Lines(part, 1, 1, bladeShape, right ? "ARBarR2" : "ARBarL2");
    }
    c.Between(35, 36, {kSurfaceTube, 1, blade, blade, 0, 0, c.detail, rodColour, rodColour}, "Zarb");
    c.Between(135, 136, {kSurfaceTube, 1, blade, blade, 0, 0, c.detail, rodColour, rodColour}, "uZarb");
  }
  if (g.Want_Ubar && use.ThirdSpring) {
    c.Between(34, 39, {kSurfaceTaperedBox, 3, bar, bar, 0, 0, c.detail, bladeColour, bladeColour}, "nYarb");
    c.Between(39, 40, thirdSpring, "nZ3rd");
  }
  // The T-bar part is in neither corner list of Shown, so its lines need both corners closed. Its
  // third spring appears from spring level 1 upward, while the monoshock's waits for the solid
  // level. Points 39 and 40 count as right-hand points, so that spring depends on the right corner
  // alone.
  if (g.Want_Tbar) {
    c.Lines(m.pTbar.get(), 0, 0, barShape, "TBar1");
    c.Lines(m.pTbar.get(), 1, 1, bladeShape, "TBar2");
    c.Lines(m.pTbar.get(), 2, 2, thinBar, "TBar3");
    if (use.ThirdSpring && o.SketchOption_Spring >= 1) c.Between(39, 40, thirdSpring, "nZ3rd");
  }
  if (use.Monoshock) {
    c.Lines(m.pMonoshock.get(), 0, 0, barShape, "Mono1");
    c.Lines(m.pMonoshock.get(), 1, 3, bladeShape, "Mono2");
    c.Lines(m.pMonoshock.get(), 4, 4, thinBar, "Mono3");
    if (c.Solid(o.SketchOption_Rod)) {
      const double rod = Size(g, kRod);
      const std::int32_t rodColour = c.Colour(o.SketchColor_Rod);
      c.Lines(m.pRodR.get(), -1, -1, {kSurfaceTube, 3, rod, rod, 0, 0, c.detail, rodColour, rodColour}, "RodR1");
      c.Lines(m.pRodL.get(), -1, -1, {kSurfaceTube, 3, rod, rod, 0, 0, c.detail, rodColour, rodColour}, "RodL1");
    }
    if (use.ThirdSpring) {
      c.Lines(m.pMonoshock.get(), 5, 6, thinBar, "Mono4");
      if (c.Solid(o.SketchOption_Spring)) c.Between(39, 40, thirdSpring, "nZ3rd");
    }
  }
}

// Unlike most families this one is drawn from spring level 1, not just at the solid level. The
// coil is half the spring size, so 3 gives 1.5, and it spans 39 to 139, which needs both corners
// closed.
void CrossRocker(const tMemberContext& c) {
  if (!c.g.MemberUse.CrossRocker || c.o.SketchOption_Spring < 1) return;
  const double half = Size(c.g, kSpring) / 2;
  const std::int32_t colour = c.Colour(c.o.SketchColor_Links);
  c.Between(39, 139, {kSurfaceCoil, 3, half, half, 0, 0, c.detail, colour, colour}, "nZ3rd");
}

void Halfshafts(const tMemberContext& c) {
  if (!c.g.MemberUse.Halfshaft || !c.Solid(c.o.SketchOption_Plunge)) return;
  const double d = Size(c.g, kHalfshaft);
  const std::int32_t colour = c.Colour(c.o.SketchColor_Plunge);
  const tShape shape{kSurfaceTube, 3, d, d, 0, 0, c.detail, colour, colour};
  c.Lines(c.m.pHalfsR.get(), -1, -1, shape, "Half1");
  // With a rear axle only the right-hand part is drawn, and its visibility follows the right
  // corner.
  if (!c.g.RearAxle_Type) c.Lines(c.m.pHalfsL.get(), -1, -1, shape, "Half2");
}

void Clearance(const tMemberContext& c) {
  if (!c.g.Want_Clearance || !c.Solid(c.o.SketchOption_Clear)) return;
  for (int n : {41, 141}) {
    const t3Dpoint p = c.P(n);
    // The marker generator is given the point directly, so a point that is not a number is stopped
    // here. An open corner loses its marker by the same test.
    if (Finite(p))
      CreateSurfaceMarker(p, 3, c.detail, c.store, c.Colour(c.o.SketchColor_Clear), Size(c.g, kClearance));
  }
}

void Links(const tMemberContext& c) {
  const TSuspensionGeometryRecord& g = c.g;
  // Rear axles and truck arms are turned away here even with the Links flag set.
  if (!g.MemberUse.Links || !c.Solid(c.o.SketchOption_Links) || g.RearAxle_Type || g.Truckarm_Type) return;
  const double links = Size(g, kLinks);
  const std::int32_t colour = c.Colour(c.o.SketchColor_Links);
  const tShape link{kSurfaceTube, 1, links, links, 0, 0, c.detail, colour, colour};
  for (const auto& [a, b, name] : {std::tuple{1, 5, "nAlowF"}, {9, 8, "nTrack"}, {101, 105, "uAlowF"},
                                   {109, 108, "uTrack"}})
    c.Between(a, b, link, name);
  if (g.SolidAxle_Steer) {
    const tBirdcageSolid cage{links, links, StoreColor(11)};
    // Each birdcage is given its own point, then the hub point of its own side, then the opposite
    // one: 5 takes 10 and 110, 105 takes 110 and 10. As every entry needs both 10 and 110, one
    // open corner removes all four.
    for (const auto& [m, h1, h2] : {std::tuple{5, 10, 110}, {8, 10, 110}, {105, 110, 10}, {108, 110, 10}})
      if (Finite(c.P(m)) && Finite(c.P(h1)) && Finite(c.P(h2)))
        CreateSurfaceBirdcage(c.P(m), c.P(h1), c.P(h2), cage, c.detail, c.store);
  }
  const double steering = Size(g, kSteering);
  const tShape part{kSurfaceTube, 3, steering, steering, 0, 0, c.detail, colour, colour};
  c.Lines(c.m.pLinksR.get(), -1, -1, part, "Link1");
  c.Lines(c.m.pLinksL.get(), -1, -1, part, "Link2");
}

void ChassisTubes(const tMemberContext& c) {
  const TSuspensionGeometryRecord& g = c.g;
  if (!g.MemberUse.Tubes || !c.Solid(c.o.SketchOption_Tubes)) return;
  const double tubes = Size(g, kTubes);
  const std::int32_t colour = c.Colour(c.o.SketchColor_Tubes);
  static constexpr std::array<std::tuple<int, int, const char*>, 8> kTubes{{{81, 82, "n1extr-n"},
                                                                           {83, 84, "n3extr-n"},
                                                                           {85, 86, "n5extr"},
                                                                           {87, 88, "n7extr"},
                                                                           {181, 182, "u1extr"},
                                                                           {183, 184, "u3extr"},
                                                                           {185, 186, "u5extr-u"},
                                                                           {187, 188, "u7extr-u"}}};
  for (std::size_t i = 0; i < kTubes.size(); ++i) {
    const auto& [a, b, name] = kTubes[i];
    // Entries 0 and 4, the first of each side (81 to 82 and 181 to 182), are boxes; the other six
    // are round tubes. The rule relies on the table holding four entries for each side, right
    // before left.
    const bool first = i % 4 == 0;
    c.Between(a, b, {first ? kSurfaceBox : kSurfaceTube, 1, tubes, tubes, 0, 0, c.detail, colour, colour}, name);
  }
  // Tubes the file leaves at zero (aligned to the arms, only the first two are placed)
  // have no length and are not drawn.
  const tShape part{kSurfaceTube, 3, tubes, tubes, 0, 0, c.detail, colour, colour};
  c.Lines(c.m.pTubesR.get(), -1, -1, part, "Tube1");
  c.Lines(c.m.pTubesL.get(), -1, -1, part, "Tube2");
}

}  // namespace

// An exact match: levels 1 and 2 do not count, and neither would a level above 3.
bool tMemberContext::Solid(int option) const { return option == kSolidLevel; }
std::int32_t tMemberContext::Colour(int number) const { return StoreColor(number); }
bool tMemberContext::Shown(bool right) const { return !m.CornerOpen[right ? 0 : 1]; }
// Finds a part's corner by comparing its pointer with the model's slots. A part in neither list is
// taken to lie between the corners, so a new one-sided part has to be added to its list or it will
// vanish when the opposite corner opens. Null counts as shown, which draws nothing, as AlongLines
// returns on null.
bool tMemberContext::Shown(const t3Dpart* part) const {
  if (part == nullptr) return true;
  const auto holds = [part](std::initializer_list<const tPartSlot*> slots) {
    for (const tPartSlot* slot : slots)
      if (slot->get() == part) return true;
    return false;
  };
  if (holds({&m.pSpringR, &m.pShockR, &m.pPotenR, &m.pHalfsR, &m.pAntirollR, &m.pPivotR, &m.pRodR, &m.pLinksR,
             &m.pTubesR}))
    return Shown(true);
  if (holds({&m.pSpringL, &m.pShockL, &m.pPotenL, &m.pHalfsL, &m.pAntirollL, &m.pPivotL, &m.pRodL, &m.pLinksL,
             &m.pTubesL}))
    return Shown(false);
  return Shown(true) && Shown(false);
}
t3Dpoint tMemberContext::P(int n) const {
  // Numbers 1 to 99 are right-hand points and 101 to 199 left-hand ones: 105 leaves remainder 5
  // and is not below 100, so it follows the left corner. 0, 100 and numbers from 200 up belong to
  // no corner and keep their current position.
  const bool cornerPoint = n > 0 && n < 200 && n % 100 != 0;
  if (cornerPoint && !Shown(n < 100)) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    return {kNone, kNone, kNone, n};
  }
  return Current(g, n);
}
void tMemberContext::Between(int a, int b, const tShape& shape, std::string_view name) const {
  member_shapes::Between(P(a), P(b), shape, name, store);
}
void tMemberContext::Lines(const t3Dpart* part, std::int32_t first, std::int32_t last, const tShape& shape,
                           std::string_view name) const {
  if (Shown(part)) AlongLines(part, first, last, shape, name, store);
}

// Adds to whatever the store already holds, and adds nothing for a record without a model. The
// families test their own items and corners, so one left out does not stop the next.
void AddMemberSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store) {
  if (!g.Model) return;
  const tSurfaceSets* sets = FindSurfaceSets(g);
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  // Without surface sets for this record, both detail levels are the Detail option.
  const tMemberContext c{g, *g.Model, o, store, sets ? sets->DetailLevel : o.Detail, o.Detail};
  Tires(c);
  // The axle is one solve: it is shown whole or not at all.
  if (g.RearAxle_Type && c.Shown(true) && c.Shown(false)) AxleFamilies(c);
  // A rear axle with an open corner gets neither the axle families nor the arms, since this test
  // looks at the type alone.
  if (!g.RearAxle_Type) Arms(c);
  Steering(c);
  BellCranks(c);
  SpringsAndDampers(c);
  Bars(c);
  CrossRocker(c);
  Halfshafts(c);
  Clearance(c);
  Links(c);
  ChassisTubes(c);
}

void GenerateMemberSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store) {
  // Emptied before the model is looked at, so a record without one leaves an empty store, not the
  // previous panels.
  store.Clear();
  AddMemberSurfaces(g, store);
}
