// The fronts of the demonstration sets and the course samples: variations of the
// template cars that show one thing each (camber gain, roll centre, Ackermann, a drop
// snout, a fixture, third springs, tire squish) and the fronts of the vehicle-dynamics
// test cases.

#include "geometry/geometry_record.h"
#include "tests/samples/sample_bases.h"
#include "tests/samples/sample_design_kit.h"
#include "tests/samples/sample_designs.h"

namespace sample_design {

namespace {

void CoilOverOnLowerArm(TSuspensionGeometryRecord& g) {
  g.Attach_Spring = g.Attach_Shock = 3;
  SetPoints(g, {
                   {kSpringUpper, {1.0, 18.0, 19.5}},
                   {kSpringLower, {0.5, 21.0, 5.0}},
                   {kShockUpper, {1.0, 18.0, 19.5}},
                   {kShockLower, {0.5, 21.0, 5.0}},
               });
}

// The push-rod car of the template, its crank and coil-over.
void PushRodCar(TSuspensionGeometryRecord& g) {
  FormulaCarArms(g);
  g.Want_Shock_Pivot = true;
  g.Attach_Spring = g.Attach_Shock = 4;
  g.Attach_Push_Pull = 3;
  SetPoints(g, {{kRodAttach, {1.0, 25.0, 5.5}}});
  BellCrank(g, {-2.0, 9.0, 17.5}, {0.0, 0.6, 0.8}, {1.0, 0.0, 0.0}, {0.0, -0.8, 0.6});
  SpringAlongTheTub(g);
}

// Equal and parallel A-arms: the wheel keeps its camber in ride and leans with the body in
// roll. The tie rod is parallel to the arms and as long, so it does not steer.
void CoilZero(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SportsCar("Double A-arm front: equal and parallel A-arms, no camber gain",
                               {"The standard sports car front with equal, parallel A-arms (compare with CoilDemo).",
                                "The wheel keeps its camber in ride and leans with the body in roll.",
                                "Shows what the short-long arms of the standard file gain over parallel arms."}));
  SportsCarArms(g);
  CoilOverOnLowerArm(g);
  SetPoints(g, {
                   {kUpperArmFront, {-5.5, 9.0, 16.8}},
                   {kUpperArmRear, {5.5, 9.0, 16.2}},
                   {kTieRodInner, {-5.0, 10.5, 8.5}},
               });
}

void RollCenterDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Roll-centre demonstration: formula car A-arms, moving roll centre",
                                {"Formula car front whose roll centre rises and falls a long way with the ride.",
                                 "Compare with RollCenterZero, whose arms keep the roll centre on the ground.",
                                 "Shows the roll-centre marks and the moment arm to the centre of gravity."}));
  PushRodCar(g);
}

// The arms' lines meet on the ground 61 in inboard of the car's centre line, so the roll
// centre stands on the ground; the tie rod aims at the same instant centre.
void RollCenterZero(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SportsCar("Roll-centre demonstration: arms that keep the roll centre low",
                               {"Double A-arm front whose instant centre lies on the ground: roll centre at ground level.",
                                "The lower arm rises outboard; the upper arm aims at the same ground point.",
                                "Compare with RollCenterDemo: shows a roll centre that stays put."}));
  SportsCarArms(g);
  CoilOverOnLowerArm(g);
  SetPoints(g, {
                   {kLowerArmFront, {-7.5, 11.0, 5.0}},
                   {kLowerBallJoint, {0.0, 25.5, 6.0}},
                   {kLowerArmRear, {7.5, 11.0, 5.0}},
                   {kUpperArmFront, {-5.5, 14.0, 14.5}},
                   {kUpperArmRear, {5.5, 14.0, 13.9}},
                   {kTieRodInner, {-5.0, 11.65, 6.77}},
               });
}

// Ackermann: the steering arms angle out from the kingpin (the rack is ahead of the
// axle), so the inner wheel steers more.
void AckDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SportsCar("Ackermann demonstration: steering arms angled for Ackermann",
                               {"Sports car front whose steering arms angle outward from the kingpin.",
                                "With the rack ahead of the axle the inner wheel steers more: Ackermann steering.",
                                "Compare with AckDemo2 along the Ackermann path."}));
  SportsCarArms(g);
  CoilOverOnLowerArm(g);
  ShiftPoints(g, {kTieRodOuter, kTieRodInner}, {0.0, 1.4, 0.0});
}

