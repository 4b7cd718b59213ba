#pragma once
// Special displays 4 and 5: the toe of both front wheels as angles and as spans over
// the record's toe span with their difference, drawn as two tyres in plan; and the
// Ackermann plan of the car, where the steering-arm lines meet and where the wheel axes
// meet (the turn centre), each as a percentage of the wheelbase. The calculations keep
// their values in the panel unit; for a rear axle or a strut they keep the last ones
// (the toe angles and spans become zero), as they do without a solved model.

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

void CalculateToe(const TSuspensionGeometryRecord& record);
// The mapping must already be transposed.
void DrawToePlan(const TSuspensionGeometryRecord& record, platform::Canvas& box);
void SketchNetSteer(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box);

// False when the values were kept rather than computed.
bool CalculateAckerman(const TSuspensionGeometryRecord& record);
// The mapping must already be transposed; the arms are drawn in the pen colour of entry.
void DrawAckermannPlan(const TSuspensionGeometryRecord& record, platform::Canvas& box);
void SketchAckermann(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box);
