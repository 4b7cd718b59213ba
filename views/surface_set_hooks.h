#pragma once
// The surface sets of the solved model (eye candy, suspension members, theory) as the
// sketch of the solved vehicle calls them: by default the record's own sets
// (views/surface_sets.h); a test may put others in their place.

#include <cstdint>
#include <span>

#include "platform/canvas.h"
#include "views/theory_lines.h"

struct TSuspensionGeometryRecord;

enum class tSurfaceSet { Candy, Prime, Tutor };

// The box and view a set draws with.
struct tSurfaceView {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  double ScaleFactor = 0.0;  // the view scale x 100
};

// The record's sets: whether the present model fills a set, its grid, and the painting of
// the sets given in the rear view they were last turned into, as one picture in one depth
// order (a nearer panel of any set hides a farther one of any other).
bool SurfaceSetIsMade(const TSuspensionGeometryRecord& g, tSurfaceSet set);
void DrawSurfaceSetGrid(const TSuspensionGeometryRecord& g, tSurfaceSet set, const tSurfaceView& view,
                        std::int32_t gridSize, platform::Canvas& canvas);
void RenderSurfaceSets(const TSuspensionGeometryRecord& g, std::span<const tSurfaceSet> sets,
                       const tSurfaceView& view, platform::Canvas& canvas);

struct tSurfaceSetHooks {
  bool (*IsMade)(const TSuspensionGeometryRecord&, tSurfaceSet) = SurfaceSetIsMade;
  void (*DrawGrid)(const TSuspensionGeometryRecord&, tSurfaceSet, const tSurfaceView&, std::int32_t gridSize,
                   platform::Canvas&) = DrawSurfaceSetGrid;
  void (*RenderYZ)(const TSuspensionGeometryRecord&, std::span<const tSurfaceSet>, const tSurfaceView&,
                   platform::Canvas&) = RenderSurfaceSets;
  // The fade of the sketch needs no store: it is there from the start.
  void (*StripPixels)(std::int32_t step, std::int32_t width, std::int32_t height,
                      platform::Canvas&) = StripCanvasPixels;

  void Reset() { *this = tSurfaceSetHooks{}; }
};

extern tSurfaceSetHooks SurfaceSetHooks;

// Each angle (degrees) within 0.001 of a multiple of 90.
bool IsRightAngleView(double a1, double a2, double a3);
