#pragma once
// Filling the surface sets of a solved model: the eye candy ("Candy3D"), the suspension
// members ("Prime3D") and the theory lines ("Tutor3D"), each family of shapes only when
// its sketch item is at the solid-model level, from the solid parts and the current
// points of the last solved position. Each filler empties the set it is given first and
// reads the model without changing it; members whose points are not numbers are left
// out. GenerateSurfaceSets fills every set the model fills and turns each into the
// record's 3-D view; the other three are plain functions for any store (a part preview).

#include <memory>

#include "views/surface_set_hooks.h"

struct TSuspensionGeometryRecord;
struct t3DsurfaceDraw;

void GenerateCandySurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store);
void GenerateMemberSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store);
void GenerateTutorSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store);

// Steps 7 to 10 of the solved vehicle's display: the fixture warning once per
// preparation, the sets filled and turned into the view. Nothing without a model.
void GenerateSurfaceSets(TSuspensionGeometryRecord& g);

// A set of the window's own for a working copy of the record (whose copy holds no sets):
// made as the preparation makes the record's members' or eye-candy set, with its options,
// and filled from the copy's solved model, so that the window can turn and paint the
// solved car without touching the file's picture. Empty when the preparation would not
// make that set or the copy has no model.
std::unique_ptr<t3DsurfaceDraw> MakeWorkingSurfaceSet(TSuspensionGeometryRecord& g, tSurfaceSet set);
