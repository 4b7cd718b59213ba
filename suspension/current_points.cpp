/*
 * Resets, fills and lists the numbered current points of a geometry record. Storing a solved
 * position first clears the record, then gathers the model's parts by role and hands them to the
 * report, which does the storing. Listing reads the record's parallel tables (place, count, error,
 * overrule, label) by the same index. The store count governs the rest: the reset uses it to skip
 * work, the listing to skip numbers without a store.
 */
#include "suspension/current_points.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <string>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "suspension/solver_model.h"

namespace {

// One unit of the last decimal that Field10 prints: a discrepancy of 0.00002 is listed, one of
// 0.000004 would print as zero and is left out.
constexpr double kListedDiscrepancy = 0.00001;

std::string Field10(double value) { return CutText(FixedPointText(value, 10, 5), 10); }

std::string PointFields(double x, double y, double z) { return Field10(x) + " " + Field10(y) + " " + Field10(z); }

}  // namespace

namespace {

bool AnyPointStored(const TSuspensionGeometryRecord& Geo) {
  // Eight counts at a time, without a branch: every solved position asks.
  const auto& counts = Geo.CurrentPointCount;
  constexpr std::size_t kBlock = 8;
  int stores = 0;
  std::size_t i = 0;
  // Only full blocks run here, and the loop below takes the remainder: 201 counts make 25 blocks
  // for indexes 0 to 199, which leaves index 200.
  for (; i + kBlock <= counts.size(); i += kBlock) {
    int block = 0;
    for (std::size_t k = 0; k < kBlock; ++k) block |= counts[i + k];
    stores |= block;
  }
  for (; i < counts.size(); ++i) stores |= counts[i];
  return stores != 0;
}

}  // namespace

void ResetCurrentPoints(TSuspensionGeometryRecord& Geo) {
  // All bits 0 is every coordinate 0: cleared as one block at every solved position.
  static_assert(std::is_trivially_copyable_v<tGeoPoint>);
  // sizeof measures the container object itself, so CurrentPoints must hold its points inline, as
  // std::array does.
  std::memset(static_cast<void*>(Geo.CurrentPoints.data()), 0, sizeof(Geo.CurrentPoints));
  // Must follow the clearing, which wipes point 0 as well.
  Geo.CurrentPoints[0] = Geo.Points[0];
  // Label, discrepancy and overrule come only with a store, which counts: without one
  // since the last reset (every position of a sweep but the listed last) they are reset.
  if (!AnyPointStored(Geo)) return;
  Geo.CurrentPointCount.fill(0);
  Geo.CurrentPointError.fill(0.0);
  Geo.CurrentPointOverrule.fill(false);
  for (std::string& label : Geo.CurrentPointLabel) label.clear();
}

void ListCurrentPoints(TSuspensionGeometryRecord& Geo) {
  auto& list = Geo.tListSolved;
  list.emplace_back();
  list.push_back("Verify Current Car points:");
  for (int n = 0; n <= MaxPointNumber; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Point 0 has a place after a reset but no count, so it too is listed only once a part has
    // stored it.
    if (Geo.CurrentPointCount[i] < 1) continue;
    const tGeoPoint& p = Geo.CurrentPoints[i];
    std::string line = IntegerText(n, 3) + " " + PointFields(p.X, p.Y, p.Z) + " " + IntegerText(Geo.CurrentPointCount[i], 3);
    const double error = Geo.CurrentPointError[i];
    line += std::fabs(error) > kListedDiscrepancy && !Geo.CurrentPointOverrule[i] ? "  Error=" + Field10(error) + " " : " ";
    line += GetPointDescription(n) + " " + Geo.CurrentPointLabel[i] + " " +
            (Geo.CurrentPointOverrule[i] ? "Overrule" : "");
    list.push_back(std::move(line));
  }
}

tComputedPointsModel ComputedPointsModel(const TSuspensionGeometryRecord& Geo, const tKinematicModel& m) {
  tComputedPointsModel r;
  // The view borrows the parts: the pointers are null where the model holds no such part, and are
  // valid only while the model keeps it. The contact points below are copied as plain coordinates.
  r.ChassisR = m.pChassisR.get(), r.ChassisL = m.pChassisL.get();
  r.UprightR = m.pUprightR.get(), r.UprightL = m.pUprightL.get();
  r.UpperR = m.pUpperR.get(), r.UpperL = m.pUpperL.get(), r.LowerR = m.pLowerR.get(), r.LowerL = m.pLowerL.get();
  r.SteeringRackR = m.pSteeringRackR.get(), r.SteeringRackL = m.pSteeringRackL.get();
  r.SteerR = m.pSteerR.get(), r.SteerL = m.pSteerL.get(), r.Draglink = m.pDraglink.get();
  r.RearaxleR = m.pRearaxleR.get(), r.RearaxleL = m.pRearaxleL.get(), r.Watts = m.pWatts.get();
  r.Panhard = m.pPanhard.get(), r.PanBend = m.pPanBend.get();
  r.SolidUprightR = m.pSolidUprightR.get(), r.SolidUprightL = m.pSolidUprightL.get();
  r.SpringR = m.pSpringR.get(), r.SpringL = m.pSpringL.get(), r.ShockR = m.pShockR.get(), r.ShockL = m.pShockL.get();
  r.PotenR = m.pPotenR.get(), r.PotenL = m.pPotenL.get();
  r.AntirollR = m.pAntirollR.get(), r.AntirollL = m.pAntirollL.get(), r.Tbar = m.pTbar.get();
  r.ThirdR = m.pThirdR.get(), r.ThirdT = m.pThirdT.get(), r.Monoshock = m.pMonoshock.get();
  r.PivotR = m.pPivotR.get(), r.PivotL = m.pPivotL.get();
  r.Vehicle = m.pVehicle.get();
  r.RightContact = {Geo.RightContactPoint.X, Geo.RightContactPoint.Y, Geo.RightContactPoint.Z};
  r.LeftContact = {Geo.LeftContactPoint.X, Geo.LeftContactPoint.Y, Geo.LeftContactPoint.Z};
  return r;
}

void StoreComputedPoints(TSuspensionGeometryRecord& Geo, const tKinematicModel& model) {
  // The report's first store of a number sets it; left-over counts would turn it into a
  // mere comparison with the previous position.
  ResetCurrentPoints(Geo);
  // Calls the overload that takes the gathered parts, not this function again.
  StoreComputedPoints(Geo, ComputedPointsModel(Geo, model));
}