void AckDemo2(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SportsCar("Ackermann demonstration: steering arms angled for anti-Ackermann",
                               {"Sports car front whose steering arms angle inward from the kingpin.",
                                "The outer wheel steers more: anti-Ackermann, as on some racing cars.",
                                "Compare with AckDemo along the Ackermann path."}));
  SportsCarArms(g);
  CoilOverOnLowerArm(g);
  ShiftPoints(g, {kTieRodOuter, kTieRodInner}, {0.0, -1.2, 0.0});
}

// A drop snout lowers the frame's front: the arms' inner pivots, springs and steering
// linkage sit an inch lower on the same uprights.
void DemoDrop(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, StockCar("Drop-snout stock car front: lowered frame horns, drag link",
                              {"Stock car front on a drop-snout frame: the front frame horns are an inch lower.",
                               "Drag-link steering with pitman and idler arms; coil springs on the lower arms.",
                               "Shows how the lowered pivots move the roll centre and the bump steer."}));
  StockCarArms(g);
  DragLinkSteering(g);
  ShiftPoints(g, {kLowerArmFront, kLowerArmRear, kUpperArmFront, kUpperArmRear, kSpringUpper, kShockUpper,
                  kIdlerAxisOne, kIdlerAxisTwo, kDragLinkEnd, kDragLinkLow, kDragLinkTieRod, kTieRodInner},
              {0.0, 0.0, -1.0});
}

// A stock car with rack-and-pinion steering in place of the drag link.
void DemoStok(TSuspensionGeometryRecord& g) {
  tDesignValues v = StockCar("Stock car front: double A-arms and rack steering behind the axle",
                             {"Stock car front on a saloon's frame with rack-and-pinion steering.",
                              "The rack sits behind the axle at the height of the steering arms.",
                              "Shows the stock car's camber curve and roll centre with a rack."});
  v.suspensionType = 2;
  v.steeringRatio = 2.5;
  SetDesignValues(g, v);
  StockCarArms(g);
  SetRackSteering(g);
  SetPoints(g, {
                   {kTieRodOuter, {7.0, 27.5, 8.5}},
                   {kTieRodInner, {7.0, 12.0, 8.2}},
               });
}

// Wheel offset and spacer make the fixture that holds the upright while it is built.
void DemoFixture(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, SportsCar("Fixture demonstration: sports car front with offset and spacer",
                               {"The standard sports car front with a wheel offset and a wheel spacer.",
                                "The fixture holds the upright by its hub face while the car is built.",
                                "Shows the upright fixture and its values."}));
  SportsCarArms(g);
  CoilOverOnLowerArm(g);
  g.Wheel_Offset_Loaded = g.Wheel_Offset_Unload = 1.25;
  g.Wheel_Spacer_Loaded = g.Wheel_Spacer_Unload = 0.5;
  CopyWheelValuesToFixture(g);
}

// A U-bar across the tub ahead of the lower arms, its blades rearward to drop links on
// the arms; an arm up from the bar near its middle works the third spring in heave.
void DemoUbar(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Formula car front: push rods, U-bar and third spring",
                                {"Push-rod formula car front with a U-bar anti-roll bar and a third spring.",
                                 "The bar's blades reach drop links on the lower arms; an arm on the bar works the third spring.",
                                 "Shows the bar's twist in roll and the third spring's travel in heave."}));
  PushRodCar(g);
  g.Want_Swaybar = g.Want_Ubar = g.Want_Third_Spring = true;
  g.Attach_Swaybar = 3;
  g.Swaybar_Rate = 300.0;
  g.Third_Spring_Rate = 800.0;
  g.ThirdSpring.SetSimpleRate(800.0);
  SetPoints(g, {
                   {kBarAxis, {-12.0, 14.0, 10.0}},
                   {kBarMiddle, {-12.0, 0.0, 10.0}},
                   {kBarBlade, {-2.0, 14.0, 10.0}},
                   {kBarDropLink, {-2.0, 14.5, 4.7}},
                   {kThirdOnBar, {-12.0, 2.0, 13.0}},
                   {kThirdChassis, {-21.0, 2.0, 13.0}},
               });
}

// A rigid T pivots on the chassis at the centre of its base line: its blade ends hang on
// drop links from the lower arms, its mast works the third spring.
void DemoTbar(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Formula car front: push rods, T-bar and third spring",
                                {"Push-rod formula car front with a T-bar: one rigid T on a pivot at the car's centre.",
                                 "The T's blades hang on drop links from the lower arms; its mast works the third spring.",
                                 "Shows the T-bar's turn in heave and roll and the third spring's travel."}));
  PushRodCar(g);
  g.Want_Swaybar = g.Want_Tbar = g.Want_Third_Spring = true;
  g.Attach_Swaybar = 3;
  g.Swaybar_Rate = 300.0;
  g.Third_Spring_Rate = 800.0;
  g.ThirdSpring.SetSimpleRate(800.0);
  SetPoints(g, {
                   {kBarAxis, {-6.0, 14.0, 10.0}},
                   {kBarMiddle, {-6.0, 0.0, 10.0}},
                   {kBarBlade, {0.0, 14.0, 10.0}},
                   {kBarDropLink, {0.0, 15.0, 4.65}},
                   {kThirdOnBar, {-6.0, 0.0, 13.0}},
                   {kThirdChassis, {-15.0, 0.0, 13.0}},
               });
}

