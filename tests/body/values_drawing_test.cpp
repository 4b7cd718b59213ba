#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <span>

#include "body/values_store.h"
#include "core/program_options.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const std::string kRight = "\u2192", kLeft = "\u2190";

// Box 3 spans 400 by 430 pixels: centre (200, 215); on the flat panel Y = 40 is 80
// pixels right of the centre and Z = 10 is 40 pixels above the Z = 0 line at 400.
class ValuesDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    *ViewPlots.Box(3) = {0, 0, 400, 430, true};
    options.vCamber = options.vSteer = options.vScrub = 1;
    store.Init("Values", 200);
    view.PlotNumber = 3;
    view.ColorNumber = 4;  // red
  }
  std::vector<std::string> Draw() {
    canvas = RecordingCanvas(640, 480);
    store.Draw3dValues(view, canvas);
    return canvas.calls;
  }
  t3Dvalues store;
  tValuesView view;
  RecordingCanvas canvas{640, 480};
  TGeoDisplayOptionsRecord& options = DisplayOptions.GeoDisplayOptions;
};

}  // namespace

TEST_F(ValuesDrawing, DrawsNothingIntoABoxThatIsNotInUseOrWithValuesOff) {
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 1);
  ViewPlots.Box(3)->InUse = false;
  EXPECT_THAT(Draw(), IsEmpty());
  view.PlotNumber = 13;
  EXPECT_THAT(Draw(), IsEmpty());
  EXPECT_EQ(store.Values[0].ScreenX, -1);
  // "Show Values" off: no value at all, in a box in use.
  view.PlotNumber = 3;
  ViewPlots.Box(3)->InUse = true;
  options.vShow = false;
  EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(ValuesDrawing, PlacesLabelsOnTheFlatPanelAndShiftsCentreAndLeftTextLeft) {
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 1);
  store.StoreValue("Steer", 1, 0, 0, 0, -0.25, 0, 0, 1);
  store.StoreValue("Scrub", 1, 0, -40, 0, 2, 0, 0, 0);
  store.StoreValue("HubZ-R", 1, 0, 40, 0, 2, 0, 0, 0);  // never shown
  EXPECT_THAT(Draw(), ElementsAre("TextOut 280,360 '  Camber' font=0,0,0", "TextOut 280,375 '   1.500" + kRight +
                                      "' font=255,0,0",
                                  "TextOut 176,400 '  Steer' font=0,0,0",
                                  "TextOut 176,415 '  -0.250" + kLeft + "' font=255,0,0",
                                  "TextOut 60,400 '  Scrub' font=0,0,0", "TextOut 60,415 '   2.000' font=255,0,0"));
  EXPECT_EQ(store.Values[0].ScreenX, 280);
  EXPECT_EQ(store.Values[0].ScreenY, 360);
  EXPECT_EQ(store.Values[2].ScreenX, 60);
  EXPECT_EQ(store.ValueAtPixel(100, 410), 2);
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
}

TEST_F(ValuesDrawing, ProjectsLabelsByTheViewAngles) {
  options.vRotate = true;
  store.StoreValue("Camber", 1, 10, 20, 30, 1.5, 0, 0, 0);
  view.ViewScale = 0.01;  // 4 pixels a unit
  EXPECT_EQ(Draw().front(), "TextOut 280,95 '  Camber' font=0,0,0");  // a rear view: Y across, Z up
  view.RotPass = 90;  // turned to the side: X across, and left of the centre
  EXPECT_EQ(Draw().front(), "TextOut 100,95 '  Camber' font=0,0,0");
  view.RotPass = 0;
  view.ElevPass = 90;  // from above: X up the box
  view.CenterX = 20;
  EXPECT_EQ(Draw().front(), "TextOut 280,175 '  Camber' font=0,0,0");
}

