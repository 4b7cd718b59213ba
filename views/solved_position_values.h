#pragma once
// Values of a solved position that the panels read but the geometry record does not
// carry: the springing of each corner as the solution of the position leaves it. The
// kinematic solver fills them with the position's results; until it has run they are
// zero, and every compound-spring record is not valid.

// One member of the compound springs: spring, damper or second spring.
struct tCompoundMemberState {
  bool Valid = false;
  double Length = 0.0, Ratio = 0.0, Force = 0.0, Rate = 0.0;
  int Segment = -1;  // negative: no segment
  double WheelForce = 0.0;
};

struct tCompoundBarState {
  bool Valid = false;
  double Twist = 0.0;  // degrees
  double WheelLoad = 0.0;
};

struct tCompoundSpringState {
  tCompoundMemberState Spring, Damper, Second;
  tCompoundBarState Bar;
  double TotalWheelLoad = 0.0;  // of springs and bar
  int SegmentCode = 0;
};

// One corner. Forces are the members' own; the wheel loads are what each puts on the wheel.
struct tSolvedCornerValues {
  double SpringRate = 0.0;  // at the current position
  double SpringForce = 0.0, ThirdSpringForce = 0.0, BarForce = 0.0;
  double SpringWheelLoad = 0.0, ThirdSpringWheelLoad = 0.0, BarWheelLoad = 0.0;
  double TireDeflection = 0.0;
  double SwayValue = 0.0;       // of the anti-roll bar twist calculation
  double SpringBarLoad = 0.0;   // vertical load of spring and bar together
  tCompoundSpringState Compound;
};

struct tSolvedPositionValues {
  tSolvedCornerValues Right, Left;
};
