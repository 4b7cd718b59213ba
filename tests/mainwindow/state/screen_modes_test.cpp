// Screen modes laid out on named controls: which panels each mode shows, the narrow
// and wide arrangements, the share of the graphics area, the data-graph grids and the
// keyboard panel's captions for a compute mode.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/screen_modes.h"
#include "platform/scripted_messages.h"

namespace {

// MainWindowState is a global, not a member: a test writes the state it needs there first, then
// lays a mode out, because the layout reads its switches from that state. The resulting bounds,
// visibility and captions are read back from the named controls in c, so no window has to be
// shown.
class ScreenModes : public ::testing::Test {
protected:
  // The default 1024 by 768 falls on the wide side of both arrangements tested here, the compute
  // screen's, which starts at 1015, and the editor's. A test of a narrow arrangement has to pass
  // its own width.
  void Layout(int mode, int W = 1024, int H = 768) { LayoutScreenMode(c, mode, W, H, hooks); }
  tFormControls c;
  tMainWindowHooks hooks;
  // Reports land in this scripted log instead of a dialog, so a test can compare their text and
  // also check that a layout said nothing.
  platform::ScopedScriptedMessages messages;
};

TEST_F(ScreenModes, EachModeShowsItsOwnPanelsAndHidesTheOthers) {
  struct tCase {
    int mode;
    std::vector<const char*> shown, hidden;
  };
  // Each row is a sample, not the full set of controls. The hidden names are mostly those a
  // neighbouring mode shows, such as ListBox1 for 5 against PackageMemo for 6. Mode 3 has no row
  // because it is refused.
  const tCase cases[] = {
      {0, {"PaintBox1"}, {"KeyboardPanel", "EditPanel", "StartMemo", "LogoPaintBox", "NotesMemo", "ListBox1"}},
      {1, {"StartMemo", "DoNotWelcomeButton", "LoadDemoButton", "ReadMeButton"}, {"LogoPaintBox", "KeyboardPanel"}},
      {2, {"LogoPaintBox", "LoadVantelButton"}, {"StartMemo", "DoNotWelcomeButton"}},
      {4, {"KeyboardPanel", "View3dPanel", "PaintBox1"}, {"StartMemo", "EditPanel", "PaintBox2", "RearDataPanel"}},
      {5, {"ListBox1", "PrintListBoxButton", "NumericDisPanel"}, {"PackageMemo", "PaintBox1", "FixComputeButton"}},
      {6, {"PackageMemo", "PrintMemoButton", "NotesRedrawButton"}, {"ListBox1", "PaintBox1"}},
      {7, {"EditPanel", "DesignPanel", "PaintBox1", "View3dPanel"}, {"KeyboardPanel", "PaintBox2", "MapPaintBox"}},
      {8, {"FixturePanel", "PaintBox1", "FixComputeButton", "EditFixturePanel"}, {"EditFixLBJPanel", "PaintBox2"}},
      {9, {"NotesMemo", "NotesRedrawButton"}, {"PaintBox1", "PrintMemoButton"}},
      {10, {"GraphEditPanel", "PaintBox1", "View3dPanel"}, {"PaintBox2", "KeyboardPanel", "MapPaintBox"}},
  };
  for (const tCase& test : cases) {
    // Every mode starts from a window that showed the compute screen.
    Layout(4);
    // The second layout has to undo the first: KeyboardPanel, shown by mode 4, must be gone in
    // mode 7. Starting from untouched controls would not prove that a mode hides anything. For the
    // row of mode 4 this is a repeated layout, which must give the same screen.
    Layout(test.mode);
    EXPECT_EQ(MainWindowState.CurrentForm, test.mode);
    for (const char* name : test.shown) EXPECT_TRUE(c.Visible(name)) << test.mode << " " << name;
    for (const char* name : test.hidden) EXPECT_FALSE(c.Visible(name)) << test.mode << " " << name;
  }
}

TEST_F(ScreenModes, RefusedModesAreReportedAndChangeNothingButTheModeNumber) {
  Layout(4);
  // A copy taken before the refused calls. It has to be independent of the live controls, or the
  // loop at the end would compare them with themselves.
  const auto before = c.All();
  // Mode 3 is known but has a refusal text of its own; 11 and -1 lie above and below the known
  // range and share the "undefined" text. The number is stored even when the layout is refused, so
  // CurrentForm can hold a mode whose screen was not laid out.
  for (int mode : {3, 11, -1}) {
    Layout(mode);
    EXPECT_EQ(MainWindowState.CurrentForm, mode);
  }
  const auto shown = messages->Messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "PrepareForm( 3 ) for Files: Display Grid is not available");
  EXPECT_EQ(shown[1], "RazOvuva  PrepareForm( 11 ) undefined.");
  EXPECT_EQ(shown[2], "RazOvuva  PrepareForm( -1 ) undefined.");
  // Only bounds and visibility are compared, so a refused mode that altered a caption or a check
  // mark would pass here.
  for (const auto& [name, control] : before) {
    EXPECT_EQ(c.Get(name).Bounds, control.Bounds) << name;
    EXPECT_EQ(c.Get(name).Visible, control.Visible) << name;
  }
}

