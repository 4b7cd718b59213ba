#pragma once
// The working values of one AttachRotatePart call, shared with the angle search that
// the call consults when the measured turn had to be folded. Points are global
// coordinates, angles radians. Used inside body/ only.

#include <cstdint>

#include "core/lazy_text.h"
#include "core/point3d.h"

struct t3Dpart;

struct tARPstate {
  const t3Dpart* pChassis = nullptr;
  const t3Dpart* pUpright = nullptr;
  t3Dpart* pAarm = nullptr;
  std::int32_t n1 = 0, n2 = 0, n3 = -1, n4 = -1;
  std::int32_t ID1 = -1, ID2 = -1, ID3 = -1, ID4 = -1;
  double Length = 0.0;
  const tLazyText* Description = nullptr;  // the caller's, built only for a message

  t3Dpoint Apoint, Cpoint;  // the new axis
  t3Dpoint Bpoint;          // what point 2 must reach
  t3Dpoint Goal2;           // where point 2 is turned to: Bpoint, or the rod's reach nearest to it
  t3Dpoint Epoint;          // the rod's far end
  t3Dpoint P0, P1, P2;      // the part's points 0, 1, 2 on entry
  std::int32_t MaxDim = 1, MinDim = 2;
  double AlphaA = 0.0, BetaA = 0.0;  // the part's own axis on entry
  double Alpha = 0.0, Beta = 0.0;    // the new axis
  t3Dpoint One;                      // point 2 in the part's axis frame
  t3Dpoint Two;                      // its goal in the new axis frame
  double GammaRaw = 0.0, GammaAdj = 0.0, Gamma = 0.0;
  bool RootProblem = false;  // the rod solution found no proper intersection
  bool Problem = false;
  double Check1pos = 0.0, Check2pos = 0.0, RootValue = 0.0;  // of the rod solution
};
