#pragma once
// Accepting the link jigs moved in their jig frames: the push-pull rod, bell crank, drag
// link and cross tie. Each mounts its moved jig points on the body, lists the changes and
// asks "Do you ACCEPT these changes?"; on Yes it writes the body points into the record
// (left points in the record's mirrored form), on No it writes nothing and the jig keeps
// its moved points. A jig the record does not have is left alone.
// Sides: 0 both, 1 right, 2 left.

struct TSuspensionGeometryRecord;

// Side 0 accepts the right jig and writes its points into the left twins as well.
void AcceptPushPull(TSuspensionGeometryRecord& g, int side);
void AcceptBellCrank(TSuspensionGeometryRecord& g, int side);
// Side 0 accepts both jigs, each with its own question.
void AcceptDragLink(TSuspensionGeometryRecord& g, int side);
void AcceptCrossTie(TSuspensionGeometryRecord& g);
