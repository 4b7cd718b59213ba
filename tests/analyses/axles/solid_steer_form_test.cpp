// The solid-axle steering dialog as a user drives it: the rack and tie-link controls
// recompute at once, a kingpin edit re-places its end but leaves the steering for the
// next change, texts turn edits red and change nothing, the view follows its controls;
// from the menu, Cancel leaves the file alone and Accept hands the edited points back,
// marks the file changed and asks for a solve.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <cmath>
#include <cstdlib>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/solid_steer_form.h"
#include "analyses/axles/solid_steer_view.h"
#include "core/formatting.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/axles/axle_dialogs.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace axles;
using testing_support::Child;
using testing_support::Click;
using testing_support::Leave;
using testing_support::Type;

namespace {

// Loads and solves the demonstration car afresh on each call and returns the record by value, so a
// test may use it after the local car is gone.
TSuspensionGeometryRecord Solved() {
  report_testing::tSolvedTestCar car("demo88.gem");
  car.Compute(0.0, 0.0);
  return car.g();
}

// Reads the text the user sees on the label, so comparing it with the form's steering state also
// proves that the state reached the screen.
std::string LabelText(TGeoSolidSteerForm& f, const char* name) {
  return Child<QLabel>(f, name).text().toStdString();
}

// Runs the callback against the dialog while it is open. Each callback passed here ends by
// clicking CancelButton, which closes the dialog again.
void Drive(const TSuspensionGeometryRecord& record, const std::function<void(TGeoSolidSteerForm&)>& drive) {
  tAnalysisRequest request;
  request.Record = record;
  axle_tests::OpenAxleDialog<TGeoSolidSteerForm>("TGeoSolidSteerForm", request, drive);
}

// The number after a heading in a box; not a number when the heading is missing.
double NumberAfter(const std::string& box, const std::string& heading) {
  const auto at = box.find(heading);
  EXPECT_NE(at, std::string::npos) << heading << " in\n" << box;
  // EXPECT_NE records the failure but lets the function run on, so this return keeps npos out of
  // the pointer arithmetic below. NaN then fails the caller's EXPECT_NEAR as well.
  if (at == std::string::npos) return std::nan("");
  // strtod skips the blanks after the heading and stops at the first character that cannot belong
  // to a number, so the rest of the box needs no trimming.
  return std::strtod(box.c_str() + at + heading.size(), nullptr);
}

// A red background is the form's mark for text it refused; the comparison is with Qt's exact red.
bool IsRed(TNumberEdit& edit) { return edit.Background() == QColor(Qt::red); }

}  // namespace

