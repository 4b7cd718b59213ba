// The rows that edit values rather than points: the track at the contact patch and at
// the hubs (with the half-track option), the wheelbase, wheel and fixture values by
// side, the solid model's sizes and the setup steering point; what a refusal and a bad
// text leave.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry_file.h"
#include "geometry/sketch_parameters.h"
#include "mainwindow/editing/edit_row_handlers.h"
#include "mainwindow/editing/edit_value_edits.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/editing/edit_panel_fixture.h"

namespace {

using platform::Answer;
using testing_support::EditPanelTest;

constexpr int kHub = 10, kContact = 13;

class ValueEditTest : public EditPanelTest {
protected:
  // The suspension edit of the sports-car front: row 7 the wheelbase, track and tire,
  // row 9 the contact patch.
  void SetUp() override {
    Open("double_aarm_front.gem");
    Select(1);
    ShowCode(7, 300);
    ShowCode(9, 303);
  }
};

TEST_F(ValueEditTest, TheHalfTrackAtTheContactPatchMovesWheelAndContactAndTheSolvedTrackIsTheTypedOne) {
  MainWindowState.AllowAutoUpdate = true;
  // The wheel as the solver places it from the stored track, before and after.
  UpdateEditGraph(*this);
  const double track = G().Track_Loaded;
  const tGeoPoint hub = P(kHub), leftHub = P(LeftTwin(kHub));
  Type(9, tAxis::Y, "30");
  EXPECT_EQ(G().Track_Loaded, 60.0);
  EXPECT_EQ(G().Track_Unload, 60.0);
  EXPECT_TRUE(G().GeometryChanged);
  EXPECT_EQ(EditPanelState.Row(9).BoxColor(tAxis::Y), tBoxColor::White);
  // Each wheel moves out by half the change of the track and nothing else of it moves.
  const double out = (60.0 - track) / 2.0;
  EXPECT_NEAR(P(kHub).Y - hub.Y, out, 1e-9);
  EXPECT_NEAR(P(LeftTwin(kHub)).Y - leftHub.Y, out, 1e-9);
  EXPECT_NEAR(P(kHub).Z, hub.Z, 1e-9);
  EXPECT_NEAR(P(kContact).Y, 30.0, 1e-9);
  EXPECT_NEAR(P(LeftTwin(kContact)).Y, 30.0, 1e-9);
  // The solved position (ride 0) stands its contact points the typed track apart.
  EXPECT_NEAR(std::fabs(G().CurrentPoints[kContact].Y) + std::fabs(G().CurrentPoints[LeftTwin(kContact)].Y), 60.0,
              1e-3);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(ValueEditTest, TheTrackRowTakesTheTrackAsItShowsIt) {
  const struct {
    bool atHub, half;
  } options[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  const double stored = G().Track_Loaded;
  for (const auto& option : options) {
    MainWindowSettings.Theight = option.atHub;
    MainWindowSettings.Track = option.half;
    G().Track_Loaded = G().Track_Unload = stored;
    // What the row shows, typed back, is the track it came from.
    const double shown = TrackAsShown(G(), false);
    Type(7, tAxis::Y, BoxText(shown));
    EXPECT_NEAR(G().Track_Loaded, stored, 2e-3) << option.atHub << option.half;
    EXPECT_NEAR(G().Track_Unload, stored, 2e-3) << option.atHub << option.half;
    // One inch more as shown is one inch more track, or two when the row shows half.
    Type(7, tAxis::Y, BoxText(shown + 1.0));
    EXPECT_NEAR(G().Track_Loaded, stored + (option.half ? 2.0 : 1.0), 2e-3) << option.atHub << option.half;
  }
  // With negative camber the hub centre stands a little inside the contact patch.
  MainWindowSettings.Theight = MainWindowSettings.Track = true;
  G().Track_Loaded = stored;
  EXPECT_LT(TrackAsShown(G(), false), stored / 2.0);
  EXPECT_GT(TrackAsShown(G(), false), stored / 2.0 - 0.2);
}

TEST_F(ValueEditTest, TheWheelbaseByRowAndSide) {
  const double contact = G().Wheelbase_Loaded;
  const struct {
    int sides, row;
    double wheelbase, offset;
    std::size_t messages;
  } cases[] = {
      {1, 7, 100.0, -1.0, 0},      // right: the wheelbase only
      {2, 7, -1.0, 100.0, 0},      // left: the offset of the left contact
      {0, 7, 100.0, contact, 0},   // both in row 7: the offset follows the right contact
      {0, 1, 100.0, 0.0, 1},       // both in row 1: the offset cleared, and said
  };
  for (const auto& c : cases) {
    G().Wheelbase = G().Wheelbase_Offset = -1.0;
    MainWindowState.Display.EditSides = c.sides;
    ShowCode(c.row, 300);
    messages->log.clear();
    Type(c.row, tAxis::X, "100");
    EXPECT_EQ(G().Wheelbase, c.wheelbase) << c.sides << c.row;
    EXPECT_EQ(G().Wheelbase_Offset, c.offset) << c.sides << c.row;
    EXPECT_EQ(messages->log.size(), c.messages) << c.sides << c.row;
  }
}

TEST_F(ValueEditTest, WheelAndFixtureValuesGoToTheSideEditedAndSizesToTheFile) {
  MainWindowState.Display.EditSides = 1;
  const double leftRim = G().Rim_Width_Unload;
  ShowCode(1, 310);
  Type(1, tAxis::X, "7 1/2");
  EXPECT_EQ(G().Rim_Width_Loaded, 7.5);
  EXPECT_EQ(G().FIX_Extra[2][3], 7.5);  // the fixture's rim width of the right side
  EXPECT_EQ(G().Rim_Width_Unload, leftRim);
  Type(1, tAxis::Y, "1.25");
  EXPECT_EQ(G().Wheel_Offset_Loaded, 1.25);
  EXPECT_EQ(G().FIX_Extra[kFixtureRowRight][kFixtureColumnOffset], 1.25);

  ShowCode(1, 411);
  // A fixture never built would rebuild the car from empty values: the value waits until
  // the fixture of the side is built (which the refusal does), then moves the car.
  const std::vector<std::string> file = GeometryFileText(G());
  const double leftFixture = G().FIXcoords[2][1].Z;
  Type(1, tAxis::Z, "4");
  EXPECT_EQ(GeometryFileText(G()), file);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("RazOvuva  VerifyFixtureReady  Right", 0), 0u);
  messages->log.clear();
  ShowCode(1, 411);
  Type(1, tAxis::Z, "4");
  EXPECT_NEAR(G().FIXcoords[1][1].Z, 4.0, 1e-9);
  EXPECT_EQ(G().FIXcoords[2][1].Z, leftFixture);
  EXPECT_TRUE(messages->log.empty());
  MainWindowState.Display.EditSides = 0;
  ShowCode(4, 313);
  Type(4, tAxis::Z, "2.5");
  EXPECT_EQ(SolidModelSize(G().SKP, 5), 2.5);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(ValueEditTest, BoxesThatTakeNoValueChangeNothing) {
  const TSuspensionGeometryRecord before = G();
  ShowCode(3, 312);
  Type(3, tAxis::X, "3");
  EXPECT_EQ(EditPanelState.Row(3).BoxColor(tAxis::X), tBoxColor::Disabled);
  ShowCode(2, 311);
  Type(2, tAxis::Y, "3");
  Type(7, tAxis::Y, "wide");
  EXPECT_EQ(EditPanelState.Row(7).BoxColor(tAxis::Y), tBoxColor::Red);
  ShowCode(1, 559);
  Type(1, tAxis::Z, "1");
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"This field is not currently used.",
                                                            "RazOvuva invalid Yedit EditVariable2=311",
                                                            "RazOvuva invalid Zedit EditVariable1=559"}));
  EXPECT_EQ(G().SKP, before.SKP);
  EXPECT_EQ(G().Track_Loaded, before.Track_Loaded);
  EXPECT_EQ(G().Tire_Aspect_Ratio, before.Tire_Aspect_Ratio);
  EXPECT_FALSE(G().GeometryChanged);
}

