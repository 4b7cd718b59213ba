/*
 * Fills a sketch table with standard sizes and, separately, lifts a tire's drawing sizes to
 * minimums that grow with the tire. Both functions write into the caller's data: the first
 * overwrites entries, the second raises them and leaves larger values alone. Calling the second
 * again for the same tire changes nothing more.
 */
#include "geometry/sketch_parameters.h"

#include <string>

#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

// Standard sketch parameters p0 to p35 in inches for option 1, options 2 and 3, and
// option 4; p11 and p23 are not set (negative marks them).
struct tSketchRow {
  double option1, option2and3, option4;
};
constexpr double kKeep = -1.0;
constexpr std::array<tSketchRow, 36> kStandardSketch{{
    {8, 8, 14},        {6, 6, 7},          {4, 4, 3},          {0.75, 1, 1.75},   {0.5, 0.75, 1},
    {0.4, 0.6, 0.75},  {0.3, 0.5, 0.5},    {0.5, 0.75, 1},     {1, 1.75, 1.75},   {2, 2, 2},
    {1, 2, 2},         {kKeep, kKeep, kKeep}, {3, 4, 4},       {2, 2, 2},         {0.5, 0.5, 0.5},
    {0.3, 0.3, 0.3},   {1, 1.5, 1.5},      {0.5, 0.5, 0.75},   {0.3, 0.3, 0.5},   {0.2, 0.2, 0.2},
    {1.5, 1.5, 1.5},   {1, 1, 1},          {0.5, 0.5, 0.5},    {kKeep, kKeep, kKeep}, {10, 12, 12},
    {2, 3, 3},         {3, 3, 3},          {2, 2, 2},          {6, 6, 6},         {1, 2, 2},
    {2, 3, 3},         {8, 12, 12},        {1, 2, 2},          {1, 2, 2},         {0.5, 0.75, 1},
    {0.4, 0.6, 0.75},
}};

void RaiseTo(double& value, double minimum) {
  if (minimum > value) value = minimum;
}

}  // namespace

void SetStandardSketchParms(tSketchTable& sketch, double& aspectRatio, bool metric, int option) {
  if (option < 1 || option > 4) {
    platform::ShowMessage(
        platform::Lines({"SetStandardSketchParms has unknown option " + std::to_string(option), "O_GeoTyp"}),
        platform::MessageKind::Error);
    return;
  }
  // Metric sizes use 25 to the inch, so p0 of option 1 goes from 8 to 200.
  const double scale = metric ? 25.0 : 1.0;
  aspectRatio = option == 1 ? 30.0 : 55.0;
  for (int p = 0; p < 36; ++p) {
    const tSketchRow& row = kStandardSketch[static_cast<std::size_t>(p)];
    const double value = option == 1 ? row.option1 : option == 4 ? row.option4 : row.option2and3;
    // The exact comparison works because the table holds kKeep itself. It is made on the unscaled
    // value, since metric scaling would turn -1 into -25.
    if (value == kKeep) continue;
    SolidModelSize(sketch, p) = scale * value;
  }
}

std::array<double, 11> GetTireSolidDimensions(TSuspensionGeometryRecord& record, int side) {
  const bool right = side <= 1;
  const double diameter = right ? record.Tire_Diameter_Loaded : record.Tire_Diameter_Unload;
  const double rimWidth = right ? record.Rim_Width_Loaded : record.Rim_Width_Unload;
  auto& skp = record.SKP;

  RaiseTo(skp[1][2], diameter * 0.1);
  RaiseTo(skp[1][3], rimWidth * (right ? 0.1 : 0.25));
  // Must follow the raising of [1,2], whose final value it uses: a diameter of 25 brings [1,2] to
  // at least 2.5 and so [1,1] to at least 5.
  RaiseTo(skp[1][1], 2 * skp[1][2]);

  const double g = diameter * 0.01;
  for (double* value : {&skp[1][4], &skp[1][5], &skp[1][6], &skp[2][1], &skp[2][2]}) RaiseTo(*value, g);
  for (double* value : {&skp[2][4], &skp[2][5]}) RaiseTo(*value, 2 * g);

  // The sidewall height is a percentage of the rim width: width 10 and aspect ratio 30 give 3.
  return {rimWidth * record.Tire_Aspect_Ratio * 0.01,
          skp[1][1], skp[1][2], skp[1][3],
          skp[1][4], skp[1][5], skp[1][6], skp[2][1], skp[2][2], skp[2][4], skp[2][5]};
}
