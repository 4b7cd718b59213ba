#pragma once
// The cars the sample designs start from, shared by the templates and the
// demonstrations: the values of each kind of car and the arms or links it is built on.
// Each base sets only its own points; the design adds the rest.

#include <string>
#include <vector>

#include "geometry/geo_point.h"
#include "tests/samples/sample_design_kit.h"

struct TSuspensionGeometryRecord;

namespace sample_design {

// Fronts (independent_fronts.cpp).
tDesignValues SportsCar(const char* description, std::vector<std::string> notes);
void SportsCarArms(TSuspensionGeometryRecord& g);  // short-long A-arms, rack ahead of the axle
tDesignValues FormulaCar(const char* description, std::vector<std::string> notes);
void FormulaCarArms(TSuspensionGeometryRecord& g);
// A bell crank turning about `axis` through `centre`, its rod end and spring end 3 in out
// along the two arm directions.
void BellCrank(TSuspensionGeometryRecord& g, const tGeoPoint& centre, const tGeoPoint& axis, const tGeoPoint& rodArm,
               const tGeoPoint& springArm);
void SpringAlongTheTub(TSuspensionGeometryRecord& g);  // coil-over forward from the crank's spring end
tDesignValues Saloon(const char* description, std::vector<std::string> notes);
void StrutAndRack(TSuspensionGeometryRecord& g);  // strut, spring on it, rack behind the axle
tDesignValues StockCar(const char* description, std::vector<std::string> notes);
void StockCarArms(TSuspensionGeometryRecord& g);
void DragLinkSteering(TSuspensionGeometryRecord& g);

// Independent rears (independent_rears.cpp).
tDesignValues FormulaRear(const char* description, std::vector<std::string> notes);
void FormulaRearArms(TSuspensionGeometryRecord& g);
void ToeLinkOnChassis(TSuspensionGeometryRecord& g);
tDesignValues SaloonRear(const char* description, std::vector<std::string> notes);

// Live axles (solid_axles.cpp).
tDesignValues SaloonAxle(const char* description, std::vector<std::string> notes);
void LowerLinksAndSprings(TSuspensionGeometryRecord& g);
void PanhardRod(TSuspensionGeometryRecord& g);

}  // namespace sample_design
