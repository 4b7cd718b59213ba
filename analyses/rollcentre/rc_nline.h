#pragma once
// The side-view N-line analysis of one corner: the paths of the tyre contact, the locked
// wheel point N and the hub centre from the design position (raised by the ride) to the
// solved one, the line square to each path (its slope), and the paths set against the
// side-view swing arm. An optional chain drive adds a drive and a wheel sprocket, the
// chain run at both positions, the chain-line height at the swing-arm point and the turn
// of the wheel sprocket that the change of run implies. Reads a copy of the file only.
//
// Nothing that could not be formed is shown as a number: a path without vertical change,
// a swing-arm point the solver did not find (or one straight above a point) and a chain
// whose sprockets overlap read -99 and are left out of the drawing.

#include <string>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The sprockets: the drive centre D (Y 0) and the drive and wheel radii.
struct tSprockets {
  t3Dpoint D;
  double Rd = 0.0, Rw = 0.0;
  // The defaults made from a tyre of radius R.
  static tSprockets ForTyre(double R) { return {{-1.5 * R, 0.0, R + 0.375 * R, 0}, R / 6.0, R * 0.25}; }
};

// The straight chain run from the drive sprocket to a wheel sprocket at W, in the X-Z
// plane, on the side where both tangent points lie offset along (sin e, -cos e).
struct tChainRunPoints {
  t3Dpoint Drive, Wheel;
  double Run = -99.0;  // -99 when one sprocket reaches round the other
  bool Valid = false;
};
tChainRunPoints ChainTangent(const tSprockets& s, const t3Dpoint& W);

// The side view of the N-line and the chain drive: fitted to the tyre of radius R on the
// ground, the swing-arm point (when there is one) and the drive sprocket (when drawn), with
// the ground and the swing arm's vertical drawn; the view's X and Z bounds.
struct tSideBounds {
  double XMin = 0.0, XMax = 0.0, ZMin = 0.0, ZMax = 0.0;
};
tSideBounds DrawChainSideFrame(tDrawingUnit& drawing, platform::Canvas& canvas, int width, int height, double R,
                               double scale, const t3Dpoint* svsa, const tSprockets* sprockets);

// A slope (rise per run) as the dialogs write it: per cent and degrees.
std::string SlopeText(double s);

struct tNLinePoint {
  t3Dpoint Design, Solved;  // the design one raised by the ride
  double Slope = -99.0;
  bool Valid = false;
};

struct tNLine {
  bool RightSide = true, ChainOn = false;
  double Ride = 0.0;
  tNLinePoint Contact, N, H;
  // The side's corner closed at the solved position: its solved points exist (else they
  // are the mark and nothing is computed from them).
  bool Closed = false;
  double SvsaX = -99.0, SvsaZ = -99.0;
  bool SvsaFound = false;
  double CasterStatic = -99.0, CasterDynamic = -99.0, R = 0.0;
  double GroundSlope = -99.0, HubSlope = -99.0;  // the swing arm's
  // A swing arm to draw and to carry the chain line to: found, and not straight above.
  bool ArmUsable() const { return SvsaFound && GroundSlope != -99.0 && HubSlope != -99.0; }
  double RotationAngle = 0.0;  // degrees
  tSprockets Sprockets;
  tChainRunPoints DesignRun, SolvedRun;
  t3Dpoint P, M, Q, Q2;  // chain-line point at the swing arm, sprocket mark, rolled marks
  bool PFound = false;
  double GearRotate = -99.0;  // degrees
  double Scale = 100.0;
  bool Computed = false;
  tDrawingUnit Drawing;

  // The two position checks of the activation, each said once when it fails.
  static void CheckPosition(const TSuspensionGeometryRecord& g);
  void ComputeNLine(const TSuspensionGeometryRecord& g);
  void DrawNLine(platform::Canvas& canvas, int width, int height);
};
