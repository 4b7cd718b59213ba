#pragma once
// Build changes that edit the record's points directly, without the design values: a new
// tire diameter or track width moves a whole side, a kingpin-axis change turns and shifts
// the upright about a fixed point, and the link placements put one end of a solid axle's
// lower or upper control arm or of its Panhard rod at a position and link length. None
// asks before it writes; a placement the link cannot reach leaves the record as it was.
// Side codes: 0 both sides, 1 right, 2 left. The record keeps left points with their
// right twins' sign of Y, so a positive lateral change moves a point outboard on both.

struct TSuspensionGeometryRecord;

// Every point of the side rises by the change of the tire radius (the ground stays at
// Z = 0) and the side takes the new diameter. Always true.
bool Build_Tire_Diameter(TSuspensionGeometryRecord& record, int side, double diameter);
// Every point of the side moves laterally so that its track becomes `value`, which is a
// half track when `halfTrack` (the main window's half-track display option) is set.
// Always true.
bool Build_Track_Width(TSuspensionGeometryRecord& record, int side, double value, bool halfTrack);

// The point the upright turns about: 1 hub centre, 2 lower ball joint, 3 upper ball
// joint, 4 outboard tie-rod end, any other the contact centre on the ground.
// Angles in degrees; the front-view angle turns Y toward Z, the side-view angle X toward
// Z; the shifts move the ball joints inboard (lateral) and forward (fore-aft). A turn
// takes the track from the turned contact point and adds the front-view angle to the
// camber setting, then offers to show the hub points. The result means nothing.
bool Build_Kingpin_Axis(TSuspensionGeometryRecord& record, int side, int lockMode, double frontViewAngle,
                        double lateralShift, double sideViewAngle, double foreAftShift);

// The lower (A 1 to E 5) or upper (T 9 to S 8) control arm of a solid axle: the axle end
// moves when `moveAxleEnd`, else the chassis end; the moving end goes to `lateral` and
// `height` and keeps its fore-aft direction from the fixed end so that the link is
// `length` long. Side 0 moves the right end and copies it to its left twin.
void Design_Lower_Link(TSuspensionGeometryRecord& record, bool moveAxleEnd, int side, double length, double height,
                       double lateral);
void Design_Upper_Link(TSuspensionGeometryRecord& record, bool moveAxleEnd, int side, double length, double height,
                       double lateral);
// The Panhard rod (axle end J 71, chassis end I 72): the moving end goes to `foreAft` and
// `height` and keeps its lateral direction from the fixed end.
void Design_Panhard(TSuspensionGeometryRecord& record, bool moveAxleEnd, double length, double height,
                    double foreAft);
