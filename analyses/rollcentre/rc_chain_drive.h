#pragma once
// The chain drive of the N-line analysis explained in side view: the solved hub swung
// about the side-view swing-arm point by a ride of its own, and for both hub positions the
// chain run between the sprockets, the chain length made of the two wraps and the run,
// the turn of the wheel sprocket the change of length implies, and where the chain line
// meets the bisector of the contact mark's movement. Reads a copy of the file only. A
// side whose corner did not close, or whose swing-arm point the solver did not find,
// computes nothing (its values N/A) until the user types a swing-arm point of his own.

#include <string>

#include "analyses/rollcentre/rc_nline.h"
#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// One chain position: its tangent points, the chain angle (degrees), the drive wrap, the
// straight run, the wheel wrap and their total; -99 when the sprockets overlap.
struct tChainPosition {
  tChainRunPoints Points;
  double Angle = -99.0, DriveWrap = -99.0, Run = -99.0, WheelWrap = -99.0, Total = -99.0;
  double DriveLength = -99.0;  // from the drive centre to the hub
};

struct tChainDrive {
  std::string FileName;
  bool RightSide = true;
  double Ride = 0.0;  // the swing of the hub: the moved hub aims at the point r below H
  t3Dpoint H, C;      // the solved hub and contact
  double SvsaX = 0.0, SvsaZ = 0.0, ArmLength = 0.0, R = 0.0;
  bool Closed = true;      // the side's corner closed: its hub and contact exist
  bool SvsaFound = false;  // a swing-arm point to swing about (the solver's or a typed one)
  tSprockets Sprockets;
  t3Dpoint Hm, Qr;  // the moved hub and the rolled contact mark
  tChainPosition Reference, Moved;
  double Rotation = 0.0;      // of the wheel sprocket, radians
  double GearRotate = -99.0;  // degrees, as the last ComputeChain set it
  t3Dpoint P;
  bool PFound = false;
  double Scale = 100.0;
  bool Computed = false;
  tDrawingUnit Drawing;

  // The chosen side's solved hub, contact and swing-arm point, then the chain.
  void LoadSide(const TSuspensionGeometryRecord& g);
  // One chain position, kept as the reference or the moved one; the straight run.
  double ChainRun(const t3Dpoint& hub, bool moved);
  // The hub swung by the ride, the moved chain and the rolled contact mark.
  void MoveRide();
  void ComputeChain();
  void DrawChainDrive(platform::Canvas& canvas, int width, int height);
  // The heights at x1 and x2 of the bisector of the contact mark's movement from C to Qr;
  // level when the mark hardly rose.
  static void ContactBisector(const t3Dpoint& C, const t3Dpoint& Qr, double x1, double x2, double& z1, double& z2);
};
