#pragma once
// The data of the quick 3-D view tests: four points whose ranges are 1, 2 and 0.5
// (the last one unlabelled), a red and a green line from the first, and a note.

#include "body/quick3d_data.h"

namespace body_testing {

inline tQuick3dData FourQuickPoints() {
  tQuick3dData data;
  data.Init(9, 9);
  data.AddPoint('O', "Origin", 0, 0, 0);
  data.AddPoint('X', "Along X", 1, 0, 0);
  data.AddPoint('Y', "Along Y", 0, 2, 0);
  data.AddPoint(' ', "Unlabelled", 0, 0, 0.5);
  data.AddLine(0, 1, 4, 0);
  data.AddLine(0, 2, 2, 0);
  data.AddText("Caller's note");
  return data;
}

}  // namespace body_testing
