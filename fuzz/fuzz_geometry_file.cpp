// The geometry file reader and the checks of a load on hostile files: nothing crashes,
// a load that fails leaves nothing behind, and a file that loads writes back into a
// file that loads again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "fuzz/fuzz_reader_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Questions get Yes or the safe answer, by the input, so that both the refusing and
  // the going-on paths of each question are reached.
  const std::string path = WriteFuzzInput(data, size, "input.gem");
  static const std::string copy = FuzzWorkFile("copy.gem");
  QuietMessages* handler = &InstallQuietMessages();
  handler->answerYes = size % 2 == 1;

  tGeometryUnit unit;
  unit.Init(false);
  if (unit.ReadGeometryFile(path, false)) {
    // What was read writes back and reads again.
    handler->answerYes = true;
    if (!unit.SaveGeometryFile(copy, true, false, false)) std::abort();
    tGeometryUnit again;
    again.Init(false);
    if (!again.ReadGeometryFile(copy, false)) std::abort();
    again.Done();
    std::remove(copy.c_str());
  }
  unit.Done();
  return 0;
}
