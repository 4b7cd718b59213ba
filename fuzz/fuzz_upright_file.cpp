// The upright jig file reader on hostile files: nothing crashes, a refused file leaves
// the jig as it was, and an accepted one holds finite jig points and wheel dimensions.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_reader_support.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_upright_file.h"

namespace {

bool Finite(const tGeoPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput(data, size, "input.fix");
  InstallQuietMessages().answerYes = size % 2 == 0;
  tJigUprightData jig;
  Init(jig, "Fuzz upright", false);
  SetUprightPoints(jig, {{0.0, 26.0, 11.35, 0}, {0.0, 21.0, 11.3, 0}, {0.9, 23.5, 16.0, 0}, {0.0, 25.5, 5.5, 0},
                         {-5.0, 25.0, 8.0, 0}},
                   {2, 3}, 0, {1.5, 4.0, 22.7, 6.0});
  jig.Notes = {"kept"};
  const tJigUprightData before = jig;
  if (!OpenUprightJigFile(jig, path)) {
    if (!(jig == before)) std::abort();
  } else {
    for (const tGeoPoint* p : {&jig.JigP, &jig.JigE, &jig.JigB, &jig.JigS, &jig.JigE2, &jig.JigB2, &jig.JigG,
                               &jig.JigJ, &jig.JigAux[0], &jig.JigAux[5]})
      if (!Finite(*p)) std::abort();
    if (!std::isfinite(jig.WheelOffset + jig.WheelSpacer + jig.TireDiameter + jig.RimWidth)) std::abort();
  }
  return 0;
}
