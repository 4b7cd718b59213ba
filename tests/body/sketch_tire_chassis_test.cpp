// The tire and car outline sketches: the tire's rear outline and camber, its wheel
// line, spacer and section; the helmet, rim, roof and beltline by car type, turned by
// roll and lifted by ride.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "assembly_fixtures.h"
#include "body/vehicle_assembly.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using body_testing::SetBox;
using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

constexpr const char* kRed = "255,0,0";       // colour number 4
constexpr const char* kBlue = "0,0,255";      // 1
constexpr const char* kMaroon = "128,0,0";    // 12, the spacer
constexpr const char* kGreen = "0,128,0";     // 2

std::string Line(int x1, int y1, int x2, int y2, const std::string& colour) {
  return body_testing::LineCall(x1, y1, x2, y2, colour + "/1/Solid");
}

std::vector<std::string> LinesIn(const RecordingCanvas& canvas, const std::string& colour) {
  std::vector<std::string> lines;
  for (const std::string& call : canvas.CallsOf("LineTo"))
    if (call.find("pen=" + colour + "/") != std::string::npos) lines.push_back(call);
  return lines;
}

// Rear view, 4 pixels per inch: (200 + 4 Y, 150 - 4 Z).
class TireSketch : public ::testing::Test {
protected:
  void SetUp() override {
    body.Init("Vehicle", 4, 4);
    SetBox(1, 0, 0, 400, 300);
    body.View.ViewScale = 0.01;
    wheel.HubCenter = {0, 25, 12, 0};
    wheel.HubExtend = {0, 30, 12, 0};
    wheel.Contact = {0, 25, 0, 0};
    wheel.RimWidth = 10;
    wheel.Aspect = 50;
  }
  t3Dbody body;
  tWheelSketch wheel;
  RecordingCanvas canvas{640, 480};
};

}  // namespace

TEST_F(TireSketch, WithoutCamberTheRearOutlineIsAnUprightRectangle) {
  body.SketchTire(wheel, 4, 1, false, canvas);
  EXPECT_THAT(LinesIn(canvas, kRed), ElementsAre(Line(320, 54, 320, 150, kRed), Line(280, 54, 320, 54, kRed),
                                                 Line(280, 150, 280, 54, kRed), Line(320, 150, 280, 150, kRed)));
  // The section is open at the bottom: 34 points rounded into 66 segments.
  EXPECT_THAT(LinesIn(canvas, kBlue), SizeIs(66));
  EXPECT_THAT(LinesIn(canvas, kMaroon), IsEmpty());
}

TEST_F(TireSketch, CamberLeansTheTopByTwiceTheHubOffset) {
  wheel.HubCenter.Y = 26;  // 1 inch out at the hub, 2 at the top
  body.SketchTire(wheel, 4, 1, false, canvas);
  EXPECT_EQ(LinesIn(canvas, kRed)[0], Line(328, 54, 320, 150, kRed));
}

TEST_F(TireSketch, ALeftWheelMovesItsWheelLineInwardAndItsSpacerOutward) {
  for (t3Dpoint* p : {&wheel.HubCenter, &wheel.HubExtend, &wheel.Contact}) p->Y = -p->Y;
  wheel.WheelOffset = 2;
  wheel.WheelSpacer = 1;
  body.SketchTire(wheel, 4, 1, false, canvas);
  // Zhi = 1.375 x 12 = 16.5; the spacer runs from the wheel line at Y = -27 towards -26.
  EXPECT_EQ(LinesIn(canvas, kMaroon)[0], Line(93, 84, 92, 84, kMaroon));
  canvas = RecordingCanvas();
  wheel.WheelSpacer = 0.0005;
  body.SketchTire(wheel, 4, 1, false, canvas);
  EXPECT_THAT(LinesIn(canvas, kMaroon), IsEmpty());
}

TEST_F(TireSketch, DetailedTireAddsSideCirclesAndTreadLines) {
  body.View.RotPass = 90;  // side view: the circles show round
  body.SketchTire(wheel, 4, 1, true, canvas);
  // Outline 4, two circles of 24 segments, 25 tread lines (points in the side view).
  EXPECT_THAT(LinesIn(canvas, kRed), SizeIs(4 + 24 + 24 + 25));
}

TEST_F(TireSketch, AHubAtGroundLevelIsReportedAndNotDrawn) {
  ScopedScriptedMessages messages;
  wheel.HubCenter.Z = 0.00005;
  body.SketchTire(wheel, 4, 1, false, canvas);
  EXPECT_THAT(canvas.calls, IsEmpty());
  EXPECT_THAT(messages->Messages(),
              ElementsAre("O_3body  SketchTire  has invalid data - not processed\n"
                          "Tire_Aspect is     50.000\n"
                          "HubCenter.Zpoint is      0.000\n"
                          "Aspect is      0.000\n"
                          "HubCenter.X, Y, Z is      0.000      25.000       0.000\n"
                          "HubExtend.X, Y, Z is      0.000      30.000      12.000"));
}

