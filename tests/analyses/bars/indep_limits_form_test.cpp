// The travel-limits dialog from Reports > "&Limits of suspension travel" as a user drives
// it: the valid range it shows, the limits Accept hands to the computation and Cancel
// keeps, the boxes that take a typed word or refuse a missing part, the side choice of an
// asymmetric file and the correlation panel of a wide form.

#include <gtest/gtest.h>
#include <QAction>
#include <cmath>
#include <numbers>
#include <tuple>

#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bars/forms/euler_angle_form.h"
#include "analyses/bars/forms/indep_limits_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace bars;
using namespace testing_support;

namespace {

// Opens the travel-limits dialog through the main window's own command and hands it to a test's
// script. The dialog writes its results into the global LimitsTravelState, so the scripts read
// what a click or typed word did there through s, and the limits that Accept stores through
// Compute().
class IndepLimitsFormTest : public MainWindowTest {
protected:
  IndepLimitsFormTest() { InstallBarForms(); }
  // Puts an empty entry back under the dialog's name, so the opener installed by the constructor
  // does not carry over into other tests of the same process.
  ~IndepLimitsFormTest() override { InstallAnalysisDialog("TGeoIndepLimitsForm", {}); }

  // Runs the command and plays script on the dialog it opens. The result tells whether a dialog
  // came up at all: without the callers' ASSERT_TRUE, a command that opened nothing would skip
  // every expectation in the script and still pass.
  bool WithDialog(TMainForm& window, const std::function<void(TGeoIndepLimitsForm&)>& script) {
    bool opened = false;
    ScopedFormScript forms([&](QDialog& dialog) {
      opened = true;
      // The cast is to a reference, so a dialog of another class throws std::bad_cast here instead
      // of running the script on the wrong form.
      script(dynamic_cast<TGeoIndepLimitsForm&>(dialog));
      // A script that pressed Accept has already closed the dialog; any other leaves it open, and
      // Cancel ends it. A failed ASSERT in the script returns from the script alone, so this line
      // still runs.
      if (dialog.isVisible()) Click(dialog, "CancelButton");
    });
    Run(window, "ReportsLimits");
    return opened;
  }
  static tComputeState& Compute() { return MainWindowState.Compute; }
  tLimitsTravelState& s = LimitsTravelState;
};

}  // namespace

TEST_F(IndepLimitsFormTest, AcceptMakesTheValidRangeTheTravelLimitsThatTheComputationChecks) {
  auto window = StartWindow();
  ASSERT_TRUE(window->Command("ReportsLimits")->isEnabled());
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // Taken from the sweep while the dialog is open and compared after Accept has closed it, hence
  // declared outside the script.
  double plus = 0.0, minus = 0.0;
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    EXPECT_FALSE(form.SideRadioGroup->isVisibleTo(&form)) << "a symmetric file has one side";
    EXPECT_EQ(form.MinAngleLabel->text().toStdString(), "Ang  " + RealToTrimmedText10(s.MinLimitAngle));
    EXPECT_LT(s.MinLimitAngle, 0.0);
    // The smallest arm angle gives the upper travel and the largest the lower one, each with the
    // sign of the tyre height turned: a height of -3 at the smallest angle makes Upper 3. The cast
    // cuts towards zero, so an angle of -12.7 would look up step -12.
    plus = -s.Step(static_cast<int>(s.MinLimitAngle)).TireHeight;
    minus = -s.Step(static_cast<int>(s.MaxLimitAngle)).TireHeight;
    // A box of the dialog's own does not set it up again.
    const int sweeps = form.Analysis().Sweeps;
    platform::ShowMessage("a box over the dialog");
    form.activateWindow();
    EXPECT_EQ(form.Activations(), 1);
    EXPECT_EQ(form.Analysis().Sweeps, sweeps);
    Click(form, "AcceptButton");
  }));
  // The dialog offered no side choice, yet Accept must fill both sides with the same limits.
  for (const tTravelLimits& side : {Compute().RightTravelLimits, Compute().LeftTravelLimits}) {
    EXPECT_TRUE(side.On);
    EXPECT_DOUBLE_EQ(side.Upper, plus);
    EXPECT_DOUBLE_EQ(side.Lower, minus);
  }
  // The design position lies inside them; a ride past the plus travel is asked about once.
  auto& c = Compute();
  c.CurrentCompute = 1, c.Ride = 0.0, c.Roll = 0.0, c.Pitch = 0.0;
  messages->log.clear();
  EXPECT_TRUE(GEOprepareCompute(*window));
  EXPECT_TRUE(messages->Questions().empty());
  c.Ride = plus + 0.25;
  // The answer has to be in place before the call, since the question is asked while
  // GEOprepareCompute runs. The ride is 0.25 past the upper limit, so only the plus side is
  // exceeded.
  messages->answers = {platform::Answer::No};
  GEOprepareCompute(*window);
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_NE(messages->Questions()[0].find("Travel Right is "), std::string::npos);
}

