// The menu state as a function of the program's state: the open front and rear files,
// the current file's kind, the compute mode, the 3-D view and the user views.

#include <gtest/gtest.h>

#include "geometry/geometry_record.h"
#include "mainwindow/shell/menu_state.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"

namespace {

// Each test writes the program's global state directly, runs the menu rules over a recorded set of
// items, then reads captions, ticks and visibility back from that set. The rules do not follow the
// state by themselves, so every change needs another Prepare before its effect can be read.
class MenuState : public ::testing::Test {
protected:
  // Opens front files named car1.gem, car2.gem ...; the last one is current.
  void OpenFronts(int n) {
    auto& st = MainWindowState;
    // File numbers count from 1, as GeoFile takes them. With n of 0 the loop is skipped and the
    // counts below are 0, which stands for no open file.
    for (int k = 1; k <= n; ++k) {
      st.GeoFile(k).Init(false);
      st.GeoFile(k).Geometry().Suspension_File_Name = "car" + std::to_string(k) + ".gem";
    }
    // The count and the current file are set together, so the current file is the highest numbered
    // one. A test that needs them apart has to set nGeoFeature itself.
    st.nGeoFiles = st.nGeoFeature = n;
  }
  // Needs a current file, so OpenFronts comes first with at least one file.
  TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
  // Runs the rules for all the items, whichever name is given; the name just picks the item
  // returned. The window is taken as 1024 by 768 and the picture as 800 by 500, so a test of other
  // sizes calls PrepareMenus itself.
  const platform::MenuItem& Prepare(const char* name) {
    PrepareMenus(items, {1024, 768, false, 800, 500});
    return items.Item(name);
  }
  platform::MenuItem& Item(const char* name) { return items.Item(name); }

