#pragma once
// How the drive shaft of a live rear axle sits at the file's solved position: its chassis
// and axle ends, its side-view inclination, its static and current length, and the
// fore-aft tilt ("caster") of each axle end, with a side-view sketch of the car. Reads
// the record copy and its solved model; nothing is written back.

#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tDriveshaftReport {
  std::vector<std::string> Lines;
  t3Dpoint I, J;                               // chassis end, axle end
  t3Dpoint RightN, RightH, LeftN, LeftH;       // locked-wheel point and hub centre of each axle end
  double RightDX = 0.0, LeftDX = 0.0;          // H.X - N.X
  double RightCaster = 0.0, LeftCaster = 0.0;  // degrees, positive with H rearward of N
  double StaticLength = 0.0, Length = 0.0, Plunge = 0.0, Inclination = 0.0;
  bool Computed = false;
};

// Whether the drive-shaft analysis applies: a live rear axle with its drive shaft.
bool HasDriveshaft(const TSuspensionGeometryRecord& g);

tDriveshaftReport DriveshaftReport(const TSuspensionGeometryRecord& g);

// The side view of the car with the shaft and the right axle end's caster line, at
// `multiple` per cent (at 100 the wheelbase spans half the box). A wheelbase of 0 or less
// gives the frame and the texts only.
void DrawDriveshaft(const TSuspensionGeometryRecord& g, const tDriveshaftReport& report, long long multiple,
                    platform::Canvas& canvas);
