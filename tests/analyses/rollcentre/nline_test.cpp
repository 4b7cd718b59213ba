// The side-view N-line of the double A-arm test car, the chain runs between the sprockets,
// and the two dialogs: the N-line analysis and the chain drive its Explain opens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <QApplication>

#include "analyses/rollcentre/forms/chain_drive_form.h"
#include "analyses/rollcentre/forms/nline_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rc_chain_drive.h"
#include "analyses/rollcentre/rc_nline.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;

TEST(ChainRun, TangentPointsLieOnTheirSprocketsAndTheRunIsSquareToBoth) {
  struct tCase {
    double rd, rw;
    t3Dpoint W;
    double run;
  };
  // The expected run is the outer tangent's length, the root of the centre distance squared less
  // the radius difference squared, taken in X and Z alone. In the third case the centres are 20
  // apart (12 and 16) with radii 3 and 2, so 400 - 1 = 399, and the Y of 1.0 must not count. In
  // the last, 10 apart with radii 1 and 4 gives 100 - 9 = 91.
  const tCase cases[] = {{2.0, 2.0, {20.0, 0.0, 0.0, 0}, 20.0},
                         {2.0, 3.0, {20.0, 0.0, 0.0, 0}, std::sqrt(399.0)},
                         {3.0, 2.0, {-12.0, 1.0, 16.0, 0}, std::sqrt(399.0)},
                         {1.0, 4.0, {6.0, 0.0, -8.0, 0}, std::sqrt(91.0)}};
  for (const tCase& c : cases) {
    const tSprockets s{{0.0, 0.0, 0.0, 0}, c.rd, c.rw};
    const tChainRunPoints r = ChainTangent(s, c.W);
    ASSERT_TRUE(r.Valid);
    EXPECT_NEAR(r.Run, c.run, 1e-9);
    EXPECT_NEAR(std::hypot(r.Drive.X - s.D.X, r.Drive.Z - s.D.Z), c.rd, 1e-9);
    EXPECT_NEAR(std::hypot(r.Wheel.X - c.W.X, r.Wheel.Z - c.W.Z), c.rw, 1e-9);
    const double ux = r.Wheel.X - r.Drive.X, uz = r.Wheel.Z - r.Drive.Z;
    // A zero dot product means the run meets the radius at a right angle. With both tangent points
    // already on their circles, this is what tells a tangent from a mere chord between them.
    EXPECT_NEAR(ux * (r.Drive.X - s.D.X) + uz * (r.Drive.Z - s.D.Z), 0.0, 1e-9);
    EXPECT_NEAR(ux * (r.Wheel.X - c.W.X) + uz * (r.Wheel.Z - c.W.Z), 0.0, 1e-9);
  }
  // One sprocket reaching round the other has no run.
  const tChainRunPoints none = ChainTangent({{0.0, 0.0, 0.0, 0}, 1.0, 5.0}, {2.0, 0.0, 0.0, 0});
  // The centres are 2 apart but the radii differ by 4, so 4 - 16 is negative and no tangent
  // exists. Run then holds the mark -99, which callers must not use as a length.
  EXPECT_FALSE(none.Valid);
  EXPECT_EQ(none.Run, -99.0);
  // The chain drive's length: the wraps and the run.
  tChainDrive d;
  d.Sprockets = {{-10.0, 0.0, 10.0, 0}, 2.0, 3.0};
  // With false as second argument the result is found in Reference. The centres are the root of
  // 101 apart and the radii differ by 1, so the tangent formula gives a run of 10.
  const double run = d.ChainRun({0.0, 0.0, 11.0, 0}, false);
  EXPECT_EQ(run, d.Reference.Run);
  EXPECT_NEAR(d.Reference.Total, d.Reference.DriveWrap + d.Reference.Run + d.Reference.WheelWrap, 1e-12);
}

