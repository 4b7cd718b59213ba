#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "core/drawing_unit.h"
#include "core/scale_steps.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;

TEST(ScaleSteps, GetDataScaleYDoublesTheStepWhenLabelsWouldCrowd) {
  double minScale = 0, maxScale = 0;
  // 0..100 with 10 % margins is -10..110: step 20, scale -20..120; five labels of 13
  // pixels on 400 pixels are far apart.
  EXPECT_DOUBLE_EQ(GetDataScaleY(false, 1, 0, 100, 13, 400, minScale, maxScale), 20);
  EXPECT_DOUBLE_EQ(minScale, -20);
  EXPECT_DOUBLE_EQ(maxScale, 120);
  // On 100 pixels they would crowd (density 0.65): the step doubles and the scale is
  // rounded to it (3.5 steps round to 4).
  EXPECT_DOUBLE_EQ(GetDataScaleY(false, 1, 0, 100, 13, 100, minScale, maxScale), 40);
  EXPECT_DOUBLE_EQ(minScale, -40);
  EXPECT_DOUBLE_EQ(maxScale, 160);
  // No pixel count: no doubling; an empty range takes a width of 0.1.
  EXPECT_DOUBLE_EQ(GetDataScaleY(false, 3, 0, 0, 13, 0, minScale, maxScale), 0.005);
  EXPECT_DOUBLE_EQ(GetDataScaleY(false, 1, std::nan(""), 1, 13, 100, minScale, maxScale), 1);
}

TEST(ScaleSteps, GridAndAxisStepsByTheirTables) {
  EXPECT_DOUBLE_EQ(RoundGridStep(0, 150), 20);
  EXPECT_DOUBLE_EQ(RoundGridStep(0, 100), 10);
  EXPECT_DOUBLE_EQ(RoundGridStep(0, 10), 1);
  EXPECT_DOUBLE_EQ(RoundGridStep(5, 5), 0.1);

  const struct {
    double range, step;
    int decimals;
  } cases[] = {{2.6, 1, 1},       {2.59, 0.5, 1}, {-2600, 500, 0}, {2601, 1000, 0}, {1100, 500, 0},
               {1099, 200, 0},    {6, 2, 0},      {0.06, 0.02, 3}, {0.05, 0.01, 3}, {1e9, 20'000'000, 0},
               {std::nan(""), 0.01, 3}};
  for (const auto& c : cases) {
    double step = 0;
    int decimals = -1;
    RoundScaleStep(c.range, step, decimals);
    EXPECT_DOUBLE_EQ(step, c.step) << c.range;
    EXPECT_EQ(decimals, c.decimals) << c.range;
  }
}

TEST(ScaleSteps, GridValuesAreBoundedWhateverTheRange) {
  int count = 0;
  double nearest = 1e300;
  ForGridValues(-1e300, 1e300, 1e-3, 7, [&](double value) {
    ++count;
    nearest = std::min(nearest, std::fabs(value - 7));
  });
  EXPECT_LE(count, kMaxGridLines + 1);
  EXPECT_LT(nearest, 1e-3);  // the lines kept are those around the centre
  count = 0;
  ForGridValues(0, 10, 0, 0, [&](double) { ++count; });
  ForGridValues(0, 10, std::nan(""), 0, [&](double) { ++count; });
  EXPECT_EQ(count, 0);
}

// A plan box of 200 x 100 pixels at one pixel per unit, centred on the origin.
class GridTest : public ::testing::Test {
protected:
  void SetUp() override {
    unit.PlanBox = {0, 0, 200, 100, 100, 50, 0, 0, 1, 1, 1};
    unit.PlanOn = true;
    unit.TextHeight = canvas.TextHeight("X");
  }
  platform::ScopedScriptedMessages script;
  RecordingCanvas canvas{600, 200};
  tDrawingUnit unit;
};

TEST_F(GridTest, DrawGridsLabelsWholeValuesAwayFromTheEdges) {
  unit.DrawGrids(false, canvas);
  // Rows: step 20 over a height of 100 units; only -20, 0 and 20 keep a text height from
  // the edges. Columns: step 50 over 200 units. Each line breaks where a label stands on it
  // (a clean pixel each side): a row's from past its label at the left edge, a column's
  // around its label at the bottom.
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"-20", "0", "20", "-50", "0", "50"}));
  EXPECT_EQ(canvas.CallsOf("LineTo").front(), "LineTo 22,30-200,30 pen=0,0,0/1/Dot");
  EXPECT_EQ(canvas.CallsOf("TextOut").front(), "TextOut 2,24 '-20' font=0,0,0");
  EXPECT_EQ(canvas.CallsOf("LineTo")[3], "LineTo 50,0-50,83 pen=0,0,0/1/Dot");
  EXPECT_EQ(canvas.CallsOf("TextOut")[5], "TextOut 144,85 '50' font=0,0,0");
  EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);
}

TEST_F(GridTest, DrawGridsWritesTheMagnifiedLabelsOnItsFill) {
  unit.MagBox = {300, 0, 200, 100, 100, 50, 0, 0, 1, 1, 1};
  unit.MagOn = true;
  unit.FillMagBox({230, 230, 210}, canvas);
  canvas.calls.clear();
  unit.DrawGrids(false, canvas);
  EXPECT_EQ(canvas.CallsOf("TextOut").size(), 6u);  // without the magnified box
  canvas.calls.clear();
  unit.DrawGrids(true, canvas);
  const auto texts = canvas.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[6], "TextOut 480,24 '-20' font=0,0,0");  // right-aligned in the magnified box
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
}

