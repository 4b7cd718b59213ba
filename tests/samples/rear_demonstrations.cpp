// The rears of the demonstration sets and the course samples: the dirt-track axles
// (bird cages, three links, no lateral link) and the rears of the vehicle-dynamics test
// cases and of the course cars.

#include "geometry/geometry_record.h"
#include "tests/samples/sample_bases.h"
#include "tests/samples/sample_design_kit.h"
#include "tests/samples/sample_designs.h"

namespace sample_design {

namespace {

// A dirt-track late model's rear: big tires, the centre of gravity ahead.
tDesignValues DirtAxle(const char* description, std::vector<std::string> notes) {
  // Designated initializers have to follow the order in which tDesignValues declares its fields,
  // so an added field goes in at its declared place. The notes arrive by value and are moved on,
  // which spares a second copy of the strings. Six designs take these numbers unchanged, so an
  // edit here shifts them all.
  return {.description = description,
          .notes = std::move(notes),
          .suspensionType = 18,
          .sketch = kSketchSaloon,
          .track = 64.0,
          .tire = {29.0, 14.0, 15.0},
          .camber = 0.0,
          .tireStiffness = 1000.0,
          .wheelbase = 108.0,
          .cornerWeight = 650.0,
          .unsprungWeight = 160.0,
          .springRate = 175.0,
          .steeringRatio = 0.0,
          .steer = kNoSteer,
          .centerOfGravity = {-55.0, 0.0, 18.0}};
}

// Coil-overs on the axle tubes, a J-bar (a Panhard rod rising to the axle's left).
void DirtSpringsAndJbar(TSuspensionGeometryRecord& g) {
  // Holds what the dirt-track designs share and leaves the four link points to the caller. Each
  // caller puts its own flags and points after this call, so that its settings have the last word.
  SetLiveAxle(g);
  // The J-bar spans 34 in across the car, from y = 18 on the chassis to y = -16 on the axle, and
  // gains 1.5 in of height on the way (12.0 to 13.5).
  SetPoints(g, {
                   {kSpringUpper, {1.0, 21.0, 27.0}},
                   {kSpringLower, {1.0, 22.0, 12.0}},
                   {kShockUpper, {-1.0, 23.0, 26.0}},
                   {kShockLower, {-1.0, 24.0, 11.0}},
                   {kPanhardOnAxle, {3.0, -16.0, 13.5}},
                   {kPanhardOnChassis, {3.0, 18.0, 12.0}},
               });
}

// Each side's links hang on a bird cage that turns on the axle tube: the axle halves
// may twist, so both links of a side keep their lengths.
void Birdcage1Demo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, DirtAxle("Dirt-track rear: four links on bird cages and a J-bar",
                              {"Dirt-track late model rear: two links on each bird cage, a J-bar to the axle.",
                               "The bird cages turn on the axle tubes, so the links set each side's axle angle.",
                               "Shows rear steer in roll and the pinion angle of each side."}));
  DirtSpringsAndJbar(g);
  g.TwistAxle_Type = true;
  // Both links lie in the plane y = 23, so their side-view lines really meet: the lower one falls
  // 0.5 in over 21 in rearward, the upper one rises 1.5 in over 14.5 in, which puts the crossing
  // about 84 in ahead of x = 0 at a height near 11.5. Moving any one end by a fraction of an inch
  // shifts that point by many inches.
  SetPoints(g, {
                   {kLowerLinkChassis, {-20.0, 23.0, 10.0}},
                   {kLowerLinkAxle, {1.0, 23.0, 9.5}},
                   {kUpperLinkAxle, {-1.5, 23.0, 20.0}},
                   {kUpperLinkChassis, {-16.0, 23.0, 18.5}},
               });
}

