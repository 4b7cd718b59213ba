#pragma once
// A rigid part: numbered points given once in the part's own frame (local points),
// lines between them, and one placement (rotation point, three angles, translation)
// that carries every local point to its place in vehicle coordinates (current points).
//
// Ownership: the part owns its point and line arrays, its check sums and its values
// store; the external point and name tables are borrowed (used only by a part without
// local points) and must outlive the part. All arrays are sized by Init, so defining,
// placing and reading never allocate afterwards.
// Misuse (an index out of range, a full table, a non-finite coordinate) is reported
// through the program's messages; the call then returns with nothing changed or with
// zeros / -1, and the part stays usable. No operation throws.
//
// Placement order: the XY plane (about Z), then XZ (about Y), then YZ (about X); a
// positive angle turns X towards Y, X towards Z and Y towards Z.

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "body/values_store.h"
#include "core/point3d.h"
#include "core/transform_matrix.h"

// A line of a part: two point indices (not tested when the line is defined).
struct t3Dline {
  std::int32_t Point1 = 0;
  std::int32_t Point2 = 0;
};

// Optional shifts of local points 0 to 4, applied before the rotation of a placement.
struct PartShiftTable {
  std::array<tCoordVector, 5> Shift{};
};

// Translation and angles (degrees) of a placement.
struct tPartPlacement {
  double X = 0.0, Y = 0.0, Z = 0.0;
  double AngleXY = 0.0, AngleXZ = 0.0, AngleYZ = 0.0;
};

// The side whose shifts keep their Y sign; every other side mirrors them.
inline constexpr std::int32_t kShiftRightSide = 1;

// How one of the point definitions differs from the others (defined with the part).
struct tPointDefinition;

struct t3Dpart {
  // ---- fields (read freely; change them only through the operations) ----
  std::string Name;  // at most 15 characters
  std::int32_t NumberLines = -1;
  std::int32_t MaximumLines = -1;
  std::int32_t NumberPoints = -1;  // the last point defined (see the order rule)
  std::int32_t MaximumPoints = -1;
  bool HaveLocalPoints = false;     // MaximumPoints >= 1
  std::int32_t RotationPoint = -1;  // -1: the local origin
  std::int32_t OrderFreeLimit = -1;
  bool CheckOrder = true;
  double Length = 0.0;
  std::array<double, 9> BaseValue{};  // BaseValue k is entry k - 1
  std::array<tCoordVector, 2> ReferenceVector{};
  tCoordVector RotationCenter;  // of the last placement, local coordinates
  tPartPlacement Placement;     // of the last placement
  std::vector<t3Dline> Lines;   // 0..MaximumLines
  std::vector<t3Dpoint> CurrentPoints;  // 0..MaximumPoints, only with local points
  std::vector<t3Dpoint> LocalPoints;
  std::span<const t3Dpoint> ExternalPoints;
  std::span<const std::string> ExternalNames;
  std::int32_t nCheck = -1;
  std::int32_t nSquareSums = -1;
  std::vector<double> CheckSums;
  t3Dvalues PartValues;

  // ---- building ----
  void Init(std::string_view name, std::int32_t maximumLines, std::int32_t maximumPoints,
            std::span<const t3Dpoint> externalPoints = {}, std::span<const std::string> externalNames = {});
  void ClearPart();
  // Releases everything and leaves the empty part (capacities -1, no local points), as
  // before Init: every definition after it is refused, none writes past its arrays.
  void Done();
  // Appends a line while there is room; a full table ignores it silently.
  void DefineLine(std::int32_t point1, std::int32_t point2);
  void DefineLocalPoint(std::int32_t n, double x, double y, double z);
  void DefineLocalPointID(std::int32_t n, std::int32_t id, double x, double y, double z);
  void Define3LocalPoint(std::int32_t n, const t3Dpoint& point, std::int32_t id);
  // The mirror image (Y negated): a left part from right-side points.
  void Define3unLocalPoint(std::int32_t n, const t3Dpoint& point, std::int32_t id);
  // Moves an already defined point, current and local alike. The placements move every
  // point of the turned members at every pass: the common case inline, refusals out of line.
  void ChangeLocalPoint(std::int32_t n, double x, double y, double z) {
    if (!PointDefined(n) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
      RefuseChange(n, x, y, z);
      return;
    }
    LocalPointChanged(n);
    const auto i = static_cast<std::size_t>(n);
    SetPlace(CurrentPoints[i], x, y, z);
    SetPlace(LocalPoints[i], x, y, z);
  }
  // ChangeLocalPoint for every point of the source (0 to its NumberPoints, each to its
  // current place), in one pass when all are defined here and numbers: the turned members
  // go back to their design copies before every pass.
  void ChangeLocalPoints(const t3Dpart& source);
  // The attachments check every carrier point at every pass: the check inline, its
  // report out of line.
  void VerifyPointID(std::int32_t n, std::int32_t id, std::string_view callerText) const {
    if (PointIDAgrees(n, id)) return;
    ReportPointID(n, CurrentPoints[static_cast<std::size_t>(n)].ID, id, callerText);
  }
  // What VerifyPointID checks, for a caller whose text is worth building only for a report.
  bool PointIDAgrees(std::int32_t n, std::int32_t id) const {
    // Bounded by the points held.
    if (!HaveLocalPoints || n < 0 || static_cast<std::size_t>(n) >= CurrentPoints.size()) return true;
    const std::int32_t held = CurrentPoints[static_cast<std::size_t>(n)].ID;
    return held < 0 || id < 0 || held == id;
  }
  void SetCheckOrder(bool flag) { CheckOrder = flag; }
  void SetOrderFreeLimit(std::int32_t limit) { OrderFreeLimit = limit; }
  void SetRotationPoint(std::int32_t n) {
    RotationPoint = n;
    trialReach_ = -1.0;
    turnsKept_ = false;
  }