TEST_F(GridTest, ScaleRulesLabelOnlyWhatFitsInTheBox) {
  unit.DrawPlanScaleX(false, canvas);
  // Step 50 over the visible -100..100; ticks three text heights long from the bottom;
  // the labels of -100 and 100 would stick out of the box. A labelled tick breaks for its
  // label: the two ticks without one are whole, the three with one in two pieces.
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"-50.000", "0.000", "50.000"}));
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 8u);
  EXPECT_EQ(canvas.CallsOf("LineTo")[0], "LineTo 0,100-0,61 pen=0,0,0/1/Dot");
  EXPECT_EQ(canvas.CallsOf("LineTo")[1], "LineTo 50,61-50,80 pen=0,0,0/1/Dot");
  EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);

  canvas.calls.clear();
  unit.DrawPlanScaleY(true, true, true, canvas);
  // Step 20 over the visible -50..50: rows 10 to 90, labelled on both sides only between
  // the top and bottom bands a text height and six pixels deep, where the boxes' titles
  // and corner words stand.
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "LineTo 0,10-200,10 pen=0,0,0/1/Dot");
  EXPECT_EQ(lines[1], "LineTo 200,10-0,10 pen=0,0,0/1/Dot");
  ASSERT_EQ(canvas.CallsOf("TextOut").size(), 4u);
  EXPECT_EQ(canvas.CallsOf("TextOut")[0], "TextOut 2,32 '-20.000' font=0,0,0");
  EXPECT_EQ(canvas.CallsOf("TextOut")[3], "TextOut 168,52 '0.000' font=0,0,0");

  RecordingCanvas narrow{600, 200};
  unit.PlanBox.ScaleH = 0.5;
  unit.DrawPlanScaleX(false, narrow);
  // Ticks 50 apart over -200..200, 25 pixels apart: labels up to 48 pixels wide and a space
  // go on every third tick, zero among them.
  EXPECT_EQ(narrow.CallsOf("LineTo").size(), 12u);
  EXPECT_EQ(narrow.Texts(), (std::vector<std::string>{"-150.000", "0.000", "150.000"}));

  canvas.calls.clear();
  unit.PlanBox.ScaleH = 0;
  unit.DrawPlanScaleX(true, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(GridTest, MagLegendLinesStackUpwardFromTheBottom) {
  unit.MagBox = {300, 0, 200, 100, 100, 50, 0, 0, 1, 1, 1};
  unit.MagOn = true;
  unit.DrawMagLegend("front", "Files", 1, 2, canvas);
  unit.DrawMagLegend("rear", "Files", 2, 2, canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"TextOut 304,51 'Files' font=0,0,0",
                                                    "TextOut 304,66 'front' font=0,0,255",
                                                    "TextOut 304,81 'rear' font=255,0,0"}));
  EXPECT_EQ(canvas.font.color, platform::colors::Black);
}

// The grids' figures stand clear of the views' names and corner words, at sizes where the
// bottom row of figures reaches the corners ("Rear", "Front").
TEST(ViewGrids, FiguresLeaveOutWhatWouldStandOverTheViewsWords) {
  for (const platform::CanvasRect area : {platform::CanvasRect{0, 0, 454, 233}, platform::CanvasRect{0, 0, 300, 120},
                                          platform::CanvasRect{0, 0, 800, 600}}) {
    RecordingCanvas canvas(area.right, area.bottom);
    tDrawingUnit unit;
    unit.DefineFourViews({.SpanWidth = 40, .SpanHeight = 20, .Area = area}, canvas);
    // A magnified view laid over the four, as the jig plots lay theirs, keeps the words.
    if (area.right == 454) unit.DefineMagView({.SpanWidth = 10, .SpanHeight = 10, .Area = area}, canvas);
    const std::size_t words = canvas.calls.size();
    unit.DrawGrids(true, canvas);
    struct tPlaced {
      platform::CanvasRect box;
      std::string text;
    };
    const auto placed = [&](std::size_t from, std::size_t to) {
      std::vector<tPlaced> texts;
      for (std::size_t i = from; i < to; ++i) {
        int x = 0, y = 0;
        char text[64] = {};
        if (std::sscanf(canvas.calls[i].c_str(), "TextOut %d,%d '%63[^']'", &x, &y, text) != 3) continue;
        texts.push_back({{x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)}, text});
      }
      return texts;
    };
    const std::vector<tPlaced> viewWords = placed(0, words), figures = placed(words, canvas.calls.size());
    ASSERT_GE(viewWords.size(), 8u);
    ASSERT_FALSE(figures.empty());
    for (const tPlaced& figure : figures)
      for (const tPlaced& word : viewWords)
        EXPECT_FALSE(figure.box.left < word.box.right && word.box.left < figure.box.right &&
                     figure.box.top < word.box.bottom && word.box.top < figure.box.bottom)
            << area.right << "x" << area.bottom << ": \"" << figure.text << "\" over \"" << word.text << "\"";
  }
}
