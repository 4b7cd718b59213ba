#include "tests/samples/sample_designs.h"

#include <cmath>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"

namespace {

// The value a coordinate reads back as from the file's three decimals.
double FileValue(double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

const std::vector<tSampleDesign>& SampleDesigns() {
  static const std::vector<tSampleDesign> designs = [] {
    std::vector<tSampleDesign> all;
    for (auto family : {IndependentFrontDesigns, IndependentRearDesigns, SolidAxleDesigns, FrontDemonstrationDesigns,
                        RearDemonstrationDesigns})
      for (const tSampleDesign& design : family()) all.push_back(design);
    return all;
  }();
  return designs;
}

TSuspensionGeometryRecord BuildSampleDesign(const tSampleDesign& design) {
  tGeometryUnit unit;
  unit.Init(false);
  auto& g = unit.Geometry();
  design.build(g);
  // The solver writes them the same way before it builds its model. Kept to the file's
  // three decimals, the record is exactly what its file carries.
  unit.UpdateHubPoints();
  for (int n : {10, 11, 12, 13}) {
    for (tGeoPoint* point : {&g.Points[static_cast<std::size_t>(n)],
                             &g.Points[static_cast<std::size_t>(n + kLeftTwinOffset)]})
      *point = {FileValue(point->X), FileValue(point->Y), FileValue(point->Z)};
  }
  TSuspensionGeometryRecord record = g;
  unit.Done();
  return record;
}

std::string SampleSourcePath(const std::string& fileName) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + fileName; }
