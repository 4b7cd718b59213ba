/*
 * Turns a solved position into text lines and numbered points, both kept in the geometry record.
 * WriteHeader empties the listing, so it has to run before any store, since the stores append to
 * the same list. Part stores walk a part's local points and pass those that carry a design number
 * to StoreCurrentPoint, which alone decides whether a value becomes the current point or is only
 * compared with it. The counts, errors and overrule marks it relies on are not reset here.
 */
#include "suspension/computed_points_report.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/text_routines.h"
#include "geometry/design_point_measures.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "geometry/solved_point_lines.h"
#include "suspension/position_failure.h"
#include "suspension/solver_model.h"

namespace {

constexpr int kBarBladePoint = 35;
constexpr int kRotationPoint = 97;
constexpr std::size_t kSourceNameLength = 8;

bool IsBarBlade(int id) { return id == kBarBladePoint || id == kBarBladePoint + kLeftTwinOffset; }

}  // namespace

std::string DynamicPositionText(double ride, double roll, double pitch, double steer) {
  std::string text = "Dynamic:";
  const std::pair<const char*, double> values[] = {{" Ride=", ride}, {" Roll=", roll}, {" Pitch=", pitch},
                                                   {" Steer=", steer}};
  bool any = false;
  for (const auto& [label, value] : values) {
    // Values that would print as nothing are left out; a value that is not a number fails this
    // test and so still appears in the text.
    if (std::fabs(value) < 0.001) continue;
    text += label + TrimLeadingBlanks(RealToText10(value));
    any = true;
  }
  return any ? text : text + " Zero";
}

std::string CheckPointLine(const std::string& label, double x, double y, double z, bool bigZ) {
  // The replacement text is 12 characters wide like the number it stands for, so the columns stay
  // aligned.
  const std::string zText = bigZ && std::fabs(z) > 10000 ? "    Very Big" : FixedPointText(z, 12, 5);
  return PadToWidth(label, 8).substr(0, 8) + FixedPointText(x, 12, 5) + FixedPointText(y, 12, 5) + zText;
}

void tComputedPointsReport::WriteHeader() {
  TSuspensionGeometryRecord& g = record_;
  tStringList& lines = g.tListSolved;
  lines.clear();
  lines.push_back("Computed Points: " + g.Suspension_File_Name);
  lines.push_back(g.Description);
  lines.push_back("Ride height is " + FixedPointText(g.Current_Ride, 10, 3) + "  Roll angle is " +
                  FixedPointText(g.Current_Roll, 10, 3));
  lines.push_back("Pitch_Angle is " + RealToText10(g.Current_Pitch));
  // A corner that did not close stands where it last closed: its points are not this position's.
  if (g.Model)
    for (const int side : {0, 1})
      if (const std::string line = CornerFailureLine(g.Model->Failure, side); !line.empty())
        lines.push_back(line + ": its points below are where it last closed.");
  lines.push_back("Steering System:");
  if (ProgramOptions.SystemSteeringBox) {
    lines.push_back("   SystemSteeringBox is TRUE:  Steering_BoxRatio" + RealToText10(g.Steering_BoxRatio) +
                    RealToText10(g.Steering_Box_Sign));
    if (g.DragLink_Type) {
      // The box divides the steering wheel's angle: 90 degrees at ratio 15 turn the arm 6 degrees,
      // 0.1047 radians with tangent 0.1051, so an arm of 5 with sign 1 lists 0.5255.
      const double a = g.Steer_Angle / g.Steering_BoxRatio;
      const double r = std::numbers::pi * a / 180.0;
      const double t = std::tan(r);
      lines.push_back("   DragLink_Type with Steer_Arm" + RealToText10(g.Steer_Arm));
      lines.push_back("   DragRadian := (Pi/180.0) * Steer_Angle / Steering_BoxRatio");
      lines.push_back("   DragRadian :=" + RealToText10(a) + " degrees" + RealToText10(r) + " radians" + "  tangent" +
                      RealToText10(t));
      lines.push_back("   Steer_Posit := Steering_Box_Sign * Steer_Arm * tan(Radian) =" +
                      RealToText10(g.Steering_Box_Sign * g.Steer_Arm * t));
    } else {
      // Here the ratio multiplies, as travel per full turn: 90 degrees at ratio 2 with sign 1 mean
      // 0.5. Only the rule is listed; the position itself follows below from the record.
      lines.push_back("   Steer_Posit := Steer_Angle * Steering_Box_Sign * Steering_BoxRatio / 360.0");
    }
  } else {
    lines.push_back("   SystemSteeringBox is false: Steering_BoxRatio" + RealToText10(g.Steering_BoxRatio));
  }
  lines.push_back("Steer_Posit is " + RealToText10(g.Steer_Posit) + RealToText10(g.Steer_Angle) + " degrees" +
                  RealToText10(std::numbers::pi * g.Steer_Angle / 180.0) + " radians");
  lines.push_back("Rotation point " + VectorToText10(g.Points[kRotationPoint]));
  g.Dynamic_Text = DynamicPositionText(g.Current_Ride, g.Current_Roll, g.Current_Pitch, g.Steer_Posit);
}

void tComputedPointsReport::StoreCurrentPoint(int number, bool force, const std::string& name, double x, double y,
                                              double z) {
  // Tested before the conversion to an unsigned index, where a negative number would become a huge
  // one.
  if (number < 0 || number > MaxPointNumber) return;
  TSuspensionGeometryRecord& g = record_;
  const auto n = static_cast<std::size_t>(number);
  tGeoPoint& current = g.CurrentPoints[n];
  // The first store wins unless a later one is forced. Unforced stores of one number at X 1.000,
  // 1.002 and 1.001, with equal Y and Z, leave the point at 1.000, the error at 0.002 and the
  // count at 3. A forced store replaces the point without measuring it and leaves the earlier
  // error standing.
  if (force || g.CurrentPointCount[n] == 0) {
    current = {x, y, z};
    if (force) g.CurrentPointOverrule[n] = true;
    g.CurrentPointLabel[n] = name.substr(0, kSourceNameLength);
  } else {
    const double d = PointDistance(current, {x, y, z});
    // A store that is not a number at all is the largest discrepancy there is.
    if (d > g.CurrentPointError[n] || std::isnan(d)) g.CurrentPointError[n] = d;
  }
  ++g.CurrentPointCount[n];
  // The listing's point lines are those that the solved-points listings read back.
  g.tListSolved.push_back(SolvedPointLineText({IntegerText(number, 3), {x, y, z}, " " + GetPointDescription(number)}));
}

void tComputedPointsReport::StorePartPointsExcept(const t3Dpart& part, int skipped, bool force,
                                                  const std::string& name) {
  record_.tListSolved.push_back(part.GetPartName());
  // The end is included: the part gives its highest local index, not a count.
  for (std::int32_t i = 0; i <= part.GetNumberPoints(); ++i) {
    const std::int32_t id = part.GetPointID(i);
    // Blade points pass only while the filter is on and other points only while it is off.
    // Computed points, numbered -1, never pass, which is why -1 can mean that nothing is skipped.
    if (id < 0 || id == skipped || IsBarBlade(id) != barFilter_) continue;
    double x = 0, y = 0, z = 0;
    part.GetPointLocation(i, x, y, z);
    StoreCurrentPoint(id, force, name, x, y, z);
  }
}

void tComputedPointsReport::StorePartPoints(const t3Dpart& part, bool force, const std::string& name) {
  StorePartPointsExcept(part, -1, force, name);
}
