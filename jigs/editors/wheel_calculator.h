#pragma once
// The wheel calculator: rim width, back distance (rim inner edge to mounting face),
// offset and spacer of one side or of both. Back distance and offset are two views of
// one fact and always agree; accepting writes rim width, offset and spacer into the
// record (the back distance follows from them), the sides the side code names, with their
// twins in the fixture lines, from which a reopened file takes them.

#include <string>

namespace platform {
class Canvas;
}
struct TSuspensionGeometryRecord;

// Side codes: 0 both sides, 1 the right side, 2 the left side.
struct tWheelValues {
  double RimWidth = 0.0, BackDistance = 0.0, Offset = 0.0, Spacer = 0.0;
};

enum class tWheelEdit { RimWidth, BackDistance, Offset, Spacer };

// The left side's values for side code 2, else the right side's.
tWheelValues LoadWheelValues(const TSuspensionGeometryRecord& record, int sideCode);
std::string WheelSideLabel(int sideCode);
// Stores a typed value and brings the dependent one into line.
void SetWheelValue(tWheelValues& values, tWheelEdit edit, double value);
double WheelValue(const tWheelValues& values, tWheelEdit edit);
void AcceptWheelValues(TSuspensionGeometryRecord& record, const tWheelValues& values, int sideCode);

// The question asked when the fixture the calculator draws is missing.
std::string WheelFixtureQuestion(int sideCode);
// The fixture side of a side code: the left for 2, the right otherwise (the both-sides
// calculator draws the right fixture).
bool WheelFixtureLeft(int sideCode);
bool& WheelFixtureFlag(TSuspensionGeometryRecord& record, int sideCode);
// Builds the side's upright fixture from the record's points and wheel dimensions and
// sets its flag; false, flag unchanged, when the points define no fixture.
bool BuildWheelFixture(TSuspensionGeometryRecord& record, int sideCode);

// The side's stored fixture as the record holds it, or the note that it is missing.
void DrawWheelFixture(const TSuspensionGeometryRecord& record, int sideCode, platform::Canvas& canvas);