TEST_F(ScreenModes, BlankAndStartScreensParkThePaintBoxesInTheCorner) {
  Layout(0);
  // The tops pair with kMainPaintBoxes by position, so the order of that list matters and it may
  // hold no more than these eight entries. The tops rise by 3 up to 21 and then jump to 27: the
  // last box does not follow the step.
  const int tops[] = {3, 6, 9, 12, 15, 18, 21, 27};
  for (std::size_t k = 0; k < kMainPaintBoxes.size(); ++k)
    EXPECT_EQ(c.Bounds(kMainPaintBoxes[k]), (tBounds{2, tops[k], 2, 2})) << kMainPaintBoxes[k];
  Layout(2, 1000, 700);
  EXPECT_EQ(c.Bounds("LogoPaintBox"), (tBounds{260, 48, 640, 280}));
  // Buttons centred on quarters of the width.
  const tBounds demo = c.Bounds("LoadDemoButton");
  // A quarter of the width 1000 is 250. The centre is compared rather than the left edge, so the
  // button's own width may change without touching this test; the top, 525, is three quarters of
  // the height 700.
  EXPECT_EQ(demo.Left + demo.Width / 2, 250);
  EXPECT_EQ(demo.Top, 525);
}

TEST_F(ScreenModes, ComputeScreenIsNarrowUpTo1014PixelsAndWideFrom1015) {
  // Both widths leave 24 pixels beside the panel: 1014 - 24 = 990 and 1015 - 24 = 991. What
  // changes at the limit is the height, two rows of 25 against one, and with it the place of
  // PathComboBox, which moves from the second row (top 25) up to the first (top 0).
  Layout(4, 1014, 768);
  EXPECT_EQ(c.Bounds("KeyboardPanel"), (tBounds{8, 12, 990, 50}));
  EXPECT_EQ(c.Bounds("PathComboBox").Top, 25);
  Layout(4, 1015, 768);
  EXPECT_EQ(c.Bounds("KeyboardPanel"), (tBounds{8, 12, 991, 25}));
  EXPECT_EQ(c.Bounds("PathComboBox"), (tBounds{520, 0, 129, 21}));
  // Wide with the 3-D panel: graphics at 44, height B - 142 less the 16 of the area.
  EXPECT_EQ(c.Bounds("PaintBox1"), (tBounds{8, 44, 991, 768 - 142 - 16}));
  // With a height of 768 the paint box is 610 high and ends at 44 + 610 = 654; the 3-D panel
  // starts at 656, so 2 pixels stay free between them.
  EXPECT_EQ(c.Bounds("View3dPanel"), (tBounds{8, 44 + 768 - 142 - 14, 991, 25}));
}

TEST_F(ScreenModes, ComputeScreenMakesRoomForTheTableTheRearPanelsAndASecondFile) {
  auto& st = MainWindowState;
  st.Display.TableShown = true;
  st.Display.TableHeight = 200;
  st.RearActive = true;
  st.nRearFiles = 1;
  Layout(4, 1200, 900);
  // The table panel starts its own height plus 66 above the window's foot: 200 + 66 = 266, which
  // puts it at 634 here.
  EXPECT_EQ(c.Bounds("TablePanel").Top, 900 - 266);
  EXPECT_TRUE(c.Visible("TableStringGrid"));
  EXPECT_TRUE(c.Visible("RearDataPanel"));
  EXPECT_EQ(c.Bounds("VehDynPanel"), (tBounds{328, 40, 345, 25}));
  // Split between the front and the rear file, the graphics start 25 lower.
  const tBounds one = c.Bounds("PaintBox1"), two = c.Bounds("PaintBox2");
  // The 25 is added to the 44 at which the graphics start in a wide window without rear panels: 44
  // + 25 = 69.
  EXPECT_EQ(one.Top, 69);
  EXPECT_TRUE(c.Visible("PaintBox2"));
  // The two pictures stand one above the other here, with equal heights and 16 pixels between
  // them. The editor's assemble screen puts them side by side instead.
  EXPECT_EQ(two.Top, one.Bottom() + 16);
  EXPECT_EQ(two.Height, one.Height);
}

TEST_F(ScreenModes, GraphicsShareFollowsTheDataGraphWidthAndTheSpotEditPanel) {
  auto& st = MainWindowState;
  st.MapOpen = true;
  st.CurrentDataPanels = 1;
  const struct {
    int widthMode;
    bool spot;
    int graphics, data;
  } cases[] = {{0, false, 800, 192}, {1, false, 600, 392}, {2, false, 200, 792}, {0, true, 734, 258}};
  for (const auto& test : cases) {
    st.Display.DataGraphWidthMode = test.widthMode;
    st.SpotEditing = test.spot;
    // The data layout is called directly with a graphics area of left 8, top 40, width 1000 and
    // height 600, so the expected widths do not depend on how a screen mode derives that area from
    // the window.
    EXPECT_TRUE(LayoutDataPanels(c, {8, 40, 1000, 600, false}, hooks));
    EXPECT_EQ(c.Bounds("PaintBox1").Width, test.graphics) << test.widthMode;
    EXPECT_EQ(c.Bounds("DataPanel").Width, test.data) << test.widthMode;
    EXPECT_EQ(c.Visible("SpotEditPanel"), test.spot);
  }
}