// Typing into a box in the disabled colour asks first: No puts "   N/A" back and leaves
// the box disabled; Yes lets the text decide the colour.
TEST_F(ValueEditTest, ADisabledBoxAsksBeforeItTakesTyping) {
  MainWindowSettings.UpOnChange = false;
  ShowCode(3, 312);
  Type(3, tAxis::X, "3");
  tEditRow& box = EditPanelState.Row(3);
  ASSERT_EQ(box.BoxColor(tAxis::X), tBoxColor::Disabled);
  messages->log.clear();

  messages->answers = {Answer::No};
  box.BoxText(tAxis::X) = "4";
  VarEditChange(3, tAxis::X, *this);
  EXPECT_EQ(box.BoxText(tAxis::X), "   N/A");
  EXPECT_EQ(box.BoxColor(tAxis::X), tBoxColor::Disabled);
  EXPECT_FALSE(EditPanelState.EditTextChanged);

  messages->answers = {Answer::Yes};
  box.BoxText(tAxis::X) = "4";
  VarEditChange(3, tAxis::X, *this);
  EXPECT_EQ(box.BoxColor(tAxis::X), tBoxColor::White);
  EXPECT_TRUE(EditPanelState.EditTextChanged);
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_EQ(messages->Questions()[0],
            "This field is DISABLED and is not subject to user input\r\nAre you sure you want to change this value?");
}

TEST_F(ValueEditTest, ARefusedHubAndSpindleQuestionPutsTheTrackBackAndStoresNothing) {
  EditPanelState.HubSpindleLocked[1] = true;
  messages->answers = {Answer::No};
  const double track = G().Track_Loaded;
  Type(9, tAxis::Y, "30");
  EXPECT_EQ(G().Track_Loaded, track);
  EXPECT_EQ(EditPanelState.Row(9).BoxText(tAxis::Y), BoxText(track / 2.0));
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_TRUE(EditPanelState.HubSpindleLocked[1]);
  EXPECT_FALSE(G().GeometryChanged);
}

TEST_F(ValueEditTest, TheSetupSteeringPointOfTheRightSideLeavesTheLeftAlone) {
  MainWindowState.Display.EditSides = 1;
  ShowCode(1, 509);
  Type(1, tAxis::Z, "0.25");
  const auto& compute = MainWindowState.Compute;
  EXPECT_EQ(compute.SetupChangesRight.Values[14], 0.25);
  EXPECT_EQ(compute.SetupChangesLeft.Values[14], 0.0);
  EXPECT_EQ(compute.SavedComputeState.SetupChangesRight, compute.SetupChangesRight);
  // The edit is solved as Compute solves it, at the keyboard's setup: the left side's
  // stays as it was.
  EXPECT_EQ(G().PartPositionLeft.Values[14], 0.0);
}

}  // namespace
