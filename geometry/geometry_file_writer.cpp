// Writing the geometry file: every line in its fixed order, each step checked.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

namespace {

using platform::Lines;

class tGeometryFileWriter {
public:
  tGeometryFileWriter(const TSuspensionGeometryRecord& record, bool userCoordinates, tLineSink sink)
      : g_(record), userCoordinates_(userCoordinates), line_(std::move(sink)) {}

  void Write();

private:
  void Line(const std::string& text, const std::string& step) { line_(text, step); }
  void Springs();
  void Points();

  const TSuspensionGeometryRecord& g_;
  bool userCoordinates_;
  tLineSink line_;
};

// The point as its line gives it: rounded to thousandths, shifted by the origin in user
// coordinates (every point but the origin itself).
tGeoPoint WrittenPoint(const TSuspensionGeometryRecord& g, int n, bool userCoordinates) {
  const tGeoPoint& point = g.Points[static_cast<std::size_t>(n)];
  tGeoPoint written{RoundThousandth(point.X), RoundThousandth(point.Y), RoundThousandth(point.Z)};
  if (userCoordinates && n > 0) {
    const tGeoPoint& o = g.Points[0];
    written = {written.X + RoundThousandth(o.X), written.Y + RoundThousandth(o.Y), written.Z + RoundThousandth(o.Z)};
  }
  return written;
}

// A point gets its line when it is anywhere but at zero, and always when the file's type
// needs it: the reader then tells a deleted line from a point at the origin. A number no
// suspension uses has no line, which the reader would only leave out again.
bool PointWritten(const TSuspensionGeometryRecord& g, int n) {
  if (!PointNumberOfAnyType(n)) return false;
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return p.X != 0.0 || p.Y != 0.0 || p.Z != 0.0 || PointLineRequired(g, n);
}

void tGeometryFileWriter::Points() {
  Line("VEMO_POINT1", "Keyword1");
  tPointCheckSum sum;
  for (int n = 0; n <= MaxPointNumber; ++n) {
    if (!PointWritten(g_, n)) continue;
    const tGeoPoint rounded = WrittenPoint(g_, n, false);
    sum.Add(rounded.X);
    sum.Add(rounded.Y);
    sum.Add(rounded.Z);
    const tGeoPoint written = WrittenPoint(g_, n, userCoordinates_);
    Line(PointLineText(n, written.X, written.Y, written.Z), "Point" + IntegerText5(n));
  }
  Line("   -1     0.000     0.000 " + FixedPointText(sum.CheckValue(), 9, 3), "Last");
}

void tGeometryFileWriter::Springs() {
  Line("VEMO_POINT2", "Keyword2");
  for (const tSpringSection& section : SpringSections()) {
    const tSpringForces& spring = g_.*section.Spring;
    if (!section.Optional()) {
      WriteSpringLines(line_, spring, g_.*section.Second, section.HeadStep, section.WritePortionStep);
    } else if (spring.HasSpring()) {
      Line(section.Keyword, "Keyword2");
      WriteSpringLines(line_, spring, -1.0, section.HeadStep, spring.UseCompound ? section.WritePortionStep : "");
    }
  }
}

// The fixture lines as written: a record without fixture values gives them its wheel
// values first (the reader takes the wheel values from these lines).
OneBasedTable<double, 4, 6> WrittenFixture(const TSuspensionGeometryRecord& g) {
  OneBasedTable<double, 4, 6> fixture = g.FIX_Extra;
  if (!g.Fixture_Values_Present) CopyWheelValuesToFixture(g, fixture);
  return fixture;
}

void tGeometryFileWriter::Write() {
  Line(FileHeaderLine(kGeometryFileKind, kGeometryFileVersion, g_.Description), "Description");
  const std::pair<tOptionLine, const char*> optionLines[] = {{tOptionLine::Type, "Type"},
                                                             {tOptionLine::Want1, "Want1"},
                                                             {tOptionLine::Want2, "Want2"},
                                                             {tOptionLine::Want3, "Want3"},
                                                             {tOptionLine::Attach, "Attach"}};
  for (const auto& [line, step] : optionLines)
    Line(OptionLineText(line, OptionLineValues(g_, line, userCoordinates_)), step);
  for (const tValueLine line : kValueLines) Line(ValueLineText(line, ValueLineValues(g_, line)), ValueLineName(line));
  WriteFixtureLines(line_, WrittenFixture(g_));
  WriteSketchLines(line_, g_.SKP);
  Points();
  Springs();
  WriteNoteLines(line_, g_.Data_Description);
}

std::string AxisName(int axis) { return std::string(1, "XYZ"[axis]); }

// Every value of the record that its field of the file cannot hold, named, in the order
// of the file's lines.
std::vector<std::string> Unwritable(const TSuspensionGeometryRecord& g, bool userCoordinates) {
  std::vector<std::string> names;
  const auto holds = GeometryFileHolds;
  for (const tValueLine line : kValueLines) {
    const tValueLineValues values = ValueLineValues(g, line);
    for (std::size_t k = 0; k < values.size(); ++k)
      if (!holds(values[k])) names.push_back(ValueLineName(line) + " field " + std::to_string(k + 1));
  }
  const auto table = [&](const auto& rows, const std::string& name) {
    for (int row = rows.First(); row <= rows.Last(); ++row)
      for (int k = 1; k <= 6; ++k)
        if (!holds(rows[row][k])) names.push_back(name + std::to_string(row) + " field " + std::to_string(k));
  };
  table(WrittenFixture(g), "SIF");
  table(g.SKP, "SKP");
  for (int n = 0; n <= MaxPointNumber; ++n) {
    if (!PointWritten(g, n)) continue;
    // A point its fields hold as it stands they hold rounded as well.
    const tGeoPoint& stored = g.Points[static_cast<std::size_t>(n)];
    if (!userCoordinates && holds(stored.X) && holds(stored.Y) && holds(stored.Z)) continue;
    const tGeoPoint p = WrittenPoint(g, n, userCoordinates);
    const double xyz[] = {p.X, p.Y, p.Z};
    for (int axis = 0; axis < 3; ++axis)
      if (!holds(xyz[axis])) names.push_back("point " + std::to_string(n) + " " + AxisName(axis));
  }
  for (const tSpringSection& section : SpringSections()) {
    const tSpringForces& spring = g.*section.Spring;
    bool finite = std::isfinite(spring.GetSimpleRate()) && (!section.Second || std::isfinite(g.*section.Second));
    for (int portion = 0; portion < kSpringPortionCount; ++portion) {
      double zero = 0, target = 0, rate = 0;
      std::string label;
      spring.GetSpringPortion(portion, zero, target, rate, label);
      finite = finite && std::isfinite(zero) && std::isfinite(target) && std::isfinite(rate);
    }
    if (!finite) names.push_back("the spring " + spring.GetSpringName());
  }
  return names;
}

std::string FirstUnwritable(const TSuspensionGeometryRecord& g, bool userCoordinates) {
  const std::vector<std::string> names = Unwritable(g, userCoordinates);
  return names.empty() ? std::string() : names.front();
}

}  // namespace