  // Kept through the whole test, so a second Prepare works on items that still hold the first
  // one's result. That shows whether a rule also takes back what it set before.
  tRecordedMenuItems items;
  platform::ScopedScriptedMessages messages;
};

TEST_F(MenuState, FileCountDecidesCaptionsAndWhichItemsShow) {
  struct tCase {
    int files;
    std::string caption, save;
    bool closeShown, closeEnabled, closeMany, pickFile;
    // The last file has a close item of its own, so n files show n - 1 of these: three files give
    // true, true, false, false.
    std::vector<bool> closeMiddle;  // 1st to 4th
  };
  const tCase cases[] = {
      {0, "Tarvix3 Suspension Geometry program  by Kestrel Motorsport Engineering", "&Save", true, false, false,
       false, {false, false, false, false}},
      {1, "Tarvix3: car1.gem", "&Save  car1.gem", true, true, false, false, {false, false, false, false}},
      {2, "Tarvix3: car2.gem and one other", "&Save  car2.gem", false, true, true, true, {true, false, false, false}},
      {3, "Tarvix3: car3.gem and 2 others", "&Save  car3.gem", false, true, true, true, {true, true, false, false}},
  };
  for (const tCase& test : cases) {
    // The state starts afresh for each row but the recorded items do not, so each row must also
    // undo what the row before it left.
    MainWindowState.Reset();
    OpenFronts(test.files);
    Prepare("FilesSaveMenu");
    EXPECT_EQ(MainWindowCaption(), test.caption);
    EXPECT_EQ(Item("FilesSaveMenu").Caption(), test.save);
    EXPECT_EQ(Item("FilesSaveMenu").Enabled(), test.files > 0);
    EXPECT_EQ(Item("FilesCloseMenu").Visible(), test.closeShown) << test.files;
    // With two or more files the single Close item is hidden and its enabled state is left open;
    // the closeEnabled value of those rows is not read.
    if (test.closeShown) {
      EXPECT_EQ(Item("FilesCloseMenu").Enabled(), test.closeEnabled) << test.files;
    }
    EXPECT_EQ(Item("FilesCloseManyMenu").Visible(), test.closeMany) << test.files;
    EXPECT_EQ(Item("EditPickFile").Visible(), test.pickFile) << test.files;
    const char* middles[] = {"FilesCloseFirstMenu", "FilesCloseSecondMenu", "FilesCloseThirdMenu",
                             "FilesCloseFourthMenu"};
    // The two numbers print side by side on a failure: "31" means three files and index 1, the
    // Close 2nd item.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Item(middles[k]).Visible(), test.closeMiddle[k]) << test.files << k;
    for (const char* menu : {"EditSubMenu", "PartsSubMenu", "ComputeSubMenu", "View3dSubMenu", "TableSubMenu"})
      EXPECT_EQ(Item(menu).Enabled(), test.files > 0) << menu;
    EXPECT_EQ(Item("UtilityInitialOptions").Enabled(), test.files == 0);
    // Places up to the file count show, and the tick sits on the current file. With three files,
    // places 1 to 3 show and 3 is ticked; with none, nothing shows or is ticked.
    for (int k = 1; k <= 5; ++k) {
      auto& pick = Item(("PickFilePopupCase" + std::to_string(k)).c_str());
      EXPECT_EQ(pick.Visible(), k <= test.files);
      EXPECT_EQ(pick.Checked(), k == test.files);
    }
  }
  // These read what the last row left, three open files with car3.gem current, so they depend on
  // that row staying last.
  EXPECT_EQ(Item("FilesCloseSecondMenu").Caption(), "Close &2nd file: car2.gem");
  EXPECT_EQ(Item("FilesCloseLastMenu").Caption(), "Close &Last file: car3.gem");
  EXPECT_EQ(Item("EditPickFile2").Caption(), "&2 car2.gem");
}

TEST_F(MenuState, RearFilesHaveTheirOwnSaveAndCloseItems) {
  auto& st = MainWindowState;
  OpenFronts(1);
  Prepare("GeoRearSaveMenu");
  EXPECT_EQ(Item("GeoRearSaveMenu").Caption(), "&Save");
  EXPECT_FALSE(Item("GeoRearSaveMenu").Enabled());
  for (int k : {1, 2}) {
    st.RearFile(k).Init(false);
    st.RearFile(k).Geometry().Suspension_File_Name = "rear" + std::to_string(k) + ".gem";
  }
  st.nRearFiles = 2;
  // The current rear file differs from the last one on purpose: Save must name rear1.gem, the
  // current file, while Close Last must name rear2.gem, the highest numbered.
  st.nRearFeature = 1;
  Prepare("GeoRearSaveMenu");
  EXPECT_EQ(Item("GeoRearSaveMenu").Caption(), "&Save  rear1.gem");
  EXPECT_TRUE(Item("GeoRearPrintMenu").Enabled());
  EXPECT_TRUE(Item("GeoRearEditMenu").Visible());
  EXPECT_FALSE(Item("GeoRearCloseMenu").Visible());
  EXPECT_EQ(Item("GeoRearCloseLastMenu").Caption(), "Close &Last file: rear2.gem");
  // The front menus are untouched by the rear files.
  EXPECT_TRUE(Item("FilesCloseMenu").Visible());
}

TEST_F(MenuState, ComputeModeChecksItsItems) {
  OpenFronts(1);
  const struct {
    int mode;
    std::vector<const char*> checked;
  } cases[] = {{-1, {}},
               {1, {"ComputeKeyboardMenu"}},
               {11, {"ComputeSpringMenu"}},
               {15, {"ComputeLoadMenu"}},
               {16, {"ComputeWheelTravelMenu"}},
               {18, {"ComputeRideRollTireMenu"}},
               {21, {"ComputeSteeringWheelMenu"}},
               {41, {"ComputeThreeClearsMenu", "Compute3clearLeftMenu"}},
               {42, {"ComputeThreeClearsMenu", "Compute3clearRightMenu"}},
               {43, {"ComputeThreeClearsMenu", "Compute3clearRightMenu", "ComputeClearFrontRearMenu"}}};
  // Holds items that no row ticks too, such as ComputeShockMenu, so that a tick appearing in the
  // wrong place fails.
  const char* all[] = {"ComputeKeyboardMenu",     "ComputeSpringMenu",        "ComputeShockMenu",
                       "ComputeDataPotMenu",      "ComputeClearanceMenu",     "ComputeLoadMenu",
                       "ComputeWheelTravelMenu",  "ComputeSteeringShockMenu", "ComputeRideRollTireMenu",
                       "ComputeWattsLinkMenu",    "ComputeSteeringWheelMenu", "ComputeThreeClearsMenu",
                       "Compute3clearLeftMenu",   "Compute3clearRightMenu",   "ComputeClearFrontRearMenu",
                       "ComputeCompoundMenu"};
  for (const auto& test : cases) {
    MainWindowState.Compute.CurrentCompute = test.mode;
    Prepare("ComputeKeyboardMenu");
    for (const char* name : all) {
      bool expected = false;
      // One side is made a std::string so that the text is compared; two bare const char pointers
      // would compare addresses.
      for (const char* checked : test.checked) expected = expected || std::string(checked) == name;
      EXPECT_EQ(Item(name).Checked(), expected) << test.mode << " " << name;
    }
  }
}

TEST_F(MenuState, KindOfTheCurrentFileEnablesItsEditItems) {
  OpenFronts(1);
  Prepare("EditHalfshaft");
  EXPECT_EQ(Item("EditHalfshaft").Caption(), "&Halfshaft");
  EXPECT_FALSE(Item("EditRearaxle").Enabled());
  EXPECT_TRUE(Item("EditPartsAALower").Enabled());
  EXPECT_TRUE(Item("EditPartsSpringBothMenu").Visible());
  // The same open file changes kind here, so the next Prepare must turn items off as well as on. H
  // stays the access key while the caption goes from Halfshaft to Driveshaft.
  Current().RearAxle_Type = true;
  Current().Want_Asymmetric = true;
  Prepare("EditHalfshaft");
  EXPECT_EQ(Item("EditHalfshaft").Caption(), "Drives&haft");
  EXPECT_TRUE(Item("EditRearaxle").Enabled());
  EXPECT_FALSE(Item("EditSuspension").Enabled());
  EXPECT_FALSE(Item("EditPartsAALower").Enabled());
  EXPECT_TRUE(Item("EditPartsRearLowerLinkRightMenu").Visible());
  EXPECT_FALSE(Item("EditPartsSpringBothMenu").Visible());
  EXPECT_TRUE(Item("EditWheelCalculatorRight").Visible());
  EXPECT_TRUE(Item("BuildFixtureRightMenu").Visible());
  EXPECT_FALSE(Item("BuildFixtureBothMenu").Visible());
}

// No file is opened, so the rules must manage without a current geometry. The items for both sides
// stay in use, as for a symmetric car, and the one for an asymmetric setup is disabled.
TEST_F(MenuState, WithoutACurrentFileTheBuildItemsTakeTheirSafeState) {
  Prepare("BuildFixtureBothMenu");
  EXPECT_FALSE(Item("BuildFixtureBothMenu").Enabled());
  EXPECT_FALSE(Item("BuildSetupAsymMenu").Enabled());
  EXPECT_TRUE(Item("BuildSetupBothMenu").Enabled());
  EXPECT_TRUE(Item("EditWheelCalculatorBoth").Visible());
  EXPECT_FALSE(Item("EditWheelCalculatorLeft").Visible());
}

TEST_F(MenuState, ThreeDViewItemsAreCheckedOnlyAtTheHomeCentre) {
  auto& v = MainWindowState.View;
  v.Elevation = v.Rotation = 0;
  v.ViewScale = 0.5;
  Prepare("View3dRearView");
  EXPECT_TRUE(Item("View3dRearView").Checked());
  EXPECT_FALSE(Item("View3dStandardView").Checked());
  // The angles stay at 0, so the scale alone brings the tick to the standard view: 0.5 leaves it
  // off and 0.8 sets it.
  v.ViewScale = 0.8;
  Prepare("View3dRearView");
  EXPECT_TRUE(Item("View3dStandardView").Checked());
  // A shift of 0.01 with angles and scale unchanged is enough to take the tick away.
  v.ViewXcenter = 0.01;
  Prepare("View3dRearView");
  EXPECT_FALSE(Item("View3dRearView").Checked());
  v.ViewXcenter = 0;
  v.Elevation = 20;
  // A hair off a round 30, and the item must still be ticked; a rule that compared the rotation
  // exactly with 30 would fail here.
  v.Rotation = 30.0005;
  Prepare("View3dRearView");
  EXPECT_TRUE(Item("View3dOffsetView").Checked());
  EXPECT_FALSE(Item("View3dRearView").Checked());
}

TEST_F(MenuState, UserViewsShowTheTextBeforeTheirBar) {
  auto& views = MainWindowSettings.UserView;
  // Run before any view is named: the marker is hidden now and must appear once a view has a name
  // to show.
  Prepare("View3dMarker5");
  EXPECT_FALSE(Item("View3dMarker5").Visible());
  views[0] = "Ride|0|0|12";
  // Nothing stands before the bar, so the second item stays hidden although its setting is not
  // empty. The array counts from 0 and the items from 1.
  views[1] = "|hidden";
  Prepare("View3dUser1");
  EXPECT_TRUE(Item("View3dUser1").Visible());
  EXPECT_EQ(Item("View3dUser1").Caption(), "&1 Ride");
  EXPECT_FALSE(Item("View3dUser2").Visible());
  EXPECT_FALSE(Item("View3dUser3").Visible());
  EXPECT_TRUE(Item("View3dMarker5").Visible());
}

TEST_F(MenuState, DataGraphsAndPathDecideTheirItems) {
  auto& st = MainWindowState;
  st.CurrentDataPanels = 2;
  st.PathOpen = true;
  st.Display.PathFileName = "lap.pth";
  Prepare("GraphSetScale2menu");
  EXPECT_TRUE(Item("GraphSetScale2menu").Enabled());
  EXPECT_FALSE(Item("GraphSetScale3menu").Enabled());
  EXPECT_TRUE(Item("ViewScreenData2").Checked());
  EXPECT_TRUE(Item("GraphData2menu").Checked());
  EXPECT_FALSE(Item("ViewScreenPrintData3menu").Enabled());
  EXPECT_EQ(Item("ReportEditPathMenu").Caption(), "&Edit lap.pth");
  EXPECT_TRUE(Item("NextButton").Enabled());
  EXPECT_TRUE(Item("PathComboBox").Enabled());
  // The path's file name is left in place, so the flag alone must disable the button and the box.
  st.PathOpen = false;
  Prepare("NextButton");
  EXPECT_FALSE(Item("NextButton").Enabled());
  EXPECT_FALSE(Item("PathComboBox").Enabled());
}

TEST_F(MenuState, UtilityItemsShowSettingsAndTheWindowSize) {
  MainWindowState.AnimationDelay = 50;
  // A little under 1024 by 768 on purpose: the size item must still be ticked, while the caption
  // gives the exact 1020 by 750.
  PrepareMenus(items, {1020, 750, false, 600, 400});
  EXPECT_TRUE(Item("UtilityFormSize1024").Checked());
  EXPECT_FALSE(Item("UtilityFormSize800").Checked());
  EXPECT_TRUE(Item("UtilityFormSizeNormal").Checked());
  EXPECT_EQ(Item("UtilityFormSizeShowSize").Caption(), "&Show size 1020 by 750");
  EXPECT_EQ(Item("UtilityFormSizePaintBox1").Caption(), "Picture 600 by 400 pixels");
  EXPECT_TRUE(Item("UtilityAnimationDelayNone").Checked());
  EXPECT_TRUE(Item("UtilityUnitsStandardMenu").Checked());
  EXPECT_FALSE(Item("UtilityUnitsMetricMenu").Checked());
}

TEST_F(MenuState, FixedVisibilityHidesTheUnusedItems) {
  SetMenuVisibility(items);
  EXPECT_FALSE(Item("VehicleSubMenu").Visible());
  EXPECT_FALSE(Item("UtilityErrorWarningLevel5menu").Visible());
  EXPECT_TRUE(Item("HelpHistory2013menu").Visible());
  EXPECT_TRUE(Item("ComputeVehicleDynamicsMenu").Visible());
}

}  // namespace