// A swing arm on each bird cage: both links of a side meet at one front pivot.
void Birdcage2Demo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, DirtAxle("Dirt-track rear: swing arms on bird cages and a J-bar",
                              {"Dirt-track rear with a swing arm on each bird cage, pivoting at its front.",
                               "The arm's two legs meet at one pivot on the frame; a J-bar locates the axle.",
                               "Shows the long side-view swing arm and its anti-squat."}));
  DirtSpringsAndJbar(g);
  g.TwistAxle_Type = true;
  // One constant feeds both chassis ends, because the two links act as a single arm only while
  // these points coincide. The side-view swing centre is then this pivot itself, 35 in ahead of
  // the lower axle joint.
  constexpr tGeoPoint kPivot{-34.0, 23.0, 13.0};
  SetPoints(g, {
                   {kLowerLinkChassis, kPivot},
                   {kLowerLinkAxle, {1.0, 23.0, 9.5}},
                   {kUpperLinkAxle, {-1.5, 23.0, 20.0}},
                   {kUpperLinkChassis, kPivot},
               });
}

// Links ahead of and behind the axle: the lower links lead, the upper links trail.
void Birdcage3Demo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, DirtAxle("Dirt-track rear: leading lower and trailing upper links",
                              {"Dirt-track rear whose lower links lead to the frame and whose upper links trail.",
                               "Bird cages on the axle tubes; a J-bar locates the axle.",
                               "Shows how links on both sides of the axle set its angle in ride."}));
  DirtSpringsAndJbar(g);
  g.TwistAxle_Type = true;
  // The signs of x carry the layout: the lower link's chassis end lies 21 in ahead of its axle
  // end, the upper link's 14.5 in behind. The upper axle joint sits at x = 1.5, on the side its
  // link leaves from, where the forward-running links of Birdcage1Demo use -1.5.
  SetPoints(g, {
                   {kLowerLinkChassis, {-20.0, 23.0, 10.0}},
                   {kLowerLinkAxle, {1.0, 23.0, 9.5}},
                   {kUpperLinkAxle, {1.5, 23.0, 20.0}},
                   {kUpperLinkChassis, {16.0, 23.0, 19.0}},
               });
}

// Three links: two lower links and a pull bar from the axle's centre forward.
void Birdcage4Demo(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, DirtAxle("Dirt-track rear: three links with a pull bar and a J-bar",
                              {"Dirt-track rear on three links: two lower links and a pull bar on the centre line.",
                               "A J-bar locates the axle sideways.",
                               "Shows the pull bar's anti-squat and the J-bar's roll centre."}));
  DirtSpringsAndJbar(g);
  // With y = 0 at both ends the upper link lies on the centre line, where a point and its mirror
  // image are the same, so the pair of upper links becomes one bar. It drops 2 in over its 20 in
  // run forward.
  SetPoints(g, {
                   {kLowerLinkChassis, {-20.0, 23.0, 10.0}},
                   {kLowerLinkAxle, {1.0, 23.0, 9.5}},
                   {kUpperLinkAxle, {-2.0, 0.0, 21.0}},
                   {kUpperLinkChassis, {-22.0, 0.0, 19.0}},
               });
}

// Four links without a lateral link: the upper links angle in plan and locate the axle.
void DemoDirtNoLateral(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, DirtAxle("Dirt-track rear: four links, angled upper links, no lateral link",
                              {"Dirt-track rear on four links without a lateral link.",
                               "The upper links angle in plan towards the axle's centre and locate it sideways.",
                               "Shows the roll centre and roll steer of the triangulated links."}));
  DirtSpringsAndJbar(g);
  g.NoLateral_Type = true;
  // DirtSpringsAndJbar has just placed the J-bar, so its two ends are reset here, each together
  // with its left twin. Done before that call, the clearing would be overwritten.
  g.Points[kPanhardOnAxle] = g.Points[kPanhardOnAxle + kLeftTwinOffset] = {};
  g.Points[kPanhardOnChassis] = g.Points[kPanhardOnChassis + kLeftTwinOffset] = {};
  // The upper links run 10 in inward (y from 20 to 10) over 12.5 in rearward, about 39 degrees in
  // plan. That angle is what resists sideways movement; the lower links stay at y = 23 and add
  // none.
  SetPoints(g, {
                   {kLowerLinkChassis, {-20.0, 23.0, 10.0}},
                   {kLowerLinkAxle, {1.0, 23.0, 9.5}},
                   {kUpperLinkAxle, {-1.5, 10.0, 20.0}},
                   {kUpperLinkChassis, {-14.0, 20.0, 19.0}},
               });
}

