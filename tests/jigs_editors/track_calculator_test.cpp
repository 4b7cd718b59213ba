// The track calculator against hand-computed wheels: a wheel of diameter D tilted by the
// camber stands its hub (D/2) sin(camber) outboard of its contact patch, the toe length
// is the tangent of the toe over the span, and the left side draws the right one mirrored.

#include "jigs/editors/track_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

namespace {

// Builds a car with both sides alike: half track 30 at the ground, tire radius 12, toe span 24.
// The left side's camber is read from the Unload field, so a test that wants the sides to differ
// changes one field of the pair afterwards.
TSuspensionGeometryRecord Car(double camber, double toe) {
  TSuspensionGeometryRecord r;
  r.Track_Loaded = 60.0;
  r.Track_Unload = 60.0;
  r.Tire_Diameter_Loaded = r.Tire_Diameter_Unload = 24.0;
  r.Rim_Width_Loaded = r.Rim_Width_Unload = 8.0;
  r.Camber_Setting_Loaded = r.Camber_Setting_Unload = camber;
  r.Toe_Setting_Loaded = r.Toe_Setting_Unload = toe;
  r.Toe_Inch_Span = 24.0;
  return r;
}

TEST(TrackCalculator, CamberMovesTheHubByTheWheelRadiusTimesItsSine) {
  platform::ScopedScriptedMessages messages;
  for (double camber : {0.0, -2.0, 3.0}) {
    tTrackCalculator calc;
    LoadSideValues(calc, Car(camber, 0.0), true);
    // Negative camber brings the hub inboard, positive takes it outboard: at 3 degrees 12 sin 3° =
    // 0.628 gives 30.628, at -2 degrees the hub stands at 29.581. The full track at the hub is
    // twice this, 61.256 and 59.162.
    const double expected = 30.0 + 12.0 * std::sin(camber * std::numbers::pi / 180.0);
    EXPECT_NEAR(calc.HalfTrackHub, expected, 1e-9) << camber;
    EXPECT_NEAR(calc.TrackHub, 2.0 * expected, 1e-9) << camber;
  }
  // Hand-computed for camber -2 degrees and D = 24: 12 sin 2° = 0.418794.
  tTrackCalculator calc;
  LoadSideValues(calc, Car(-2.0, 0.0), true);
  EXPECT_EQ(TrackShown(calc, tTrackEdit::HalfTrackHub), "29.581");
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(TrackCalculator, AHubTrackTypedBackGivesTheGroundTrack) {
  platform::ScopedScriptedMessages messages;
  for (double camber : {0.0, -2.0}) {
    tTrackCalculator calc;
    LoadSideValues(calc, Car(camber, 0.0), true);
    // The text shown is rounded to three decimals, so typing it back is not exact: at -2 degrees
    // 59.162412 shows as 59.162 and the ground track comes back as about 59.9996. The 1e-3
    // tolerance leaves room for that rounding, but not for the 0.84 between the hub and ground
    // tracks.
    ASSERT_TRUE(EnterTrackText(calc, tTrackEdit::TrackHub, TrackShown(calc, tTrackEdit::TrackHub)));
    EXPECT_NEAR(calc.TrackGround, 60.0, 1e-3) << camber;
    EXPECT_NEAR(calc.HalfTrackGround, 30.0, 1e-3) << camber;
  }
}

TEST(TrackCalculator, AHalfTrackAtTheHubShiftsTheGroundByTheShiftBeforeTheEntry) {
  tTrackCalculator calc;
  LoadSideValues(calc, Car(-2.0, 0.0), true);
  // Taken before the entry, so that it cannot depend on the result. With 2 typed at the hub, the
  // ground half track has to be 2 plus this old shift, and the ground track twice that.
  const double shift = 30.0 - calc.H.Y;
  ASSERT_TRUE(EnterTrackText(calc, tTrackEdit::HalfTrackHub, "2"));
  EXPECT_EQ(TrackShown(calc, tTrackEdit::TrackHub), "4.000");
  EXPECT_NEAR(calc.HalfTrackGround, 2.0 + shift, 1e-12);
  EXPECT_NEAR(calc.TrackGround, 2.0 * (2.0 + shift), 1e-12);
}

TEST(TrackCalculator, ToeConvertsBetweenDegreesAndLengthOverTheSpan) {
  tTrackCalculator calc;
  LoadSideValues(calc, Car(0.0, 0.1), true);
  // 24 tan 0.1° = 0.04189, shown as 0.042. Typed back, 0.042 over 24 is 0.10027 degrees, which
  // still shows as 0.100.
  EXPECT_EQ(TrackShown(calc, tTrackEdit::ToeInch), "0.042");
  ASSERT_TRUE(EnterTrackText(calc, tTrackEdit::ToeInch, TrackShown(calc, tTrackEdit::ToeInch)));
  EXPECT_EQ(TrackShown(calc, tTrackEdit::ToeDegree), "0.100");
  ASSERT_TRUE(EnterTrackText(calc, tTrackEdit::ToeSpan, "48"));
  // A new span keeps the angle and recomputes the length, here to about 0.084. The expected value
  // uses calc.Toe and not 0.1, because the rounded entry above has shifted the toe by more than
  // 1e-12 allows.
  EXPECT_NEAR(calc.ToeInches, 48.0 * std::tan(calc.Toe * std::numbers::pi / 180.0), 1e-12);
}

TEST(TrackCalculator, RefusedEntriesChangeNothing) {
  struct tCase {
    tTrackEdit edit;
    const char* text;
  };
  // Nought reads as a number but is refused for the span and for both ground tracks; the camber
  // refuses a fraction.
  const tCase cases[] = {{tTrackEdit::ToeSpan, "0"},         {tTrackEdit::TrackGround, "0"},
                         {tTrackEdit::HalfTrackGround, "0"}, {tTrackEdit::Camber, "1/2"},
                         {tTrackEdit::TrackHub, "abc"},      {tTrackEdit::ToeInch, ""}};
  for (const tCase& c : cases) {
    tTrackCalculator calc;
    LoadSideValues(calc, Car(-1.0, 0.2), true);
    const tTrackCalculator before = calc;
    EXPECT_FALSE(EnterTrackText(calc, c.edit, c.text)) << c.text;
    // The values are derived from one another, so a trace of the refused entry is looked for in
    // the other fields too, not only in the one typed.
    for (auto e : {tTrackEdit::TrackGround, tTrackEdit::HalfTrackGround, tTrackEdit::TrackHub,
                   tTrackEdit::HalfTrackHub, tTrackEdit::Camber, tTrackEdit::ToeDegree, tTrackEdit::ToeInch,
                   tTrackEdit::ToeSpan})
      EXPECT_EQ(TrackValue(calc, e), TrackValue(before, e)) << c.text;
  }
}

// The x of every point of the recorded lines and polygons, and the y beside it.
std::vector<std::pair<int, int>> Points(const platform::RecordingCanvas& canvas) {
  std::vector<std::pair<int, int>> points;
  for (const std::string& call : canvas.calls) {
    if (call.rfind("LineTo ", 0) != 0 && call.rfind("Polygon ", 0) != 0) continue;
    // Keeps the coordinate pairs between the call's name and its pen: in "Polygon 1,2 3,4 pen="
    // the first space is at 7 and " pen=" at 15, which leaves the 7 characters "1,2 3,4".
    const std::string body = call.substr(call.find(' ') + 1, call.find(" pen=") - call.find(' ') - 1);
    size_t at = 0;
    while (at < body.size()) {
      int x = 0, y = 0, used = 0;
      // %n is not counted in the result, so a full pair returns 2. In "1,2 3,4" the first pair
      // uses 3 characters, and the extra 1 below steps over the space to index 4.
      if (std::sscanf(body.c_str() + at, "%d,%d%n", &x, &y, &used) != 2) break;
      points.emplace_back(x, y);
      at += static_cast<size_t>(used) + 1;
    }
  }
  return points;
}

TEST(TrackCalculator, TheLeftSideReloadsItsValuesAndDrawsTheRightOneMirrored) {
  TSuspensionGeometryRecord car = Car(-2.0, 0.3);
  car.Camber_Setting_Unload = -1.0;
  tTrackCalculator left;
  LoadSideValues(left, car, false);
  EXPECT_EQ(left.Camber, -1.0);
  EXPECT_EQ(left.SideSign, -1);

  car.Camber_Setting_Unload = -2.0;  // a symmetric car
  tTrackCalculator right;
  LoadSideValues(right, car, true);
  // The left calculator still holds the -1 of its first load and has to be loaded again before the
  // two drawings can mirror each other.
  LoadSideValues(left, car, false);
  for (auto draw : {&DrawRearView, &DrawPlanView}) {
    platform::RecordingCanvas r(300, 200), l(300, 200);
    draw(right, r);
    draw(left, l);
    const auto rp = Points(r), lp = Points(l);
    ASSERT_EQ(rp.size(), lp.size());
    // Without this, two empty drawings would pass the loop below with nothing compared.
    ASSERT_FALSE(rp.empty());
    for (size_t i = 0; i < rp.size(); ++i) {
      // The box is 300 wide, so the mirror axis is x = 150: a right point at 180 needs a left one
      // at 120. Points are paired by index, so both sides also have to draw in the same order.
      EXPECT_EQ(lp[i].first - 150, 150 - rp[i].first) << i;
      EXPECT_EQ(lp[i].second, rp[i].second) << i;
    }
  }
  platform::RecordingCanvas l(300, 200);
  DrawRearView(left, l);
  EXPECT_EQ(l.Texts().front(), "Rear View: Left side");
}

TEST(TrackCalculator, TheRearViewStandsTheContactPatchAtThreeQuartersOfTheBox) {
  tTrackCalculator calc;
  LoadSideValues(calc, Car(0.0, 0.0), true);
  platform::RecordingCanvas canvas(400, 300);
  DrawRearView(calc, canvas);
  // The scale puts the half track across half the box; the contact patch (Y c, Z 0) lies
  // a tire radius below the box centre.
  const int scaleRadius = static_cast<int>(std::lround(12.0 * 200.0 / 30.0));
  const auto polygons = canvas.CallsOf("Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  // The scale of 200 / 30 turns the radius of 12 into 80 pixels, so the contact patch lies at
  // 300,230. The spaces around the pair keep the search from matching part of a longer number.
  EXPECT_NE(polygons[0].find(" 300," + std::to_string(150 + scaleRadius) + " "), std::string::npos) << polygons[0];
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Rear View: Right side", "Hub 30.000", "Ground 30.000"}));
}

TEST(TrackCalculator, ANoughtHalfTrackDrawsOnlyTheTitle) {
  tTrackCalculator calc;
  LoadSideValues(calc, Car(0.0, 0.0), true);
  // Set directly, because EnterTrackText refuses a nought here.
  calc.HalfTrackGround = 0.0;
  platform::RecordingCanvas canvas(400, 300);
  DrawPlanView(calc, canvas);
  EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
  EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"Plan View: Right side"});
}

}  // namespace
