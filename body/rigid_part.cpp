/*
 * Builds, edits and reads the points and lines of a rigid part. Init sizes the arrays, ClearPart
 * empties them for a new round of definitions, and Done gives them up. Each definition or change
 * writes a point to both its local and its current place and drops the cached range, reach and
 * turn results, while the readers here take the current place. A part without local points reads
 * through the borrowed external tables instead. NumberPoints and NumberLines, not the array sizes,
 * decide which entries count as defined.
 */
#include "body/rigid_part.h"

#include <algorithm>
#include <cmath>

#include "body/part_text.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kPartNameLength = 15;
constexpr std::int32_t kPartValuesMaximum = 20;
// An identifier of -1 means none is held: PointIDAgrees accepts it against any expected
// identifier, and StorePoint sees no conflict in it.
constexpr t3Dpoint kEmptyPoint{0.0, 0.0, 0.0, -1};

bool Finite(double x, double y, double z) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

// Slots for indices 0..maximum (none for a maximum below 0).
std::size_t Slots(std::int32_t maximum) { return maximum >= 0 ? static_cast<std::size_t>(maximum) + 1 : 0; }

}  // namespace

// The routine named in reports, whether an identifier held by the point must match the
// point number, and whether the local point takes the identifier too.
struct tPointDefinition {
  std::string_view routine;
  bool testsConflict;
  bool writesLocalID;
};

namespace {

constexpr tPointDefinition kDefineLocalPoint{"DefineLocalPoint", false, false};
constexpr tPointDefinition kDefineLocalPointID{"DefineLocalPointID", false, true};
// With testsConflict set, an identifier already held is compared with the point number; without
// writesLocalID the new identifier reaches the current point only.
constexpr tPointDefinition kDefine3LocalPoint{"Define3LocalPoint", true, false};
constexpr tPointDefinition kDefine3unLocalPoint{"Define3unLocalPoint", true, false};

}  // namespace

// Must run before any definition, since a part not yet initialised has no slots and refuses points
// and lines. A line maximum below -1 is raised to -1, which gives an empty table; a point maximum
// is kept as passed.
void t3Dpart::Init(std::string_view name, std::int32_t maximumLines, std::int32_t maximumPoints,
                   std::span<const t3Dpoint> externalPoints, std::span<const std::string> externalNames) {
  Name = std::string(name.substr(0, kPartNameLength));
  MaximumLines = std::max(maximumLines, -1);
  MaximumPoints = maximumPoints;
  HaveLocalPoints = maximumPoints >= 1;
  ExternalPoints = externalPoints;
  ExternalNames = externalNames;
  Lines.assign(Slots(MaximumLines), t3Dline{});
  // Slots(0) would be 1, so the flag is tested first: a maximum of 0 gives no slots, a maximum of
  // 20 gives 21, for points 0 to 20.
  CurrentPoints.assign(HaveLocalPoints ? Slots(maximumPoints) : 0, kEmptyPoint);
  LocalPoints.assign(CurrentPoints.size(), kEmptyPoint);
  turned_.assign(CurrentPoints.size(), tCoordVector{});
  BaseValue = {};
  ReferenceVector = {};
  RotationCenter = {};
  Placement = {};
  ClearPart();
  PartValues.Init(Name, kPartValuesMaximum);
}

// Capacities, external tables, base values, reference vectors and the stored placement survive.
// Old line records stay in Lines as well, but with NumberLines at -1 the readers no longer reach
// them.
void t3Dpart::ClearPart() {
  NumberLines = -1;
  NumberPoints = -1;
  std::fill(CurrentPoints.begin(), CurrentPoints.end(), kEmptyPoint);
  std::fill(LocalPoints.begin(), LocalPoints.end(), kEmptyPoint);
  RotationPoint = -1;
  OrderFreeLimit = -1;
  CheckOrder = true;
  Length = 0.0;
  nCheck = -1;
  nSquareSums = -1;
  CheckSums = {};
  highestDefined_ = -1;
  rangeClear_ = false;
  sumsOfLocals_ = placementPending_ = false;
  rigidity_ = tRigidity::No;
  trialReach_ = -1.0;
  turnsKept_ = false;
}

void t3Dpart::Done() {
  PartValues.Done();
  // Back to the empty part, capacities included: a part that let its arrays go must
  // refuse every definition instead of writing past them.
  *this = t3Dpart{};
}

void t3Dpart::DefineLine(std::int32_t point1, std::int32_t point2) {
  if (NumberLines >= MaximumLines) return;
  ++NumberLines;
  Lines[NumberLines] = {point1, point2};
}