TEST_F(IndepLimitsFormTest, CancelKeepsTheLimitsAsTheyWereSetOrNot) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // Cancel is tried from limits that are off and from limits that are on at 2.5 and -1.5, because
  // restoring a default would pass the first case alone. The script types a limit and presses
  // nothing, which leaves the cancelling to WithDialog.
  for (const tTravelLimits right : {tTravelLimits{}, tTravelLimits{true, 2.5, -1.5}}) {
    Compute().RightTravelLimits = right;
    Compute().LeftTravelLimits = {};
    ASSERT_TRUE(WithDialog(*window, [](TGeoIndepLimitsForm& form) { Type(form, "LimitMaxEdit", "10"); }));
    EXPECT_EQ(
        std::tie(Compute().RightTravelLimits.On, Compute().RightTravelLimits.Upper, Compute().RightTravelLimits.Lower),
        std::tie(right.On, right.Upper, right.Lower));
    EXPECT_FALSE(Compute().LeftTravelLimits.On);
  }
}

TEST_F(IndepLimitsFormTest, TheBoxesTakeTheirWordsAndRefuseWhatTheCarLacks) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    // The refusal below depends on the car having neither part; with a sway bar in the file the
    // choice would be a valid one.
    ASSERT_FALSE(form.Record.Want_Swaybar || form.Record.Want_Tbar);
    form.LimitComboBox->setCurrentText("Lower angle");
    EXPECT_EQ(s.LimitType, kRangeLowerAngle);
    messages->log.clear();
    form.LimitComboBox->setCurrentText("Swaybar");
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There is no SWAYBAR to analyze"});
    EXPECT_TRUE(TGeoIndepLimitsForm::Refused(*form.LimitComboBox));
    EXPECT_EQ(s.LimitType, kRangeLowerAngle) << "the previous limit stays";
    form.CorrelYvarComboBox->setCurrentText("camber");
    EXPECT_EQ(s.YVariable, kRangeCamber);
    EXPECT_FALSE(TGeoIndepLimitsForm::Refused(*form.CorrelYvarComboBox));
    // A limit window on the lower angle: the sweep runs again at once. Its maximum comes
    // first: a minimum above the maximum in force is refused.
    Type(form, "LimitMinEdit", "5");
    // The refused 5 is not kept in the edit, so it has to be typed again once the maximum is 20.
    EXPECT_FALSE(form.LimitMinEdit->HoldsNumber());
    Type(form, "LimitMaxEdit", "20");
    Type(form, "LimitMinEdit", "5");
    // With a window of 5 to 20 the shown range runs from 0 to 20: a minimum above zero does not
    // lift the shown lower end off the static position.
    EXPECT_EQ(form.MinAngleLabel->text().toStdString(), "Ang  " + RealToTrimmedText10(0.0));
    EXPECT_EQ(form.MaxAngleLabel->text().toStdString(), "Ang  " + RealToTrimmedText10(20.0));
    // Zero and a negative number are refused just like a word that is no number, and the range in
    // force stays at 1.
    for (const char* bad : {"0", "-2", "x"}) {
      Type(form, "SteeringRangeEdit", bad);
      EXPECT_TRUE(TGeoIndepLimitsForm::Refused(*form.SteeringRangeEdit)) << bad;
      EXPECT_EQ(form.Analysis().SteeringRange, 1.0) << bad;
    }
    // The tyre typed: the corner moves to put its contact there.
    Type(form, "TireSolveZEdit", "0.5");
    EXPECT_NEAR(s.SolveContact.Z, 0.5, 1e-3);
    // The slider holds whole degrees while LowerAngle keeps its fraction; lround takes halves away
    // from zero, so 7.5 shows as 8 and -7.5 as -8.
    EXPECT_EQ(form.LowerScrollBar->value(), static_cast<int>(std::lround(s.LowerAngle)));
  }));
}

