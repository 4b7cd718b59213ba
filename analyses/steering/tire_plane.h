#pragma once
// One corner's steering axis (lower ball joint B to upper ball joint E) measured in three
// frames: the chassis at the current position; the tire plane, where the static upright
// is re-posed with its wheel standing upright (no camber, no toe) over the static contact
// point; and the spinning tire, the same upright turned about its spin axis by the angle
// the wheel has rolled through since the static position. Nothing is written back.

#include <array>
#include <functional>
#include <string>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/point3d.h"

struct TSuspensionGeometryRecord;

namespace steering {

// The axis through the lower joint L and the upper joint U where it meets the height h:
// its caster and kingpin angles in degrees and its ground point. An axis with no height
// is taken as vertical through L.
struct tAxisOnGround {
  double Caster = 0.0, Kingpin = 0.0;
  double GroundX = 0.0, GroundY = 0.0;
  double Trail = 0.0, Offset = 0.0;  // of the contact handed in
};
tAxisOnGround MeasureSteerAxis(const t3Dpoint& L, const t3Dpoint& U, double h, const t3Dpoint& contact);

// The angle in degrees through which a wheel of radius R has rolled when its contact
// point has moved by the chord d (signed by the direction of travel); -99 when no wheel
// of that radius has such a chord, or the radius is 0.001 or less.
double RolledAngle(double d, double R);

// Solves the placement of a rigid part (X, Y, Z of its rotation point, then its angles XY,
// XZ and YZ in degrees) for six goals, from the part as defined; the evaluation moves the
// part to the trial values and gives its six results. The part stays at the last trial,
// converged or not. False when the solver failed.
using tPartEvaluation = std::function<void(const std::array<double, 9>& values, std::array<double, 9>& results)>;
bool SolvePartPlacement(tDifferenceMatrix& solver, const std::array<double, 6>& goals, const tPartEvaluation& evaluate);
// What a failed solve says: the solver's own words.
std::string PartSolveFailureText(const tDifferenceMatrix& solver);

// One column of the measurement: the ball joints in that frame and the axis through them.
struct tTirePlaneColumn {
  t3Dpoint B, E;
  tAxisOnGround Axis;
  double Span = 0.0;  // E.X - B.X
  bool Formed = false;
};

struct tTirePlaneResult {
  bool Right = true;
  double TireRadius = 0.0, RimWidth = 0.0;
  t3Dpoint StaticContact;
  tTirePlaneColumn Chassis, TirePlane, Spinning;
  double SpinAngle = -99.0;            // -99: the spinning column is not formed
  double Camber = -99.0, Toe = -99.0;  // of the current hub axis; -99 for a degenerate one
  double CasterChange = -99.0;         // tire plane less spinning
};

class tTirePlaneAnalysis {
public:
  tTirePlaneAnalysis();
  ~tTirePlaneAnalysis();
  tTirePlaneAnalysis(const tTirePlaneAnalysis&) = delete;
  tTirePlaneAnalysis& operator=(const tTirePlaneAnalysis&) = delete;

  // Measures the side's axis in the three frames. A solve that does not converge keeps
  // its last trial; it is said once for the life of the analysis.
  const tTirePlaneResult& Analyse(const TSuspensionGeometryRecord& g, bool right);
  const tTirePlaneResult& Result() const { return result_; }
  int Solves() const { return solves_; }

private:
  void DefinePart(const TSuspensionGeometryRecord& g, bool right);
  void Evaluate(const std::array<double, 9>& values, std::array<double, 9>& results);
  tTirePlaneColumn Solve(double spin);

  t3Dpart part_;
  tDifferenceMatrix solver_;
  tTirePlaneResult result_;
  bool failureSaid_ = false;
  int solves_ = 0;
};

}  // namespace steering