  // ---- reading ----
  const std::string& GetPartName() const { return Name; }
  std::int32_t GetNumberLines() const { return NumberLines; }
  std::int32_t GetNumberPoints() const { return NumberPoints; }
  // -1 and -1 for n outside 0..NumberLines.
  void GetLine(std::int32_t n, std::int32_t& point1, std::int32_t& point2) const;
  void GetLinePoints(std::int32_t n, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const;
  // Short names of the two points of line n (their letters); see the definition.
  void GetLineNames(std::int32_t n, std::string& name1, std::string& name2) const;
  void GetPointLocation(std::int32_t n, double& x, double& y, double& z) const;
  void GetPointLocation3(std::int32_t n, t3Dpoint& point) const {
    // The solver reads placed points in its innermost loops: the common case inline.
    if (HaveLocalPoints && n >= 0 && n <= NumberPoints) {
      point = CurrentPoints[static_cast<std::size_t>(n)];
      return;
    }
    GetPointLocation3Other(n, point);
  }
  std::int32_t GetPointID(std::int32_t n) const;
  void ComputeLength();
  double GetLength() const { return Length; }
  void StoreBaseValue(std::int32_t k, double value);
  double GetBaseValue(std::int32_t k) const;
  void StoreReferenceVector(std::int32_t k, double x, double y, double z);
  void GetReferenceVector(std::int32_t k, double& x, double& y, double& z) const;

  // ---- placing ----
  void MovePart(const tPartPlacement& placement);
  // With shifts: entry i of the table moves local point i (0 to 4) before the
  // rotation; Y is added on the right side and subtracted on any other.
  void MovePart(const tPartPlacement& placement, std::int32_t side, const PartShiftTable& shifts);
  void GetPosition(tCoordVector& rotationCenter, tPartPlacement& placement) const;
  // A point of the part's frame carried to vehicle coordinates by the stored placement.
  void TransformPoint(const tCoordVector& input, tCoordVector& result);
  // A solver's trial: only the listed points are placed; the others follow when the
  // placement is completed, which must come before anything else reads the part.
  void MovePartTrial(const tPartPlacement& placement, std::span<const std::int32_t> points);
  void CompletePlacement();
  bool PlacementPending() const { return placementPending_; }

  // ---- rigidity check and listings ----
  void PrepareCheckSums();
  // True when a pair of points covered by the check changed its squared distance by
  // more than 0.01 (or lost it to a non-finite coordinate).
  bool ProcessCheckSums();
  // True when a current point has a coordinate beyond +-10000 (or not finite).
  bool RangeCheck(std::string_view callerText) const;
  // The same for a trial placement: the unplaced points are placed only when the part's
  // reach about its moved rotation centre does not keep them all in range.
  bool RangeCheckTrial(std::string_view callerText) {
    // Nothing moved since a clean check: the solver checks before and after each trial.
    if (rangeClear_ || !HaveLocalPoints) return false;
    return RangeCheckPendingTrial(callerText);
  }
  void ListPartDetails(std::vector<std::string>& list) const;
  void GetPointLine(std::int32_t n, std::string& text) const;
  // Shows the part alone in the quick 3-D view and returns when the view closes.
  void View3dParts() const;

  // The part's report: the error text, its name, its first lines and points.
  void ShowError(const std::string& text) const;

  // Within reach of the vehicle: far beyond it, rounding of the coordinates alone could
  // stretch a pair of a rigidly placed part by the check sums' tolerance.
  static bool InRigidReach(double v) { return std::fabs(v) < 1e5; }  // false for NaN

private:
  // The shared body of the four point definitions.
  void StorePoint(const tPointDefinition& definition, std::int32_t n, double x, double y, double z,
                  std::int32_t id);
  // The rotation point's local place, or the local origin.
  void UpdateRotationCenter();
  // A local point moved: the range is to be checked and the reach measured again, and
  // check sums taken from the local points no longer hold if they cover it.
  void LocalPointChanged(std::int32_t n) {
    rangeClear_ = false;
    trialReach_ = -1.0;
    turnsKept_ = false;
    if (n <= nCheck) sumsOfLocals_ = false;
  }
  // What every placement records before it places points.
  void StartPlacement(const tPartPlacement& placement, const PartShiftTable* shifts, bool pending);
  void PlacePoints(const tPartPlacement& placement, std::int32_t side, const PartShiftTable* shifts);
  static void SetPlace(t3Dpoint& p, double x, double y, double z) {
    p.X = x;
    p.Y = y;
    p.Z = z;
  }
  // VerifyPointID's report of an identifier that is not the one expected.
  void ReportPointID(std::int32_t n, std::int32_t held, std::int32_t id, std::string_view callerText) const;
  // ChangeLocalPoint's report of a point not defined or not finite.
  void RefuseChange(std::int32_t n, double x, double y, double z) const;
  bool PointDefined(std::int32_t n) const { return HaveLocalPoints && n >= 0 && n <= NumberPoints; }
  void GetPointLocation3Other(std::int32_t n, t3Dpoint& point) const;
  const t3Dpoint* ExternalPoint(std::int32_t n) const;

  // The highest point defined since the part was cleared: the slots above it still hold
  // the local origin, which a placement computes once for all of them.
  std::int32_t highestDefined_ = -1;
  // The last range check found every point in range and no point has moved since: the
  // solver checks the upright before and after each trial placement.
  mutable bool rangeClear_ = false;
  // The check sums were taken from the local points as they still are, and the current
  // points are those local points turned and moved without a shift: every pair keeps its
  // distance by construction (the chassis, placed rigidly at every position, has over a
  // thousand pairs). A changed local point clears the first, a shifted or not finite
  // placement the second (PlacedRigidly).
  bool sumsOfLocals_ = false;
  // Whether the current points are placed rigidly: known, or to be read from the last
  // placement (unshifted) when the check asks; a solver's trials place far more often.
  enum class tRigidity : std::uint8_t { No, Yes, IfPlacementIs };
  tRigidity rigidity_ = tRigidity::No;
  bool PlacedRigidly() const;
  // Only the points a trial asked for are placed (MovePartTrial).
  bool placementPending_ = false;
  // The sine and cosine of each plane's last angle, keyed by the angle's bits: a solver's
  // trials turn a part by the same angles again and again.
  struct tPlaneTurn {
    std::uint64_t degreeBits = 0;  // +0.0
    double s = 0.0, c = 1.0;
  };
  std::array<tPlaneTurn, 3> planeTurns_{};
  // The turned place of every point (rotation centre plus turned offset, to which a
  // placement adds its translation) for the angles of the last full placements: the
  // chassis is placed by the same angles at every ride. Kept from the second placement by
  // the same angles on, and forgotten when an angle changes or a local point or the
  // rotation point (so the centre) changed since (turnsKept_ false).
  bool turnsKept_ = false;
  std::array<std::uint64_t, 3> turnAngleBits_{};
  bool turnedOnce_ = false;  // a full placement was made by these angles
  std::size_t turnedFrom_ = 0, turnedTo_ = 0;  // the slots that hold their turns
  std::vector<tCoordVector> turned_;
  // Whether the turns held still serve the placement; forgets them when not.
  void KeepTurns(const tPartPlacement& placement);
  // The farthest point from the rotation centre, locally; below zero when a point or the
  // rotation point changed since it was measured.
  mutable double trialReach_ = -1.0;
  double TrialReach() const;
  bool RangeCheckPendingTrial(std::string_view callerText);
  // Points placed from their local places; the slots above hold the local origin.
  std::size_t PlacedSlots(const PartShiftTable* shifts) const;
};

// Copies X, Y, Z and an identifier into a point record.
inline void SetPoint3(t3Dpoint& point, double x, double y, double z, std::int32_t id) { point = {x, y, z, id}; }