TEST_F(IndepLimitsFormTest, TheCorrelationPanelNeedsAWideFormAndAnAsymmetricFileOffersBothSides) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // Only the flag is changed, before the dialog opens. The points stay those of a symmetric car,
  // which is why the two sides' limits can be compared for equality at the end.
  MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().Want_Asymmetric = true;
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    // One pixel apart on purpose: 880 is the first width that shows the panel.
    form.resize(879, 760);
    EXPECT_FALSE(form.CorrelPanel->isVisibleTo(&form));
    form.resize(880, 760);
    EXPECT_TRUE(form.CorrelPanel->isVisibleTo(&form));
    EXPECT_GE(form.CorrelPanel->x(), form.MinMaxPanel->geometry().right());

    ASSERT_TRUE(form.SideRadioGroup->isVisibleTo(&form));
    form.SideRadioGroup->SetItemIndex(1);
    // Emitted after the index is set, so that a handler reading the index finds the left side
    // already chosen.
    emit form.SideRadioGroup->Click();
    EXPECT_FALSE(form.Analysis().RightSide);
    EXPECT_LT(s.StaticB.Y, 0.0) << "the left side shown where it stands";
    Click(form, "AcceptButton");
  }));
  EXPECT_TRUE(Compute().LeftTravelLimits.On);
  EXPECT_TRUE(Compute().RightTravelLimits.On) << "the right side, swept on opening, is kept too";
  EXPECT_DOUBLE_EQ(Compute().LeftTravelLimits.Upper, Compute().RightTravelLimits.Upper) << "a car alike on both sides";
}

TEST_F(IndepLimitsFormTest, ResultsIsOneListingWithItsQuestions) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("pushrod_front.gem"));
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    messages->log.clear();
    // Answers are used up in the order of the questions: Yes to the auxiliary points, No to the
    // jig information. Questions and messages are counted apart, so the two questions do not add
    // to the single listing.
    messages->answers = {platform::Answer::Yes, platform::Answer::No};
    const int sweeps = form.Analysis().Sweeps;
    Click(form, "ResultsButton");
    EXPECT_EQ(form.Analysis().Sweeps, sweeps);
    const auto questions = messages->Questions();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[0].find("Do you want to see AUXILIARY points?"), std::string::npos);
    EXPECT_NE(questions[1].find("Do you want to see JIG information?"), std::string::npos);
    ASSERT_EQ(messages->Messages().size(), 1u);
    const std::string listing = messages->Messages()[0];
    for (const std::string part : {"Tarvix3: Limits of Travel RIGHT side", "StaticA", "Camber and Toe",
                                   "Draw_BellCrank TRUE Attach", "SolveBellCrankAngle", "SolveSpringDist"})
      EXPECT_NE(listing.find(part), std::string::npos) << part;
    EXPECT_EQ(listing.find("DRAG-LINK"), std::string::npos);
  }));
}

TEST_F(IndepLimitsFormTest, TheShortRangeLineFollowsThePartAnalysed) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    form.resize(900, 760);  // wide enough for the correlation panel
    EXPECT_FALSE(form.ShortRangePanel->isVisibleTo(&form));
    form.AnalysisComboBox->setCurrentText("Lower A-arm");
    Click(form, "CorrelButton");
    EXPECT_TRUE(form.ShortRangePanel->isVisibleTo(&form));
    EXPECT_EQ(form.ShortCorrLabel->text(), "N/A");
    EXPECT_TRUE(s.SecondRegressValid);
    // The lower arm's own angle is what the line is drawn against, so it fits itself exactly:
    // factor 1 and constant 0, where 10 degrees gives 10. The comparison is exact, without a
    // tolerance.
    EXPECT_EQ(std::tie(s.SecondRegressFact, s.SecondRegressCoef), std::make_tuple(1.0, 0.0));
    // The upper arm turns with the lower one near the static position: a strong line.
    form.AnalysisComboBox->setCurrentText("Upper A-arm");
    Click(form, "CorrelButton");
    EXPECT_EQ(form.ShortNameLabel->text(), "Upper A-arm");
    EXPECT_TRUE(form.ShortCorrLabel->text().startsWith("Corr"));
    EXPECT_GT(std::fabs(s.SecondRegressFact), 0.1);
    form.AnalysisComboBox->setCurrentText("Swaybar");  // the car has none: said, and no part
    // -1 stands for no part chosen. The next correlation must then also clear the valid flag left
    // by the upper arm's line, not just hide the panel.
    EXPECT_EQ(s.numAnalysis, -1);
    Click(form, "CorrelButton");
    EXPECT_FALSE(form.ShortRangePanel->isVisibleTo(&form));
    EXPECT_FALSE(s.SecondRegressValid);
    messages->log.clear();
    Click(form, "ProcessZeroButton");
    ASSERT_EQ(messages->Messages().size(), 1u) << "one box for the whole action";
    EXPECT_NE(messages->Messages()[0].find("Upright Correlation"), std::string::npos);
  }));
}

