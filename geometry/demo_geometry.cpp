/*
 * Builds a complete demonstration vehicle in a geometry record by plain assignment: names and
 * notes, then option flags, numeric values and sketch parameters, and last the design points. The
 * points come from tables whose rows carry a right position and, where set, its left twin, which
 * SetPoint stores kLeftTwinOffset higher. The pitmanArm argument sets one option flag and also
 * picks which steering points follow the common table, so the flag and the points agree.
 */
#include "geometry/demo_geometry.h"

#include <array>
#include <optional>

#include "core/trace.h"
#include "geometry/geometry_record.h"

namespace {

// Left twins are stored mirrored, so equal Y values on both sides mean a symmetric pair. Point 1
// has Y 20 on both sides, but its left twin sits at Z 6.5 instead of 6.
struct tDemoPoint {
  int n;
  tGeoPoint right;
  // Rows without a twin leave Points[n + 100] as it was. A row may also name a number above 100
  // directly, as 199 does; it then has no twin of its own.
  std::optional<tGeoPoint> left;  // the twin n + 100, when the demonstration sets it
};

// Points common to both variants; the steering rack (19) and the idler arm (51, 52)
// follow below.
const tDemoPoint kDemoPoints[] = {
    {1, {28, 20, 6}, tGeoPoint{28, 20, 6.5}},
    {5, {2, 19.75, 13.75}, tGeoPoint{2, 19.25, 14.125}},
    {8, {2, 19.75, 19.75}, tGeoPoint{2, 19.25, 20.125}},
    {9, {28, 20, 18}, tGeoPoint{28, 20, 21}},
    {10, {0, 30, 14}, tGeoPoint{0, 30, 14.125}},
    {11, {0, 35, 14}, tGeoPoint{0, 35, 14.125}},
    {12, {0, 30, 0}, tGeoPoint{0, 30, 0}},
    {13, {0, 30, 0}, tGeoPoint{0, 30, 0}},
    {15, {2, 26, 18}, tGeoPoint{2, 26, 18}},
    {16, {0.8, 24.25, 20.5}, tGeoPoint{0.8, 24.25, 20.5}},
    {17, {-0.8, 24.75, 11}, tGeoPoint{-0.8, 24.75, 11}},
    {18, {-4.75, 24.75, 9}, tGeoPoint{-4.75, 24.75, 9}},
    {27, {2, 15, 31}, tGeoPoint{2, 15, 31}},
    {28, {2, 15, 19.5}, tGeoPoint{2, 15, 19.5}},
    {29, {-48, 5.5, 19.75}, tGeoPoint{-2, 5, 14}},
    {30, {2, 5, 14}, tGeoPoint{2, 5, 14}},
    {31, {0, 8, 18}, tGeoPoint{0, 8, 18}},
    {32, {0, 9, 14}, tGeoPoint{0, 9, 14}},
    {33, {-10, 20, 20}, tGeoPoint{-10, 20, 20}},
    {34, {-10, 0, 20}, tGeoPoint{-10, 0, 20}},
    {35, {0, 21, 20}, tGeoPoint{0, 21, 20}},
    {36, {0, 21, 14}, tGeoPoint{0, 21, 14}},
    {37, {-60, 0, 18}, std::nullopt},
    {38, {-10, 0, 14}, std::nullopt},
    {41, {0, 30, 5}, tGeoPoint{0, 30, 5}},
    {61, {2, 22, 31.5}, tGeoPoint{2, 22, 31}},
    {62, {0, 24, 19.5}, tGeoPoint{0, 24, 19.5}},
    {71, {7.5, -23.25, 10.25}, std::nullopt},
    {72, {9.5, 19.875, 10.75}, std::nullopt},
    {199, {50, 0, 15}, std::nullopt},
};

// For the rack, point 19 lies 5 from the centre line on each side, since the left Y is mirrored.
const tDemoPoint kRackPoint = {19, {-4.75, 5, 9}, tGeoPoint{-4.75, 5, 9}};
// Here the two ends of point 19 lie on the same side of the car: the right one at Y -8, and the
// left one, stored as 12, at a true Y of -12. Points 51 and 52 at Y -10 lie midway between them.
const tDemoPoint kPitmanArmPoints[] = {
    {19, {-4.75, -8, 9}, tGeoPoint{-4.75, 12, 9}},
    {51, {2, -10, 10.75}, std::nullopt},
    {52, {-2, -10, 4.75}, std::nullopt},
};

// point.n must be a valid index, and so must its twin's number when a left position is given;
// neither is checked.
void SetPoint(TSuspensionGeometryRecord& g, const tDemoPoint& point) {
  g.Points[static_cast<std::size_t>(point.n)] = point.right;
  if (point.left) g.Points[static_cast<std::size_t>(point.n + kLeftTwinOffset)] = *point.left;
}

// The record's rows count from 1 and the array from 0, so values[0] lands in row[1]. All six
// columns are written, leaving nothing of the old row.
void SetRow(OneBased<double, 6>& row, const std::array<double, 6>& values) {
  for (int column = 1; column <= 6; ++column) row[column] = values[static_cast<std::size_t>(column - 1)];
}

}  // namespace

