// Build > "New Fi&xture" in the offscreen main window, as a designer drives it: the form
// opens on the current car's right side with the existing values in its edits; edits and
// steps store their targets without solving; Redo designs the upright; Compute writes it
// into the car, which the window solves again; Done leaves the car as it was.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "jigs/new_fixture/forms/new_fixture_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

// Runs the new fixture command in a real main window and answers its form from a script. The order
// is fixed: a car is opened, a ScopedFormScript is set up, and then Run starts the command, during
// which the script clicks and types in the dialog. Results the form holds are copied out inside
// the script, and the car is compared with a copy taken before the command. The car record is
// reached through the global MainWindowState, so a check after Run sees what the window kept, not
// what the form held.
constexpr const char* kNoFile = "RazOvuva  You must open a file before doing Fixture Computations";

class NewFixtureWindowTest : public MainWindowTest {
protected:
  // The change flag and the message log are cleared after the load, so whatever a test finds there
  // later comes from the command it runs.
  std::unique_ptr<TMainForm> OpenCar(const char* car) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    Car().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  // Returns a reference to the live record. Tests that need the earlier state must copy it, as
  // `before` does.
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
};

// Types a text into an edit as the user does.
void Type(TGeoSolveFixForm& form, const char* edit, const std::string& text) {
  QLineEdit& e = Child<QLineEdit>(form, edit);
  e.setText(QString::fromStdString(text));
  // Qt emits textEdited only for typing, not for setText, so the signal is sent by hand. Without
  // it a handler connected to textEdited would not run.
  emit e.textEdited(e.text());
}

std::string Text(TGeoSolveFixForm& form, const char* edit) { return Child<QLineEdit>(form, edit).text().toStdString(); }
// The form marks text it cannot read through the edit's style sheet, so the colour is looked for
// there.
bool Red(TGeoSolveFixForm& form, const char* edit) {
  return Child<QLineEdit>(form, edit).styleSheet().contains("red");
}

double Near(const t3Dpoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

}  // namespace

TEST_F(NewFixtureWindowTest, WithoutAFileTheCommandSaysSoAndOpensNothing) {
  auto window = StartWindow();
  ASSERT_TRUE(window->Command("BuildNewFixture")->isEnabled());
  // The script does nothing. It is here to record dialogs, so that an empty Shown() proves none
  // opened.
  ScopedFormScript form([](QDialog&) {});
  Run(*window, "BuildNewFixture");
  EXPECT_TRUE(form.Shown().empty());
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{kNoFile});
}

