#pragma once
// The local points and lines of the parts every model has (origin cross, chassis halves,
// steering racks) and of the parts of an independent corner (steering arms, uprights,
// upper and lower A-arms, drag link), taken from the record's design points. A right
// part takes point n, a left part the left twin n + 100 mirrored, so every local point
// is in true vehicle coordinates and carries the number it came from (-1 for a computed
// point). Each part must have been created with its capacities; a point the part cannot
// hold is reported by the part and the definition goes on.

#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;

void DefineOriginPart(t3Dpart& part, const TSuspensionGeometryRecord& Geo);
void DefineChassisPart(t3Dpart& part, const TSuspensionGeometryRecord& Geo, tSide side);
void DefineSteeringRackPart(t3Dpart& part, const TSuspensionGeometryRecord& Geo, tSide side);
// The idler arm (right) or the pitman arm (left) of a drag-link steering.
void DefineSteeringArmPart(t3Dpart& part, const TSuspensionGeometryRecord& Geo, tSide side);
void DefineUprightPart(t3Dpart& part, const TSuspensionGeometryRecord& Geo, tSide side);
// The A-arms also set the side's tie-rod ratio when the tie rod's inner end sits on one
// of their legs, and the right ones warn of members a five-link corner cannot carry.
void DefineUpperArmPart(t3Dpart& part, TSuspensionGeometryRecord& Geo, tSide side);
void DefineLowerArmPart(t3Dpart& part, TSuspensionGeometryRecord& Geo, tSide side);
void DefineDragLinkPart(t3Dpart& part, const TSuspensionGeometryRecord& Geo);
