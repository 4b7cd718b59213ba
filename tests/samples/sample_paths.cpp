// The motion paths of the demonstration sets, in inches and degrees: the standard path
// of most sets, the double roll of the roll-centre set and the steering path of the
// Ackermann set. Their metric twins are made at build time like the geometry's.

#include "tests/samples/sample_designs.h"

#include <cmath>

#include "geometry/path_data.h"

namespace {

// The last note of every path; the metric converter rewrites its unit.
constexpr const char* kPathUnitsNote = "Inches and degrees: ride and rack travel in inches, roll and pitch in degrees.";

struct tItem {
  const char* name;
  double ride, roll, steer;
};

void AddItems(tPathData& path, const char* description, std::initializer_list<tItem> items,
              std::initializer_list<const char*> notes) {
  path.Data.Description = description;
  for (const tItem& item : items) path.AddCurrent(0, item.name, item.ride, item.roll, item.steer, 0.0, 0.0, 0.0);
  for (const char* note : notes) path.Notes.emplace_back(note);
}

// Braking, turning in, cornering and powering out of a corner, and back.
void Demo1(tPathData& path) {
  AddItems(path, "Standard demonstration path: braking, cornering and power",
           {{"Zero position", 0.0, 0.0, 0.0},
            {"Full braking", -1.5, 0.0, 0.0},
            {"Braking at turn-in", -1.0, 1.0, 0.3},
            {"Turn-in", -0.5, 2.0, 0.6},
            {"Full cornering", 0.0, 2.5, 0.8},
            {"Roll-on power", 0.5, 1.5, 0.5},
            {"Full power", 1.0, 0.0, 0.0},
            {"Zero position", 0.0, 0.0, 0.0}},
           {"The positions of a lap's corner: ride, roll and rack travel.", kPathUnitsNote});
}

// Two full swings of roll, each way, at the design ride height.
void Rotate2x(tPathData& path) {
  std::vector<tItem> items;
  for (int swing = 0; swing < 2; ++swing) {
    for (int step = 0; step < 12; ++step) {
      // 0, 1.5, 3, 1.5, 0, -1.5, -3, ... in quarter turns of a sine.
      const double roll = 3.0 * std::sin(step * 3.14159265358979323846 / 6.0);
      items.push_back({"Roll", 0.0, std::round(roll * 1000.0) / 1000.0, 0.0});
    }
  }
  path.Data.Description = "Roll-centre demonstration path: two swings of roll each way";
  for (const tItem& item : items) path.AddCurrent(0, item.name, item.ride, item.roll, item.steer, 0.0, 0.0, 0.0);
  path.Notes.emplace_back("Roll from 0 to 3 degrees each way and back, twice, at the design ride height.");
  path.Notes.emplace_back(kPathUnitsNote);
}

// Steering from straight ahead to full lock each way, in quarter-inch steps of the rack.
void DemoAck(tPathData& path) {
  std::vector<tItem> items;
  for (int step = -6; step <= 6; ++step) items.push_back({"Steer", 0.0, 0.0, 0.25 * step});
  path.Data.Description = "Ackermann demonstration path: the rack from lock to lock";
  for (const tItem& item : items) path.AddCurrent(0, item.name, item.ride, item.roll, item.steer, 0.0, 0.0, 0.0);
  path.Notes.emplace_back("The rack from lock to lock in twelve equal steps.");
  path.Notes.emplace_back(kPathUnitsNote);
}

}  // namespace

const std::vector<tSamplePath>& SamplePaths() {
  static const std::vector<tSamplePath> paths{
      {"Demo1.PTH", Demo1},
      {"Rotate2x.PTH", Rotate2x},
      {"DemoAck.PTH", DemoAck},
  };
  return paths;
}
