// The live rear axles of the Files > New templates: three and four links, no lateral
// link, torque tube and torque arm, twist and bend, truck arms and the four Watt's
// linkages. Points of a single member (a Panhard rod, a centre link, the Watt's
// linkage) are right-numbered in true coordinates, their left twins the same values.

#include "geometry/geometry_record.h"
#include "tests/samples/sample_bases.h"
#include "tests/samples/sample_design_kit.h"
#include "tests/samples/sample_designs.h"

namespace sample_design {

// The rear of a rear-drive saloon; the centre of gravity ahead of the axle.
tDesignValues SaloonAxle(const char* description, std::vector<std::string> notes) {
  return {.description = description,
          .notes = std::move(notes),
          .suspensionType = 18,
          .sketch = kSketchSaloon,
          .track = 57.5,
          .tire = {25.0, 6.0, 15.0},
          .camber = 0.0,
          .tireStiffness = 1100.0,
          .wheelbase = 104.0,
          .cornerWeight = 700.0,
          .unsprungWeight = 130.0,
          .springRate = 140.0,
          .steeringRatio = 0.0,
          .steer = kNoSteer,
          .centerOfGravity = {-55.1, 0.0, 21.0}};
}

// Two lower trailing links, the coil springs and the shocks on the axle.
void LowerLinksAndSprings(TSuspensionGeometryRecord& g) {
  SetLiveAxle(g);
  SetPoints(g, {
                   {kLowerLinkChassis, {-19.0, 21.0, 8.5}},
                   {kLowerLinkAxle, {1.0, 21.0, 8.0}},
                   {kSpringUpper, {0.0, 19.5, 24.5}},
                   {kSpringLower, {0.0, 19.5, 14.0}},
                   {kShockUpper, {-2.0, 22.0, 24.0}},
                   {kShockLower, {2.5, 23.0, 9.5}},
               });
}

// A Panhard rod behind the axle: axle end on the left, chassis end on the right.
void PanhardRod(TSuspensionGeometryRecord& g) {
  SetPoints(g, {
                   {kPanhardOnAxle, {4.0, -21.0, 11.5}},
                   {kPanhardOnChassis, {4.0, 20.0, 12.5}},
               });
}

void FourLinkRearDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonAxle("Saloon rear: live axle on four links with a Panhard rod",
                                {"Four-link live rear axle of a rear-drive saloon.",
                                 "Two lower and two upper trailing links, parallel in plan; Panhard rod behind the axle.",
                                 "The axle halves may twist, so all four links keep their lengths in roll.",
                                 "Shows roll steer, the roll centre at the Panhard rod and anti-squat."}));
  LowerLinksAndSprings(g);
  PanhardRod(g);
  g.TwistAxle_Type = true;
  SetPoints(g, {
                   {kUpperLinkAxle, {-1.0, 17.0, 16.5}},
                   {kUpperLinkChassis, {-13.0, 17.0, 15.5}},
               });
}

// One upper link on the centre line takes the drive torque: the right and left upper
// link are the same link.
void ThreeLinkRearDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonAxle("Saloon rear: live axle on three links with a Panhard rod",
                                {"Three-link live rear axle: two lower trailing links and one upper centre link.",
                                 "The centre link runs from the differential housing forward; Panhard rod behind the axle.",
                                 "Shows anti-squat from the centre link's angle and roll steer of the lower links."}));
  LowerLinksAndSprings(g);
  PanhardRod(g);
  SetPoints(g, {
                   {kUpperLinkAxle, {-1.0, 0.0, 17.0}},
                   {kUpperLinkChassis, {-15.0, 0.0, 16.0}},
               });
}

// The upper links run inboard to the differential: angled in plan they locate the axle
// sideways, and there is no lateral link.
void FourLinkNoLatDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonAxle("Saloon rear: live axle on four links, angled uppers, no lateral link",
                                {"Four-link live rear axle without a lateral link.",
                                 "The upper links are angled in plan towards the differential and locate the axle sideways.",
                                 "Shows the roll centre and roll steer of the triangulated links."}));
  LowerLinksAndSprings(g);
  g.NoLateral_Type = true;
  SetPoints(g, {
                   {kUpperLinkAxle, {-1.0, 9.0, 16.5}},
                   {kUpperLinkChassis, {-12.0, 17.0, 15.5}},
               });
}

// The torque tube is fixed to the axle and ends in a ball at the gearbox: every link of
// the program starts at that ball, so the axle turns about it; a Panhard rod holds it
// sideways.
void TorqueTubeDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonAxle("Saloon rear: torque-tube live axle with a Panhard rod",
                                {"Torque-tube live rear axle: the tube is fixed to the axle and ends in a ball at the gearbox.",
                                 "The axle turns about the ball; a Panhard rod behind the axle holds it sideways.",
                                 "Shows the long side-view swing arm and the anti-squat of a torque tube."}));
  LowerLinksAndSprings(g);
  PanhardRod(g);
  constexpr tGeoPoint kBall{-48.0, 0.0, 12.0};
  SetPoints(g, {
                   {kLowerLinkChassis, kBall},
                   {kUpperLinkChassis, kBall},
                   {kUpperLinkAxle, {-1.0, 0.0, 17.0}},
               });
}

