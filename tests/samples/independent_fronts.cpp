// The independent fronts of the Files > New templates: double A-arms with the spring on
// an arm, a rocker, a push or pull rod, a monoshock; drag-link and pitman-arm steering;
// MacPherson struts.

#include "geometry/geometry_record.h"
#include "tests/samples/sample_bases.h"
#include "tests/samples/sample_design_kit.h"
#include "tests/samples/sample_designs.h"

namespace sample_design {

// A two-seat sports car: short-long A-arms, the rack ahead of the axle, a coil-over from
// the lower A-arm up through the upper one. The other double A-arm fronts start from it.
const tDesignValues kSportsCar{
    .description = "",
    .notes = {},
    .suspensionType = 2,
    .sketch = kSketchSaloon,
    .track = 55.5,
    .tire = {22.7, 6.0, 15.0},
    .camber = -0.5,
    .tireStiffness = 1150.0,
    .wheelbase = 89.2,
    .cornerWeight = 575.0,
    .unsprungWeight = 85.0,
    .springRate = 300.0,
    .steeringRatio = 2.2,
    .steer = {-1.0, 1.0, 0.1},
    .centerOfGravity = {44.6, 0.0, 17.5}};

tDesignValues SportsCar(const char* description, std::vector<std::string> notes) {
  tDesignValues v = kSportsCar;
  v.description = description;
  v.notes = std::move(notes);
  return v;
}

void SportsCarArms(TSuspensionGeometryRecord& g) {
  SetRackSteering(g);
  SetPoints(g, {
                   {kLowerArmFront, {-7.5, 11.0, 6.0}},
                   {kLowerBallJoint, {0.0, 25.5, 5.5}},
                   {kLowerArmRear, {7.5, 11.0, 6.0}},
                   // The upper arm's axis falls rearward: a little anti-dive.
                   {kUpperArmFront, {-5.5, 14.0, 14.8}},
                   {kUpperBallJoint, {0.9, 23.5, 16.0}},
                   {kUpperArmRear, {5.5, 14.0, 14.2}},
                   // Tie rod aimed at the front-view instant centre, its inner end on the
                   // line of the inner pivots: little bump steer.
                   {kTieRodOuter, {-5.0, 25.0, 8.0}},
                   {kTieRodInner, {-5.0, 11.65, 7.87}},
               });
}

void CoilDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SportsCar("Double A-arm front: coil-over on the lower A-arm, rack steering",
                               {"Standard double A-arm front suspension of a two-seat sports car.",
                                "Short-long A-arms; rack ahead of the axle; coil-over spring and damper on the lower A-arm.",
                                "Shows camber gain, bump steer, roll centre and the spring's motion ratio."}));
  SportsCarArms(g);
  g.Attach_Spring = g.Attach_Shock = 3;
  SetPoints(g, {
                   {kSpringUpper, {1.0, 18.0, 19.5}},
                   {kSpringLower, {0.5, 21.0, 5.0}},
                   {kShockUpper, {1.0, 18.0, 19.5}},
                   {kShockLower, {0.5, 21.0, 5.0}},
               });
}

// The upper A-arm reaches inboard past its pivots as a rocker, and the spring stands
// inboard between the rocker's end and the frame, out of the air stream.
void RockDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SportsCar("Double A-arm front: rocker-arm upper A-arm working an inboard spring",
                               {"Rocker-arm double A-arm front suspension, as on front-engined racing cars.",
                                "The upper A-arm extends inboard of its pivots; its end works an inboard coil-over.",
                                "Shows the rocker's motion ratio: the spring moves less than the wheel."}));
  SportsCarArms(g);
  g.Suspension_Type = 3;
  g.Attach_Spring = g.Attach_Shock = 2;
  // The rocker's end lies 4 in inboard of the pivot axis; the coil-over stands down to
  // the frame below it.
  SetPoints(g, {
                   {kSpringLower, {0.0, 10.0, 14.8}},
                   {kSpringUpper, {0.0, 8.5, 3.0}},
                   {kShockLower, {0.0, 10.0, 14.8}},
                   {kShockUpper, {0.0, 8.5, 3.0}},
               });
}

