#pragma once
// The upright jig file (.fix): the jig points, wheel dimensions and notes of one
// tJigUprightData. The writer makes version 4; the reader takes versions 1 to 4 (a
// newer version is announced and read as version 4). Only jig coordinates are stored;
// reading turns them into body points with the placement the jig part already has.
//
//   VEMO_FIX_FILE_04 Right Upright
//       1    1    0    1   -9   -9   -9   -9   -9   -9   -9   -9   -9
//       ... P, E, B, S, E2, B2, G ...
//        1.500     4.000    24.000     8.000    -9.999    -9.999    -9.999
//       ... Aux1 to Aux6, J ...
//   |NOTES
//
// A refused or damaged file gives false and leaves the jig exactly as it was.

#include <string>

#include "geometry/jig_records.h"

// A name without a period gets ".fix".
bool OpenUprightJigFile(tJigUprightData& jig, const std::string& fileName);
// Side (0, 1 right, 2 left) is written on the options line.
bool SaveUprightFile(tJigUprightData& jig, const std::string& fileName, int side);
