#include "jigs/jig_upright_file.h"

#include <array>
#include <vector>

#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "jigs/jig_file_lines.h"
#include "jigs/jig_part.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

namespace {

constexpr tJigFileKind kFixFile{"FIX_FILE", 4, ".fix", "Upright"};
// No version is older than the reader can read.
constexpr int kLowestFixVersion = 1;
// Some twenty lines of numbers and the notes a person writes; 256 KB or a thousand
// lines is beyond any, and a file beyond either is damaged or not an upright file.
constexpr tReadBound kUprightFileBound{256 << 10, 1000, "jig upright file"};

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

// A jig read into a fresh record (one never placed on a car) has no body to mount its
// points on: they stay not set, and nothing is said for each of them.
void Mount(tJigUprightData& jig, const tGeoPoint& point, tGeoPoint& body) {
  body = HasStaticFrame(jig.Part) ? jig_vector::ToGeo(MountOnBody(jig.Part, jig_vector::To3D(point)))
                                  : kJigPointNotSet;
}

bool ReadPoint(tCheckedTextReader& reader, tJigUprightData& jig, const tFixLine& line) {
  if (!ReadJigPoint(reader, line.readStep, jig.*line.jig)) return false;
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
void ReadCurrentLayout(tCheckedTextReader& reader, tJigUprightData& jig) {
  for (const tFixLine& line : kExtraLines)
    if (!ReadPoint(reader, jig, line)) return;
  std::vector<double> dims;
  if (!reader.Reals("Dims", 4, dims)) return;
  jig.WheelOffset = dims[0];
  jig.WheelSpacer = dims[1];
  jig.TireDiameter = dims[2];
  jig.RimWidth = dims[3];
  for (std::size_t i = 0; i < 6; ++i) {
    if (!ReadJigPoint(reader, "Fix" + std::to_string(i + 1), jig.JigAux[i])) return;
    Mount(jig, jig.JigAux[i], jig.BodyAux[i]);
  }
  ReadPoint(reader, jig, kLineJ);
}

// Versions 1 and 2: three lines of wheel values, and for version 2 the tire diameter.
void ReadOldLayout(tCheckedTextReader& reader, tJigUprightData& jig, int version) {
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
  if (!CheckNamesAFile(fileName)) return false;
  const std::string name = WithDefaultExtension(fileName, kFixFile.Extension);
  tJigUprightData read = jig;
  read.FileName = name;
  tJigFileHeader header;
  const bool success = ReadJigFile(name, kUprightFileBound, kFixFile.Kind, kLowestFixVersion, header, read.Notes,
                                   [&](tCheckedTextReader& reader, const tJigFileHeader& head) {
    if (head.OldFormat) platform::ShowMessage("O_Jig_Upright_Unit The file \"" + name + "\" is an Old Format File");
    AnnounceVersion(head.Version);
    // A file outside the family has no version: it is read as the current one.
    const bool oldLayout = head.Version == 1 || head.Version == 2;
    std::vector<int> options;
    if (reader.Integers("Option", 13, options)) {
      read.Metric = options[1] >= 1;
      read.LeftSide = options[2] >= 1;
    }
    if (oldLayout) {
      read.JigP = tGeoPoint{};
      Mount(read, read.JigP, read.BodyP);
    } else if (!ReadPoint(reader, read, kLineP)) {
      return;
    }
    for (const tFixLine& line : kBallJointLines)
      if (!ReadPoint(reader, read, line)) return;
    if (oldLayout)
      ReadOldLayout(reader, read, head.Version);
    else
      ReadCurrentLayout(reader, read);
  });
  if (!success) return false;
  read.OldFormat = header.OldFormat;
  read.Description = header.Description;
  jig = std::move(read);
  return true;
}

bool SaveUprightFile(tJigUprightData& jig, const std::string& fileName, int side) {
  if (!fileName.empty()) jig.FileName = fileName;
  return WriteJigFile(WithDefaultExtension(jig.FileName, kFixFile.Extension), kFixFile, jig.Description, jig.Notes,
                      [&](tCheckedTextFile& file) {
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
  });
}
