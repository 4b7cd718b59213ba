// The jig rotation test as a user drives it from Reports: the lower A-arm placed at
// opening, the rotation edit and bar kept in step, a part the car lacks refused with the
// part before kept, Multiple above 0 only, Verify and Quad each saying their boxes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bars/forms/test_coords_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/reports/report_openers.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// Opens the jig dialog on a copy of the record, runs the script in it and then clicks Done. A
// failed ASSERT in here or in the script returns from that function only, so the calling test goes
// on after it.
void WithTestCoords(const TSuspensionGeometryRecord& record, const std::function<void(TGeoTestCoordsForm&)>& script) {
  InstallBarForms();
  tAnalysisRequest request;
  request.Record = record;
  // Set from inside the dialog, which proves afterwards that the script's checks were really run.
  bool ran = false;
  ScopedFormScript forms([&](QDialog& dialog) {
    ran = true;
    auto& form = dynamic_cast<TGeoTestCoordsForm&>(dialog);
    script(form);
    Click(form, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoTestCoordsForm", request));
  EXPECT_TRUE(ran);
}

}  // namespace

TEST(TestCoordsForm, RotatesVerifiesAndRefusesAsTheUserAsks) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages said;
  WithTestCoords(car.g(), [&](TGeoTestCoordsForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Test Coordinates for " + car.g().Suspension_File_Name);
    EXPECT_EQ(f.Check().Analysis, bars::kCheckLowerAarm);
    // The expected text is built from the car's own point 1 through the same ten-character
    // formatter, so the test holds no coordinates of its own.
    EXPECT_EQ(Child<QLabel>(f, "TestAttachLabel").text().toStdString(),
              "Attach " + VectorToText10(t3Dpoint{car.g().Points[1].X, car.g().Points[1].Y, car.g().Points[1].Z, 0}));
    EXPECT_EQ(Child<QLabel>(f, "MajorAxisLabel").text(), "Major axis 1");
    EXPECT_FALSE(f.SideRadioGroup->isVisibleTo(&f)) << "a symmetric car has no side to choose";

    // The bar takes whole degrees, so 12.7 shows there as 13 while the check keeps 12.7. Moving
    // the bar to follow the edit must therefore not write the rounded value back into the angle.
    Type(f, "RotateEdit", "12.7");
    EXPECT_EQ(f.RotateScrollBar->value(), 13);
    EXPECT_DOUBLE_EQ(f.Check().RotationAngle, 12.7);
    // The other direction: the bar sets both the edit and the angle. The text carries a leading
    // blank.
    f.RotateScrollBar->setValue(-40);
    EXPECT_EQ(f.RotateEdit->text(), " -40");
    EXPECT_DOUBLE_EQ(f.Check().RotationAngle, -40.0);

    // Moves off the opening part first. If the refusal below fell back to the lower A-arm instead
    // of the part before, the test would then notice.
    f.AnalysisComboBox->setCurrentText("Upright");
    EXPECT_EQ(f.Check().Analysis, bars::kCheckUpright);
    said->log.clear();
    // The box still takes the refused choice and turns red, while the analysis behind it stays on
    // the upright.
    f.AnalysisComboBox->setCurrentText("Swaybar");
    EXPECT_EQ(said->Messages(), std::vector<std::string>{"There is no SWAYBAR to analyze"});
    EXPECT_EQ(f.Check().Analysis, bars::kCheckUpright);
    EXPECT_EQ(f.AnalysisComboBox->palette().color(QPalette::Base), QColor(Qt::red));

    // Zero is refused here along with negative numbers and plain text, and 100 stays in use after
    // each of them.
    for (const char* bad : {"0", "-5", "x"}) {
      Type(f, "MultipleEdit", bad);
      EXPECT_EQ(f.MultipleEdit->Background(), QColor(Qt::red)) << bad;
      EXPECT_EQ(f.Check().Multiple, 100.0) << bad;
    }
    Type(f, "MultipleEdit", "150");
    EXPECT_EQ(f.Check().Multiple, 150.0);

    // Cleared before the two pictures are drawn, so a message coming from a paint can't hide among
    // the earlier ones.
    said->log.clear();
    EXPECT_FALSE(f.BodyPaintBox->PaintPicture().isNull());
    EXPECT_FALSE(f.JigPaintBox->PaintPicture().isNull());
    EXPECT_TRUE(said->Messages().empty()) << "no box from a paint";
    Click(f, "VerifyButton");
    ASSERT_EQ(said->Messages().size(), 2u);
    EXPECT_TRUE(said->Messages()[0].starts_with("Verify CrossProduct"));
    // Verify's two boxes would otherwise still be in the log, and the check that Quad said
    // something would pass without it.
    said->log.clear();
    Click(f, "QuadButton");
    // Taking the last message of an empty log is undefined, hence the ASSERT. How many boxes Quad
    // shows is left open; only the last one is fixed.
    ASSERT_FALSE(said->Messages().empty());
    EXPECT_EQ(said->Messages().back(), "VerifyQuadrants is TRUE");
  });
}

TEST(TestCoordsForm, TheReportsItemIsReadyOnceInstalled) {
  // Called here as well, so that the test doesn't depend on another one having installed the forms
  // before it.
  InstallBarForms();
  EXPECT_TRUE(ReportOpenerReady("ReportsJigCoords"));
  EXPECT_EQ(ReportOpenerReason("ReportsJigCoords"), "");
}

// A car without the part the form opens on says so in plain words, once, and shows N/A;
// a part it has is placed when chosen, one it lacks is refused with its own sentence.
TEST(TestCoordsForm, ACarWithoutThePartSaysWhatCannotBeTested) {
  // One row for each car. A null opening text means that the car has a lower A-arm, so the form
  // must open in silence with the part placed.
  const struct {
    const char* file;
    const char* opening;  // what opening on the lower A-arm says
    const char* refused;  // a part chosen that the car lacks, and what that says
    const char* said;
  } cases[] = {
      {"FourLinkRearDemo.gem", "This car has a solid rear axle: it has no lower A-arm to test on a jig.", "Upper A-arm",
       "This car has a solid rear axle: it has no upper A-arm to test on a jig."},
      {"Birdcage1Demo.GEM", "This car has a solid rear axle: it has no lower A-arm to test on a jig.", "Upright",
       "This car has a solid rear axle: it has no upright to test on a jig."},
      {"MacDemos.gem", nullptr, "Upper A-arm", "This car has MacPherson struts: it has no upper A-arm to test on a jig."},
  };
  for (const auto& c : cases) {
    // Adds the file name to a failure, since all the cars run through the same lines.
    SCOPED_TRACE(c.file);
    report_testing::tSolvedTestCar car(c.file, ZARIRIZ_SAMPLES_SOURCE);
    // Made anew for each car and before its dialog opens, so the log holds that car's opening
    // message and nothing from the car before.
    platform::ScopedScriptedMessages said;
    WithTestCoords(car.g(), [&](TGeoTestCoordsForm& f) {
      if (c.opening) {
        EXPECT_EQ(said->Messages(), std::vector<std::string>{c.opening});
        EXPECT_FALSE(f.Check().Placed);
        EXPECT_EQ(Child<QLabel>(f, "MajorAxisLabel").text(), "Major axis N/A");
        EXPECT_EQ(Child<QLabel>(f, "JigTargetLabel").text(), "Jig Target * N/A");
        // With no part placed, a new rotation and a repaint must still work and give a picture.
        Type(f, "RotateEdit", "30");
        EXPECT_FALSE(f.BodyPaintBox->PaintPicture().isNull());
      } else {
        EXPECT_TRUE(said->Messages().empty());
        EXPECT_TRUE(f.Check().Placed);
      }
      // Leaves the refusal as the only message, whether or not this car said something at opening.
      said->log.clear();
      f.AnalysisComboBox->setCurrentText(c.refused);
      EXPECT_EQ(said->Messages(), std::vector<std::string>{c.said});
      // Both buttons are pressed after a refusal. The solid-axle cars have nothing placed at that
      // point, while the MacPherson car still has its lower A-arm.
      Click(f, "VerifyButton");
      Click(f, "QuadButton");
      // The number of boxes may differ from car to car, so only their wording is checked: neither
      // of these two internal phrases may reach the user.
      for (const std::string& text : said->Messages()) {
        EXPECT_EQ(text.find("OOP_Jig"), std::string::npos) << text;
        EXPECT_EQ(text.find("Invalid Case"), std::string::npos) << text;
      }
    });
  }
}