namespace {

TEST_F(MenuState, RecentListsShowTheirNamesAndHideEmptyPlaces) {
  auto& paths = MainWindowState.RecentFiles.PathFiles;
  paths.AddFilename("lap.pth", false);
  paths.AddFilename("hill.pth", true);
  ShowRecentLists(items);
  int shown = 0;
  // Adds up the visible places of all nine, so two names must give exactly 2 and the empty places
  // must be hidden.
  for (int k = 1; k <= 9; ++k) shown += Item(("PathUsed" + std::to_string(k) + "menu").c_str()).Visible();
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(Item("LoadUsed1Menu").Visible());
  EXPECT_FALSE(Item("MapReUsed9menu").Visible());
}

}  // namespace

namespace {

TEST_F(MenuState, DataRearAndTableListsShowInTheirOwnItems) {
  auto& lists = MainWindowState.RecentFiles;
  lists.DataFiles.AddFilename("run7.vmd", false);
  lists.GeoRear.AddFilename("rear.gem", false);
  // The later name takes the first place, which is why the table below expects rear2.gem at number
  // 1.
  lists.GeoRear.AddFilename("rear2.gem", false);
  lists.Table.AddFilename("design.tbl", false);
  lists.QTable.AddFilename("quick.tbq", false);
  ShowRecentLists(items);
  // An item's name is prefix, number and suffix, as in GeoRearUsed1menu. The one design table is
  // expected in two menus, under ViewTableDesignFile and TableDesignUsed.
  const struct {
    const char *prefix, *suffix;
    int shown;
    std::string first;
  } cases[] = {{"NewMapUsed", "", 1, "&1 run7.vmd"},
               {"GeoRearUsed", "menu", 2, "&1 rear2.gem"},
               {"ViewTableDesignFile", "", 1, "&1 design.tbl"},
               {"TableDesignUsed", "menu", 1, "&1 design.tbl"},
               {"TableQuickUsed", "menu", 1, "&1 quick.tbq"}};
  for (const auto& test : cases) {
    int shown = 0;
    for (int k = 1; k <= 9; ++k) shown += Item((test.prefix + std::to_string(k) + test.suffix).c_str()).Visible();
    EXPECT_EQ(shown, test.shown) << test.prefix;
    // The "1" has to be a std::string, since two character pointers cannot be added; above,
    // std::to_string does the same service.
    EXPECT_EQ(Item((test.prefix + std::string("1") + test.suffix).c_str()).Caption(), test.first) << test.prefix;
  }
}

TEST(EditFileGuard, RefusesWithoutAFileAndForAnInvalidCurrentFile) {
  platform::ScopedScriptedMessages messages;
  auto& st = MainWindowState;
  // The feature is tried above the count (3 of 2) and below 1. With no files the request to open
  // one comes instead of the range message, although feature 0 is out of range as well.
  const struct {
    int files, feature;
    bool accepted;
    std::string message;
  } cases[] = {{0, 0, false, "You must OPEN a Geometry file before editing."},
               {2, 2, true, ""},
               {2, 3, false, "RazOvuva has invalid nGeoFeature 3\r\nnGeoFiles is 2"},
               {1, 0, false, "RazOvuva has invalid nGeoFeature 0\r\nnGeoFiles is 1"}};
  for (const auto& test : cases) {
    messages->log.clear();
    st.nGeoFiles = test.files;
    st.nGeoFeature = test.feature;
    EXPECT_EQ(VerifyEditFileOpen(), test.accepted) << test.files << " " << test.feature;
    // An empty message in the row means that nothing at all may be said, not that an empty text is
    // shown.
    EXPECT_EQ(messages->Messages(),
              test.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{test.message});
  }
}

}  // namespace

namespace {

TEST_F(MenuState, AssembleOptionBoxesTakeTheNotesFlagWithoutRunningTheirHandlers) {
  auto& st = MainWindowState;
  st.EditsLive = true;
  // Both values are tried on the same items, so the second pass must clear the ticks that the
  // first one set.
  for (bool notes : {true, false}) {
    st.Display.AssembleNotesShown = notes;
    Prepare("AssembleNotesOptionCheckBox");
    EXPECT_EQ(Item("AssembleNotesOptionCheckBox").Checked(), notes);
    EXPECT_EQ(Item("AssembleDoubleAAoptionCheckBox").Checked(), notes);
  }
  // Editing was live before the menus were prepared and must be live again afterwards, whatever
  // Prepare does with the flag meanwhile.
  EXPECT_TRUE(st.EditsLive);
}

}  // namespace
