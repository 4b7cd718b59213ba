// The analysis window's look options as the Utility, X-axis and Junk menus set them: the
// colours (the bold colour never vanishes into the background), the file colours, the
// horizontal axis, the animation, the variable list's keys and the marking of mouse
// locations.

#include <gmock/gmock.h>

#include "core/small_dialogs.h"
#include "dataanalysis/zep_utility.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// Answers the colour dialog with a number and records what it proposed.
class ScopedPalette {
public:
  // The hook captures this, so the object has to stay where it is while installed. The hooks that
  // were in force are kept and put back by the destructor, which is why the tests hold each
  // instance in a block or until the test ends.
  explicit ScopedPalette(int answer) {
    tSmallDialogHooks hooks;
    hooks.Palette = [this, answer](int color, int back, bool) {
      proposed = color;
      background = back;
      return answer;
    };
    previous_ = InstallSmallDialogHooks(std::move(hooks));
  }
  ~ScopedPalette() { InstallSmallDialogHooks(std::move(previous_)); }
  // Both start outside the colours 0 to 15 that the tests use, so a comparison with a real colour
  // fails if the dialog was never asked.
  int proposed = -99, background = -99;

private:
  tSmallDialogHooks previous_;
};

class ZepUtilityTest : public ZepTest {
protected:
  // Channel 0 is three times the point number and channel k otherwise holds k + p, so an expected
  // figure can be worked out by hand: at point 7 the distance is 21. The four channels are
  // numbered 0 to 3. The state is cleared before the file is handed over as a raw pointer, and
  // this fixture keeps owning that file.
  ZepUtilityTest() {
    AnalysisState.Reset();
    file = Logged({"Distance", "Speed", "Throttle", "Brake"}, 50, [](int k, int p) { return k == 0 ? 3.0 * p : k + p; });
    Start({file.get()});
  }
  // The body runs before the members are destroyed, so the shared state is reset while the file
  // still exists.
  ~ZepUtilityTest() override { AnalysisState.Reset(); }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
};

TEST_F(ZepUtilityTest, BlackAndWhiteBackgroundsSwapTheTextColourAndAScaleThatWouldVanish) {
  tAnalysisState& st = AnalysisState;
  UseBlackBackground();
  EXPECT_EQ(st.Plot.BackgroundColor, 15);
  EXPECT_EQ(st.Plot.ForegroundColor, 0);
  EXPECT_EQ(st.View.HorizontalScaleColor, 0);  // was 15, the new background
  // A colour other than either background shows that the scale is swapped only when it would
  // vanish, not at each change of background.
  st.View.HorizontalScaleColor = 4;
  UseWhiteBackground();
  EXPECT_EQ(st.Plot.BackgroundColor, 0);
  EXPECT_EQ(st.Plot.ForegroundColor, 15);
  EXPECT_EQ(st.View.HorizontalScaleColor, 4);  // a red scale stays red
}

TEST_F(ZepUtilityTest, TheBoldColourNeverEqualsTheBackgroundWhicheverIsChosen) {
  tAnalysisState& st = AnalysisState;
  for (int background = 0; background <= 15; ++background)
    for (int color = 0; color <= 15; ++color) {
      st.Plot.BackgroundColor = background;
      // The sum 15 is odd, so a colour and its opposite can never be equal and each pair starts
      // out readable.
      st.Plot.ForegroundColor = 15 - background;
      ASSERT_TRUE(ChooseBoldColor(color));
      EXPECT_NE(st.Plot.ForegroundColor, st.Plot.BackgroundColor) << background << " " << color;
      // Background 4 with bold 4 gives 11, the opposite; background 4 with bold 6 gives 6 as
      // chosen.
      EXPECT_EQ(st.Plot.ForegroundColor, color == background ? 15 - background : color);
      EXPECT_EQ(st.View.HorizontalScaleColor, st.Plot.ForegroundColor);  // the scale takes the bold colour

      st.Plot.BackgroundColor = 15 - color;
      st.Plot.ForegroundColor = color;
      // The scale starts in the very colour about to become the background, so the call has to
      // move it in each round.
      st.View.HorizontalScaleColor = background;
      ASSERT_TRUE(ChooseBackgroundColor(background));
      EXPECT_NE(st.Plot.ForegroundColor, st.Plot.BackgroundColor) << background << " " << color;
      EXPECT_NE(st.View.HorizontalScaleColor, st.Plot.BackgroundColor);
    }
  // The background chosen equal to the bold colour turns the bold colour into its opposite.
  st.Plot.ForegroundColor = 4;
  ChooseBackgroundColor(4);
  EXPECT_EQ(st.Plot.ForegroundColor, 11);
}

