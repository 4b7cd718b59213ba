#pragma once
// The front-view instant centre of one corner found a second way, independently of the
// kinematic solver: each A-arm is a plane in space, cut here by the transverse plane
// through the tire contact point; the two section lines cross at the instant centre,
// which is then checked against the solver's. At any other station the user types the
// arms are cut again for the inclines there. The corner is drawn in plan, rear and side
// view with the jacking line through the centre of gravity, and reported line by line.
//
// Everything is read from the solved model the record copy shares with the open file
// (the parts at their solved places, the values store, the jacking values): nothing is
// solved or changed here.

#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

// The point of the line P1-P2 at X = x; P1 itself (at X = x) when the line runs across X.
t3Dpoint InterpolateAtX(const t3Dpoint& P1, const t3Dpoint& P2, double x);

class tInstantCentre {
public:
  // The side's points read from the solved model and analysed. False when there is nothing
  // to analyse: a solid rear axle (refused with its message) or a file not yet computed.
  // Every message of the analysis is said here, once for the load.
  bool Load(const TSuspensionGeometryRecord& g, bool left);
  // The six plane analyses in the contact plane, the crossing and the check against the
  // solver (`say`: the messages are said).
  void Analyse(bool say);
  // The station the user typed (drawn at minus the value on the left side); its arms
  // are cut there without messages, a crossing that fails reading -99.
  void SetStation(double value);
  void ClearStation() { StationEntered = false; }

  // "&Dax": the instant centre from the two arms' planes through the contact, said in messages.
  void DaxMessages() const;
  // "Debug": the six plane analyses again, one message each, then the crossing.
  void DebugMessages() const;

  std::vector<std::string> ReportLines() const;
  std::vector<std::string> StationLines() const;  // empty without a station
  // The four quadrants: plan (top left), report (top right), rear (bottom left), side.
  void Draw(platform::Canvas& canvas, double scalePercent) const;

  bool Available = false, Strut = false, Left = false, Metric = false;
  std::string FileName, PositionText;
  double RimWidth = 0.0;
  // The side's solved points, the instant-centre part's U, L, S8 (the solver's centre)
  // and P9 (the contact), the centre of gravity from the chassis and from the record.
  t3Dpoint A{}, B{}, C{}, D{}, E{}, F{}, G{}, H{}, N{}, U{}, L{}, S8{}, P9{}, CG{}, CGd{};
  // The results in the contact plane X = x0: the projections, the strut's perpendicular
  // point Q and this analysis's own centre IC.
  double x0 = 0.0;
  t3Dpoint Ap{}, Cp{}, Dp{}, Fp{}, Bp{}, Q{}, IC{};
  bool Agrees = true;  // IC within 0.001 of S8
  // The jacking line: the force application height and lateral incline of the values
  // store (-99 when absent), the roll-centre height, the solver's incline and arm.
  double FapHeight = -99.0, LateralIncline = -99.0, RollCentre = -99.0, SolverIncline = 0.0, SolverArm = 0.0;
  bool ContactMatches = true;
  // The station.
  bool StationEntered = false;
  double Station = 0.0;
  t3Dpoint As{}, Cs{}, Ds{}, Fs{};
  double StationY = -99.0, StationZ = -99.0;
  bool StationForceLine = false;
  double StationChassis1 = -99.0, StationChassis2 = -99.0;

private:
  void StationForces(bool say);
};

// The front-view incline of a section line in degrees: the angle of (dy, dz) less 180
// above `limit`.
double SectionIncline(double dz, double dy, double limit);
