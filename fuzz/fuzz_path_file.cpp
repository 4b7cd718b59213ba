// Path files of any content: the reader must never overrun a path, and whatever it
// accepts must write and read back to the same lines.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fuzz/fuzz_quiet_messages.h"
#include "geometry/path_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietYesMessages();
  const auto folder = std::filesystem::temp_directory_path() / ("zaririz-fuzz-path-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string input = (folder / "input.pth").string();
  const std::string output = (folder / "output.pth").string();
  {
    std::ofstream file(input, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tPathData path;
  if (!path.ReadPathData(input)) return 0;
  if (path.GetNumberPath() > MaximumPath) std::abort();
  std::vector<std::string> memo;
  path.ListPathData(memo);
  {
    std::ofstream file(output, std::ios::binary);
    for (const std::string& line : PathFileLines(path)) file << line << "\r\n";
  }
  tPathData again;
  if (!again.ReadPathData(output) || PathFileLines(again) != PathFileLines(path)) std::abort();
  return 0;
}
