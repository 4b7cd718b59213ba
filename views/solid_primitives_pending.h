#pragma once
// STAND-IN, to be deleted when the solids of the suspension members land: the one routine
// the frame and roll cage borrow from them, a tube or an open box along each line of a
// placed part, reduced to those two shapes (any other surface type is refused with the
// routine's own message). It keeps to its own namespace so that it cannot clash with the
// real routine: taking it out means pointing the frame's include at the real header and
// dropping the frame's `using namespace solid_primitives_pending;`.

#include <cstdint>
#include <string>

#include "body/rigid_part.h"
#include "views/surface_store.h"

namespace solid_primitives_pending {

// Surface types along a line.
inline constexpr std::int32_t kSurfaceTube = 0;  // elliptic tube D1 x D2 from the first point to the second
inline constexpr std::int32_t kSurfaceBox = 1;   // open box D1 x D2, each end pushed out by the extension

// How the lines of a part are wrapped.
struct tLineSurface {
  std::int32_t SurfaceType = kSurfaceTube;
  std::int32_t PartKind = 1;  // 1 frame tubes, boxes, pins and arms
  double D1 = 0.0, D2 = 0.0;  // section across the first and the second cross axis
  double Extension = 0.0;     // E: boxes only
  std::int32_t DetailLevel = 0;  // 0 basic .. 3 maximum
  std::int32_t Color1 = 0, Color2 = 0;
  std::string Label;  // named in the messages only
};

// Wraps lines Pick1 to Pick2 of the placed part (Pick1 < 0: every line); every panel takes
// the part's name as its ID. Nothing for an empty part.
void GenerateSurfaceFromLine(const t3Dpart* part, std::int32_t Pick1, std::int32_t Pick2, const tLineSurface& surface,
                             t3DsurfaceDraw& store);

}  // namespace solid_primitives_pending
