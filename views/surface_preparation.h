#pragma once
// The solid model's part of preparing a model from a geometry record: the three surface
// sets made (or emptied for reuse) as the record wants them, their display options
// fixed from the display options, and the solid parts of the suspension members and the
// eye candy built from the design points into the new model's slots. Installed as the
// solver's preparation step (InstallSolidModel); a record without a model is left alone.

struct TSuspensionGeometryRecord;

void PrepareSurfaceSets(TSuspensionGeometryRecord& g);
