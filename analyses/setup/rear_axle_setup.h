#pragma once
// The setup of a solid rear axle: five length changes (links 1 to 4 and the lateral
// link) kept in the setup-change record, and a plan sketch of the axle, its wheels and
// its locating links as the file's last computation placed them, with the changes of
// links 1 and 2 marked along the links. Nothing is computed here: the changes act in
// the main window's setup computation. The geometry record is never changed.

#include <array>
#include <optional>

#include "geometry/geometry_record.h"
#include "geometry/part_position.h"

namespace platform {
class Canvas;
}

inline constexpr int kRearSetupLengths = 5;  // link 1 to 4, then the lateral link

// Where the setup-change record keeps each of the five lengths.
int RearSetupIndex(int k);

// The link ends of the last computation: chassis ends (local 0 lower, 4 upper mount,
// right local 19 the lateral link), axle ends (local 0 lower, 1 upper, right local 6 the
// lateral link).
struct tRearLinkPositions {
  t3Dpoint ChassisR0, ChassisR4, ChassisR19, ChassisL0, ChassisL4;
  t3Dpoint AxleR0, AxleR1, AxleR6, AxleL0, AxleL1;
};
// Empty when the file has no computed rear-axle model.
std::optional<tRearLinkPositions> ReadLinkPositions(const TSuspensionGeometryRecord& record);

struct tRearAxleSetup {
  std::array<double, kRearSetupLengths> Lengths{};
  int Multiplier = 100;  // percent of the sketch's scale

  void ShowLinkValues(const tPartPosition& setup);
  void StoreLinkValues(tPartPosition& setup) const;
  // The up-down: up by half again, down by a third, in whole percents.
  void MultiplierUp() { Multiplier = Multiplier * 15 / 10; }
  void MultiplierDown() { Multiplier = Multiplier * 10 / 15; }
};

// The plan sketch on a W x H canvas: x along the car, y across it, the rear axle a third
// across from the left and the front axle toward the right; `formWidth` sets the scale.
void DrawRearSetup(platform::Canvas& canvas, const TSuspensionGeometryRecord& record, const tRearAxleSetup& setup,
                   const std::optional<tRearLinkPositions>& links, int formWidth);
// The pixel of plan point (x, y) for that sketch.
struct tPlanPixel {
  int X = 0, Y = 0;
};
tPlanPixel RearSetupPixel(double x, double y, double scale, int width, int height);
double RearSetupScale(const TSuspensionGeometryRecord& record, int multiplier, int formWidth);