TEST(SolidSteerForm, SteeringControlsRecomputeAndKingpinEditsWaitForThem) {
  platform::ScopedScriptedMessages said;
  Drive(Solved(), [&](TGeoSolidSteerForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Solid-Axle Steering Analysis of " + f.Record.Suspension_File_Name);
    EXPECT_EQ(Child<TNumberEdit>(f, "SteeringEdit").text(), " 0.000");
    // Every label the steering writes is a label of the form.
    for (const auto& [name, text] : f.Steer().Labels)
      EXPECT_EQ(LabelText(f, name.c_str()), text) << name;
    EXPECT_EQ(LabelText(f, "LeftToeDynamicLabel"), RealToText10(f.Steer().Side[kSteerLeft].ToeDynamic));

    // Typing alone is enough here, without leaving the field. The scroll bar counts hundredths of
    // the rack travel: 0.5 gives 50, and -25 below gives -0.25.
    Type(f, "SteeringEdit", "0.5");
    EXPECT_EQ(Child<QScrollBar>(f, "SteeringScrollBar").value(), 50);
    EXPECT_DOUBLE_EQ(f.Steer().Rack, 0.5);
    const std::string steered = LabelText(f, "RightSteerToeLabel");
    // The first 11 characters of the dynamic label are its ten-character number and a blank. With
    // "Toe steer" appended they spell what the steered label would read if the rack had not turned
    // the wheel.
    EXPECT_NE(steered, LabelText(f, "RightSteerDynLabel").substr(0, 11) + "Toe steer");
    Child<QScrollBar>(f, "SteeringScrollBar").setValue(-25);
    EXPECT_EQ(Child<TNumberEdit>(f, "SteeringEdit").text().toStdString(), " " + RealToTrimmedText10(-0.25));
    EXPECT_DOUBLE_EQ(f.Steer().Rack, -0.25);
    // Baseline at a travel of -0.25; the kingpin edit must leave this text alone and the tie-link
    // change must replace it.
    const std::string back = LabelText(f, "RightSteerToeLabel");

    // A kingpin edit moves its end and caster now, the steering at the next change.
    const std::string caster = LabelText(f, "RightCasterDynamicLabel");
    // Cleared so that the count below covers just this edit: typing and leaving the field together
    // may give one message, not one each.
    said->log.clear();
    Type(f, "RightKingpinUpperXEdit", "1.3");
    Leave(f, "RightKingpinUpperXEdit");
    EXPECT_NE(LabelText(f, "RightCasterDynamicLabel"), caster);
    EXPECT_EQ(LabelText(f, "RightSteerToeLabel"), back);
    ASSERT_EQ(said->Messages().size(), 1u);
    // rfind with position 0 matches only at the start of the text, so the measured distance that
    // follows is left out of the comparison.
    EXPECT_EQ(said->Messages()[0].rfind("Verify Axle Kingpin Upper Right   Distance", 0), 0u);
    // The index is set before Click is emitted, so whatever handles the signal finds the new
    // choice already in place.
    Child<TRadioGroup>(f, "TieLinkRadioGroup").SetItemIndex(kTieLinkRight);
    emit Child<TRadioGroup>(f, "TieLinkRadioGroup").Click();
    EXPECT_EQ(f.Steer().TieLink, kTieLinkRight);
    // The rack still stands at -0.25, so this recompute uses the new tie link together with the
    // kingpin edit that was waiting.
    EXPECT_NE(LabelText(f, "RightSteerToeLabel"), back);

    // The proportion is scaled like the rack, 0.3 to 30 and 70 back to 0.7, but its edit shows the
    // untrimmed ten-character format.
    Type(f, "TieLinkProporEdit", "0.3");
    EXPECT_EQ(Child<QScrollBar>(f, "TieLinkProporScrollBar").value(), 30);
    Child<QScrollBar>(f, "TieLinkProporScrollBar").setValue(70);
    EXPECT_DOUBLE_EQ(f.Steer().Proportion, 0.7);
    EXPECT_EQ(Child<TNumberEdit>(f, "TieLinkProporEdit").text().toStdString(), RealToText10(0.7));

    // Texts change nothing.
    const double rack = f.Steer().Rack;
    // Copied by value, because the form changes its Side entries in place and a reference would
    // follow the change it should detect.
    const t3Dpoint q = f.Steer().Side[kSteerLeft].Q;
    // One edit of each kind: the rack, the proportion, a kingpin coordinate and a view angle.
    for (const char* edit : {"SteeringEdit", "TieLinkProporEdit", "LeftKingpinLowerZEdit", "ViewingElevationEdit"}) {
      Type(f, edit, "abc");
      EXPECT_TRUE(IsRed(Child<TNumberEdit>(f, edit))) << edit;
    }
    // Exact equality is right here: refused text must not write the value at all, so no rounding
    // can enter.
    EXPECT_EQ(f.Steer().Rack, rack);
    EXPECT_EQ(f.Steer().Side[kSteerLeft].Q.Z, q.Z);
    EXPECT_DOUBLE_EQ(f.Steer().Proportion, 0.7);

    // Default refills the side's edits and computes nothing.
    const std::string moved = LabelText(f, "LeftUpperDynamicXLabel");
    Click(f, "LeftDefaultButton");
    EXPECT_EQ(Child<TNumberEdit>(f, "LeftKingpinUpperZEdit").text().toStdString(),
              RealToText10(2 * f.Steer().Side[kSteerLeft].Diameter / 3));
    // The edits now hold default points while the placed position still shows the earlier ones, so
    // refilling must not trigger a placement.
    EXPECT_EQ(LabelText(f, "LeftUpperDynamicXLabel"), moved);
    Click(f, "CancelButton");
  });
}

