#pragma once
// Local points of the solver's parts taken from the record's design points, one side at
// a time. A right part takes point n as stored; a left part takes its left twin n + 100
// mirrored back to true coordinates (the record stores a left point with its right
// twin's sign of Y). Each point carries the number it came from; a computed point -1.

#include "geometry/geometry_record.h"
#include "suspension/solver_model.h"

class tSidePoints {
public:
  tSidePoints(const TSuspensionGeometryRecord& g, tSide side) : g_(g), left_(side == tSide::Left) {}

  bool Left() const { return left_; }
  // The number a right point n stands for on this side.
  int Number(int n) const { return left_ ? LeftTwin(n) : n; }
  // The side's twin of right point n in true coordinates.
  t3Dpoint Point(int n) const {
    const tGeoPoint& p = g_.Points[static_cast<std::size_t>(Number(n))];
    return {p.X, left_ ? -p.Y : p.Y, p.Z, Number(n)};
  }
  // Local point `index` := the side's twin of right point n, carrying its number.
  void Define(t3Dpart& part, int index, int n) const {
    const int number = Number(n);
    const tGeoPoint& p = g_.Points[static_cast<std::size_t>(number)];
    if (left_) {
      part.Define3unLocalPoint(index, {p.X, p.Y, p.Z, number}, number);
    } else {
      part.Define3LocalPoint(index, {p.X, p.Y, p.Z, number}, number);
    }
  }
  // The same point defined as a computed one (identifier -1).
  void DefineComputed(t3Dpart& part, int index, int n) const {
    const t3Dpoint p = Point(n);
    part.DefineLocalPoint(index, p.X, p.Y, p.Z);
  }
  // A point of the centre plane as stored (never mirrored), carrying its number.
  void DefineCentral(t3Dpart& part, int index, int n) const {
    const tGeoPoint& p = g_.Points[static_cast<std::size_t>(n)];
    part.Define3LocalPoint(index, {p.X, p.Y, p.Z, n}, n);
  }

private:
  const TSuspensionGeometryRecord& g_;
  bool left_;
};
