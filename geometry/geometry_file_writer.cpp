// Writing the geometry file: every line in its fixed order, each step checked.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/trace.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_option_fields.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

using platform::Lines;

const std::string kLead = "     ";

std::string ValueLine(std::string line, std::initializer_list<double> values) {
  for (const double value : values) AppendField(line, RealToText10(value));
  return line;
}

template <std::size_t N>
std::string RowLine(std::string line, const OneBased<double, N>& row) {
  for (const double value : row) AppendField(line, RealToText10(value));
  return line;
}

class tGeometryFileWriter {
public:
  tGeometryFileWriter(TSuspensionGeometryRecord& record, bool userCoordinates, const std::string& name)
      : g_(record), userCoordinates_(userCoordinates), file_(name) {}

  bool Write();

private:
  void Line(const std::string& text, const std::string& step) { file_.Line(text, step); }
  void Springs();
  void Points();

  TSuspensionGeometryRecord& g_;
  bool userCoordinates_;
  tCheckedTextFile file_;
};

void tGeometryFileWriter::Points() {
  Line("VEMO_POINT1", "Keyword1");
  tPointCheckSum sum;
  const tGeoPoint& originPoint = g_.Points[0];
  const tGeoPoint origin{RoundThousandth(originPoint.X), RoundThousandth(originPoint.Y), RoundThousandth(originPoint.Z)};
  for (int n = 0; n <= MaxPointNumber; ++n) {
    const tGeoPoint& point = g_.Points[static_cast<std::size_t>(n)];
    if (point.X == 0.0 && point.Y == 0.0 && point.Z == 0.0) continue;
    tGeoPoint written{RoundThousandth(point.X), RoundThousandth(point.Y), RoundThousandth(point.Z)};
    sum.Add(written.X);
    sum.Add(written.Y);
    sum.Add(written.Z);
    if (userCoordinates_ && n > 0) written = {written.X + origin.X, written.Y + origin.Y, written.Z + origin.Z};
    Line(ValueLine(IntegerText5(n), {written.X, written.Y, written.Z}), "Point" + IntegerText5(n));
  }
  Line("   -1     0.000     0.000 " + FixedPointText(sum.CheckValue(), 9, 3), "Last");
}

void tGeometryFileWriter::Springs() {
  Line("VEMO_POINT2", "Keyword2");
  WriteSpringLines(file_, g_.RightSpring, g_.Third_Spring_Rate, "RightSpr0", "RightSpr");
  WriteSpringLines(file_, g_.LeftSpring, g_.Swaybar_Rate, "LeftSpr0", "LeftSpr");
  const struct {
    const char* keyword;
    const tSpringForces& spring;
    const char* headStep;
    const char* step;
  } sections[] = {{"VEMO_POINT3", g_.ThirdSpring, "Right3rd0", "Right3rd"},
                  {"VEMO_POINT4R", g_.RightDamper, "RightShk0", "RightShk"},
                  {"VEMO_POINT4L", g_.LeftDamper, "LeftShk0", "LeftShk"},
                  {"VEMO_POINT5R", g_.RightSecond, "RightPot0", "RightPot"},
                  {"VEMO_POINT5L", g_.LeftSecond, "LeftPot0", "LeftPot"}};
  for (const auto& section : sections) {
    if (!section.spring.HasSpring()) continue;
    Line(section.keyword, "Keyword2");
    WriteSpringLines(file_, section.spring, -1.0, section.headStep, section.spring.UseCompound ? section.step : "");
  }
}

