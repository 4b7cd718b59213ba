// The independent force dialog as a user drives it offscreen: the solved test car's
// corner on opening, the side and force choices, the tie-rod rules, the wrong kind of
// suspension, printing, the Aim hand-over and the three views on a recording canvas.

#include <gmock/gmock.h>
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

#include "analyses/forces/forms/forces_forms_install.h"
#include "analyses/forces/forms/indep_forces_form.h"
#include "analyses/forces/indep_forces_views.h"
#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/recording_canvas.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using ::testing::HasSubstr;
using ::testing::Not;

// Drives the independent force dialog on solved cars through the table of analysis dialogs, and at
// the end draws its three views without the dialog. The fixture prepares and solves the car, Open
// runs a callback on the live form and then presses Done, and the derived fixtures change only the
// car or the tilt of its arms. Choices are made by clicking the radio buttons themselves, as
// Choose does by position, so the form's own handlers compute the new result before the next line
// reads it.
void Choose(TRadioGroup* group, int item) { group->findChildren<QAbstractButton*>().at(item)->click(); }

class IndepForcesWindow : public ::testing::Test {
protected:
  // The test car's upper arms are tilted so that its arms meet in the side view too: the
  // corner has both instant centres and so an instant axis.
  explicit IndepForcesWindow(const std::string& file = "double_aarm_front.gem", bool tilted = true) : car(file) {
    InstallForcesForms();
    // The tilt has to come before Compute, since the instant centres are solved from the tilted
    // points. A car with a rear axle type is left as it is, even when the tilt is asked for.
    if (tilted && !car.g().RearAxle_Type) car.TiltUpperArms(0.5);
    car.Compute(0, 0);
  }
  ~IndepForcesWindow() override {
    InstallAnalysisDialog("TGeoIndepForcesForm", {});
    // One test installs a callback here that holds a reference to its own local variable; left in
    // the table, it would outlive that variable.
    InstallAnalysisDialog("TGeoTieRodAimForm", {});
  }
  void Open(const std::function<void(TGeoIndepForcesForm&)>& drive, const std::function<void(QDialog&)>& nested = {}) {
    tAnalysisRequest request;
    request.Record = car.g();
    request.WholeFile = true;
    request.File = &car.unit;
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TGeoIndepForcesForm*>(&dialog)) {
        drive(*form);
        // Pressed even when an ASSERT in `drive` has failed, because that returns from the
        // callback only.
        Click(dialog, "DoneButton");
      } else if (nested) {
        nested(dialog);
      }
    });
    ASSERT_TRUE(ShowAnalysisDialog("TGeoIndepForcesForm", request));
  }
  static std::string Shown(QWidget& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }
  report_testing::tSolvedTestCar car;
};

TEST_F(IndepForcesWindow, OpensOnTheRightCornerWithNoShareOfTheTieRod) {
  EXPECT_NE(FindAnalysisRow("AnalysisIndepForces", "TGeoIndepForcesForm"), nullptr);
  car.g().tListForcces = {"the file's own line"};
  Open([&](TGeoIndepForcesForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Independent Force analysis of " + car.g().Suspension_File_Name);
    EXPECT_EQ(Shown(form, "LatAdjustLabel"), "   0.000");
    EXPECT_EQ(form.ProporEdit->text(), "   0.000");
    // The lateral height is the front-view height plus the tie rod's share of the adjustment, so
    // with a share of 0 the two are equal.
    EXPECT_DOUBLE_EQ(form.Geometry.LatFap, form.Geometry.FVSAFap);
    EXPECT_TRUE(Child<QLabel>(form, "ProporLatFapLabel").font().bold());
    EXPECT_GT(form.ListBox1->count(), 1);
    EXPECT_FALSE(form.SAEunitsCheckBox->isEnabled());
    // No tie-rod aim dialog is installed in this test, so the button is off and its hint names
    // what it needs.
    EXPECT_FALSE(form.AimButton->isEnabled());
    EXPECT_THAT(form.AimButton->toolTip().toStdString(), HasSubstr("Tie-Rod Aim"));
    for (TPaintBox* box : {form.PlanPaintBox, form.RearPaintBox, form.SidePaintBox})
      EXPECT_FALSE(box->PaintPicture().isNull());
    // The left corner of the symmetric car: the same heights, Y turned.
    const std::string lateral = Shown(form, "LatForceLabel");
    // Read before the side is changed, because the form's geometry is computed again for the left
    // corner.
    const double rightCentre = form.Geometry.FrontViewIC.Y;
    Choose(form.SideRadioGroup, 1);
    EXPECT_EQ(Shown(form, "LatForceLabel"), lateral);
    // Mirroring turns the sign of Y and leaves the heights alone, which is why the label above
    // must match as text.
    EXPECT_NEAR(form.Geometry.FrontViewIC.Y, -rightCentre, 1e-6);
  });
  EXPECT_EQ(car.g().tListForcces, std::vector<std::string>{"the file's own line"});
  EXPECT_TRUE(car.script->Messages().empty()) << car.script->Messages().front();
}

