#pragma once
// Design changes that move points of a double A-arm front suspension so that a design
// value reaches its target: the hub (kingpin, scrub, caster, trail), the heights of
// the tie-rod ends, the Ackermann position of the outer tie-rod end, the outboard
// half-shaft joint, the front-view instant centre, the roll centre, every front and
// side-view target together, and the camber and toe that tire stagger implies. Each
// works from the design values of design_geometry.h and writes the record only at its
// end, after its question where it asks one; a declined question or a target that
// no geometry can reach leaves the record as it was and returns false.
// Side codes: 0 both sides, 1 right, 2 left.

struct TSuspensionGeometryRecord;

bool Design_Hub(TSuspensionGeometryRecord& record, int side, double kingpin, double scrub, double caster,
                double trail);
// With `slider` set the inboard (outboard) end first moves to the lateral position
// `value` and no question is asked.
bool Design_TieRod_Inboard(TSuspensionGeometryRecord& record, int side, bool slider, double value);
bool Design_TieRod_Upright(TSuspensionGeometryRecord& record, int side, bool slider, double value);
bool Design_Ackerman(TSuspensionGeometryRecord& record, int side);
bool Design_Hshaft(TSuspensionGeometryRecord& record, int side);
// The arm pivot axes shift vertically so that both front-view arm lines meet at the
// instant centre `length` from the contact patch at `height`.
bool Design_InsCen(TSuspensionGeometryRecord& record, int side, double length, double height);
// The instant centres keep their swing-arm lengths and move onto the lines from the
// contact patches to the roll-centre target (width, height); a symmetric record keeps
// its roll centre on the centreline.
bool Design_ICRC(TSuspensionGeometryRecord& record, double width, double height);
bool Design_Total(TSuspensionGeometryRecord& record, double icLength, double rcWidth, double rcHeight,
                  double svsaLength, double svsaHeight);
void Design_Stagger(TSuspensionGeometryRecord& record);
