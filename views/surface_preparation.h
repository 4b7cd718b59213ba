#pragma once
// The solid model's part of preparing a model from a geometry record: the three surface
// sets made (or emptied for reuse) as the record wants them, their display options
// fixed from the display options, and the solid parts of the suspension members and the
// eye candy built from the design points into the new model's slots. Installed as the
// solver's preparation step (InstallSolidModel); a record without a model is left alone.

#include "views/surface_set_hooks.h"

struct TSuspensionGeometryRecord;
struct t3DsurfaceDraw;

void PrepareSurfaceSets(TSuspensionGeometryRecord& g);

// Whether the preparation gives the record the set, and the display options it gives a
// new members' or eye-candy set.
bool SurfaceSetWanted(const TSuspensionGeometryRecord& g, tSurfaceSet set);
void SetSurfaceSetOptions(t3DsurfaceDraw& set, tSurfaceSet which);