namespace {

// Rear view about (0, 0, 40), 10 pixels per inch.
class ChassisSketch : public ::testing::Test {
protected:
  void SetUp() override {
    body.Init("Vehicle", 4, 4);
    SetBox(1, 0, 0, 400, 300);
    body.View.ViewScale = 0.025;
    body.View.ViewCenterZ = 40;
    car.DrawHelmet = true;
    car.Track = 50;
    car.TireDiameter = 24;
    car.RimWidth = 10;
    car.HelmetColour = 4;
    car.RoofColour = 2;
  }
  std::vector<std::string> Draw(std::int32_t drawType) {
    canvas = RecordingCanvas();
    car.DrawType = drawType;
    body.SketchChassis(car, canvas);
    return canvas.CallsOf("LineTo");
  }
  t3Dbody body;
  tChassisSketch car;
  RecordingCanvas canvas{640, 480};
};

// The segments of a drawing moved by (dx, dy) pixels.
std::vector<std::string> Moved(const std::vector<std::string>& lines, int dx, int dy) {
  std::vector<std::string> moved;
  for (const std::string& line : lines) {
    int x1, y1, x2, y2;
    char pen[40];
    std::sscanf(line.c_str(), "LineTo %d,%d-%d,%d pen=%39s", &x1, &y1, &x2, &y2, pen);
    moved.push_back("LineTo " + std::to_string(x1 + dx) + "," + std::to_string(y1 + dy) + "-" +
                    std::to_string(x2 + dx) + "," + std::to_string(y2 + dy) + " pen=" + pen);
  }
  return moved;
}

}  // namespace

TEST_F(ChassisSketch, RightHandDriveSitsOppositeAndLower) {
  Draw(2);
  const auto leftDrive = LinesIn(canvas, kRed);
  Draw(3);
  const auto rightDrive = LinesIn(canvas, kRed);
  ASSERT_THAT(leftDrive, SizeIs(24));  // helmet and face, 12 segments each
  // 0.4 of the track across, 0.8 inch lower (Zb = 1.6 S, S half an inch less).
  EXPECT_EQ(rightDrive, Moved(leftDrive, 200, 8));
}

TEST_F(ChassisSketch, CarTypeChoosesRimOrRoofAndUnknownTypesAreReported) {
  ScopedScriptedMessages messages;
  car.Track = 30;  // body sides inside the box at 8 pixels per inch
  body.View.ViewScale = 0.02;
  Draw(1);
  EXPECT_THAT(LinesIn(canvas, kGreen), SizeIs(12));  // the cockpit rim
  Draw(4);
  EXPECT_THAT(LinesIn(canvas, kGreen), SizeIs(40));  // roof and beltline
  EXPECT_THAT(messages->Messages(), IsEmpty());
  Draw(5);
  EXPECT_THAT(LinesIn(canvas, kGreen), SizeIs(40));
  Draw(0);
  EXPECT_THAT(LinesIn(canvas, kGreen), IsEmpty());
  EXPECT_THAT(LinesIn(canvas, kRed), SizeIs(24));
  EXPECT_THAT(messages->Messages(), ElementsAre("O_3body:  SketchChassis has DrawType=5",
                                                "O_3body:  SketchChassis has DrawType=0"));
}

TEST_F(ChassisSketch, RideLiftsAndRollTurnsTheWholeOutline) {
  const auto still = Draw(1);
  car.Ride = 1;
  EXPECT_EQ(Draw(1), Moved(still, 0, -10));
  car.Ride = 0;
  car.Roll = 180;  // upside down about the ground centre: out of this box
  EXPECT_THAT(Draw(1), IsEmpty());
}

TEST_F(ChassisSketch, AMetricHelmetIsTwelveInchesWide) {
  car.Metric = true;
  car.TireDiameter = 600;
  car.DrawType = 1;
  car.DrawHelmet = true;
  body.View.ViewScale = 0.0025;  // 1 pixel per millimetre
  body.View.ViewCenterZ = 900;
  canvas = RecordingCanvas();
  body.SketchChassis(car, canvas);
  const auto helmet = LinesIn(canvas, kRed);
  ASSERT_THAT(helmet, SizeIs(24));
  // The outline's first and last points stand 6 u either side of the driver: 152.4 mm.
  EXPECT_THAT(helmet[0], ::testing::EndsWith("-352,264 pen=255,0,0/1/Solid"));
  EXPECT_THAT(helmet[11], ::testing::StartsWith("LineTo 48,264-"));
}
