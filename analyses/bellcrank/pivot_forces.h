#pragma once
// The static force problem of one bell crank on its pivot axis: six links whose forces
// are sought (bearing reactions and the spring), a centre for the torques and one known
// force along the push/pull rod, solved as one problem of t3Dforces. The links are typed
// in by a caller (SetPivotPoints) or set up from a geometry record by DefinePivotLinks in
// one of three bearing models. The object keeps every field between calls: a set-up
// writes only what its model defines. Problems are said as messages; nothing throws.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;

struct t3DpivotForces {
  std::string Name;
  t3Dpoint Center;
  t3Dpoint InputAttach;  // the rod's W end
  t3Dpoint InputDirect;  // the rod's M end
  double InputAmount = 0.0;
  std::array<t3Dpoint, 6> LinkAttach{}, LinkDirect{};  // link n is entry n - 1
  double ProporM = 0.0, ProporV = 0.0, ProporOffset = 0.0;
  std::array<std::string, 6> LinkName{};
  // False after a set-up that could not define the links (P and Q at one place): a solve
  // then says nothing and lists nothing.
  bool LinksUsable = true;
  // The six link forces of the last solve (problem 1), 0 when it did not solve.
  std::array<double, 6> LinkForce{};
  bool Solved = false;

  void Init(const std::string& name);
  void Done() {}
  // Centre, links 1..6 (attach, direct), input attach and direct.
  void SetPivotPoints(const std::array<t3Dpoint, 15>& points);
  std::array<t3Dpoint, 15> GetPivotPoints() const;
  void SetLinkNames(const std::array<std::string, 6>& names);

  // The links of a side from the record: method 0 (original), 1 (new) or 2 (latest, two
  // bearings). Dynamic points are the record's solved places, static ones its design
  // points (a left design point with Y negated). The solved M and W come from the side's
  // push/pull rod part of the record's model (point 0 M, point 1 W), or from the record
  // without a model. Returns the pivot offset (latest method; 0 otherwise).
  double DefinePivotLinks(const TSuspensionGeometryRecord& record, bool rightSide, bool staticPoints,
                          const t3Dpoint& qOffset, int method);
  // Solves for a rod force of `amount` and appends the solver's listings.
  void ComputePivotForces(bool showMatrix, std::vector<std::string>& list, double amount);

  // Axes are numbered 1 X, 2 Y, 3 Z; ties go to the earlier axis.
  static void GetMajorMinorAxes(const t3Dpoint& A, const t3Dpoint& B, int& major, int& minor, int& middle);
  // A + r, r perpendicular to A-B with its length, in the plane of `major` and the axis
  // that is neither major nor minor.
  static t3Dpoint GetPerpInXYZplane(const t3Dpoint& A, const t3Dpoint& B, int major, int minor);
  // One unit from A along the upward normal of the plane through A, B and C.
  static t3Dpoint GetPlaneNormalPoint(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C);
  // Where the perpendicular from C meets line A-B, as a proportion of A to B on `axis`;
  // -99 when A and B are within 0.001 on it.
  static double GetProporPerpendicular(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C, int axis);

private:
  void DefineLink(int n, const t3Dpoint& attach, const t3Dpoint& direct, const std::string& name);
};
