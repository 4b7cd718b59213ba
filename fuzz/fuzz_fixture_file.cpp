// The fixture file reader on hostile files: nothing crashes, a refused file leaves the
// fixture as it was (its name aside), and an accepted one holds a side of 0 to 2 and
// finite points, extras and tire diameter, which the listing and a save can take.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_reader_support.h"
#include "jigs/fixture_data.h"

namespace {

bool Finite(const TFixtureDataRecord& rec) {
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 4; ++k) {
      const tGeoPoint& p = rec.FIXcoords[side][k];
      if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return false;
    }
  for (const auto& row : rec.FIXextra)
    for (double value : row)
      if (!std::isfinite(value)) return false;
  return std::isfinite(rec.TireDiam);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput(data, size, "input.fix");
  InstallQuietMessages().answerYes = size % 2 == 0;
  tFixtureData& fixture = FixtureFile.FixtureData;
  fixture.Done();
  fixture.Init();
  FixtureFile.FixtureSideX = 1;
  fixture.Notes = {"kept"};
  fixture.Rec.TireDiam = 22.7;
  const TFixtureDataRecord before = fixture.Rec;
  if (!fixture.ReadFixtureData(path)) {
    if (fixture.Notes != std::vector<std::string>{"kept"} || fixture.Rec.TireDiam != before.TireDiam ||
        !(fixture.Rec.FIXcoords == before.FIXcoords) || fixture.Rec.Loaded)
      std::abort();
    return 0;
  }
  if (fixture.Rec.FileSideX < 0 || fixture.Rec.FileSideX > 2 || !Finite(fixture.Rec)) std::abort();
  std::vector<std::string> listing;
  fixture.ListFixtureData(listing);
  if (listing.size() < 30) std::abort();
  return 0;
}