TEST(NLine, SlopesOfTheTestCarAndOfAnInclinedLowerArm) {
  {
    tSolvedTestCar car;
    // At no ride the solved points coincide with the design ones, so there is no movement to take
    // a slope from and all three points stay invalid.
    car.Compute(0.0, 0.0);
    tNLine n;
    n.ComputeNLine(car.g());
    for (const tNLinePoint* p : {&n.Contact, &n.N, &n.H}) EXPECT_FALSE(p->Valid);
    // The swing-arm point of the test car stands over its points: no slope to it.
    EXPECT_EQ(n.HubSlope, -99.0);
    // A swing-arm point without a usable slope must also be reported through ArmUsable, so that
    // the mark -99 in HubSlope is not taken for a steep slope.
    EXPECT_FALSE(n.ArmUsable());
    car.Compute(1.0, 1.0);
    n.ComputeNLine(car.g());
    for (const tNLinePoint* p : {&n.Contact, &n.N, &n.H}) {
      ASSERT_TRUE(p->Valid);
      EXPECT_LT(std::fabs(p->Slope), 0.02);
    }
    // The left side reads its own points.
    n.RightSide = false;
    n.ComputeNLine(car.g());
    // The left side has negative Y in both the design and the solved position, so a sign turned in
    // just one of them would show here.
    EXPECT_LT(n.H.Solved.Y, 0.0);
    EXPECT_LT(n.H.Design.Y, 0.0);
    EXPECT_EQ(n.CasterDynamic, car.g().Results_Vector[53]);
  }
  tSolvedTestCar car;
  // Raising point 1 and lowering point 3 tilts the lower arm in the side view, and the points
  // numbered 100 higher do the same for the other corner. This has to precede Compute, which
  // solves from these points.
  car.g().Points[1].Z += 2.0, car.g().Points[3].Z -= 2.0;
  car.g().Points[101].Z += 2.0, car.g().Points[103].Z -= 2.0;
  // A ride of 0.1 keeps the movement from design to solved position close to the tangent of its
  // path. That is why its slope can be held to within a tenth of HubSlope.
  car.Compute(0.1, 0.1);
  tNLine n;
  n.ComputeNLine(car.g());
  ASSERT_TRUE(n.ArmUsable());
  ASSERT_TRUE(n.H.Valid);
  EXPECT_NEAR(n.H.Slope, n.HubSlope, 0.1 * std::fabs(n.HubSlope));
  // The chain: its line at the swing arm, and a sprocket that cannot be reached said once.
  platform::ScopedScriptedMessages messages;
  n.ChainOn = true;
  n.Sprockets = tSprockets::ForTyre(n.R);
  n.ComputeNLine(car.g());
  EXPECT_TRUE(n.PFound);
  EXPECT_NE(n.GearRotate, -99.0);
  EXPECT_TRUE(messages->Messages().empty());
  // This puts the drive sprocket's centre 0.5 from H's solved place, too near for a tangent run.
  // The swing arm line and the gear rotation both fail for that one reason, yet a single message
  // is expected; the log was empty just before, so it comes from this call.
  n.Sprockets.D = n.H.Solved, n.Sprockets.D.X += 0.5;
  n.ComputeNLine(car.g());
  EXPECT_EQ(n.GearRotate, -99.0);
  EXPECT_FALSE(n.PFound);
  EXPECT_EQ(messages->Messages().size(), 1u);
  platform::RecordingCanvas canvas(600, 400);
  // Nothing is checked after this call: the test asks that drawing gets through while the chain
  // values hold their failure marks.
  n.DrawNLine(canvas, 600, 400);
}

