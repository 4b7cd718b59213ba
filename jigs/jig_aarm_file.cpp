/*
 * Reads and writes the twelve points of an arm record by walking one table, so both directions
 * keep the same line order. Reading fills a copy of the record: each jig point is read, then
 * mounted through the part's existing placement to give its body point, and the copy replaces the
 * record only at the end. The part must therefore be placed before a read. Saving writes the jig
 * points alone and does not consult the body points.
 */
#include "jigs/jig_aarm_file.h"

#include <array>
#include <vector>

#include "core/file_names.h"
#include "core/file_path.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_file_lines.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

namespace {

constexpr tJigFileKind kArmFile{"ARM_FILE", 2, ".arm", "AArm"};
// Fourteen lines of numbers and the notes a person writes; 256 KB or a thousand lines
// is beyond any, and a file beyond either is damaged or not an A-arm file.
constexpr tReadBound kArmFileBound{256 << 10, 1000, "jig A-arm file"};

// The point lines in file order: the point, its label and its file step.
struct tArmLine {
  tAarmPoint point;
  const char* label;
  const char* step;
};
// The order is the file format: moving a row would make existing files load into the wrong points.
// The moves have no row, so neither direction touches them.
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

}  // namespace

bool ReadAarmFile(tJigAarmData& jig, const std::string& fileName) {
  if (!CheckNamesAFile(fileName)) return false;
  const std::string name = WithDefaultExtension(fileName, kArmFile.Extension);
  // The copy also carries over what the read does not fill, such as the placement, the point names
  // and the initial points.
  tJigAarmData read = jig;
  read.FileName = name;
  tJigFileHeader header;
  const bool success = ReadJigFile(name, kArmFileBound, kArmFile.Kind, kArmFile.Version, header, read.Notes,
                                   [&](tCheckedTextReader& reader, const tJigFileHeader& head) {
    if (head.OldFormat)
      platform::ShowMessage(platform::Lines({"_Jig_Aarm_Unit The file \"" + name + "\" is an Old Format File",
                                             "These should not exist for AArm files."}));
    std::vector<int> options;
    if (reader.Integers("Option", 12, options)) {
      read.Metric = options[0] >= 1;
      read.LeftSide = options[1] >= 1;
    }
    for (const tArmLine& line : kArmLines) {
      tGeoPoint& point = AarmJigPoint(read, line.point);
      if (!ReadJigPoint(reader, line.step, point)) return;
      AarmBodyPoint(read, line.point) = jig_vector::ToGeo(MountOnBody(read.Part, jig_vector::To3D(point)));
    }
  });
  if (!success) return false;
  read.OldFormat = header.OldFormat;
  read.AarmDescrip = header.Description;
  jig = std::move(read);
  return true;
}

bool SaveAarmFile(tJigAarmData& jig, const std::string& fileName, int side) {
  // Kept as given, without the extension added below, and kept even if writing fails; ReadAarmFile
  // stores the completed name.
  if (!fileName.empty()) jig.FileName = fileName;
  return WriteJigFile(WithDefaultExtension(jig.FileName, kArmFile.Extension), kArmFile, jig.AarmDescrip, jig.Notes,
                      [&](tCheckedTextFile& file) {
                        file.Line(JigOptionFields(jig.Metric, jig.LeftSide, side), "Option");
                        for (const tArmLine& line : kArmLines)
                          file.Line(JigPointLine(AarmJigPoint(jig, line.point), line.label), line.step);
                      });
}
