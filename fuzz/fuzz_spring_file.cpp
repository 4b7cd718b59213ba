// The spring file reader on hostile files: nothing crashes, a refused file leaves the
// spring as it was, and an accepted one holds only what its tables can hold.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "geometry/spring_forces.h"
#include "fuzz/fuzz_reader_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput(data, size, "input.spr");
  InstallQuietMessages().answerYes = false;
  tSpringForces spring = NamedSpring("Fuzz spring");
  spring.StoreSpringPortion("kept", 0, 1, 123);
  const tSpringForces before = spring;
  if (!spring.ReadSpringFile(path)) {
    if (spring.Name != before.Name || spring.LastPortion != before.LastPortion ||
        spring.Portions != before.Portions || spring.SimpleRate != before.SimpleRate)
      std::abort();
  } else {
    if (spring.LastPortion > spring.MaxPortions || spring.LastBumpPortion > spring.MaxBumpPortions) std::abort();
    // The law can be evaluated anywhere.
    int portion;
    double rate;
    spring.GetSpringForce(false, 0.5, portion, rate);
    spring.GetSpringForce(false, -0.5, portion, rate);
    spring.GetSpringDisplacement(100);
  }
  return 0;
}
