// The jig rotation check on the test cars' parts: no turn leaves every point where it
// was, half a turn puts the target on the far side of the major axis at its distance,
// the turned part stays rigid, the cross point stands at unit distance square to the
// part, and a part the car lacks is refused once, keeping the part before.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/bars/jig_rotation_check.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;
using GeoMath::PointDistance;
using report_testing::tSolvedTestCar;

namespace {

// Distance of p from the line through a and b, and the foot of the perpendicular.
t3Dpoint Foot(const t3Dpoint& p, const t3Dpoint& a, const t3Dpoint& b) {
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
  const double t = ((p.X - a.X) * ux + (p.Y - a.Y) * uy + (p.Z - a.Z) * uz) / (ux * ux + uy * uy + uz * uz);
  return {a.X + t * ux, a.Y + t * uy, a.Z + t * uz, 0};
}

// The number after a line's heading in a verify box.
double After(const std::string& box, const std::string& heading) {
  const auto at = box.find(heading);
  EXPECT_NE(at, std::string::npos) << heading;
  return std::stod(box.substr(at + heading.size()));
}

struct tPartCase {
  const char* file;
  bool samples;
  const char* choice;
  int analysis;
};

}  // namespace

TEST(JigRotationCheck, TurnsAboutTheMajorAxisAndComesBackFromTheJig) {
  const tPartCase cases[] = {{"double_aarm_front.gem", false, "Lower A-arm", kCheckLowerAarm},
                             {"double_aarm_front.gem", false, "upper", kCheckUpperAarm},
                             {"double_aarm_front.gem", false, "Upright", kCheckUpright},
                             {"DemoUbar.GEM", true, "Swaybar", kCheckSwaybar},
                             {"pushrod_front.gem", false, "Bell-Crank", kCheckBellCrank}};
  for (const tPartCase& c : cases) {
    tSolvedTestCar car(c.file, c.samples ? std::string(ZARIRIZ_SAMPLES_SOURCE) : std::string(ZARIRIZ_TEST_DATA) +
                                                                                      "/geometry");
    platform::ScopedScriptedMessages said;
    const TSuspensionGeometryRecord& r = car.g();
    tJigRotationCheck k;
    ASSERT_TRUE(ChooseJigPart(r, k, c.choice)) << c.choice;
    EXPECT_EQ(k.Analysis, c.analysis);
    EXPECT_LE(PointDistance(k.RotatedTarget, k.Target), 0.001) << c.choice;
    EXPECT_LE(PointDistance(k.RotatedV, k.V), 0.001) << c.choice;
    EXPECT_LE(PointDistance(k.MountedTarget, k.Target), 0.001) << c.choice;

    for (double angle : {180.0, 37.0, -120.0}) {
      k.RotationAngle = angle;
      RotateJig(k);
      // Rigid: the turned target keeps its distances to the axis points.
      EXPECT_NEAR(PointDistance(k.RotatedTarget, k.Attach), PointDistance(k.Target, k.Attach), 1e-6) << c.choice;
      EXPECT_NEAR(PointDistance(k.RotatedTarget, k.Direct), PointDistance(k.Target, k.Direct), 1e-6) << c.choice;
      EXPECT_NEAR(PointDistance(k.RotatedV, k.Attach), PointDistance(k.V, k.Attach), 1e-6) << c.choice;
    }
    k.RotationAngle = 180.0;
    RotateJig(k);
    const t3Dpoint foot = Foot(k.JigTarget, k.JigAttach, k.JigDirect);
    const t3Dpoint far = Foot(k.RotatedJigTarget, k.JigAttach, k.JigDirect);
    EXPECT_LE(PointDistance(foot, far), 1e-6) << c.choice;
    EXPECT_NEAR(PointDistance(k.RotatedJigTarget, far), PointDistance(k.JigTarget, foot), 1e-6) << c.choice;
    EXPECT_NEAR(PointDistance(k.RotatedJigTarget, k.JigTarget), 2 * PointDistance(k.JigTarget, foot), 1e-6)
        << c.choice << " on the far side";
    EXPECT_TRUE(said->Messages().empty()) << c.choice << ": " << said->Messages().front();

    const auto boxes = VerifyCrossTexts(k);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(After(boxes[0], "LengthDirectCross "), After(boxes[0], "LengthDirectPerp ="), 1e-9) << c.choice;
    EXPECT_NEAR(After(boxes[1], "LengthTargetCross "), After(boxes[1], "LengthTargetPerp ="), 1e-9) << c.choice;
    EXPECT_EQ(QuadrantsText(k), "VerifyQuadrants is TRUE") << c.choice;
  }
}

TEST(JigRotationCheck, APartTheCarLacksIsRefusedAndThePartBeforeStays) {
  tSolvedTestCar car;  // the double A-arm car: no anti-roll bar, no bell crank
  platform::ScopedScriptedMessages said;
  tJigRotationCheck k;
  ASSERT_TRUE(ChooseJigPart(car.g(), k, "Upright"));
  const t3Dpoint target = k.Target;
  for (const auto& [choice, refusal] : {std::pair{"Swaybar", "There is no SWAYBAR to analyze"},
                                        std::pair{"bell", "There is no BELL-CRANK to analyze"},
                                        std::pair{"Wishbone", ""}}) {
    said->log.clear();
    EXPECT_FALSE(ChooseJigPart(car.g(), k, choice));
    EXPECT_EQ(k.Analysis, kCheckUpright) << choice;
    EXPECT_EQ(PointDistance(k.Target, target), 0.0) << choice;
    if (*refusal) {
      EXPECT_EQ(said->Messages(), std::vector<std::string>{refusal});
    } else {
      EXPECT_TRUE(said->Messages().empty());
    }
  }
}

// Both pictures draw the part: the body view the turned target in green from both axis
// points, the jig view in four views captioned "Jig".
TEST(JigRotationCheck, BothPicturesDrawThePart) {
  tSolvedTestCar car;
  platform::ScopedScriptedMessages said;
  tJigRotationCheck k;
  ChooseJigPart(car.g(), k, "Lower");
  k.RotationAngle = 30.0;
  RotateJig(k);
  tDrawingUnit unit;
  unit.Init(false);
  platform::RecordingCanvas body(600, 400), jig(600, 400);
  DrawJigCheckBody(k, unit, body);
  DrawJigCheckJig(k, unit, jig);
  const auto count = [](const platform::RecordingCanvas& c, const std::string& pen) {
    int n = 0;
    for (const std::string& call : c.CallsOf("LineTo")) n += call.find("pen=" + pen) != std::string::npos;
    return n;
  };
  EXPECT_GE(count(body, "0,128,0/3"), 2) << "turned target from both axis points";
  EXPECT_GE(count(jig, "128,0,0/1"), 2) << "turned jig target in maroon";
  bool caption = false;
  for (const std::string& t : jig.Texts()) caption |= t.find("Jig") != std::string::npos;
  EXPECT_TRUE(caption);
  EXPECT_TRUE(said->Messages().empty());
}
