// Path files of any content: the reader must never overrun a path, and whatever it
// accepts must write and read back to the same lines.

#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/file_path.h"
#include "fuzz/fuzz_reader_support.h"
#include "geometry/path_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, "input.pth");
  tPathData path;
  if (!path.ReadPathData(input)) return 0;
  if (path.GetNumberPath() > MaximumPath) std::abort();
  std::vector<std::string> memo;
  path.ListPathData(memo);
  const std::string output = input.substr(0, FileNameStart(input)) + "output.pth";
  {
    std::ofstream file(output, std::ios::binary);
    for (const std::string& line : PathFileLines(path)) file << line << "\r\n";
  }
  tPathData again;
  if (!again.ReadPathData(output) || PathFileLines(again) != PathFileLines(path)) std::abort();
  return 0;
}
