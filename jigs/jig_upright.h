#pragma once
// The jig of an upright (spindle): placed on the spindle axis by the hub centre H, the
// hub extension K and the wheel dimensions, with the lower ball joint mirrored through
// the axis as its target. Carries the ball joints, tie-rod point and the other points
// of the upright into the jig frame and keeps initial copies. Problems are shown in a
// message naming "O_Jig_Upright_Unit"; the operation then returns.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/jig_records.h"
#include "jigs/jig_part.h"

// Body points, the four wheel dimensions not set, moves zero, flags false, axes -1.
void Init(tJigUprightData& jig, const std::string& description, bool metric);
void Done(tJigUprightData& jig);

struct tUprightBodyPoints {
  t3Dpoint H, K;  // hub centre and hub extension, on the spindle axis
  t3Dpoint E, B, S;
};
struct tWheelDims {
  double WheelOffset = 0.0, WheelSpacer = 0.0, TireDiameter = 0.0, RimWidth = 0.0;
};
// The jig assembly passes major 2, minor 3 and X-offset mode 0. False, with the record
// unchanged, when the construction points define no frame (the part says why).
bool SetUprightPoints(tJigUprightData& jig, const tUprightBodyPoints& points, tJigAxes axes, int xoffsetMode,
                      const tWheelDims& dims);
void SetExtraPoints(tJigUprightData& jig, const t3Dpoint& E2, const t3Dpoint& B2, const t3Dpoint& G, bool option1,
                    bool strut);
// Aux1 to Aux6, then J.
void SetAuxPoints(tJigUprightData& jig, const std::array<t3Dpoint, 6>& aux, const t3Dpoint& J);
void SetOptions(tJigUprightData& jig, double camber, double toe);
void ClearMoves(tJigUprightData& jig);
void SetAuxiliaryFlags(tJigUprightData& jig, const std::array<int, 6>& attach, int uprightCode,
                       const std::array<bool, 6>& have, bool halfShaft);

// True when a "Verify" part placed from H, K and B gives jig E, B, S within 0.001
// (summed); false when they define no frame.
bool VerifyJigUpright(const tJigUprightData& jig, const tUprightBodyPoints& points, double wheelOffset,
                      double wheelSpacer);
tWheelDims GetWheelDims(const tJigUprightData& jig);
t3Dpoint GetMovedJigE(const tJigUprightData& jig);
t3Dpoint GetMovedJigB(const tJigUprightData& jig);
t3Dpoint GetMovedJigS(const tJigUprightData& jig);
// Four lines: the description, the ball-joint spread, the kingpin angle and length.
void ListKingpin(const tJigUprightData& jig, std::vector<std::string>& lines);
