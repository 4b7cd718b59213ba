// The loaded file's force command on an independent car: when the arms' forces are
// wanted but the spring (or, with a bell crank, its rod) hangs on no A-arm, the command
// says so once for both sides, and only then.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "solver_fixture.h"

using solver_testing::tSolvedCar;

TEST(MemberForcesCommand, AttachmentWithoutAnArmIsToldOnce) {
  const struct {
    const char* file;
    int spring, pushPull;
    const char* told;  // empty: nothing to tell
  } cases[] = {
      {"double_aarm_front.gem", 4, 0, "O_Geomty can not compute forces for Attach_Spring =4"},
      {"double_aarm_front.gem", 5, 0, "O_Geomty can not compute forces for Attach_Spring =5"},
      {"double_aarm_front.gem", 7, 0, "O_Geomty can not compute forces for Attach_Spring =7"},
      {"double_aarm_front.gem", 1, 0, ""},  // on the hub: no arm to load
      {"double_aarm_front.gem", 2, 0, ""},
      {"pushrod_front.gem", 4, 7, "O_Geomty can not compute forces for Attach_Push_Pull =7"},
      {"pushrod_front.gem", 4, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " spring " + std::to_string(c.spring) + " rod " + std::to_string(c.pushPull));
    tSolvedCar car(c.file);
    car.Compute(1);
    car.g().Attach_Spring = c.spring;
    if (c.pushPull) car.g().Attach_Push_Pull = c.pushPull;
    ProgramOptions.ShowForces_Sides = 3;
    DisplayOptions.ShowForces_Member[kForceLower] = true;
    car.script->log.clear();
    car.unit.ComputeForces(nullptr);
    const std::vector<std::string> shown = car.script->Messages();
    const auto told = std::count_if(shown.begin(), shown.end(), [](const std::string& text) {
      return text.starts_with("O_Geomty can not compute forces for");
    });
    EXPECT_EQ(told, *c.told ? 1 : 0) << ::testing::PrintToString(shown);
    if (*c.told) {
      EXPECT_THAT(shown, ::testing::Contains(c.told));
    }
  }
}