// A single-seater: the arms of a formula car, the rack above the lower arms.
const tDesignValues kFormulaCar{
    .description = "",
    .notes = {},
    .suspensionType = 5,
    .sketch = kSketchFormulaCar,
    .track = 62.0,
    .tire = {21.7, 9.0, 13.0},
    .camber = -2.0,
    .tireStiffness = 1500.0,
    .wheelbase = 110.0,
    .cornerWeight = 240.0,
    .unsprungWeight = 30.0,
    .springRate = 1100.0,
    .steeringRatio = 3.2,
    .steer = {-1.0, 1.0, 0.1},
    .centerOfGravity = {66.0, 0.0, 11.0}};

tDesignValues FormulaCar(const char* description, std::vector<std::string> notes) {
  tDesignValues v = kFormulaCar;
  v.description = description;
  v.notes = std::move(notes);
  return v;
}

void FormulaCarArms(TSuspensionGeometryRecord& g) {
  SetRackSteering(g);
  SetPoints(g, {
                   {kLowerArmFront, {-8.0, 8.0, 4.5}},
                   {kLowerBallJoint, {0.0, 28.0, 5.0}},
                   {kLowerArmRear, {8.0, 8.0, 4.5}},
                   {kUpperArmFront, {-6.0, 10.0, 13.3}},
                   {kUpperBallJoint, {1.0, 26.6, 16.5}},
                   {kUpperArmRear, {6.0, 10.0, 12.7}},
                   {kTieRodOuter, {-4.0, 26.9, 14.0}},
                   {kTieRodInner, {-4.0, 9.54, 11.05}},
               });
}

// A bell crank turning about the axis from P to Q: the rod's end M and the spring's end
// V, each 3 in from the axis and at right angles to it and to each other.
void BellCrank(TSuspensionGeometryRecord& g, const tGeoPoint& centre, const tGeoPoint& axis, const tGeoPoint& rodArm,
               const tGeoPoint& springArm) {
  SetPoints(g, {
                   {kPivotAxisOne, {centre.X - 1.5 * axis.X, centre.Y - 1.5 * axis.Y, centre.Z - 1.5 * axis.Z}},
                   {kPivotAxisTwo, {centre.X + 1.5 * axis.X, centre.Y + 1.5 * axis.Y, centre.Z + 1.5 * axis.Z}},
                   {kRodPivot, {centre.X + 3 * rodArm.X, centre.Y + 3 * rodArm.Y, centre.Z + 3 * rodArm.Z}},
                   {kSpringLower, {centre.X + 3 * springArm.X, centre.Y + 3 * springArm.Y, centre.Z + 3 * springArm.Z}},
               });
}

// The coil-over lies fore and aft from the crank's spring end: 9.5 in forward.
void SpringAlongTheTub(TSuspensionGeometryRecord& g) {
  const tGeoPoint& v = g.Points[kSpringLower];
  SetPoints(g, {
                   {kSpringUpper, {v.X - 9.5, v.Y, v.Z}},
                   {kShockUpper, {v.X - 9.5, v.Y, v.Z}},
                   {kShockLower, v},
               });
}

// The push rod runs along (0, -0.8, 0.6) from the lower A-arm to a crank on the tub top.
void PushDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Formula car front: double A-arms, push rod and bell crank",
                                {"Push-rod double A-arm front suspension of a single-seat formula car.",
                                 "The push rod runs from the lower A-arm to a bell crank on the tub; coil-over along the tub top.",
                                 "Shows the bell crank's rotation and the spring's motion ratio."}));
  FormulaCarArms(g);
  g.Want_Shock_Pivot = true;
  g.Attach_Spring = g.Attach_Shock = 4;
  g.Attach_Push_Pull = 3;
  SetPoints(g, {{kRodAttach, {1.0, 25.0, 5.5}}});
  BellCrank(g, {-2.0, 9.0, 17.5}, {0.0, 0.6, 0.8}, {1.0, 0.0, 0.0}, {0.0, -0.8, 0.6});
  SpringAlongTheTub(g);
}

