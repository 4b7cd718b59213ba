#pragma once
// Special displays 6 to 10: the springing of one corner as rates and forces with a lever
// figure of the spring's motion ratio; the tyre loads and deflections of both sides with
// side views of the tyres; the motion and the loads of the anti-roll bar with lever
// figures of both arms. Values come from the file's results vector, the record and the
// solved corner values. A value marked as not computed is written as it is, sizes no
// figure, and makes what is derived from it not computed as well.

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;
struct tSolvedPositionValues;

// side 1 right (display 6), -1 left (display 7).
void SketchWheelRate(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a, int side,
                     platform::Canvas& box);
// Display 8: transposes the mapping and draws the tyres.
void SketchTireLoad(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                    platform::Canvas& box);
void DrawTireLoad(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                  platform::Canvas& box);
// Displays 9 and 10; the loads panel leaves out the twist lines when several files are open.
void SketchSwaybarMotion(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                         int openFiles, platform::Canvas& box);
void SketchSwaybarLoads(const TSuspensionGeometryRecord& record, int a, int openFiles, platform::Canvas& box);

// The anti-roll bar's arm length of a side: the blade point's distance from the bar axis.
double SwaybarArmLength(const TSuspensionGeometryRecord& record, bool right);
