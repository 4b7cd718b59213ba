#pragma once
// The evaluators of a solid axle's goal solver (tSolverRearaxle): for a trial set of
// its variables they place the two axle halves (and the Watt's bar riding on the axle),
// and measure what must equal its goal: the links that hold the axle, the tire contact
// heights and the alignment of the halves. A steered axle also turns each knuckle about
// its kingpin until its arm meets its tie rod and measures the contact from the turned
// hub. In the first (goal) call the variables are zeroed: the parts stand at the design
// position and the measures become the goals.
//
// Variables: 0 X, 1 Y, 2 Z and 3 XY, 4 XZ, 5 YZ (degrees) of the right half; with the
// halves aligned, 6 and 7 the left half's extra XY and YZ; then the one extra variable of
// the axle's option (the Watt's bar's lateral movement, the twist (the left half's extra
// XZ) or the slide of the upper links' chassis ends of a torque arm), 8 when aligned,
// else 6. Problems met are noticed (rear_axle_notices.h); evaluating never stops.

#include <array>

#include "core/point3d.h"
#include "suspension/corner_evaluators.h"

struct t3Dpart;
struct tJigPart;

struct tRearAxleParts {
  const t3Dpart* ChassisR = nullptr;  // 0 A, 4 T, 17 and 18 the Watt's axis or connections, 19 I
  const t3Dpart* ChassisL = nullptr;  // 0 A, 4 T, 19 the bent axle's chassis end
  t3Dpart* AxleR = nullptr;           // rear_axle_parts.h
  t3Dpart* AxleL = nullptr;
  t3Dpart* Watts = nullptr;           // the Watt's bar; 2 and 3 its right and left ends
};

struct tRearAxleTerms {
  double TireDiameterR = 0.0, TireDiameterL = 0.0;
  double WattsAdjust = 0.0;  // added to the Panhard rod's length
  // Length changes of the right lower, left lower and left upper link (and of the right
  // upper link, which has none).
  std::array<double, 4> LinkChange{};
  bool TwistAxle = false, BendAxle = false, NoLateral = false, TorqueArm = false;
  bool WattsPivot = false, WattsOnAxle = false;
  bool AlignHalves = true;  // the left half's two extra angles are variables
};

void EvalRearaxle(tSolverArray& Values, tSolverArray& Target, const tRearAxleParts& parts,
                  const tRearAxleTerms& terms, bool first);

// A knuckle's points: the arm point S, the contact N, the hub H and its extension K.
struct tKnucklePoints {
  t3Dpoint S, N, H, K;
};

struct tSolidAxleSteering {
  const t3Dpart* RackR = nullptr;  // point 0: the tie rod's inner end
  const t3Dpart* RackL = nullptr;
  tJigPart* KnuckleR = nullptr;    // set up on Q, P and S (see the solution)
  tJigPart* KnuckleL = nullptr;
  int KingpinR = 0, KingpinL = 0;  // the axle halves' local index of P (Q follows)
  // Link lengths by Attach_CrossTie (rear_axle_solution.h) and the cross tie's percentage.
  double RightLink = 0.0, LeftLink = 0.0, ThirdLink = 0.0, Percent = 0.0;
  int AttachTierod = 0, AttachCrossTie = 0;
  std::array<tKnucklePoints, 2> Design{};  // right, left; true coordinates (N unused)
  bool UseNewSteer = false;
  std::array<tKnucklePoints, 2>* Placed = nullptr;  // out: right, left; unchanged for an unknown code
};

void EvalSolidAxleSteer(tSolverArray& Values, tSolverArray& Target, const tRearAxleParts& parts,
                        const tRearAxleTerms& terms, const tSolidAxleSteering& steering, bool first);