std::vector<std::string> GeometryFileText(const TSuspensionGeometryRecord& record, bool userCoordinates) {
  std::vector<std::string> text;
  tGeometryFileWriter(record, userCoordinates, [&text](const std::string& line, const std::string&) {
    text.push_back(line);
  }).Write();
  return text;
}

void SettleFileValues(TSuspensionGeometryRecord& g) {
  const auto settle = [](double& value) {
    if (const std::optional<double> held = GeometryFileValue(value)) value = *held;
  };
  for (const tValueField& field : ValueFields())
    if (field.Member) settle(g.*field.Member);
  for (double* value : {&g.Wheel_Offset_Loaded, &g.Wheel_Offset_Unload, &g.Wheel_Spacer_Loaded, &g.Wheel_Spacer_Unload})
    settle(*value);
  for (int row = g.FIX_Extra.First(); row <= g.FIX_Extra.Last(); ++row)
    for (double& value : g.FIX_Extra[row]) settle(value);
  for (int row = g.SKP.First(); row <= g.SKP.Last(); ++row)
    for (double& value : g.SKP[row]) settle(value);
  for (tGeoPoint& point : g.Points) {
    settle(point.X);
    settle(point.Y);
    settle(point.Z);
  }
  // The springs as their lines hold them: the rate a car is computed with is the rate its
  // reopened file gives.
  const auto settleSpring = [](double& value) {
    if (const std::optional<double> held = SpringFileValue(value)) value = *held;
  };
  for (const tSpringSection& section : SpringSections()) {
    tSpringForces& spring = g.*section.Spring;
    settleSpring(spring.SimpleRate);
    if (section.Second) settleSpring(g.*section.Second);
    for (tSpringPortion& portion : spring.Portions) {
      settleSpring(portion.ZeroDisplace);
      settleSpring(portion.TargetDisplace);
      settleSpring(portion.Rate);
    }
  }
}

std::string UnwritableGeometryValue(const TSuspensionGeometryRecord& record, bool userCoordinates) {
  return FirstUnwritable(record, userCoordinates);
}

std::vector<std::string> UnwritableGeometryValues(const TSuspensionGeometryRecord& record, bool userCoordinates) {
  return Unwritable(record, userCoordinates);
}

bool SaveNewGeometryFile(TSuspensionGeometryRecord& record, const std::string& fileName, bool rename, bool tempCopy,
                         bool closeName, bool userCoordinates) {
  // A value the file cannot hold would be written as a text that does not read back:
  // nothing is asked or written, and the file on disk stays as it was.
  if (const std::string what = FirstUnwritable(record, userCoordinates); !what.empty()) {
    const std::string shown = fileName.empty() ? record.Suspension_File_Name : fileName;
    platform::ShowMessage(Lines({"The file " + shown + " was not saved:",
                                 "the value of " + what + " cannot be written into the file.",
                                 "Correct it and save again."}),
                          platform::MessageKind::Error);
    return false;
  }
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
    // The rescue is a save like any other: an older rescue file is asked about and kept
    // as its backup, and a refusal saves nothing.
    if (!PrepareFileForSave(name)) return false;
  }
  if (!CheckFileExtension("GEM", name)) return false;
  Trace("GEO_FILE Saving file " + name);
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  tGeometryFileWriter(record, userCoordinates, LinesInto(file)).Write();
  // The SIF lines now hold the record's fixture values.
  if (!record.Fixture_Values_Present) CopyWheelValuesToFixture(record);
  record.Fixture_Values_Present = true;
  return file.Close();
}