// The test cases' rears: a four-link axle of round numbers with a Panhard rod.
tDesignValues TestCaseAxle(const char* description, std::vector<std::string> notes) {
  // Starts from the saloon axle and replaces only the fields below; the rest, such as the spring
  // rate, follows SaloonAxle, so a change there reaches these designs too.
  tDesignValues v = SaloonAxle(description, std::move(notes));
  v.track = 60.0, v.tire = {24.0, 7.0, 16.0}, v.wheelbase = 100.0, v.cornerWeight = 600.0;
  v.centerOfGravity = {-50.0, 0.0, 18.0};
  return v;
}

// Shared by five designs that differ here only in upperAxleHeight. The links' chassis ends stay at
// 15.5 and 12 in ahead of the axle ends, so a height of 16.5 gives 1 in of height difference along
// the link.
void FourLinksWithPanhard(TSuspensionGeometryRecord& g, double upperAxleHeight) {
  LowerLinksAndSprings(g);
  PanhardRod(g);
  g.TwistAxle_Type = true;
  SetPoints(g, {
                   {kUpperLinkAxle, {-1.0, 17.0, upperAxleHeight}},
                   {kUpperLinkChassis, {-13.0, 17.0, 15.5}},
               });
}

void TestCaseRear(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseAxle("Vehicle-dynamics test case: rear, four links and Panhard rod",
                                  {"Rear of the vehicle-dynamics test case: a four-link axle of round numbers.",
                                   "Opened as the rear of TestCaseFront.gem."}));
  FourLinksWithPanhard(g, 16.5);
}

void PublishedCaseRear(TSuspensionGeometryRecord& g) {
  tDesignValues v = TestCaseAxle("Published vehicle-dynamics case: rear, four links and Panhard rod",
                                 {"Rear of a vehicle-dynamics test case of the kind published for comparisons.",
                                  "Opened as the rear of PublishedCaseFront.gem."});
  // These changes have to come before SetDesignValues, which carries v into the record. Tire and
  // corner weight stay as TestCaseAxle gives them.
  v.track = 61.0, v.wheelbase = 106.0, v.centerOfGravity = {-51.0, 0.0, 19.0};
  SetDesignValues(g, v);
  FourLinksWithPanhard(g, 16.5);
}

void SarovelRear(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseAxle("Vehicle simulation test case: rear, four links and Panhard rod",
                                  {"Rear of the vehicle simulation test case.", "Opened as the rear of SarovelFront.GEM."}));
  FourLinksWithPanhard(g, 16.5);
}

// The upper links slope down to the axle: anti-squat.
void SarovelRear2(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseAxle("Vehicle simulation test case with anti-squat: rear",
                                  {"Rear of the vehicle simulation test case, its upper links sloped for anti-squat.",
                                   "Opened as the rear of SarovelFront2.GEM."}));
  // The argument is the only geometric change from SarovelRear: at 17.5 instead of 16.5 the height
  // difference between the upper links' ends doubles from 1 to 2 in.
  FourLinksWithPanhard(g, 17.5);
}

// The course samples' rears.
void VrekSymmetricalRear(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, TestCaseAxle("Course car, symmetrical chassis: rear, four links and Panhard rod",
                                  {"Rear of the course's symmetrical chassis: a four-link axle with a Panhard rod."}));
  // Values and points equal those of TestCaseRear; only the texts differ.
  FourLinksWithPanhard(g, 16.5);
}

void VrekOpenWheelRear(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, FormulaRear("Course car, open wheel: rear, double A-arms and toe link",
                                 {"Rear of the course's open-wheel car: double A-arms, coil-over on the lower arm."}));
  // These helpers are defined in independent_rears.cpp, outside any unnamed namespace, which lets
  // them link here. The sequence is that of CoilRear, so a change to the formula car's arms or toe
  // link shows in both designs.
  FormulaRearArms(g);
  ToeLinkOnChassis(g);
}

