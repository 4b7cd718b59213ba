// Old geometry files of any content: the reader must read or report every step and
// never run past its record.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "fuzz/fuzz_quiet_messages.h"
#include "geometry/old_geometry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietYesMessages();
  const auto folder = std::filesystem::temp_directory_path() / ("zaririz-fuzz-geo-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string input = (folder / "input.geo").string();
  {
    std::ofstream file(input, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto record = std::make_unique<TSuspensionGeometryRecord>();
  LoadPellowFile(*record, input);
  return 0;
}
