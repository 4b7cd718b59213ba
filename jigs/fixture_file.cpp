// The fixture file (.fix, kind "FIX_FILE", written as version 03): the data of the one side
// the fixture is for, its units and the side it may also serve, the four fixture points,
// the twelve extras, the tire diameter and the notes:
//
//   VEMO_FIX_FILE_03 Sports car front, right
//       1    0    1    0    0    0    0    0    0    0    0    0    0
//        0.900    -4.860     4.693 Fix1
//       ... Fix2 to Fix4, Ext1, Ext2 ...
//       22.700   -99.000   -99.000   -99.000   -99.000   -99.000 Tire
//   |NOTES
//
// Older versions lack the tire line (01) or the permitted side (01, 02); the upright jig
// file of the same kind (04 on) gives its ball joints, steering point and wheel values.
// A read that fails leaves the fixture as it was, with the new file name.

#include <string>
#include <vector>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/save_file_steps.h"
#include "core/trace.h"
#include "jigs/fixture_data.h"
#include "jigs/jig_file_lines.h"
#include "platform/messages.h"

namespace {

constexpr const char* kFixKind = "FIX_FILE";
constexpr int kFixVersion = 3, kLowestFixVersion = 1;
// Ten lines of numbers and the notes a person writes; 256 KB or a thousand lines is
// beyond any, and a file beyond either is damaged or not a fixture file.
constexpr tReadBound kFixtureFileBound{256 << 10, 1000, "fixture file"};
const std::string kBreak = platform::kLineBreak;

// Values of a line: the first in a field of 10, each next after a blank in a field of 9,
// all with three decimals.
std::string ValueFields(const std::vector<double>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i)
    text += i == 0 ? FixedPointText(values[i], 10, 3) : " " + FixedPointText(values[i], 9, 3);
  return text;
}

bool ReadPoint(tCheckedTextReader& reader, tGeoPoint& point) {
  std::vector<double> values;
  if (!reader.Reals("Readln FIXcoords", 3, values)) return false;
  point = {values[0], values[1], values[2]};
  return true;
}

bool ReadExtras(tCheckedTextReader& reader, const std::string& step, tFixtureExtras& extras, int side, int first) {
  std::vector<double> values;
  if (!reader.Reals(step, 6, values)) return false;
  for (int j = 0; j < 6; ++j) FixtureExtra(extras, side, first + j) = values[static_cast<std::size_t>(j)];
  return true;
}

// The lines after the header of an upright jig file: P, E, B, S, three more points, then
// the offset, spacer, tire diameter and rim width.
void ReadUprightJigLayout(tCheckedTextReader& reader, TFixtureDataRecord& rec, int side) {
  tGeoPoint spindle;
  if (!ReadPoint(reader, spindle)) return;
  for (int k = 1; k <= 3; ++k)
    if (!ReadPoint(reader, rec.FIXcoords[side][k])) return;
  rec.FIXcoords[side][4] = spindle;
  std::string skipped;
  for (const char* step : {"Readln Bypass E2", "Readln Bypass B2", "Readln Bypass G"})
    if (!reader.Line(step, skipped)) return;
  for (int j = 3; j <= 12; ++j) FixtureExtra(rec.FIXextra, side, j) = -99.0;
  std::vector<double> values;
  if (!reader.Reals("Readln FIXcoords1", 4, values)) return;
  FixtureExtra(rec.FIXextra, side, 1) = values[0];
  FixtureExtra(rec.FIXextra, side, 2) = values[1];
  rec.TireDiam = values[2];
  FixtureExtra(rec.FIXextra, side, 9) = values[3];
}

}  // namespace

bool tFixtureData::ReadFixtureData(const std::string& Name) {
  Trace("OOP_FixS ReadFixtureData");
  if (!CheckNamesAFile(Name)) return false;
  const std::string name = WithDefaultExtension(Name, ".fix");
  Trace("OOP_FixS reading " + name);
  // The file is read into a copy: a refused file leaves the fixture, its name and its
  // changed flag as they were.
  tFixtureData read = *this;
  read.Rec.FileName = name;
  read.Notes.clear();
  int fileSide = FixtureFile.FixtureSideX;
  tJigFileHeader header;
  const bool success =
      ReadJigFile(name, kFixtureFileBound, kFixKind, kLowestFixVersion, header, read.Notes,
                  [&](tCheckedTextReader& reader, const tJigFileHeader& head) {
                    if (head.OldFormat)
                      platform::ShowMessage("OOP_FixS The file \"" + name + "\" is an Old Format File" + kBreak +
                                            "These should not exist for Fixture files.");
                    if (head.Version >= 4)
                      platform::ShowMessage("This file was created by the Parts: Jig process" + kBreak +
                                            "OOP_FixS  ReadFixtureData");
                    TFixtureDataRecord& rec = read.Rec;
                    rec.Description = head.Description;
                    std::vector<int> type;
                    if (!reader.Integers("Type", 13, type)) return;
                    rec.FileSideX = type[0];
                    rec.Metric = type[1] >= 1;
                    if (rec.FileSideX < 0 || rec.FileSideX > 2) {
                      platform::ShowMessage("Invalid value of FileSideX=" + std::to_string(rec.FileSideX) + kBreak +
                                            "OOP_FixS  ReadFixtureData of file " + name);
                      rec.FileSideX = 1;
                    }
                    rec.PermitSideX = head.Version >= 3 ? type[2] : rec.FileSideX;
                    fileSide = rec.FileSideX;
                    const int side = rec.FileSideX == 0 ? 1 : rec.FileSideX;
                    if (head.Version >= 4) {
                      ReadUprightJigLayout(reader, rec, side);
                      return;
                    }
                    for (int k = 1; k <= 4; ++k)
                      if (!ReadPoint(reader, rec.FIXcoords[side][k])) return;
                    if (!ReadExtras(reader, "Readln FIXcoords1", rec.FIXextra, side, 1)) return;
                    if (!ReadExtras(reader, "Readln FIXcoords2", rec.FIXextra, side, 7)) return;
                    rec.TireDiam = -99.0;
                    std::vector<double> tire;
                    if (head.Version >= 2 && reader.Reals("Readln TireDiam", 1, tire)) rec.TireDiam = tire[0];
                  });
  if (success) {
    FixtureFile.FixtureSideX = fileSide;
    read.CheckSideX(read.Rec.FileSideX, "ReadFixtureData");
    read.Rec.Loaded = true;
    read.ComputeKingpin();
    read.Changed = false;
    *this = std::move(read);
  }
  Trace("OOP_FixS finished ReadFixtureData");
  return success;
}