TEST_F(IndepForcesWindow, AccelerationSaysSoEachTimeAndTheTieRodRulesSetTheShare) {
  Open([&](TGeoIndepForcesForm& form) {
    Choose(form.ForcesRadioGroup, 2);
    // A step back to lateral, so that the next click on acceleration is a real change; the message
    // is then expected twice.
    Choose(form.ForcesRadioGroup, 0);
    Choose(form.ForcesRadioGroup, 2);
    // Acceleration counts as a lengthwise case although its own analysis only gives a message.
    EXPECT_TRUE(form.Longitudinal);
    EXPECT_TRUE(Child<QLabel>(form, "ProporLongFapLabel").font().bold());
    // The share is checked on the lateral height, so the lateral case has to be chosen again
    // first.
    Choose(form.ForcesRadioGroup, 0);
    Choose(form.TierodRadioGroup, 1);
    // The box holds the share with three decimals, cut to eight characters.
    EXPECT_EQ(form.ProporEdit->text().toStdString(), ResultText(form.Proportion, 8, 3).substr(0, 8));
    // With a share of 0.5, for example, half of LatAdjust is added to the front-view height.
    EXPECT_NEAR(form.Geometry.LatFap, form.Geometry.FVSAFap + form.Proportion * form.Geometry.LatAdjust, 1e-9);
    // The acceleration clicks have already left messages, so only the growth in their number shows
    // that this rule speaks once.
    const auto before = car.script->Messages().size();
    Choose(form.TierodRadioGroup, 2);
    ASSERT_EQ(car.script->Messages().size(), before + 1);
    EXPECT_THAT(car.script->Messages().back(), ::testing::StartsWith("Moment1 "));
    testing_support::Type(form, "ProporEdit", "x");
    EXPECT_EQ(form.ProporEdit->Background(), QColor(Qt::red));
  });
  const auto said = car.script->Messages();
  EXPECT_EQ(std::count(said.begin(), said.end(), "GeoIndepForcesUnit  ACCEL is Not Implemented Yet"), 2);
}

TEST_F(IndepForcesWindow, PrintCopiesTheListInOrderAndLeavesTheMemoEmpty) {
  QStringList printed, listed;
  Open(
      [&](TGeoIndepForcesForm& form) {
        // Copied while the form is still open, since the comparison is made after it has closed.
        for (int k = 0; k < form.ListBox1->count(); ++k) listed << form.ListBox1->item(k)->text();
        Click(form, "PrintButton");
        EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
        EXPECT_FALSE(form.Memo1->isVisible());
      },
      [&](QDialog& dialog) {
        // Left empty if the print form never opens, in which case the comparison with the listing
        // fails.
        if (auto* print = dynamic_cast<TPrintText*>(&dialog)) printed = print->PassMemo->toPlainText().split('\n');
      });
  EXPECT_EQ(printed, listed);
}

TEST_F(IndepForcesWindow, AimHandsOverTheCentresAndTheTieRodOfTheSideAnalysed) {
  tAnalysisRequest::tAimPoints handed;
  // Takes the place of the aim dialog and only keeps the points handed to it. It is installed
  // before Open, and with an entry in the table the Aim button is enabled.
  InstallAnalysisDialog("TGeoTieRodAimForm", [&](tAnalysisRequest& request) { handed = request.Aim; });
  Open([&](TGeoIndepForcesForm& form) {
    Choose(form.SideRadioGroup, 1);
    ASSERT_TRUE(form.AimButton->isEnabled());
    Click(form, "AimButton");
    // The values are compared exactly: the form passes its numbers on without computing them
    // again.
    EXPECT_EQ(handed.FrontViewCentre.Y, form.Geometry.FrontViewIC.Y);
    EXPECT_EQ(handed.SideViewCentre.X, form.Geometry.SideViewIC.X);
    EXPECT_EQ(handed.S.Y, form.Points.S.Y);
    EXPECT_EQ(handed.T.Y, form.Points.T.Y);
    EXPECT_LT(handed.S.Y, 0) << "the left side's tie rod";
  });
}

