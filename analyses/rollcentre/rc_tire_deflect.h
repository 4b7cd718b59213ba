#pragma once
// What tyre deflection does to a solved position. The links stay locked where the solver
// left them; each tyre gets a spring rate, its vertical load deflects it, and the two
// deflected contacts set a new ground plane. Seen from the chassis, its mean height and
// its tilt give the equivalent ride and roll of the deflected car, the camber change, and
// the roll centre where the lines from the deflected contacts through the (unchanged)
// instant centres cross. Reads a copy of the file only; needs its solved upright parts.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// One side, index 0 right and 1 left. A rate that could not be formed is -99.
struct tDeflectSide {
  // Whether the corner closed: one that did not has no solved values (-99) and no
  // points (-99 each), and no ground plane can be set on it.
  bool Closed = true;
  bool CentreFound = true;  // its front-view instant centre was found
  double SpringRate = 0.0, MotionRatio = 0.0, WheelRate = 0.0;
  double RecordTireRate = 0.0;  // the record's tyre rate
  double TireRate = 0.0;        // the rate being tried (the edit)
  double Combined = -99.0, Dynamic = -99.0;
  // The tire's load (-99 where the solver computed none) and the spring's displacement.
  double Load = 0.0, RadiusChange = 0.0, SpringTravel = 0.0, Clearance = 0.0;
  double Camber = 0.0, DynamicCamber = 0.0;
  double Diameter = 0.0, Deflection = 0.0;
  double DynamicClearance = -99.0;  // drawn: the clearance point to the deflected ground
  t3Dpoint UprightN, UprightH;      // the locked upright's N and hub centre
  t3Dpoint Effective;               // the deflected contact
  t3Dpoint DesignN, CurrentN, CurrentH, InstantCentre, ClearancePoint;
  // The same in the chassis' frame of reference (the design N is already in it).
  struct {
    t3Dpoint N, Effective, H, InstantCentre, Clearance;
  } Chassis;
  double StaticRadius() const { return Diameter * 0.5; }
  double DynamicRadius() const { return Deflection == -99.0 ? -99.0 : Diameter * 0.5 + Deflection; }
  // The tire can be deflected: its corner closed with a load.
  bool Loaded() const { return Closed && Load != -99.0; }
};

struct tTireDeflection {
  std::array<tDeflectSide, 2> Sides;
  std::string FileName;
  double Track = 0.0;
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0;  // the solved position; angles in degrees
  bool ClearanceWanted = false;
  bool IncludesDeflection = false;  // the solved position already deflected its tyres
  t3Dpoint RollCentre, ChassisRollCentre;
  // The ground plane's change: mean height and roll (degrees), and the equivalent position.
  double PlaneRise = 0.0, PlaneRoll = 0.0, DynamicRide = 0.0, DynamicRoll = 0.0;
  bool DeflectedCentreFound = false;
  bool RollCentreFound = true;
  // What says a corner did not close, once; empty when both did. Without both, there is
  // no ground plane: its change, the equivalent position and the cambers are -99.
  std::string NotClosed;
  double DeflectedCentreY = 0.0, DeflectedCentreZ = 0.0;  // chassis frame

  // Said, once, when the record has no solved upright parts to lock.
  static bool RefuseUncomputed(const TSuspensionGeometryRecord& g);
  // Everything the dialog reads; the edited rates start as the activation sets them.
  // False without the upright parts.
  bool Load(const TSuspensionGeometryRecord& g);
  // P seen from the chassis: the ride taken out, then the roll and the pitch turned back.
  t3Dpoint ToChassisFrame(const t3Dpoint& P) const;
  void ComputeDeflection();
  // The chassis-frame rear view: design and solved ground, the deflected ground, the lines
  // to the instant centres and both roll centres.
  void DisplayRC(platform::Canvas& canvas, int width, int height);
};
