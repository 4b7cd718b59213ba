// The live-axle dialogs as a user drives them: the forces dialog recomputes at every
// accepted edit and refuses a text, DEBUG redoes the forces only, Verify says the
// record's working once; the spring displacement dialog lists what the solved axle
// holds, N/A for an axle that did not close.

#include <gtest/gtest.h>

#include <memory>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/live_axle_displace_form.h"
#include "analyses/axles/forms/live_axle_form.h"
#include "analyses/axles/live_axle.h"
#include "body/values_store.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// Contact points at +-30, springs at +-20, the Panhard rod from the axle at (Y 10, Z 8)
// to the chassis at (Y -10, Z 12): its line is z = 10 - 0.2 y.
TSuspensionGeometryRecord PanhardAxle() {
  // Left and right carry equal values, so the expected loads match until a test edits one side.
  // Points 71 and 72 give the rod the slope (12 - 8) / (-10 - 10) = -0.2, hence the height 8 + 0.2
  // * 10 = 10 at Y 0.
  TSuspensionGeometryRecord r;
  r.Suspension_File_Name = "live.gem";
  r.RearAxle_Type = true;
  r.CurrentPoints[13] = {0, 30, 0};
  r.CurrentPoints[113] = {0, -30, 0};
  r.CurrentPoints[28] = {0, 20, 6};
  r.CurrentPoints[128] = {0, -20, 6};
  r.CurrentPoints[71] = {0, 10, 8};
  r.CurrentPoints[72] = {0, -10, 12};
  r.RightSpring.SetSimpleRate(200);
  r.LeftSpring.SetSimpleRate(200);
  // The motion ratio enters the force squared: a displacement of 2 at rate 200 gives 2 * 200 * 0.5
  // * 0.5 = 100.
  r.Results_Vector[19] = r.Results_Vector[20] = 0.5;
  r.Measured.SpringLength = {2, 2};
  return r;
}

// The script has to be in place before ShowAnalysisDialog, because it receives the dialog while
// that call runs. Each drive here ends by clicking Done or Quit.
template <class Form>
void Open(const TSuspensionGeometryRecord& record, const char* dialog, const std::function<void(Form&)>& drive) {
  InstallAxleForms();
  tAnalysisRequest request;
  request.Record = record;
  // Without this flag, a dialog that did not reach the script would skip the expectations inside
  // drive and the test would still pass.
  bool ran = false;
  ScopedFormScript script([&](QDialog& shown) {
    ran = true;
    // The cast to a reference throws std::bad_cast when the dialog's name and Form disagree.
    drive(dynamic_cast<Form&>(shown));
  });
  ASSERT_TRUE(ShowAnalysisDialog(dialog, request));
  EXPECT_TRUE(ran);
}

std::string Text(QWidget& form, const char* name) { return Child<QLabel>(form, name).text().toStdString(); }

}  // namespace

