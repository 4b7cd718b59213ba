#pragma once
// The driver's steering wheel and helmet, placed by the kind of car: in the middle of a
// formula car or sports racer, on the driving side of a sedan or stock car, sized from
// the tire and set from the wheelbase and track. A vehicle type outside 0 to 5 or a tire
// of no size adds nothing and is said once.

#include <cstdint>

#include "views/surface_store.h"

// Vehicle types of the sketch system.
inline constexpr std::int32_t kVehicleNone = 0, kVehicleFormula = 1, kVehicleSedanLeftDrive = 2,
                              kVehicleSedanRightDrive = 3, kVehicleStockCar = 4, kVehicleSportsRacer = 5;

struct tDriverPlace {
  std::int32_t VehicleType = kVehicleNone;
  double TireDiameter = 0.0, Wheelbase = 0.0, Track = 0.0;
};

// The rim, tilted back, as a tube, and three spokes turned by the steering angle
// (degrees); a wheel diameter below 0.1 takes a quarter of the tire's. ID "StrWhl", the
// spokes "Axis".
void CreateSurfaceSteeringWheel(const tDriverPlace& place, std::int32_t DetailLevel, std::int32_t color,
                                double wheelDiameter, double steerAngle, t3DsurfaceDraw& store);

// The helmet: a dome over a shell narrowing to the neck, 0.8 as wide as it is long, a
// visor in front hinged at its side and a stripe, of radius a quarter of the tire's
// diameter. IDs "Helmet", "Visor" and "Hinge".
void CreateSurfaceHelmet(const tDriverPlace& place, std::int32_t DetailLevel, std::int32_t color,
                         t3DsurfaceDraw& store);
