// Old geometry files of any content: the reader must read or report every step and
// never run past its record.

#include <memory>

#include "fuzz/fuzz_reader_support.h"
#include "geometry/old_geometry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, "input.geo");
  auto record = std::make_unique<TSuspensionGeometryRecord>();
  LoadPellowFile(*record, input);
  return 0;
}
