#pragma once
// Bands between consecutive cross-sections of a shell part, their corners rounded: each
// inner corner of a section becomes a fillet of radius t drawn as a quadratic curve in n
// arc steps, with a flat band on either side of it. Neighbouring corners meet at the middle
// of their common side, so the bands of one section pair cover the section's outline from
// its first point to its last without a gap; the first and last points get no fillet.

#include <cstdint>

#include "body/rigid_part.h"
#include "views/surface_store.h"

struct tFilletStyle {
  double Radius = 1.0;         // t: the setback of the curve from the corner along each side
  std::int32_t ArcSteps = 4;   // n
  std::int32_t Split = 0;      // above 0: the two flat bands are cut 2 x 2
  std::int32_t Color1 = 0, Color2 = 0;
};

// One corner: A1 of one section between its neighbours A0 and A2, B1 of the next between
// B0 and B2. The flat bands run from the corner's setback to the middle of the side
// (FromMiddle: on the A0 side, ToMiddle: on the A2 side) or to its end point.
struct tFilletCorner {
  t3Dpoint A0, A1, A2, B0, B1, B2;
  bool FromMiddle = false, ToMiddle = false;
};

// The n + 2 bands that fillet the corner A1-B1: the flat band on the A0 side, n arc bands,
// the flat band on the A2 side.
void CreateSurfaceEdge(const tFilletCorner& corner, const tFilletStyle& style, t3DsurfaceDraw& store);

// The bands between sections s and s + 1 for s from first to last; section s holds the
// placed points h + g s to h + g s + g - 1.
void CreateSurfaceEdgeSections(const t3Dpart& part, std::int32_t firstSection, std::int32_t lastSection,
                               std::int32_t h, std::int32_t g, const tFilletStyle& style, t3DsurfaceDraw& store);

// The section of g points from h closed on a single apex point: every band ends in the
// apex (the flat bands are never split).
void CreateSurfaceEdgeCap(const t3Dpart& part, std::int32_t apex, std::int32_t h, std::int32_t g,
                          const tFilletStyle& style, t3DsurfaceDraw& store);
