// The half-shaft and drive-shaft windows driven as a user drives them: the report, Graph,
// the side, the Multiple typed and stepped, and the files they do not apply to.

#include <gmock/gmock.h>

#include "analyses/parts/forms/driveshaft_form.h"
#include "analyses/parts/forms/halfshaft_form.h"
#include "analyses/parts/forms/parts_forms_install.h"
#include "tests/analyses/parts/parts_fixture.h"
#include "tests/analyses/parts/parts_form_driver.h"

using namespace parts_testing;
using testing_support::Click;

namespace {

// Runs the two shaft windows on solved test cars and checks the report in the memo, the sketch
// that Graph reveals and the scale held as Multiple. Each test installs the forms, prepares and
// solves a car, hands its record to a request, and lets Drive run the script on the open window
// before the forms are removed. A refused scale shows in three places: a red edit, an unchanged
// Multiple and one message, counted once the drive is over.
bool IsRed(TNumberEdit& edit) { return edit.palette().color(QPalette::Base) == QColor(255, 0, 0); }

// The double A-arm test car with a half shaft from its chassis to its upright, solved.
void GiveShafts(tSolvedTestCar& car, double ride) {
  // Flag and static points must be in place before Compute, so that the solve includes the shaft.
  // The left twins 137 and 138 take the same positive Y as the right ones. The shaft runs 17
  // across and 1.35 up, about 4.5 degrees.
  car.g().Want_Halfshaft = true;
  for (int n : {37, 137}) report_testing::SetPoint(car.g().Points[n], 0.0, 8.0, 10.0);
  for (int n : {38, 138}) report_testing::SetPoint(car.g().Points[n], 0.0, 25.0, 11.35);
  car.Compute(ride, ride, 0.5);
}

}  // namespace

