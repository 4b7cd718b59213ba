// The live-axle force dialog as a user drives it offscreen on solved axles: what it opens
// with, the options' boxes, the scale edit and the three views, and the warnings of the
// kinds it was not made for.

#include <gmock/gmock.h>
#include <QAbstractButton>
#include <QLabel>

#include "analyses/forces/forms/forces_forms_install.h"
#include "analyses/forces/forms/live_axle_forces_form.h"
#include "analyses/forces/live_axle_views.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/recording_canvas.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;
using ::testing::HasSubstr;

void Choose(TRadioGroup* group, int item) { group->findChildren<QAbstractButton*>().at(item)->click(); }

class LiveAxleWindow : public ::testing::Test {
protected:
  LiveAxleWindow() { InstallForcesForms(); }
  ~LiveAxleWindow() override { InstallAnalysisDialog("TGeoRearAxleForcesForm", {}); }
  void Open(report_testing::tSolvedTestCar& car, const std::function<void(TGeoRearAxleForcesForm&)>& drive) {
    car.Compute(0, 0);
    tAnalysisRequest request;
    request.Record = car.g();
    ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoRearAxleForcesForm&>(dialog);
      drive(form);
      Click(form, "DoneButton");
    });
    ASSERT_TRUE(ShowAnalysisDialog("TGeoRearAxleForcesForm", request));
  }
};

TEST_F(LiveAxleWindow, OpensOnAPanhardAxleAndItsOptionsRecompute) {
  EXPECT_NE(FindAnalysisRow("AnalysisRearAxleForces", "TGeoRearAxleForcesForm"), nullptr);
  EXPECT_NE(FindAnalysisRow("AnalysisInstantCenter", "TGeoRearAxleForcesForm"), nullptr);
  report_testing::tSolvedTestCar car("four_link_panhard_rear.gem");
  Open(car, [&](TGeoRearAxleForcesForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Live Axle Force analysis of " + car.g().Suspension_File_Name);
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith("Vemo units"));
    EXPECT_EQ(Child<QLabel>(form, "PanhardLabel").text(), "Panhard");
    EXPECT_THAT(Child<QLabel>(form, "RollCenterHeightLabel").text().toStdString(), HasSubstr(" RCH"));
    EXPECT_FALSE(form.PlanPaintBox->PaintPicture().isNull());
    // The centre option recomputes the centres alone: the listing stays.
    const QString listing = form.Memo1->toPlainText();
    Click(form, "SAEunitsCheckBox");
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith("SAE units (reverse X fore-aft and Z vertical"));
    Click(form, "SAEunitsCheckBox");
    EXPECT_EQ(form.Memo1->toPlainText(), listing);
    Click(form, "OptionCheckBox");
    EXPECT_EQ(form.Memo1->toPlainText(), listing);
    Choose(form.ForceRadioGroup, 0);
    EXPECT_NE(form.Memo1->toPlainText(), listing);
    // The middle third link says its three lines in one box.
    const auto before = car.script->Messages().size();
    Choose(form.ThirdLinkRadioGroup, 2);
    ASSERT_EQ(car.script->Messages().size(), before + 1);
    EXPECT_THAT(car.script->Messages().back(), HasSubstr("Middle Attach "));
  });
}

TEST_F(LiveAxleWindow, AScaleThatIsNoPositiveNumberTurnsRedAndKeepsTheDrawing) {
  report_testing::tSolvedTestCar car("four_link_panhard_rear.gem");
  Open(car, [&](TGeoRearAxleForcesForm& form) {
    for (const char* text : {"0", "-5", "big"}) {
      Type(form, "MultipleEdit", text);
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red)) << text;
      EXPECT_EQ(form.ScalePercent, 100) << text;
    }
    Type(form, "MultipleEdit", "50");
    EXPECT_EQ(form.ScalePercent, 50);
  });
}

TEST_F(LiveAxleWindow, AxlesOfOtherKinds) {
  // A Watt's linkage is refused: said once, nothing computed.
  report_testing::tSolvedTestCar watts("watts_link_rear.gem");
  const std::size_t before = watts.script->Messages().size();
  Open(watts, [&](TGeoRearAxleForcesForm& form) { EXPECT_TRUE(form.Memo1->toPlainText().isEmpty()); });
  ASSERT_EQ(watts.script->Messages().size(), before + 1);
  EXPECT_THAT(watts.script->Messages().back(), ::testing::StartsWith("Can only do Force calculations for solid rear"));
  report_testing::tSolvedTestCar noLateral("FourLinkNoLatDemo.gem", ZARIRIZ_SAMPLES_SOURCE);
  Open(noLateral, [&](TGeoRearAxleForcesForm& form) {
    EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("Alter"));
    EXPECT_FALSE(form.ThirdLinkRadioGroup->isVisibleTo(&form));
    Choose(form.ThirdLinkRadioGroup, 1);
    EXPECT_EQ(form.Options.ThirdLink, 0);
  });
  EXPECT_EQ(noLateral.script->Messages().back(), "Yhis option has no effect on No-Lateral suspensions");
}

TEST(LiveAxleViews, HalfTheScaleHalvesTheDrawingAndSaeTurnsTheTires) {
  report_testing::tSolvedTestCar car("four_link_panhard_rear.gem");
  car.Compute(0, 0);
  const auto geometry = DefineAxleGeometry(car.g(), {});
  // Every line's pixels, measured from the box's centre.
  const auto spans = [&](int percent, bool sae) {
    auto drawing = LiveAxleDrawingOf(car.g(), geometry);
    drawing.ScalePercent = percent;
    drawing.SAEUnits = sae;
    platform::RecordingCanvas plan(400, 300), rear(400, 300), side(400, 300);
    DrawLiveAxleViews(drawing, plan, rear, side);
    return rear.CallsOf("LineTo");
  };
  const auto full = spans(100, false), half = spans(50, false);
  ASSERT_EQ(full.size(), half.size());
  const auto ends = [](const std::string& call) {
    int x1, y1, x2, y2;
    std::sscanf(call.c_str(), "LineTo %d,%d-%d,%d", &x1, &y1, &x2, &y2);
    return std::array<int, 4>{x1 - 200, y1 - 150, x2 - 200, y2 - 150};
  };
  // After the two axes and the cross at the centre of gravity: the right tire's centre line.
  const auto a = ends(full[4]), b = ends(half[4]);
  ASSERT_EQ(a[0], a[2]) << "upright";
  EXPECT_NEAR(b[0], a[0] / 2.0, 1.0);
  EXPECT_NEAR(b[3] - b[1], (a[3] - a[1]) / 2.0, 1.0);
  // With SAE the tire spans Z 0 to -D and the rows run the other way: it still stands up.
  const auto turned = ends(spans(100, true)[4]);
  EXPECT_LT(a[3], a[1]);
  EXPECT_LT(turned[3], turned[1]);
}

}  // namespace
