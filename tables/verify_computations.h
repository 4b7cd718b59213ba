#pragma once
// The verification report of a computed geometry. For every rigid member of the solved
// car (links, rods, tie rods, arm legs, axle members) it shows the solved end points, the
// solved and the defined length and their difference, and the largest difference of each
// section; around these checks, the setup changes that spoil the comparison, the hub and
// tire-contact block of each wheel, a solid axle's alignment and the goals of an external
// solution. A designer who doubts a result reads here whether the solution kept the car
// whole.
//
// The report reads its record and the part model the record's last computation left in
// it; it changes nothing and never starts a computation. It writes text lines only. The
// boxes it may show are said once per report: the warning that a point edit is open, an
// unknown steer-link type, and a record that has no computed position (no report then).
// A corner that did not close at the last solved position is said once at the top; every
// solved figure of it (its parts, its current points and the members that follow it) is
// N/A, and so is each maximum that would take one.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/part_position.h"
#include "suspension/solver_model.h"
#include "tables/verify_lines.h"

struct TSuspensionGeometryRecord;

// What the report says of a record that has no computed position.
std::string NothingComputedText(const TSuspensionGeometryRecord& record);

// Defined point n in its true position: a left point (100 and up) is stored mirrored, so
// its Y is negated.
t3Dpoint DefinedPoint(const TSuspensionGeometryRecord& record, int n);
// The distance of defined points a and b in their true positions.
double DefinedDistance(const TSuspensionGeometryRecord& record, int a, int b);

// The largest error magnitude of a section; unknown (shown as -99) once an error it should
// take could not be computed.
class tErrorMaximum {
public:
  void Start(double from = 0.0) { value_ = from, unknown_ = notApplicable_ = false; }
  void Take(const tMaybeValue& error);
  tMaybeValue Value() const {
    return notApplicable_ ? NotApplicable() : unknown_ ? std::nullopt : tMaybeValue(value_);
  }

private:
  double value_ = 0.0;
  bool unknown_ = false, notApplicable_ = false;
};

// One check line as the report wrote it; Counted when its error entered a maximum.
struct tVerifyCheck {
  std::string Label;
  tMaybeValue Solved;
  double Defined = 0.0;
  tMaybeValue Error;
  bool Counted = false;
};

// A maximum line ("Maximum error is ..." and the like) with the value it showed.
struct tVerifyMaximum {
  std::string Label;
  tMaybeValue Value;
};

// The solved fixture of a steered solid axle's side: the steer hub S, hub centre H, hub
// extension K, locked-wheel point C, tire contact N, camber and toe steer (degrees).
struct tKingpinFixture {
  tMaybePoint S, H, K, C, N;
  tMaybeValue Camber, Toe;
};

class tVerifyComputations {
public:
  // The record must outlive the report.
  explicit tVerifyComputations(const TSuspensionGeometryRecord& record);

  // The whole report. editNumber: the point edit the main window has open, 0 for none.
  std::vector<std::string> VerifyComputations(int editNumber);

  // The lines written since the last report began.
  const std::vector<std::string>& Written() const { return lines_; }
  // What the last report checked, in order, and the maxima it showed.
  const std::vector<tVerifyCheck>& Checks() const { return checks_; }
  const std::vector<tVerifyMaximum>& Maxima() const { return maxima_; }

  double DefinedDistance(int a, int b) const { return ::DefinedDistance(g_, a, b); }
  // The distance check of two points' current positions; enters MaxDistanceError.
  void DoDist3(int a, int b) { DoDist3(a, b, Current(a), Current(b)); }
  // The same of points a and b where a part of the solved model holds them.
  void DoDist3(int a, int b, const tMaybePoint& A, const tMaybePoint& B);
  // The hub and tire-contact block of one wheel; a counted block's contact height enters
  // MaxError and MaxWattsError (the ground is Z = 0).
  void ReportHubContact(bool counted, const tMaybePoint& H, const tMaybePoint& K, double deflection);
  // The changes of one setup record ("Right" or "Left") that are larger than 1e-4; true
  // when it listed any.
  bool ListSetupRecord(const tPartPosition& record, const std::string& side);

  tErrorMaximum MaxError, MaxWattsError, MaxDistanceError;

private:
  // The maxima a check enters (none, one or two).
  using tMaxima = std::array<tErrorMaximum*, 2>;
  enum class tCheckForm { Full, Short, Packed };

  // Points: a part's local point as the last solution placed it (none when the model
  // lacks the part or the point), a current position, a defined point in true position.
  tMaybePoint Solved(const tPartSlot& part, int local) const;
  t3Dpoint Current(int n) const;
  // Whether the part follows a corner that did not close (a member on both corners
  // follows either).
  bool OnOpenCorner(const tPartSlot& part) const;
  t3Dpoint Defined(int n) const { return DefinedPoint(g_, n); }
  double DeflectionOf(bool right) const;

  void Line(std::string text) { lines_.push_back(std::move(text)); }
  void Empty() { lines_.emplace_back(); }
  void Separator();
  // A separator, the heading and an empty line.
  void Section(std::string_view heading);
  void Point(std::string_view label, const tMaybePoint& point) { Line(PointLine(label, point)); }
  // The check method between two solved points: their distance plus `change` against the
  // defined distance of point numbers p and q.
  tMaybeValue Check(std::string_view label, const tMaybePoint& P, const tMaybePoint& Q, int p, int q, tMaxima maxima,
                    double change = 0.0, tCheckForm form = tCheckForm::Full);
  tMaybeValue CheckValues(std::string_view label, const tMaybeValue& solved, double defined, tMaxima maxima,
                          tCheckForm form = tCheckForm::Full);
  void MaximumLine(const tErrorMaximum& maximum, std::string_view label = "Maximum error is");

  // The suspension paths (verify_solid_axle.cpp, verify_independent.cpp) and the sections
  // of the members beside a double A-arm corner (verify_members.cpp).
  void SolidAxlePath();
  void SolidAxleDescription();
  void SolidAxleLinks();
  void SolidAxleSteering(const tKingpinFixture& right, const tKingpinFixture& left);
  void ProportionalTieRod(bool right, const tKingpinFixture& fixtureR, const tKingpinFixture& fixtureL);
  void WattsLinks();
  void AxleAlignment();
  void WattsSolver();
  void KingpinSection(const tKingpinFixture& right, const tKingpinFixture& left);
  tKingpinFixture KingpinFixture(bool right) const;
  tMaybePoint OppositeAxleEnd() const;

  void StrutPath();
  void StrutSide(bool right);
  void DoubleAarmPath();
  void DoubleAarmSide(bool right);
  void DoubleAarmSteering(bool right);
  // The tie rod's inner end T of a side as the double A-arm path takes it.
  tMaybePoint TieRodInnerEnd(bool right) const;
  tMaybePoint SteerLinkPoint(bool right);

  void OptionalSections();
  void DragLinkSolver();
  void AntiRollBar();
  void BellCrank();
  void Monoshock();
  void ExternalSolution();

  const TSuspensionGeometryRecord& g_;
  const tKinematicModel* m_ = nullptr;
  std::vector<std::string> lines_;
  std::vector<tVerifyCheck> checks_;
  std::vector<tVerifyMaximum> maxima_;
  bool steerLinkSaid_ = false;
  std::array<bool, 2> closed_{true, true};  // right, left: the corner closed
};