namespace {

// What a point definition can find wrong, and its report. The texts are built out of
// line: scratch parts are redefined at every position, so the definition stays lean.
enum class tDefinitionFault { BeyondMaximum, NotFinite, ConflictingID, OutOfOrder };

// The meaning of other depends on the fault: the maximum, the identifier held, or the last point
// defined. NotFinite ignores it.
[[gnu::noinline]] void ReportDefinition(const t3Dpart& part, std::string_view routine, tDefinitionFault fault,
                                        std::int32_t n, std::int32_t other) {
  std::string text;
  switch (fault) {
    case tDefinitionFault::BeyondMaximum:
      text = "point " + IntegerCut5(n) + " but maximum is " + IntegerCut5(other);
      break;
    case tDefinitionFault::NotFinite: text = "point " + IntegerCut5(n) + " is not a finite point"; break;
    case tDefinitionFault::ConflictingID: text = IntegerCut5(n) + " conflicting ID " + IntegerCut5(other); break;
    case tDefinitionFault::OutOfOrder: text = IntegerCut5(n) + " out of order " + IntegerCut5(other); break;
  }
  part.ShowError("ERROR O_3body " + std::string(routine) + " " + text);
}

}  // namespace

// An index out of range or a non-finite coordinate is refused before anything is written. A
// conflicting identifier or a break in the order is only reported, and the point is stored all the
// same.
void t3Dpart::StorePoint(const tPointDefinition& definition, std::int32_t n, double x, double y, double z,
                         std::int32_t id) {
  if (!HaveLocalPoints || n < 0 || n > MaximumPoints) {
    ReportDefinition(*this, definition.routine, tDefinitionFault::BeyondMaximum, n, MaximumPoints);
    return;
  }
  // A point that is not a number would poison every placement and check of the part.
  if (!Finite(x, y, z)) {
    ReportDefinition(*this, definition.routine, tDefinitionFault::NotFinite, n, 0);
    return;
  }
  // Comes after the refusals, so a refused definition leaves the cached results valid.
  LocalPointChanged(n);
  t3Dpoint& current = CurrentPoints[n];
  // Has to precede the assignment below, which overwrites the identifier being tested.
  if (definition.testsConflict && current.ID >= 0 && current.ID != n)
    ReportDefinition(*this, definition.routine, tDefinitionFault::ConflictingID, n, current.ID);
  current = {x, y, z, id};

  if (!CheckOrder) {
    NumberPoints = std::max(NumberPoints, n);
  } else if (n == NumberPoints + 1 || n <= OrderFreeLimit) {
    // NumberPoints can go down here. With NumberPoints 4 and OrderFreeLimit 3, defining point 2
    // sets it to 2, and points 3 and 4 count as undefined until it rises again.
    NumberPoints = n;
  } else {
    // DefineLocalPointID reports in the words of DefineLocalPoint.
    ReportDefinition(*this, definition.testsConflict ? definition.routine : kDefineLocalPoint.routine,
                     tDefinitionFault::OutOfOrder, n, NumberPoints);
    // A skipped index still counts: after point 4, defining point 7 is reported and gives 7, so
    // slots 5 and 6 now read as defined with whatever they hold, the origin after a clear.
    // Defining point 2 instead is reported and leaves 4.
    NumberPoints = std::max(NumberPoints, n);
  }

  t3Dpoint& local = LocalPoints[n];
  local.X = x;
  local.Y = y;
  local.Z = z;
  if (definition.writesLocalID) local.ID = id;
  // Unlike NumberPoints this never drops between clears, so it still covers points that a lower
  // definition put out of count.
  highestDefined_ = std::max(highestDefined_, n);
}

void t3Dpart::DefineLocalPoint(std::int32_t n, double x, double y, double z) {
  StorePoint(kDefineLocalPoint, n, x, y, z, -1);
}

void t3Dpart::DefineLocalPointID(std::int32_t n, std::int32_t id, double x, double y, double z) {
  StorePoint(kDefineLocalPointID, n, x, y, z, id);
}

void t3Dpart::Define3LocalPoint(std::int32_t n, const t3Dpoint& point, std::int32_t id) {
  StorePoint(kDefine3LocalPoint, n, point.X, point.Y, point.Z, id);
}

void t3Dpart::Define3unLocalPoint(std::int32_t n, const t3Dpoint& point, std::int32_t id) {
  StorePoint(kDefine3unLocalPoint, n, point.X, -point.Y, point.Z, id);
}

