// The current-car file: the geometry file layout of version 03, with the vehicle in
// its last solved position. Points are the current positions with the fore-aft origin
// moved to the right tire's contact point; track, camber and toe come from the last
// computed result vector.

#include <algorithm>
#include <array>
#include <string>

#include "core/file_header.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/trace.h"
#include "geometry/current_car_file.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_option_fields.h"
#include "platform/messages.h"

namespace {

using Record = TSuspensionGeometryRecord;

// Result-vector variables used: camber, toe steer and scrub of each side.
constexpr int kCamberRight = 3, kCamberLeft = 4, kToeRight = 5, kToeLeft = 6, kScrubRight = 9, kScrubLeft = 10;

const std::string kLead(5, ' ');

std::string ValueLine(const std::array<double, 6>& values) {
  std::string line = kLead;
  for (const double value : values) AppendField(line, RealToText10(value));
  return line;
}

// Version 3's option lines: each takes its leading fields from the table and fills the
// rest; the Want1 line carries the asymmetry of the call. There is no Want3 line.
struct tCurrentCarOptionLine {
  tOptionLine line;
  const char* step;
  int fields;
  std::int32_t filler;
};
constexpr tCurrentCarOptionLine kOptionLines[] = {{tOptionLine::Type, "Type", 11, -1},
                                                  {tOptionLine::Want1, "Want", 12, 0},
                                                  {tOptionLine::Want2, "Want2", 7, 0},
                                                  {tOptionLine::Attach, "Attach", 10, -1}};

bool IsOrigin(const tGeoPoint& p) { return p.X == 0.0 && p.Y == 0.0 && p.Z == 0.0; }

double Result(const Record& r, int variable) {
  return variable < static_cast<int>(r.Results_Vector.size()) ? r.Results_Vector[static_cast<std::size_t>(variable)]
                                                               : -99.0;
}

}  // namespace