TEST(LiveAxleForm, EditsRecomputeAtOnceAndATextChangesNothing) {
  // Loads stored by one test would otherwise show in the Store labels of the next; the Watt's
  // pivot test counts on reading 0.000 there.
  platform::ResetProgramState();
  platform::ScopedScriptedMessages said;
  Open<TGeoLiveAxleForm>(PanhardAxle(), "TGeoLiveAxleForm", [&](TGeoLiveAxleForm& form) {
    EXPECT_EQ(form.windowTitle(), "Live Axle analysis of live.gem");
    // Symmetric: each spring force 2 * 200 * 0.25 = 100, each tyre -100; the record's own
    // share says the same before any edit.
    EXPECT_EQ(Text(form, "LeftSpForceLabel"), " 100.000");
    EXPECT_EQ(Text(form, "RightWheelLabel"), "-100.000");
    EXPECT_EQ(Text(form, "StoreLRLabel"), Text(form, "LeftWheelLabel"));
    EXPECT_EQ(Text(form, "StoreRRLabel"), Text(form, "RightWheelLabel"));
    // The rod's heights over the contact points, from z = 10 - 0.2 y: 10 + 6 = 16 at Y -30 on the
    // left, 10 - 6 = 4 at Y 30 on the right.
    EXPECT_EQ(Text(form, "TermICLLabel"), RealToText10(16.0));
    EXPECT_EQ(Text(form, "TermICRLabel"), RealToText10(4.0));
    EXPECT_EQ(form.LeftRateEdit->text(), "   200.0");

    Type(form, "LeftRateEdit", "abc");
    EXPECT_EQ(form.LeftRateEdit->Background(), QColor(Qt::red));
    // A refused text turns the edit red but leaves the last accepted rate in the values, so the
    // forces still rest on 200.
    EXPECT_EQ(form.Values().RateLeft, 200.0);
    EXPECT_EQ(Text(form, "LeftSpForceLabel"), " 100.000");
    Type(form, "LeftRateEdit", "400");
    EXPECT_EQ(form.LeftRateEdit->Background(), QColor(Qt::white));
    EXPECT_EQ(Text(form, "LeftSpForceLabel"), " 200.000");
    // FL = 200 at -20, FR = 100 at 20, supports at -30 and 30: WL = -(200 * 50 + 100 * 10) / 60.
    EXPECT_EQ(Text(form, "LeftWheelLabel"), FixedPointText(-11000.0 / 60, 8, 3));

    // DEBUG redoes the forces and nothing else.
    for (const char* name : {"LeftWheelLabel", "TermForceLLabel", "TermTrackLRLabel", "TermICLLabel"})
      Child<QLabel>(form, name).setText("x");
    // The labels were overwritten with x first, so one that DEBUG rewrites can be told from one it
    // leaves alone.
    Click(form, "DebugButton");
    EXPECT_EQ(Text(form, "LeftWheelLabel"), FixedPointText(-11000.0 / 60, 8, 3));
    EXPECT_EQ(Text(form, "TermForceLLabel"), RealToText10(200.0));
    EXPECT_EQ(Text(form, "TermTrackLRLabel"), "x");
    EXPECT_EQ(Text(form, "TermICLLabel"), "x");

    // Supports in one place share nothing: the wheels' loads are not computed.
    Type(form, "LeftTrackEdit", "-30");
    // A track counts outward from the centre plane, so -30 on the left puts that support at Y 30,
    // on top of the right one. The distance between them, -30 + 30 = 0, would be the divisor of
    // the shares.
    EXPECT_EQ(Text(form, "LeftWheelLabel"), "     N/A");
    EXPECT_EQ(Text(form, "RightWheelLabel"), "     N/A");

    // Checked before Verify adds its box: neither the refused text nor the zero distance may raise
    // a message.
    EXPECT_TRUE(said->Messages().empty());
    Click(form, "VerifyButton");
    ASSERT_EQ(said->Messages().size(), 1u) << "four texts, one box";
    const std::string box = said->Messages()[0];
    std::size_t at = 0;
    for (const char* head : {"Tires  ", "Track ", "Spring Span ", "Test Disp   "}) {
      // Each search starts at the previous heading, so the four must stand in this order, not
      // merely be present.
      const std::size_t next = box.find(head, at);
      ASSERT_NE(next, std::string::npos) << head;
      at = next;
    }
    Click(form, "DoneButton");
  });
}

// With the Watt's pivot flag set the axle no longer counts as a Panhard one, even though points 71
// and 72 are still filled in. The tyre loads need just springs and tracks, so they still read
// -100.
TEST(LiveAxleForm, VerifyDoesNothingWithoutAPanhardRodAndTheStoredLoadsStay) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages said;
  TSuspensionGeometryRecord watts = PanhardAxle();
  watts.WattsPivot_Type = true;
  Open<TGeoLiveAxleForm>(watts, "TGeoLiveAxleForm", [&](TGeoLiveAxleForm& form) {
    EXPECT_EQ(Text(form, "StoreLRLabel"), "   0.000") << "nothing stored yet in this run";
    EXPECT_EQ(Text(form, "LeftWheelLabel"), "-100.000") << "the dialog computes all the same";
    Click(form, "VerifyButton");
    Click(form, "DoneButton");
  });
  EXPECT_TRUE(said->Messages().empty());
}

