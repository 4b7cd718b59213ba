// Setup-points files of any content: every line is applied, reported or skipped.

#include <memory>
#include <vector>

#include "fuzz/fuzz_reader_support.h"
#include "geometry/setup_points_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, "input.gep");
  auto record = std::make_unique<TSuspensionGeometryRecord>();
  record->DragLink_Type = size % 2 == 0;
  std::vector<std::string> memo;
  ReadSetupPointsFile(*record, memo, input);
  return 0;
}