class IndepForcesWithoutASideViewCentre : public IndepForcesWindow {
protected:
  // The second argument leaves the upper arms as the file has them.
  IndepForcesWithoutASideViewCentre() : IndepForcesWindow("double_aarm_front.gem", false) {}
};

// The test car as it stands: its arm lines run parallel in the side view, so the solver
// finds no side-view centre and there is no instant axis. Its centre and everything
// measured along the axis read N/A; nothing is made of a mark; nothing is said.
TEST_F(IndepForcesWithoutASideViewCentre, ShowsNAWhereTheAxisIsNeeded) {
  Open([&](TGeoIndepForcesForm& form) {
    EXPECT_FALSE(form.Points.SideViewFound);
    for (const char* label : {"SVSAicXLabel", "SVSAicZLabel", "AxisZLabel", "TierodZLabel", "SVSAfapLabel",
                              "FVSAfapLabel", "GAPLabel", "TrueGAPLabel", "ProporLatFapLabel", "ProporLongFapLabel"})
      EXPECT_THAT(Shown(form, label), HasSubstr("N/A")) << label;
    // The front-view centre does not need the side view, so it must still read as a number.
    EXPECT_THAT(Shown(form, "FVSAicYLabel"), Not(HasSubstr("N/A")));
  });
  EXPECT_TRUE(car.script->Messages().empty()) << car.script->Messages().front();
}

class IndepForcesOnAnAxle : public IndepForcesWindow {
protected:
  // The tilt is left at its default, but the fixture skips it for this car's rear axle.
  IndepForcesOnAnAxle() : IndepForcesWindow("four_link_panhard_rear.gem") {}
};

TEST_F(IndepForcesOnAnAxle, AWrongKindIsWarnedOnceAndAnalysedAnyway) {
  // A filled label shows that the analysis went on after the warning.
  Open([&](TGeoIndepForcesForm& form) { EXPECT_FALSE(Shown(form, "FVSAicYLabel").empty()); });
  const auto said = car.script->Messages();
  EXPECT_EQ(std::count(said.begin(), said.end(), "Can only do Force calculations for independent suspensions."), 1);
}

TEST(IndepForcesViews, AtScaleZeroEveryPointIsAtTheCentreAndTheEstimateHasItsCaption) {
  report_testing::tSolvedTestCar car;
  car.Compute(0, 0);
  const auto points = ReadIndepPoints(car.g(), true);
  const auto geometry = DefineIndepGeometry(points, 0);
  const auto share = TieRodProportion(points, 2, false, true, 0);
  const auto tires = ReadIndepTires(car.g());
  platform::RecordingCanvas plan(300, 200), rear(300, 200), side(300, 200);
  // The last value is the scale. At 0 all distances vanish and every point falls on the middle of
  // a 300 by 200 canvas, which is 150,100.
  DrawIndepViews({points, geometry, share, tires, true, false, 0}, plan, rear, side);
  EXPECT_EQ(plan.Texts().front(), "Plan view");
  const auto lines = rear.CallsOf("LineTo");
  // Without enough lines the loop below would pass with nothing checked.
  ASSERT_GT(lines.size(), 10u);
  for (std::size_t k = 2; k < lines.size(); ++k)  // after the two axes
    EXPECT_THAT(lines[k], ::testing::StartsWith("LineTo 150,100-150,100")) << lines[k];
  platform::RecordingCanvas plan2(300, 200), rear2(300, 200), side2(300, 200);
  // The opposite extreme, a huge scale, with the flag before it now set, which gives the side view
  // its other heading.
  DrawIndepViews({points, geometry, share, tires, true, true, 100000000}, plan2, rear2, side2);
  EXPECT_EQ(side2.Texts().front(), "Geometry side view");
  // A number that could not be computed would appear as "nan" in the recorded call.
  for (const auto& call : rear2.calls) EXPECT_EQ(call.find("nan"), std::string::npos) << call;
}

}  // namespace