// The torque arm is fixed to the axle at an upper mount right of the differential and a
// lower mount left of it, and reaches forward to a mount that lets its end slide fore
// and aft: the program's right and left upper links are the arm's two sides from that
// end. The mounts differ in height, so the arm holds the axle's pitch; the program
// counts a torque arm's point S as symmetric whatever its sides hold.
void TorqueArmDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonAxle("Saloon rear: torque arm with two lower links and a Panhard rod",
                                {"Torque-arm live rear axle: a long arm fixed to the axle takes the drive torque.",
                                 "Its front end slides fore and aft in its mount; two lower links and a Panhard rod.",
                                 "Shows the anti-squat set by the torque arm's front mount."}));
  LowerLinksAndSprings(g);
  PanhardRod(g);
  g.Suspension_Type = 19;
  g.TorqueArm_Type = true;
  constexpr tGeoPoint kFront{-40.0, 0.0, 12.0};
  SetPoints(g, {
                   {kUpperLinkAxle, {-1.0, 3.0, 17.0}},
                   {kUpperLinkChassis, kFront},
                   {kTorqueArmChassis, kFront},
                   {kTorqueArmAxle, {-1.0, 0.0, 13.0}},
               });
  g.Points[kUpperLinkAxle + kLeftTwinOffset] = {-1.0, 3.0, 9.0};
}

// A second lateral link mirrors the Panhard rod, and the axle may bend in the middle and
// twist: the twist-and-bend (or compliant) axle.
void FourLinkBendAxleDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonAxle("Saloon rear: four-link axle that twists and bends, two lateral links",
                                {"Four-link live rear axle whose halves may twist and bend at the centre.",
                                 "Two crossed lateral links: the Panhard rod and its mirror image.",
                                 "Shows how much the axle must bend and twist to keep every link at its length."}));
  LowerLinksAndSprings(g);
  PanhardRod(g);
  g.TwistAxle_Type = g.BendAxle_Type = true;
  SetPoints(g, {
                   {kUpperLinkAxle, {-1.0, 17.0, 16.5}},
                   {kUpperLinkChassis, {-13.0, 17.0, 15.5}},
               });
}

// A stock car's truck arms: each a long arm clamped to the axle at two mounts and
// pivoting at its front on the frame. The arms twist the axle in roll.
void TruckArmDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, {.description = "Stock car rear: truck arms and a Panhard rod",
                      .notes = {"Truck-arm live rear axle of a stock car.",
                                "Each arm is clamped to the axle at two mounts and pivots at its front on the frame.",
                                "Shows the long side-view swing arm, the rear steer in roll and the Panhard rod's roll centre."},
                      .suspensionType = 18,
                      .sketch = kSketchSaloon,
                      .track = 62.0,
                      .tire = {27.5, 10.0, 15.0},
                      .camber = 0.0,
                      .tireStiffness = 1400.0,
                      .wheelbase = 108.0,
                      .cornerWeight = 800.0,
                      .unsprungWeight = 170.0,
                      .springRate = 200.0,
                      .steeringRatio = 0.0,
                      .steer = kNoSteer,
                      .centerOfGravity = {-59.0, 0.0, 16.5}});
  SetLiveAxle(g);
  g.Truckarm_Type = g.TwistAxle_Type = true;
  constexpr tGeoPoint kFrontPivot{-42.0, 21.0, 10.0};
  SetPoints(g, {
                   {kLowerLinkChassis, kFrontPivot},
                   {kLowerLinkAxle, {-2.0, 21.0, 8.0}},
                   {kUpperLinkAxle, {3.0, 21.0, 15.5}},
                   {kUpperLinkChassis, kFrontPivot},
                   // The spring sits on the arm between its two axle mounts, on the line
                   // about which the program lets the arm turn on the axle.
                   {kSpringUpper, {-0.75, 21.0, 22.0}},
                   {kSpringLower, {-0.75, 21.0, 9.875}},
                   {kShockUpper, {2.0, 23.0, 23.0}},
                   {kShockLower, {2.5, 24.0, 9.0}},
                   {kPanhardOnAxle, {6.0, -22.0, 12.5}},
                   {kPanhardOnChassis, {6.0, 22.0, 13.0}},
               });
}

// Two lower trailing links and an upper centre link: the Watt's linkage takes the solver's
// extra variable (the bar's turn), so the axle cannot also twist, and a third link keeps
// every link at its length in roll where a fourth would bind.
void ThreeTrailingLinks(TSuspensionGeometryRecord& g) {
  SetLiveAxle(g);
  g.WattsPivot_Type = true;
  SetPoints(g, {
                   {kLowerLinkChassis, {-20.0, 20.5, 8.5}},
                   {kLowerLinkAxle, {1.0, 20.5, 8.0}},
                   {kUpperLinkAxle, {-1.5, 0.0, 16.5}},
                   {kUpperLinkChassis, {-16.0, 0.0, 15.5}},
                   {kSpringUpper, {0.0, 19.0, 24.0}},
                   {kSpringLower, {0.0, 19.0, 13.8}},
                   {kShockUpper, {-2.5, 21.5, 23.5}},
                   {kShockLower, {2.0, 22.5, 9.0}},
               });
}

