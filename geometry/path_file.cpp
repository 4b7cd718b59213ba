// The path file (.pth): reading versions 01 and 02, writing version 02.

#include <string>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/save_file_steps.h"
#include "core/text_file_io.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "geometry/new_design.h"
#include "geometry/path_data.h"
#include "platform/messages.h"

namespace {

// A full path of 2,001 items is about 250 KB in some 2,000 lines; a megabyte or ten
// thousand lines leaves room for the notes a person writes, and a file beyond either
// is damaged or not a path file.
constexpr tReadBound kPathFileBound{1 << 20, 10000, "path file"};

// Value of an item line: a blank and the value in 9 characters, cut to 9.
std::string ItemValue(double value) { return " " + FixedPointText(value, 9, 3).substr(0, 9); }

// The layout must match what ReadItemLine takes for version 2: ten reals, two integers, one blank
// and the name. The fixed text supplies the four reals after Right and the second integer.
std::string ItemLine(const TPathDataRecord& data, int i) {
  return ItemValue(data.Ride[i]) + ItemValue(data.Roll[i]) + ItemValue(data.Steer[i]) + ItemValue(data.Pitch[i]) +
         ItemValue(data.Left[i]) + ItemValue(data.Right[i]) + "     0.000     0.000 " + "     0.000     0.000 " +
         IntegerText(data.ItemOption[i], 3).substr(0, 3) + "   0 " + data.Name[i];
}

// Reads one item line into slot i; the first failed step's code, or 0.
int ReadItemLine(tFreeFormatText& file, int version, TPathDataRecord& data, int i) {
  double values[10] = {};
  // Version 1 lines have eight reals and no integers. The last two are read only to move past
  // them, and option stays -1 so that the item follows PathOption.
  const int realCount = version < 2 ? 8 : 10;
  for (int v = 0; v < realCount; ++v)
    if (const int code = file.ReadReal(values[v])) return code;
  int option = -1;
  if (version >= 2) {
    int ignored = 0;
    if (const int code = file.ReadInteger(option)) return code;
    if (const int code = file.ReadInteger(ignored)) return code;
  }
  char separator = ' ';
  // Takes the single blank before the name, which would otherwise become part of it.
  if (const int code = file.ReadChar(separator)) return code;
  std::string name;
  file.ReadRestOfLine(name, MaximumPathNameLength);
  // Slot i is written only after the checked steps have succeeded, so a failed line leaves it as
  // it was.
  data.Ride[i] = values[0];
  data.Roll[i] = values[1];
  data.Steer[i] = values[2];
  data.Pitch[i] = values[3];
  data.Left[i] = values[4];
  data.Right[i] = values[5];
  const bool hasSpares = version >= 2;
  data.Spare1[i] = hasSpares ? values[6] : 0.0;
  data.Spare2[i] = hasSpares ? values[7] : 0.0;
  data.Spare3[i] = hasSpares ? values[8] : 0.0;
  data.Spare4[i] = hasSpares ? values[9] : 0.0;
  data.ItemOption[i] = option;
  data.Name[i] = name;
  return 0;
}

}  // namespace

// The order matters: the reader takes what follows the items as notes, and SavePathData labels
// lines by their position in this list. An empty path writes -1 as its last index and no item
// lines, which reads back as empty.
std::vector<std::string> PathFileLines(const tPathData& path) {
  const TPathDataRecord& data = path.Data;
  std::vector<std::string> lines;
  lines.push_back(FileHeaderLine("PTH_FILE", 2, data.Description));
  lines.push_back(IntegerText(data.PathOption, 5) + " " + IntegerText(data.NumberPath, 4) +
                  "    0    0    0    0    0    0");
  for (int i = 0; i <= data.NumberPath; ++i) lines.push_back(ItemLine(data, i));
  lines.insert(lines.end(), path.Notes.begin(), path.Notes.end());
  return lines;
}

