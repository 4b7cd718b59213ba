#pragma once
// The angle each of the five links of a double A-arm corner makes with the kingpin axis,
// at the design and at the last solved position, and each A-arm's angle to the kingpin:
// a text report and a two-dimensional diagram of the links turned about their pivots.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

// The angle at the pivot P between the directions to the arm point A and the base point B,
// in degrees; the two distances |P - B| and |P - A| handed back. A point that coincides
// with another gives -99 (said once by the report that asked).
struct tIncludedAngle {
  double Angle = 0.0, PivotToBase = 0.0, PivotToArm = 0.0;
  bool Valid = true;
};
tIncludedAngle Calculate3DincludedAngle(const t3Dpoint& P, const t3Dpoint& A, const t3Dpoint& B);

// One link of the diagram: drawn in the lateral-vertical plane with its kingpin reference
// line vertical at the pivot and its arm at the static and the dynamic angle.
struct tAngleRecord {
  double PivotY = 0.0, PivotZ = 0.0;
  double StaticArmY = 0.0, StaticArmZ = 0.0;
  double DynamicArmY = 0.0, DynamicArmZ = 0.0;
  double BaseY = 0.0, BaseZ = 0.0;
  std::string LinkCaption;
  bool Valid = true;  // its points did not coincide
};

// The link table: arm point, pivot, base point (right side's numbers) and captions.
struct tAngleLink {
  const char* Caption;
  const char* Label;  // the report's 27 characters
  int Arm, Pivot, Base;
  const char* PartName;
};
// The five links of the side; the tie rod's base is B when the ball joints' mean height
// lies above S (design heights), else E.
std::array<tAngleLink, 5> AngleLinks(const TSuspensionGeometryRecord& g, bool left);

// One A-arm's angle to the kingpin axis with its detail lines.
struct tArmToKingpin {
  double Angle = -99.0;
  std::vector<std::string> Details;
};
tArmToKingpin ArmToKingpin(const t3Dpoint& ball, const t3Dpoint& pivot1, const t3Dpoint& pivot2,
                           const t3Dpoint& other, bool dynamic);

struct tAngleReport {
  bool Refused = false;  // not a double A-arm corner: "Angle analysis only works ..."
  std::vector<std::string> Lines;
  std::vector<tAngleRecord> Diagram;                    // the five links, in order
  std::array<double, 5> Static{}, Dynamic{};            // link angles, -99 where not formed
  double LowerStatic = -99.0, LowerDynamic = -99.0;     // right side only
  double UpperStatic = -99.0, UpperDynamic = -99.0;
  std::vector<std::string> Problems;  // links with coincident points, named once each
};
bool AngleAnalysisApplies(const TSuspensionGeometryRecord& g);
tAngleReport AnalyseAngles(const TSuspensionGeometryRecord& g, bool left);

// The links turned about their pivots, fitted to the box, with the file name and the
// solved position's description in yellow boxes.
void DrawAngleDiagram(const tAngleReport& report, const std::string& fileName, const std::string& position,
                      platform::Canvas& canvas);
