// The independent rears of the Files > New templates: double A-arms with the toe link
// on an arm, five-link suspensions, trailing and semi-trailing arms, the H-arm; and the
// formula car's rear of the front-and-rear demonstration. None of them steers: the toe
// links' inner ends are fixed to the chassis (or to an arm).

#include "geometry/geometry_record.h"
#include "tests/samples/sample_bases.h"
#include "tests/samples/sample_design_kit.h"
#include "tests/samples/sample_designs.h"

namespace sample_design {

// The rear of a single-seat formula car: wide rear tires, the centre of gravity ahead.
tDesignValues FormulaRear(const char* description, std::vector<std::string> notes) {
  return {.description = description,
          .notes = std::move(notes),
          .suspensionType = 2,
          .sketch = kSketchFormulaCar,
          .track = 60.0,
          .tire = {26.0, 13.0, 13.0},
          .camber = -1.5,
          .tireStiffness = 1600.0,
          .wheelbase = 110.0,
          .cornerWeight = 330.0,
          .unsprungWeight = 38.0,
          .springRate = 1300.0,
          .steeringRatio = 0.0,
          .steer = kNoSteer,
          .centerOfGravity = {-44.0, 0.0, 11.0}};
}

// Short-long A-arms of the formula car's rear, the coil-over on the lower arm.
void FormulaRearArms(TSuspensionGeometryRecord& g) {
  SetIndependentRear(g);
  g.Attach_Spring = g.Attach_Shock = 3;
  SetPoints(g, {
                   {kLowerArmFront, {-9.0, 9.0, 4.5}},
                   {kLowerBallJoint, {0.0, 26.0, 5.0}},
                   {kLowerArmRear, {9.0, 9.0, 4.5}},
                   // The upper axis rises rearward: some anti-squat.
                   {kUpperArmFront, {-7.0, 11.0, 12.2}},
                   {kUpperBallJoint, {-0.5, 24.5, 15.5}},
                   {kUpperArmRear, {7.0, 11.0, 12.8}},
                   {kSpringUpper, {1.0, 13.0, 16.0}},
                   {kSpringLower, {1.0, 22.0, 5.3}},
                   {kShockUpper, {1.0, 13.0, 16.0}},
                   {kShockLower, {1.0, 22.0, 5.3}},
               });
}

// The toe link's inner end on the chassis, beside the arms' pivots, behind the axle.
void ToeLinkOnChassis(TSuspensionGeometryRecord& g) {
  SetPoints(g, {
                   {kTieRodOuter, {5.0, 25.0, 9.5}},
                   {kTieRodInner, {5.0, 10.0, 9.0}},
               });
}

void CoilRear(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaRear("Formula car rear: double A-arms, coil-over on the lower A-arm",
                                 {"Double A-arm rear suspension of a single-seat formula car.",
                                  "Coil-over on the lower A-arm; toe link behind the axle to the gearbox.",
                                  "The rear of the front-and-rear demonstration: shows rear camber and roll steer."}));
  FormulaRearArms(g);
  ToeLinkOnChassis(g);
}

// The toe link's inner end sits on a leg of an A-arm: the point `fraction` of the way
// from the leg's ball joint to its chassis pivot. The link then keeps the wheel's toe
// with the arm instead of the chassis.
tGeoPoint OnLeg(const TSuspensionGeometryRecord& g, int pivot, int joint, double fraction) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(pivot)];
  const tGeoPoint& j = g.Points[static_cast<std::size_t>(joint)];
  return {j.X + fraction * (p.X - j.X), j.Y + fraction * (p.Y - j.Y), j.Z + fraction * (p.Z - j.Z)};
}

struct tSteeringLink {
  int steerLinkType;  // the leg's chassis pivot: 1 A, 3 C, 4 D, 6 F
  int pivot, joint;
  const char* description;
  const char* where;
};

