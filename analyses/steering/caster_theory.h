#pragma once
// Caster explained by steering one corner's upright: its steering axis measured in the
// static geometry, at the current position and with the static upright re-posed on the
// current axis; that upright then steered (a rigid part solved onto the current ball
// joints at a wanted toe) to see its camber change, whose rate per degree of steer
// estimates the caster. A sweep of -30 to +30 degrees of steer feeds the graph of caster
// and camber rate. Works on a copy of the record; nothing is written back.

#include <array>
#include <string>

#include "analyses/steering/tire_plane.h"
#include "body/rigid_part.h"
#include "core/difference_matrix.h"

struct TSuspensionGeometryRecord;

namespace steering {

// The upright as one steering solve left it.
struct tCasterSolution {
  t3Dpoint B, E, H, K, C;  // the moved points
  t3Dpoint Contact;        // the tire's contact of the moved hub axis
  double SolveCamber = -99.0, SolveToesteer = -99.0;
};

// One steer offset of the sweep.
struct tCasterSweepEntry {
  t3Dpoint H, K, Contact;
  double Caster = 0.0;  // un-steered, degrees
  double Camber = 0.0;  // SolveCamber
};

class tCasterTheory {
public:
  static constexpr int kSweepEnd = 30;

  tCasterTheory();
  ~tCasterTheory();
  tCasterTheory(const tCasterTheory&) = delete;
  tCasterTheory& operator=(const tCasterTheory&) = delete;

  // The side's points and values from the record (below), then Analyse().
  void Analyse(const TSuspensionGeometryRecord& g, bool right);
  // The three columns and the upright re-posed at the current toe, from the points and
  // values set below (a hand-made upright needs no solved model).
  void Analyse();
  // Steers the re-posed upright by x degrees from the current toe, with the estimate of
  // caster from the camber change and the camber rate at that toe.
  void SteerTo(double x);
  // The camber rate per degree of toe at the last steer offset, from solves one degree
  // either side of it.
  void Derivative();
  // Steer offsets -30 to +30; the last steer offset stays as it was.
  void Sweep();

  // The check of the solver by the jig: the current upright turned on the jig of its
  // steering axis to the toe DynamicToesteer + steer, its points and toe, and the five
  // distances that keep it rigid (current, solved, turned on the jig) with the largest
  // errors. One text of three parts; the caller shows it whatever the errors.
  std::string JigVerifyText(double steer) const;
  // The estimate of caster at the steered toe as Help reports it; empty while the
  // upright stands within 0.001 degree of the current toe.
  std::string HelpEstimateText() const;

  // The points of the side: static (the left side's where they stand), current; the
  // tire, and the camber the solver gave the current position.
  t3Dpoint StaticB, StaticE, StaticH, StaticK, StaticC;
  t3Dpoint CurrentB, CurrentE, CurrentH, CurrentK, CurrentC, CurrentN;
  double TireRadius = 0.0, RimWidth = 0.0;
  double DynamicCamber = -99.0;
  double DynamicToesteer = -99.0;
  double CurrentCamber = -99.0, CurrentToe = -99.0;  // -99 for a degenerate hub axis
  tAxisOnGround Static, Dynamic, TirePlane;
  double TirePlaneSpan = 0.0;

  tCasterSolution Solution;
  double LastSteerOffset = 0.0;
  // The secant rate of camber on toe from the current position and the estimated caster;
  // formed only when the toes differ by more than 0.001; the caster is -99 when the rate
  // has no inverse sine.
  bool DerivFormed = false;
  double Deriv = 0.0, EstimatedCaster = -99.0;
  double CamberDerivative = 0.0;
  double UnsteeredCaster = 0.0, UnsteeredSpan = 0.0;

  std::array<tCasterSweepEntry, 2 * kSweepEnd + 1> SweepTable{};
  double MinCaster = 0.0, MaxCaster = 0.0;
  bool SweepMade = false;
  const tCasterSweepEntry& Entry(int a) const { return SweepTable[static_cast<std::size_t>(a + kSweepEnd)]; }
  // SolveCamber at a + 1 less at a - 1, halved: for a from -29 to 29.
  double CamberRate(int a) const { return 0.5 * (Entry(a + 1).Camber - Entry(a - 1).Camber); }

  int Solves() const { return solves_; }

private:
  void DefinePart();
  void Evaluate(const std::array<double, 9>& values, std::array<double, 9>& results);
  void Solve(double goal);
  void ShowSolution(bool labels);
  void Unsteer();

  t3Dpart part_;
  tDifferenceMatrix solver_;
  bool failureSaid_ = false;
  int solves_ = 0;
};

}  // namespace steering
