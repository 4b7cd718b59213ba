#pragma once
// How caster and kingpin inclination follow the lower A-arm's swing: the lower arm turned
// about its pivot axis one degree at a time, the upper arm turned about its own until the
// ball joints are their design distance apart, and the line between them measured. The
// arms in a side or rear view and the chosen angle plotted against the lower-arm angle.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/jig_records.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

enum class tGainView { Caster = 0, Kingpin = 1 };

class tCasterGain {
public:
  static constexpr int kFirst = -90, kLast = 90;  // the whole lower angles a sweep can hold

  // Takes the side's design points; the left corner as the file keeps it, on the right
  // side's half of the car, so that both sides use the right side's signs. Resets both
  // ranges, solves the current position and sweeps.
  void Load(const TSuspensionGeometryRecord& g, bool left);
  // The current lower angle (any value; the sweep is not run again).
  void SetLower(double angle);
  // Accepted within -90 < min <= 0 and 0 <= max <= 90; an accepted bound sweeps again.
  bool SetMinimum(double value);
  bool SetMaximum(double value);

  int SweepFirst() const;  // the rounded bounds (half to even)
  int SweepLast() const;

  struct tStep {
    bool Valid = false;
    double Caster = 0.0, Kingpin = 0.0;
    t3Dpoint Lower{}, Upper{};
  };
  const tStep& Step(int angle) const { return steps_.at(static_cast<std::size_t>(angle - kFirst)); }

  // The current position.
  double Lower = 0.0, Minimum = -30.0, Maximum = 30.0;
  double Upper = 0.0, UpperStart = -80.0, UpperEnd = 80.0;
  bool Solved = false, Valid = false;
  double Caster = 0.0, Kingpin = 0.0;
  t3Dpoint LowerBJ{}, LowerBJMin{}, LowerBJMax{}, UpperBJ{}, UpperBJStart{}, UpperBJEnd{};
  double DesignDistance = 0.0;
  double CasterMin = 0.0, CasterMax = 0.0, KingpinMin = 0.0, KingpinMax = 0.0;
  // The side's design points A, B, C, D, E, F, S, T, H, K, N and tyre.
  t3Dpoint A{}, B{}, C{}, D{}, E{}, F{}, S{}, T{}, H{}, K{}, N{};
  double TireDiameter = 0.0, TireWidth = 0.0, Camber = 0.0;

  void DrawArms(tGainView view, double multiple, bool metric, platform::Canvas& canvas) const;
  void DrawPlot(tGainView view, bool metric, platform::Canvas& canvas) const;

private:
  void ProcessLower();
  void ProcessUpper();
  // Solves the upper arm for the current lower ball joint; true when a solution was found.
  bool Evaluate();
  void Sweep();

  tJigPart lowerJig_{}, upperJig_{};
  std::array<tStep, kLast - kFirst + 1> steps_{};
};

// The degrees of the line dx over dz: 0 for a vertical line, 90 or 270 for a level one.
double GainAngle(double dx, double dz);
