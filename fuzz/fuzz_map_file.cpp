// Map files of any content: the reader must never hand out a point it does not hold, a
// refused file must leave the map empty, and what the writer makes of an accepted map
// must read back to the same lines. (The first write may round values to the file's
// decimals; from then on nothing may change.)

#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/file_path.h"
#include "dataanalysis/track_map.h"
#include "dataanalysis/track_map_file.h"
#include "fuzz/fuzz_reader_support.h"

namespace {

// Writes the map's lines to the file, reads them back into `again` and returns them.
std::vector<std::string> WriteAndRead(const TDrawMap& map, const std::string& name, TDrawMap& again) {
  const std::vector<std::string> lines = MapFileLines(map);
  {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) file << line << "\r\n";
  }
  again.Init(1);
  if (!again.ReadMapFile(name)) std::abort();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, "input.map");
  TDrawMap map;
  map.Init(1);
  if (!map.ReadMapFile(input)) {
    if (map.GetNumberPoints() != -1 || map.VectorAllocated) std::abort();
    map.Done();
    return 0;
  }
  double x = 0.0, y = 0.0;
  if (map.GetMapXY(map.GetNumberPoints() + 1, x, y) || map.GetMapXY(-1, x, y)) std::abort();
  for (std::int32_t p = 0; p <= map.GetNumberPoints(); ++p)
    if (!map.GetMapXY(p, x, y)) std::abort();

  const std::string output = input.substr(0, FileNameStart(input)) + "output.map";
  TDrawMap second, third;
  WriteAndRead(map, output, second);
  const std::vector<std::string> written = WriteAndRead(second, output, third);
  if (MapFileLines(third) != written) std::abort();
  third.Done();
  second.Done();
  map.Done();
  return 0;
}