TEST_F(ValuesDrawing, SecondValuesFollowTheirLabelsAndLaterPassesWriteBelow) {
  options.vSpring = options.vIC = 1;
  options.vMotion = 1;
  store.StoreValue("Spring", 2, 0, 40, 10, 1.5, 0.75, 0, 0);
  store.StoreValue("Camber", 2, 0, 40, 20, 1.5, 0.75, 0, 0);  // no derivatives shown
  store.StoreValue("Ins.Cen.", 2, 0, 40, 30, -120, 8, 0, 99);  // not applicable
  EXPECT_THAT(canvas.Texts(), IsEmpty());
  Draw();
  EXPECT_THAT(canvas.Texts(), ElementsAre("  Spring", "   1.500", "   0.750MR", "  Camber", "   1.500", "Ins.Cen.",
                                          "   N/A"));
  view.PassNumber = 2;
  const auto calls = Draw();
  EXPECT_THAT(calls, ElementsAre("TextOut 280,405 '   1.500' font=255,0,0", "TextOut 280,420 '   0.750MR' font=255,0,0",
                                 "TextOut 280,350 '   1.500' font=255,0,0", "TextOut 280,310 '   N/A' font=255,0,0"));
  options.vSecond = true;
  options.vMotion = 0;
  view.PassNumber = 1;
  Draw();
  EXPECT_THAT(canvas.Texts(), ElementsAre("  Spring", "   1.500", "  Camber", "   1.500", "   0.750", "Ins.Cen.",
                                          "   N/A"));
}

TEST_F(ValuesDrawing, TheOldDegreeDecorationIsReported) {
  ScopedScriptedMessages script;
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 4);
  Draw();
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  Draw3dValues  Arrows=4 for chr(248) for Camber"));
  EXPECT_EQ(canvas.Texts().back(), "   1.500\u00B0" + kLeft);
}

TEST_F(ValuesDrawing, PaintsLabelsAndValuesWhereTheyArePlaced) {
  options.vRC = 1;
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 1);
  store.StoreValue("Camber", 1, 0, -40, 10, -1.5, 0, 0, 1);
  store.StoreValue("Roll Cen", 2, 0, 0, 60, 3.25, -0.5, 0, 0);
  QImage image(400, 430, QImage::Format_RGB32);
  image.fill(Qt::white);
  // A value's texts reach as far right of its place as the widest of them and three
  // lines down, in whatever font the machine draws them.
  Draw();
  const std::vector<std::string> texts = canvas.Texts();
  int textWidth = 0, textHeight = 0;
  {
    QPainter painter(&image);
    platform::PainterCanvas painterCanvas(painter, 400, 430, &image);
    painterCanvas.font.size = 10;
    store.Draw3dValues(view, painterCanvas);
    for (const std::string& text : texts) textWidth = std::max(textWidth, painterCanvas.TextWidth(text));
    textHeight = 3 * (painterCanvas.TextHeight("X") + 2);
  }
  std::filesystem::create_directories(ZARIRIZ_TEST_OUTPUT);
  image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/values_store.png");

  const auto inkIn = [&](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
  };
  int rightEnd = 0;
  for (int k = 0; k <= store.NumberValues; ++k) {
    const t3Dvalue& r = store.Values[k];
    EXPECT_TRUE(inkIn(r.ScreenX, r.ScreenY, r.ScreenX + textWidth, r.ScreenY + textHeight)) << r.Label;
    rightEnd = std::max(rightEnd, r.ScreenX + textWidth);
  }
  EXPECT_FALSE(inkIn(0, 0, 400, 100));  // nothing above the highest label
  ASSERT_LT(rightEnd, 400);
  EXPECT_FALSE(inkIn(rightEnd, 0, 400, 430));  // nothing right of the right-hand values
}

TEST_F(ValuesDrawing, SecondValueDecorationsFollowTheProgramOptions) {
  options.vSpring = options.vJack = options.vRCscrub = options.vMotion = 1;
  store.StoreValue("Spring", 2, 0, 40, 10, 1.5, 0.75, 0, 0);
  store.StoreValue("Jack-CG", 2, 0, 40, 20, 12, -0.5, 0, 1);
  store.StoreValue("Jack-Mot", 2, 0, 40, 30, 12, 40, 0, 1);
  Draw();
  EXPECT_THAT(canvas.Texts(), ElementsAre("  Spring", "   1.500", "   0.750MR", "  Jack-CG", "  12.000" + kRight,
                                          "  -0.500" + kLeft, "Jack-Mot", "  12.000" + kRight, "  40.000%"));
  ProgramOptions.Velocity = true;
  ProgramOptions.FAP2pct = 1;
  Draw();
  EXPECT_THAT(canvas.Texts(), ElementsAre("  Spring", "   1.500", "   0.750VR", "  Jack-CG", "  12.000" + kRight,
                                          "  -0.500%", "Jack-Mot", "  12.000" + kRight, "  40.000%"));
}