TEST(ChainDrive, TheRideSwingsTheHubAndAtNoRideBothColumnsAgree) {
  tSolvedTestCar car;
  car.g().Points[1].Z += 2.0, car.g().Points[3].Z -= 2.0;
  car.Compute(0.0, 0.0);
  tChainDrive d;
  // The sprockets are set before LoadSide because it works out the chain lengths from them.
  // ForTyre takes a radius, hence half the loaded diameter.
  d.Sprockets = tSprockets::ForTyre(car.g().Tire_Diameter_Loaded * 0.5);
  d.LoadSide(car.g());
  EXPECT_EQ(d.Ride, 0.0);
  EXPECT_NEAR(d.Moved.Total, d.Reference.Total, 1e-9);
  EXPECT_NEAR(d.Rotation, 0.0, 1e-12);
  EXPECT_NEAR(d.GearRotate, 0.0, 1e-9);
  d.Ride = 1.0;
  // Setting Ride moves nothing by itself; MoveRide recomputes Hm, the Moved lengths and the
  // rotation from it, while Reference stays the length to compare with.
  d.MoveRide();
  // On its arm about the swing-arm point.
  EXPECT_NEAR(std::hypot(d.Hm.X - d.SvsaX, d.Hm.Z - d.SvsaZ), d.ArmLength, 1e-9);
  EXPECT_LT(d.Hm.Z, d.H.Z);
  // The change in chain length divided by the sprocket radius is an angle in radians: 0.3 more
  // chain on a radius of 3 turns it 0.1.
  EXPECT_NEAR(d.Rotation, (d.Moved.Total - d.Reference.Total) / d.Sprockets.Rw, 1e-12);
  // The bisector of the contact mark's movement: square to it, level when the mark hardly rose.
  struct tMark {
    t3Dpoint qr;
    bool level;
  };
  const t3Dpoint c{0.0, 0.0, 0.0, 0};
  // A rise of 0.005 gives a level line at half of it, 0.0025, where a true perpendicular would
  // have a slope of -200. A rise of 0.5 over 1.0 gives a slope of -2, so z2 - z1 is -40 across the
  // 20 from -10 to 10, and -2 times 0.5 is -1.
  for (const tMark& m : {tMark{{1.0, 0.0, 0.005, 0}, true}, tMark{{1.0, 0.0, 0.5, 0}, false}}) {
    double z1 = 0.0, z2 = 0.0;
    tChainDrive::ContactBisector(c, m.qr, -10.0, 10.0, z1, z2);
    if (m.level) {
      EXPECT_EQ(z1, z2);
      EXPECT_EQ(z1, m.qr.Z / 2.0);
    } else {
      EXPECT_NEAR((z2 - z1) / 20.0 * (m.qr.Z / m.qr.X), -1.0, 1e-12);
    }
  }
  d.Ride = 0.0;
  d.MoveRide();
  platform::RecordingCanvas canvas(600, 400);
  d.DrawChainDrive(canvas, 600, 400);
  EXPECT_THAT(canvas.Texts(), ::testing::Contains(::testing::StartsWith("Check length ")));
}

TEST(NLineForm, TheDesignPositionIsSaidOnceAndExplainOpensTheChainDrive) {
  // The forms must be registered before a menu item or dialog is looked up by name, and they are
  // removed at the end so that the registration does not reach the next test.
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisZorurozeMenu"), tItemReadiness::Ready);
  // Inclined lower arms give the corners a side-view swing-arm point to swing about.
  tSolvedTestCar car;
  car.g().Points[1].Z += 2.0, car.g().Points[3].Z -= 2.0;
  car.g().Points[101].Z += 2.0, car.g().Points[103].Z -= 2.0;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  // The script runs for both dialogs. The click on Explain at its end opens the chain drive from
  // inside the first run, so this function is entered again; the chain drive is tested for first
  // and returns, since the cast to TZorurozeForm would throw on it.
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    if (auto* chain = dynamic_cast<TChainDriveForm*>(&dialog)) {
      EXPECT_EQ(chain->windowTitle().toStdString(), "Chain Drive analysis of " + car.g().Suspension_File_Name);
      EXPECT_EQ(chain->GearRotateLabel->text().toStdString(), R10(0.0) + " degrees");
      // The bar has 25 steps to a unit of ride. The -0.5 typed below comes to -12.5 and lands on
      // -12, while 1.0 returns exactly to 25.
      chain->RideScrollBar->setValue(25);
      EXPECT_EQ(chain->Chain.Ride, 1.0);
      EXPECT_EQ(chain->RideEdit->text().toStdString(), R10(1.0));
      testing_support::Type(*chain, "RideEdit", "-0.5");
      EXPECT_EQ(chain->RideScrollBar->value(), -12);
      testing_support::Type(*chain, "RideEdit", "1.0");
      EXPECT_EQ(chain->RideScrollBar->value(), 25);
      testing_support::Type(*chain, "ChainDriveRadiusEdit", "0");
      EXPECT_EQ(chain->ChainDriveRadiusEdit->Background(), QColor(Qt::red));
      chain->PaintBox1->PaintPicture();
      return;
    }
    auto& form = dynamic_cast<TZorurozeForm&>(dialog);
    EXPECT_EQ(form.windowTitle().toStdString(), "Zoruroze N-line analysis of " + car.g().Suspension_File_Name);
    for (const char* slope : {"TireConSlopeLabel", "LockedSlopeLabel", "HubCenSlopeLabel"})
      EXPECT_EQ(form.LabelNamed(slope)->text(), "Not avail") << slope;
    // isVisibleTo asks whether the button would show within the form, so the answer does not
    // depend on the form itself being on screen.
    EXPECT_FALSE(form.ExplainButton->isVisibleTo(&form));
    form.PaintBox1->PaintPicture();
    form.ChainDriveCheckBox->click();
    EXPECT_TRUE(form.ExplainButton->isVisibleTo(&form));
    const QString drive = form.ChainDriveXEdit->text();
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_EQ(form.LabelNamed("SideLabel")->text(), "Left side");
    // Changing sides must leave the drive sprocket's position as it was, since it belongs to the
    // car and not to a corner.
    EXPECT_EQ(form.ChainDriveXEdit->text(), drive);
    form.PaintBox1->PaintPicture();
    form.ExplainButton->click();
  });
  tAnalysisRequest request;
  request.Record = car.g();
  EXPECT_TRUE(ShowAnalysisDialog("TZorurozeForm", request));
  // ElementsAre demands exactly one message, although the form was repainted, switched to the
  // other side and had its chain turned on in between.
  EXPECT_THAT(messages->Messages(),
              ::testing::ElementsAre(::testing::HasSubstr("The Ride Height should be OTHER than zero")));
  RemoveRollCentreForms();
}

