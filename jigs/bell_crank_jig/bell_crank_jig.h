#pragma once
// The bell crank (rocker) of one side of a copy of the car on a jig. Six points describe
// it: the pivot axis P-Q, the rod's point M on the crank and its far end W, the spring's
// point V on the crank and its far end U. A jig option picks which three of them the
// jig is placed on (rows A, C, B); the other three ride along as rows W, V, U. The rows
// can be shown in body or jig coordinates and edited, the crank turned about its pivot
// axis to read the rod and spring travels and the lever ratio, and, for the options
// whose jig rests on the rod or spring ends, an edited crank written back into the copy.
// Each action says its messages in one box (platform/messages.h).

#include <array>
#include <string>

#include "geometry/geometry_record.h"
#include "jigs/closed_corners.h"
#include "jigs/bell_crank_jig/aarm_data.h"
#include "platform/canvas.h"

enum tCrankRow : int { kRowA = 0, kRowC = 1, kRowB = 2, kRowW = 3, kRowV = 4, kRowU = 5 };
inline constexpr int kCrankRows = 6;
inline constexpr int kCrankOptions = 8;

// An option's rows: the crank point of each row ('P', 'Q', 'M', 'W', 'V' or 'U').
const std::array<char, kCrankRows>& CrankOptionRows(int option);
// The point number of a crank point on a side (right 27 to 32, left 127 to 132).
int CrankPointNumber(char point, bool rightSide);
// The caption of a crank point's row ("Pivot P", "Rod W targ", ...).
std::string CrankRowCaption(char point);

// What Solve found: the crank turned about its pivot axis by the rotation angle.
struct tCrankSolve {
  t3Dpoint A, C, B, Aux1, Aux2, Aux3;  // turned
  double RodFixed = 0.0, RodNew = 0.0, SpringFixed = 0.0, SpringNew = 0.0;
  // Option 0 only; a value that could not be computed is -99.
  double TravelRatio = -99.0, PerpRatio = -99.0;
  double CheckM = 0.0, DiagM = 0.0, AngleM = -99.0, CheckV = 0.0, DiagV = 0.0, AngleV = -99.0;
  std::vector<std::string> Texts;  // one per message part, in order
};

class tBellCrankJig {
public:
  TSuspensionGeometryRecord Geometry;
  // Which corners of the copy closed: the current car's crank of one that did not is
  // not there (its design crank is shown, and that is said).
  tClosedCorners Corners;
  bool Accepted = false;

  bool RightSide = true;
  int JigOption = 0;
  bool CurrentCar = false;
  int DrawView = 0;
  bool DrawingReady = false;
  bool NeedCompute = false;  // the need-compute panel is coloured
  std::array<t3Dpoint, kCrankRows> Rows{};    // A, C, B, W, V, U as the edits show them
  std::array<t3Dpoint, kCrankRows> Loaded{};  // the rows of the last analysis
  std::array<std::string, kCrankRows> Captions;
  t3Dpoint FixA, FixC, FixB, TestA, TestC, TestB;
  double DistanceAC = 0.0, DistanceMW = 0.0, DistanceUV = 0.0;
  double MPerp = 0.0, VPerp = 0.0;
  t3Dpoint FootM, FootV;
  // The option-0 labels and whether each shows.
  std::string MPerpText, VPerpText, MWText, UVText, ACText;
  bool MPerpShown = false, VPerpShown = false, LengthsShown = false;
  tJigPart BellCrankPart;
  tAArmData CrankArm;
  bool CrankArmReady = false;
  double RotationAngle = 0.0;
  bool Computed = false;

  // Right side, option 0, design points, plan view, angle 0; the rows loaded.
  void Activate();
  void Deactivate();
  // The rows read afresh by side, option and current-car choice and the jig placed on them.
  void PerformAnalysis();
  // The distances and the option-0 perpendiculars of the rows.
  void ShowBellCrankPoints();
  void UpdateCrankArm();
  // An edit of a row's coordinate (axis 0 X, 1 Y, 2 Z) or of the rotation angle.
  void SetRowValue(int row, int axis, double value);
  void SetRotationAngle(double degrees);

  void SetSide(bool right);
  void SetOption(int option);
  void SetCurrentCar(bool on);

  // The rows replaced by their jig coordinates.
  void Jig();
  void Compute();
  tCrankSolve Solve();
  void ShowAngles();
  void Body();
  // Writes the rows back into the copy's design points when the option allows; says
  // "Implementation done" or "NO Implementation of changes".
  bool ImplementJigChanges();
  // Accepted as ImplementJigChanges when computed; without Compute nothing is written
  // and "NO Implementation of changes" is said.
  void Accept();

  void DrawBellCrank(int width, int height, platform::Canvas& canvas);

private:
  void LoadRows();
  void SetArmPoints(bool setOriginal);
  bool ImplementInOneBox();
};

// The bell-crank form's window state between showings, for the run of the program.
struct tBellCrankJigState {
  std::string FormState;
  void Reset() { *this = tBellCrankJigState{}; }
};
extern tBellCrankJigState BellCrankJigState;