TEST_F(NewFixtureWindowTest, TheEditsShowTheCornerAndStoreTheirTargetsWithoutSolving) {
  auto window = OpenCar("double_aarm_front.gem");
  ASSERT_TRUE(window->Command("BuildNewFixture")->isEnabled());
  ASSERT_TRUE(window->Command("BuildNewFixture")->isVisible());
  const TSuspensionGeometryRecord before = Car();
  ScopedFormScript form([&](QDialog& dialog) {
    auto& f = dynamic_cast<TGeoSolveFixForm&>(dialog);
    // A reference to the form's own design, not a copy, so each later read sees the effect of the
    // click or edit before it.
    const tNewFixtureDesign& d = f.Design;
    EXPECT_EQ(f.windowTitle().toStdString(), "Fixture computations for " + before.Suspension_File_Name);
    EXPECT_TRUE(Child<QRadioButton>(f, "SideRight").isChecked());
    EXPECT_EQ(f.FixtureComboBox->currentText().toStdString(), "Original Hub: use LBJ");
    EXPECT_EQ(f.FixtureComboBox->count(), 6);
    EXPECT_EQ(Text(f, "FixtureHubTrackEdit"), " " + RealToTrimmedText10(d.Existing.H.Y));
    EXPECT_EQ(Text(f, "FixtureCamberEdit"), " " + RealToTrimmedText10(d.Camber));
    EXPECT_EQ(Text(f, "CrudEdit"), " 0.000");
    EXPECT_EQ(Text(f, "AdjustEdit"), " " + RealToTrimmedText10(d.WheelOffset - d.WheelSpacer));
    EXPECT_EQ(f.LabelControls["HubCenterLabel"]->font().family(), platform::FixedPitchFont().family());
    EXPECT_EQ(f.LabelControls["OriginalCheckLabel"]->text().toStdString(), d.Labels.at("OriginalCheckLabel"));

    // Kept so the unreadable "abc" can be shown to leave the stored target as it was.
    const double camber = d.Target(tNewFixtureTarget::Camber);
    Type(f, "FixtureCamberEdit", "abc");
    EXPECT_TRUE(Red(f, "FixtureCamberEdit"));
    EXPECT_EQ(d.Target(tNewFixtureTarget::Camber), camber);
    Type(f, "FixtureCamberEdit", "1.5");
    EXPECT_FALSE(Red(f, "FixtureCamberEdit"));
    EXPECT_EQ(d.Target(tNewFixtureTarget::Camber), 1.5);
    EXPECT_EQ(f.LabelControls["DistanceCheckLabel"]->text(), "");  // nothing solved

    Type(f, "FixtureHubTrackEdit", "30.0");
    // One press moves the value by 0.1: 30.0 becomes 30.1 here, and camber goes from 0 to -0.100
    // below. Both texts are padded on the left to eight characters, the track with one decimal and
    // camber with three.
    Child<QToolButton>(f, "FixtureHubTrackUpDownUp").click();
    EXPECT_EQ(Text(f, "FixtureHubTrackEdit"), "    30.1");
    Type(f, "FixtureCamberEdit", "0");
    Child<QToolButton>(f, "FixtureCamberUpDownDown").click();
    EXPECT_EQ(Text(f, "FixtureCamberEdit"), "  -0.100");

    // Changing side reloads the edits from the existing design, so the -0.100 just entered does
    // not carry over to the left.
    Child<QRadioButton>(f, "SideLeft").click();
    EXPECT_EQ(f.LabelControls["SideLabel"]->text(), "Left side");
    EXPECT_EQ(Text(f, "FixtureCamberEdit"), " " + RealToTrimmedText10(d.Camber));
    Click(f, "DoneButton");
  });
  Run(*window, "BuildNewFixture");
  ASSERT_EQ(form.Shown().size(), 1u);
  EXPECT_EQ(Car().Points, before.Points);
  EXPECT_FALSE(Car().GeometryChanged);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(NewFixtureWindowTest, ComputeWritesTheDesignAndTheWindowSolvesIt) {
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    auto window = OpenCar("double_aarm_front.gem");
    const TSuspensionGeometryRecord before = Car();
    tNewFixturePoints designed;
    double camber = 0.0, toe = 0.0;
    ScopedFormScript form([&](QDialog& dialog) {
      auto& f = dynamic_cast<TGeoSolveFixForm&>(dialog);
      const tNewFixtureDesign& d = f.Design;
      // The side comes first, because choosing it refills the edits and would wipe out targets
      // typed earlier.
      if (side == 1) Child<QRadioButton>(f, "SideLeft").click();
      f.FixtureComboBox->setCurrentIndex(2);
      // Both targets are offsets from the existing values, so a Compute that wrote the old camber
      // or toe back would fail the checks.
      camber = d.Camber + 1.0;
      toe = d.Toe - 0.25;
      Type(f, "FixtureCamberEdit", FixedPointText(camber, 1, 12));
      Type(f, "FixtureToeEdit", FixedPointText(toe, 1, 12));
      Click(f, "FixtureRedoButton");
      EXPECT_EQ(f.LabelControls["DistanceCheckLabel"]->text(), f.LabelControls["OriginalCheckLabel"]->text());
      // Copied because the checks after Run still need the design once the script has ended.
      designed = d.Designed;
      Click(f, "ComputeButton");
      // What the form hands back is the design itself.
      const TSuspensionGeometryRecord& g = d.Geometry;
      // Left points sit 100 above the right ones, so B goes to point 2 or point 102. The design's
      // Y has the opposite sign to the record's on the left, hence the factor.
      const int offset = side == 1 ? 100 : 0;
      const double sign = side == 1 ? -1.0 : 1.0;
      const struct {
        t3Dpoint p;
        int n;
      } written[] = {{designed.B, 2}, {designed.E, 5},  {designed.S, 8}, {designed.N, 12},
                     {designed.H, 10}, {designed.K, 11}, {designed.J, 38}};
      for (auto w : written) {
        w.p.Y *= sign;
        EXPECT_LE(Near(w.p, g.Points[static_cast<std::size_t>(w.n + offset)]), 1e-9) << w.n;
      }
      // Track is twice the contact point's Y. A right contact at Y 30 gives 60, and a left one at
      // -30 gives 2 * -1 * -30, also 60.
      EXPECT_NEAR(side == 1 ? g.Track_Unload : g.Track_Loaded, 2.0 * sign * designed.Contact.Y, 1e-9);
    });
    Run(*window, "BuildNewFixture");
    ASSERT_EQ(form.Shown().size(), 1u);
    // The right side says the track it wrote.
    EXPECT_EQ(messages->Messages().size(), side == 0 ? 1u : 0u);
    const TSuspensionGeometryRecord& g = Car();
    EXPECT_TRUE(g.GeometryChanged);
    const int offset = side == 1 ? 100 : 0;
    const double sign = side == 1 ? -1.0 : 1.0;
    // The car keeps the values as its file stores them, and solves them again: the window
    // rebuilds the hub from the track, camber, toe and tire it was given.
    EXPECT_NEAR(side == 1 ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded, camber, 1e-3);
    EXPECT_NEAR(side == 1 ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded, toe, 1e-3);
    // Contact was checked in the form only through the track. Here it is compared as point 13,
    // after the window's own solve, so the tolerance is 1e-3 instead of 1e-9.
    t3Dpoint H = designed.H, contact = designed.Contact;
    H.Y *= sign;
    contact.Y *= sign;
    EXPECT_LE(Near(H, g.Points[static_cast<std::size_t>(10 + offset)]), 1e-3);
    EXPECT_LE(Near(contact, g.Points[static_cast<std::size_t>(13 + offset)]), 1e-3);
    // Picks the side that was not designed: 102, 105 and 108 for a right-side run, 2, 5 and 8 for
    // a left-side one. Those must be exactly equal.
    for (const int n : {2, 5, 8}) EXPECT_EQ(g.Points[static_cast<std::size_t>(n + 100 - offset)],
                                            before.Points[static_cast<std::size_t>(n + 100 - offset)]);
  }
}

