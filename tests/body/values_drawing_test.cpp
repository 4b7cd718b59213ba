#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "body/values_store.h"
#include "display_state.h"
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
class ValuesDrawing : public body_testing::DisplayStateTest {
protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    *ViewPlots.Box(3) = {0, 0, 400, 430, true};
    GeoDisplayOptions.vCamber = GeoDisplayOptions.vSteer = GeoDisplayOptions.vScrub = 1;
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
};

}  // namespace

TEST_F(ValuesDrawing, DrawsNothingIntoABoxThatIsNotInUse) {
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 1);
  ViewPlots.Box(3)->InUse = false;
  EXPECT_THAT(Draw(), IsEmpty());
  view.PlotNumber = 13;
  EXPECT_THAT(Draw(), IsEmpty());
  EXPECT_EQ(store.Values[0].ScreenX, -1);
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
  GeoDisplayOptions.vRotate = true;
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
  GeoDisplayOptions.vSpring = GeoDisplayOptions.vIC = 1;
  GeoDisplayOptions.vMotion = 1;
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
  GeoDisplayOptions.vSecond = true;
  GeoDisplayOptions.vMotion = 0;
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
  GeoDisplayOptions.vRC = 1;
  store.StoreValue("Camber", 1, 0, 40, 10, 1.5, 0, 0, 1);
  store.StoreValue("Camber", 1, 0, -40, 10, -1.5, 0, 0, 1);
  store.StoreValue("Roll Cen", 2, 0, 0, 60, 3.25, -0.5, 0, 0);
  QImage image(400, 430, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas painterCanvas(painter, 400, 430, &image);
    painterCanvas.font.size = 10;
    store.Draw3dValues(view, painterCanvas);
  }
  std::filesystem::create_directories(ZARIRIZ_TEST_OUTPUT);
  image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/values_store.png");

  const auto inkIn = [&](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
  };
  for (int k = 0; k <= store.NumberValues; ++k) {
    const t3Dvalue& r = store.Values[k];
    EXPECT_TRUE(inkIn(r.ScreenX, r.ScreenY, r.ScreenX + 80, r.ScreenY + 30)) << r.Label;
  }
  EXPECT_FALSE(inkIn(0, 0, 400, 100));  // nothing above the highest label
  EXPECT_FALSE(inkIn(360, 0, 400, 430));  // nothing right of the right-hand values
}
