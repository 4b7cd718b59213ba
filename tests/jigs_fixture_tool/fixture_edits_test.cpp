// The tool's number edits as a designer types into them, its operations and options, the
// verification against the car and the A-arm perpendicular.

#include <gtest/gtest.h>

#include <numbers>

#include "fixture_tool_cars.h"

using namespace fixture_tool_tests;

namespace {

using E = tFixtureEdit;

// An edit's text as read (the number texts keep the blanks of their field).
std::string Shown(const tFixtureTool& t, E edit) {
  const std::string& text = t.Text(edit);
  // Blank text makes find_first_not_of return npos, and substr throws for a start past the end, so
  // the start is capped at the size and a blank edit reads as "".
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Member order matters here. The scripted messages are in place before the tool opens, so anything
// said while opening lands in the log, and t comes last because it binds to open.tool. Destruction
// runs the other way, so the tool goes before the messages do.
struct tOpened {
  TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  tOpenTool open{car, 1};
  tFixtureTool& t = open.tool;
};

}  // namespace

TEST_F(FixtureToolTest, AnEditStoresItsValueByTheUpOnChangeSettingAndMarksABadText) {
  tOpened o;
  tFixtureTool& t = o.t;
  // FIXcoords is indexed by side, then point: the Upper edits write point 1, the Lower edits point
  // 2 and the Steer edits point 3.
  const tGeoPoint before = t.Geometry.FIXcoords[1][1];
  // The last argument tells a keystroke (false) from a finished edit (true); with UpOnChange off
  // only the finished edit reaches the geometry.
  t.EnterEdit(E::UpperX, "12.5", false);
  EXPECT_EQ(t.Geometry.FIXcoords[1][1].X, before.X);  // typing alone stores nothing
  EXPECT_EQ(t.Colour(E::UpperX), tEditColour::Input);
  t.EnterEdit(E::UpperX, "12.5", true);
  EXPECT_EQ(t.Geometry.FIXcoords[1][1].X, 12.5);
  EXPECT_TRUE(t.RedoMark);
  EXPECT_FALSE(t.OriginalDataValid);
  // Trailing characters and an empty text both count as bad: the edit is marked and the last good
  // value, 12.5, stays in the geometry.
  for (const char* bad : {"12.5x", ""}) {
    t.EnterEdit(E::UpperX, bad, true);
    EXPECT_EQ(t.Colour(E::UpperX), tEditColour::Error) << bad;
    EXPECT_EQ(t.Geometry.FIXcoords[1][1].X, 12.5) << bad;
  }
  // With UpOnChange every keystroke applies.
  t.UpOnChange = true;
  t.EnterEdit(E::UpperY, "-3.25", false);
  EXPECT_EQ(t.Geometry.FIXcoords[1][1].Y, -3.25);
  // A programmatic change passes unseen.
  t.EnableChanges = false;
  // The text is bad and the edit is finished, which would normally mark an error, so the unmarked
  // colour shows that EnableChanges stops the edit before it is parsed.
  t.EnterEdit(E::UpperZ, "x", true);
  EXPECT_NE(t.Colour(E::UpperZ), tEditColour::Error);
  EXPECT_TRUE(o.said->log.empty());
}

TEST_F(FixtureToolTest, TheLowerBallJointXAsksBeforeLeavingZero) {
  tOpened o;
  tFixtureTool& t = o.t;
  // 0.002 still passes as zero and is stored without a question, while 0.0021 below is the first
  // value to raise one.
  t.EnterEdit(E::LowerX, "0.002", true);
  EXPECT_EQ(t.Geometry.FIXcoords[1][2].X, 0.002);
  EXPECT_TRUE(o.said->log.empty());
  o.said->answers = {platform::Answer::No};
  t.EnterEdit(E::LowerX, "0.0021", true);
  ASSERT_EQ(o.said->log.size(), 1u);
  EXPECT_TRUE(o.said->log[0].isQuestion);
  // Answering No keeps the stored 0.002, and the edit goes back to the Computed colour instead of
  // staying marked as input.
  EXPECT_EQ(t.Geometry.FIXcoords[1][2].X, 0.002);
  EXPECT_EQ(t.Colour(E::LowerX), tEditColour::Computed);
  // With UpOnChange the question comes once per edit, not at every keystroke.
  t.UpOnChange = true;
  o.said->answers = {platform::Answer::Yes};
  for (const char* typed : {"0.01", "0.012", "0.0123"}) t.EnterEdit(E::LowerX, typed, false);
  t.EnterEdit(E::LowerX, "0.0123", true);
  // The log still holds the question answered No, so 2 means that three keystrokes and the
  // finishing entry raised a single new one.
  EXPECT_EQ(o.said->log.size(), 2u);
  EXPECT_EQ(t.Geometry.FIXcoords[1][2].X, 0.0123);
}

TEST_F(FixtureToolTest, BothSidesTakeEveryPointEdit) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  // Side 0 opens the tool for both sides, so one edit must write side 1 and side 2 alike.
  tOpenTool open(car, 0);
  open.tool.EnterEdit(E::SteerZ, "1.75", true);
  EXPECT_EQ(open.tool.Geometry.FIXcoords[1][3].Z, 1.75);
  EXPECT_EQ(open.tool.Geometry.FIXcoords[2][3].Z, 1.75);
}

