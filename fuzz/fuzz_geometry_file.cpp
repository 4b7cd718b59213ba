// The geometry file reader and the checks of a load on hostile files: nothing crashes,
// a load that fails leaves nothing behind, and a loaded file follows the program's rule
// for saving it. A file with values too large for their fields opens marked changed with
// those values listed, and its save may be refused, leaving the disk as it was; any other
// file that loads writes back into a file that loads again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "fuzz/fuzz_reader_support.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"

namespace {

// Every file of the folder with its bytes: what a refused save must leave as it found.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    contents[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return contents;
}

// Whether the reader's one box listed the values a save cannot write, the first of them by
// its name.
bool UnwritableListed(const std::vector<std::string>& shown, const std::string& first) {
  for (const std::string& text : shown)
    if (text.find("cannot be saved as they are") != std::string::npos && text.find(first) != std::string::npos)
      return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Questions get Yes or the safe answer, by the input, so that both the refusing and
  // the going-on paths of each question are reached.
  const std::string path = WriteFuzzInput(data, size, "input.gem");
  static const std::string copy = FuzzWorkFile("copy.gem");
  QuietMessages* handler = &InstallQuietMessages();
  handler->answerYes = size % 2 == 1;
  handler->keepShown = true;
  handler->shown.clear();

  tGeometryUnit unit;
  unit.Init(false);
  if (unit.ReadGeometryFile(path, false)) {
    const std::string unwritable = UnwritableGeometryValue(unit.Geometry());
    // A value the file cannot hold is said on opening, and the file is marked changed.
    if (!unwritable.empty() && (!UnwritableListed(handler->shown, unwritable) || !unit.Geometry().GeometryChanged))
      std::abort();
    // A save goes over an older copy: one that is refused must leave it as it was.
    {
      std::ofstream older(copy, std::ios::binary | std::ios::trunc);
      older << "an older copy\n";
    }
    const auto before = FolderContents(std::filesystem::path(copy).parent_path());
    handler->answerYes = true;
    if (unit.SaveGeometryFile(copy, true, false, false)) {
      // What was read writes back and reads again.
      tGeometryUnit again;
      again.Init(false);
      if (!again.ReadGeometryFile(copy, false)) std::abort();
      again.Done();
    } else if (unwritable.empty() || FolderContents(std::filesystem::path(copy).parent_path()) != before) {
      std::abort();
    }
    std::remove(copy.c_str());
  }
  unit.Done();
  handler->keepShown = false;
  handler->shown.clear();
  return 0;
}