tDesignValues WattsSaloon(const char* description, std::vector<std::string> notes) {
  tDesignValues v = SaloonAxle(description, std::move(notes));
  v.track = 58.5, v.tire = {24.7, 6.5, 15.0}, v.wheelbase = 106.0, v.cornerWeight = 720.0;
  v.unsprungWeight = 135.0, v.springRate = 150.0, v.centerOfGravity = {-55.0, 0.0, 20.5};
  return v;
}

// The Watt's bar turns about its axis at (7, 0, 12); its two links, 18 in long, reach
// the other part: one from the bar's top (or front) end to the right, one from its
// bottom (or rear) end to the left. Upright bar (axis fore and aft) or level bar (axis
// upright).
void WattsLinkage(TSuspensionGeometryRecord& g, bool upright, double halfBar = 3.5) {
  constexpr tGeoPoint kCentre{7.0, 0.0, 12.0};
  const tGeoPoint along = upright ? tGeoPoint{1.0, 0.0, 0.0} : tGeoPoint{0.0, 0.0, 1.0};
  const tGeoPoint bar = upright ? tGeoPoint{0.0, 0.0, halfBar} : tGeoPoint{-halfBar, 0.0, 0.0};
  const tGeoPoint right{kCentre.X + bar.X, kCentre.Y, kCentre.Z + bar.Z};
  const tGeoPoint left{kCentre.X - bar.X, kCentre.Y, kCentre.Z - bar.Z};
  SetPoints(g, {
                   {kWattsAxisOne, {kCentre.X - along.X, kCentre.Y, kCentre.Z - along.Z}},
                   {kWattsAxisTwo, {kCentre.X + along.X, kCentre.Y, kCentre.Z + along.Z}},
                   {kWattsBarRight, right},
                   {kWattsLinkRight, {right.X, 18.0, right.Z}},
                   {kWattsBarLeft, left},
                   {kWattsLinkLeft, {left.X, -18.0, left.Z}},
               });
}

void WattsOnAxleDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, WattsSaloon("Saloon rear: three links and a Watt's linkage on the axle",
                                 {"Three-link live rear axle located sideways by a Watt's linkage.",
                                  "The Watt's bar pivots on the differential cover about a fore-and-aft axis; links to the body.",
                                  "Shows the roll centre that moves with the axle and the bar's turn in roll."}));
  ThreeTrailingLinks(g);
  g.WattsOnAxle_Type = true;
  WattsLinkage(g, true);
}

void WattsOnAxleHorizDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, WattsSaloon("Saloon rear: three links and a level Watt's linkage on the axle",
                                 {"Three-link live rear axle with a level Watt's linkage.",
                                  "The Watt's bar pivots on the axle about an upright axis; one link ahead, one behind it.",
                                  "Shows the roll centre at the height of the level linkage."}));
  ThreeTrailingLinks(g);
  g.WattsOnAxle_Type = true;
  WattsLinkage(g, false);
}

void WattsChassisDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, WattsSaloon("Saloon rear: three links and a Watt's linkage on the chassis",
                                 {"Three-link live rear axle located sideways by a Watt's linkage on the chassis.",
                                  "The Watt's bar pivots on the body about a fore-and-aft axis; its links reach the axle.",
                                  "Shows the roll centre fixed to the body and the bar's turn in roll."}));
  ThreeTrailingLinks(g);
  WattsLinkage(g, true);
}

void WattsChassisHorizDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, WattsSaloon("Saloon rear: three links and a level Watt's linkage on the chassis",
                                 {"Three-link live rear axle with a level Watt's linkage on the chassis.",
                                  "The Watt's bar pivots on the body about an upright axis; one link ahead, one behind it.",
                                  "Shows the roll centre at the height of the level linkage."}));
  ThreeTrailingLinks(g);
  WattsLinkage(g, false, 6.0);
}

}  // namespace sample_design

using namespace sample_design;

std::vector<tSampleDesign> SolidAxleDesigns() {
  return {
      {"FourLinkRearDemo.gem", FourLinkRearDemo},
      {"ThreeLinkRearDemo.gem", ThreeLinkRearDemo},
      {"FourLinkNoLatDemo.gem", FourLinkNoLatDemo},
      {"TorqueTubeDemo.gem", TorqueTubeDemo},
      {"TorqueArmDemo.gem", TorqueArmDemo},
      {"FourLinkBendAxleDemo.gem", FourLinkBendAxleDemo},
      {"TruckArmDemo.gem", TruckArmDemo},
      {"WattsOnAxleDemo.gem", WattsOnAxleDemo},
      {"WattsOnAxleHorizDemo.gem", WattsOnAxleHorizDemo},
      {"WattsChassisDemo.gem", WattsChassisDemo},
      {"WattsChassisHorizDemo.gem", WattsChassisHorizDemo},
  };
}
