#pragma once
// The hub-and-spindle fixture of one wheel: the main window's single entry into the
// fixture computations. Given the current geometry and the fixture panel's settings it
// converts the wheel's ball joints and steering point into fixture coordinates and back,
// measures both A-arms against the fixture's reference values, builds the fixture point
// set and the hub wire model, optionally draws the fixture report and lists what it did.
// Everything it produces is left in the record, in the caller's caster value and in
// `FixtureRun`.

#include <array>
#include <string>
#include <vector>

namespace platform {
class Canvas;
}
struct TSuspensionGeometryRecord;

// One A-arm measured from its ball joint against the fixture's reference values (the
// record's fixture extras 3 to 5 for the upper arm, 6 to 8 for the lower): the
// perpendicular from the joint to the pivot axis, its foot's offset from the axis' middle
// and the pivot base, and each reference value less the measured one. -99 where the arm
// forms no triangle, and for the upper arm of a strut.
struct tFixtureArm {
  bool Valid = false;
  double Perp = -99.0, FootOffset = -99.0, Base = -99.0;
  std::array<double, 3> Difference{-99.0, -99.0, -99.0};
};

// What the last run left behind, from the first run to the program's end.
struct tFixtureRun {
  std::vector<std::string> FixtureListing;  // replaced by each run
  bool HaveFixture = false;                 // a listing exists
  double FixtureCasterAngle = 0.0;          // side-view angle of B to E in car coordinates, degrees
  tFixtureArm UpperArm, LowerArm;

  void Reset() { *this = tFixtureRun{}; }
};
extern tFixtureRun FixtureRun;

// The fixture panel's settings handed to a run (lengths; angles in degrees; the toe in
// the working sign).
struct tFixtureSettings {
  int RotationPoint = 0;  // 1 puts the origin at ground level
  double FixtureHalfTrack = 33.0, WheelOffset = 0.0, WheelSpacer = 0.0;
  double FixtureCamber = 0.0, FixtureToe = 0.0, LowerBallJointAngle = 0.0;
  // The "Show shadow suspension" option: the report also draws the point set a build kept.
  bool ShowShadowSuspension = false;
};

// SideX: 0 both, 1 right, 2 left (the side computed is the left one for 2 or more, else
// the right one). OriginalCall stores the fixture point set in the record; ImplementFix
// applies the stored fixture coordinates to the car first; DrawReport draws the report
// on `canvas` within the area. `Caller` names the caller in messages and the listing.
void Edit_Fixture_Data(TSuspensionGeometryRecord& Rec, int SideX, bool OriginalCall, const tFixtureSettings& settings,
                       double& CasterValue, bool ImplementFix, bool DrawReport, int AreaHeight, int AreaWidth,
                       platform::Canvas& canvas, const std::string& Caller);
