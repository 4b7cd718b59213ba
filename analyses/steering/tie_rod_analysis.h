#pragma once
// The steering tie rod of one side placed so that it points at the suspension's instant
// centre, the condition for a wheel that does not steer as it rides up and down: the
// side's pickup points, the front-view instant centre and the side-view swing-arm centre,
// the aligned proposals for the outer point S and the inner point T, the moves that
// align either one by one of three aims, the tie-rod length set by moving either end,
// the distances from the instant axis (the "Dax" report) and the write-back of S and T.
//
// The working points are always in true coordinates (the left side at negative Y), as
// the user sees and types them; the record keeps a left point mirrored onto the right,
// and WriteBack stores that form. A move that cannot be made (S and T together, a
// degenerate line, a centre the solver did not find) is refused with one message and
// moves nothing, so that no mark or non-number ever reaches the record.

#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

enum tTieRodAimOption { kAimFrontView = 0, kAimAbsolute = 1, kAimAxis = 2 };

struct tTieRodPoints {
  t3Dpoint A, B, C, D, E, F, S, T, Cp;
};

class tTieRodAnalysis {
public:
  // Takes a copy of the file (the opener's): the asymmetric-file warning comes once per
  // activation, at the first load.
  void Activate(const TSuspensionGeometryRecord& record);
  const TSuspensionGeometryRecord& Record() const { return record_; }
  // Loads a side's points and proposals; Changed is cleared.
  void Load(bool right);
  bool Right() const { return right_; }
  // "Right side", "Left side", or "Both sides" for a symmetric file.
  std::string SideLabel() const;

  tTieRodPoints P;  // the working points
  t3Dpoint IC;      // the front-view instant centre (at the contact point's X)
  t3Dpoint SV;      // the side-view swing-arm centre (at the contact point's Y)
  // Whether the solver found each centre at the solved position; a centre not found is
  // the mark -99 in every coordinate, shown N/A, and no aim or proposal is made from it.
  bool ICFound = false, SVFound = false;
  double Camber = 0.0, Toe = 0.0, TireDiameter = 0.0, RimWidth = 0.0;
  t3Dpoint AlignedS, AlignedT;  // the proposals of the last load
  int AimOption = kAimFrontView;
  bool Changed = false;

  double Length() const;
  // Moves S (or T) by the aim; false, with one message, when the aim has no answer.
  bool AlignOuter() { return Align(true); }
  bool AlignInner() { return Align(false); }
  // Moves S (or T) along the tie rod to the length; false when S and T are together.
  bool SetOuterLength(double length) { return SetLength(true, length); }
  bool SetInnerLength(double length) { return SetLength(false, length); }
  // A typed coordinate of a working point.
  void SetPoint(bool outer, double t3Dpoint::*coordinate, double value);

  // The two texts of the distances from the instant axis.
  std::vector<std::string> DaxReport() const;
  // S and T into the record: points 8 and 9 (55 with a drag link) of the right side, and
  // for a symmetric file their left twins too; the left side's 108 and 109 (155) in the
  // record's mirrored form.
  void WriteBack(TSuspensionGeometryRecord& record) const;

private:
  bool Align(bool outer);
  bool SetLength(bool outer, double length);
  int InnerPoint(bool right) const;

  TSuspensionGeometryRecord record_;
  bool right_ = true;
  bool warned_ = false;
};