TEST_F(NewFixtureWindowTest, ComputeAfterAFailedRedoIsRefusedAndWritesNothing) {
  auto window = OpenCar("double_aarm_front.gem");
  const TSuspensionGeometryRecord before = Car();
  ScopedFormScript form([&](QDialog& dialog) {
    auto& f = dynamic_cast<TGeoSolveFixForm&>(dialog);
    f.FixtureComboBox->setCurrentIndex(4);
    // Legs far shorter than the base: no ball joint closes the arm.
    Type(f, "AarmFrontEdit", "1");
    Type(f, "AarmRearEdit", "1");
    // Emptied just before Redo, so the counts below stand for one box from Redo and one more from
    // Compute.
    messages->log.clear();
    Click(f, "FixtureRedoButton");
    EXPECT_EQ(messages->log.size(), 1u);  // the failure, in one box
    Click(f, "ComputeButton");
    EXPECT_EQ(messages->log.size(), 2u);
    // The refusal does not close the form, so the designer can still change the targets or leave
    // with Done.
    EXPECT_TRUE(f.isVisible());
    Click(f, "DoneButton");
  });
  Run(*window, "BuildNewFixture");
  ASSERT_EQ(form.Shown().size(), 1u);
  EXPECT_EQ(Car().Points, before.Points);
  EXPECT_FALSE(Car().GeometryChanged);
}