bool tFixtureData::SaveFixtureData(const std::string& Name, bool SaveAs, int SideX) {
  Trace("OOP_FixS SaveFixtureData");
  CheckSideX(SideX, "SaveFixtureData");
  if (SaveAs || !Name.empty()) Rec.FileName = Name;
  const std::string name = WithDefaultExtension(Rec.FileName, ".fix");
  const bool written = [&] {
    if (!ConfirmSaveName(name, "The Fixture filename ", "Save As", "the Fixture file", "UNTITLED.FIX", SaveAs))
      return false;
    Trace("OOP_FixS Saving file " + name);
    CheckSideX(SideX, "SaveFixtrueData after");
    ComputeKingpin();
    const int side = Rec.FileSideX == 2 ? 2 : 1;
    tCheckedTextFile file(name, {.Create = "Rewrite", .Close = "CloseFile"});
    if (!file.Created()) return false;
    file.Line(FileHeaderLine(kFixKind, kFixVersion, Rec.Description), "Description");
    std::string type = "    " + std::to_string(Rec.FileSideX) + "    " + (Rec.Metric ? "1" : "0") + "    " +
                       std::to_string(Rec.PermitSideX);
    for (int i = 3; i <= 12; ++i) type += "    0";
    file.Line(type, "Type");
    for (int k = 1; k <= 4; ++k) {
      const tGeoPoint& p = Rec.FIXcoords[side][k];
      file.Line(ValueFields({p.X, p.Y, p.Z}) + " Fix" + std::to_string(k), "Writeln FIXcoords");
    }
    for (int row = 0; row < 2; ++row) {
      std::vector<double> values;
      for (int j = 1; j <= 6; ++j) values.push_back(FixtureExtra(Rec.FIXextra, side, 6 * row + j));
      file.Line(ValueFields(values) + (row == 0 ? " Ext1" : " Ext2"),
                row == 0 ? "Writeln FIXcoords1" : "Writeln FIXcoords2");
    }
    std::string tire = FixedPointText(Rec.TireDiam, 10, 3) + " ";
    for (int i = 0; i < 5; ++i) tire += "  -99.000 ";
    file.Line(tire + "Tire", "Writeln |NOTES");
    file.Line("|NOTES", "Writeln |NOTES");
    for (const std::string& note : Notes) file.Line(note, "Writeln Notes");
    return file.Close();
  }();
  if (written) Changed = false;
  Trace("OOP_FixS finished SaveFixtureData");
  return written;
}

void tFixtureData::ListFixtureData(std::vector<std::string>& memo) const {
  memo.clear();
  memo.push_back("Fixture file " + Rec.FileName);
  memo.push_back("Description  " + Rec.Description);
  switch (Rec.FileSideX) {
    case 0: memo.push_back("File Side is 0: Both sides"); break;
    case 1: memo.push_back("File Side is 1: Right side"); break;
    case 2: memo.push_back("File Side is 2: Left side"); break;
    default: memo.push_back("File Side is " + std::to_string(Rec.FileSideX)); break;
  }
  memo.insert(memo.end(), {"", "Fixture Coordinates:", "Point            X: Fore-Aft  Y: Lateral  Z: Height"});
  const char* pointNames[] = {"Upper Ball joint", "Lower Ball joint", "Steering tie-rod", "unused"};
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 4; ++k) {
      const tGeoPoint& p = Rec.FIXcoords[side][k];
      memo.push_back((side == 1 ? "Fixture right #" : "Fixture left  #") + std::to_string(k) + R10(p.X) + " " +
                     R10(p.Y) + " " + R10(p.Z) + " " + pointNames[k - 1]);
    }
  memo.insert(memo.end(), {"", "Fixture extra values:", "                     Right       Left"});
  for (int j = 1; j <= 12; ++j) {
    const char* extraName = j == 1 ? "Offset" : j == 2 ? "Spacer" : j == 9 ? "Rim Width" : "unused";
    memo.push_back("Fixture extra " + IntegerText(j, 2) + R10(FixtureExtra(Rec.FIXextra, 1, j)) + " " +
                   R10(FixtureExtra(Rec.FIXextra, 2, j)) + " " + extraName);
  }
  memo.push_back("");
  memo.push_back("Ball-Joint spread is " + R10(Rec.BallJointSpread));
  memo.push_back("Kingpin Angls (degs) " + R10(Rec.KingpinAngle));
  memo.push_back("Kibgpin Hub offset   " + R10(Rec.KingpinHubOffset));
  memo.push_back("Caster UBJ angle is  " + R10(Rec.CasterAngle));
  memo.push_back("Caster Hub trail is  " + R10(Rec.CasterHubTrail));
}