TEST_F(ValuesDrawing, GlyphModeDrawsDecorationsAfterTheText) {
  ProgramOptions.ValueArrowGlyphs = true;
  options.vSpring = options.vMotion = options.vRC = 1;
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 1);
  const auto calls = Draw();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1], "TextOut 280,375 '   1.500' font=255,0,0");
  EXPECT_EQ(calls[2], "LineTo 331,380-335,380 pen=0,0,0/1/Solid");  // a right arrow 2 pixels after the text

  store.ClearValues();
  store.StoreValue("Roll C", 2, 0, 40, 10, 1.5, 2.5, 0, 9);  // "i" and "%" stay characters
  store.StoreValue("Spring", 2, 0, 40, 30, 1.5, 0.75, 0, 0);
  Draw();
  EXPECT_THAT(canvas.Texts(), ElementsAre("  Roll C", "   1.500i", "   2.500%", "  Spring", "   1.500", "   0.750",
                                          "MR"));
}

TEST_F(ValuesDrawing, ThirdValuesNeedTheirOptionAndAThirdValue) {
  options.vIC = 1;
  store.StoreValue3("Ins.Cen.", 3, 0, 40, 10, 1, 2, 3, 0, 0);
  store.StoreValue3("Camber", 3, 0, 40, 30, 1, 2, 3, 0, 0);
  store.StoreValue("Ins.Cen.", 2, 0, 40, 50, 1, 2, 0, 0);
  Draw();
  EXPECT_THAT(canvas.Texts(), ElementsAre("Ins.Cen.", "   1.000", "   2.000", "  Camber", "   1.000", "Ins.Cen.",
                                          "   1.000", "   2.000"));
  ProgramOptions.ShowThirdValue = true;
  const auto calls = Draw();
  EXPECT_EQ(calls[3], "TextOut 280,405 '   3.000' font=255,0,0");
  EXPECT_THAT(canvas.Texts(), ElementsAre("Ins.Cen.", "   1.000", "   2.000", "   3.000", "  Camber", "   1.000",
                                          "Ins.Cen.", "   1.000", "   2.000"));
  options.vSecond = true;
  Draw();
  EXPECT_EQ(canvas.Texts()[7], "   3.000");  // the camber's, now with its second value
}

TEST_F(ValuesDrawing, WildPlacesAreDrawnAndListedWithoutOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  store.StoreValue("Camber", 1, 0, 1e300, -1e300, 1.5, 0, 0, 1);
  store.StoreValue("Steer", 1, 0, nan, nan, nan, 0, 0, 1);
  Draw();
  // Far off to the right, the panel's column stands at the box's right edge.
  EXPECT_EQ(store.Values[0].ScreenX, ViewPlots.Box(3)->RightX - canvas.TextWidth(std::string(12, 'X')));
  EXPECT_EQ(store.Values[1].ScreenX, 200);
  EXPECT_EQ(canvas.Texts().back(), "     N/A");  // a value that is not a number is none
  options.vRotate = true;
  view.ViewScale = std::numeric_limits<double>::infinity();
  Draw();
  EXPECT_EQ(store.Values[0].ScreenY, 215 + 100000000);  // Z far below the centre
  std::vector<std::string> memo;
  store.ListValueConflicts(0, 0, "Camber", memo, true);
  EXPECT_EQ(memo[1], " SHOW    0 Camber     at 1000000 by-1000000     1.500     0.000");
}

