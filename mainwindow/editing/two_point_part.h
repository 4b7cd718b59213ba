#pragma once
// A part defined by two points of a geometry (a spring, a shock, a data pot, a tie rod,
// a link), edited on its own: both ends with the part's length and its plan, rear and
// side angles, an end moved by a vector, slid along the part to a wanted length, taken
// to where the part's line meets a coordinate plane, or given one coordinate so that the
// part keeps its length. Works on absolute coordinates (stored point + origin); only
// Accept writes, and only the ends that changed. A request that cannot be met is said
// and changes nothing.

#include <array>
#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

// What "Solve for ..." does with an end.
enum class tEndProblem {
  None = 0,
  IntersectX = 1, IntersectY = 2, IntersectZ = 3,  // meet the plane X, Y or Z = the given value
  DetermineX = 11, DetermineY = 12, DetermineZ = 13  // the other two given, the length kept
};

struct tPartAngles {
  double Plan = 0.0, Rear = 0.0, Side = 0.0;  // degrees
};

struct tTwoPointEnd {
  int Number = 0;  // right-side numbering 1 to 99; any other is neither read nor written
  t3Dpoint Point, Start, Move, Special;
  tEndProblem Problem = tEndProblem::None;
  bool Changed = false;
};

// Angle of the direction (x, y), degrees from -90 to 270.
double DirectionAngle(double x, double y);
// The plan, rear and side angles of the part from end a to end b.
tPartAngles PartAngles(const t3Dpoint& a, const t3Dpoint& b);

class tTwoPointPart {
public:
  // Sides: 0 both, 1 right, 2 left (the ends are then the left twins).
  void Load(const TSuspensionGeometryRecord& g, int first, int second, int sides);

  std::array<tTwoPointEnd, 2> Ends;
  int Sides = 0;
  double Length = 0.0, StartLength = 0.0;
  tPartAngles Angles, StartAngles;

  // An end's coordinate typed in: the length and angles follow.
  void SetPoint(int end, const t3Dpoint& point);
  // Adds the end's move vector to it.
  void MoveEnd(int end);
  // Slides the end along the part until the part has Length; the other end stays.
  bool ExtendEnd(int end);
  // Solves the end's problem against the other end.
  bool SolveEnd(int end);
  // Writes the changed ends into the record (sides 0 into both twins); false when no
  // end changed, and then nothing is written.
  bool Accept(TSuspensionGeometryRecord& g) const;

  // The number the end reads and writes on its side.
  int SideNumber(int end) const;
  static std::string SideText(int sides);

private:
  void UpdateLength();
  t3Dpoint origin_;
};

// The part in four views (plan, rear, side and the magnified plan) fitted around both
// the original and the revised ends: the original in black, the revised in red, each
// with its angles and length. multiplePercent magnifies the views.
void DrawTwoPointPart(const tTwoPointPart& part, double multiplePercent, platform::Canvas& canvas);