TEST_F(FixtureToolTest, TheTireEditsKeepEachOtherAndTheBackDistanceSetsTheOffset) {
  tOpened o;
  tFixtureTool& t = o.t;
  // Diameter is rollout / pi, 100 / 3.14159 = 31.831, and radius is half of that, 15.915. Going
  // the other way, radius 12 gives diameter 24 and rollout 24 * pi = 75.398.
  t.EnterEdit(E::TireRollout, "100", false);  // the other two follow while typing
  EXPECT_EQ(Shown(t, E::TireDiameter), "31.831");
  EXPECT_EQ(Shown(t, E::TireRadius), "15.915");
  t.EnterEdit(E::TireRadius, "12", true);
  EXPECT_EQ(Shown(t, E::TireDiameter), "24.000");
  EXPECT_EQ(Shown(t, E::TireRollout), "75.398");
  EXPECT_DOUBLE_EQ(t.TireDiameter, 24.0);
  // A wheel of no size is refused.
  t.EnterEdit(E::TireDiameter, "0", true);
  EXPECT_DOUBLE_EQ(t.TireDiameter, 24.0);
  EXPECT_EQ(t.Colour(E::TireDiameter), tEditColour::Error);
  EXPECT_EQ(o.said->log.size(), 1u);

  t.EnterEdit(E::RimWidth, "8", true);
  ASSERT_FALSE(t.UpOnChange);
  // Offset is the back distance less half the rim width: 5 - 8 / 2 = 1. The rim width therefore
  // has to be entered first.
  t.EnterEdit(E::BackDistance, "5", true);
  EXPECT_DOUBLE_EQ(t.Offset, 1.0);
  EXPECT_DOUBLE_EQ(FixtureExtra(t.Geometry.FIX_Extra, 1, 1), 1.0);
  EXPECT_EQ(Shown(t, E::Offset), "1.000");
  EXPECT_EQ(Shown(t, E::BackDistance), "5.000");
}

TEST_F(FixtureToolTest, TheLowerArmEditsSolveTheirTriangleAndWarnOutsideTheDesignOptions) {
  tOpened o;
  tFixtureTool& t = o.t;
  t.SetCalcOption(2);
  const double perp = t.LowerArmPerp;
  t.EnterEdit(E::LowerForeward, std::to_string(t.DesignArmLengths[0] + 0.5), true);
  ASSERT_EQ(o.said->log.size(), 1u);
  EXPECT_NE(o.said->log[0].text.find("does not use the Lower Arm."), std::string::npos);
  EXPECT_NE(o.said->log[0].text.find("appropriate Fixture Option."), std::string::npos);
  EXPECT_NE(t.LowerArmPerp, perp);  // computed all the same
  double fore = 0, rear = 0;
  // Runs the solution backwards: offset, perpendicular and base must give back the two leg lengths
  // the tool now holds, including the one just edited.
  SidesFromTriangle(t.LowerArmOffset, t.LowerArmPerp, t.LowerArmBase, fore, rear);
  EXPECT_NEAR(fore, t.DesignArmLengths[0], 1e-9);
  EXPECT_NEAR(rear, t.DesignArmLengths[1], 1e-9);
  // An arm too short for its base keeps offset and perpendicular, silently.
  t.SetCalcOption(4);
  const double offset = t.LowerArmOffset;
  // A leg of 0.1 cannot close a triangle over this base, so there is nothing to solve. The log
  // count stays at 1 from the earlier warning.
  t.EnterEdit(E::LowerForeward, "0.1", true);
  EXPECT_EQ(t.LowerArmOffset, offset);
  EXPECT_EQ(o.said->log.size(), 1u);
}

TEST_F(FixtureToolTest, ACasterOrLbjEntrySwitchesTheOptionToItsKind) {
  const struct {
    int option;
    E edit;
    int expected;
  } cases[] = {{4, E::Caster, 5}, {5, E::Caster, 5}, {1, E::LBJangle, 0}, {2, E::LBJangle, 2}};
  for (const auto& c : cases) {
    // Each case opens a fresh tool, since an entry may change the option and would otherwise carry
    // into the next case.
    tOpened o;
    o.t.SetCalcOption(c.option);
    o.t.EnterEdit(c.edit, "3", true);
    EXPECT_EQ(o.t.FixtureCalcOption, c.expected) << c.option;
  }
}