// A spring between the two bell cranks: squeezed in heave, carried across in roll.
void CrossDemo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Formula car front: push rods and a cross-rocker third spring",
                                {"Push-rod formula car front with a third spring across the two bell cranks.",
                                 "Each crank has a third arm; the spring between them works in heave only.",
                                 "Shows the cross spring's travel in heave and in roll."}));
  PushRodCar(g);
  g.Want_CrossRocker = true;
  SetPoints(g, {{kThirdOnBar, {-4.5, 9.0, 17.5}}});
}

// A dirt-track car's front: the stock car's arms on a taller frame, big tires, a rack.
void DemoDirtFront(TSuspensionGeometryRecord& g) {
  tDesignValues v = StockCar("Dirt-track front: long and short A-arms, rack, tall ride height",
                             {"Dirt-track late model front suspension.",
                              "Long lower and short upper A-arms on a tall frame; rack behind the axle; big tires.",
                              "Shows the wide travel and the camber curve a dirt car runs."});
  v.suspensionType = 2;
  v.track = 64.0;
  v.tire = {29.0, 10.0, 15.0};
  v.steeringRatio = 2.5;
  v.centerOfGravity = {52.0, 0.0, 18.0};
  SetDesignValues(g, v);
  StockCarArms(g);
  SetRackSteering(g);
  ShiftPoints(g, {kLowerArmFront, kLowerBallJoint, kLowerArmRear, kUpperArmFront, kUpperBallJoint, kUpperArmRear,
                  kSpringUpper, kSpringLower, kShockUpper, kShockLower},
              {0.0, 1.0, 1.0});
  SetPoints(g, {
                   {kTieRodOuter, {7.0, 28.5, 9.5}},
                   {kTieRodInner, {7.0, 13.0, 9.2}},
               });
}

// Soft tires: the tire deflects under its load, which the tire-load display shows.
void DemoTire(TSuspensionGeometryRecord& g) {
  tDesignValues v = SportsCar("Tire squish demonstration: sports car front on soft tires",
                              {"The standard sports car front on tall, soft tires.",
                               "The tire's spring rate is a third of the coil's stiffness at the wheel.",
                               "Shows the tire loads and how much of the travel is the tire's own squish."});
  v.tireStiffness = 600.0;
  SetDesignValues(g, v);
  SportsCarArms(g);
  CoilOverOnLowerArm(g);
}

// The vehicle-dynamics test cases: plain double A-arm fronts of round numbers, so that
// the results can be checked by hand.
tDesignValues TestCaseValues(const char* description, std::vector<std::string> notes) {
  tDesignValues v = SportsCar(description, std::move(notes));
  v.track = 60.0;
  v.tire = {24.0, 7.0, 16.0};
  v.camber = 0.0;
  v.wheelbase = 100.0;
  v.cornerWeight = 600.0;
  v.centerOfGravity = {50.0, 0.0, 18.0};
  return v;
}

void TestCaseArms(TSuspensionGeometryRecord& g) {
  SetRackSteering(g);
  SetPoints(g, {
                   {kLowerArmFront, {-8.0, 12.0, 6.0}},
                   {kLowerBallJoint, {0.0, 27.0, 6.0}},
                   {kLowerArmRear, {8.0, 12.0, 6.0}},
                   {kUpperArmFront, {-6.0, 15.0, 16.2}},
                   {kUpperBallJoint, {1.0, 25.0, 16.0}},
                   {kUpperArmRear, {6.0, 15.0, 15.8}},
                   {kTieRodOuter, {-5.0, 26.5, 8.0}},
                   {kTieRodInner, {-5.0, 12.0, 7.6}},
                   {kSpringUpper, {1.0, 20.0, 20.0}},
                   {kSpringLower, {0.5, 22.0, 6.0}},
                   {kShockUpper, {1.0, 20.0, 20.0}},
                   {kShockLower, {0.5, 22.0, 6.0}},
               });
  g.Attach_Spring = g.Attach_Shock = 3;
}