// The test car as it stands has its arm lines parallel in the side view: the solver finds
// no swing-arm point. The N-line and its chain drive show N/A for it and swing nothing
// about it (before, about the point the failed crossing left 6 below the hub); a point
// the user types in is swung about.
TEST(NLineForm, NoSwingArmPointIsNAAndTheChainDriveSwingsAboutATypedOne) {
  InstallRollCentreForms();
  tSolvedTestCar car;
  // A ride other than zero leaves the missing swing-arm point as the sole reason for the N/A
  // texts.
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    if (auto* chain = dynamic_cast<TChainDriveForm*>(&dialog)) {
      EXPECT_FALSE(chain->Chain.SvsaFound);
      EXPECT_FALSE(chain->Chain.Computed);
      EXPECT_THAT(chain->SVSAxEdit->text().toStdString(), ::testing::HasSubstr("N/A"));
      EXPECT_THAT(chain->GearRotateLabel->text().toStdString(), ::testing::HasSubstr("N/A"));
      testing_support::Type(*chain, "SVSAxEdit", "-60");
      EXPECT_FALSE(chain->Chain.Computed) << "a point needs both coordinates";
      testing_support::Type(*chain, "SVSAzEdit", "10");
      EXPECT_TRUE(chain->Chain.Computed);
      // The typed point is X -60, Z 10, so the distance from it is taken with X + 60 and Z - 10;
      // it must equal the arm length after the swing.
      EXPECT_NEAR(std::hypot(chain->Chain.Hm.X + 60.0, chain->Chain.Hm.Z - 10.0), chain->Chain.ArmLength, 1e-9);
      return;
    }
    auto& form = dynamic_cast<TZorurozeForm&>(dialog);
    EXPECT_FALSE(form.NLine.SvsaFound);
    EXPECT_THAT(form.LabelNamed("SVSAxLabel")->text().toStdString(), ::testing::HasSubstr("N/A"));
    EXPECT_THAT(form.LabelNamed("SVSAzLabel")->text().toStdString(), ::testing::HasSubstr("N/A"));
    form.ChainDriveCheckBox->click();
    // Clearing the log makes the count below cover just the chain drive, whose whole script,
    // typing included, has run by the time click returns.
    messages->log.clear();
    form.ExplainButton->click();
    EXPECT_EQ(messages->Messages().size(), 1u) << "the chain drive says once that there is no point";
  });
  tAnalysisRequest request;
  request.Record = car.g();
  EXPECT_TRUE(ShowAnalysisDialog("TZorurozeForm", request));
  RemoveRollCentreForms();
}

TEST(NLineForm, APositionWithoutRideButWithRollIsSaidInOneBox) {
  InstallRollCentreForms();
  tSolvedTestCar car;
  // The third argument gives the position a roll while the ride stays zero, so two complaints
  // apply at once and must share one box.
  car.Compute(0.0, 0.0, 1.0);
  platform::ScopedScriptedMessages messages;
  testing_support::ScopedFormScript script([](QDialog&) {});
  tAnalysisRequest request;
  request.Record = car.g();
  EXPECT_TRUE(ShowAnalysisDialog("TZorurozeForm", request));
  // ASSERT stops the test here on a wrong count, because the lines below index the first message.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("The Ride Height should be OTHER than zero"));
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("The Zoruroze form needs a Ride_height but no other inputs"));
  RemoveRollCentreForms();
}

}  // namespace
