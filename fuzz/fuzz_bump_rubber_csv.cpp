// The bump-rubber CSV reader on hostile files: nothing crashes, the table never holds
// more than its points, and whatever was read can be drawn and processed into a spring
// whose segments stay within its table.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analyses/forces/bump_rubber_data.h"
#include "analyses/forces/bump_rubber_views.h"
#include "fuzz/fuzz_reader_support.h"
#include "platform/recording_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput(data, size, "input.csv");
  InstallQuietMessages();
  tBumpRubberData bump;
  std::vector<std::string> memo;
  bump.Load(path, memo);
  if (bump.BumpCount >= kBumpPointCount || static_cast<int>(bump.Disp.size()) != bump.BumpCount + 1 ||
      bump.Slope.size() != bump.Disp.size() || bump.SlopeLow > 0 || bump.SlopeHigh < 0)
    std::abort();
  bump.RangeStart = 0;
  bump.RangeEnd = bump.BumpCount;
  for (const bool forceView : {false, true}) {
    tBumpViews views;
    views.ForceView = forceView;
    platform::RecordingCanvas canvas(400, 300);
    {
      const platform::ScopedPaint painting;
      views.Draw(bump, canvas);
    }
    InstallQuietMessages().LoopComesRound();
    double value = 0;
    int index = 0;
    if (views.PickedPoint(bump, 200, value, index) && (index < 0 || index > bump.BumpCount)) std::abort();
  }
  tSpringForces spring = NamedSpring("Fuzz");
  bool extended = false;
  for (const bool reverse : {false, true}) {
    bump.Process(spring, reverse, extended);
    if (spring.LastBumpPortion > spring.MaxBumpPortions) std::abort();
    int portion = 0;
    double rate = 0;
    spring.GetSpringForce(false, 0.5, portion, rate);
  }
  return 0;
}