// A record already in use would keep whatever is not named here: point 2 is in no table, and
// points 51 and 52 from a pitman-arm fill would outlive a later rack fill.
void DemoSolidAxleSteer(TSuspensionGeometryRecord& g, bool pitmanArm) {
  Trace("Geo_Demo  DemoSolidAxleSteer");
  g.Suspension_File_Name = "Untitled";
  g.Original_File_Name = "Untitled";
  g.Description = "Four-link solid rear axle";
  // The note lines are addressed from 1; lines after the sixth are not touched.
  g.Data_Description[1] = "This FourLinkRearDemo file has four links to a solid rear-axle.";
  g.Data_Description[2] = "This is like a Trans-Am rear suspension.";
  g.Data_Description[3] = "A Panhard rod is used as a lateral locating device.";
  g.Data_Description[4] = "";
  g.Data_Description[5] = "The springs and shocks are attached to the rearaxle.";
  g.Data_Description[6] = "There is a Driveshaft rather than halfshafts.";
  g.OldFormatFile = false;

  // Type line.
  g.Suspension_Type = 18;
  g.MacPherson_Type = false, g.Truckarm_Type = false, g.RearAxle_Type = true, g.WattsPivot_Type = false;
  g.DragLink_Type = false, g.Want_Separate_Shock = true, g.TwistAxle_Type = true, g.DoubleCrank_Type = false;
  g.RockerSteer_Type = false, g.Save_Separate_Shock = true, g.NoLateral_Type = false;
  // Want1 line.
  g.Metric_Units = false, g.Want_Spring = true, g.Want_Shock = true, g.Want_Data_Pot = false;
  g.Want_Swaybar = false, g.Want_Shock_Pivot = false, g.Want_Halfshaft = false, g.Want_Clearance = true;
  // The two sides really differ, for example in the height of point 1 and in tire diameter, so the
  // record is marked asymmetric.
  g.Want_Asymmetric = true, g.Want_Third_Spring = false, g.TrailingLink_Type = false, g.FiveLink_Type = false;
  // Want2 line.
  g.Want_Monoshock = false, g.FiveLinkUpper_Type = false, g.FiveLinkLower_Type = false;
  g.MultiLinkStrut_Type = false, g.TrailingArm_Type = false, g.Inboard_Drive_Right = false;
  g.Inboard_Drive_Left = false, g.SteerLink_Type = -1, g.Want_Chassis_Tubes = false;
  // Must follow the same argument as the choice of steering points at the end of this function.
  g.PitmanArm_Type = pitmanArm, g.Want_CrossRocker = false, g.TorqueArm_Type = false;
  // Want3 line.
  g.BendAxle_Type = false, g.SolidAxle_Steer = true, g.Attach_CrossTie = 0;
  // Attach line.
  g.Attach_Tierod = 8, g.Attach_Spring = 9, g.Attach_Shock = 9, g.Attach_Poten = 0;
  g.Attach_Swaybar = 0, g.Attach_Push_Pull = 0, g.Sketch_Vehicle = 2, g.Attach_Extra = -1;
  g.WattsOnAxle_Type = false, g.NoSteering_Type = false, g.Want_Ubar = false, g.Want_Tbar = false;
  // Derived from Sketch_Vehicle, so it has to come after that assignment; with 2 it becomes true.
  g.Want_Sketch = g.Sketch_Vehicle > 0;

  // Value lines.
  g.Track_Loaded = 60, g.Tire_Diameter_Loaded = 28, g.Rim_Width_Loaded = 9.5;
  // These values match the point tables: half the track of 60 is the Y of 30 at points 10, 12 and
  // 13, and half of 28.25 is the 14.125 height of the left twins of points 10 and 11, against 14
  // on the right. Change them together.
  g.Track_Unload = 60, g.Tire_Diameter_Unload = 28.25, g.Rim_Width_Unload = 9.5;
  g.Camber_Setting_Loaded = 0, g.Toe_Setting_Loaded = 0, g.Toe_Inch_Setting_Loaded = 0;
  g.Camber_Setting_Unload = 0, g.Toe_Setting_Unload = 0, g.Toe_Inch_Setting_Unload = 0;
  g.Wheelbase = 110, g.Wheelbase_Offset = 0, g.Toe_Inch_Span = 28;
  g.Pitch_Origin_2 = 0, g.Pitch_Origin_1 = 0, g.Tire_Aspect_Ratio = 40;
  // The span of 4 at 0.1 makes 40 steps; the roll and steer ranges below have the same length and
  // step.
  g.Ride_Start = -2, g.Ride_Finish = 2, g.Ride_Delta = 0.1, g.Ride_Value = 0;
  g.Wheel_Offset_Loaded = 0, g.Wheel_Offset_Unload = 0;
  g.Roll_Start = 0, g.Roll_Finish = 4, g.Roll_Delta = 0.1, g.Roll_Value = 0;
  g.Side_Extra_Loaded = 0, g.Side_Extra_Unload = 0;
  g.Steer_Start = 0, g.Steer_Finish = 4, g.Steer_Delta = 0.1, g.Steer_Value = 0;
  g.Wheel_Spacer_Loaded = 0, g.Wheel_Spacer_Unload = 0;
  g.Tire_Stiffness_Left = 0, g.Tire_Stiffness_Right = 0, g.Steering_BoxRatio = 0;
  g.Wheelbase_Loaded = 0, g.TireBottom_Loaded = 0, g.TireBottom_Unload = 0;
  g.Steering_Box_Sign = 1.0;
  g.Tire_Deflection_1 = g.Tire_Deflection_2 = 0.0;
  g.Tire_Deflection_Option = false;
  g.Corner_Weight_Left = 500, g.Corner_Weight_Right = 500;
  g.Unsprung_Weight_Left = 50, g.Unsprung_Weight_Right = 50, g.Propor_Tierod = 85;

  // Fixture values (all zero, so the wheel offsets and spacers agree) and sketch parameters.
  g.Fixture_Values_Present = true;
  // The flag above declares these rows present, and SaveCurrentCarFile writes them whenever it is
  // set, so they are cleared rather than left with old contents.
  for (auto& row : g.FIX_Extra) row = {};
  SetRow(g.SKP[1], {12, 6, 4, 1, 0.75, 0.6});
  SetRow(g.SKP[2], {0.5, 0.75, 1.75, 2, 2, 0});
  SetRow(g.SKP[3], {4, 2, 0.5, 0.3, 1.5, 0.5});
  SetRow(g.SKP[4], {0.3, 0.2, 1.5, 1, 0.5, 0});
  SetRow(g.SKP[5], {12, 3, 3, 2, 6, 2});
  SetRow(g.SKP[6], {3, 12, 0, 0, 0.75, 0.6});
  SetRow(g.SKP[7], {0, 0, 0, 0, 0, 0});
  SetRow(g.SKP[8], {0, 0, 0, 0, 0, 0});
  g.Fixture_Ready_Right = g.Fixture_Ready_Left = false;

  // No jig parts.
  g.Have_PitmanArm = g.Have_RightFix = g.Have_LeftFix = false;
  g.Have_RightLower = g.Have_RightUpper = g.Have_LeftLower = g.Have_LeftUpper = false;
  g.Have_RightPushPull = g.Have_RightBellCrank = g.Have_LeftPushPull = g.Have_LeftBellCrank = false;
  g.Have_RightDragLink = g.Have_LeftDragLink = g.Have_DragLinkCross = false;
  g.Have_RearAxleJig = g.Have_RearRightJig = g.Have_RearLeftJig = false;
  g.Have_JigPartOne = g.Have_JigPartTwo = g.Have_JigExtraOne = g.Have_JigExtraTwo = false;

  // Point 19 is missing from the common table, so one of the two branches below has to supply it.
  for (const auto& point : kDemoPoints) SetPoint(g, point);
  if (pitmanArm) {
    for (const auto& point : kPitmanArmPoints) SetPoint(g, point);
  } else {
    SetPoint(g, kRackPoint);
  }
}
