#pragma once
// The current points of a geometry record: the solved places of the numbered points 0 to
// 200 (true coordinates), with per number how often it was stored since the last reset,
// how far later stores disagreed with the first, whether a store overruled the others
// and which part it came from. Several parts carry one point (a ball joint belongs to
// the arm and to the upright), so the disagreement checks the solution.
//
// Storing writes a listing line to tListSolved only when asked; without it a position
// stores its points without making any text.

#include <string_view>

struct TSuspensionGeometryRecord;
struct tKinematicModel;
struct t3Dpart;

// Every point to (0, 0, 0) but point 0 (the design origin), no stores, no discrepancy.
void ResetCurrentPoints(TSuspensionGeometryRecord& Geo);
// Appends "Verify Current Car points:" and one line per stored point to tListSolved.
void ListCurrentPoints(TSuspensionGeometryRecord& Geo);

// Stores a point by number (0 to 200, others are ignored): the first store (or a forced
// one) sets it, a later one only measures its discrepancy.
void StoreCurrentPoint(TSuspensionGeometryRecord& Geo, int Number, bool Force, std::string_view Name, double X,
                       double Y, double Z, bool listing);
// Every numbered point of the part at its present place.
void StorePartPoints(TSuspensionGeometryRecord& Geo, const t3Dpart& part, bool listing);
// The solved position of the model as current points: every numbered point of every
// moving part, in the order of the assembly. With listing, tListSolved is started anew.
void StoreComputedPoints(TSuspensionGeometryRecord& Geo, const tKinematicModel& model, bool listing);
