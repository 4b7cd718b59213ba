#pragma once
// One A-arm of an independent suspension as a triangle: the forward and rearward chassis
// pivots make its pivot axis and the ball joint stands off it. From a copy of the file's
// design points it finds the three lengths, the perpendicular from the ball joint to the
// axis with the place of its foot, and the arm flattened into its own plane, whose
// lengths check the figures. An arm of two links with a ball joint each (five-link, or a
// multi-link strut) first takes the virtual joint where the two link lines pass closest.
// A triangle that cannot be built (no axis, legs that cannot meet, parallel links) says
// so once and keeps the figures and the flat arm of the last one that could.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The arms of the "Pick A-arm" group, in its order.
struct tAarmPick {
  const char* Item;
  const char* Title;
  int Forward, Ball, Rearward, Second;  // point numbers
  bool Upper, Right;
};
inline constexpr std::array<tAarmPick, 4> kAarmPicks{{
    {"Right Lower", "Right side Lower A-arm", 1, 2, 3, 73, false, true},
    {"Right Upper", "Right side Upper A-arm", 4, 5, 6, 74, true, true},
    {"Left Lower", "Left side Lower A-arm", 101, 102, 103, 173, false, false},
    {"Left Upper", "Left side Upper A-arm", 104, 105, 106, 174, true, false},
}};

// The triangle of legs Leg1 (forward pivot to ball joint) and Leg2 (rearward pivot to ball
// joint) on the Base (the pivot axis): P, the foot's distance from the forward pivot along
// the axis; Offset, the foot's distance from the axis' middle; Amt, the perpendicular
// squared. False, after its message, for a base of 0 or legs that cannot meet.
struct tAarmTriangle {
  double P = 0.0, Offset = 0.0, Amt = 0.0, Perpendicular = 0.0;
};
bool ComputePerpendicular(double leg1, double leg2, double base, tAarmTriangle& triangle);

// The arm flattened into its plane, in its own units: the foot of the perpendicular at
// (X0, 0), the forward pivot FA above it, the rearward pivot RA below, the ball joint BJ
// outboard; for an arm of two links the ends of the links drawn toward BJ.
struct tFlatPoint {
  double X = 0.0, Y = 0.0;
};
struct tFlatArm {
  bool Drawn = false;  // a triangle was built
  bool Right = true, Upper = false, TwoJoints = false;
  double X0 = 0.0, Base = 0.0;
  tAarmTriangle Triangle;
  tFlatPoint Foot, FA, BJ, RA, ForwardLinkEnd, RearwardLinkEnd;
  double CheckForward = 0.0, CheckRearward = 0.0, CheckCross = 0.0;
};

// What the panels show, label by label.
struct tAarmTexts {
  std::string Title, ForewardName, BallJointName, RearwardName, SecondName;
  std::string ForeValue, BallValue, RearValue, SecondValue, VirtualValue;
  std::string ForewardLength, RearwardLength, CrossLength, PerpLength;
  std::string CheckForeward, CheckRearward, CheckCross;
};

class tAarmAnalysis {
public:
  // Takes a copy of the file; the right lower arm is picked and analysed.
  void Activate(const TSuspensionGeometryRecord& record);
  // The group's item: a MacPherson strut has no upper arm, so its upper items keep the
  // arm picked before. Then the arm is analysed again. Returns the arm picked.
  int Pick(int item);
  void PerformAnalysis();

  const TSuspensionGeometryRecord& Record() const { return record_; }
  bool Allowed() const { return !record_.RearAxle_Type; }
  bool TwoJoints() const { return record_.FiveLink_Type || record_.MultiLinkStrut_Type; }
  int Picked() const { return picked_; }

  t3Dpoint F, B, R, S;  // B the virtual joint of an arm of two links
  double L1 = 0.0, L2 = 0.0, L3 = 0.0;
  tAarmTexts Texts;
  tFlatArm Flat;  // the last triangle that could be built

private:
  TSuspensionGeometryRecord record_;
  int picked_ = 0;
};

// The flat arm on a canvas of W x H (the paint box or a printer page): the file name in
// its caption box, the offset and proportion, the axis, the perpendicular and the legs
// with their lengths, mirrored for a left arm so that its ball joint lies to the left.
void DrawAarmGraphic(const tFlatArm& arm, double trackLoaded, const std::string& fileName, platform::Canvas& canvas,
                     int W, int H);

inline constexpr const char* kAarmRefusal = "A-arm analysis only works with Double A-arm suspensions.";