// The pull rod runs down and inboard from the upper A-arm to a crank low in the chassis.
void PullDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Formula car front: double A-arms, pull rod and bell crank",
                                {"Pull-rod double A-arm front suspension of a single-seat formula car.",
                                 "The pull rod runs from the upper A-arm down to a bell crank low in the chassis.",
                                 "Keeps the spring and crank low; shows the crank's rotation and motion ratio."}));
  FormulaCarArms(g);
  g.Suspension_Type = 4;
  g.Want_Shock_Pivot = true;
  g.Attach_Spring = g.Attach_Shock = 4;
  g.Attach_Push_Pull = 2;
  SetPoints(g, {{kRodAttach, {1.0, 24.5, 15.6}}});
  BellCrank(g, {-2.0, 9.0, 4.0}, {0.0, -0.6, 0.8}, {1.0, 0.0, 0.0}, {0.0, 0.8, 0.6});
  SpringAlongTheTub(g);
}

// One rocker across the car, turning about a lateral axis, is pushed by both push rods:
// it turns in heave and slides along its axis in roll. The spring on the rocker is the
// third spring; the rocker's pivot is the side springs' lower point, as the program asks.
void MonoDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Formula car front: monoshock rocker worked by two push rods",
                                {"Monoshock double A-arm front suspension of a single-seat formula car.",
                                 "Both push rods work one rocker across the tub; a single spring and damper on the rocker.",
                                 "The rocker turns in heave and slides along its axis in roll: shows heave stiffness alone."}));
  FormulaCarArms(g);
  g.Want_Spring = g.Want_Shock = false;
  g.Want_Separate_Shock = g.Save_Separate_Shock = false;
  g.Want_Monoshock = true;
  g.Want_Third_Spring = true;
  g.Attach_Spring = g.Attach_Shock = 6;
  g.Attach_Push_Pull = 3;
  g.Third_Spring_Rate = 1400.0;
  g.ThirdSpring.SetSimpleRate(1400.0);
  constexpr tGeoPoint kPivot{-2.0, 3.0, 17.5};
  SetPoints(g, {
                   {kRodAttach, {1.0, 25.0, 5.5}},
                   {kPivotAxisOne, kPivot},
                   {kSpringLower, kPivot},
                   {kRodPivot, {1.0, 3.0, 17.5}},
                   // The spring's arm hangs 3 in below the axis on the centre line; the
                   // spring lies fore and aft.
                   {kThirdOnBar, {-2.0, 0.0, 14.5}},
                   {kThirdChassis, {-11.5, 0.0, 14.5}},
               });
}

// A rear-drive saloon: the strut is the damper with the spring around it; an L-shaped
// lower arm; the rack behind the axle.
const tDesignValues kSaloon{
    .description = "",
    .notes = {},
    .suspensionType = 13,
    .sketch = kSketchSaloon,
    .track = 58.5,
    .tire = {24.9, 6.5, 16.0},
    .camber = -0.5,
    .tireStiffness = 1100.0,
    .wheelbase = 103.0,
    .cornerWeight = 900.0,
    .unsprungWeight = 90.0,
    .springRate = 160.0,
    .steeringRatio = 2.1,
    .steer = {-1.5, 1.5, 0.1},
    .centerOfGravity = {40.2, 0.0, 21.5}};

tDesignValues Saloon(const char* description, std::vector<std::string> notes) {
  tDesignValues v = kSaloon;
  v.description = description;
  v.notes = std::move(notes);
  return v;
}