// The solve keeps each knuckle's jig part: at the design position the dialog's upright
// frames mount their points where the solver's do, and the tierod is its length throughout.
TEST(SolidSteerForm, VerifyComparesWithTheSolvedKnuckles) {
  platform::ScopedScriptedMessages said;
  const TSuspensionGeometryRecord r = Solved();
  // Without both jig parts there are no solved knuckles to compare with, so the test stops before
  // opening the dialog.
  ASSERT_TRUE(r.Have_JigPartOne && r.Have_JigPartTwo);
  Drive(r, [&](TGeoSolidSteerForm& f) {
    // Drops whatever was said while the dialog opened; the box examined next must come from the
    // button alone.
    said->log.clear();
    Click(f, "VerifyRightButton");
    ASSERT_EQ(said->Messages().size(), 1u) << "one box";
    const std::string box = said->Messages()[0];
    EXPECT_TRUE(box.starts_with("Verify Axle Kingpin RIGHT")) << box;
    EXPECT_NE(box.find("Have_SolidSteerRight is TRUE"), std::string::npos) << box;
    // The number after each of these headings is a deviation from the solved knuckle, so agreement
    // means zero within 1e-3.
    for (const char* check : {"Verify_0", "Verify_1", "Verify_2", "Verify Upper", "Verify Lower"})
      EXPECT_NEAR(NumberAfter(box, check), 0.0, 1e-3) << check;
    // The leading line break picks the line that begins with "Dynamic" and not the word inside
    // another line. That length must equal the static one, since a tierod does not stretch.
    EXPECT_NEAR(NumberAfter(box, "\r\nDynamic"), NumberAfter(box, "Tie-rod between Rack and Hub\r\nStatic "), 1e-6);
    said->log.clear();
    Click(f, "VerifyLeftButton");
    ASSERT_EQ(said->Messages().size(), 1u);
    EXPECT_NE(said->Messages()[0].find("Have_SolidSteerLeft is TRUE"), std::string::npos);
    EXPECT_EQ(said->Messages()[0].find("Tie-rod"), std::string::npos) << "the tierod lengths are the right button's";
    Click(f, "CancelButton");
  });
}

TEST(SolidSteerForm, TheViewFollowsItsControls) {
  platform::ScopedScriptedMessages said;
  Drive(Solved(), [&](TGeoSolidSteerForm& f) {
    // click() toggles the box and emits its signals as a user's click would, which setChecked
    // would not do in full.
    Child<QCheckBox>(f, "Plan_CheckBox").click();
    EXPECT_TRUE(f.View().Plan);
    Child<QComboBox>(f, "VehicleViewComboBox").setCurrentText("Side view");
    EXPECT_TRUE(f.View().Plan) << "the side view keeps the plan view, turned";
    EXPECT_EQ(f.View().Rotation, 90.0);
    EXPECT_EQ(Child<TNumberEdit>(f, "ViewingRotationEdit").text(), " 90");
    EXPECT_EQ(Child<QScrollBar>(f, "ViewingRotationScrollBar").value(), 90);
    // The rear view undoes both things left by the steps above, the plan flag and the 90 degree
    // rotation, and the check box has to follow the flag.
    Child<QComboBox>(f, "VehicleViewComboBox").setCurrentText("Rear view");
    EXPECT_FALSE(f.View().Plan);
    EXPECT_FALSE(Child<QCheckBox>(f, "Plan_CheckBox").isChecked());
    EXPECT_EQ(f.View().Rotation, 0.0);
    said->log.clear();
    Child<QComboBox>(f, "VehicleViewComboBox").setCurrentText("jig");
    // The whole list is compared, so a second message would fail as well as a different text.
    EXPECT_EQ(said->Messages(), (std::vector<std::string>{"View Jig is not available in DuzurIvovEraro"}));

    Type(f, "VehicleScaleEdit", "150");
    Leave(f, "VehicleScaleEdit");
    EXPECT_EQ(f.View().Multiple, 150.0);
    // A refused scale turns the edit red and the view keeps the last accepted multiple, 150.
    Type(f, "VehicleScaleEdit", "1.5");
    EXPECT_TRUE(IsRed(Child<TNumberEdit>(f, "VehicleScaleEdit")));
    EXPECT_EQ(f.View().Multiple, 150.0);
    Type(f, "ViewingElevationEdit", "30");
    EXPECT_EQ(Child<QScrollBar>(f, "ViewingElevationScrollBar").value(), 30);
    EXPECT_EQ(f.View().Elevation, 30.0);

    // The picture is drawn once ready, and painting says nothing.
    said->log.clear();
    const QImage& picture = Child<TPaintBox>(f, "VehiclePaintBox").PaintPicture();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(said->Messages().empty());
    Click(f, "CancelButton");
  });
}