TEST_F(FixtureToolTest, CompleteStartsWithTheRememberedOption) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  int fixCalc = 0;
  {
    tOpenTool open(car, 1, fixCalc);
    open.tool.SetCalcOption(3);
    // The remembered option outlives the tool only because the caller copies FixCalc out before
    // the tool is destroyed and hands it to the next one.
    fixCalc = open.tool.FixCalc;
  }
  tOpenTool again(car, 1, fixCalc);
  // Opening does not apply the remembered option: the tool starts at 0 and takes up 3 only when
  // the operation is picked.
  EXPECT_EQ(again.tool.FixtureCalcOption, 0);
  again.tool.PickOperation(3);
  EXPECT_EQ(again.tool.FixtureCalcOption, 3);
  // Zero under option 5 zeroes the angles, takes the LBJ twin and remembers it.
  again.tool.SetCalcOption(5);
  again.tool.ZeroButton();
  EXPECT_EQ(again.tool.FixtureCalcOption, 4);
  EXPECT_EQ(again.tool.FixCalc, 4);
  EXPECT_EQ(again.tool.Parameters.Camber, 0.0);
  EXPECT_EQ(again.tool.Parameters.ToeSteer, 0.0);
  EXPECT_NEAR(again.tool.Parameters.LBJangle, 0.0, 1e-6);
}

TEST_F(FixtureToolTest, OperationsSetTheGraphicOptions) {
  tOpened o;
  tFixtureTool& t = o.t;
  FixtureToolState.FixtureVertical = true;
  t.ToggleTwoView();
  t.ToggleTwoView();
  t.ToggleTwoView();
  // One message for three toggles: FixtureVertical is turned off along with it, so later toggles
  // have nothing left to object to.
  EXPECT_EQ(o.said->log.size(), 1u);
  EXPECT_EQ(o.said->log[0].text, "The 2-view graphic must NOT be vertical");
  EXPECT_FALSE(FixtureToolState.FixtureVertical);
  FixtureToolState.DisplayOption = 2;
  t.ToggleNewPlot();
  EXPECT_EQ(FixtureToolState.DisplayOption, 0);
  const int fix = t.FixtureCalcOption;
  // Choosing the option already in force is no change and must not ask for a new solution.
  t.OptionComboBoxChange(fix);
  EXPECT_FALSE(t.RedoMark);
  for (const auto& [item, newPlot, display] : {std::tuple{0, true, 0}, {1, false, 2}, {2, false, 2}, {3, false, 2}}) {
    t.Mode = -1;
    t.PickOperation(item);
    EXPECT_EQ(FixtureToolState.NewPlot, newPlot) << item;
    EXPECT_EQ(FixtureToolState.DisplayOption, display) << item;
    // The same call answers false and then true, so the first Escape changes the tool's state and
    // the order of these two lines matters.
    EXPECT_FALSE(t.Escape());
    EXPECT_TRUE(t.Escape());
  }
}

TEST_F(FixtureToolTest, ZeroSettingsTwiceThenRestoreCurrentBringsBackTheZeroes) {
  tOpened o;
  tFixtureTool& t = o.t;
  t.ZeroSettings();
  t.ZeroSettings();
  // RestoreCurrent goes back one step only. The values in force before the second zeroing were
  // already zero, so the car's own settings return only through RestoreOriginal.
  t.RestoreCurrent();
  EXPECT_EQ(t.Parameters.Camber, 0.0);
  EXPECT_EQ(t.Parameters.LBJangle, 0.0);
  t.RestoreOriginal();
  EXPECT_EQ(t.Parameters.Camber, t.OriginalParameters.Camber);
}