TEST(LiveAxleForm, AnAxleThatDidNotCloseSharesNothingAndIsSaidOnce) {
  platform::ResetProgramState();
  // Far beyond its links' reach the axle does not close.
  report_testing::tSolvedTestCar car("four_link_panhard_rear.gem");
  car.Compute(40.0, 40.0);
  ASSERT_FALSE(tSolvedPosition(car.g()).BothClosed());
  // Solving may already have said something, so the dialog is judged by the messages added from
  // here on.
  const std::size_t before = car.script->Messages().size();
  Open<TGeoLiveAxleForm>(car.g(), "TGeoLiveAxleForm", [&](TGeoLiveAxleForm& form) {
    for (const char* label : {"LeftWheelLabel", "RightWheelLabel", "TermICLLabel", "TermICRLabel", "TermTrackLRLabel"})
      EXPECT_EQ(TrimBlanks(Text(form, label)), "N/A") << label;
    Click(form, "DoneButton");
  });
  ASSERT_EQ(car.script->Messages().size(), before + 1);
  EXPECT_EQ(car.script->Messages().back(), tSolvedPosition(car.g()).ClosedCorners().NotClosed());
}

TEST(LiveAxleDisplaceForm, ListsTheSolvedValuesAndNAOfAnAxleThatDidNotClose) {
  int topic = 0;
  // The handler refers to the local topic, so the previous handler, returned here, is put back at
  // the end.
  const auto help = TDialogForm::InstallHelpHandler([&](int t) { topic = t; });
  for (const double ride : {1.0, 10.0}) {
    SCOPED_TRACE(ride);
    report_testing::tSolvedTestCar car("FourLinkNoLatDemo.gem", ZARIRIZ_SAMPLES_SOURCE);
    car.Compute(ride, ride);
    // Worked out directly from the same record, so the loop over the labels checks what the dialog
    // shows rather than the arithmetic.
    const axles::tAxleDisplacement d = axles::ComputeAxleDisplacement(car.g());
    const bool closed = tSolvedPosition(car.g()).BothClosed();
    ASSERT_EQ(closed, ride == 1.0);
    const std::size_t before = car.script->Messages().size();
    Open<TGeoLiveAxleDisplaceForm>(car.g(), "TGeoLiveAxleDisplaceForm", [&](TGeoLiveAxleDisplaceForm& form) {
      EXPECT_EQ(form.windowTitle(), "Live Axle Spring Displacement analysis of " + QString::fromStdString(
                                                                                       car.g().Suspension_File_Name));
      EXPECT_EQ(Text(form, "RideValueLabel"), RealToText10(ride));
      const std::pair<const char*, double> shown[] = {{"SpringRightLabel", d.SpringRight},
                                                      {"SpringMoRatLeftLabel", d.RatioLeft},
                                                      {"SpringYleftLabel", d.SpanLeft},
                                                      {"TrackLeftLabel", d.TrackLeft},
                                                      {"EstRideValueLabel", d.EstimatedRide}};
      // -99 marks a value that could not be computed. The ride label above is different: it shows
      // the ride asked for whether or not the axle closed.
      for (const auto& [label, value] : shown)
        EXPECT_EQ(Text(form, label), closed ? RealToText10(value) : ResultText10(-99.0)) << label;
      Click(form, "HelpButton");
      Click(form, "QuitButton");
    });
    // An axle that did not close is said once.
    EXPECT_EQ(car.script->Messages().size(), before + (closed ? 0 : 1));
  }
  EXPECT_EQ(topic, 4170);
  TDialogForm::InstallHelpHandler(help);
}