void TestCaseFront(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseValues("Vehicle-dynamics test case: front, double A-arms of round numbers",
                                    {"Front of the vehicle-dynamics test case: round numbers, zero camber and toe.",
                                     "Opened with TestCaseRear.gem as its rear."}));
  TestCaseArms(g);
}

void PublishedCaseFront(TSuspensionGeometryRecord& g) {
  tDesignValues v = TestCaseValues("Published vehicle-dynamics case: front, double A-arms",
                                   {"Front of a vehicle-dynamics test case of the kind published for comparisons.",
                                    "Opened with PublishedCaseRear.gem as its rear."});
  v.track = 61.0, v.wheelbase = 106.0, v.centerOfGravity = {55.0, 0.0, 19.0};
  SetDesignValues(g, v);
  TestCaseArms(g);
}

void SarovelFront(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseValues("Vehicle simulation test case: front, double A-arms",
                                    {"Front of the vehicle simulation test case.",
                                     "Opened with SarovelRear.GEM as its rear."}));
  TestCaseArms(g);
}

// The same front with the upper arm's axis tilted for anti-dive.
void SarovelFront2(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseValues("Vehicle simulation test case with anti-dive: front",
                                    {"Front of the vehicle simulation test case, its upper arm tilted for anti-dive.",
                                     "Opened with SarovelRear2.GEM as its rear."}));
  TestCaseArms(g);
  SetPoints(g, {
                   {kUpperArmFront, {-6.0, 15.0, 16.8}},
                   {kUpperArmRear, {6.0, 15.0, 15.2}},
               });
}

// The course samples' fronts.
void VrekSymmetricalChassis(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseValues("Course car, symmetrical chassis: front, double A-arms",
                                    {"Front of the course's symmetrical chassis: the same on both sides.",
                                     "Short-long A-arms, coil-over on the lower arm, rack ahead of the axle."}));
  TestCaseArms(g);
}

void VrekOpenWheelFront(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaCar("Course car, open wheel: front, push rods and bell cranks",
                                {"Front of the course's open-wheel car: push rods to bell cranks on the tub.",
                                 "Opened alone, or with Vrek Open Wheel rear.gem as its rear."}));
  PushRodCar(g);
}

void VrekStockCarFront(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, StockCar("Course car, stock car: front, double A-arms and drag link",
                              {"Front of the course's stock car: long and short A-arms, drag-link steering.",
                               "Opened alone, or with Vrek Stock Car rear.gem as its rear."}));
  StockCarArms(g);
  DragLinkSteering(g);
}

void VrekShortTrackFront(TSuspensionGeometryRecord& g) {
  tDesignValues v = StockCar("Course car, short track: front, double A-arms and rack",
                             {"Front of the course's short-track car: stock car arms, rack behind the axle.",
                              "Opened alone, or with Vrek Short Track rear.gem as its rear."});
  v.suspensionType = 2;
  v.steeringRatio = 2.5;
  v.wheelbase = 104.0;
  SetDesignValues(g, v);
  StockCarArms(g);
  SetRackSteering(g);
  SetPoints(g, {
                   {kTieRodOuter, {7.0, 27.5, 8.5}},
                   {kTieRodInner, {7.0, 12.0, 8.2}},
               });
}

}  // namespace

}  // namespace sample_design

using namespace sample_design;

std::vector<tSampleDesign> FrontDemonstrationDesigns() {
  return {
      {"CoilZero.GEM", CoilZero},
      {"RollCenterDemo.GEM", RollCenterDemo},
      {"RollCenterZero.GEM", RollCenterZero},
      {"AckDemo.GEM", AckDemo},
      {"AckDemo2.GEM", AckDemo2},
      {"DemoDrop.GEM", DemoDrop},
      {"DemoStok.GEM", DemoStok},
      {"DemoFixture.GEM", DemoFixture},
      {"DemoUbar.GEM", DemoUbar},
      {"DemoTbar.GEM", DemoTbar},
      {"CrossDemo.GEM", CrossDemo},
      {"DemoDirtFront.GEM", DemoDirtFront},
      {"DemoTire.GEM", DemoTire},
      {"TestCaseFront.gem", TestCaseFront},
      {"PublishedCaseFront.gem", PublishedCaseFront},
      {"SarovelFront.GEM", SarovelFront},
      {"SarovelFront2.GEM", SarovelFront2},
      {"Vrek Symmetrical chassis.gem", VrekSymmetricalChassis},
      {"Vrek Open Wheel front.gem", VrekOpenWheelFront},
      {"Vrek Stock Car front.gem", VrekStockCarFront},
      {"Vrek Short Track front.gem", VrekShortTrackFront},
  };
}
