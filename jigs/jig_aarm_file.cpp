#include "jigs/jig_aarm_file.h"

#include <array>
#include <vector>

#include "core/file_header.h"
#include "core/file_path.h"
#include "core/save_file_steps.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_file_lines.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

namespace {

constexpr const char* kArmKind = "ARM_FILE";
constexpr int kArmVersion = 2;
constexpr const char* kNotesMarker = "|NOTES";
constexpr std::size_t kDescriptionLength = 80;

// The point lines in file order: the point, its label and its file step.
struct tArmLine {
  tAarmPoint point;
  const char* label;
  const char* step;
};
constexpr std::array<tArmLine, 12> kArmLines{{
    {tAarmPoint::A, "Fore", "JigA"},
    {tAarmPoint::B, "BJ", "JigB"},
    {tAarmPoint::C, "Rear", "JigC"},
    {tAarmPoint::B2, "B2", "JigB2"},
    {tAarmPoint::P, "P", "JigP"},
    {tAarmPoint::Q, "Q", "JigQ"},
    {tAarmPoint::Aux1, "Aux1", "Jig1"},
    {tAarmPoint::Aux2, "Aux2", "Jig2"},
    {tAarmPoint::Aux3, "Aux3", "Jig3"},
    {tAarmPoint::Aux4, "Aux4", "Jig4"},
    {tAarmPoint::Aux5, "Aux5", "Jig5"},
    {tAarmPoint::Aux6, "Aux6", "Jig6"},
}};

std::string ArmName(const std::string& name) { return HasExtension(name) ? name : name + ".arm"; }

}  // namespace

bool ReadAarmFile(tJigAarmData& jig, const std::string& fileName) {
  const std::string name = ArmName(fileName);
  tJigAarmData read = jig;
  read.FileName = name;

  tIOresultHandler io;
  io.Init(name);
  tTextFile file;
  tJigFileReader reader(file, io);
  io.Check(file.Assign(name), "Reset");
  if (!io.HasError()) io.Check(file.Reset(), "Reset");

  std::string header;
  bool accepted = reader.Line("Description", header);
  if (accepted) {
    const std::string line = header;
    std::int32_t version = 0;
    accepted = CheckFileHeader(name, header, kArmKind, read.OldFormat, kArmVersion, version);
    if (accepted && version == 0) header = line.size() > 17 ? line.substr(17) : "";
  }
  if (accepted) {
    if (read.OldFormat)
      platform::ShowMessage(platform::Lines({"_Jig_Aarm_Unit The file \"" + name + "\" is an Old Format File",
                                             "These should not exist for AArm files."}));
    read.AarmDescrip = header.substr(0, kDescriptionLength);
    std::vector<int> options;
    if (reader.Integers("Option", 12, options)) {
      read.Metric = options[0] >= 1;
      read.LeftSide = options[1] >= 1;
    }
    for (const tArmLine& line : kArmLines) {
      tGeoPoint& point = AarmJigPoint(read, line.point);
      if (!reader.Point(line.step, point)) break;
      AarmBodyPoint(read, line.point) = jig_vector::ToGeo(MountOnBody(read.Part, jig_vector::To3D(point)));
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

bool SaveAarmFile(tJigAarmData& jig, const std::string& fileName, int side) {
  if (!fileName.empty()) jig.FileName = fileName;
  const std::string name = ArmName(jig.FileName);
  if (!ConfirmSaveName(name, "The AArm filename ", "Save As", "the AArm file", "UNTITLED.ARM")) return false;

  tCheckedTextFile file(name, {.Create = "Rewrite", .Close = "Close"});
  if (!file.Created()) return false;
  file.Line(FileHeaderLine(kArmKind, kArmVersion, jig.AarmDescrip.substr(0, kDescriptionLength)), "Description");
  file.Line(JigOptionFields(jig.Metric, jig.LeftSide, side), "Option");
  for (const tArmLine& line : kArmLines) file.Line(JigPointLine(AarmJigPoint(jig, line.point), line.label), line.step);
  file.Line(kNotesMarker, "Notes");
  for (const std::string& note : jig.Notes) file.Line(note, "Note");
  if (!file.Close()) return false;
  platform::ShowMessage(platform::Lines({"Saved file " + name, "Description " + jig.AarmDescrip}));
  return true;
}
