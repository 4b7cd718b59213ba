#pragma once
// The upright (spindle) of one side as it sits in its fixture: the hub centre H, hub
// extension K, ball joints B and E, tie-rod point S, locked-wheel point N and up to seven
// further points the upright carries, each in car coordinates and in the fixture's own
// coordinates, with the wheel offset, spacer and tyre size. The fixture frame holds the
// spindle line H-K on the jig Y axis and N (or B) at jig X 0; the two columns of a row are
// one point seen from two frames, so editing either moves the other rigidly. Accepting
// writes the car points into the record and the fixture points and wheel values into the
// side's upright jig. Sides: 0 both (the right points, written to both), 1 right, 2 left.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/jig_records.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

// Rows in the order the editor keeps them: the six main points, then optional rows 1 to 7.
enum tUprightRow : int { kRowH, kRowK, kRowB, kRowE, kRowS, kRowN, kRowOptional1 };
inline constexpr int kUprightRowCount = 13;

struct tUprightPointRow {
  std::string Label;
  int Point = 0;  // on the edited side (left twins for side 2); 0 for an absent row
  bool Present = false;
  t3Dpoint Car, CarStart, Jig, JigStart;
};

class tUprightEditor {
public:
  // Reads the side's points (absolute: stored point + origin) and wheel values.
  void Load(const TSuspensionGeometryRecord& g, int side);
  // Asks whether N or B goes to jig X 0 and places the fixture frame accordingly.
  bool PlaceOnJig();
  // Places the frame on H, K and N (onN) or B, shifts it by spacer - offset and fills
  // every row's fixture points (current and at opening). False when H, K and the
  // target define no frame (the frame says why).
  bool PlaceOnJig(bool onN);

  // A car coordinate typed in: the fixture point follows. H, K and N are fixed by the
  // fixture: refused with a message, nothing changes.
  bool EditCar(int row, int axis, double value);
  // A fixture coordinate typed in: the car point follows.
  bool EditJig(int row, int axis, double value);
  void SetTireDiameter(double value);
  void SetTireRadius(double value);
  void SetTireRollout(double value);
  void SetWheelOffset(double value);
  void SetWheelSpacer(double value);
  double TireRadius() const { return TireDiameter / 2.0; }
  double TireRollout() const;

  // Compares the fixture points and wheel values with the side's stored upright jig
  // (both jigs for side 0); every difference, or a missing jig, in one message. True
  // when nothing differed.
  bool Verify(const TSuspensionGeometryRecord& g, bool showSuccess) const;
  // Writes the car points into the record and the fixture points and wheel values into
  // the side's upright jig (the record's own wheel values are the wheel calculator's).
  void Save(TSuspensionGeometryRecord& g, const std::string& uprightName) const;

  std::string SideText() const;
  // Whether the side's upright jig exists (the right one for sides 0 and 1).
  bool HasFixture(const TSuspensionGeometryRecord& g) const;
  const tJigUprightData& Fixture(const TSuspensionGeometryRecord& g) const;

  std::array<tUprightPointRow, kUprightRowCount> Rows;
  int Side = 0;
  double WheelOffset = 0.0, WheelSpacer = 0.0, TireDiameter = 0.0, RimWidth = 0.0;
  bool Changed = false;  // a point or wheel value was typed
  const tJigPart& Frame() const { return frame_; }

private:
  tJigPart frame_;
};

// The side's stored upright jig in its fixture, twice (side view and rear or front with
// plan view), when it exists; else the edited points in the first canvas only.
void DrawFixturePlots(const TSuspensionGeometryRecord& g, const tUprightEditor& editor, double multiplePercent,
                      platform::Canvas& box1, platform::Canvas& box2);
// One of the two: box 1 or 2.
void DrawFixturePlot(const TSuspensionGeometryRecord& g, const tUprightEditor& editor, double multiplePercent,
                     int box, platform::Canvas& canvas);
// The car points in four views and the fixture points in the magnified one: as at
// opening in black, as edited in red.
void DrawEditedPoints(const tUprightEditor& editor, double multiplePercent, platform::Canvas& canvas);
