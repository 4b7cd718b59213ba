#pragma once
// What the sketch of the solved vehicle draws: the program-wide sketch options the
// geometry control dialog sets (mode, body type, eye-candy level, grid, frame, strip
// pixels) and one item per part group with its level and colour number. Owner: the
// geometry control dialog; the sketch only reads them.
// Reset() gives the start state: sketch off, every item at level 0, grid size 10.

#include <cstdint>

// Levels of a sketch item, as the dialog lists them.
enum class tSketchLevel : std::int32_t { None = 0, LinesOnly = 1, TwoD = 2, Solid = 3 };

struct tSketchItem {
  std::int32_t Level = 0;
  std::int32_t Colour = 0;  // colour number 0..39
  // Levels 1 and 2 draw the line sketch alike.
  bool Lines() const { return Level == 1 || Level == 2; }
  bool Solid() const { return Level == 3; }
  // The option string's form: level x 40 + colour number.
  static tSketchItem FromOption(std::int32_t value);
  std::int32_t ToOption() const { return Level * 40 + Colour; }
};

struct tSketchSettings {
  std::int32_t Mode = 0;         // "Sketch": below 1 nothing is drawn
  std::int32_t VehicleType = 1;  // "Vehicle": body type of the chassis sketch
  std::int32_t Candy = 0;        // "SkCandy": 1 or more enables roof and chassis
  bool Grid = false;             // "Grid"
  std::int32_t GridSize = 10;    // "Size"
  bool Frame = false;            // "Frame": the roll-centre mark follows the ride
  bool StripPixels = false;

  tSketchItem Ground, Tire, Rim, Clear, Upright, Steering, DragLink, RearAxle, TruckArm, Panhard, Spring, Shock, Bar,
      Plunge, Roof, Helmet, Chassis;

  void Reset() { *this = tSketchSettings{}; }
};

extern tSketchSettings SketchSettings;