TEST_F(ZepUtilityTest, ACancelledColourChoiceChangesNothing) {
  // A full copy of the state, taken before the refused choices, is what the fields are compared
  // with at the end.
  const tAnalysisState before = AnalysisState;
  EXPECT_FALSE(ChooseBackgroundColor(-1));
  EXPECT_FALSE(ChooseBoldColor(-1));
  EXPECT_FALSE(ChooseHorizontalScaleColor(-1));
  // Choosing the colour already in use counts as no change and returns false, just like a
  // cancelled dialog.
  EXPECT_FALSE(ChooseHorizontalScaleColor(AnalysisState.View.HorizontalScaleColor));
  EXPECT_FALSE(ChooseFileColor(2, -1));
  EXPECT_FALSE(ChooseFileColorOption(2, -1));
  EXPECT_FALSE(ChooseFileColorOption(6, 3));  // no sixth file
  const ScopedPalette cancelled(-1);
  EXPECT_FALSE(AskFileColor(1));
  EXPECT_FALSE(AskFileColorOption(1));
  EXPECT_EQ(AnalysisState.Plot.FileColor, before.Plot.FileColor);
  EXPECT_EQ(AnalysisState.Plot.BackgroundColor, before.Plot.BackgroundColor);
  EXPECT_EQ(AnalysisState.Plot.ForegroundColor, before.Plot.ForegroundColor);
  EXPECT_EQ(AnalysisState.View.HorizontalScaleColor, before.View.HorizontalScaleColor);
  EXPECT_EQ(AnalysisState.Variables.PlotControlData, before.Variables.PlotControlData);
}

TEST_F(ZepUtilityTest, DefaultOptionsGiveBackFiveOptionsAndLeaveTheRest) {
  tAnalysisView& v = AnalysisState.View;
  v.VerticalScaleOption = 0;
  v.HorizontalScaleColor = 7;
  v.CursorWidth = -1;
  v.CursorColor = 9;
  v.AnimationDelay = 200;
  // This one is not among the options given back; its 3 has to survive the call.
  v.DividerWidth = 3;
  DefaultUtilityOptions();
  EXPECT_EQ(v.VerticalScaleOption, 1);
  EXPECT_EQ(v.HorizontalScaleColor, 1);
  EXPECT_EQ(v.CursorWidth, 0);
  EXPECT_EQ(v.CursorColor, 0);
  EXPECT_EQ(v.AnimationDelay, 1);
  EXPECT_EQ(v.DividerWidth, 3);
}

TEST_F(ZepUtilityTest, AFileColourGoesToTheFeatureVariableOrToTheFileAndSetsHowCurvesAreColoured) {
  tAnalysisState& st = AnalysisState;
  st.Variables.FeatureVar = 2;
  st.Plot.Color_Option = true;
  {
    // Read before the dialog is asked, since the accepted answer overwrites this entry.
    const std::int32_t own = st.Variables.Record(2)->Plot_Color[3];
    const ScopedPalette palette(6);
    ASSERT_TRUE(AskFileColor(3));
    EXPECT_EQ(palette.proposed, own);  // the variable's colour in that file is proposed
    EXPECT_EQ(palette.background, st.Plot.BackgroundColor);
  }
  EXPECT_EQ(st.Variables.Record(2)->Plot_Color[3], 6);
  // Colouring the variable's curve switches the option off, and colouring the file further down
  // switches it on again, so the last choice decides which colours are used.
  EXPECT_FALSE(st.Plot.Color_Option);
  // A neighbouring variable still has its default colour for file 3: only the feature variable's
  // record was written.
  EXPECT_EQ(st.Variables.Record(1)->Plot_Color[3], DefaultPlotControlRecord(1, "Speed").Plot_Color[3]);
  {
    const ScopedPalette palette(12);
    st.Plot.FileColor[4] = 9;
    ASSERT_TRUE(AskFileColorOption(4));
    EXPECT_EQ(palette.proposed, 9);  // the file's own colour is proposed
  }
  EXPECT_EQ(st.Plot.FileColor[4], 12);
  EXPECT_TRUE(st.Plot.Color_Option);
  EXPECT_EQ(ProposedFileColor(0), 1);
}

TEST_F(ZepUtilityTest, TheXaxisMenuTakesAVariableTheFilesHaveAndRefusesOneTheyLack) {
  tAnalysisState& st = AnalysisState;
  ASSERT_TRUE(XaxisVariable(2));
  EXPECT_EQ(st.Plot.GraphBy, 2);
  EXPECT_EQ(st.Range.XaxisVar, 2);
  EXPECT_EQ(st.Window.StatusPanels[5], "X-axis is Variable #2");
  // Variable 7 does not exist: drawing by it would read channels the files do not hold.
  EXPECT_FALSE(XaxisVariable(7));
  EXPECT_EQ(st.Plot.GraphBy, 2);
  st.Variables.FeatureVar = 3;
  ASSERT_TRUE(XaxisFeatureVariable());
  EXPECT_EQ(st.Range.XaxisVar, 3);
  EXPECT_EQ(st.Window.StatusPanels[5], "X-axis is Variable #3");
}

