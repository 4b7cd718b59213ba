#pragma once
// Values of a solved position that the panels and the load-transfer explanation read,
// gathered from what the solution of the position left in the record: the springing of
// each corner. Until a position is solved they are zero and every compound-spring record
// is not valid; a value the solution could not compute is -99.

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

// One corner. Forces are the members' own; the wheel loads are what each puts on the
// wheel, the parts of the corner's tire load.
struct tSolvedCornerValues {
  double SpringRate = 0.0;  // at the current position
  double SpringForce = 0.0, ThirdSpringForce = 0.0, BarForce = 0.0;
  double SpringWheelLoad = 0.0, ThirdSpringWheelLoad = 0.0, BarWheelLoad = 0.0;
  double TireDeflection = 0.0;
  double SwayValue = 0.0;       // the U-bar blade's turn, degrees
  double SpringBarLoad = 0.0;   // spring and bar wheel loads together
  tCompoundSpringState Compound;
};

struct tSolvedPositionValues {
  tSolvedCornerValues Right, Left;
};
