// Scrub against the CG shift: the scrub corrected by the shift, the slide that brings the
// CG back over its static place, the Panhard rod only where the rear has one, and the
// dialog as a user drives its edit, bar and button.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/scrub_cg_form.h"
#include "analyses/axles/scrub_cg.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/axles/axle_dialogs.h"
#include "tests/analyses/axles/view_lines.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace axles;
using axle_tests::LinesBetween;
using testing_support::Child;
using testing_support::Click;
using testing_support::Type;
using View = tDrawingUnit::tView;

namespace {

// The sides differ so that a figure printed on the wrong side fails the text checks.
constexpr double kScrubR = 0.1, kScrubL = 0.2;

// A solid axle on a Panhard rod, in inches. Moved: the CG 0.4 to the right and down 0.1,
// both contact points and the rod's ends moved sideways, a roll of 2 degrees.
TSuspensionGeometryRecord PanhardCar(bool moved) {
  TSuspensionGeometryRecord r = report_testing::ModelRecord("scrub.gem");
  r.RearAxle_Type = true;
  r.Tire_Diameter_Loaded = r.Tire_Diameter_Unload = 24;
  r.Rim_Width_Loaded = r.Rim_Width_Unload = 8;
  r.Points[199] = {0, 0, 15};
  r.Points[97] = {0, 0, 10};
  r.Points[13] = r.Points[113] = {0, 30, 0};  // the left one kept mirrored
  r.Points[72] = {0, -12, 12};
  r.Points[71] = {0, 12, 9};
  // The current points start as a copy of the static ones, so the left contact point is set to its
  // true Y of -30 after the copy, and the moved places after that. In another order the copy would
  // overwrite them.
  r.CurrentPoints = r.Points;
  r.CurrentPoints[113] = {0, -30, 0};
  r.Results_Vector[9] = kScrubR;
  r.Results_Vector[10] = kScrubL;
  if (moved) {
    // Moved less static gives the shifts the tests expect: the CG 0.4, the rod's chassis end -11.5
    // + 12 = 0.5 and its axle end 12.3 - 12 = 0.3.
    r.Current_Roll = 2.0;
    r.CurrentPoints[199] = {0, 0.4, 14.9};
    r.CurrentPoints[13] = {0, 30.1, 0};
    r.CurrentPoints[113] = {0, -29.8, 0};
    r.CurrentPoints[72] = {0, -11.5, 12.2};
    r.CurrentPoints[71] = {0, 12.3, 9};
  }
  return r;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(ScrubCG, AtTheStaticPositionNothingShiftsAndTheShiftTextsAreTheScrub) {
  tScrubCG s;
  LoadScrubCG(PanhardCar(false), s);
  EXPECT_EQ(s.CGShift, 0.0);
  EXPECT_EQ(s.RodShift(), 0.0);
  EXPECT_EQ(s.AxleShift(), 0.0);
  // Points[113] holds Y +30, so taking it unchanged would put both static contact points on the
  // right.
  EXPECT_EQ(s.StaticLeftC.Y, -30.0) << "the left contact point at its true place";
  EXPECT_FALSE(s.ApparentCentre) << "no roll, no apparent centre";
  tDrawingUnit u;
  u.Init(false);
  platform::RecordingCanvas c(600, 400);
  DrawScrubCG(s, u, c, 600, 400);
  const auto texts = c.Texts();
  EXPECT_TRUE(Has(texts, " Scrub  0.200"));
  EXPECT_TRUE(Has(texts, " 0.100 Scrub "));
  EXPECT_TRUE(Has(texts, " Shift  0.200"));
  EXPECT_TRUE(Has(texts, " 0.100 Shift "));
  EXPECT_TRUE(Has(texts, "0.000 CG shift"));
  // Counting by a part of the text finds a second CG shift row whatever number it carries.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("CG shift") != t.npos; }),
            1)
      << "no slide, no red row";
}

TEST(ScrubCG, SlidingByMinusTheShiftBringsTheCGBackAndTheRedScrubIsTheShiftRow) {
  tScrubCG s;
  LoadScrubCG(PanhardCar(true), s);
  EXPECT_NEAR(s.CGShift, 0.4, 1e-12);
  // A CG that moves right takes from the right scrub and adds to the left one: 0.1 - 0.4 = -0.3
  // and 0.2 + 0.4 = 0.6.
  EXPECT_NEAR(s.ShiftRight(), kScrubR - 0.4, 1e-12);
  EXPECT_NEAR(s.ShiftLeft(), kScrubL + 0.4, 1e-12);
  EXPECT_NEAR(s.RodShift(), 0.5, 1e-12);
  EXPECT_NEAR(s.AxleShift(), 0.3, 1e-12);
  // The extents: the tyres' height and the rims outboard of the static contact points.
  EXPECT_EQ(s.BoxMax.Z, 24.0);
  // The static 30 plus the rim width of 8; the moved contact point would give 38.1.
  EXPECT_EQ(s.BoxMax.Y, 38.0);
  EXPECT_EQ(s.BoxMin.Y, -38.0);
  // The apparent centre lies over R where the line to the CG leans by the roll:
  // (G.Y - R.Y) / (G.Z - A.Z) = sin(roll).
  ASSERT_TRUE(s.ApparentCentre);
  // With R at Y 0 and sin(2 degrees) about 0.0349, the centre lies near 14.9 - 0.4 / 0.0349 =
  // 3.44.
  EXPECT_NEAR(0.4 / (14.9 - s.ApparentCentre->Z), std::sin(2.0 * std::numbers::pi / 180), 1e-12);

  // The slide moves the computed places sideways: the CG to 0.4 - 0.4 = 0, the right contact point
  // to 30.1 - 0.4 = 29.7. The apparent centre is worked again from the slid CG; with no offset
  // from R left, its height becomes the CG's own 14.9.
  SlideScrubCG(s, -s.CGShift);
  EXPECT_NEAR(s.SlidG.Y, s.StaticG.Y, 1e-12);
  EXPECT_NEAR(s.SlidRightC.Y, 29.7, 1e-12);
  EXPECT_NEAR(s.ApparentCentre->Z, 14.9, 1e-12) << "the slid CG stands over R";
  tDrawingUnit u;
  u.Init(false);
  platform::RecordingCanvas c(600, 400);
  DrawScrubCG(s, u, c, 600, 400);
  const auto texts = c.Texts();
  EXPECT_TRUE(Has(texts, " Shift  0.600"));
  EXPECT_TRUE(Has(texts, "-0.300 Shift "));
  EXPECT_TRUE(Has(texts, "0.400 CG shift"));
  EXPECT_TRUE(Has(texts, "0.000 CG shift")) << "the red CG shift after the slide";
  // The red scrub adds the slide on the right and subtracts it on the left: 0.1 - 0.4 = -0.3 and
  // 0.2 + 0.4 = 0.6, the figures the shift row already shows.
  EXPECT_TRUE(Has(texts, " Scrub  0.600"));
  EXPECT_TRUE(Has(texts, "-0.300 Scrub "));
  // The rod drawn static (black), computed (blue, 3) and slid (red, 3).
  EXPECT_EQ(LinesBetween(c, u, View::Rear, s.StaticI, s.StaticJ), std::vector<std::string>{"pen=0,0,0/1/Solid"});
  EXPECT_EQ(LinesBetween(c, u, View::Rear, s.DynamicI, s.DynamicJ), std::vector<std::string>{"pen=0,0,255/3/Solid"});
  EXPECT_EQ(LinesBetween(c, u, View::Rear, s.SlidI, s.SlidJ), std::vector<std::string>{"pen=255,0,0/3/Solid"});
  EXPECT_EQ(LinesBetween(c, u, View::Rear, *s.ApparentCentre, s.SlidG).size(), 1u);
}

TEST(ScrubCG, OnlyASolidAxleOnAPanhardRodHasTheRodAndNoRollDrawsNoApparentCentre) {
  const struct {
    const char* name;
    void (*change)(TSuspensionGeometryRecord&);
    bool panhard;
  } kCases[] = {
      {"Panhard rod", [](TSuspensionGeometryRecord&) {}, true},
      {"Watt's pivot", [](TSuspensionGeometryRecord& r) { r.WattsPivot_Type = true; }, false},
      {"Watt's on axle", [](TSuspensionGeometryRecord& r) { r.WattsOnAxle_Type = true; }, false},
      {"no lateral", [](TSuspensionGeometryRecord& r) { r.NoLateral_Type = true; }, false},
      {"independent", [](TSuspensionGeometryRecord& r) { r.RearAxle_Type = false; }, false},
  };
  for (const auto& k : kCases) {
    auto r = PanhardCar(true);
    // The apparent centre's height comes from dividing the CG's offset by sin(roll), so a roll of
    // zero must leave it unset, although the CG here is still 0.4 off its static place.
    r.Current_Roll = 0.0;
    k.change(r);
    tScrubCG s;
    LoadScrubCG(r, s);
    // A slide other than zero makes the red rod appear where there is one, so finding no such line
    // in the other cases means that there is no rod.
    SlideScrubCG(s, 0.25);
    EXPECT_EQ(s.Panhard, k.panhard) << k.name;
    EXPECT_FALSE(s.ApparentCentre) << k.name;
    tDrawingUnit u;
    u.Init(false);
    platform::RecordingCanvas c(600, 400);
    DrawScrubCG(s, u, c, 600, 400);
    EXPECT_EQ(LinesBetween(c, u, View::Rear, s.SlidI, s.SlidJ).size(), k.panhard ? 1u : 0u) << k.name;
    EXPECT_EQ(LinesBetween(c, u, View::Rear, s.StaticI, s.StaticJ).size(), k.panhard ? 1u : 0u) << k.name;
  }
}

namespace {

// The request belongs to the caller, so a test can look at it after the dialog has closed.
void OpenScrub(const TSuspensionGeometryRecord& record, tAnalysisRequest& request,
               const std::function<void(TGeoScrubCGForm&)>& drive) {
  request.Record = record;
  axle_tests::OpenAxleDialog<TGeoScrubCGForm>("TGeoScrubCGForm", request, drive);
}

std::string Text(QWidget& form, const char* name) { return Child<QLabel>(form, name).text().toStdString(); }

}  // namespace

TEST(ScrubCGForm, TheEditTheBarAndTheButtonSetOneSlide) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.StateString = "kept";
  OpenScrub(PanhardCar(true), request, [](TGeoScrubCGForm& form) {
    EXPECT_EQ(form.windowTitle(), "Scrub and CG Analysis of scrub.gem");
    EXPECT_EQ(Text(form, "CGvalueLabel"), RealToText10(0.4));
    EXPECT_EQ(Text(form, "CGdynLabel"), VectorToText10(t3Dpoint{0, 0.4, 14.9, 0}));
    EXPECT_EQ(Text(form, "LeftStatLabel"), VectorToText10(t3Dpoint{0, -30, 0, 0}));
    EXPECT_EQ(Text(form, "RodValueLabel"), RealToText10(0.5));
    EXPECT_FALSE(form.PanhardPanel->isHidden());
    EXPECT_EQ(form.SlideEdit->text(), " 0.000");

    // The bar counts in hundredths, so 37 stands for a slide of 0.37.
    form.SlideScrollBar->setValue(37);
    EXPECT_DOUBLE_EQ(form.Scrub().Slide, 0.37);
    EXPECT_EQ(form.SlideEdit->text().toStdString(), RealToText7(0.37));

    Click(form, "SlideButton");
    // The button sets the slide to minus the CG shift whatever stood there before: -0.4, not 0.37
    // - 0.4.
    EXPECT_DOUBLE_EQ(form.Scrub().Slide, -0.4);
    EXPECT_EQ(form.SlideEdit->text().toStdString(), RealToText7(-0.4));
    EXPECT_EQ(form.SlideScrollBar->value(), -40);

    Type(form, "SlideEdit", "abc");
    EXPECT_EQ(form.SlideEdit->Background(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(form.Scrub().Slide, -0.4);
    Type(form, "SlideEdit", "3");
    EXPECT_DOUBLE_EQ(form.Scrub().Slide, 3.0) << "used as typed beyond the bar's end";
    // A slide of 3 would be 300 on the bar, which ends at 200. If the bar's own move were taken as
    // a user's, it would cut the slide to 2 and rewrite the edit.
    EXPECT_EQ(form.SlideScrollBar->value(), 200);
    EXPECT_EQ(form.SlideEdit->text(), "3") << "the bar's move does not write back into the edit";

    // 0.5 reads as a number but is refused all the same, so the multiple stays at 100 until 150 is
    // accepted.
    Type(form, "MultipleEdit", "0.5");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Scrub().Multiple, 100.0);
    Type(form, "MultipleEdit", "150");
    EXPECT_EQ(form.Scrub().Multiple, 150.0);
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    Click(form, "DoneButton");
  });
  EXPECT_EQ(request.StateString, "kept") << "the window state is not handed back";
  EXPECT_TRUE(said->Messages().empty());
}

TEST(ScrubCGForm, ARearWithoutAPanhardRodHidesItsPanel) {
  platform::ResetProgramState();
  auto record = PanhardCar(true);
  // The same car shows the panel in the test above; this flag alone makes the difference.
  record.WattsPivot_Type = true;
  tAnalysisRequest request;
  OpenScrub(record, request, [](TGeoScrubCGForm& form) {
    EXPECT_TRUE(form.PanhardPanel->isHidden());
    Click(form, "DoneButton");
  });
}
