#pragma once
// Two points of one corner compared between the design and the solved position: the ends
// of the spring, the shock or the data potentiometer, or any two points the user picks.
// Their coordinates in true place (the left side at negative Y), the vector between them,
// its length and how these changed; for a member also what it is attached to and the
// displacement and derivative the solver recorded for it. Then the range of the four
// points and the tire flags that the drawings fit. Reads the record copy; nothing is
// written back.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

class tGeometryUnit;

namespace auxiliary {

enum tMember : int { Spring, Shock, DataPot, AnyPoints };
enum tView : int { Rear, Side, Plan, ThreeViews };

// The points the user picked for "Any points"; they stay chosen between openings.
struct tAuxiliaryPoints {
  int PointOne = 0, PointTwo = 0;
  void Reset() { *this = {}; }
};
extern tAuxiliaryPoints AuxiliaryPoints;

struct tAuxiliaryChoice {
  int Member = Spring;     // tMember
  bool RightSide = true;
  bool UserOrigin = false;  // measured from the user's origin (point 0) instead of the program's
};

struct tAuxiliaryResult {
  int One = 0, Two = 0;  // the point numbers
  bool Available = false;
  int Attach = -1;
  t3Dpoint StaticOne, StaticTwo, SolvedOne, SolvedTwo;
  // Both points have a solved place (their corners closed); else the solved ones stand
  // at the static ones for the view, and every solved figure is N/A.
  bool Solved = false;
  double StaticLength = 0.0, DynamicLength = 0.0, ChangeLength = 0.0;
  double Displacement = -99.0, Derivative = -99.0;
  std::string AttachLabel, DerivativeLabel;
  // What the views draw besides the points: the solved position, the rotation point 97,
  // the side's tire, both solved and both static contact points (the left at true Y).
  double Ride = 0.0, Roll = 0.0;
  t3Dpoint RotationPoint;
  double TireDiameter = 0.0, RimWidth = 0.0;
  t3Dpoint ContactRight, ContactLeft, StaticContactRight, StaticContactLeft;
  bool RightSide = true;
  // The range of the four points, its middle, and the sides whose tires the views show.
  t3Dpoint Min, Max, Middle;
  bool RightTire = false, LeftTire = false;
};

// "27 Right " and the point's description when the file uses the point; else empty.
std::string PointName(const tGeometryUnit& file, int n);
// The point's description without its letter.
std::string PointLabel(int n);
// "not relevant", "7 is Lower-Link", ...; empty for a code it does not know.
std::string AttachText(int code);

// The analysis, saying what the member lacks or where it is a special case (once each
// run), with the range of the four points.
tAuxiliaryResult PerformAnalysis(const TSuspensionGeometryRecord& g, const tAuxiliaryChoice& choice);
// The range, its middle and the tire flags of the result's four points.
void ComputeViewRange(tAuxiliaryResult& r);
// Pixels per unit that fit the view's two spans of the range into the box.
double EstimateScale(const tAuxiliaryResult& r, int view, int width, int height);
// The point carried with the chassis to the solved ride and roll (degrees), turning about R
// in the lateral-vertical plane.
t3Dpoint FrameTransform(const t3Dpoint& p, double ride, double roll, const t3Dpoint& R);

// The labels of the data panel, by control name, each figure in ten characters.
std::vector<std::pair<std::string, std::string>> ResultLabels(const tAuxiliaryResult& r);

}  // namespace auxiliary

namespace platform {
class Canvas;
}

namespace auxiliary {

// How the two points are drawn.
struct tAuxiliaryDrawing {
  int View = Rear;          // tView
  bool Frame = false;       // the static points carried with the chassis
  bool ShowScale = false;   // the scale diagnostics
  double Multiple = 100.0;  // per cent
  double SolidMultiple = 0.0;  // the Multiple the solid view last drew with
};

// The 2-D drawing: the tires, the static points blue and the solved ones red. A range
// too small to fit draws at one pixel per unit, and what fitting says is not said here.
void DrawAuxiliaryView(const TSuspensionGeometryRecord& g, const tAuxiliaryResult& r, const tAuxiliaryDrawing& d,
                       platform::Canvas& canvas);
// The same points over the file's shaded model, seen from the rear, the side or above,
// with the file's view values and renderer options given back after the drawing. A file
// without a solved model draws only the caption (the form says why when asked).
void DrawAuxiliarySolid(tGeometryUnit& file, const tAuxiliaryResult& r, const tAuxiliaryDrawing& d,
                        platform::Canvas& canvas);
// The three explanations of the scale factors for a box of the given size.
std::array<std::string, 3> ExplainScale(const TSuspensionGeometryRecord& g, const tAuxiliaryResult& r, double multiple,
                                        int width, int height, int view);

}  // namespace auxiliary