TEST_F(ScreenModes, DataGraphsFillOneOrTwoColumns) {
  auto& st = MainWindowState;
  st.CurrentDataPanels = 4;
  LayoutDataPanels(c, {8, 40, 1000, 600, false}, hooks);
  // Graphs 1 and 2 on the left, 3 and 4 on the right; 5 and 6 unused.
  EXPECT_EQ(c.Bounds("DataPaintBox").Left, c.Bounds("Data2PaintBox").Left);
  EXPECT_GT(c.Bounds("Data3PaintBox").Left, c.Bounds("DataPaintBox").Left);
  EXPECT_EQ(c.Bounds("Data3PaintBox").Top, c.Bounds("DataPaintBox").Top);
  EXPECT_EQ(c.Bounds("Data4PaintBox").Top, c.Bounds("Data2PaintBox").Top);
  EXPECT_FALSE(c.Visible("Data5PaintBox"));
  // The columns fill downwards, half of the graphs in each. With four, graph 3 heads the right
  // column; with six it becomes the last of the left column, level with graph 6 and below graph 2.
  st.CurrentDataPanels = 6;
  LayoutDataPanels(c, {8, 40, 1000, 600, false}, hooks);
  EXPECT_TRUE(c.Visible("Data6PaintBox"));
  EXPECT_EQ(c.Bounds("Data6PaintBox").Top, c.Bounds("Data3PaintBox").Top);
  EXPECT_GT(c.Bounds("Data3PaintBox").Top, c.Bounds("Data2PaintBox").Top);
  // With no data graphs, and nothing else switched on for the column, the function returns false
  // and hides the DataPanel left over from the layout before.
  st.CurrentDataPanels = 0;
  EXPECT_FALSE(LayoutDataPanels(c, {8, 40, 1000, 600, false}, hooks));
  EXPECT_FALSE(c.Visible("DataPanel"));
}

TEST_F(ScreenModes, EditScreenHeightAndSidePanelFollowTheEditNumber) {
  auto& st = MainWindowState;
  const struct {
    int number, panelHeight;
    const char* sidePanel;
  } cases[] = {{99, 352, "DesignPanel"},  // a line more for the stacked design panel of these widths
               {100, 184, "DesignPanel"},
               // The assemble panel keeps its own height: the short editor of 200 grows to it.
               {200, 288, "AssembleDoubleAAPanel"},
               {201, 288, "AssembleDoubleAAPanel"},
               {215, 288, "JigAcceptPanel"},
               {221, 288, "AssembleRearaxlePanel"},
               {224, 288, "DesignPanel"}};
  // The two widths are the last narrow and the first wide one of the editor. The table holds the
  // wide heights; the narrow ones are kEditButtonRow higher, because the buttons then take a row
  // of their own.
  for (int W : {999, 1000}) {
    for (const auto& test : cases) {
      st.EditNumber = test.number;
      Layout(7, W, 768);
      // A narrow window's editor holds the buttons' row above the rows.
      EXPECT_EQ(c.Bounds("EditPanel").Height, test.panelHeight + (W < kWideEditWindow ? kEditButtonRow : 0))
          << test.number;
      EXPECT_TRUE(c.Visible(test.sidePanel)) << test.number;
      EXPECT_EQ(c.Visible("DesignPanel"), std::string(test.sidePanel) == "DesignPanel") << test.number;
      // The kingpin display depends on the design panel: the flag has to be cleared as soon as an
      // assemble or jig panel takes that place, not just set when the panel appears.
      EXPECT_EQ(st.Display.KingpinDisplayShown, c.Visible("DesignPanel"));
    }
  }
}

TEST_F(ScreenModes, EditButtonsStandClearOfTheRowsTheDesignPanelAndThePartButtons) {
  // Two rectangles are clear of each other when one ends before the other begins, across or down.
  // Touching counts as clear: a panel ending at 75 and another starting at 75 pass, one starting
  // at 74 in the same rows does not. Both bounds must be measured from the same parent.
  const auto clear = [this](const char* a, const char* b) {
    const tBounds &p = c.Bounds(a), &q = c.Bounds(b);
    return p.Right() <= q.Left || q.Right() <= p.Left || p.Bottom() <= q.Top || q.Bottom() <= p.Top;
  };
  for (const int n : {10, 101}) {
    MainWindowState.EditNumber = n;
    for (const int W : {1000, 999}) {
      Layout(7, W, 768);
      const std::string where = std::to_string(n) + " at " + std::to_string(W);
      EXPECT_TRUE(c.Visible("ButtonPanel")) << where;
      for (const char* other : {"LabelPanel", "DesignPanel"}) EXPECT_TRUE(clear("ButtonPanel", other)) << where << other;
      const tBounds& panel = c.Bounds("ButtonPanel");
      // The strip of kPartButtonRow at the editor's foot belongs to the part buttons, so the panel
      // has to end above it and not merely inside the editor.
      EXPECT_LE(panel.Bottom(), c.Bounds("EditPanel").Height - kPartButtonRow) << where;
      EXPECT_LE(panel.Right(), c.Bounds("EditPanel").Width) << where;
      for (const char* button : {"EditComputeButton", "EditPrintButton", "EditHelpButton"}) {
        const tBounds& b = c.Bounds(button);
        // A button's bounds are measured from its panel's corner, not the window's, so they are
        // compared with the panel's width and height rather than its right and bottom edges.
        EXPECT_TRUE(b.Right() <= panel.Width && b.Bottom() <= panel.Height) << where << button;
      }
    }
  }
  // A wide window's tall editor keeps the six in one column, under the side buttons.
  MainWindowState.EditNumber = 10;
  Layout(7, 1000, 768);
  EXPECT_TRUE(c.Visible("EditKeyboardButton"));
  EXPECT_EQ(c.Bounds("ButtonPanel").Width, 75);
  EXPECT_EQ(c.Bounds("EditHelpButton").Top, c.Bounds("EditSketchButton").Top + 28);
  EXPECT_GE(c.Bounds("ButtonPanel").Top, kSideButtonsHeight);
}