namespace {

// The reports of the point edits, built out of line: the placements move every point of
// the turned members at every pass, so the edits themselves stay lean.
[[gnu::noinline]] void ReportChangeUndefined(const t3Dpart& part, std::int32_t n) {
  part.ShowError("ERROR O_3body ChangeLocalPoint point " + IntegerCut5(n) + " but Number is " +
                 IntegerCut5(part.NumberPoints));
}

[[gnu::noinline]] void ReportChangeNotFinite(const t3Dpart& part, std::int32_t n) {
  part.ShowError("ERROR O_3body ChangeLocalPoint point " + IntegerCut5(n) + " is not a finite point");
}

}  // namespace

// Called once ChangeLocalPoint has rejected the point, to find out why. The index is tested first,
// so an undefined point with bad coordinates gives one report.
void t3Dpart::RefuseChange(std::int32_t n, double x, double y, double z) const {
  if (!PointDefined(n))
    ReportChangeUndefined(*this, n);
  else if (!Finite(x, y, z))
    ReportChangeNotFinite(*this, n);
}

// The single pass runs only if every source point is defined here and finite. Otherwise the points
// go one at a time through ChangeLocalPoint, which moves the good ones and reports the others. An
// empty source changes nothing.
void t3Dpart::ChangeLocalPoints(const t3Dpart& source) {
  const std::int32_t last = source.NumberPoints;
  if (source.HaveLocalPoints && HaveLocalPoints && last >= 0 && last <= NumberPoints) {
    const std::span<const t3Dpoint> from = std::span(source.CurrentPoints).first(static_cast<std::size_t>(last) + 1);
    // x - x is 0 for a number and not a number otherwise.
    double differences = 0.0;
    for (const t3Dpoint& p : from) differences += (p.X - p.X) + (p.Y - p.Y) + (p.Z - p.Z);
    // One infinite or NaN coordinate turns the whole sum into NaN, which fails this comparison.
    if (differences == 0.0) {
      // Index 0 lies within any check sums that cover points at all, so one call serves for the
      // whole run.
      LocalPointChanged(0);  // what a change of any covered point does
      for (std::size_t i = 0; i < from.size(); ++i) {
        // SetPlace writes coordinates only, so the identifiers of this part are kept.
        SetPlace(CurrentPoints[i], from[i].X, from[i].Y, from[i].Z);
        SetPlace(LocalPoints[i], from[i].X, from[i].Y, from[i].Z);
      }
      return;
    }
  }
  for (std::int32_t n = 0; n <= last; ++n) {
    t3Dpoint p;
    source.GetPointLocation3(n, p);
    ChangeLocalPoint(n, p.X, p.Y, p.Z);
  }
}

void t3Dpart::ReportPointID(std::int32_t n, std::int32_t held, std::int32_t id, std::string_view callerText) const {
  platform::ShowMessage(platform::Lines({"O_3body  VerifyPointID error  " + Name + "  " + std::string(callerText),
                                         "         part point PassN=" + std::to_string(n) +
                                             "  part IDcode=" + std::to_string(held) +
                                             "  verify PassID=" + std::to_string(id)}),
                        platform::MessageKind::Error);
}

void t3Dpart::GetLine(std::int32_t n, std::int32_t& point1, std::int32_t& point2) const {
  if (n < 0 || n > NumberLines) {
    point1 = point2 = -1;
    return;
  }
  point1 = Lines[n].Point1;
  point2 = Lines[n].Point2;
}

// Null for an index outside the borrowed table; the callers then leave their outputs as they were,
// without a report.
const t3Dpoint* t3Dpart::ExternalPoint(std::int32_t n) const {
  return n >= 0 && static_cast<std::size_t>(n) < ExternalPoints.size() ? &ExternalPoints[n] : nullptr;
}

// The ends are read independently: an undefined local point zeroes and reports its own three
// coordinates, and the other end is still delivered.
void t3Dpart::GetLinePoints(std::int32_t n, double& x1, double& y1, double& z1, double& x2, double& y2,
                            double& z2) const {
  if (n < 0 || n > NumberLines) {
    x1 = y1 = z1 = x2 = y2 = z2 = 0.0;
    ShowError("ERROR O_3body GetLinePoints Nline=" + IntegerCut5(n));
    return;
  }
  const auto readEnd = [&](std::int32_t point, const char* which, double& x, double& y, double& z) {
    if (!HaveLocalPoints) {
      if (const t3Dpoint* p = ExternalPoint(point)) {
        x = p->X;
        y = p->Y;
        z = p->Z;
      }
      return;
    }
    if (!PointDefined(point)) {
      x = y = z = 0.0;
      ShowError(std::string("ERROR O_3body GetLinePoints Local ") + which + "=" + IntegerCut5(point) +
                " NumberPoints=" + IntegerCut5(NumberPoints));
      return;
    }
    const t3Dpoint& p = CurrentPoints[point];
    x = p.X;
    y = p.Y;
    z = p.Z;
  };
  readEnd(Lines[n].Point1, "point1", x1, y1, z1);
  readEnd(Lines[n].Point2, "point2", x2, y2, z2);
}

