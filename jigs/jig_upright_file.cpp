#include "jigs/jig_upright_file.h"

#include <array>
#include <vector>

#include "core/file_header.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "jigs/jig_file_lines.h"
#include "jigs/jig_part.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

namespace {

constexpr const char* kFixKind = "FIX_FILE";
constexpr int kFixVersion = 4;
constexpr int kLowestFixVersion = 1;
constexpr const char* kNotesMarker = "|NOTES";
constexpr std::size_t kDescriptionLength = 80;

// A point line of the file: the jig point, its body point, the writer's label and the
// reader's and writer's step names.
struct tFixLine {
  tGeoPoint tJigUprightData::*jig;
  tGeoPoint tJigUprightData::*body;
  const char* label;
  const char* readStep;
  const char* writeStep;
};

constexpr std::array<tFixLine, 3> kBallJointLines{{
    {&tJigUprightData::JigE, &tJigUprightData::BodyE, "JigE", "FixE", "JigE"},
    {&tJigUprightData::JigB, &tJigUprightData::BodyB, "JigB", "FixB", "JigB"},
    {&tJigUprightData::JigS, &tJigUprightData::BodyS, "JigS", "FixS", "JigS"},
}};
constexpr std::array<tFixLine, 3> kExtraLines{{
    {&tJigUprightData::JigE2, &tJigUprightData::BodyE2, "JigE2", "FixE2", "JigE2"},
    {&tJigUprightData::JigB2, &tJigUprightData::BodyB2, "JigB2", "FixB2", "JigB2"},
    {&tJigUprightData::JigG, &tJigUprightData::BodyG, "JigG", "FixG", "JigG"},
}};
constexpr tFixLine kLineP{&tJigUprightData::JigP, &tJigUprightData::BodyP, "JigP", "FixP", "JigP"};
constexpr tFixLine kLineJ{&tJigUprightData::JigJ, &tJigUprightData::BodyJ, "JigJ", "FixJ", "JigJ"};

std::string FixName(const std::string& name) { return HasExtension(name) ? name : name + ".fix"; }

void Mount(tJigUprightData& jig, const tGeoPoint& point, tGeoPoint& body) {
  body = jig_vector::ToGeo(MountOnBody(jig.Part, jig_vector::To3D(point)));
}

bool ReadPoint(tJigFileReader& reader, tJigUprightData& jig, const tFixLine& line) {
  if (!reader.Point(line.readStep, jig.*line.jig)) return false;
  Mount(jig, jig.*line.jig, jig.*line.body);
  return true;
}

void AnnounceVersion(int version) {
  const std::string versionLine = "Version is " + std::to_string(version);
  if (version == 1 || version == 2)
    platform::ShowMessage(
        platform::Lines({"This is an old FIXTURE file", versionLine, "It does not contain Auxiliary points"}));
  else if (version == 3)
    platform::ShowMessage(platform::Lines(
        {"This file was created by the FIXTURE commands", versionLine, "It does not contain Auxiliary points"}));
  else if (version != 4)
    platform::ShowMessage(platform::Lines({"Version " + std::to_string(version) + " is not defined by Dax",
                                           "O_Jig_Upright_Unit  OpenUprightJigFile"}));
}

// Versions 3 on: E2, B2, G, the wheel dimensions, the auxiliary points and J.
void ReadCurrentLayout(tJigFileReader& reader, tJigUprightData& jig) {
  for (const tFixLine& line : kExtraLines)
    if (!ReadPoint(reader, jig, line)) return;
  std::vector<double> dims;
  if (!reader.Reals("Dims", 4, dims)) return;
  jig.WheelOffset = dims[0];
  jig.WheelSpacer = dims[1];
  jig.TireDiameter = dims[2];
  jig.RimWidth = dims[3];
  for (std::size_t i = 0; i < 6; ++i) {
    if (!reader.Point("Fix" + std::to_string(i + 1), jig.JigAux[i])) return;
    Mount(jig, jig.JigAux[i], jig.BodyAux[i]);
  }
  ReadPoint(reader, jig, kLineJ);
}

// Versions 1 and 2: three lines of wheel values, and for version 2 the tire diameter.
void ReadOldLayout(tJigFileReader& reader, tJigUprightData& jig, int version) {
  std::vector<double> values;
  if (!reader.Reals("Fix4", 1, values)) return;
  if (!reader.Reals("Ext1", 2, values)) return;
  jig.WheelOffset = values[0];
  jig.WheelSpacer = values[1];
  if (!reader.Reals("Ext2", 3, values)) return;
  jig.RimWidth = values[2];
  if (version == 2 && reader.Reals("Ext3", 1, values)) jig.TireDiameter = values[0];
}

}  // namespace

