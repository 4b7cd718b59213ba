/*
 * Formats and parses the text of jig files, leaving the lines particular to one kind of jig to a
 * callback. Reading and writing follow the same order: a header with the description, the
 * callback's lines, the notes marker, then the notes. The callback returns nothing, so both frames
 * take their final result from closing the reader or the file.
 */
#include "jigs/jig_file_lines.h"

#include "core/file_header.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

constexpr const char* kNotesMarker = "|NOTES";
constexpr std::size_t kDescriptionColumn = 17, kDescriptionLength = 80;

}  // namespace

std::string JigPointLine(const tGeoPoint& p, const std::string& label) {
  return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z) + " " + label;
}

std::string JigOptionFields(bool metric, bool leftSide, int side) {
  std::string text = std::string(metric ? "    1" : "    0") + (leftSide ? "    1" : "    0") + "    " +
                     std::to_string(side);
  for (int i = 0; i < 9; ++i) text += "   -9";
  return text;
}

bool ReadJigPoint(tCheckedTextReader& reader, const std::string& step, tGeoPoint& point) {
  std::vector<double> values;
  if (!reader.Reals(step, 3, values)) return false;
  point = {values[0], values[1], values[2]};
  return true;
}

bool ReadJigFile(const std::string& name, const tReadBound& bound, const std::string& kind,
                 std::int32_t lowestCurrentVersion, tJigFileHeader& header, std::vector<std::string>& notes,
                 const std::function<void(tCheckedTextReader&, const tJigFileHeader&)>& body) {
  tCheckedTextReader reader(name, bound, "Reset");
  std::string line;
  const bool accepted =
      reader.Header("Description", kind, lowestCurrentVersion, header.OldFormat, header.Version, line);
  if (accepted) {
    // A header the user let through without a version still has its description at column 18.
    header.Description = header.Version != 0 ? line : line.size() > kDescriptionColumn ? line.substr(kDescriptionColumn) : "";
    // substr accepts a length beyond the end, so a shorter description, an empty one included,
    // passes unchanged.
    header.Description = header.Description.substr(0, kDescriptionLength);
    body(reader, header);
    std::string marker;
    // AtEnd is asked first, so a file that stops before its notes is not charged with a missing
    // line.
    if (!reader.AtEnd() && reader.Line("Notes", marker) && marker.rfind(kNotesMarker, 0) == 0)
      reader.RemainingLines("Note", notes);
  }
  // Close stands on the left so that it runs for a refused header too; with the operands swapped,
  // && would skip it.
  return reader.Close("Close") && accepted;
}

bool WriteJigFile(const std::string& name, const tJigFileKind& kind, const std::string& description,
                  const std::vector<std::string>& notes, const std::function<void(tCheckedTextFile&)>& body) {
  const std::string what = kind.What;
  if (!ConfirmSaveName(name, "The " + what + " filename ", "Save As", "the " + what + " file",
                       "UNTITLED" + UpperCaseText(kind.Extension)))
    return false;
  tCheckedTextFile file(name, {.Create = "Rewrite", .Close = "Close"});
  if (!file.Created()) return false;
  file.Line(FileHeaderLine(kind.Kind, kind.Version, description.substr(0, kDescriptionLength)), "Description");
  body(file);
  file.Line(kNotesMarker, "Notes");
  for (const std::string& note : notes) file.Line(note, "Note");
  // The lines above are written without looking at a result, so this one test decides whether the
  // save is announced.
  if (!file.Close()) return false;
  platform::ShowMessage(platform::Lines({"Saved file " + name, "Description " + description}));
  return true;
}
