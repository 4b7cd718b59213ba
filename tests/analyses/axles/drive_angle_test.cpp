// The drive angles of a live axle on a hand-built car: a symmetric car at rest shows
// nothing moving, the contact points' moves give the steer, the axle attachments turned
// about the hub give the spin, and the instant centre, drive angle, estimate and the
// attachments' share of the axle come out as worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analyses/axles/drive_angle.h"
#include "body/value_glyphs.h"
#include "platform/recording_canvas.h"

using namespace axles;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Right side: lower link A (20, 18, 5) to E (0, 20, 4), upper link T (18, 8, 14) to
// S (0, 12, 16), hub centre H (0, 25, 12), contact point (0, 30, 0); the left side its
// mirror image (stored mirrored among the design points, at its true place when solved).
TSuspensionGeometryRecord SymmetricCar() {
  TSuspensionGeometryRecord r;
  r.Suspension_File_Name = "drive.gem";
  r.RearAxle_Type = true;
  const std::pair<int, tGeoPoint> points[] = {{5, {0, 20, 4}},  {1, {20, 18, 5}},  {8, {0, 12, 16}},
                                              {9, {18, 8, 14}}, {10, {0, 25, 12}}, {13, {0, 30, 0}}};
  for (const auto& [n, p] : points) {
    r.Points[n] = r.Points[n + 100] = p;
    r.CurrentPoints[n] = p;
    r.CurrentPoints[n + 100] = {p.X, -p.Y, p.Z};
  }
  r.Tire_Diameter_Loaded = r.Tire_Diameter_Unload = 24;
  r.Rim_Width_Loaded = r.Rim_Width_Unload = 8;
  return r;
}

tDriveAngle Computed(const TSuspensionGeometryRecord& r) {
  tDriveAngle d;
  LoadDriveAngle(r, d);
  ComputeDriveAngle(d);
  return d;
}

// A point turned by angle (radians, from +X toward +Z) about a centre in the side view.
void Turn(tGeoPoint& p, const tGeoPoint& centre, double angle) {
  const double x = p.X - centre.X, z = p.Z - centre.Z;
  p.X = centre.X + x * std::cos(angle) - z * std::sin(angle);
  p.Z = centre.Z + x * std::sin(angle) + z * std::cos(angle);
}

}  // namespace

TEST(DriveAngle, ASymmetricCarAtRestMovesNothingAndItsCentresAreWhereTheLinksCross) {
  const tDriveAngle d = Computed(SymmetricCar());
  for (const tDriveSide* s : {&d.Right, &d.Left}) {
    EXPECT_EQ(s->StaticEstimate, 0.0);
    EXPECT_EQ(s->DynamicEstimate, 0.0);
    EXPECT_EQ(s->AverageEstimate, 0.0);
    EXPECT_NEAR(s->Spin, 0.0, 1e-12);
    // Upper z = 16 - x / 9 meets lower z = 4 + x / 20 at x = 12 * 180 / 29.
    ASSERT_TRUE(s->StaticIC.Valid);
    EXPECT_NEAR(s->StaticIC.P.X, 2160.0 / 29, 1e-9);
    EXPECT_NEAR(s->StaticIC.P.Z, 4 + 108.0 / 29, 1e-9);
    EXPECT_NEAR(s->StaticAngle, std::atan((12 - (4 + 108.0 / 29)) / (2160.0 / 29)) / kDegree, 1e-9);
    EXPECT_NEAR(s->DynamicAngle, s->StaticAngle, 1e-12);
    // The attachment line (Z 4, Y 20) to (Z 16, Y 12) is at Y 20 - 16 / 3 at hub height.
    EXPECT_NEAR(s->Proportion, (25 - (20 - 16.0 / 3)) / 50, 1e-12);
  }
  EXPECT_NEAR(d.Left.StaticAttach.Y, -(20 - 16.0 / 3), 1e-12) << "the left side at its true place";
  EXPECT_EQ(d.Steer, 0.0);
  EXPECT_EQ(MoveArrow(d.Right.ContactMove, kDownArrowCharacter, kUpArrowCharacter), "");
  EXPECT_EQ(MoveArrow(d.Steer, kRightArrowCharacter, kLeftArrowCharacter), "");
  // The extent reaches the tyre's height.
  EXPECT_GE(d.Max.Z, 24.0);
  const auto in = FourBarInputs(d);
  EXPECT_EQ((std::vector<double>(in.begin(), in.begin() + 8)), (std::vector<double>{20, 5, 0, 4, 18, 14, 0, 16}));
}

TEST(DriveAngle, ContactMovesSteerAndTurnedAttachmentsSpin) {
  auto r = SymmetricCar();
  const double move = 0.3;
  r.CurrentPoints[13].X += move;
  r.CurrentPoints[113].X -= move;
  EXPECT_NEAR(Computed(r).Steer, std::atan(2 * move / 60) / kDegree, 1e-12);

  for (const double theta : {4.0, -7.0}) {
    auto turned = SymmetricCar();
    Turn(turned.CurrentPoints[8], turned.CurrentPoints[10], theta * kDegree);
    Turn(turned.CurrentPoints[5], turned.CurrentPoints[10], theta * kDegree);
    const tDriveAngle d = Computed(turned);
    // Static less current lean from the vertical: a turn from +X toward +Z reads positive.
    EXPECT_NEAR(d.Right.Spin, theta, 1e-9);
    EXPECT_NEAR(d.Left.Spin, 0.0, 1e-12);
  }
  EXPECT_EQ(MoveArrow(0.0005, kDownArrowCharacter, kUpArrowCharacter), std::string(1, kDownArrowCharacter));
  EXPECT_EQ(MoveArrow(-0.0005, kDownArrowCharacter, kUpArrowCharacter), "");
}

