#pragma once
// PrepareGeometry: builds the solver model of a geometry record inside it. From the
// points and options it writes the hub points, creates the parts the options call for
// with their points and lines, the assemblies "Vehicle" and "VehicleX", the values
// store and the two corner models, names the results store and presets the results
// vector to -99. The record's LoadStats tells how far it came (99 when done).
//
// The record must hold no model (the run driver disposes of the previous one first). A
// record without a results store gets one. Problems of the options are shown and the
// preparation goes on.

struct TSuspensionGeometryRecord;

// sweeping: the run steps through a motion, so the corner models write no listings.
void PrepareGeometry(TSuspensionGeometryRecord& Geo, bool sweeping);
