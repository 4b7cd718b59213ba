// The link forces drawn as vectors on the vehicle plot: each arrow starts at its link's
// point of action and is as long as its force (50 force units to the inch), in the
// member's colour, with the amounts written when asked; the member-force routines draw
// exactly the members marked. One picture of a front axle's forces goes under the build
// folder for review.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/view_plots.h"
#include "force_fixtures.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "suspension/member_forces_corner.h"

using namespace force_testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

constexpr int kWidth = 800, kHeight = 480;

std::string LineCall(int x1, int y1, int x2, int y2, const std::string& pen) {
  return "LineTo " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
         std::to_string(y2) + " pen=" + pen;
}

std::pair<int, int> Pixel(const t3Dbody& body, const t3Dpoint& p) {
  std::int32_t x = 0, y = 0;
  body.PointToPixel(p, x, y);
  return {x, y};
}

// The tail of a link's arrow: its force's length (50 to the unit) from A, away from Direct.
t3Dpoint Tail(const t3DforceLine& link) {
  const tVec u = LinkDirection(link);
  const double k = link.Amount / 50.0;
  return {link.Attach.X + k * u.x, link.Attach.Y + k * u.y, link.Attach.Z + k * u.z, 0};
}

// A rear view of the whole plot box.
class ForceVectors : public ::testing::Test {
protected:
  void SetUp() override {
    *ViewPlots.Box(1) = {0, 0, kWidth, kHeight, true};
    body.Init("Vehicle", 4, 4);
    body.View.ViewScale = 0.013;  // 10.4 pixels per inch
    body.View.ViewCenterZ = 10;
  }
  t3Dbody body;
  platform::ScopedScriptedMessages script;
};

}  // namespace

TEST_F(ForceVectors, EachLinkIsAnArrowAtItsPointAsLongAsItsForce) {
  // A ball joint at (0, 10, 5) and three more links; the load pulls 100 along -Y, which
  // only the joint's Y link takes (100 along -Y, against its sense).
  const t3Dpoint O{0, 10, 5, 0};
  t3Dforces f;
  f.Init(1, "Member");
  f.DefineCenter(O);
  f.DefineAxisLinks(1, O, "O");
  f.DefineLink(4, {0, 11, 5, 0}, {1, 11, 5, 0}, "4");
  f.DefineLink(5, {0, 10, 6, 0}, {1, 10, 6, 0}, "5");
  f.DefineLink(6, {0, 10, 6, 0}, {0, 11, 6, 0}, "6");
  f.DefineInputForces(1, {0, 100, 0, 0, 0, 0});
  f.VerifyDefinitions();
  ASSERT_DOUBLE_EQ(f.GetLinkForce(1, 2), -100.0);

  platform::RecordingCanvas canvas(kWidth, kHeight);
  f.DrawForceVectors(body, 10, true, canvas);
  const auto [ax, ay] = Pixel(body, O);
  const auto [tx, ty] = Pixel(body, Tail(f.Links[2][1]));
  // A negative force puts the tail on Direct's side: two inches to the right (+Y).
  EXPECT_EQ(tx - ax, 21);  // 2 x 10.4
  EXPECT_EQ(ty, ay);
  const std::vector<std::string> lines = canvas.CallsOf("LineTo");
  // Links without force leave a dot at their point; the Y link its arrow with two barbs.
  ASSERT_THAT(lines, SizeIs(8));
  EXPECT_EQ(lines[1], LineCall(ax, ay, tx, ty, "0,255,0/3/Solid"));
  EXPECT_THAT(canvas.Texts(), ElementsAre("0.000", "-100.000", "0.000", "0.000", "0.000", "0.000"));

  canvas = platform::RecordingCanvas(kWidth, kHeight);
  f.DrawForceVectors(body, 3, false, canvas);
  EXPECT_THAT(canvas.Texts(), IsEmpty());
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(ForceVectors, ForceRunsDrawTheMarkedMembersInTheirColours) {
  const TSuspensionGeometryRecord g = SolvedTestCar("double_aarm_front.gem");
  std::vector<std::string> list;
  DisplayOptions.ShowForces_Member[kForceUpright] = DisplayOptions.ShowForces_Member[kForceLower] = true;
  DisplayOptions.ShowForces_Amount[kForceUpright] = true;

  platform::RecordingCanvas recording(kWidth, kHeight);
  ComputeCornerForces({g, list, &body, &recording}, true);
  // Six arrows of the upright with their amounts, then six of the lower A-arm without.
  EXPECT_THAT(recording.Texts(), SizeIs(6));
  const std::string upright = "pen=" + platform::ToString(ColorOfNumber(10)) + "/3/Solid";
  const std::string arm = "pen=" + platform::ToString(ColorOfNumber(3)) + "/3/Solid";
  int uprightLines = 0, armLines = 0;
  for (const std::string& line : recording.CallsOf("LineTo")) {
    uprightLines += line.ends_with(upright);
    armLines += line.ends_with(arm);
  }
  EXPECT_GE(uprightLines, 6);
  EXPECT_GE(armLines, 6);

  // The picture: both corners' links in black, their forces over them.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  t3Dforces u;
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    for (const bool right : {true, false}) {
      t3Dforces links;
      SetUpUprightHub(links, {g, list}, right);
      canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
      for (int n = 1; n <= 5; ++n) {
        const t3Dpoint line[2] = {links.Links[n][1].Attach, links.Links[n][1].Direct};
        body.SketchPolyline(line, 1, canvas);
      }
      ComputeCornerForces({g, list, &body, &canvas}, right);
    }
    SetUpUprightHub(u, {g, list}, true);
    u.VerifyDefinitions();
  }
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/member_force_vectors.png");
  // The arrow of the upright's most loaded link runs from its point towards its tail.
  int most = 1;
  for (int n = 2; n <= kForceLinks; ++n)
    if (std::fabs(u.GetLinkForce(1, n)) > std::fabs(u.GetLinkForce(1, most))) most = n;
  const t3DforceLine& lowerLink = u.Links[most][1];
  const auto [ax, ay] = Pixel(body, lowerLink.Attach);
  const auto [tx, ty] = Pixel(body, Tail(lowerLink));
  ASSERT_GT(std::abs(tx - ax) + std::abs(ty - ay), 20);
  const QColor lime = platform::ToQColor(ColorOfNumber(10));
  int found = 0;
  for (double t : {0.3, 0.5, 0.7}) {
    const int x = ax + static_cast<int>(t * (tx - ax)), y = ay + static_cast<int>(t * (ty - ay));
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (image.valid(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == lime) {
          ++found;
          dx = dy = 2;
        }
  }
  EXPECT_EQ(found, 3);
  EXPECT_THAT(script->Messages(), IsEmpty());
}
