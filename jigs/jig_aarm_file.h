#pragma once
// The A-arm jig file (.arm; bell-crank jig files .BCK share its layout): the jig
// points of one tJigAarmData and its notes. Only jig coordinates are stored; reading
// turns them into body points with the placement the jig part already has.
//
//   VEMO_ARM_FILE_02 Lower Right A-arm
//       1    0    1   -9   -9   -9   -9   -9   -9   -9   -9   -9
//       0.000      0.000      0.000 Fore
//       ... B, C, B2, P, Q, Aux1 to Aux6 ...
//   |NOTES
//   one note per line
//
// A refused or damaged file (wrong header answered No, a missing line, a number that
// does not read) gives false and leaves the jig exactly as it was.

#include <string>

#include "geometry/jig_records.h"

// A name without a period gets ".arm".
bool ReadAarmFile(tJigAarmData& jig, const std::string& fileName);
// Side (0, 1 right, 2 left) is written as the third option. A non-empty name becomes
// the jig's file name first.
bool SaveAarmFile(tJigAarmData& jig, const std::string& fileName, int side);
