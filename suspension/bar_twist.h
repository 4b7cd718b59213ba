#pragma once
// The twist of an anti-roll bar, delivered by the left corner: how far one end of the
// bar has turned against the other since the design position. A U-bar's blades turn
// in the side view about the bar's axis across the car; a T-bar's blades turn with its
// stem. With the "NewTwist" setting the twist is measured in a jig frame of the bar and
// the effective lever arms of the drop links about the bar's axis come with it (-99
// without it). With a third spring on a U-bar, the spring's bar end is turned with the
// bar's middle, so that its length can be measured next.

#include "geometry/corner_records.h"

struct tUbarTwistInput {
  t3Dpart* Right = nullptr;              // "ArbR": 0 the axis point at the arm, 1 the mid point, 2 the blade end; keeps the base values
  const t3Dpart* RightStatic = nullptr;  // its copy at the design place (4: the third-spring point)
  const t3Dpart* LeftStatic = nullptr;
  const t3Dpart* Left = nullptr;         // "ArbL"
  t3Dpart* ThirdRight = nullptr;         // "3rd-UR" and "3rd-UL": point 1 follows the bar
  t3Dpart* ThirdLeft = nullptr;
  bool ThirdSpring = false;
  bool NewTwist = false;
  t3Dpoint RightAttach, LeftAttach;      // where the drop links meet the bar, as placed
};

struct tBarTwist {
  double Twist = 0.0;                   // degrees
  double SwayR = 0.0, SwayL = 0.0;      // each blade's turn, degrees (U-bar)
  double RightLever = -99.0, LeftLever = -99.0;
};

tBarTwist GetTwistUbar(tVehicleSuspension& corner, const tUbarTwistInput& input);

struct tTbarTwistInput {
  t3Dpart* Bar = nullptr;           // "Tbar": 0 the pivot, 1 the stem, 2 the right and 3 the left blade end
  const t3Dpart* Static = nullptr;  // its copy at the design place
  bool Report = false;              // the bar is not also a U-bar: its twist is the car's
  bool NewTwist = false;
  t3Dpoint RightAttach, LeftAttach;
};

// The angle between the static and the current blade (never negative; -99 for a blade
// shorter than 0.001), or with "NewTwist" the stem's turn in the jig frame.
tBarTwist GetTwistTbar(tVehicleSuspension& corner, const tTbarTwistInput& input);
