#pragma once
// What the decorative solids (the stock-car and formula body shells, the frame and roll
// cage) share: the vehicle sizes a shell is built from and the check that a placed shell
// part holds every point its panels are made of.
//
// A shell is decoration: when its sizes or points are unusable it is left out with one
// message (a line of the trace while a paint is in progress), and the rest of the model is
// drawn as usual. The fixed shells are tables in inches, drawn in the unit of the file
// they are drawn for, whatever unit the program shows its figures in.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "body/rigid_part.h"

// The length unit of the file a fixed shell is drawn for.
enum class tShellUnits { Inches, Millimetres };
// The unit of a file by its own units flag (the sketch's SketchMillimetres).
inline tShellUnits ShellUnitsOf(bool metricFile) { return metricFile ? tShellUnits::Millimetres : tShellUnits::Inches; }
// Lengths of the unit in one inch of a shell's table.
inline double LengthsPerInch(tShellUnits units) { return units == tShellUnits::Millimetres ? 25.4 : 1.0; }

// The sizes of the right side that a body follows (model length unit).
struct tVehicleSize {
  double TireDiameter = 0.0;  // D
  double HalfTrack = 0.0;     // HT
  double TireWidth = 0.0;     // W
  double Wheelbase = 0.0;     // WB
};

// Every shell part begins with three reference points: the origin, a point along X and
// one above it.
inline constexpr std::int32_t kShellReferencePoints = 3;

// Releases the caller's part and makes it anew with the given capacities, its reference
// points defined.
void RemakeShellPart(std::unique_ptr<t3Dpart>& part, std::string_view name, std::int32_t maxLine,
                     std::int32_t maxPoint);

// The placed points 0 to lastPoint of a shell part. False, with one message naming the
// routine and saying that the shape ("body", "frame") is left out, when the part lacks one
// of them or one is not a number; an empty part gives false without a message (its builder
// has said why it was left out).
bool ReadShellPoints(const t3Dpart* part, std::int32_t lastPoint, std::string_view routine, std::string_view shape,
                     std::vector<t3Dpoint>& points);