void VrekStockCarRear(TSuspensionGeometryRecord& g) {
  tDesignValues v = TestCaseAxle("Course car, stock car: rear, truck arms and Panhard rod",
                                 {"Rear of the course's stock car: truck arms clamped to the axle, Panhard rod."});
  // Overrides TestCaseAxle's round numbers a second time, so for these fields the values here are
  // the ones that count.
  v.track = 62.0, v.tire = {27.5, 10.0, 15.0}, v.wheelbase = 108.0, v.cornerWeight = 800.0;
  v.centerOfGravity = {-59.0, 0.0, 16.5};
  SetDesignValues(g, v);
  SetLiveAxle(g);
  g.Truckarm_Type = g.TwistAxle_Type = true;
  // Both links of a side start at this one point, which makes them the two edges of a rigid arm;
  // separate values would turn the truck arm into an ordinary pair of links.
  constexpr tGeoPoint kFrontPivot{-42.0, 21.0, 10.0};
  // The spring's lower end lies on the line between the two axle joints, a quarter of the way up:
  // x = -2 + 0.25 * 5 = -0.75 and z = 8 + 0.25 * 7.5 = 9.875. Recompute it when either joint
  // moves. Its upper end stands straight above, at the same x and y.
  SetPoints(g, {
                   {kLowerLinkChassis, kFrontPivot},
                   {kLowerLinkAxle, {-2.0, 21.0, 8.0}},
                   {kUpperLinkAxle, {3.0, 21.0, 15.5}},
                   {kUpperLinkChassis, kFrontPivot},
                   {kSpringUpper, {-0.75, 21.0, 22.0}},
                   {kSpringLower, {-0.75, 21.0, 9.875}},
                   {kShockUpper, {2.0, 23.0, 23.0}},
                   {kShockLower, {2.5, 24.0, 9.0}},
                   {kPanhardOnAxle, {6.0, -22.0, 12.5}},
                   {kPanhardOnChassis, {6.0, 22.0, 13.0}},
               });
}

void VrekShortTrackRear(TSuspensionGeometryRecord& g) {
  SetDesignValues(g, DirtAxle("Course car, short track: rear, three links and a J-bar",
                              {"Rear of the course's short-track car: two lower links, a pull bar and a J-bar."}));
  DirtSpringsAndJbar(g);
  // The same four points as in Birdcage4Demo, written out again, so an edit to one does not follow
  // in the other.
  SetPoints(g, {
                   {kLowerLinkChassis, {-20.0, 23.0, 10.0}},
                   {kLowerLinkAxle, {1.0, 23.0, 9.5}},
                   {kUpperLinkAxle, {-2.0, 0.0, 21.0}},
                   {kUpperLinkChassis, {-22.0, 0.0, 19.0}},
               });
}

}  // namespace

}  // namespace sample_design

using namespace sample_design;

// The design functions sit in an unnamed namespace and cannot be named from other source files, so
// this table is their way out: a design without a row here is never offered. Each row pairs a file
// name with the function that fills the record; building the table runs none of them.
std::vector<tSampleDesign> RearDemonstrationDesigns() {
  return {
      {"Birdcage1Demo.GEM", Birdcage1Demo},
      {"Birdcage2Demo.GEM", Birdcage2Demo},
      {"Birdcage3Demo.GEM", Birdcage3Demo},
      {"Birdcage4Demo.GEM", Birdcage4Demo},
      {"DemoDirtNoLateral.GEM", DemoDirtNoLateral},
      {"TestCaseRear.gem", TestCaseRear},
      {"PublishedCaseRear.gem", PublishedCaseRear},
      {"SarovelRear.GEM", SarovelRear},
      {"SarovelRear2.GEM", SarovelRear2},
      {"Vrek Symmetrical Rear.gem", VrekSymmetricalRear},
      {"Vrek Open Wheel rear.gem", VrekOpenWheelRear},
      {"Vrek Stock Car rear.gem", VrekStockCarRear},
      {"Vrek Short Track rear.gem", VrekShortTrackRear},
  };
}
