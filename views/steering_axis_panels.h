#pragma once
// Special displays 1 to 3: the camber of both wheels as tilted lines, and the caster
// and kingpin of both steering axes as side-view and front-view figures with their
// ground points and trails. Each open file writes its values on its own row in its
// colour. The steering axes come from the solved uprights of the corner models; a rear
// axle, a strut or a record without a solved model keeps the last axes and draws no
// axis figure.

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

// Fills the steering-axis values of the panel unit; false when it could not (see above).
bool CalculateSteerAxis(const TSuspensionGeometryRecord& record);

void SketchCamber(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box);
void SketchCaster(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box);
void SketchKingpin(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box);