TEST_F(IndepLimitsFormTest, AStrutIsAnalysedApproximatelyAndSaysSoInOneBox) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("macpherson_front.gem"));
  messages->log.clear();
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm&) {
    // A strut has no upper arm to correlate: the first sweep says so in the same box.
    ASSERT_EQ(messages->Messages().size(), 1u);
    // rfind from position 0 can match only at the start, so this asks whether the message begins
    // with the text.
    EXPECT_EQ(messages->Messages()[0].rfind("This is a MacPherson Strut suspension\nFile ", 0), 0u);
    EXPECT_NE(messages->Messages()[0].find("Can not do Correlation"), std::string::npos);
    EXPECT_EQ(s.ErrorCode, 0) << s.ErrorText;
    EXPECT_LT(s.MinLimitAngle, 0.0);
    EXPECT_GT(s.MaxLimitAngle, 0.0);
  }));
}

TEST_F(IndepLimitsFormTest, AnalysisOpensTheEulerDialogOnACopyOfThePartsJig) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    // A jig part told apart by where its jig puts it.
    const auto place = [](const tJigPart& p) {
      return std::make_tuple(p.Angle1, p.Angle2, p.Angle3, p.OffsetXaxis, p.OffsetY, p.OffsetZ);
    };
    const auto analyse = [&](const char* choice) {
      std::tuple<double, double, double, double, double, double> placed;
      int shown = 0;
      // Takes the place of showing the Euler dialog: it notes the part handed over and returns
      // Rejected at once. It lives only as long as one call of analyse, so each choice counts its
      // own dialogs from zero.
      platform::ScopedModalRunner euler([&](QDialog& dialog) {
        ++shown;
        placed = place(dynamic_cast<TEulerAngleForm&>(dialog).JigPart);
        return static_cast<int>(QDialog::Rejected);
      });
      form.AnalysisComboBox->setCurrentText(choice);
      messages->log.clear();
      Click(form, "AnalysisButton");
      EXPECT_EQ(shown, 1) << choice;
      return placed;
    };
    const tJigAarmSuspension& corner = form.Analysis().Corner();
    EXPECT_EQ(analyse("Upper A-arm"), place(corner.UpperArm));
    EXPECT_TRUE(messages->Messages().empty());
    EXPECT_EQ(analyse("Upright"), place(corner.Upright));
    // No part chosen: said once, and the lower arm stands in.
    EXPECT_EQ(analyse("None"), place(corner.LowerArm));
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0], "numAnalysis -1 is not defined\nUse the Lower A-arm as a default");
    // Proves the comparisons above can tell the parts apart; if the placements were alike, a
    // dialog that always received the lower arm would pass.
    EXPECT_NE(place(corner.UpperArm), place(corner.LowerArm));
    EXPECT_NE(place(corner.Upright), place(corner.LowerArm));
  }));
}

TEST_F(IndepLimitsFormTest, TheViewsPaintTheSweepAndNoBoxFromAPaint) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("pushrod_front.gem"));
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    form.resize(900, 760);
    messages->log.clear();
    // Each box paints something over its white ground, and says nothing.
    for (TPaintBox* box : {form.VehiclePaintBox, form.RangePaintBox, form.CorrelPaintBox, form.HandWheelPaintBox}) {
      ASSERT_GT(box->width(), 16) << box->objectName().toStdString();
      const QImage& picture = box->PaintPicture();
      int marked = 0;
      // Looks at every second pixel both ways, a quarter of the picture: 100 by 100 pixels give
      // 2500 samples, of which more than 20 must differ from white.
      for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) marked += picture.pixel(x, y) != qRgb(255, 255, 255);
      EXPECT_GT(marked, 20) << box->objectName().toStdString();
    }
    EXPECT_TRUE(messages->Messages().empty());
    // The views share the form's width below the steering panel.
    EXPECT_EQ(form.VehiclePanel->width(), form.RangePanel->width());
    // QRect::right() is the last column inside the panel, so a greater x means the two views share
    // no column.
    EXPECT_GT(form.RangePanel->x(), form.VehiclePanel->geometry().right());
    const QRect process(form.ProcessZeroButton->mapTo(&form, QPoint(0, 0)), form.ProcessZeroButton->size());
    EXPECT_FALSE(form.HandWheelPaintBox->geometry().intersects(process)) << "the wheel leaves the button free";
  }));
}

