// Parts > Compare or Rotate Uprights in the offscreen main window, as a designer drives
// it: the upright jigs offered and built when missing, the jig's points turned by the
// scroll bar and edited, an upright file saved from the car compared, the verification
// panel hidden on a narrow form; leaving the form changes nothing but the jigs built.

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <gmock/gmock.h>

#include "core/formatting.h"
#include "jigs/jig_upright_file.h"
#include "jigs/upright_compare/forms/compare_uprights_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using platform::Answer;
using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* kItem = "EditPartsCompareUprights";

class CompareUprightsWindowTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    Car().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
  static bool Same(const tUprightSet& a, const tUprightSet& b) {
    for (std::size_t n = 0; n < a.size(); ++n)
      if (a[n].X != b[n].X || a[n].Y != b[n].Y || a[n].Z != b[n].Z) return false;
    return true;
  }
};

}  // namespace

TEST_F(CompareUprightsWindowTest, WithoutTheJigsBuiltTheFormDoesNotOpen) {
  auto window = OpenCar();
  ASSERT_FALSE(Car().Have_RightFix);
  ASSERT_TRUE(window->Command(kItem)->isEnabled());
  messages->answers.push_back(Answer::No);
  ScopedFormScript none([](QDialog&) { ADD_FAILURE() << "no form expected"; });
  Run(*window, kItem);
  EXPECT_THAT(messages->Texts(),
              ElementsAre("The RIGHT and LEFT Fixture points have not been calculated.\nDo you want to "
                          "calculate the Fixture points?",
                          "The RIGHT Upright/Fixture has NOT been calculated."));
  EXPECT_FALSE(Car().Have_RightFix || Car().Have_LeftFix);
}

TEST_F(CompareUprightsWindowTest, TheJigIsTurnedEditedAndComparedWithAFileOfItself) {
  auto window = OpenCar();
  const std::string file = folder.File("right.FIX");
  messages->answers.push_back(Answer::Yes);
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
      files->selectFile(QString::fromStdString(file));
      dialog.accept();
      return;
    }
    auto& form = dynamic_cast<TGeo_CompareUprightsForm&>(dialog);
    tUprightCompare& c = form.Compare;
    EXPECT_EQ(form.windowTitle().toStdString(), "Assemble Jig for " + Car().Suspension_File_Name);
    EXPECT_TRUE(messages->Messages().empty());  // the car's points verify against its jig
    EXPECT_TRUE(Same(c.RotatedSet, c.FixtureSet));
    // The scroll bar turns the jig's points in tenths of a degree, and back.
    auto& bar = Child<QScrollBar>(form, "RotateScrollBar");
    EXPECT_EQ(bar.minimum(), -450);
    EXPECT_EQ(bar.maximum(), 450);
    bar.setValue(100);
    EXPECT_NEAR(c.RotateDegrees, 10.0, 1e-12);
    EXPECT_FALSE(Same(c.RotatedSet, c.FixtureSet));
    EXPECT_EQ(Child<QLineEdit>(form, "RotateEdit").text().toStdString(), " " + RealToTrimmedText10(c.RotateDegrees));
    bar.setValue(0);
    EXPECT_TRUE(Same(c.RotatedSet, c.FixtureSet));
    bar.setValue(-450);
    EXPECT_NEAR(c.RotateDegrees, -45.0, 1e-12);
    // An edit of the jig's lower Z moves B and turns it again.
    Type(form, "LowerZEdit", "-6.5");
    testing_support::Leave(form, "LowerZEdit");
    EXPECT_EQ(c.FixtureSet[kUprightB].Z, -6.5);
    EXPECT_TRUE(Same(c.RotatedSet, RotateAboutSpindle(c.FixtureSet, c.RotateDegrees)));
    EXPECT_EQ(Child<QLabel>(form, "CompareLowerZLabel").text().toStdString(),
              RealToText15(c.RotatedSet[kUprightB].Z));
    Type(form, "LowerZEdit", "-6.5 mm");  // not a number: nothing changes
    EXPECT_EQ(c.FixtureSet[kUprightB].Z, -6.5);
    // A narrow form hides the verification panel.
    form.resize(848, 504);
    EXPECT_TRUE(Child<QWidget>(form, "VerifyPanel").isVisibleTo(&form));
    form.resize(800, 504);
    EXPECT_FALSE(Child<QWidget>(form, "VerifyPanel").isVisibleTo(&form));
    // The file compared: the right upright jig as the shop would keep it.
    tJigUprightData jig = c.Geometry.RightFix;
    ASSERT_TRUE(SaveUprightFile(jig, file, 1));
    messages->log.clear();
    Click(form, "OpenButton");
    EXPECT_TRUE(c.CompareLoaded);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("Verify"));
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    Click(form, "DoneButton");
  });
  Run(*window, kItem);
  EXPECT_EQ(script.Shown().size(), 2u);  // the form and its file dialog
}

TEST_F(CompareUprightsWindowTest, LeavingTheFormKeepsOnlyTheJigsItsOpenerBuilt) {
  auto window = OpenCar();
  const TSuspensionGeometryRecord before = Car();
  enum class tEnd { Done, CloseBox, Escape };
  for (const tEnd end : {tEnd::Done, tEnd::CloseBox, tEnd::Escape}) {
    messages->answers.push_back(Answer::Yes);  // asked the first time only
    ScopedFormScript script([&](QDialog& form) {
      Child<QScrollBar>(form, "RotateScrollBar").setValue(120);
      Type(form, "UpperXEdit", "3");
      if (end == tEnd::Done) Click(form, "DoneButton");
      if (end == tEnd::CloseBox) form.close();
      if (end == tEnd::Escape) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
      }
    });
    Run(*window, kItem);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_TRUE(Car().Have_RightFix && Car().Have_LeftFix);
    EXPECT_EQ(Car().Points, before.Points);
    EXPECT_EQ(Car().CurrentPoints, before.CurrentPoints);
    EXPECT_FALSE(Car().GeometryChanged);
  }
  messages->answers.clear();
}
