// The attachments on the push-rod test car: the design position leaves its bell cranks
// at home, and the symmetric car turns its two cranks as mirror images.

#include <gtest/gtest.h>

#include <string>

#include "attach_fixtures.h"
#include "body/attach_bell_crank.h"
#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

constexpr int kPivotOne = 29, kPivotTwo = 30, kRodEnd = 31, kRodAttach = 32;
constexpr int kLowerFront = 1, kLowerRear = 3;
constexpr int kLeft = 100;

// One side's crank, its axis on the chassis and the push rod's lower end, from the car.
struct tCrankSide {
  t3Dpart crank, chassis, arm;
  std::vector<t3Dpoint> design;
  tCrankLengths lengths;

  tCrankSide(const TSuspensionGeometryRecord& g, int twin) {
    // The record keeps the left twins as right-side values; the model mirrors them.
    const auto point = [&g, twin](int n) {
      const tGeoPoint& p = g.Points[static_cast<std::size_t>(n + twin)];
      return P(p.X, twin ? -p.Y : p.Y, p.Z, n + twin);
    };
    design = {point(kPivotOne), point(kPivotTwo), point(kRodEnd)};
    MakePart(crank, twin ? "PivotL" : "PivotR",
             {{design[0].X, design[0].Y, design[0].Z, kPivotOne + twin},
              {design[1].X, design[1].Y, design[1].Z, kPivotTwo + twin},
              {design[2].X, design[2].Y, design[2].Z, kRodEnd + twin}});
    MakePart(chassis, twin ? "ChassisL" : "ChassisR",
             {{design[0].X, design[0].Y, design[0].Z, kPivotOne + twin},
              {design[1].X, design[1].Y, design[1].Z, kPivotTwo + twin}});
    const t3Dpoint w = point(kRodAttach);
    lengths = {Distance(design[2], design[0]), Distance(design[2], design[1]), Distance(design[2], w)};
  }
  // The rod's lower end where the lower arm put it.
  void RodAttachAt(const t3Dpoint& w, int twin) { MakePart(arm, "LowerArm", {{w.X, w.Y, w.Z, kRodAttach + twin}}); }
  bool Attach(int twin, std::string& problem) {
    return AttachBellCrank({chassis, 0, 1, kPivotOne + twin, kPivotTwo + twin}, {arm, 0, kRodAttach + twin}, crank,
                           lengths, twin ? "L" : "R", problem);
  }
};

TEST(AttachmentsOnTheTestCar, PushRodBellCranksStayHomeAtDesignAndTurnAsMirrorImages) {
  tGeometryUnit unit;
  unit.Init(false);
  {
    platform::ScopedScriptedMessages quiet;
    ASSERT_TRUE(unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/pushrod_front.gem", false));
  }
  const TSuspensionGeometryRecord& g = unit.Geometry();
  const auto at = [&g](int n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    return P(p.X, p.Y, p.Z);
  };
  for (bool orientation : {true, false}) {
    DisplayOptions.SystemAttachRotate = orientation;
    tCrankSide right(g, 0), left(g, kLeft);
    // The lower arm swings through bump and rebound, carrying the rod's lower end.
    for (double swing : {0.0, 2.0, 5.0, 8.0, 3.0, -2.0, -6.0}) {
      const t3Dpoint w = TurnAbout(at(kRodAttach), at(kLowerFront), at(kLowerRear) - at(kLowerFront), swing);
      right.RodAttachAt(w, 0);
      left.RodAttachAt(MirrorPoint(w), kLeft);
      platform::ScopedScriptedMessages messages;
      std::string problemR = "O_RivUze  Bell Crank  Right side", problemL = "O_RivUze  Bell Crank  Left side";
      EXPECT_FALSE(right.Attach(0, problemR));
      EXPECT_FALSE(left.Attach(kLeft, problemL));
      EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
      for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(swing != 0.0 || Near(PointOf(right.crank, n), right.design[n], 1e-9)) << n;
        EXPECT_TRUE(Near(PointOf(left.crank, n), MirrorPoint(PointOf(right.crank, n)), 1e-9)) << swing << " " << n;
      }
      EXPECT_NEAR(Distance(PointOf(right.crank, 2), w), right.lengths.Lng3, 1e-9);
      EXPECT_TRUE(KeepsItsShape(right.crank, right.design, 1e-9));
      EXPECT_TRUE(KeepsItsShape(left.crank, left.design, 1e-9));
    }
  }
  unit.Done();
}

}  // namespace