TEST_F(IndepLimitsFormTest, TheViewChoiceSetsTheAnglesAndThePlanOption) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    // Checked first, so that the side view has a plan option to keep and the rear view one to
    // clear.
    form.SteerCheckBox->setChecked(true);
    form.VehicleViewComboBox->setCurrentText("Side view");
    EXPECT_TRUE(s.PlanView) << "the side view keeps Plan";
    EXPECT_EQ(std::tie(s.ViewingElevation, s.ViewingRotation), std::make_tuple(0.0, 90.0));
    EXPECT_EQ(form.ViewingRotationScrollBar->value(), 90);
    form.VehicleViewComboBox->setCurrentText("Rear view");
    EXPECT_FALSE(s.PlanView);
    EXPECT_FALSE(form.SteerCheckBox->isChecked());
    EXPECT_EQ(s.ViewingRotation, 0.0);
    form.VehicleViewComboBox->setCurrentText("Up view");
    EXPECT_TRUE(TGeoIndepLimitsForm::Refused(*form.VehicleViewComboBox));

    // Along a part not yet drawn: said, and the angles stay.
    messages->log.clear();
    // The rear view left the rotation at 0; moving it to 30 makes a refused choice that resets the
    // angle visible.
    form.ViewingRotationScrollBar->setValue(30);
    form.VehicleViewComboBox->setCurrentText("Jig Solution");
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].rfind("View Jig with numAnalysis = -1", 0), 0u);
    EXPECT_EQ(s.ViewingRotation, 30.0);
    // Along the lower arm's pivot axis once the view has drawn it.
    form.VehicleViewComboBox->setCurrentText("Rear view");
    form.AnalysisComboBox->setCurrentText("Lower A-arm");
    // The painting records where the arm's axis lies. Without it the next choice would meet a part
    // not yet drawn, as it did above.
    form.VehiclePaintBox->PaintPicture();
    form.VehicleViewComboBox->setCurrentText("Jig Solution");
    const t3Dpoint a = s.StaticA, c = s.StaticC;
    const double d = std::sqrt((c.X - a.X) * (c.X - a.X) + (c.Y - a.Y) * (c.Y - a.Y) + (c.Z - a.Z) * (c.Z - a.Z));
    // For an axis running 2 in X, 1 in Y and 2 in Z, d is 3: the rotation is asin(1/3), about 19.5
    // degrees, and the elevation's tangent is 2/2, so 45 degrees.
    EXPECT_NEAR(s.ViewingRotation, std::asin((c.Y - a.Y) / d) * 180 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(std::tan(s.ViewingElevation * std::numbers::pi / 180), (c.Z - a.Z) / (c.X - a.X), 1e-9);
  }));
}

TEST_F(IndepLimitsFormTest, TheViewSettingsRefuseWhatTheyCannotShow) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(WithDialog(*window, [&](TGeoIndepLimitsForm& form) {
    struct Case {
      const char* edit;
      const char* text;
      bool refused;
    };
    // The rows run in order on one dialog and build on each other: the values accepted in the
    // middle, 2 and 150, must survive the refusals that follow and are checked after the loop.
    const Case cases[] = {{"RangeOptionEdit", "4", true},  {"RangeOptionEdit", "-1", true},
                          {"RangeOptionEdit", "x", true},  {"RangeOptionEdit", "2", false},
                          {"MultipleEdit", "0", true},     {"MultipleEdit", "-5", true},
                          {"MultipleEdit", "150", false},  {"VehicleScaleEdit", "0", true},
                          {"VehicleScaleEdit", "-20", true}};
    for (const Case& c : cases) {
      // Read anew before each row, so a refusal is measured against the value then in force.
      const int option = s.RangeOption;
      const double scale = s.Multiple;
      Type(form, c.edit, c.text);
      EXPECT_EQ(TGeoIndepLimitsForm::Refused(Child<QWidget>(form, c.edit)), c.refused) << c.edit << " " << c.text;
      if (c.refused) {
        EXPECT_EQ(std::tie(s.RangeOption, s.Multiple), std::tie(option, scale)) << c.edit << c.text;
      }
    }
    EXPECT_EQ(s.RangeOption, 2);
    EXPECT_EQ(s.Multiple, 150.0);  // no scale of 0 or below: the view would vanish or turn over
    form.VehiclePaintBox->PaintPicture();
    // An angle typed moves its slider to the nearest degree; a slider moved writes its edit.
    Type(form, "ViewingElevationEdit", "12.6");
    // The typed fraction stays in the state; setting the slider to 13 must not write the rounded
    // degree back over 12.6.
    EXPECT_EQ(s.ViewingElevation, 12.6);
    EXPECT_EQ(form.ViewingElevationScrollBar->value(), 13);
    form.ViewingRotationScrollBar->setValue(-45);
    EXPECT_EQ(s.ViewingRotation, -45.0);
    EXPECT_EQ(form.ViewingRotationEdit->text().toStdString(), " -45");
  }));
}
