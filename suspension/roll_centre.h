#pragma once
// The kinematic roll centre of the car, delivered by the left corner once both corners
// are done: for independent corners where the lines from each contact point through
// its front-view instant centre cross (the instant-centre sketch parts carry both
// points), for solid axles by the constructions of solid_axle_roll_centres.h. Both
// share the roll-centre listing and its derivative block.
//
// Lines that coincide (equal parallel arms of a symmetric car) give the centre midway
// between the contact points. Lines that do not cross, or a side without a line, leave
// the centre invalid (display kind 99): its results are no value (-99), and its sketch
// stands at the intersection routine's fallback point, with no message.

#include <string>
#include <utility>
#include <vector>

#include "geometry/corner_records.h"

struct tRollCentre {
  bool Valid = false;
  double Y = 0.0, Z = 0.0;  // width and height
};

// A side's line as its instant centre gives it: the contact point and a second point,
// the centre (at the contact point's X) or, where the arm lines run parallel and the
// centre lies at no finite place, the contact point moved along the arms. A side whose
// centre could not be found at all has no line (Exists false).
struct tRollCentreLine {
  bool Given = false;
  bool Exists = true;
  t3Dpoint Centre, Contact;
};

struct tIndependentRollCentreInput {
  t3Dpart* Sketch = nullptr;              // "Roll-Cen" (9 points, 8 lines); keeps the base values
  const t3Dpart* RightCentre = nullptr;   // "IC-Right": point 8 the instant centre, 9 the contact point
  const t3Dpart* LeftCentre = nullptr;    // "IC-Left"
  double HalfSize = 0.0;                  // of the square drawn around the centre
  // A side's line when given, in place of its sketch's points 8 and 9.
  const tRollCentreLine* RightLine = nullptr;
  const tRollCentreLine* LeftLine = nullptr;
};

// Called on the left corner; writes the roll-centre slots, values and listings there.
tRollCentre GetIndependentRC(tVehicleSuspension& corner, const tIndependentRollCentreInput& input);

// ---- shared with the solid axles ----
// The four values a roll-centre listing follows: width, height and one for each side
// (the slope of each side's line, or its jacking height). Kept as base values 2, 1, 4, 3.
struct tRollCentreValues {
  double Width = 0.0, Height = 0.0, Left = 0.0, Right = 0.0;
};
void KeepRollCentreBase(const tVehicleSuspension& corner, t3Dpart* sketch, const tRollCentreValues& values);
tRollCentreValues RollCentreBase(const t3Dpart* sketch);
tRollCentreValues RollCentreRates(const tVehicleSuspension& corner, const tRollCentreValues& current,
                                  const tRollCentreValues& base);

struct tRollCentreListing {
  double Width = 0.0, Height = 0.0;
  std::vector<std::pair<std::string, t3Dpoint>> Points;  // the detail lines before the centre
  tRollCentreValues Current, Base, Rates;                 // the derivative block of a rate pass
};
void ListRollCentre(tVehicleSuspension& corner, const tRollCentreListing& listing);
