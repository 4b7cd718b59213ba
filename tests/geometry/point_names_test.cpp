/*
 * Checks the texts for numbered suspension points. GetPointDescription words a point by its number
 * and by program-wide flags, while GetPointUsage looks at a geometry record and names the option
 * that concerns the point. Left points are numbered 100 above their right twins. Because the flags
 * are global, a description test sets them through a PointWording object, which puts the old
 * values back when its scope ends.
 */
#include "geometry/point_names.h"

#include <gtest/gtest.h>

#include "core/program_options.h"
#include "geometry/geometry_record.h"

namespace {

// Sets the program-wide wording flags for one test and puts them back.
class PointWording {
public:
  // The old values are stored in the initializer list, which runs before the body overwrites the
  // flags.
  PointWording(bool rearAxle, bool truckArm, bool macPherson, bool stockCar, bool secondShock)
      : saved_{PointNameOptions.PointNamesRearaxle, PointNameOptions.PointNamesTruckarm,
               PointNameOptions.PointNamesMacPherson, ProgramOptions.StockCarNames, ProgramOptions.SecondShockNames} {
    PointNameOptions.PointNamesRearaxle = rearAxle;
    PointNameOptions.PointNamesTruckarm = truckArm;
    PointNameOptions.PointNamesMacPherson = macPherson;
    ProgramOptions.StockCarNames = stockCar;
    ProgramOptions.SecondShockNames = secondShock;
  }
  // Restores by position, so the indexes must follow the order used in the constructor. Being a
  // destructor, it also runs when a failed assertion leaves the test early.
  ~PointWording() {
    PointNameOptions.PointNamesRearaxle = saved_[0];
    PointNameOptions.PointNamesTruckarm = saved_[1];
    PointNameOptions.PointNamesMacPherson = saved_[2];
    ProgramOptions.StockCarNames = saved_[3];
    ProgramOptions.SecondShockNames = saved_[4];
  }

private:
  bool saved_[5];
};

}  // namespace

TEST(PointDescription, FollowsTheTypeFlagsAndTheLeftTwins) {
  struct Case {
    bool rearAxle, truckArm, macPherson, stockCar, secondShock;
    int n;
    const char* text;
  };
  // The same number is worded differently by type: 131 names the left side on a rear axle with a
  // Watts link, but reads as a push/pull rod pivot without the flag. Defined texts end in the
  // point's letter or a blank. In the undefined text the number is cut to three characters, so
  // 1234 shows as 123.
  const Case cases[] = {
      {false, false, false, false, false, 0, "Origin coordinate system    O"},
      {false, false, false, false, false, 1, "Lower A-arm forward         A"},
      {true, true, false, false, false, 1, "Truck Arm: chassis forward  A"},
      {true, false, false, true, false, 101, "Lower control arm: chassis  A"},
      {false, false, false, true, false, 101, "Lower Arm: front pivot      A"},
      {false, false, true, false, false, 105, "MacPherson strut upper      E"},
      {true, false, false, false, false, 31, "Watts Link arm Right        M"},
      {true, false, false, false, false, 131, "Watts Link arm Left         M"},
      {false, false, false, false, false, 131, "Push/Pull rod pivot         M"},
      {false, false, false, false, true, 163, "2nd shock upper on CHASSIS   "},
      {false, false, false, false, false, 64, "Poten lower SUSPENSION       "},
      {false, false, false, false, false, 84, "Chassis point #4             "},
      {false, false, false, false, false, 185, "Chassis point #5             "},
      {false, false, false, false, false, 153, "Drag-link upper-axis point  X"},
      {false, false, false, false, false, 155, "Drag-link tie-rod attach    Z"},
      {false, false, false, false, false, 199, "Center of Gravity            "},
      {false, false, false, false, false, 200, "Undefined point 200"},
      {false, false, false, false, false, 14, "Undefined point 14"},
      {false, false, false, false, false, 1234, "Undefined point 123"},
  };
  for (const auto& c : cases) {
    PointWording wording(c.rearAxle, c.truckArm, c.macPherson, c.stockCar, c.secondShock);
    EXPECT_EQ(GetPointDescription(c.n), c.text) << c.n;
  }
}

TEST(PointDescription, EveryDefinedPointIs29Characters) {
  // The five low bits stand for the five flags, so 0 to 31 covers each combination once.
  for (int flags = 0; flags < 32; ++flags) {
    PointWording wording(flags & 1, flags & 2, flags & 4, flags & 8, flags & 16);
    for (int n = 0; n <= MaxPointNumber; ++n) {
      const std::string text = GetPointDescription(n);
      // Searching backwards from position 0 can match only at the start. Undefined texts are left
      // out because they are not padded to 29 characters.
      if (text.rfind("Undefined point ", 0) == 0) continue;
      EXPECT_EQ(text.size(), 29u) << n << " '" << text << "'";
    }
  }
}

TEST(PointUsage, NamesTheOptionThePointNeeds) {
  // Left at its defaults: no rear axle and no MacPherson strut.
  TSuspensionGeometryRecord independent;
  TSuspensionGeometryRecord rearAxle;
  rearAxle.RearAxle_Type = true;
  rearAxle.MacPherson_Type = true;
  struct Case {
    const TSuspensionGeometryRecord* record;
    int n;
    const char* usage;
  };
  // An empty text means no option is named. Point 102 is empty for the independent record and
  // gives NOT RearAxle for the axle. The strut text works the other way round: 7 gives it without
  // MacPherson_Type, and 107 is empty with it. Numbers such as 14 and 114 come back as Want and
  // the number.
  const Case cases[] = {
      {&independent, 0, ""},         {&independent, 13, ""},           {&independent, 199, ""},
      {&independent, 102, ""},       {&rearAxle, 102, "NOT RearAxle"}, {&independent, 7, "NOT MacPherson Strut"},
      {&rearAxle, 107, ""},          {&independent, 128, "Want Spring"}, {&independent, 31, "NOT Bell-Crank"},
      {&rearAxle, 175, "NOT Watts Link"}, {&independent, 134, "Want_Rollbar"},
      {&rearAxle, 37, "Want_DriveShaft"}, {&independent, 138, "Want_Halfshaft"},
      {&independent, 144, "Want_Clearance"}, {&independent, 62, "Want Shock"},
      {&independent, 164, "Want_Poten"}, {&independent, 14, "Want 14"}, {&independent, 114, "Want 114"},
      {&independent, 100, "Want 100"}, {&independent, 197, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetPointUsage(c.n, *c.record), c.usage) << c.n;
}
