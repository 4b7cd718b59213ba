#pragma once
// The upright of one side of a copy of the car compared with its upright jig and with an
// upright jig file, and the jig's points turned about the spindle. Five points describe
// an upright: the upper ball joint E, the lower ball joint B, the tie-rod point S, the
// hub centre H and the hub extension K. Two sets are compared pair by pair: each
// distance between two points of one set against the same distance in the other, and
// each pair's direction in the X-Z plane. Nothing is written back to the car; messages
// go through platform/messages.h (the form says each action's in one box).

#include <array>
#include <map>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "jigs/closed_corners.h"
#include "platform/canvas.h"

using tUprightSet = std::array<t3Dpoint, 5>;  // E, B, S, H, K
enum tUprightPoint : int { kUprightE = 0, kUprightB = 1, kUprightS = 2, kUprightH = 3, kUprightK = 4 };

// The angle whose tangent is p / q, plus pi when q is negative (-pi/2 to 3 pi/2); 0 for
// the null vector.
double PairDirection(double p, double q);

// The largest distance difference and the largest direction difference (radians) of the
// ten pairs, each with the first pair that reached it, and each pair's label text.
struct tUprightVerify {
  double Distance = 0.0, Direction = 0.0;
  std::string DistancePair, DirectionPair;
  std::array<std::string, 10> PairTexts;
};
// The pairs "1-2" ... "4-5"; a direction differing by more than 1 radian is said, pair by pair.
tUprightVerify VerifyPoints(const tUprightSet& a, const tUprightSet& b);
// The direction difference of a pair: 0 when the pair is level in X or in Z (within
// 0.001) in either set; otherwise measured the short way round.
double DirectionDifference(const t3Dpoint& ai, const t3Dpoint& aj, const t3Dpoint& bi, const t3Dpoint& bj);

// E, B, S turned by Degrees about the Y axis; H and K as they are.
tUprightSet RotateAboutSpindle(const tUprightSet& set, double Degrees);

class tUprightCompare {
public:
  TSuspensionGeometryRecord Geometry;  // with its upright jigs
  // Which of its corners closed: a side that did not has no solved upright to check
  // against its design (that is said, and the check is left out).
  tClosedCorners Corners;
  bool RightSide = true;
  bool DrawingReady = false;
  bool VerifyVisible = true;  // the pair labels are written only while their panel shows
  tUprightSet StaticSet{}, DynamicSet{}, FixtureSet{}, RotatedSet{}, CompareSet{};
  bool CompareLoaded = false;
  std::string CompareFileName;
  double RotateDegrees = 0.0;
  double Multiple = 100.0;  // drawing scale, per cent
  double TireDiameter = 0.0;
  tUprightVerify StaticDynamic, StaticFixture, Rotated, Compared;  // the last of each
  // The value labels by control name.
  std::map<std::string, std::string> Labels;

  // The right side, no file compared, no turn; the points loaded and turned.
  void Activate();
  void Deactivate();
  // The side's sets from the car; with reload the jig's points too and the checks of the
  // car's points against their solved places and against the jig.
  void LoadUprightPoints(bool reload);
  void RotateFixValues();
  // Reads an upright jig file as the set compared; false, with nothing loaded, when the
  // reader refuses it (it says why).
  bool LoadCompareUpright(const std::string& fileName);

  // The edits and choices of the form.
  void SetSide(bool right);
  // point E, B or S (0 to 2), axis X, Y or Z (0 to 2).
  void SetFixturePoint(int point, int axis, double value);
  void SetRotation(double degrees);

private:
  void WriteVerifyLabels(const tUprightVerify& verify);
  bool compareBuilt_ = false;
  tJigUprightData compareUpright_;
};

// The side view of the uprights on a Width by Height box: the tyre and ground line, the
// jig's E, B, S in black, the turned ones in red and the file's in blue.
void DrawUprights(const tUprightCompare& compare, int Width, int Height, platform::Canvas& canvas);