// Only the proportional options print the tierod distances; the static tyres are filled,
// the steered ones red.
TEST(SolidSteerForm, ThePictureShowsTheTieLinkDistancesOfTheProportionalOptions) {
  platform::ScopedScriptedMessages said;
  tSolidSteer st;
  // No dialog is opened here; the steering state is started, solved and drawn directly.
  StartSolidSteer(Solved(), st);
  st.Rack = 0.5;
  // One state serves all five options, so each ProcessSteering call must replace what the previous
  // option left. The tests on kTieLinkPRight below rely on the two proportional options having the
  // highest values.
  for (int option : {kTwoTierods, kTieLinkRight, kTieLinkLeft, kTieLinkPRight, kTieLinkPLeft}) {
    st.TieLink = option;
    ProcessSteering(st);
    platform::RecordingCanvas canvas(1000, 400);
    DrawSteeredVehicle(st, {}, canvas, false);
    std::vector<std::string> distances;
    for (const std::string& t : canvas.Texts())
      for (const char* head : {"Static  ", "Dynamic ", "Error = ", "DySteer "})
        if (t.rfind(head, 0) == 0) distances.push_back(t);
    // Four headings give five texts, so one heading is printed twice. They are collected in
    // drawing order, which the indexes 1 and 3 below depend on.
    EXPECT_EQ(distances.size(), option >= kTieLinkPRight ? 5u : 0u) << option;
    if (option >= kTieLinkPRight) {
      EXPECT_EQ(distances[1], "Dynamic " + RealToTrimmedText15(st.Link.Dynamic));
      EXPECT_EQ(distances[3], "DySteer " + RealToTrimmedText15(st.Link.Steered));
    }
    const auto filled = canvas.CallsOf("Polygon");
    ASSERT_FALSE(filled.empty());
    // Every filled polygon must be grey, whereas for the steered tyres one red line three wide is
    // enough.
    for (const std::string& call : filled) EXPECT_NE(call.find("brush=192,192,192"), std::string::npos) << call;
    bool red = false;
    for (const std::string& call : canvas.CallsOf("LineTo")) red |= call.find("pen=255,0,0/3") != std::string::npos;
    EXPECT_TRUE(red);
  }
}

class SolidSteerMenuTest : public testing_support::MainWindowTest {
protected:
  SolidSteerMenuTest() { InstallAxleForms(); }
  // The dialog registry outlives the fixture, so the entry is replaced by an empty one to keep
  // this form out of later tests.
  ~SolidSteerMenuTest() override { InstallAnalysisDialog("TGeoSolidSteerForm", {}); }
};

TEST_F(SolidSteerMenuTest, CancelLeavesTheFileAloneAndAcceptHandsTheEditsBack) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", testing_support::TestCar("demo88.gem"));
  window->PrepareMenus();
  QAction* item = window->Command("AnalysisSolidAxleSteerMenu");
  ASSERT_TRUE(item->isEnabled());
  tGeometryUnit& file = MainWindowState.GeoFile(1);
  // A copy, since `file` refers to the live unit that Accept will change.
  const tPointTable before = file.Geometry().Points;
  const int option = file.Geometry().Attach_CrossTie;
  for (const char* close : {"CancelButton", "close box"}) {
    // The script has to be in place before the menu item is triggered, because it acts on the
    // dialog which that trigger opens. Its scope ends with each pass, so the next one starts with
    // its own.
    testing_support::ScopedFormScript forms([&](QDialog& dialog) {
      Type(dialog, "RightKingpinUpperXEdit", "2.5");
      Type(dialog, "LeftSteerRackYEdit", "-7");
      Child<QScrollBar>(dialog, "SteeringScrollBar").setValue(40);
      if (std::string(close) == "CancelButton") Click(dialog, close);
      else dialog.close();
    });
    item->trigger();
    EXPECT_EQ(file.Geometry().Points, before) << close;
    EXPECT_EQ(file.Geometry().Attach_CrossTie, option) << close;
    EXPECT_FALSE(file.DiffersFromSavedFile()) << close;
  }

  testing_support::ScopedFormScript forms([&](QDialog& dialog) {
    Type(dialog, "RightKingpinUpperXEdit", "2.5");
    Type(dialog, "LeftSteerRackYEdit", "-7");
    Child<TRadioGroup>(dialog, "TieLinkRadioGroup").SetItemIndex(kTieLinkPLeft);
    emit Child<TRadioGroup>(dialog, "TieLinkRadioGroup").Click();
    Click(dialog, "AcceptButton");
  });
  item->trigger();
  const TSuspensionGeometryRecord& g = file.Geometry();
  EXPECT_EQ(g.Points[16].X, 2.5);
  // The user types the true left position, Y = -7, and the file stores the left side mirrored, so
  // point 119 holds +7.
  EXPECT_EQ(g.Points[119].Y, 7.0) << "the left rack end is kept mirrored";
  EXPECT_EQ(g.Attach_CrossTie, kTieLinkPLeft);
  // Untouched points must return exactly; the left ones among them are mirrored on the way in and
  // again on the way out.
  for (int n : {17, 18, 116, 117, 118}) EXPECT_EQ(g.Points[n], before[n]) << n;
  EXPECT_TRUE(file.DiffersFromSavedFile());
  EXPECT_EQ(window->ControlWidget("NeedSolvePanel")->palette().color(QPalette::Window), QColor(Qt::red));
}