TEST_F(ScreenModes, EditSidesFollowTheCurrentFilesAsymmetricMark) {
  auto& st = MainWindowState;
  // Starting from 2 shows that a side chosen earlier does not survive when there is no file to
  // edit.
  st.Display.EditSides = 2;
  Layout(7);
  EXPECT_EQ(st.Display.EditSides, 0);  // no file to edit
  st.GeoFile(1).Init(false);
  // GeoFile counts from 1. Both numbers have to be set before the layout takes file 1 as the one
  // being edited; the Init above supplies its record.
  st.nGeoFiles = st.nGeoFeature = 1;
  st.GeoFile(1).Geometry().Want_Asymmetric = true;
  Layout(7);
  // An asymmetric file moves the value only from 0 to 1. Once it is 1 or 2 the layout must leave
  // it alone, or each new layout would throw the user's side away. Removing the mark brings it
  // back to 0 whichever side was chosen.
  EXPECT_EQ(st.Display.EditSides, 1);
  st.Display.EditSides = 2;
  Layout(7);
  EXPECT_EQ(st.Display.EditSides, 2);  // a chosen side stays
  st.GeoFile(1).Geometry().Want_Asymmetric = false;
  Layout(7);
  EXPECT_EQ(st.Display.EditSides, 0);
}

TEST_F(ScreenModes, AssemblingHalvesTheGraphicsBetweenTwoPaintBoxes) {
  MainWindowState.EditNumber = 205;
  Layout(7, 1024, 768);
  const tBounds one = c.Bounds("PaintBox1"), two = c.Bounds("PaintBox2");
  EXPECT_TRUE(c.Visible("PaintBox2"));
  // The graphics area is 1024 - 24 = 1000 wide. Each picture gets half less 8, which is 492, and
  // the two with the gap of 16 fill it exactly: 492 + 16 + 492 = 1000.
  EXPECT_EQ(one.Width, 1000 / 2 - 8);
  EXPECT_EQ(two.Left, one.Right() + 16);
  EXPECT_EQ(two.Top, one.Top);
}

TEST_F(ScreenModes, ExtraEditViewsSplitTheEditGraphicsIntoThreeViews) {
  MainWindowState.ExtraEditViews = true;
  MainWindowState.EditNumber = 10;
  Layout(7, 1024, 768);
  EXPECT_TRUE(c.Visible("PlanViewPaintBox"));
  EXPECT_TRUE(c.Visible("SideViewPaintBox"));
  // The plan view takes the place directly under the editor, 8 pixels below it, while the side
  // view shares its top edge with PaintBox1.
  EXPECT_EQ(c.Bounds("PlanViewPaintBox").Top, c.Bounds("EditPanel").Bottom() + 8);
  EXPECT_EQ(c.Bounds("SideViewPaintBox").Top, c.Bounds("PaintBox1").Top);
  EXPECT_FALSE(c.Visible("MapPaintBox"));
}

TEST_F(ScreenModes, FixtureScreenShowsTheBallJointPanelOnlyForTheNewMethod) {
  // The order matters: method 2 comes after 1, so the panel must also disappear again and not
  // merely stay hidden from the start.
  for (int method : {0, 1, 2}) {
    MainWindowState.FixtureMethod = method;
    Layout(8);
    EXPECT_EQ(c.Visible("EditFixLBJPanel"), method == 1);
  }
}

TEST_F(ScreenModes, RotationPanelsFrameThePaintBoxWhileTheyAreOn) {
  MainWindowState.Display.Show3dRotations = true;
  Layout(4, 1200, 900);
  EXPECT_TRUE(c.Visible("View3dRollPanel"));
  const tBounds box = c.Bounds("PaintBox1"), roll = c.Bounds("View3dRollPanel");
  // The paint box begins exactly where the roll panel ends and directly under the scale panel. A
  // change in either panel's size therefore has to move the box too, or a gap or an overlap
  // appears.
  EXPECT_EQ(box.Left, roll.Right());
  EXPECT_EQ(box.Top, c.Bounds("View3dScalePanel").Bottom());
  MainWindowState.Display.Show3dRotations = false;
  Layout(4, 1200, 900);
  EXPECT_FALSE(c.Visible("View3dRollPanel"));
}

TEST_F(ScreenModes, KeyboardPanelCaptionsFollowTheComputeMode) {
  MainWindowState.RearActive = true;
  const struct {
    int mode;
    const char *ride, *roll, *pitch;
    bool rollVertical;
  } cases[] = {{1, "Ride", "Roll", "Pitch", false},
               {11, "Left", "Right", "Pitch", true},
               {19, "Ride", "Roll", "Pitch", true},
               {41, "Left", "Right", "Left2", true},
               {43, "Left", "Right", "Right2", true}};
  for (const auto& test : cases) {
    EXPECT_TRUE(PreparePanelCaptions(c, test.mode));
    EXPECT_EQ(c.Get("RideLabel").Caption, test.ride) << test.mode;
    EXPECT_EQ(c.Get("RollLabel").Caption, test.roll) << test.mode;
    EXPECT_EQ(c.Get("PitchLabel").Caption, test.pitch) << test.mode;
    EXPECT_EQ(c.Get("RollUpDown").Vertical, test.rollVertical) << test.mode;
    // The rear caption does not simply copy the front one: in mode 19 the front reads "Roll" while
    // the rear reads "Right". Of the modes tried here only mode 1 gives the rear "Roll".
    EXPECT_EQ(c.Get("RearRollLabel").Caption, test.mode == 1 ? "Roll" : "Right");
  }
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(ScreenModes, KeyboardPanelReportsModesItDoesNotKnow) {
  PreparePanelCaptions(c, 1);
  // An unknown mode returns false and leaves the captions of mode 1 standing. Mode 0 is reported
  // too but returns true, so the result alone does not tell a caller whether something was
  // reported.
  EXPECT_FALSE(PreparePanelCaptions(c, 25));
  EXPECT_EQ(c.Get("RideLabel").Caption, "Ride");
  EXPECT_TRUE(PreparePanelCaptions(c, 0));
  const auto shown = messages->Messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "RazOvuva  PreparePanel( 25 ) is not defined.");
  EXPECT_EQ(shown[1], "RazOvuva  PreparePanel has nPanel=0");
}

}  // namespace