bool SaveCurrentCarFile(const Record& r, const std::string& fileName, bool asymmetric) {
  Trace("GEO_FILE  SaveCurrentCarFile");
  const std::string name = HasExtension(fileName) ? fileName : fileName + ".gem";
  if (!ConfirmSaveName(name, "The Suspension Geometry filename ", "Save Current Car", "the Suspension Geometry",
                         "UNTITLED.GEM"))
    return false;

  Trace("GEO_FILE Saving CurrentCar file " + name);
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  file.Line(FileHeaderLine("GEM_FILE", 3, r.Description), "Description");
  for (const auto& option : kOptionLines) {
    tOptionValues values = OptionLineValues(r, option.line, false);
    std::fill(values.begin() + option.fields + 1, values.end(), option.filler);
    if (option.line == tOptionLine::Want1)
      values[static_cast<std::size_t>(OptionFieldOf(&Record::Want_Asymmetric).Position)] = asymmetric ? 1 : 0;
    file.Line(OptionLineText(option.line, values), option.step);
  }

  const tGeoPoint& right = r.RightContactPoint;
  const tGeoPoint& left = r.LeftContactPoint;
  file.Line(ValueLine({r.Track_Loaded + 2.0 * Result(r, kScrubRight), r.Tire_Diameter_Loaded, r.Rim_Width_Loaded,
                       r.Track_Unload + 2.0 * Result(r, kScrubLeft), r.Tire_Diameter_Unload, r.Rim_Width_Unload}),
            "Value1");
  file.Line(ValueLine({Result(r, kCamberRight), Result(r, kToeRight), r.Toe_Inch_Setting_Loaded,
                       Result(r, kCamberLeft), Result(r, kToeLeft), r.Toe_Inch_Setting_Unload}),
            "Value2");
  file.Line(ValueLine({r.Wheelbase, left.X - right.X, r.Toe_Inch_Span, r.Pitch_Origin_2, r.Pitch_Origin_1,
                       r.Tire_Aspect_Ratio}),
            "Value3");
  file.Line(ValueLine({r.Ride_Start, r.Ride_Finish, r.Ride_Delta, r.Ride_Value, r.Wheel_Offset_Loaded,
                       r.Wheel_Offset_Unload}),
            "Value4");
  file.Line(ValueLine({r.Roll_Start, r.Roll_Finish, r.Roll_Delta, r.Roll_Value, r.Side_Extra_Loaded,
                       r.Side_Extra_Unload}),
            "Value5");
  file.Line(ValueLine({r.Steer_Start, r.Steer_Finish, r.Steer_Delta, r.Steer_Value, r.Wheel_Spacer_Loaded,
                       r.Wheel_Spacer_Unload}),
            "Value6");
  const tGeoPoint& contact = r.CurrentPoints[13];
  platform::ShowMessage(platform::Lines({"Geo_File  SaveCurrentCar  Wheelbase_Loaded" + RealToText10(r.Wheelbase_Loaded),
                                         "CurrentCar[ nContact ].Xpoint " + RealToText10(contact.X)}));
  file.Line(ValueLine({r.Tire_Stiffness_Left, r.Tire_Stiffness_Right, r.Steering_BoxRatio, contact.X, contact.Z,
                       r.CurrentPoints[113].Z}),
            "Value7");
  file.Line(ValueLine({r.Corner_Weight_Left, r.Corner_Weight_Right, r.Unsprung_Weight_Left, r.Unsprung_Weight_Right,
                       r.Propor_Tierod, -1.0}),
            "Value8");
  file.Line(kLead + "      -1.0      -1.0      -1.0      -1.0      -1.0      -1.0", "Value9");
  auto tableLine = [](const std::string& keyword, const OneBased<double, 6>& row) {
    std::string line = keyword;
    for (const double value : row) AppendField(line, RealToText10(value));
    return line;
  };
  if (r.Fixture_Values_Present)
    for (int row = 1; row <= 4; ++row)
      file.Line(tableLine("SIF" + std::to_string(row) + " ", r.FIX_Extra[row]), "FIX" + std::to_string(row));
  for (int row = 1; row <= 8; ++row)
    file.Line(tableLine("SKP" + std::to_string(row), r.SKP[row]), "SKP" + std::to_string(row));

  file.Line("VEMO_POINT1", "Keyword1");
  const std::string offsetAdjust = RealToText10(left.X - r.Wheelbase_Offset);
  platform::ShowMessage(platform::Lines({"Wheelbase_Offset is " + RealToText10(r.Wheelbase_Offset),
                                         "OffsetAdjust is " + offsetAdjust}));
  platform::ShowMessage(platform::Lines(
      {"Geo_File:  SaveCurrentCar:  This operation requires some subtle adjustments",
       "to the X-axis (fore-aft) location of ALL points because the contact point of the tire has moved.",
       "The Right Contact Point is at " + RealToText10(right.X) + " " + RealToText10(right.Y) + " " +
           RealToText10(right.Z)}));
  platform::ShowMessage(platform::Lines(
      {"Geo_File:  SaveCurrentCar:  The left side adjustment changes the Wheelbase offset.",
       "The Left Contact Point is at  " + RealToText10(left.X) + " " + RealToText10(left.Y) + " " +
           RealToText10(left.Z),
       "The Wheelbase_Offset also changes by " + RealToText10(right.X - left.X) + " NOT DONE YET <which sign>"}));
  for (int n = 0; n <= MaxPointNumber; ++n) {
    const tGeoPoint& current = r.CurrentPoints[n];
    if (IsOrigin(r.Points[n]) || IsOrigin(current)) continue;  // never solved, or not set
    std::string line = IntegerText5(n);
    // Left points are written mirrored into the right side's sign convention.
    for (const double value : {current.X - right.X, n < kLeftTwinOffset ? current.Y : -current.Y, current.Z})
      AppendField(line, RealToText10(value));
    file.Line(line, "Point" + IntegerText5(n));
  }
  file.Line("   -1     0.000     0.000     0.000", "Last");
  file.Line("VEMO_POINT2", "Keyword2");
  WriteSpringLines(file, r.RightSpring, r.Third_Spring_Rate, "RightSpr0", "RightSpr");
  WriteSpringLines(file, r.LeftSpring, r.Swaybar_Rate, "LeftSpr0", "LeftSpr");
  WriteNoteLines(file, r.Data_Description);
  return file.Close();
}