void t3Dpart::GetLineNames(std::int32_t n, std::string& name1, std::string& name2) const {
  if (n < 0 || n > NumberLines) {
    name1.clear();
    name2.clear();
    ShowError("ERROR O_3body GetLineNames Line number " + IntegerCut5(n));
    return;
  }
  const auto nameOf = [&](std::int32_t point, std::string& name) {
    if (HaveLocalPoints) {
      name = PointLetter(GetPointID(point));
      return;
    }
    if (point < 0 || static_cast<std::size_t>(point) >= ExternalNames.size()) return;
    // At most four characters, cut at the first space: "AB CD" gives "AB", "ABCDE" gives "ABCD".
    const std::string first4 = ExternalNames[point].substr(0, 4);
    name = first4.substr(0, first4.find(' '));
  };
  nameOf(Lines[n].Point1, name1);
  nameOf(Lines[n].Point2, name2);
}

void t3Dpart::GetPointLocation(std::int32_t n, double& x, double& y, double& z) const {
  // Seeded with the caller's values, so an index outside the external table hands them back
  // unchanged.
  t3Dpoint point{x, y, z, -1};
  GetPointLocation3(n, point);
  x = point.X;
  y = point.Y;
  z = point.Z;
}

// Points of an external list, and points not defined (reported).
void t3Dpart::GetPointLocation3Other(std::int32_t n, t3Dpoint& point) const {
  if (!HaveLocalPoints) {
    if (const t3Dpoint* p = ExternalPoint(n)) point = *p;
    return;
  }
  if (!PointDefined(n)) {
    point = kEmptyPoint;
    ShowError("ERROR O_3body GetPointLocation Local nPoint number " + IntegerCut5(n) + " " +
              IntegerCut5(NumberPoints));
    return;
  }
  point = CurrentPoints[n];
}

// A result of -1 can mean an undefined point, a point without an identifier, or a part that uses
// external points.
std::int32_t t3Dpart::GetPointID(std::int32_t n) const { return PointDefined(n) ? CurrentPoints[n].ID : -1; }

// Distance between current points 0 and 1, so (0,0,0) and (3,4,0) give 5. Length is a stored
// result: later edits do not refresh it, and ClearPart sets it to 0.
void t3Dpart::ComputeLength() {
  double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
  GetPointLocation(0, x0, y0, z0);
  GetPointLocation(1, x1, y1, z1);
  Length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0));
}

void t3Dpart::StoreBaseValue(std::int32_t k, double value) {
  if (k < 1 || k > 9) {
    platform::ShowMessage(
        platform::Lines({"StoreBaseValue( " + std::to_string(k) + " is NOT defined", "O_3body:  limit is 9"}),
        platform::MessageKind::Error);
    return;
  }
  BaseValue[k - 1] = value;
}

// The 0.0 returned for a bad k looks the same as a stored zero; only the message tells them apart.
double t3Dpart::GetBaseValue(std::int32_t k) const {
  if (k < 1 || k > 9) {
    platform::ShowMessage(
        platform::Lines({"GetBaseValue( " + std::to_string(k) + " is NOT defined", "O_3body: Limit is 9"}),
        platform::MessageKind::Error);
    return 0.0;
  }
  return BaseValue[k - 1];
}

void t3Dpart::StoreReferenceVector(std::int32_t k, double x, double y, double z) {
  if (k == 1 || k == 2) ReferenceVector[k - 1] = {x, y, z};
}

// A k other than 1 or 2 is ignored silently and leaves x, y and z untouched, so the caller should
// set them beforehand.
void t3Dpart::GetReferenceVector(std::int32_t k, double& x, double& y, double& z) const {
  if (k != 1 && k != 2) return;
  const tCoordVector& v = ReferenceVector[k - 1];
  x = v.X;
  y = v.Y;
  z = v.Z;
}
