#pragma once
// The drive angles of a live rear axle located by an upper and a lower link on each side:
// per side the side-view instant centre of the links, static and in the computed
// position, the drive angle of the line from the hub centre to it, the fore-aft moves it
// predicts for the chassis' vertical move, where the links meet the axle line, the axle's
// spin, and the rear steer from the two contact points' fore-aft moves. Side and plan
// views on a platform::Canvas; no Qt.

#include <array>
#include <string>

#include "analyses/axles/four_bar.h"
#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace axles {

struct tDriveSide {
  enum { E, A, S, T, H, C };
  std::array<t3Dpoint, 6> Static{}, Current{};
  double Diameter = 0, RimWidth = 0;
  // The links' side-view crossing (Y of the contact point); parallel links have none.
  tCentre StaticIC, CurrentIC;
  double Vertical = 0;  // the chassis points' mean vertical move
  double StaticSlope = -99, DynamicSlope = -99, StaticAngle = -99, DynamicAngle = -99;  // angles in degrees
  double StaticEstimate = -99, DynamicEstimate = -99, AverageEstimate = -99;
  // Along the axle from this hub centre (0) to the other (1), where the links meet it at
  // hub height; -99, and no attach points, where that cannot be found.
  double Proportion = -99;
  bool AttachValid = false;
  t3Dpoint StaticAttach, DynamicAttach;
  double Spin = 0;  // degrees, static less current
  double ContactMove = 0;
};

struct tDriveAngle {
  tDriveSide Right, Left;
  // The axle closed at the solved position; else its solved figures are N/A and
  // NotClosed says where it did not close.
  bool Closed = true;
  std::string NotClosed;
  double Steer = 0;  // degrees
  t3Dpoint Min, Max;
  double Multiple = 100;
  bool Details = false;
  bool Metric = false;  // the file's lengths are millimetres
};

void LoadDriveAngle(const TSuspensionGeometryRecord& record, tDriveAngle& drive);
void ComputeDriveAngle(tDriveAngle& drive);
// The right side's links for the four-bar: X and Z of static A, E, T, S, then current.
std::array<double, 16> FourBarInputs(const tDriveAngle& drive);
// The four texts that explain the steps.
std::array<std::string, 4> DriveAngleHelpTexts(const tDriveAngle& drive);
// The arrow after a move: forward (code) from 0.0005, backward (code) below -0.0005.
std::string MoveArrow(double move, char forward, char backward);

void DrawDriveSideView(const tDriveAngle& drive, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);
void DrawDrivePlanView(const tDriveAngle& drive, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);

}  // namespace axles