namespace {

// Supplies one open geometry file with solved values, from which PreparePanel takes its starting
// numbers. EditScreens, in contrast, starts without a file, and a test there has to call OpenFile.
class KeyboardValues : public ::testing::Test {
protected:
  KeyboardValues() {
    auto& st = MainWindowState;
    st.GeoFile(1).Init(false);
    st.nGeoFiles = st.nGeoFeature = 1;
    auto& g = st.GeoFile(1).Geometry();
    g.Current_Ride = 1.0;
    g.Current_Roll = 2.0;
    // The two tracks differ on purpose: with equal ones a mix-up of the loaded and the unloaded
    // side would go unnoticed in the wheel travel.
    g.Track_Loaded = 60.0;
    g.Track_Unload = 62.0;
  }
  tFormControls c;
  tMainWindowHooks hooks;
  platform::ScopedScriptedMessages messages;
};

TEST_F(KeyboardValues, WheelTravelStartsFromTheSolvedRideAndRoll) {
  EXPECT_TRUE(PreparePanel(c, 16, true, hooks));
  // Current_Roll is in degrees, while std::tan takes radians.
  const double tanRoll = std::tan(2.0 * std::numbers::pi / 180.0);
  // Each wheel moves by the ride plus or minus the roll's tangent times half a track: 31 is half
  // of Track_Unload, 30 half of Track_Loaded. With tan 2° = 0.03492 the first value is 1 + 1.0825
  // = 2.0825 and the second 1 - 1.0476 = -0.0476. In this mode Ride and Roll thus hold two wheel
  // travels, not a ride and an angle.
  EXPECT_NEAR(MainWindowState.Compute.Ride, 1.0 + tanRoll * 31.0, 1e-12);
  EXPECT_NEAR(MainWindowState.Compute.Roll, 1.0 - tanRoll * 30.0, 1e-12);
  EXPECT_EQ(c.Get("KeyboardProblemLabel").Caption, "Wheel Travel");
  EXPECT_TRUE(MainWindowState.EditsLive);
}

TEST_F(KeyboardValues, UnknownModesAndRequestsWithoutValuesTakeNothing) {
  // 7.0 differs from the file's ride of 1.0 and from any wheel travel computed from it, so a value
  // taken by mistake would show.
  MainWindowState.Compute.Ride = 7.0;
  EXPECT_FALSE(PreparePanel(c, 25, true, hooks));
  // With the third argument false no values are asked for: the result is false as for an unknown
  // mode, but without a report. That is why the log below holds the message for 25 alone.
  EXPECT_FALSE(PreparePanel(c, 16, false, hooks));
  EXPECT_EQ(MainWindowState.Compute.Ride, 7.0);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  PreparePanel( 25 ) is not defined."});
}

TEST_F(KeyboardValues, ARearFileCannotAnswerSteeringByTheWheel) {
  MainWindowState.nRearFiles = MainWindowState.nRearFeature = 1;
  // The request still counts as answered: the result is true, and the message tells the user why
  // the rear values did not move.
  EXPECT_TRUE(PreparePanel(c, 21, true, hooks));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"A rear file is not steered: its values stay as they are."});
}

}  // namespace