bool tPathData::ReadPathData(const std::string& fileName) {
  Trace("OOP_Path ReadPathData");
  if (!CheckNamesAFile(fileName)) return false;
  const std::string name = WithDefaultExtension(fileName, ".pth");
  Trace("OOP_Path reading " + name);

  // Read into a fresh copy: a refused or broken file leaves the open path as it was.
  tPathData read;
  read.Data.FileName = name;
  read.MaxUsePath = MaxUsePath;

  tIOresultHandler handler;
  handler.Init(name);
  std::string contents;
  if (!ReadWholeTextFile(handler, name, kPathFileBound, contents)) {
    handler.Done();
    return false;
  }
  tFreeFormatText file(std::move(contents));

  std::string header;
  handler.Check(file.ReadRestOfLine(header), "Description");
  bool markForSave = false;
  int version = 0;
  if (!CheckFileHeader(name, header, "PTH_FILE", markForSave, 1, version)) {
    handler.Done();
    return false;
  }
  read.Data.Description = header;

  // Code 0 returns false, so the next read in an || chain goes on. For another code it reports the
  // step and closes the handler, and the caller must then return without calling Done again.
  auto failed = [&](int code, const std::string& step) {
    if (code == 0) return false;
    handler.Check(code, step);
    handler.Done();
    return true;
  };
  if (failed(file.ReadInteger(read.Data.PathOption), "PathOption") ||
      failed(file.ReadInteger(read.Data.NumberPath), "PathOption"))
    return false;
  // Drops the rest of the second line, where the writer puts six zeros.
  file.SkipLine();

  // Must come before the item loop, since the columns have a fixed size and the loop stores by
  // index. With the usual limit a last index of 2000 passes and 2001 is refused as 2002 items.
  // Adding 1LL keeps the sum from overflowing for the largest int.
  if (read.Data.NumberPath > MaxUsePath) {
    platform::ShowMessage(platform::Lines({"OOP_Path  The path file " + name + " has " +
                                               std::to_string(read.Data.NumberPath + 1LL) + " items;",
                                           "a path holds at most " + std::to_string(MaxUsePath + 1) +
                                               " items. The file is not read."}),
                          platform::MessageKind::Error);
    handler.Done();
    return false;
  }
  // Other negative values become -1 too, because AddCurrent adds 1 to reach slot 0. An empty path
  // still counts as a successful read.
  if (read.Data.NumberPath < 0) {
    read.Data.NumberPath = -1;
    read.ShowEmptyPathNotice();
  }
  for (int i = 0; i <= read.Data.NumberPath; ++i)
    if (failed(ReadItemLine(file, version, read.Data, i), "Item " + std::to_string(i))) return false;

  read.Notes.clear();
  while (!file.AtEnd()) {
    std::string note;
    handler.Check(file.ReadRestOfLine(note), "Notes");
    read.Notes.push_back(note);
  }
  handler.Check(0, "CloseFile");
  handler.Done();

  // The record and the notes are taken over, while CurrentIndex keeps its old value, which
  // GetNextPathItem brings back into range.
  Data = std::move(read.Data);
  Notes = std::move(read.Notes);
  Changed = false;
  Trace("OOP_Path finished ReadPathData");
  return true;
}

bool tPathData::SavePathData(const std::string& fileName, bool SaveAs) {
  Trace("OOP_Path SavePathData");
  // Asked before Data.FileName changes, because the call needs both the target name and the
  // current one.
  if (newDesign_ && RefuseSaveOverShippedFile(WithDefaultExtension(SaveAs || !fileName.empty() ? fileName : Data.FileName, ".pth"),
                                              WithDefaultExtension(Data.FileName, ".pth")))
    return false;
  if (SaveAs || !fileName.empty()) Data.FileName = fileName;
  const std::string name = WithDefaultExtension(Data.FileName, ".pth");
  if (!ConfirmSaveName(name, "The Path filename ", "Save As", "the Path file", "UNTITLED.PTH", SaveAs)) return false;

  Trace("OOP_Path Saving file " + name);
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  if (Data.NumberPath < 0) ShowEmptyPathNotice();
  const std::vector<std::string> lines = PathFileLines(*this);
  // The first index after the items: two opening lines plus, for NumberPath 5, six items give 8.
  // For an empty path it is 2, so the lines from there on are labelled as notes.
  const std::size_t itemEnd = 2 + static_cast<std::size_t>(Data.NumberPath + 1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    file.Line(lines[i], i == 0 ? "Description" : i == 1 ? "PathOption" : i < itemEnd ? "Writeln Item" : "Writeln Notes");
  // A file that was not written whole is no save: the path stays marked as changed.
  const bool written = file.Close();
  // A whole write also ends the new-design state, so later saves skip the shipped-file check.
  if (written) Changed = newDesign_ = false;
  Trace("OOP_Path finished SavePathData");
  return written;
}

std::string tPathData::SaveQuestion() const {
  return "Do you want to SAVE the Path file " + TrimTrailingBlanks(Data.FileName);
}