bool tGeometryFileWriter::Write() {
  if (!file_.Created()) return false;

  Line(FileHeaderLine(kGeometryFileKind, kGeometryFileVersion, g_.Description), "Description");
  const std::pair<tOptionLine, const char*> optionLines[] = {{tOptionLine::Type, "Type"},
                                                             {tOptionLine::Want1, "Want1"},
                                                             {tOptionLine::Want2, "Want2"},
                                                             {tOptionLine::Want3, "Want3"},
                                                             {tOptionLine::Attach, "Attach"}};
  for (const auto& [line, step] : optionLines)
    Line(OptionLineText(line, OptionLineValues(g_, line, userCoordinates_)), step);
  Line(ValueLine(kLead, {g_.Track_Loaded, g_.Tire_Diameter_Loaded, g_.Rim_Width_Loaded, g_.Track_Unload,
                         g_.Tire_Diameter_Unload, g_.Rim_Width_Unload}),
       "Value1");
  Line(ValueLine(kLead, {g_.Camber_Setting_Loaded, g_.Toe_Setting_Loaded, g_.Toe_Inch_Setting_Loaded,
                         g_.Camber_Setting_Unload, g_.Toe_Setting_Unload, g_.Toe_Inch_Setting_Unload}),
       "Value2");
  Line(ValueLine(kLead, {g_.Wheelbase, g_.Wheelbase_Offset, g_.Toe_Inch_Span, g_.Pitch_Origin_2, g_.Pitch_Origin_1,
                         g_.Tire_Aspect_Ratio}),
       "Value3");
  Line(ValueLine(kLead, {g_.Ride_Start, g_.Ride_Finish, g_.Ride_Delta, g_.Ride_Value, g_.Wheel_Offset_Loaded,
                         g_.Wheel_Offset_Unload}),
       "Value4");
  Line(ValueLine(kLead, {g_.Roll_Start, g_.Roll_Finish, g_.Roll_Delta, g_.Roll_Value, g_.Side_Extra_Loaded,
                         g_.Side_Extra_Unload}),
       "Value5");
  Line(ValueLine(kLead, {g_.Steer_Start, g_.Steer_Finish, g_.Steer_Delta, g_.Steer_Value, g_.Wheel_Spacer_Loaded,
                         g_.Wheel_Spacer_Unload}),
       "Value6");
  Line(ValueLine(kLead, {g_.Tire_Stiffness_Left, g_.Tire_Stiffness_Right, g_.Steering_BoxRatio, g_.Wheelbase_Loaded,
                         g_.TireBottom_Loaded, g_.TireBottom_Unload}),
       "Value7");
  Line(ValueLine(kLead, {g_.Corner_Weight_Left, g_.Corner_Weight_Right, g_.Unsprung_Weight_Left,
                         g_.Unsprung_Weight_Right, g_.Propor_Tierod, -1.0}),
       "Value8");
  Line(kLead + "      -1.0      -1.0      -1.0      -1.0      -1.0      -1.0", "Value9");
  // The SIF lines are always written and the reader takes the wheel values from them:
  // a record without fixture values gives them its wheel values first.
  if (!g_.Fixture_Values_Present) CopyWheelValuesToFixture(g_);
  g_.Fixture_Values_Present = true;
  for (int row = 1; row <= 4; ++row)
    Line(RowLine("SIF" + std::to_string(row) + " ", g_.FIX_Extra[row]), "FIX" + std::to_string(row));
  for (int row = 1; row <= 8; ++row)
    Line(RowLine("SKP" + std::to_string(row), g_.SKP[row]), "SKP" + std::to_string(row));
  Points();
  Springs();
  WriteNoteLines(file_, g_.Data_Description);
  return file_.Close();
}

}  // namespace

bool SaveNewGeometryFile(TSuspensionGeometryRecord& record, const std::string& fileName, bool rename, bool tempCopy,
                         bool closeName, bool userCoordinates) {
  std::string name = fileName;
  if (!tempCopy) {
    // An empty name saves under the file's own name (even with rename: a record never
    // loses its name to a blank one).
    if (!fileName.empty()) record.Suspension_File_Name = fileName;
    name = record.Suspension_File_Name;
  }
  if (!HasExtension(name)) {
    name += ".gem";
    // A record without a name keeps none: the checks below refuse the save.
    if (!tempCopy && !FileNamePart(record.Suspension_File_Name).empty()) record.Suspension_File_Name = name;
  }
  if (!ConfirmSaveName(name, "The Suspension Geometry filename ", "Save As", "the Suspension Geometry",
                       "UNTITLED.GEM", false))
    return false;
  if (rename && !PrepareFileForSave(name)) {
    if (!closeName || name.size() < 4) return false;
    name = name.substr(0, name.size() - 4) + "Close.gem";
    platform::ShowMessage("The file will be saved as " + name);
  }
  if (!CheckFileExtension("GEM", name)) return false;
  Trace("GEO_FILE Saving file " + name);
  return tGeometryFileWriter(record, userCoordinates, name).Write();
}