// The strut axis runs from the top mount E down through G; a strut's upper arm points
// D and F are the top mount itself. Spring seats on the axis.
void StrutAndRack(TSuspensionGeometryRecord& g) {
  g.MacPherson_Type = true;
  SetRackSteering(g);
  g.Attach_Spring = g.Attach_Shock = 1;  // on the strut, which is part of the upright
  constexpr tGeoPoint kTopMount{1.9, 20.5, 33.0};
  constexpr tGeoPoint kStrutLower{0.7, 23.5, 16.0};
  SetPoints(g, {
                   {kUpperArmFront, kTopMount},
                   {kUpperBallJoint, kTopMount},
                   {kUpperArmRear, kTopMount},
                   {kStrutAxis, kStrutLower},
                   {kTieRodOuter, {5.0, 24.5, 9.5}},
                   {kTieRodInner, {5.0, 12.0, 10.16}},
                   {kSpringUpper, {1.84, 20.65, 32.15}},
                   {kSpringLower, {1.18, 22.3, 22.8}},
                   {kShockUpper, kTopMount},
                   {kShockLower, kStrutLower},
               });
}

void MacDemos(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, Saloon("Saloon front: MacPherson struts, rack steering",
                            {"MacPherson strut front suspension of a rear-drive four-door saloon.",
                             "Coil spring on the strut; L-shaped lower arm; rack behind the axle.",
                             "Shows the strut's camber loss in bump and its high roll centre."}));
  StrutAndRack(g);
  SetPoints(g, {
                   {kLowerArmFront, {-2.0, 13.0, 7.0}},
                   {kLowerBallJoint, {0.0, 27.0, 5.8}},
                   {kLowerArmRear, {10.0, 14.0, 7.0}},
               });
}

// The lower arm is two single links: a transverse link to the ball joint and a
// compression link from behind to a second joint on the upright.
void MultiMacDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, Saloon("Saloon front: multi-link MacPherson struts, two lower links",
                            {"Multi-link MacPherson strut front suspension of a rear-drive saloon.",
                             "The lower arm is two links, each with its own joint on the upright: a virtual steering axis.",
                             "Shows how the links' crossing point sets the kingpin axis and the scrub radius."}));
  StrutAndRack(g);
  g.MultiLinkStrut_Type = true;
  SetPoints(g, {
                   // The links rise rearward in side view: some anti-dive.
                   {kLowerArmFront, {-1.0, 13.0, 6.8}},
                   {kLowerBallJoint, {0.0, 27.0, 5.8}},
                   {kLowerArmRear, {12.0, 15.0, 7.4}},
                   {kSecondLowerJoint, {2.5, 26.4, 5.9}},
               });
}

// A stock car on a saloon's frame: a long lower and a short upper A-arm, a heavy coil
// spring in the frame's pocket on the lower arm.
const tDesignValues kStockCar{
    .description = "",
    .notes = {},
    .suspensionType = 12,
    .sketch = kSketchSaloon,
    .track = 62.0,
    .tire = {27.5, 10.0, 15.0},
    .camber = -1.0,
    .tireStiffness = 1400.0,
    .wheelbase = 108.0,
    .cornerWeight = 900.0,
    .unsprungWeight = 100.0,
    .springRate = 900.0,
    .steeringRatio = 16.0,
    .steer = {-1.5, 1.5, 0.1},
    .centerOfGravity = {48.6, 0.0, 16.5}};

tDesignValues StockCar(const char* description, std::vector<std::string> notes) {
  tDesignValues v = kStockCar;
  v.description = description;
  v.notes = std::move(notes);
  return v;
}

void StockCarArms(TSuspensionGeometryRecord& g) {
  g.Attach_Spring = g.Attach_Shock = 3;
  SetPoints(g, {
                   {kLowerArmFront, {-6.0, 12.0, 7.0}},
                   {kLowerBallJoint, {0.0, 29.0, 6.0}},
                   {kLowerArmRear, {6.0, 12.0, 7.0}},
                   {kUpperArmFront, {-5.0, 17.0, 15.8}},
                   {kUpperBallJoint, {0.6, 27.0, 15.5}},
                   {kUpperArmRear, {5.0, 17.0, 15.2}},
                   {kSpringUpper, {0.0, 19.0, 17.0}},
                   {kSpringLower, {0.0, 20.0, 6.6}},
                   {kShockUpper, {2.0, 20.5, 20.0}},
                   {kShockLower, {2.0, 22.0, 6.2}},
               });
}

