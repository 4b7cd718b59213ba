#pragma once
// The hub-and-spindle fixture of one wheel: the main window's single entry into the
// fixture computations. Given the current geometry and the fixture panel's settings it
// converts the wheel's ball joints and steering point into fixture coordinates and back,
// measures both A-arms against the fixture's reference values, builds the fixture point
// set and the hub wire model, optionally draws the fixture report and lists what it did.
// Everything it produces is left in the record, in the caller's caster value and in
// `FixtureRun`.

#include <string>
#include <vector>

namespace platform {
class Canvas;
}
struct TSuspensionGeometryRecord;

// What the last run left behind, from the first run to the program's end.
struct tFixtureRun {
  std::vector<std::string> FixtureListing;  // replaced by each run
  bool HaveFixture = false;                 // a listing exists
  double FixtureCasterAngle = 0.0;          // side-view angle of B to E in car coordinates, degrees

  void Reset() { *this = tFixtureRun{}; }
};
extern tFixtureRun FixtureRun;

// The fixture panel's settings handed to a run (lengths; angles in degrees; the toe in
// the working sign).
struct tFixtureSettings {
  int RotationPoint = 0;  // 1 puts the origin at ground level
  double FixtureHalfTrack = 33.0, WheelOffset = 0.0, WheelSpacer = 0.0;
  double FixtureCamber = 0.0, FixtureToe = 0.0, LowerBallJointAngle = 0.0;
};

// SideX: 0 both, 1 right, 2 left (the side computed is the left one for 2 or more, else
// the right one). OriginalCall stores the fixture point set in the record; ImplementFix
// applies the stored fixture coordinates to the car first; DrawReport draws the report
// on `canvas` within the area. `Caller` names the caller in messages and the listing.
void Edit_Fixture_Data(TSuspensionGeometryRecord& Rec, int SideX, bool OriginalCall, const tFixtureSettings& settings,
                       double& CasterValue, bool ImplementFix, bool DrawReport, int AreaHeight, int AreaWidth,
                       platform::Canvas& canvas, const std::string& Caller);
