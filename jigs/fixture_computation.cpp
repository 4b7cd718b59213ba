#include "jigs/fixture_computation.h"

#include "geometry/geometry_record.h"
#include "platform/program_state.h"

tFixtureRun FixtureRun;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { FixtureRun.Reset(); });

// Only the listing's first line until the fixture computations land.
void Edit_Fixture_Data(TSuspensionGeometryRecord&, int, bool, const tFixtureSettings&, double&, bool, bool, int, int,
                       platform::Canvas&, const std::string&) {
  FixtureRun.HaveFixture = true;
  FixtureRun.FixtureListing = {"Edit_Fixture_Data"};
}