TEST_F(FixtureToolTest, TheArmPerpendicularAndItsFlatFigure) {
  tOpened o;
  tFixtureTool& t = o.t;
  t.WorkArm.Forward = {0, 0, 0, 0};
  t.WorkArm.Rearward = {8, 0, 0, 0};
  t.WorkArm.BallJoint = {4, 3, 0, 0};
  t.ComputeArmPerpendicular();
  // The flat figure puts the foot of the perpendicular at (L, 0), the ball joint 3 further along
  // the first axis and the pivots 4 either side on the second. The foot falls midway along the
  // base of 8, hence offset 0.
  const double L = t.Geometry.Track_Loaded / 6.0;
  EXPECT_NEAR(t.WorkArm.Perpendicular, 3.0, 1e-12);
  EXPECT_NEAR(t.WorkArm.Offset, 0.0, 1e-12);
  EXPECT_NEAR(t.WorkArm.AlongAxis, 4.0, 1e-12);
  EXPECT_EQ(t.WorkArm.FlatFoot, (std::array<double, 2>{L, 0}));
  EXPECT_EQ(t.WorkArm.FlatBallJoint, (std::array<double, 2>{L + 3, 0}));
  EXPECT_EQ(t.WorkArm.FlatForward, (std::array<double, 2>{L, -4}));
  EXPECT_EQ(t.WorkArm.FlatRearward, (std::array<double, 2>{L, 4}));
  // A ball joint lying on the pivot axis is a valid arm of perpendicular 0 and raises no message;
  // only coinciding pivots, with no axis to measure from, do.
  t.WorkArm.BallJoint = {2, 0, 0, 0};
  t.ComputeArmPerpendicular();
  EXPECT_NEAR(t.WorkArm.Perpendicular, 0.0, 1e-12);
  EXPECT_TRUE(o.said->log.empty());
  t.WorkArm.Rearward = t.WorkArm.Forward;
  t.ComputeArmPerpendicular();
  ASSERT_EQ(o.said->log.size(), 1u);
  EXPECT_EQ(o.said->log[0].text, "GeoAarm  ComputePerpendicular has Base=0");
}

TEST_F(FixtureToolTest, VerificationReportsOnceWithTheSevenTexts) {
  tOpened o;
  tFixtureTool& t = o.t;
  t.UtilityVerify();
  ASSERT_EQ(o.said->log.size(), 1u);
  const std::string& text = o.said->log[0].text;
  for (const char* part : {"There is NO problem with the Fixture calculations", "Lower Ball Joint B:",
                           "Upper Ball Joint E:", "Steering Tie-rod S:", "Hub Center H:", "Hub Extend K:",
                           "Contact Pt N:"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // A silent check speaks for H, not for K alone.
  o.said->log.clear();
  // The change to K stays in place when H is moved by the same amount below, so the report that
  // follows is brought on by H.
  t.OriginalSet.K.Z += 0.0011;
  t.VerifySolution("test", false);
  EXPECT_TRUE(o.said->log.empty());
  t.OriginalSet.H.Z += 0.0011;
  t.VerifySolution("test", false);
  ASSERT_EQ(o.said->log.size(), 1u);
  EXPECT_EQ(o.said->log[0].text.rfind("There is problem with the Fixture calculations", 0), 0u);
}

TEST_F(FixtureToolTest, AWheelWithoutSizeIsSaidOnceAndNeverWritten) {
  TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  car.Tire_Diameter_Loaded = 0.0;
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  EXPECT_EQ(said->log.size(), 1u);
  EXPECT_EQ(open.tool.Parameters.Camber, -99.0);
  // Without a solution nothing goes back to the car: the call returns false, adds a second message
  // and leaves GeometryChanged unset.
  EXPECT_FALSE(open.tool.ImplementDynamicPart());
  EXPECT_EQ(said->log.size(), 2u);
  EXPECT_FALSE(open.tool.Geometry.GeometryChanged);
}

TEST_F(FixtureToolTest, AFixtureTypedBackRebuildsTheCar) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  tOpenTool first(car, 1);
  std::array<std::string, 9> typed;
  // The loops count on the first nine enumerators being the three coordinates of the three points.
  // The texts keep their leading blanks, so EnterEdit must accept padded numbers.
  for (int i = 0; i < 9; ++i) typed[static_cast<std::size_t>(i)] = first.tool.Text(static_cast<E>(i));
  // A fixture whose points are what the maker reads off it: zeroed, then typed back.
  TSuspensionGeometryRecord blank = car;
  tOpenTool second(blank, 1);
  // The second tool opens on the same car, so its points are zeroed first; otherwise an edit that
  // stored nothing would still leave the right value behind.
  for (int i = 0; i < 9; ++i) second.tool.EnterEdit(static_cast<E>(i), "0", true);
  for (int i = 0; i < 9; ++i) second.tool.EnterEdit(static_cast<E>(i), typed[static_cast<std::size_t>(i)], true);
  said->answers = {};
  second.tool.Redo();
  const tFixtureUprightSet& c = second.tool.CurrentSet;
  // The fixture was typed to three decimals: the car comes back within what they hold.
  EXPECT_TRUE(Near(c.B, SideAt(car, 1, 2), 2e-3));
  EXPECT_TRUE(Near(c.E, SideAt(car, 1, 5), 2e-3));
  EXPECT_TRUE(Near(c.S, SideAt(car, 1, 8), 2e-3));
}