bool OpenUprightJigFile(tJigUprightData& jig, const std::string& fileName) {
  const std::string name = FixName(fileName);
  tJigUprightData read = jig;
  read.FileName = name;

  tIOresultHandler io;
  io.Init(name);
  tTextFile file;
  tJigFileReader reader(file, io);
  io.Check(file.Assign(name), "Reset");
  if (!io.HasError()) io.Check(file.Reset(), "Reset");

  std::string header;
  std::int32_t version = 0;
  bool accepted = reader.Line("Description", header);
  if (accepted) {
    const std::string line = header;
    accepted = CheckFileHeader(name, header, kFixKind, read.OldFormat, kLowestFixVersion, version);
    if (accepted && version == 0) header = line.size() > 17 ? line.substr(17) : "";
  }
  if (accepted) {
    if (read.OldFormat)
      platform::ShowMessage("O_Jig_Upright_Unit The file \"" + name + "\" is an Old Format File");
    read.Description = header.substr(0, kDescriptionLength);
    AnnounceVersion(version);
    // A file outside the family has no version: it is read as the current one.
    const bool oldLayout = version == 1 || version == 2;
    std::vector<int> options;
    if (reader.Integers("Option", 13, options)) {
      read.Metric = options[1] >= 1;
      read.LeftSide = options[2] >= 1;
    }
    bool good = true;
    if (oldLayout) {
      read.JigP = tGeoPoint{};
      Mount(read, read.JigP, read.BodyP);
    } else {
      good = ReadPoint(reader, read, kLineP);
    }
    for (const tFixLine& line : kBallJointLines) good = good && ReadPoint(reader, read, line);
    if (good) {
      if (oldLayout)
        ReadOldLayout(reader, read, version);
      else
        ReadCurrentLayout(reader, read);
    }
    std::string marker;
    if (!reader.AtEnd() && reader.Line("Notes", marker) && marker.rfind(kNotesMarker, 0) == 0)
      reader.RemainingLines("Note", read.Notes);
  }
  if (file.IsOpen()) io.Check(file.Close(), "Close");
  const bool success = accepted && !io.HasError();
  io.Done();
  if (success) jig = std::move(read);
  return success;
}

bool SaveUprightFile(tJigUprightData& jig, const std::string& fileName, int side) {
  if (!fileName.empty()) jig.FileName = fileName;
  const std::string name = FixName(jig.FileName);
  if (!ConfirmSaveName(name, "The Upright filename ", "Save As", "the Upright file", "UNTITLED.FIX")) return false;

  tCheckedTextFile file(name, {.Create = "Rewrite", .Close = "Close"});
  if (!file.Created()) return false;
  file.Line(FileHeaderLine(kFixKind, kFixVersion, jig.Description.substr(0, kDescriptionLength)), "Description");
  file.Line("    " + std::to_string(side) + JigOptionFields(jig.Metric, jig.LeftSide, side), "Option");
  auto point = [&](const tFixLine& line) { file.Line(JigPointLine(jig.*line.jig, line.label), line.writeStep); };
  point(kLineP);
  for (const tFixLine& line : kBallJointLines) point(line);
  for (const tFixLine& line : kExtraLines) point(line);
  file.Line(FixedPointText(jig.WheelOffset, 10, 3) + " " + FixedPointText(jig.WheelSpacer, 9, 3) + " " +
                FixedPointText(jig.TireDiameter, 9, 3) + " " + FixedPointText(jig.RimWidth, 9, 3) +
                "     -9.999    -9.999    -9.999",
            "Dims");
  for (std::size_t i = 0; i < 6; ++i)
    file.Line(JigPointLine(jig.JigAux[i], "Jig" + std::to_string(i + 1)), "Jig" + std::to_string(i + 1));
  point(kLineJ);
  file.Line(kNotesMarker, "Notes");
  for (const std::string& note : jig.Notes) file.Line(note, "Note");
  if (!file.Close()) return false;
  platform::ShowMessage(platform::Lines({"Saved file " + name, "Description " + jig.Description}));
  return true;
}