TEST(HalfshaftForm, ReportsBothSidesAndDrawsTheChosenOne) {
  InstallPartsForms();
  tSolvedTestCar car;
  GiveShafts(car, 1.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<THalfshaftForm>(request, "THalfshaftForm", [&](THalfshaftForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Halfshaft Angle Analysis of " + car.g().Suspension_File_Name);
    const std::string report = MemoText(form);
    // The expected text is the report's lines joined by newlines, with none after the last, as the
    // memo gives them back.
    EXPECT_EQ(report, [&] {
      std::string text;
      for (const std::string& line : HalfshaftReport(car.g()).Lines) text += (text.empty() ? "" : "\n") + line;
      return text;
    }());
    EXPECT_FALSE(form.PaintBox1->isVisible());
    Click(form, "GraphCheckBox");
    ASSERT_TRUE(form.PaintBox1->isVisible());
    const QImage right = form.PaintBox1->PaintPicture();
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_FALSE(form.RightSide());
    EXPECT_NE(form.PaintBox1->PaintPicture(), right) << "the left side drawn";
    EXPECT_EQ(MemoText(form), report) << "the report holds both sides already";
    // A scale that is no positive number turns the edit red and keeps the scale.
    for (const char* bad : {"0", "-5", "x"}) {
      TypeInto(*form.MultipleEdit, bad);
      EXPECT_TRUE(IsRed(*form.MultipleEdit)) << bad;
      EXPECT_EQ(form.Multiple(), 100.0) << bad;
    }
    // A fraction is kept as typed, and a good entry clears the red.
    TypeInto(*form.MultipleEdit, "62.5");
    EXPECT_EQ(form.Multiple(), 62.5);
    EXPECT_FALSE(IsRed(*form.MultipleEdit));
  });
  EXPECT_EQ(car.script->Messages().size(), 3u);  // each refused scale says why once
  EXPECT_EQ(request.Record.Points, car.g().Points);
  RemovePartsForms();
}

TEST(HalfshaftForm, AFileWithoutShaftsGetsOneLineAndNoGraph) {
  InstallPartsForms();
  tSolvedTestCar car;
  // Solved without GiveShafts, so the record has no shaft to report.
  car.Compute(0.0, 0.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<THalfshaftForm>(request, "THalfshaftForm", [&](THalfshaftForm& form) {
    EXPECT_EQ(MemoText(form).find("Analysis of"), std::string::npos) << "no report";
    Click(form, "GraphCheckBox");
    EXPECT_FALSE(form.GraphCheckBox->isChecked());
    EXPECT_FALSE(form.PaintBox1->isVisible());
  });
  // ElementsAre fixes both number and order: opening the window brings the first line, ticking
  // Graph the second.
  EXPECT_THAT(car.script->Messages(),
              testing::ElementsAre("Halfshaft Analysis only applies to suspensions with Halfshafts.",
                                   "This suspension does not have a Halfshaft."));
  RemovePartsForms();
}

TEST(DriveshaftForm, StepsTheScaleByHalfAgainAndRefusesWhatIsNotAScale) {
  InstallPartsForms();
  tSolvedTestCar car("four_link_panhard_rear.gem");
  // The drive shaft uses the same flag and points 37 and 38 as the half shaft, here on the centre
  // line: 37 long in X and 1.5 down, about 2.3 degrees. No left twins are placed.
  car.g().Want_Halfshaft = true;
  report_testing::SetPoint(car.g().Points[37], -40.0, 0.0, 14.0);
  report_testing::SetPoint(car.g().Points[38], -3.0, 0.0, 12.5);
  car.Compute(1.0, 1.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<TDriveshaftForm>(request, "TDriveshaftForm", [&](TDriveshaftForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Driveshaft Angle Analysis of " + car.g().Suspension_File_Name);
    EXPECT_TRUE(MemoText(form).starts_with("Driveshaft Angle Analysis of "));
    Click(form, "GraphCheckBox");
    ASSERT_TRUE(form.PaintBox1->isVisible());
    const QImage at100 = form.PaintBox1->PaintPicture();
    Click(*form.MultipleUpDown, "Up");
    EXPECT_EQ(form.Multiple(), 150);
    Click(*form.MultipleUpDown, "Up");
    EXPECT_EQ(form.Multiple(), 225);
    EXPECT_NE(form.PaintBox1->PaintPicture(), at100);
    // Typing 100 again gives the step down a known start: 100 / 1.5 is 66.67, and the fraction is
    // cut off, so 66 and not 67.
    TypeInto(*form.MultipleEdit, "100");
    Click(*form.MultipleUpDown, "Down");
    EXPECT_EQ(form.Multiple(), 66);
    for (const char* bad : {"0", "-5"}) {
      TypeInto(*form.MultipleEdit, bad);
      EXPECT_TRUE(IsRed(*form.MultipleEdit)) << bad;
      EXPECT_EQ(form.Multiple(), 66) << bad;
    }
    // Past four digits the edit shows the first four, the sketch the whole value.
    TypeInto(*form.MultipleEdit, "9000");
    Click(*form.MultipleUpDown, "Up");
    // 9000 * 1.5 is 13500, shown as 1350. Multiple still being 13500 shows that the shortened text
    // is not read back into the scale.
    EXPECT_EQ(form.Multiple(), 13500);
    EXPECT_EQ(form.MultipleEdit->text().trimmed().toStdString(), "1350");
  });
  EXPECT_EQ(car.script->Messages().size(), 2u);  // each refused scale says why once
  RemovePartsForms();
}

TEST(DriveshaftForm, AnAxleWithoutAShaftGetsOneLine) {
  InstallPartsForms();
  tSolvedTestCar car("four_link_panhard_rear.gem");
  car.Compute(0.0, 0.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<TDriveshaftForm>(request, "TDriveshaftForm", [&](TDriveshaftForm& form) {
    Click(form, "GraphCheckBox");
    EXPECT_FALSE(form.PaintBox1->isVisible()) << "Graph does nothing";
  });
  // Ticking Graph adds no second line here, unlike in the halfshaft window.
  EXPECT_THAT(car.script->Messages(),
              testing::ElementsAre("Driveshaft Analysis only applies to suspensions with Driveshafts."));
  RemovePartsForms();
}