namespace {

class EditScreens : public ::testing::Test {
protected:
  void Layout(int mode, int W = 1024, int H = 768) { LayoutScreenMode(c, mode, W, H, hooks); }
  // Makes file 1 the open, current file without reading one from disk. The returned reference
  // points into MainWindowState, so a test can change the geometry between two layouts and the
  // next layout sees it.
  TSuspensionGeometryRecord& OpenFile() {
    auto& st = MainWindowState;
    st.GeoFile(1).Init(false);
    st.nGeoFiles = st.nGeoFeature = 1;
    return st.GeoFile(1).Geometry();
  }
  tFormControls c;
  tMainWindowHooks hooks;
  platform::ScopedScriptedMessages messages;
};

TEST_F(EditScreens, EnteringTheEditorRearmsTheDesignSlider) {
  auto& st = MainWindowState;
  // Without a file the layout would report that one has to be opened, and the check for an empty
  // log at the end would fail.
  OpenFile();
  // The values are given by position: FirstChange, Base, Scale, ChangeCount. All differ from a
  // freshly armed slider, so a field that is reset can be told from one that is kept.
  st.DesignSlider = {false, 2.5, 4.0, 17};
  Layout(7);
  EXPECT_TRUE(st.DesignSlider.FirstChange);
  EXPECT_EQ(st.DesignSlider.ChangeCount, 0);
  // Its base and scale stay for the next change.
  EXPECT_EQ(st.DesignSlider.Base, 2.5);
  EXPECT_EQ(st.DesignSlider.Scale, 4.0);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(EditScreens, EnteringTheEditorWithoutAFileSaysSo) {
  Layout(7);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You must OPEN a Geometry file before editing."});
  // The missing file is a notice, not a refusal: the editor is laid out all the same, unlike the
  // modes that are turned down.
  EXPECT_TRUE(c.Visible("EditPanel"));
}

TEST_F(EditScreens, EnteringGraphEditClearsTheSelectionAndTakesTheSmartScaling) {
  auto& d = MainWindowState.Display;
  d.GraphEditPoint = 12;
  d.GraphEditCompanion = 112;
  d.GraphEditFactor = 2.0;
  d.SmartScaling = true;
  Layout(10);
  // -1 means that no point is selected, and the companion has to be cleared with its point. The
  // factor returns to the neutral 1.0. The smart scaling goes the other way: the state is kept and
  // copied into the check box.
  EXPECT_EQ(d.GraphEditPoint, -1);
  EXPECT_EQ(d.GraphEditCompanion, -1);
  EXPECT_EQ(d.GraphEditFactor, 1.0);
  EXPECT_TRUE(c.Get("GraphEditSmartCheckBox").Checked);
  EXPECT_EQ(c.Get("GraphEditComboBox").Caption, "Select edit variable");
}

TEST_F(EditScreens, ATruckArmAxleHasNoLowerLinkControls) {
  auto& g = OpenFile();
  MainWindowState.EditNumber = 221;
  // The truck arm comes first, so the second pass proves that the lower link controls return once
  // the mark is removed. The upper link stays in both cases.
  for (bool truckArm : {true, false}) {
    g.Truckarm_Type = truckArm;
    Layout(7);
    ASSERT_TRUE(c.Visible("AssembleRearaxlePanel"));
    for (const char* name : {"AssembleLowerRightRadioGroup", "AssembleLowerLeftEdit", "AssembleRightIndexLabel",
                             "AssembleLeftIndexEdit"})
      EXPECT_EQ(c.Visible(name), !truckArm) << name;
    EXPECT_TRUE(c.Visible("AssembleUpperLeftRadioGroup"));
  }
}

TEST_F(EditScreens, RotationPanelsSizeTheirBarsAndButtonsToTheGraphics) {
  MainWindowState.Display.Show3dRotations = true;
  // A graphics area 1000 wide and 600 high with nothing beside it: gw = 1000.
  LayoutDataPanels(c, {8, 40, 1000, 600, false}, hooks);
  const tBounds turnPanel = c.Bounds("View3dTurnPanel"), spinPanel = c.Bounds("View3dSpinPanel");
  const tBounds turnRight = c.Bounds("View3dTurnRightButton"), spinCCW = c.Bounds("View3dSpinCCWButton");
  EXPECT_EQ(turnRight.Right(), turnPanel.Width);
  EXPECT_EQ(spinCCW.Bottom(), spinPanel.Height);
  const tBounds roll = c.Bounds("View3dRollScrollBar"), turn = c.Bounds("View3dTurnScrollBar");
  const tBounds spin = c.Bounds("View3dSpinScrollBar"), scale = c.Bounds("View3dScaleScrollBar");
  // Each bar fills its panel: it reaches near the panel's far end and stays inside.
  const tBounds rollPanel = c.Bounds("View3dRollPanel");
  EXPECT_LE(roll.Bottom(), rollPanel.Height);
  // Together with the line before, this allows the bar to end at most 9 pixels above its panel's
  // foot, so a bar left at a fixed design size would fail.
  EXPECT_GT(roll.Bottom(), rollPanel.Height - 10);
  EXPECT_GT(turn.Width, 800);
  EXPECT_GT(spin.Height, 400);
  // Each bar lies between its step buttons; the scale bar leaves room for the "Left mouse" choice.
  EXPECT_LE(c.Bounds("View3dTurnLeftButton").Right(), turn.Left);
  EXPECT_LE(turn.Right(), turnRight.Left);
  EXPECT_LE(c.Bounds("View3dSpinCWButton").Bottom(), spin.Top);
  EXPECT_LE(spin.Bottom(), spinCCW.Top);
  const tBounds mouse = c.Bounds("View3dScaleRadioGroup"), scalePanel = c.Bounds("View3dScalePanel");
  EXPECT_LE(c.Bounds("View3dResetButton").Right(), scale.Left);
  EXPECT_LT(scale.Right(), mouse.Left);
  EXPECT_LE(mouse.Right(), scalePanel.Width);
  EXPECT_GT(scale.Width, 500);
}

TEST_F(EditScreens, MouseAndViewControlBarsFollowTheDataWidth) {
  auto& st = MainWindowState;
  st.MouseControlOn = true;
  LayoutDataPanels(c, {8, 40, 1000, 700, false}, hooks);
  // The graphics take 800 of the 1000 and 8 stay between, which leaves dw = 192. The column starts
  // at 8 + 800 + 8 = 816, and the mouse panel is a square of that width.
  const int dw = 1000 - 800 - 8;
  EXPECT_EQ(c.Bounds("MouseControlPanel"), (tBounds{816, 40, dw, dw}));
  EXPECT_EQ(c.Bounds("MouseRideScrollBar").Height, dw - 24);
  EXPECT_EQ(c.Bounds("MouseRollScrollBar").Top, dw - 17);
  EXPECT_EQ(c.Bounds("MouseRollScrollBar").Width, dw - 24);
  // The view's bars frame its paint box on every side.
  const tBounds box = c.Bounds("ViewControlPaintBox");
  // The view's box is inset by 40 on either side: 192 - 80 = 112 wide and high. The bars sit in
  // that margin, so its size and theirs have to change together.
  EXPECT_EQ(box, (tBounds{40, 248, dw - 80, dw - 80}));
  EXPECT_EQ(c.Bounds("ViewTurnPanel").Top, box.Bottom());
  EXPECT_EQ(c.Bounds("ViewSpinPanel").Left, box.Right());
  EXPECT_EQ(c.Bounds("ViewRollPanel").Right(), box.Left);
  EXPECT_EQ(c.Bounds("ViewScalePanel").Bottom(), box.Top);
  for (const char* bar : {"ViewRollScrollBar", "ViewSpinScrollBar"}) EXPECT_EQ(c.Bounds(bar).Height, dw - 80) << bar;
  for (const char* bar : {"ViewTurnScrollBar", "ViewScaleScrollBar"}) EXPECT_EQ(c.Bounds(bar).Width, dw - 80) << bar;
  // The data panel and the buttons stand above the scale bar, the buttons side by side below the data.
  const int scaleTop = c.Bounds("ViewScalePanel").Top;
  const tBounds data = c.Bounds("ViewControlDataPanel");
  EXPECT_LE(data.Bottom(), scaleTop);
  // Holds the right edge of the button before, so each button must start where the last one ended
  // or further right.
  int right = 0;
  for (const char* button : {"ViewControlUpdateButton", "ViewControlApplyButton", "ViewControlDebugButton"}) {
    const tBounds b = c.Bounds(button);
    EXPECT_GE(b.Top, data.Bottom()) << button;
    EXPECT_LE(b.Bottom(), scaleTop) << button;
    EXPECT_GE(b.Left, right) << button;
    right = b.Right();
  }
  EXPECT_FALSE(st.MouseButtonDown);
}

// The data column stacks its panels from the top, each under the one before it: where
// the column is too low for them all, the control panels' pictures give up room first,
// then what still finds none is left out, the data panel first; nothing reaches past the
// graphics' foot. Its width is at least what the texts of its panels need.
TEST_F(EditScreens, TheDataColumnStacksItsPanelsAndLeavesOutWhatFindsNoRoom) {
  auto& st = MainWindowState;
  st.MouseControlOn = true;
  st.SpotEditing = true;
  st.CurrentDataPanels = 3;
  // Walks the panels in their order from the top, passing over those left out, and checks that
  // each starts no higher than the last visible one ended. The order given has to be the column's
  // own, or panels that are placed correctly would fail.
  const auto stacked = [this](std::vector<const char*> order, int foot) {
    int top = 0;
    for (const char* name : order) {
      if (!c.Visible(name)) continue;
      EXPECT_GE(c.Bounds(name).Top, top) << name;
      top = c.Bounds(name).Bottom();
    }
    EXPECT_LE(top, foot);
  };
  const std::vector<const char*> column{"SpotEditPanel", "MouseControlPanel", "ViewControlPanel", "DataPanel"};
  for (const int height : {1200, 900, 520, 300}) {
    SCOPED_TRACE(height);
    LayoutDataPanels(c, {8, 40, 1000, height, false}, hooks);
    stacked(column, 40 + height);
    if (c.Visible("DataPanel")) {
      // The data panel is either left out or given at least 64 + 80 + 72 = 216 pixels for its
      // three graphs; it is not squeezed below that.
      EXPECT_GE(c.Bounds("DataPanel").Height, 64 + 2 * 40 + 3 * 24);
    }
  }
  // Room for everything: the pictures at their whole size.
  LayoutDataPanels(c, {8, 40, 1000, 1200, false}, hooks);
  const int dw = c.Bounds("MouseControlPanel").Width;  // the spot edit panel's width
  EXPECT_EQ(c.Bounds("MouseControlPanel").Height, dw);
  EXPECT_TRUE(c.Visible("DataPanel"));
  // Short of room: the pictures give up room before the data panel goes.
  LayoutDataPanels(c, {8, 40, 1000, 900, false}, hooks);
  // Width and height part here: the column keeps its width dw while the picture gets lower, and
  // this is what makes room for the data panel.
  EXPECT_LT(c.Bounds("MouseControlPanel").Height, dw);
  EXPECT_TRUE(c.Visible("DataPanel"));
  LayoutDataPanels(c, {8, 40, 1000, 300, false}, hooks);
  EXPECT_FALSE(c.Visible("DataPanel"));
  EXPECT_TRUE(c.Visible("SpotEditPanel"));
  // Texts wider than the share of the data: the column takes their width.
  c["DataPanel"].LeastWidth = 300;
  LayoutDataPanels(c, {8, 40, 1000, 1000, false}, hooks);
  EXPECT_EQ(c.Bounds("DataPanel").Width, 300);
  EXPECT_EQ(c.Bounds("PaintBox1").Width, 1000 - 8 - 300);
}

// The map boxes stand in the data column's place only while the data is not shown there;
// the map's buttons end the 3-D panel's row before them.
TEST_F(EditScreens, TheMapBoxesGiveWayToTheDataColumnAndTheMapButtonsToNothing) {
  auto& st = MainWindowState;
  st.MapOpen = true;
  st.Show3dPanel = true;
  LayoutScreenMode(c, 4, 1280, 1024, hooks);
  EXPECT_TRUE(c.Visible("MapPaintBox"));
  EXPECT_LE(c.Bounds("View3dPanel").Right(), c.Bounds("MapPanel").Left);
  // One data graph is enough to take the map boxes' place although MapOpen stays set. MapPanel,
  // which holds the buttons, stays visible, so the 3-D panel must still end before it.
  st.CurrentDataPanels = 1;
  LayoutScreenMode(c, 4, 1280, 1024, hooks);
  EXPECT_FALSE(c.Visible("MapPaintBox"));
  EXPECT_TRUE(c.Visible("DataPanel"));
  EXPECT_TRUE(c.Visible("MapPanel"));
  EXPECT_LE(c.Bounds("View3dPanel").Right(), c.Bounds("MapPanel").Left);
}

// A table of values as high as the window leaves the graphics their least height; the
// progress bar stands under the narrow 3-D panel's two rows.
TEST_F(EditScreens, ATallTableLeavesTheGraphicsRoomAndTheProgressBarStandsUnderThe3DPanel) {
  auto& st = MainWindowState;
  st.Display.TableShown = true;
  // By the rule of the table's own height plus 66, a table of 700 in a window of 760 would start
  // at -6. It therefore has to give way for the graphics to keep their 64 pixels.
  st.Display.TableHeight = 700;
  st.Show3dPanel = true;
  st.ShowProgressBar = true;
  LayoutScreenMode(c, 4, 900, 760, hooks);
  EXPECT_GE(c.Bounds("PaintBox1").Height, 64);
  EXPECT_LE(c.Bounds("View3dPanel").Bottom(), c.Bounds("ProgressBar1").Top);
  EXPECT_LE(c.Bounds("ProgressBar1").Bottom(), c.Bounds("TablePanel").Top);
}

// The rotation panels frame one picture: a second file's picture beside or under it, and
// the fixture screen, leave them out; the graph edit takes the editor's place.
TEST_F(EditScreens, TheRotationPanelsFrameOnlyAPictureOfTheirOwn) {
  auto& st = MainWindowState;
  OpenFile();
  st.Display.Show3dRotations = true;
  LayoutScreenMode(c, 4, 1280, 1024, hooks);
  EXPECT_TRUE(c.Visible("View3dSpinPanel"));
  // A rear file brings a second picture, and one set of rotation panels cannot frame two.
  // Show3dRotations stays set throughout, so the panels are left out by the layout and not by the
  // user's switch.
  st.nRearFiles = 1;
  LayoutScreenMode(c, 4, 1280, 1024, hooks);
  EXPECT_FALSE(c.Visible("View3dSpinPanel"));
  LayoutScreenMode(c, 7, 1280, 1024, hooks);
  EXPECT_TRUE(c.Visible("PaintBox2"));
  EXPECT_FALSE(c.Visible("View3dSpinPanel"));
  st.nRearFiles = 0;
  st.MouseControlOn = true;
  // The compute screen comes first so that the mouse and view panels have been laid out before the
  // fixture screen has to remove them.
  LayoutScreenMode(c, 4, 1280, 1024, hooks);
  LayoutScreenMode(c, 8, 1280, 1024, hooks);
  for (const char* name : {"View3dSpinPanel", "MouseControlPanel", "ViewControlPanel"}) EXPECT_FALSE(c.Visible(name)) << name;
  LayoutScreenMode(c, 7, 1280, 1024, hooks);
  LayoutScreenMode(c, 10, 1280, 1024, hooks);
  EXPECT_TRUE(c.Visible("GraphEditPanel"));
  EXPECT_FALSE(c.Visible("EditPanel"));
  LayoutScreenMode(c, 10, 900, 1024, hooks);
  EXPECT_LE(c.Bounds("GraphEditPanel").Right(), 900 - 16);
}

// An assemble panel whose controls need more room than the rows leave beside them stands
// under the rows, across the editor, which grows to hold it above the part buttons.
TEST_F(EditScreens, AnAssemblePanelTooWideBesideTheRowsStandsUnderThem) {
  OpenFile();
  MainWindowState.EditNumber = 201;
  for (const int W : {1280, 900}) {
    SCOPED_TRACE(W);
    // LeastWidth and LeastHeight stand for the room the panel's controls need. They have to be set
    // before the layout, which reads them to choose between beside and under.
    c["AssembleDoubleAAPanel"].LeastWidth = 400;
    c["AssembleDoubleAAPanel"].LeastHeight = 300;
    LayoutScreenMode(c, 7, W, 1024, hooks);
    const tBounds rows = c.Bounds("LabelPanel"), panel = c.Bounds("AssembleDoubleAAPanel");
    const tBounds edit = c.Bounds("EditPanel");
    EXPECT_GE(panel.Width, 400);
    EXPECT_GE(panel.Height, 300);
    if (W >= kWideEditWindow) {
      EXPECT_EQ(panel.Top, rows.Top);  // beside the rows
      EXPECT_GT(panel.Left, rows.Right());
    } else {
      EXPECT_GT(panel.Top, rows.Bottom());  // under them
    }
    EXPECT_LE(panel.Right(), edit.Width);
    // The editor has to grow with the panel: at least 300 pixels of panel and the part buttons'
    // row below it must fit, in the narrow window in addition to the rows above.
    EXPECT_LE(panel.Bottom(), edit.Height - kPartButtonRow);
  }
}

}  // namespace