// The drag link runs across behind the axle from the idler arm on the right to the
// pitman arm of the steering box on the left; the tie rods start from it. Both arms
// hang 6 in forward of their upright axes. The steering input moves the drag link's
// right tie-rod point, which is the tie rod's inner end T.
void DragLinkSteering(TSuspensionGeometryRecord& g) {
  g.DragLink_Type = true;
  g.NoSteering_Type = false;
  g.Attach_Tierod = 1;
  g.Attach_CrossTie = 0;
  constexpr tGeoPoint kTieRodOnDragLink{7.0, 11.0, 8.0};
  SetPoints(g, {
                   {kIdlerAxisOne, {13.0, 15.0, 11.0}},
                   {kIdlerAxisTwo, {13.0, 15.0, 7.0}},
                   {kDragLinkEnd, {7.0, 15.0, 8.0}},
                   {kDragLinkLow, {7.0, 15.0, 7.0}},
                   {kDragLinkTieRod, kTieRodOnDragLink},
                   {kTieRodInner, kTieRodOnDragLink},
                   // Steering arms 7 in behind the axle.
                   {kTieRodOuter, {7.0, 27.5, 8.5}},
               });
}

void DragDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, StockCar("Stock car front: double A-arms, drag link on pitman and idler arms",
                              {"Drag-link stock car front suspension on a saloon's frame.",
                               "Long lower and short upper A-arms; coil spring in the frame pocket on the lower arm.",
                               "Pitman arm (steering box, left) and idler arm (right) carry the drag link; tie rods from it.",
                               "Shows bump steer and Ackermann of a drag-link linkage."}));
  StockCarArms(g);
  DragLinkSteering(g);
}

// A centre pitman arm, as on a kart or a small single-seater: the steering column turns
// an arm about an upright axis on the centre line, and both tie rods start from its end.
// The steering input is the arm's turn in degrees.
void PitmanArmDemo(TSuspensionGeometryRecord& g) {
  tDesignValues v = SportsCar("Double A-arm front: centre pitman arm steering both tie rods",
                              {"Pitman-arm steering on a double A-arm front suspension.",
                               "A centre arm turned by the steering column carries both tie rods' inner ends.",
                               "The steering input is the arm's turn in degrees; shows Ackermann and bump steer."});
  v.steeringRatio = 360.0;  // the arm turns with the steering wheel
  v.steer = {-20.0, 20.0, 2.0};
  SetDesignValues(g, v);
  SportsCarArms(g);
  g.PitmanArm_Type = true;
  g.Attach_Spring = g.Attach_Shock = 3;
  SetPoints(g, {
                   {kIdlerAxisOne, {-9.0, 0.0, 12.0}},
                   {kIdlerAxisTwo, {-9.0, 0.0, 6.0}},
                   {kTieRodOuter, {-5.0, 25.0, 8.0}},
                   {kTieRodInner, {-4.5, 1.5, 7.6}},
                   {kSpringUpper, {1.0, 18.0, 19.5}},
                   {kSpringLower, {0.5, 21.0, 5.0}},
                   {kShockUpper, {1.0, 18.0, 19.5}},
                   {kShockLower, {0.5, 21.0, 5.0}},
               });
}

}  // namespace sample_design

using namespace sample_design;

std::vector<tSampleDesign> IndependentFrontDesigns() {
  return {
      {"CoilDemo.gem", CoilDemo},         {"RockDemo.gem", RockDemo},     {"PullDemo.gem", PullDemo},
      {"PushDemo.gem", PushDemo},         {"MonoDemo.gem", MonoDemo},     {"MacDemos.gem", MacDemos},
      {"MultiMacDemo.gem", MultiMacDemo}, {"DragDemo.gem", DragDemo},     {"PitmanArmDemo.gem", PitmanArmDemo},
  };
}
