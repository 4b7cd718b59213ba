#pragma once
// The force-based roll and pitch centre of one corner: a unit force of 1000 at the tire
// contact, laterally or fore-aft, stated as a force and its moments about the dialog's
// centre of gravity, run through the member forces of the file's last solution (the
// jacking problem, upright and truck arm); the height of the line of action the links
// give is the force-based roll centre ("LatForce") or pitch centre ("LongForce").
//
// The run takes over the program-wide force options (StoreForces saves them) until
// RestoreOptions gives them back. It works on the open file's solution but never
// changes the file: the centre of gravity is the analysis's own copy, handed to the
// force run as its torque centre, and the force listing is the analysis's own.

#include <array>
#include <string>
#include <vector>

#include "analyses/forces/application_points.h"
#include "core/point3d.h"

class tGeometryUnit;
namespace platform {
class Canvas;
}

enum class tForceCase { Lateral, Braking, Acceleration };

// The turnable 3-D view: elevation and rotation (degrees), scale, view centre X, Y, Z.
struct tForceBasedView {
  enum tValue { Elevation, Rotation, Scale, CentreX, CentreY, CentreZ };
  std::array<double, 6> Values{0, 0, 0.8, 0, 0, 0};

  // A home view by the first four letters of its name, upper-cased ("STAN" also resets
  // scale and centre to the record's units); false for an unknown name, nothing changed.
  bool SetHome(const std::string& name, bool metric);
  // An up-down click: angles by 5 degrees, the scale by 1.5 or 2/3, the centre by 1.
  void Step(tValue value, bool up);
  // The value as its edit shows it (eight characters at most).
  std::string Text(tValue value) const;
  // What the drawing is handed: elevation, rotation, spin 0, centre, scale / 100.
  std::array<double, 7> ViewValues() const;
};

class tForceBasedRollCentre {
public:
  tGeometryUnit* File = nullptr;
  tForceCase Case = tForceCase::Lateral;
  bool LeftSide = false;
  t3Dpoint Centre;  // the analysis's centre of gravity (the file's point 199 at the start)

  // Results of the last computation.
  std::array<double, 6> Input{};  // the input the computation used: X, Y, Z force; XY, YZ, ZX torque
  double LatHeight = -99.0, LongHeight = -99.0;
  std::vector<std::string> Listing;  // "Show Forces: " with the date, then the force list
  // What the application-point comparison is handed for the case in force.
  tApplicationPointInput Comparison;

  // Whether the suspension suits the analysis (a multi-link strut does not).
  bool CanDo() const;
  // Saves the program-wide force options and sets the analysis's own: the chosen side,
  // the jacking problem, the centre as torque centre, upright and truck arm only.
  void StoreForces();
  void RestoreOptions() const;
  // Builds the case's input from the side's contact point and the centre, and the values
  // the comparison is handed, then computes.
  void DefineForceCase();
  // Runs the member forces of the chosen sides and reads the two heights.
  void ComputeAndList();
  // The car in 3-D with the force vectors of one more run drawn over it; view values
  // are elevation, rotation, spin, centre X, Y, Z and scale.
  void Draw3dView(const std::array<double, 7>& view, platform::Canvas& canvas);

private:
  void RunForces(platform::Canvas* canvas);
  std::array<double, 6> defined_{};  // what DefineForceCase built
};
