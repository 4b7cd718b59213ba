// The jig plots: an arm changed on its jig is drawn over its initial shape, a link part
// with the links of its type, and a jig without points draws nothing. Pictures for
// review go to the build's test-output folder.

#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "jig_test_parts.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_plots.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

tGeoPoint ToGeoPoint(const t3Dpoint& p) { return {p.X, p.Y, p.Z}; }

// A lower arm whose ball joint was moved on the jig, with a spring point attached.
tJigAarmData RevisedArm() {
  tJigAarmData jig;
  Init(jig, "Lower Right A-arm", false, false);
  SetAarmPoints(jig, {P(-7.5, 11.0, 6.0), P(0.0, 25.5, 5.5), P(7.5, 11.0, 6.0)}, {1, 2}, 2, tInitial::Set);
  SetAuxPoints(jig, {P(0.5, 21, 5), P(0, 0, 0), P(0, 0, 0), P(0, 0, 0), P(0, 0, 0), P(0, 0, 0)}, tInitial::Set);
  SetAuxiliaryFlags(jig, {3, 0, 0, 0, 0, 0}, 3, {true, false, false, false, false, false});
  jig.JigB.Y += 1.0;
  jig.BodyB = ToGeoPoint(MountOnBody(jig.Part, FromGeo(jig.JigB)));
  jig.JigMoveB = {0.0, 0.5, 0.0};
  jig.MoveB = ToGeoPoint(VectorToBody(jig.Part, FromGeo(jig.JigMoveB)));
  return jig;
}

void SavePicture(const std::string& name, void (*draw)(platform::Canvas&, int, int)) {
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
    draw(canvas, image.width(), image.height());
  }
  const std::filesystem::path folder = ZARIRIZ_TEST_OUTPUT;
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(image.save(QString::fromStdString((folder / name).string())));
  // The magnified box is filled silver at the top right.
  EXPECT_EQ(image.pixelColor(790, 290), QColor(192, 192, 192));
}

}  // namespace

TEST(JigPlots, AJigWithoutPointsDrawsNothing) {
  platform::ScopedScriptedMessages messages;
  tJigAarmData jig;
  Init(jig, "Fresh", false, false);
  platform::RecordingCanvas canvas(800, 600);
  DrawJigAarmPlot(jig, "Fresh", {}, 800, 600, canvas);
  DrawJigBasePlot(jig, "Fresh", {}, 800, 600, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST(JigPlots, ArmPlotShowsTheRevisedArmOverTheOriginal) {
  platform::ScopedScriptedMessages messages;
  const tJigAarmData jig = RevisedArm();
  platform::RecordingCanvas canvas(800, 600);
  DrawJigAarmPlot(jig, jig.AarmDescrip, {1, 100.0, false, true, true}, 800, 600, canvas);
  const auto texts = canvas.Texts();
  EXPECT_THAT(texts, Contains("Jig Rear View*X: Lower Right A-arm"));
  EXPECT_THAT(texts, Contains("Original is black"));
  EXPECT_THAT(texts, Contains("Revised is RED"));
  EXPECT_THAT(texts, Contains("B"));
  EXPECT_THAT(texts, Contains("1 Spring"));
  EXPECT_THAT(texts, Contains("O"));
  std::string calls;
  for (const std::string& call : canvas.calls) calls += call + "\n";
  EXPECT_THAT(calls, HasSubstr("pen=255,0,0/6"));  // the revised arm
  EXPECT_THAT(calls, HasSubstr("pen=0,0,0/6"));    // the original
  EXPECT_THAT(calls, HasSubstr("pen=0,0,255/3"));  // the move of B
  EXPECT_EQ(canvas.pen.width, 1);
  SavePicture("jig_aarm_plot.png", [](platform::Canvas& c, int w, int h) {
    const tJigAarmData arm = RevisedArm();
    DrawJigAarmPlot(arm, arm.AarmDescrip, {0, 100.0, false, false, true}, w, h, c);
  });
}

TEST(JigPlots, BasePlotDrawsTheLinksOfThePartType) {
  platform::ScopedScriptedMessages messages;
  tJigAarmData jig = RevisedArm();
  SetExtraPoints(jig, {P(0, 0, 0), P(0.0, 18.0, 9.0), P(1.0, 17.0, 12.0), false, true, true}, tInitial::Set);
  const struct {
    tJigPartType type;
    std::size_t fuchsiaLines;
  } cases[] = {{tJigPartType::RearAxle, 0}, {tJigPartType::DragLink, 1}, {tJigPartType::PitmanArm, 3}};
  std::size_t counts[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    platform::RecordingCanvas canvas(800, 600);
    DrawJigBasePlot(jig, "Link", {true, 2, cases[i].type, 100.0}, 800, 600, canvas);
    EXPECT_THAT(canvas.Texts(), Contains("Left Body points"));
    for (const std::string& call : canvas.CallsOf("LineTo"))
      if (call.find("pen=255,0,255/3") != std::string::npos) ++counts[i];
  }
  // Each link appears in the three body views (where it is inside them).
  EXPECT_EQ(counts[0], 0u);
  EXPECT_GT(counts[1], 0u);
  EXPECT_GT(counts[2], counts[1]);
  platform::RecordingCanvas canvas(800, 600);
  DrawJigBasePlot(jig, "Link", {false, 7, tJigPartType::BellCrank, 100.0}, 800, 600, canvas);
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"ERROR Unknown PassSide=7\nDrawJigBasePlot  O_Jig_Aarm_Unit"});
  EXPECT_THAT(canvas.Texts(), Contains("Jig points"));
}