TEST(DriveAngle, AChassisRiseGivesTheEstimateAndWhatCannotBeFoundReadsMinus99) {
  auto r = SymmetricCar();
  r.CurrentPoints[9].Z += 1;  // both chassis points of the right side rise 1
  r.CurrentPoints[1].Z += 1;
  const tDriveAngle d = Computed(r);
  EXPECT_EQ(d.Right.Vertical, 1.0);
  EXPECT_NEAR(d.Right.StaticEstimate, (12 - (4 + 108.0 / 29)) / -(2160.0 / 29), 1e-12);

  auto parallel = SymmetricCar();
  parallel.Points[9] = {18, 8, 16 + 18.0 / 20};  // the upper link rises 1 in 20 like the lower one
  auto level = SymmetricCar();
  level.Points[8].Z = 4;  // both axle attachments at one height
  const tDriveAngle p = Computed(parallel), l = Computed(level);
  EXPECT_FALSE(p.Right.StaticIC.Valid);
  EXPECT_EQ(p.Right.StaticAngle, -99.0);
  EXPECT_EQ(p.Right.StaticEstimate, -99.0);
  EXPECT_EQ(p.Right.AverageEstimate, -99.0);
  EXPECT_EQ(l.Right.Proportion, -99.0);
  EXPECT_FALSE(l.Right.AttachValid);
  // No line runs to a centre that is not there; both views draw the rest, and every figure
  // not found, in the pictures and in the explanation, reads N/A.
  for (const tDriveAngle* d : {&p, &l}) {
    tDriveAngle shown = *d;
    shown.Details = true;
    std::vector<std::string> texts;
    for (const bool plan : {false, true}) {
      platform::RecordingCanvas canvas(500, 300);
      tDrawingUnit unit;
      unit.Init(false);
      plan ? DrawDrivePlanView(shown, unit, canvas, 500, 300) : DrawDriveSideView(shown, unit, canvas, 500, 300);
      EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
      for (const std::string& text : canvas.Texts()) texts.push_back(text);
    }
    for (const std::string& text : DriveAngleHelpTexts(shown)) texts.push_back(text);
    bool anyNA = false;
    for (const std::string& text : texts) {
      EXPECT_EQ(text.find("-99.0"), std::string::npos) << text;
      anyNA = anyNA || text.find("N/A") != std::string::npos;
    }
    EXPECT_TRUE(anyNA);
  }
}

// ---- the dialog ----

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/drive_angle_form.h"
#include "analyses/axles/forms/four_bar_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

TEST(DriveAngleForm, ExplainsInOneBoxAndHandsTheRightLinksToTheFourBar) {
  InstallAxleForms();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.Record = SymmetricCar();
  std::vector<std::string> shown;
  std::string fourBarHoriz;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    if (auto* fourBar = dynamic_cast<TGeo4barForm*>(&dialog)) {
      fourBarHoriz = fourBar->StaticHorizLabel->text().toStdString();
      testing_support::Click(dialog, "DoneButton");
      return;
    }
    auto& form = dynamic_cast<TDriveAngleAnalysisForm&>(dialog);
    EXPECT_EQ(form.windowTitle(), "Drive Angle Analysis of drive.gem");
    EXPECT_EQ(form.MultipleEdit->text(), "  100.0");
    form.SideViewPaintBox->PaintPicture();
    form.PlanViewPaintBox->PaintPicture();
    testing_support::Click(form, "DetailCheckBox");
    EXPECT_TRUE(form.Drive().Details);
    form.SideViewPaintBox->PaintPicture();
    testing_support::Type(form, "MultipleEdit", "0.5");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Drive().Multiple, 100.0);
    EXPECT_TRUE(said->Messages().empty());
    testing_support::Click(form, "HelpButton");
    ASSERT_EQ(said->Messages().size(), 1u) << "four texts, one box";
    for (const char* part : {"The actual Help is not yet implemented", "Step 1:", "Right vert", "Fore-Aft movement"})
      EXPECT_NE(said->Messages()[0].find(part), std::string::npos) << part;
    testing_support::Click(form, "FourBarButton");
    testing_support::Click(form, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TDriveAngleAnalysisForm", request));
  EXPECT_EQ(shown, (std::vector<std::string>{"DriveAngleAnalysisForm", "Geo4barForm"}));
  // From A (20, 5) to the links' crossing (2160 / 29, 4 + 108 / 29).
  EXPECT_EQ(fourBarHoriz, RealToText10(std::hypot(2160.0 / 29 - 20, 108.0 / 29 - 1)));
}
