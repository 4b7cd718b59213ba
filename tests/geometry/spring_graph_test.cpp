/*
 * Prepares the graph of a spring's force and rate over displacement, draws it, and checks the
 * result as numbers, as recorded canvas calls and as pixels. PrepareSpringGraph comes before
 * DrawSpringGraph, since it fills the points, limits and portion indexes that are drawn. The
 * recording canvas keeps each call as text, so colours and lines can be found by comparing
 * strings, while the last test paints through Qt and saves a picture.
 */
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

#include "geometry/spring_forces.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;

namespace {

tSpringForces CompoundFromMinusOneToTwo() {
  tSpringForces spring = NamedSpring("Right spring");
  spring.SetSimpleRate(100);
  spring.UseCompound = true;
  spring.StoreSpringPortion("soft", 0, 1, 200);
  spring.StoreSpringPortion("hard", 1, 2, 400);
  spring.StoreSpringPortion("comp", 0, -1, 300);
  return spring;
}

}  // namespace

TEST(SpringGraph, PreparesItsRange) {
  struct Case {
    const char* what;
    tSpringForces spring;
    double start, end, step;
    double graphMin, graphMax, lastDisplacement;
    int lastPoint;
  };
  tSpringForces described = CompoundFromMinusOneToTwo();
  std::string range, kind;
  // Sets RangeStart to -1 and RangeEnd to 2 before an automatic range is asked for.
  described.DescribeSpring(range, kind);
  // A start and end of 0 ask for an automatic range. For -1 to 2 a tenth of the length, 0.3, is
  // added at each end, giving -1.3 to 2.3. A step of 0.001 over 10 would need 10000 steps and is
  // widened to 120, still ending at 10. The last point is an index, so 4 means five points.
  const Case cases[] = {
      {"simple spring, automatic", NamedSpring("Simple"), 0, 0, 0, -3, 3, 3, 100},
      {"compound -1 to 2, automatic", described, 0, 0, -1, -1.3, 2.3, 2.3, 120},
      {"too fine a step", NamedSpring("Fine"), 0, 10, 0.001, 0, 10, 10, 120},
      {"given step", NamedSpring("Given"), -1, 1, 0.5, -1, 1, 1, 4},
  };
  // Taken by copy, because preparing the graph changes the spring and the cases are const.
  for (auto c : cases) {
    c.spring.PrepareSpringGraph(c.start, c.end, c.step);
    EXPECT_EQ(c.spring.LastGraphPoint, c.lastPoint) << c.what;
    EXPECT_DOUBLE_EQ(c.spring.GraphMin, c.graphMin) << c.what;
    EXPECT_DOUBLE_EQ(c.spring.GraphMax, c.graphMax) << c.what;
    EXPECT_NEAR(c.spring.GraphDisplacement[static_cast<std::size_t>(c.lastPoint)], c.lastDisplacement, 1e-9)
        << c.what;
  }

  described.PrepareSpringGraph(0, 0, -1);
  // The ends lie 0.3 outside the portions, where the simple rate of 100 adds 30 to the -300 and
  // 600 reached at the outer targets.
  EXPECT_DOUBLE_EQ(described.ForceMin, -300 - 0.3 * 100);
  EXPECT_DOUBLE_EQ(described.ForceMax, 600 + 0.3 * 100);
  EXPECT_DOUBLE_EQ(described.RateMin, 100);
  EXPECT_DOUBLE_EQ(described.RateMax, 400);
  EXPECT_EQ(described.GraphPortion[0], -1);
  // Point 60 lies at -1.3 + 60 * 0.03 = 0.5, inside portion 0, while point 0 lies outside the
  // portions.
  EXPECT_EQ(described.GraphPortion[60], 0);
}

