#pragma once
// DisposeGeometry: lets go of the solver model the record holds. The solvers' and the
// corner models' listings are appended to the record's listings first, so the text of the
// last run outlives the model; then the solvers and corner models are released, every
// part the options say the model holds is checked to be there (a missing one is shown by
// name), the solid model drops its solid parts and the record gives up its model.
//
// Record copies that still share the model keep it alive until they go; the results
// store, the results vector, the surface sets and the listings stay with the record.

struct TSuspensionGeometryRecord;

void DisposeGeometry(TSuspensionGeometryRecord& Geo);