// Rows placed closer than a label and its values need, or squeezed by a small box, and
// a column that would start left of the box: no text covers another and none starts
// left of the box.
TEST_F(ValuesDrawing, PanelTextsNeverCoverEachOtherAndStayInTheBox) {
  class BoxCanvas : public RecordingCanvas {
  public:
    using RecordingCanvas::RecordingCanvas;
    std::vector<platform::CanvasRect> boxes;
    void TextOut(int x, int y, const std::string& text) override {
      RecordingCanvas::TextOut(x, y, text);
      boxes.push_back({x, y, x + TextWidth(text), y + TextHeight(text)});
    }
  };
  options.vKingpin = options.vIC = 1;
  store.StoreValue("Camber", 2, 0, -100, 10, 1.5, 0.2, 0, 1);
  store.StoreValue3("Ins.Cen.", 3, 0, -100, 8, 10.0, 20.0, 30.0, 0, 0);
  store.StoreValue("Kingpin", 2, 0, -100, 6, 4.0, 5.0, 0, 0);
  store.StoreValue("Steer", 1, 0, -100, 5, -0.25, 0, 0, 1);
  for (const int height : {430, 150}) {
    SCOPED_TRACE(height);
    *ViewPlots.Box(3) = {20, 0, 420, height, true};
    BoxCanvas drawn(640, 480);
    store.Draw3dValues(view, drawn);
    ASSERT_GE(drawn.boxes.size(), 8u);
    for (std::size_t i = 0; i < drawn.boxes.size(); ++i) {
      EXPECT_GE(drawn.boxes[i].left, 20) << drawn.calls[i];
      for (std::size_t j = i + 1; j < drawn.boxes.size(); ++j) {
        const auto &a = drawn.boxes[i], &b = drawn.boxes[j];
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << drawn.calls[i] << " covers " << drawn.calls[j];
      }
    }
  }
}

// Two boxes in use one above the other, as the two-file layout draws two cars: the
// records the full upper panel pushes down into the lower box are left out, so that
// they never write over the lower car's values; without the lower box they are drawn.
TEST_F(ValuesDrawing, RecordsPushedIntoAnotherBoxInUseAreLeftOut) {
  options.vKingpin = options.vIC = 1;
  store.StoreValue("Camber", 2, 0, -100, 10, 1.5, 0.2, 0, 1);
  store.StoreValue3("Ins.Cen.", 3, 0, -100, 8, 10.0, 20.0, 30.0, 0, 0);
  store.StoreValue("Kingpin", 2, 0, -100, 6, 4.0, 5.0, 0, 0);
  store.StoreValue("Steer", 1, 0, -100, 5, -0.25, 0, 0, 1);
  *ViewPlots.Box(3) = {20, 0, 420, 150, true};
  for (const bool lowerInUse : {true, false}) {
    SCOPED_TRACE(lowerInUse);
    *ViewPlots.Box(4) = {20, 160, 420, 310, lowerInUse};
    Draw();
    std::vector<std::string> labels;
    for (const std::string& text : canvas.Texts())
      if (text.find_first_of("0123456789") == std::string::npos) labels.push_back(text);
    // The first record stands where it belongs; the three pushed below it need the lower box.
    if (lowerInUse) {
      EXPECT_THAT(labels, ElementsAre("  Camber"));
    } else {
      EXPECT_THAT(labels, ElementsAre("  Camber", "Ins.Cen.", "  Kingpin", "  Steer"));
    }
  }
}

// A drawing marked on the canvas before the values (the solid model's steering wheel) is
// kept clear of as a block written before is; the blocks written are given back, for the
// point names written after the values.
TEST_F(ValuesDrawing, BlocksKeepClearOfTheDrawingsMarkedBeforeThemAndAreGivenBack) {
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 1);
  canvas = RecordingCanvas(640, 480);
  canvas.MarkGlyph({300, 350, 340, 380}, "steering wheel");
  const std::vector<platform::CanvasRect> blocks = store.Draw3dValues(view, canvas);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].top, 380);
  EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre(::testing::HasSubstr("TextOut 280,380 '  Camber'"),
                                                     ::testing::HasSubstr("TextOut 280,395 '   1.500")));
}