TEST(SpringGraph, ASinglePointDrawsNothing) {
  tSpringForces spring = NamedSpring("Right spring");
  // Equal ends other than zero are taken as given, which leaves one point and no span to scale.
  // Drawing then makes no canvas call but still sets DrawingCreated.
  spring.PrepareSpringGraph(1, 1, 1);
  ASSERT_EQ(spring.LastGraphPoint, 0);
  RecordingCanvas canvas;
  spring.DrawSpringGraph(canvas, 640, 480, true);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_TRUE(spring.DrawingCreated);
}

TEST(SpringGraph, DrawsPortionsInTheirColoursMarksChangesAndTheCursor) {
  ScopedScriptedMessages script;
  tSpringForces spring = CompoundFromMinusOneToTwo();
  spring.PrepareSpringGraph(-2, 3, 0.5);
  spring.SetCursorDisplacement(0.5);
  // The cursor's force is 0.5 * 200 = 100, the number looked for among the drawn texts below.
  EXPECT_DOUBLE_EQ(spring.Value1, 100);
  RecordingCanvas canvas(600, 400);
  spring.DrawSpringGraph(canvas, 600, 400, true);
  EXPECT_TRUE(script->Messages().empty());

  const auto texts = canvas.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Compound spring with 3 elements"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Range    -1.000 to     2.000"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "   100.000"), texts.end());  // the cursor's force

  // A recorded call ends with its pen, so matching the end picks out colour, width and style
  // together.
  auto countLines = [&](const std::string& pen) {
    int count = 0;
    for (const auto& call : canvas.CallsOf("LineTo")) count += call.ends_with(pen);
    return count;
  };
  // Force and rate curves: portion 0 red, portion 1 green, portion 2 blue.
  // Points -2, -1.5 ... 3: portion 2 from -1 to -0.5, portion 0 from 0 to 0.5, portion 1
  // from 1 to 2; each stretch once in the force and once in the rate panel.
  EXPECT_EQ(countLines("pen=255,0,0/3/Solid"), 2 * 1);
  EXPECT_EQ(countLines("pen=0,128,0/3/Solid"), 2 * 2);
  EXPECT_EQ(countLines("pen=0,0,255/3/Solid"), 2 * 1);

  // The cursor: a line over the whole height at the column of 0.5.
  const int column = spring.Drawing.GetDataXpixel(0.5);
  const std::string cursorLine =
      "LineTo " + std::to_string(column) + ",0-" + std::to_string(column) + ",400 pen=0,0,0/1/Solid";
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), cursorLine), canvas.calls.end());

  // A column is a whole number, yet the way back has to give 0.5 itself and not a value close to
  // it.
  EXPECT_DOUBLE_EQ(spring.SetCursorPixel(column), 0.5);
}

TEST(SpringGraph, PaintsOnAnImage) {
  tSpringForces spring = CompoundFromMinusOneToTwo();
  spring.CreateBumpSteer();
  spring.UseBumpRubbers = true;
  spring.StoreBumpRubber("ext", 1.5, 2.5, 2000);
  spring.StoreBumpRubber("comp", -1.0, -1.5, 3000);
  std::string range, kind;
  spring.DescribeSpring(range, kind);
  spring.PrepareSpringGraph(0, 0, 0);
  // Bump rubbers take precedence here, so the force at 2.0 is 1.5 * 100 + 0.5 * 2000 = 1150.
  spring.SetCursorDisplacement(2.0);

  QImage image(640, 480, QImage::Format_RGB32);
  // A new QImage has undefined contents. Starting from white also means that the yellow found at
  // the end must come from the drawing.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved and its pixel is read.
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
    spring.DrawSpringGraph(canvas, image.width(), image.height(), true);
  }
  const std::filesystem::path folder = ZARIRIZ_TEST_OUTPUT;
  // Saving does not create folders, so this has to come first; an existing folder is no error.
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "spring_graph.png").string();
  ASSERT_TRUE(image.save(QString::fromStdString(file)));
  // Two panels on the yellow background, the gap between them yellow.
  EXPECT_EQ(image.pixelColor(320, 240), QColor(255, 255, 0));
}
