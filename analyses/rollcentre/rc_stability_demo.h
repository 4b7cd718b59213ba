#pragma once
// How the force application points (FAPs) of the two sides, and with them the moment arm
// between the centre of gravity and the force-based roll centre, move with ride: the ride
// sweep found in the record's results store, a position along it chosen for both sides
// together, one side or the two in opposite senses (roll), and the rear view with each
// side's FAP, the kinematic roll centre where the contact-to-FAP lines cross and the
// change in moment arm as bars.

#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

enum class tStabilityOption { Ride, Right, Left, Roll };

// The run of pure ride rows (roll and steer zero) that ends the results store: its
// lowest and highest ride and their rows, the zero-ride row and its length in rows.
struct tRideRun {
  int LastRow = -1;
  int MinimumPoint = 0, MaximumPoint = 0, ZeroPoint = 0;
  double MinimumRide = 0.0, MaximumRide = 0.0;
  int Length = 3;
  bool Valid = false;
  // Stored from low to high ride (the lowest ride in the earlier row).
  bool Increasing() const { return MinimumPoint < MaximumPoint; }
  int FirstRow() const { return MinimumPoint < MaximumPoint ? MinimumPoint : MaximumPoint; }
  int LastRunRow() const { return MinimumPoint < MaximumPoint ? MaximumPoint : MinimumPoint; }
};

// One side at its chosen row.
struct tStabilitySide {
  double Ride = 0.0, Camber = 0.0, Fap = 0.0;  // FAP height
  double MomentArm = 0.0, Change = 0.0;        // CG height + ride - FAP; its change from zero ride
  std::string ChangeText;                      // "+" before a change that is not negative
};

struct tStabilityDemo {
  // Design points of each side (left Y negated), [0] right and [1] left: A, B, D, E and
  // the contact; the centre of gravity; the tyres.
  struct tCorner {
    t3Dpoint A, B, D, E, Contact;
    double Diameter = 0.0, RimWidth = 0.0;
  };
  tCorner Corner[2];
  t3Dpoint CG;
  bool Metric = false;
  const TSuspensionGeometryRecord* Record = nullptr;

  tRideRun Run;
  double FapAtZero[2] = {0.0, 0.0}, FapAtMinimum[2] = {0.0, 0.0}, FapAtMaximum[2] = {0.0, 0.0};
  int RightPoint = 0, LeftPoint = 0;
  tStabilityOption Option = tStabilityOption::Ride;
  double Scale = 100.0, BarScale = 3.0;
  // What the chosen rows give: both sides, whether they lie in the run, and the
  // kinematic roll centre (where the contact-to-FAP lines cross).
  tStabilitySide Side[2];
  bool PointsValid = false;
  bool KinematicFound = false;
  double KinematicY = 0.0, KinematicZ = 0.0;

  // Loads the record and searches the run; false (and the missing-run message said) when
  // there is no usable run. The chosen rows start at the zero-ride row.
  bool FindRideRun(const TSuspensionGeometryRecord& g);
  void ShowRideRunMissing() const;
  // The slider's span and its position at the zero-ride row.
  int SliderMaximum() const { return Run.Length; }
  int SliderStart() const { return Run.LastRunRow() - Run.ZeroPoint; }
  // The rows for a slider position (0 at the top: the last row of the run).
  void ChoosePoints(int position);
  // The sides at the chosen rows and the kinematic roll centre.
  void ComputeSides();
  // Texts of the data panel: "Minimum at ..." and the FAP columns.
  std::string MinimumText() const, MaximumText() const;
  std::string FapText(bool right, int row) const;

  void DrawStabilityPlot(platform::Canvas& canvas, int width, int height);

private:
  double Value(int row, int element) const;
  tDrawingUnit drawing_;
};