void SteeringLinkRear(TSuspensionGeometryRecord& g, const tSteeringLink& link) {
  SetDesignValues(g, FormulaRear(link.description,
                                 {"Double A-arm rear suspension whose toe link starts on an A-arm, not the chassis.",
                                  link.where,
                                  "Shows the bump steer of a toe link carried by the arm it runs beside."}));
  FormulaRearArms(g);
  g.SteerLink_Type = link.steerLinkType;
  // The link's outer end on the upright, 2 in outboard of the leg's inner end and
  // beside the leg's ball joint.
  const tGeoPoint inner = OnLeg(g, link.pivot, link.joint, 0.35);
  const tGeoPoint& joint = g.Points[static_cast<std::size_t>(link.joint)];
  const double fore = link.pivot == kLowerArmFront || link.pivot == kUpperArmFront ? -3.0 : 3.0;
  SetPoints(g, {
                   {kTieRodInner, inner},
                   {kTieRodOuter, {joint.X + fore, joint.Y - 0.5, joint.Z + 1.0}},
               });
}

void SteerLinkLowerForwardDemo(TSuspensionGeometryRecord& g) {
  SteeringLinkRear(g, {1, kLowerArmFront, kLowerBallJoint,
                       "Formula car rear: A-arms, toe link on the lower A-arm's front leg",
                       "The toe link runs from the upright ahead of the axle to the lower A-arm's front leg."});
}
void SteerLinkLowerRearwardDemo(TSuspensionGeometryRecord& g) {
  SteeringLinkRear(g, {3, kLowerArmRear, kLowerBallJoint,
                       "Formula car rear: A-arms, toe link on the lower A-arm's rear leg",
                       "The toe link runs from the upright behind the axle to the lower A-arm's rear leg."});
}
void SteerLinkUpperForwardDemo(TSuspensionGeometryRecord& g) {
  SteeringLinkRear(g, {4, kUpperArmFront, kUpperBallJoint,
                       "Formula car rear: A-arms, toe link on the upper A-arm's front leg",
                       "The toe link runs from the upright ahead of the axle to the upper A-arm's front leg."});
}
void SteerLinkUpperRearwardDemo(TSuspensionGeometryRecord& g) {
  SteeringLinkRear(g, {6, kUpperArmRear, kUpperBallJoint,
                       "Formula car rear: A-arms, toe link on the upper A-arm's rear leg",
                       "The toe link runs from the upright behind the axle to the upper A-arm's rear leg."});
}

// The rear of a sports saloon with a multi-link suspension.
tDesignValues SaloonRear(const char* description, std::vector<std::string> notes) {
  return {.description = description,
          .notes = std::move(notes),
          .suspensionType = 2,
          .sketch = kSketchSaloon,
          .track = 59.0,
          .tire = {25.3, 8.0, 17.0},
          .camber = -1.0,
          .tireStiffness = 1200.0,
          .wheelbase = 106.0,
          .cornerWeight = 750.0,
          .unsprungWeight = 95.0,
          .springRate = 250.0,
          .steeringRatio = 0.0,
          .steer = kNoSteer,
          .centerOfGravity = {-53.0, 0.0, 20.0}};
}

// Five single links hold the upright: two lower, two upper and the toe link. With an
// A-arm flag set, the arm's two links join at its one ball joint: the second joint of
// those links is the ball joint itself.
void FiveLinks(TSuspensionGeometryRecord& g) {
  SetIndependentRear(g);
  g.FiveLink_Type = true;
  g.Attach_Spring = g.Attach_Shock = 1;  // coil-over on the upright
  SetPoints(g, {
                   {kLowerArmFront, {-8.0, 11.0, 6.0}},
                   {kLowerBallJoint, {-3.0, 26.5, 5.5}},
                   {kLowerArmRear, {10.0, 12.0, 5.5}},
                   {kSecondLowerJoint, {3.0, 26.5, 5.0}},
                   {kUpperArmFront, {-7.0, 13.0, 14.8}},
                   {kUpperBallJoint, {-2.0, 24.5, 15.0}},
                   {kUpperArmRear, {8.0, 13.0, 14.2}},
                   {kSecondUpperJoint, {2.5, 24.0, 15.0}},
                   {kTieRodOuter, {6.0, 25.0, 9.0}},
                   {kTieRodInner, {6.0, 11.0, 9.5}},
                   {kSpringUpper, {0.5, 21.5, 24.0}},
                   {kSpringLower, {0.5, 23.0, 10.0}},
                   {kShockUpper, {0.5, 21.5, 24.0}},
                   {kShockLower, {0.5, 23.0, 10.0}},
               });
}

void FiveLinkIndepDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonRear("Saloon rear: true five-link independent suspension",
                                {"Five-link independent rear suspension of a sports saloon.",
                                 "Two lower links, two upper links and a toe link, each with its own joint on the upright.",
                                 "Shows the virtual steering axis of the links and the rear's roll steer."}));
  FiveLinks(g);
}

void FiveLinkUpperDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonRear("Saloon rear: five-link with an upper A-arm and two lower links",
                                {"Five-link independent rear suspension with an upper A-arm.",
                                 "The upper links form an A-arm; two single lower links and a toe link.",
                                 "Shows how the lower links' virtual pivot sets the rear's camber and toe."}));
  FiveLinks(g);
  g.FiveLinkUpper_Type = true;
  SetPoints(g, {{kSecondUpperJoint, g.Points[kUpperBallJoint]}});
}

void FiveLinkLowerDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonRear("Saloon rear: five-link with a lower A-arm and two upper links",
                                {"Five-link independent rear suspension with a lower A-arm.",
                                 "The lower links form an A-arm; two single upper links and a toe link.",
                                 "Shows how the upper links' virtual pivot sets the rear's camber and toe."}));
  FiveLinks(g);
  g.FiveLinkLower_Type = true;
  SetPoints(g, {{kSecondLowerJoint, g.Points[kLowerBallJoint]}});
}

// A trailing arm: one rigid arm turning about a pivot axis across the car. The five
// links of the program all start on that axis, so the upright turns with the arm.
void TrailingArmDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonRear("Saloon rear: trailing arms pivoting across the car",
                                {"Trailing-arm independent rear suspension.",
                                 "Each wheel is carried by one arm turning about an axis square to the car.",
                                 "Shows no camber change in ride, full camber change in roll and no track change."}));
  SetIndependentRear(g);
  g.FiveLink_Type = g.TrailingArm_Type = true;
  g.Attach_Spring = g.Attach_Shock = 1;
  SetPoints(g, {
                   {kLowerArmFront, {-18.0, 18.0, 10.0}},
                   {kLowerBallJoint, {-1.0, 26.0, 6.0}},
                   {kLowerArmRear, {-18.0, 8.0, 10.0}},
                   {kSecondLowerJoint, {3.0, 25.0, 6.5}},
                   {kUpperArmFront, {-18.0, 16.0, 10.0}},
                   {kUpperBallJoint, {-1.0, 25.0, 15.0}},
                   {kUpperArmRear, {-18.0, 10.0, 10.0}},
                   {kSecondUpperJoint, {3.0, 24.5, 14.0}},
                   {kTieRodOuter, {4.0, 26.0, 10.5}},
                   {kTieRodInner, {-18.0, 13.0, 10.0}},
                   {kSpringUpper, {-2.0, 22.0, 24.0}},
                   {kSpringLower, {-2.0, 23.0, 9.0}},
                   {kShockUpper, {-2.0, 22.0, 24.0}},
                   {kShockLower, {-2.0, 23.0, 9.0}},
               });
}

