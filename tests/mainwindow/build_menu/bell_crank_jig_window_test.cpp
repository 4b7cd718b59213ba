// Build > Assemble Bell Crank in the offscreen main window, as a designer drives it: the
// refusals of a file without bell cranks, the rows edited and turned, an edited crank
// accepted back into the file, and every other way out changing nothing.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gmock/gmock.h>

#include "core/formatting.h"
#include "jigs/bell_crank_jig/forms/bell_crank_jig_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;
using ::testing::ElementsAre;

namespace {

constexpr const char* kItem = "BuildBellCrankMenu";

class BellCrankJigWindowTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar(const char* car) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    Car().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
};

TEST_F(BellCrankJigWindowTest, AFileWithoutBellCranksIsRefused) {
  auto window = OpenCar("double_aarm_front.gem");
  ASSERT_TRUE(window->Command(kItem)->isEnabled());
  ScopedFormScript none([](QDialog&) { ADD_FAILURE() << "no form expected"; });
  Run(*window, kItem);
  EXPECT_THAT(messages->Texts(),
              ElementsAre("This file does not have solid Bell Cranks\n" + Car().Suspension_File_Name));
}

TEST_F(BellCrankJigWindowTest, TheRowsAreEditedTurnedAndTheCrankAcceptedBack) {
  auto window = OpenCar("pushrod_front.gem");
  ASSERT_TRUE(Car().MemberUse.BellCrank);
  const TSuspensionGeometryRecord before = Car();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoBellCrankJigForm&>(dialog);
    tBellCrankJig& c = form.Crank;
    EXPECT_EQ(form.windowTitle().toStdString(), "Bell Crank Jig analysis for " + Car().Suspension_File_Name);
    EXPECT_FALSE(MainWindowState.AllowAutoPaint);
    // Option 0 shows the pivot P first and the lever lengths.
    EXPECT_EQ(Child<QLineEdit>(form, "BellCrankAxEdit").text().toStdString(), BoxText(Car().Points[29].X));
    EXPECT_EQ(Child<QLabel>(form, "BellCrankPointALabel").text().toStdString(), "Pivot P");
    EXPECT_TRUE(Child<QLabel>(form, "BellCrankMperpLabel").isVisibleTo(&form));
    // A text that is not a number changes nothing; a number moves the row and asks for Compute.
    Type(form, "BellCrankBzEdit", "4.2 mm");
    EXPECT_EQ(c.Rows[kRowB].Z, before.Points[31].Z);
    EXPECT_FALSE(c.NeedCompute);
    Type(form, "AngleEdit", "15");
    EXPECT_EQ(c.RotationAngle, 15.0);
    EXPECT_TRUE(c.NeedCompute);
    messages->log.clear();
    Click(form, "SolveButton");
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("Ratio of travel:"));
    // The option resting on the rod's ends, taken to its jig, edited and written back.
    form.OptionRadioGroup->SetItemIndex(5);
    Child<QCheckBox>(form, "CurrentCarCheckBox").click();
    EXPECT_EQ(c.Rows[kRowA].X, Car().CurrentPoints[31].X);
    Child<QCheckBox>(form, "CurrentCarCheckBox").click();
    EXPECT_EQ(Child<QLabel>(form, "BellCrankPointALabel").text().toStdString(), "Rod M");
    EXPECT_FALSE(Child<QLabel>(form, "BellCrankMperpLabel").isVisibleTo(&form));
    Click(form, "JigButton");
    EXPECT_EQ(Child<QLineEdit>(form, "BellCrankAxEdit").text().toStdString(), BoxText(0.0));
    Type(form, "BellCrankVxEdit", QString::fromStdString(std::to_string(c.Rows[kRowV].X + 2.0)));
    Click(form, "ComputeButton");
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    messages->log.clear();
    Click(form, "AcceptButton");
    EXPECT_THAT(messages->Messages(), ElementsAre("Implementation done"));
  });
  Run(*window, kItem);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(MainWindowState.AllowAutoPaint);
  // Pivot Q moved 2 along the crank's pivot axis; the others stay, on both sides.
  const double moved = std::hypot(Car().Points[30].X - before.Points[30].X, Car().Points[30].Y - before.Points[30].Y,
                                  Car().Points[30].Z - before.Points[30].Z);
  EXPECT_NEAR(moved, 2.0, 1e-6);
  for (int n : {27, 28, 29, 31, 32}) {
    EXPECT_NEAR(Car().Points[n].X, before.Points[n].X, 1e-9) << n;
    EXPECT_NEAR(Car().Points[n].Z, before.Points[n].Z, 1e-9) << n;
  }
  EXPECT_TRUE(Car().GeometryChanged);
  EXPECT_NE(Car().CurrentPoints[30].X, before.CurrentPoints[30].X);  // solved again
}

TEST_F(BellCrankJigWindowTest, ACrankWithNoSpanSaysSoOnceAfterThePaint) {
  auto window = OpenCar("pushrod_front.gem");
  for (int n = 27; n <= 32; ++n) Car().Points[static_cast<std::size_t>(n)] = Car().Points[29];
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoBellCrankJigForm&>(dialog);
    messages->log.clear();
    for (int paint = 0; paint < 3; ++paint) {
      form.PaintBox1->PaintPicture();  // the paint alarm fails the test on a box inside it
      QApplication::processEvents();
    }
    ASSERT_EQ(messages->Messages().size(), 1u);
    // The jig points that could not be placed are all alike; AA and CC at X 0 keep a span in X.
    EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("SetPlanViewScale  Y-axis scale"));
    Click(form, "CancelButton");
  });
  Run(*window, kItem);
  ASSERT_EQ(script.Shown().size(), 1u);
}

TEST_F(BellCrankJigWindowTest, EveryOtherWayOutChangesNothing) {
  auto window = OpenCar("pushrod_front.gem");
  const TSuspensionGeometryRecord before = Car();
  enum class tEnd { Cancel, CloseBox, Escape, AcceptUncomputed };
  for (const tEnd end : {tEnd::Cancel, tEnd::CloseBox, tEnd::Escape, tEnd::AcceptUncomputed}) {
    ScopedFormScript script([&](QDialog& form) {
      dynamic_cast<TGeoBellCrankJigForm&>(form).OptionRadioGroup->SetItemIndex(5);
      Click(form, "JigButton");
      Type(form, "BellCrankAyEdit", "3");
      if (end == tEnd::Cancel) Click(form, "CancelButton");
      if (end == tEnd::CloseBox) form.close();
      if (end == tEnd::Escape) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
      }
      if (end == tEnd::AcceptUncomputed) Click(form, "AcceptButton");
    });
    messages->log.clear();
    Run(*window, kItem);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(Car().Points, before.Points);
    EXPECT_EQ(Car().CurrentPoints, before.CurrentPoints);
    EXPECT_FALSE(Car().GeometryChanged);
    if (end == tEnd::AcceptUncomputed) {
      EXPECT_THAT(messages->Messages(), ElementsAre("NO Implementation of changes"));
    }
  }
}

}  // namespace
