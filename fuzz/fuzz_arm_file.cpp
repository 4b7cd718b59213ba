// The A-arm jig file reader on hostile files: nothing crashes, a refused file leaves the
// jig as it was, and an accepted one holds finite jig points whose body points follow.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_reader_support.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_aarm_file.h"

namespace {

bool Finite(const tGeoPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput(data, size, "input.arm");
  InstallQuietMessages().answerYes = size % 2 == 0;
  tJigAarmData jig;
  Init(jig, "Fuzz arm", false, false);
  SetAarmPoints(jig, {{-7.5, 11.0, 6.0, 0}, {0.0, 25.5, 5.5, 0}, {7.5, 11.0, 6.0, 0}}, {1, 2}, 2, tInitial::Set);
  jig.Notes = {"kept"};
  const tJigAarmData before = jig;
  if (!ReadAarmFile(jig, path)) {
    if (!(jig == before)) std::abort();
  } else {
    for (int i = 0; i < kAarmPointCount; ++i)
      if (!Finite(AarmJigPoint(jig, static_cast<tAarmPoint>(i)))) std::abort();
    if (jig.AarmDescrip.size() > 80) std::abort();
  }
  return 0;
}
