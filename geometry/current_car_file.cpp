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
#include "geometry/geometry_value_fields.h"
#include "platform/messages.h"

namespace {

using Record = TSuspensionGeometryRecord;

// Result-vector variables used: camber, toe steer and scrub of each side.
constexpr int kCamberRight = 3, kCamberLeft = 4, kToeRight = 5, kToeLeft = 6, kScrubRight = 9, kScrubLeft = 10;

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
  const std::string name = WithDefaultExtension(fileName, ".gem");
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
  const tGeoPoint& contact = r.CurrentPoints[13];
  for (const tValueLine line : kValueLines) {
    // The solved position's values in place of the design's.
    tValueLineValues values = ValueLineValues(r, line);
    if (line == tValueLine::Value1) {
      SetLineValue(values, &Record::Track_Loaded, r.Track_Loaded + 2.0 * Result(r, kScrubRight));
      SetLineValue(values, &Record::Track_Unload, r.Track_Unload + 2.0 * Result(r, kScrubLeft));
    } else if (line == tValueLine::Value2) {
      SetLineValue(values, &Record::Camber_Setting_Loaded, Result(r, kCamberRight));
      SetLineValue(values, &Record::Toe_Setting_Loaded, Result(r, kToeRight));
      SetLineValue(values, &Record::Camber_Setting_Unload, Result(r, kCamberLeft));
      SetLineValue(values, &Record::Toe_Setting_Unload, Result(r, kToeLeft));
    } else if (line == tValueLine::Value3) {
      SetLineValue(values, &Record::Wheelbase_Offset, left.X - right.X);
    } else if (line == tValueLine::Value7) {
      platform::ShowMessage(
          platform::Lines({"Geo_File  SaveCurrentCar  Wheelbase_Loaded" + RealToText10(r.Wheelbase_Loaded),
                           "CurrentCar[ nContact ].Xpoint " + RealToText10(contact.X)}));
      SetLineValue(values, &Record::Wheelbase_Loaded, contact.X);
      SetLineValue(values, &Record::TireBottom_Loaded, contact.Z);
      SetLineValue(values, &Record::TireBottom_Unload, r.CurrentPoints[113].Z);
    }
    file.Line(ValueLineText(line, values), ValueLineName(line));
  }
  if (r.Fixture_Values_Present) WriteFixtureLines(LinesInto(file), r.FIX_Extra);
  WriteSketchLines(LinesInto(file), r.SKP);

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
    // Left points are written mirrored into the right side's sign convention.
    file.Line(PointLineText(n, current.X - right.X, n < kLeftTwinOffset ? current.Y : -current.Y, current.Z),
              "Point" + IntegerText5(n));
  }
  file.Line("   -1     0.000     0.000     0.000", "Last");
  file.Line("VEMO_POINT2", "Keyword2");
  // The right and left springs only: version 3 has no optional sections.
  for (const tSpringSection& section : SpringSections())
    if (!section.Optional())
      WriteSpringLines(LinesInto(file), r.*section.Spring, r.*section.Second, section.HeadStep, section.WritePortionStep);
  WriteNoteLines(LinesInto(file), r.Data_Description);
  return file.Close();
}
