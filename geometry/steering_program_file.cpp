// The steering-program file (.kng) for the maker's separate steering program: the
// design coordinates of the steering-relevant points of both sides, the tire
// settings and the wheelbase.

#include <string>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "geometry/current_car_file.h"
#include "geometry/geometry_file_lines.h"

namespace {

// Fields of RealToText10 separated by one blank.
std::string FieldsLine(std::initializer_list<double> values) {
  // The blank goes in front of a value once the line holds text, so three values get two blanks
  // and none trails.
  std::string line;
  for (const double value : values) {
    if (!line.empty()) line += ' ';
    line += RealToText10(value);
  }
  return line;
}

template <class Point>
std::string PointLine(const Point& p) {
  return FieldsLine({p.X, p.Y, p.Z});
}

}  // namespace

// Lines go out in a fixed order: header, options, right side, wheelbase, left side, notes. A
// refused name or a file that cannot be created returns false before any of them is written.
bool SaveTorvaneFile(const TSuspensionGeometryRecord& r, const std::string& fileName) {
  Trace("GEO_FILE  SaveTorvaneFile");
  // The steering program finds its file by the extension: always ".kng".
  const std::string name = WithExtension(fileName, ".kng");
  if (!ConfirmSaveName(name, "The Torvane filename ", "Save Torvane", "the Torvane file", "UNTITLED.KNG"))
    return false;

  Trace("GEO_FILE Saving Torvane file " + name);
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  // One choice serves both sides, as the left points are numbered 100 above the right: a set
  // DragLink_Type takes points 55 and 155, otherwise 9 and 109.
  const int tieRod = r.DragLink_Type ? 55 : 9;
  file.Line(FileHeaderLine("KNG_FILE", 1, r.Description), "Description");
  // Twelve fields: three flags, the second fixed at true, then zeros in fields 4 to 12.
  std::string options = FlagText5(r.Metric_Units) + FlagText5(true) + FlagText5(r.Want_Asymmetric);
  for (int field = 4; field <= 12; ++field) options += IntegerText5(0);
  file.Line(options, "Options");
  file.Line(PointLine(r.Points[2]), "RB");
  file.Line(PointLine(r.Points[5]), "RE");
  file.Line(PointLine(r.Points[8]), "RS");
  file.Line(PointLine(r.Points[tieRod]), "RT");
  file.Line(PointLine(r.Points[12]), "RN");
  file.Line(FieldsLine({r.Tire_Diameter_Loaded, r.Rim_Width_Loaded, r.Camber_Setting_Loaded, r.Toe_Setting_Loaded}),
            "RTire");
  file.Line(FieldsLine({r.Wheelbase, 100.0}), "Wheel");
  file.Line(PointLine(r.Points[102]), "LB");
  file.Line(PointLine(r.Points[105]), "LE");
  file.Line(PointLine(r.Points[108]), "LS");
  file.Line(PointLine(r.Points[tieRod + 100]), "LT");
  file.Line(PointLine(r.Points[112]), "LN");
  file.Line(FieldsLine({r.Tire_Diameter_Unload, r.Rim_Width_Unload, r.Camber_Setting_Unload, r.Toe_Setting_Unload}),
            "LTire");
  file.Line("|NOTES", "Notes");
  // Blank descriptions are passed over, so the notes close up: with only 1 and 4 filled, two lines
  // follow. Trimming serves the test alone; the line is written as stored.
  for (int k = 1; k <= 10; ++k)
    if (!TrimBlanks(r.Data_Description[k]).empty()) file.Line(r.Data_Description[k], "Data_Descrip");
  return file.Close();
}
