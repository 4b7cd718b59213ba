#pragma once
// The current points of a geometry record: the solved places of the numbered points 0 to
// 200 (true coordinates), with per number how often it was stored since the last reset,
// how far later stores disagreed with the first, whether a store overruled the others
// and which part it came from. Several parts carry one point (a ball joint belongs to
// the arm and to the upright), so the disagreement checks the solution.
//
#include "suspension/computed_points_report.h"

struct TSuspensionGeometryRecord;
struct tKinematicModel;

// Every point to (0, 0, 0) but point 0 (the design origin), no stores, no discrepancy.
// A point's label, discrepancy and overrule belong to its stores: they are written only
// by a store, which counts itself.
void ResetCurrentPoints(TSuspensionGeometryRecord& Geo);
// Appends "Verify Current Car points:" and one line per stored point to tListSolved.
void ListCurrentPoints(TSuspensionGeometryRecord& Geo);

// The solved position of the model as current points and the computed-points report:
// the current points are reset first, then the report stores the parts by their role.
void StoreComputedPoints(TSuspensionGeometryRecord& Geo, const tKinematicModel& model);
// The model's parts by role, its assembly and the record's contact points of the position.
tComputedPointsModel ComputedPointsModel(const TSuspensionGeometryRecord& Geo, const tKinematicModel& model);