TEST_F(ZepUtilityTest, TheAnimationStepsOnePointATickAndStopsAtTheRangesEnd) {
  tAnalysisState& st = AnalysisState;
  // Two points before the end: two ticks move the cursor, and a third finds it at the end.
  st.Range.CursorPoint = st.Range.RangeFinish - 2;
  st.Window.LiveMouse = true;
  EXPECT_FALSE(CursorAnimationTick({}));  // not animating: nothing moves
  EXPECT_EQ(st.Range.CursorPoint, st.Range.RangeFinish - 2);
  StartCursorAnimation();
  EXPECT_FALSE(st.Window.LiveMouse);
  EXPECT_TRUE(CursorAnimationTick({}));
  EXPECT_TRUE(CursorAnimationTick({}));
  EXPECT_EQ(st.Range.CursorPoint, st.Range.RangeFinish);
  // Reaching the last point does not end the animation by itself; the next tick returns false and
  // clears the flag.
  EXPECT_TRUE(st.Window.Animating);
  EXPECT_FALSE(CursorAnimationTick({}));
  EXPECT_FALSE(st.Window.Animating);
  EXPECT_EQ(st.Range.CursorPoint, st.Range.RangeFinish);
  // Started at the end it stops at once.
  ToggleCursorAnimation();
  EXPECT_FALSE(CursorAnimationTick({}));
  EXPECT_FALSE(st.Window.Animating);
}

TEST_F(ZepUtilityTest, TheListKeysStepTheFeatureVariableRoundAndTheCursorAlong) {
  tAnalysisState& st = AnalysisState;
  // With variables 0 to 3 the step wraps both ways: up from 0 gives 3, down from 3 gives 0. Up
  // from -1, where no variable is chosen, also lands on 3, and another key leaves the choice
  // alone.
  const struct {
    tListKey key;
    std::int32_t from, to;
  } kCases[] = {{tListKey::Up, 2, 1},   {tListKey::Up, 0, 3},   {tListKey::Down, 1, 2},
                {tListKey::Down, 3, 0}, {tListKey::Up, -1, 3},  {tListKey::Other, 2, 2}};
  for (const auto& c : kCases) {
    st.Variables.FeatureVar = c.from;
    DataListBoxKeyDown(c.key, {});
    EXPECT_EQ(st.Variables.FeatureVar, c.to) << c.from;
  }
  st.Range.CursorPoint = 10;
  DataListBoxKeyDown(tListKey::Right, {});
  EXPECT_EQ(st.Range.CursorPoint, 11);
  DataListBoxKeyDown(tListKey::Left, {});
  DataListBoxKeyDown(tListKey::Left, {});
  EXPECT_EQ(st.Range.CursorPoint, 9);
}

TEST_F(ZepUtilityTest, MarkingMouseLocationsSaysTheCursorAndItsDistanceUntilCancelled) {
  tAnalysisState& st = AnalysisState;
  st.Range.CursorPoint = 7;
  DudiMouseLocation();  // not marking: nothing asked
  EXPECT_TRUE(messages->Questions().empty());
  st.Window.DudiMouse = true;
  // Answered in order, one a question: Yes keeps the marking on, Cancel switches it off.
  messages->answers = {platform::Answer::Yes, platform::Answer::Cancel};
  DudiMouseLocation();
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_THAT(messages->Questions()[0], HasSubstr("DERuvir  DudiMouseLocation  Kcursor is 7\r\nDistance is"));
  // Point 7 times 3.0, from the fixture's distance channel.
  EXPECT_THAT(messages->Questions()[0], HasSubstr("21"));
  EXPECT_TRUE(st.Window.DudiMouse);
  DudiMouseLocation();
  EXPECT_FALSE(st.Window.DudiMouse);
}

TEST_F(ZepUtilityTest, TheDebugTextNamesTheSizesAndEveryFile) {
  const std::vector<tDebugLine> lines = DebugTextLines({800, 600, 8, 32, 500, 400, false});
  // Stops here if the list is short, because the lines below are read by index; with seven or
  // more, the last line is also a different one from the file's line at index 5.
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2].Text, "PaintBox Left & Top    8 32  Width & Height 500 400");
  EXPECT_EQ(lines[5].Y, 141);
  EXPECT_THAT(lines[5].Text, HasSubstr("File number 1 "));
  EXPECT_EQ(lines.back().Text, "HaveGears is FALSE");
}

}  // namespace
