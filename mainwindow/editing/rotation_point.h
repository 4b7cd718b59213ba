#pragma once
// The chassis rotation point (point 97): where the lower A-arms' front pivots (points 1
// and 101) go when the chassis rolls about the file's rotation point and about an edited
// one, how far the chassis origin moves and the ride that results. Compute > Rotation
// Point shows it in its dialog; only the dialog's Compute writes the edited point back.

#include <functional>

#include "geometry/geometry_record.h"

class tMainWindowHooks;
namespace platform {
class Canvas;
}

inline constexpr int kRotationPoint = 97;

struct tRotationPointAnalysis {
  tGeoPoint R, R0;    // the edited rotation point and the file's
  tGeoPoint AR, AL;   // static points 1 and 101, the left one on its own side
  tGeoPoint CR, CL;   // the solved chassis points 1 and 101
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0;  // roll in degrees; pitch is only shown
  // Results of UpdateRotation.
  tGeoPoint Adjust;   // the movement of the chassis origin
  double EffectiveRide = 0.0;
  tGeoPoint TR, TL;   // the A points turned about R
  tGeoPoint UR, UL;   // the A points turned about R0
};

// The analysis of a record as it opens: R and R0 its point 97, the A and C points.
tRotationPointAnalysis StartRotationPoint(const TSuspensionGeometryRecord& g, double ride, double roll, double pitch);

// The movement of the chassis origin and the turned points for the ride and roll.
void UpdateRotation(tRotationPointAnalysis& a);

// The rear view at the left two thirds of the canvas, the chassis movement ten times
// enlarged at the right third; `track` sets the scale (nothing is drawn but the frame
// when it is not positive).
void DrawRotation(const tRotationPointAnalysis& a, double track, platform::Canvas& canvas);

// The rotation-point dialog on a copy of the current record with the keyboard ride, roll
// and pitch: true when Compute closed it, the copy then holding the new point 97.
using tRotationPointDialog = std::function<bool(TSuspensionGeometryRecord&, double ride, double roll, double pitch)>;

// Compute > "Rotation Point": the dialog; when accepted the file takes the new point,
// and the current file is solved again at one position from the keyboard.
void ComputeRotationPointMenuClick(tMainWindowHooks& hooks, const tRotationPointDialog& dialog);