// A semi-trailing arm: one rigid arm about an axis swept 25 degrees from square across
// the car, 12 in ahead of the wheel's centre. The five links of the program all start on
// that axis (as on the trailing arm), so the upright turns with the arm about it.
void TrailingLinkDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonRear("Saloon rear: semi-trailing arms",
                                {"Semi-trailing arm independent rear suspension of a saloon.",
                                 "Each wheel is carried by one arm whose pivot axis is swept 25 degrees in plan.",
                                 "Shows the camber and toe change of the swept axis in ride and roll."}));
  SetIndependentRear(g);
  g.FiveLink_Type = g.TrailingArm_Type = g.TrailingLink_Type = true;
  g.Attach_Spring = g.Attach_Shock = 1;
  // Points on the axis through (-14, 28, 9) along (0.423, 0.906, 0): x = -14 + 0.4663 (y - 28).
  const auto onAxis = [](double y) { return tGeoPoint{-14.0 + 0.4663 * (y - 28.0), y, 9.0}; };
  SetPoints(g, {
                   {kLowerArmFront, onAxis(10.0)},
                   {kLowerBallJoint, {-1.0, 26.0, 6.0}},
                   {kLowerArmRear, onAxis(20.0)},
                   {kSecondLowerJoint, {3.0, 25.0, 6.5}},
                   {kUpperArmFront, onAxis(11.0)},
                   {kUpperBallJoint, {-1.0, 25.0, 15.0}},
                   {kUpperArmRear, onAxis(19.0)},
                   {kSecondUpperJoint, {3.0, 24.5, 14.0}},
                   {kTieRodOuter, {4.0, 26.0, 10.5}},
                   {kTieRodInner, onAxis(15.0)},
                   {kSpringUpper, {-2.0, 22.0, 24.0}},
                   {kSpringLower, {-2.0, 23.0, 9.0}},
                   {kShockUpper, {-2.0, 22.0, 24.0}},
                   {kShockLower, {-2.0, 23.0, 9.0}},
               });
}

// The H-arm: a wide lower arm whose rear leg carries the toe link, so that the arm holds
// the wheel's toe; a short upper A-arm sets the camber.
void HarmDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SaloonRear("Sports car rear: H-arm lower with the toe link on it, upper A-arm",
                                {"H-arm independent rear suspension of a sports car.",
                                 "The lower H-arm is an A-arm whose rear leg carries the toe link: the arm holds the toe.",
                                 "Shows the toe held through ride and roll by the arm instead of a link to the chassis."}));
  SetIndependentRear(g);
  g.Attach_Tierod = 3;  // the toe link's inner end on the lower arm
  g.Attach_Spring = g.Attach_Shock = 3;
  SetPoints(g, {
                   {kLowerArmFront, {-7.0, 11.0, 6.0}},
                   {kLowerBallJoint, {-2.0, 26.5, 5.5}},
                   {kLowerArmRear, {8.0, 11.0, 6.0}},
                   {kUpperArmFront, {-6.0, 14.0, 15.2}},
                   {kUpperBallJoint, {-0.5, 24.5, 15.5}},
                   {kUpperArmRear, {6.0, 14.0, 14.8}},
                   {kTieRodOuter, {5.0, 26.0, 6.0}},
                   {kTieRodInner, {6.0, 21.0, 5.8}},
                   {kSpringUpper, {1.0, 19.0, 20.0}},
                   {kSpringLower, {1.0, 21.0, 5.8}},
                   {kShockUpper, {1.0, 19.0, 20.0}},
                   {kShockLower, {1.0, 21.0, 5.8}},
               });
}

}  // namespace sample_design

using namespace sample_design;

std::vector<tSampleDesign> IndependentRearDesigns() {
  return {
      {"CoilRear.GEM", CoilRear},
      {"SteerLinkLowerForwardDemo.gem", SteerLinkLowerForwardDemo},
      {"SteerLinkLowerRearwardDemo.gem", SteerLinkLowerRearwardDemo},
      {"SteerLinkUpperForwardDemo.gem", SteerLinkUpperForwardDemo},
      {"SteerLinkUpperRearwardDemo.gem", SteerLinkUpperRearwardDemo},
      {"FiveLinkIndepDemo.gem", FiveLinkIndepDemo},
      {"FiveLinkUpperDemo.gem", FiveLinkUpperDemo},
      {"FiveLinkLowerDemo.gem", FiveLinkLowerDemo},
      {"TrailingArmDemo.gem", TrailingArmDemo},
      {"TrailingLinkDemo.gem", TrailingLinkDemo},
      {"HarmDemo.GEM", HarmDemo},
  };
}
