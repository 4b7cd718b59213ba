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
#include "geometry/geometry_value_fields.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

using platform::Lines;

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
    Line(PointLineText(n, written.X, written.Y, written.Z), "Point" + IntegerText5(n));
  }
  Line("   -1     0.000     0.000 " + FixedPointText(sum.CheckValue(), 9, 3), "Last");
}

void tGeometryFileWriter::Springs() {
  Line("VEMO_POINT2", "Keyword2");
  for (const tSpringSection& section : SpringSections()) {
    const tSpringForces& spring = g_.*section.Spring;
    if (!section.Optional()) {
      WriteSpringLines(file_, spring, g_.*section.Second, section.HeadStep, section.WritePortionStep);
    } else if (spring.HasSpring()) {
      Line(section.Keyword, "Keyword2");
      WriteSpringLines(file_, spring, -1.0, section.HeadStep, spring.UseCompound ? section.WritePortionStep : "");
    }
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
  for (const tValueLine line : kValueLines) Line(ValueLineText(line, ValueLineValues(g_, line)), ValueLineName(line));
  // The SIF lines are always written and the reader takes the wheel values from them:
  // a record without fixture values gives them its wheel values first.
  if (!g_.Fixture_Values_Present) CopyWheelValuesToFixture(g_);
  g_.Fixture_Values_Present = true;
  WriteFixtureLines(file_, g_.FIX_Extra);
  WriteSketchLines(file_, g_.SKP);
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
    // A record without a name keeps none: the checks below refuse the save.
    name = WithDefaultExtension(name, ".gem");
    if (!tempCopy && NamesAFile(record.Suspension_File_Name)) record.Suspension_File_Name = name;
  }
  if (!ConfirmSaveName(name, "The Suspension Geometry filename ", "Save As", "the Suspension Geometry",
                       "UNTITLED.GEM", false))
    return false;
  if (rename && !PrepareFileForSave(name)) {
    if (!closeName) return false;
    // "Close" goes before the last extension only: "front.v2.gem" becomes "front.v2Close.gem".
    name = name.substr(0, name.size() - LastExtension(name).size()) + "Close.gem";
    platform::ShowMessage("The file will be saved as " + name);
  }
  if (!CheckFileExtension("GEM", name)) return false;
  Trace("GEO_FILE Saving file " + name);
  return tGeometryFileWriter(record, userCoordinates, name).Write();
}
