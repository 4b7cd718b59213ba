// Setup-points files of any content: every line is applied, reported or skipped.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "fuzz/fuzz_quiet_messages.h"
#include "geometry/setup_points_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietYesMessages();
  const auto folder = std::filesystem::temp_directory_path() / ("zaririz-fuzz-gep-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string input = (folder / "input.gep").string();
  {
    std::ofstream file(input, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto record = std::make_unique<TSuspensionGeometryRecord>();
  record->DragLink_Type = size % 2 == 0;
  std::vector<std::string> memo;
  ReadSetupPointsFile(*record, memo, input);
  return 0;
}
