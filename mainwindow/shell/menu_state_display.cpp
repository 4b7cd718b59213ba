// Menu rules for what the window shows and computes: the Compute, View, Graph, 3-D
// view, Table, Map, Reports, Analysis and Utility menus.

#include <cmath>
#include <string>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/table_layouts.h"
#include "mainwindow/shell/menu_rules.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/utility/form_sizes.h"
#include "mainwindow/utility/option_commands.h"
#include "mainwindow/utility/unit_commands.h"
#include "views/surface_store.h"

namespace {

// Items checked on the successive values of one choice.
struct tChoice {
  const char* name;
  // The value of the choice at which this item carries the mark.
  int value;
};

// Sets the mark of each listed item, so the old mark goes as the new one comes. A value that
// matches no entry clears them all, and items outside the list are left alone, which is why some
// callers set a "none" or range item separately.
void CheckOn(tMenuItems& m, std::initializer_list<tChoice> choices, int value) {
  for (const tChoice& choice : choices) m.Item(choice.name).SetChecked(choice.value == value);
}

// Exactly one of the two items ends up checked. The item for the off state comes first; swapping
// the names would invert both marks.
void CheckPair(tMenuItems& m, const char* whenOff, const char* whenOn, bool on) {
  m.Item(whenOff).SetChecked(!on);
  m.Item(whenOn).SetChecked(on);
}

// Marks the items of the compute mode in force. The mode numbers are shared with whatever sets
// CurrentCompute, so a new mode needs its entry here to show a mark.
void ComputeMenu(tMenuItems& m) {
  const auto& st = MainWindowState;
  const int c = st.Compute.CurrentCompute;
  CheckOn(m,
          {{"ComputeKeyboardMenu", 1},
           {"ComputeSpringMenu", 11},
           {"ComputeShockMenu", 12},
           {"ComputeDataPotMenu", 13},
           {"ComputeClearanceMenu", 14},
           {"ComputeLoadMenu", 15},
           {"ComputeWheelTravelMenu", 16},
           {"ComputeSteeringShockMenu", 17},
           {"ComputeRideRollTireMenu", 18},
           {"ComputeWattsLinkMenu", 19},
           {"ComputeSteeringWheelMenu", 21},
           {"Compute3clearLeftMenu", 41},
           {"ComputeClearFrontRearMenu", 43}},
          c);
  // Modes 41 to 43 form one family and mark several items at once. Mode 41 checks the parent and
  // the left item, 42 the parent and the right item, and 43 the parent, the right item and the
  // front-rear item. The right item answers to two modes, so it cannot go in the CheckOn list,
  // which compares with a single value.
  m.Item("ComputeThreeClearsMenu").SetChecked(c >= 41 && c <= 43);
  m.Item("Compute3clearRightMenu").SetChecked(c == 42 || c == 43);
  // The compound spring load is an iteration, never a mode in force: it carries no mark.
  m.Item("ComputeCompoundMenu").SetChecked(false);
  // One flag drives both of these items and also ViewMouseControl and ViewMouseSelect in
  // ScreenAndGraphItems, so the Compute and View menus agree.
  m.Item("ComputeMouseControl").SetChecked(st.MouseControlOn);
  m.Item("ComputeMouseToggle").SetChecked(st.MouseControlOn);
  m.Item("ComputeMouseLimits").SetChecked(st.MouseUseLimits);
  // The caption follows the naming option, while the item's mark still stands for mode 13 under
  // either name.
  m.Item("ComputeDataPotMenu")
      .SetCaption(ProgramOptions.SecondShockNames ? "Solve for 2nd Shock" : "Solve for Data pot");
  for (const char* name : {"ComputePitchAngleMenu", "ComputeLoadMenu", "ComputeCompoundMenu", "ComputeLoadDerivsMenu",
                           "ComputeForceMenu", "ComputeRideRollTireMenu", "ComputeWattsLinkMenu", "AnimateButton"})
    m.Item(name).SetVisible(true);
}

// Several states appear on both the View and the Graph menu. Both sets are written here from the
// same fields, so a state added to one menu should be added to its twin as well.
void ScreenAndGraphItems(tMenuItems& m) {
  const auto& st = MainWindowState;
  const auto& d = st.Display;
  const int n = st.CurrentDataPanels;
  m.Item("ViewMouseControl").SetChecked(st.MouseControlOn);
  m.Item("ViewMouseSelect").SetChecked(st.MouseControlOn);
  m.Item("ViewMouseLimits").SetChecked(st.MouseUseLimits);
  CheckOn(m,
          {{"ViewScreenFull", 13},
           {"ViewScreen3dAbove", 111},
           {"ViewScreen3dBelow", 112},
           {"ViewScreen3dLarge", 113},
           {"ViewScreenPersp", 114},
           {"ViewScreenTwoView", 121}},
          DisplayOptions.GeoDisplayOptions.Layout);
  m.Item("ViewScreenSubPlots").SetChecked(st.SpecialDisplaysOn);
  m.Item("ViewScreenFrontRear").SetChecked(st.FrontRearTogether);
  for (const char* name : {"ViewScreenData", "ViewScreenData2", "ViewScreenData3"}) m.Item(name).SetVisible(true);
  // These View items cover one to three panels. With four or six, all three are unchecked and the
  // mark appears just on the Graph menu's list below.
  CheckOn(m, {{"ViewScreenData", 1}, {"ViewScreenData2", 2}, {"ViewScreenData3", 3}}, n);
  // Zero panels matches no entry of the list above, so the "no data" item needs its own test.
  m.Item("ViewScreenDataNo").SetChecked(n < 1);
  // The View menu has one item for any widened mode, while the Graph menu tells the modes apart:
  // mode 2 checks ViewScreenDataWide here and GraphVeryWideMenu below.
  m.Item("ViewScreenDataWide").SetChecked(d.DataGraphWidthMode > 0);
  m.Item("ViewScreenDataSmart").SetChecked(d.SmartScaling);
  m.Item("ViewScreenPrintData1menu").SetEnabled(n > 0);
  m.Item("ViewScreenPrintData2menu").SetEnabled(n > 1);
  m.Item("ViewScreenPrintData3menu").SetEnabled(n == 3);
  for (const char* name : {"ViewScreenSpotEdit", "ViewScreenRealEstate", "ViewScreenMarker4"})
    m.Item(name).SetVisible(true);
  m.Item("ViewScreenSpotEdit").SetChecked(st.SpotEditing);
  m.Item("ViewDataScreenMarker").SetChecked(d.DataMarker1);
  m.Item("GraphDataMarkerMenu").SetChecked(d.DataMarker1);
  m.Item("GraphData1menu").SetVisible(true);
  CheckOn(m,
          {{"GraphData1menu", 1}, {"GraphData2menu", 2}, {"GraphData3menu", 3}, {"GraphData4menu", 4},
           {"GraphData6menu", 6}},
          n);
  m.Item("GraphNoneMenu").SetChecked(n < 1);
  CheckOn(m, {{"GraphNarrowMenu", 0}, {"GraphWideMenu", 1}, {"GraphVeryWideMenu", 2}}, d.DataGraphWidthMode);
  m.Item("GraphSmartScalingMenu").SetChecked(d.SmartScaling);
  m.Item("GraphFreezeScaleMenu").SetChecked(d.FreezeScale);
  // These commands act on the graphs shown, so they are greyed when there are no panels.
  for (const char* name : {"GraphSetScaleMenu", "GraphTextAllMenu", "GraphSaveCSVmenu", "GraphCurveFitMenu"})
    m.Item(name).SetEnabled(n > 0);
  // Item names are put together from family, digit and "menu", as in GraphSetScale3menu, so
  // renaming an item in the window breaks the match here. Graph k is enabled when at least k
  // panels are shown: with two panels, the items for 1 and 2 are enabled in all four families and
  // those for 3 to 6 are greyed.
  for (int k = 1; k <= 6; ++k) {
    const std::string digit = std::to_string(k);
    for (const char* family : {"GraphSetScale", "GraphDialog", "GraphPrint", "GraphText"})
      m.Item(family + digit + "menu").SetEnabled(n >= k);
    // DataGraphs counts from 0 and the items from 1. The mark follows the graph's own scale mode,
    // even for a graph that is not shown at present.
    m.Item("GraphSetScale" + digit + "menu").SetChecked(d.DataGraphs[k - 1].YaxisScaleMode == 2);
  }
}

// View values are floating point and may have been through arithmetic, so an exact comparison
// could miss a standard view. The tolerance is absolute and serves centres, angles and scales
// alike; a scale of 0.0315 still counts as 0.031.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.001; }

// The view marks are worked out from the current centre, angles and scale, not from a record of
// the last command. Turning or shifting the view by hand therefore clears a mark, and returning to
// the same position brings it back.
void View3dItems(tMenuItems& m) {
  const auto& st = MainWindowState;
  const auto& v = st.View;
  const bool metric = ProgramOptions.MetricSetting;
  // The expected height of the centre depends on the unit setting, 300 when metric and 12
  // otherwise. A centre still at 12 after metric is switched on fails this test, and then none of
  // the named views is checked.
  const bool home = Near(v.ViewXcenter, 0) && Near(v.ViewYcenter, 0) && Near(v.ViewZcenter, metric ? 300 : 12);
  // Wraps the home test into the angle test, so a shifted view matches no named view whatever its
  // angles. Angles are compared as stored: a rotation of 360 does not count as 0.
  const auto at = [&](double elevation, double rotation) {
    return home && Near(v.Elevation, elevation) && Near(v.Rotation, rotation);
  };
  const bool tyre = st.Display.TireCircumference;
  // The standard view is the rear view at a set scale, so at that scale both items are checked,
  // and after zooming just the rear one stays.
  m.Item("View3dStandardView").SetChecked(at(0, 0) && Near(v.ViewScale, metric ? 0.031 : 0.8));
  m.Item("View3dRearView").SetChecked(at(0, 0));
  m.Item("View3dFrontView").SetChecked(at(0, 180));
  // The two side items share the angles 0 and 90; whether the tyre circumference is drawn decides
  // which of them is checked.
  m.Item("View3dSideView").SetChecked(at(0, 90) && !tyre);
  m.Item("View3dSideTire").SetChecked(at(0, 90) && tyre);
  m.Item("View3dPlanView").SetChecked(at(90, 0));
  m.Item("View3dOffsetView").SetChecked(at(20, 30));
  m.Item("View3dControl").SetChecked(st.Display.Show3dRotations);
  CheckPair(m, "View3dHidePanel", "View3dShowPanel", st.Show3dPanel);
  // Becomes true once one of the nine user views holds some text, and decides whether the marker
  // item below is visible.
  bool anyView = false;
  for (int k = 1; k <= 9; ++k) {
    const std::string& view = MainWindowSettings.UserView[k - 1];
    auto& item = m.Item("View3dUser" + std::to_string(k));
    anyView = anyView || !view.empty();
    // A user view is one string whose name ends at the first bar. The item is shown when the bar
    // exists and has at least one character before it, so an empty name stays hidden.
    const auto bar = view.find('|');
    const bool shown = bar != std::string::npos && bar >= 1;
    item.SetVisible(shown);
    // For slot 3 and a text starting with "Low|", the caption is "&3 Low", with the digit as the
    // access key. A hidden item keeps its old caption, which nobody sees.
    if (shown) item.SetCaption("&" + std::to_string(k) + " " + view.substr(0, bar));
  }
  m.Item("View3dMarker5").SetVisible(anyView);
}

// The View menu and the Table menu offer the same table commands under different item names, so
// nearly every state here is set twice from one field.
void TableItems(tMenuItems& m) {
  const auto& st = MainWindowState;
  const auto& d = st.Display;
  CheckPair(m, "ViewTableHide", "ViewTableShow", d.TableShown);
  CheckPair(m, "TableHideMenu", "TableShowMenu", d.TableShown);
  const char* sizes[] = {"Minimum", "Normal", "Large", "Maximum"};
  // TableSize runs from 1 to 4 and the name array from 0, hence k - 1: size 3 checks
  // ViewTableSizeLarge and TableSizeLargeMenu.
  for (int k = 1; k <= 4; ++k) {
    m.Item(std::string("ViewTableSize") + sizes[k - 1]).SetChecked(d.TableSize == k);
    m.Item(std::string("TableSize") + sizes[k - 1] + "Menu").SetChecked(d.TableSize == k);
  }
  // One field, TableNumber, holds both kinds of table: 1 to 10 are the examples, and 101 to 109
  // the user tables of the next loop. The ranges do not overlap, so at most one table is marked in
  // each menu.
  for (int k = 1; k <= 10; ++k) {
    m.Item("ViewTable" + std::to_string(k)).SetChecked(d.TableNumber == k);
    m.Item("TableExample" + std::to_string(k) + "menu").SetChecked(d.TableNumber == k);
  }
  // Table number 103 checks ViewTableUser3 and TableUser3menu. UserTableTitles is indexed with k
  // itself, unlike the zero-based arrays above, so its entries 1 to 9 must exist.
  for (int k = 1; k <= 9; ++k) {
    m.Item("ViewTableUser" + std::to_string(k)).SetChecked(d.TableNumber == 100 + k);
    m.Item("TableUser" + std::to_string(k) + "menu").SetChecked(d.TableNumber == 100 + k);
    // The user tables' titles name their items.
    const std::string n = std::to_string(k), title = TableLayouts.UserTableTitles[k];
    // The list holds built strings, not literals; it lives until the loop ends, so the reference
    // stays valid in the body.
    for (const std::string& item : {"ViewTableUser" + n, "TableUser" + n + "menu"})
      m.Item(item).SetCaption("User table &" + n + ": " + title);
    for (const std::string& item : {"ViewTableEdit" + n, "TableDesignEdit" + n + "menu"})
      m.Item(item).SetCaption("Edit user &" + n + ": " + title);
  }
  m.Item("TableMultiFileMenu").SetChecked(false);
  // Editing, saving and closing need an open set of design tables. The quick tables have a flag of
  // their own, so one set can be open without the other.
  for (const char* name : {"ViewTableUser", "TableUserTables", "ViewTableDesignTotalEdit", "ViewTableDesignSave",
                           "ViewTableDesignSaveAs", "ViewTableDesignClose", "TableDesignTotalEdit",
                           "TableDesignSaveMenu", "TableDesignSaveAsMenu", "TableDesignCloseMenu"})
    m.Item(name).SetEnabled(d.DesignTablesOpen);
  for (const char* name : {"TableQuickEditMenu", "TableQuickSaveMenu", "TableQuickSaveAsMenu", "TableQuickCloseMenu"})
    m.Item(name).SetEnabled(d.QuickTablesOpen);
  // Saving a table as text needs at least one front file open, whichever table sets are loaded.
  for (const char* name : {"TableSaveTextMenu", "TableSaveASCIIblankMenu", "TableSaveASCIIcommaMenu", "ViewTableSaveAs"})
    m.Item(name).SetEnabled(st.nGeoFiles > 0);
}

// Three separate conditions govern these items: an open map, an open path and at least one open
// front file. None of them implies another.
void MapAndReportItems(tMenuItems& m) {
  const auto& st = MainWindowState;
  const bool open = st.nGeoFiles > 0;
  // Disabled whatever the state, even with a map open.
  for (const char* name : {"MapEditMenu", "MapSaveMenu", "MapSaveAsMenu"}) m.Item(name).SetEnabled(false);
  for (const char* name : {"MapCloseMenu", "MapZEPanalysisMenu", "MapComputeShowMenu", "MapMergeZEPmenu",
                           "MapStopAnimationMenu", "MapComputeOnlyMenu", "MapDisplayFlyingCarpetMenu",
                           "MapDisplayDriverActivityMenu", "MapDisplayCockpitViewMenu", "MapDisplayControlsViewMenu"})
    m.Item(name).SetEnabled(st.MapOpen);
  // The mark follows the chosen display and does not depend on MapOpen, so the choice stays
  // visible on greyed items.
  CheckOn(m,
          {{"MapDisplayFlyingCarpetMenu", 1},
           {"MapDisplayDriverActivityMenu", 2},
           {"MapDisplayCockpitViewMenu", 3},
           {"MapDisplaySpecialViewMenu", 4},
           {"MapDisplayControlsViewMenu", 5}},
          st.MapDisplayPick);
  const std::string& path = st.Display.PathFileName;
  // The file name is added just while a path is open. The plain caption is written back otherwise,
  // so the name of a closed path does not linger in the menu.
  m.Item("ReportEditPathMenu").SetCaption(st.PathOpen ? "&Edit " + path : "&Edit");
  m.Item("ReportSavePathMenu").SetCaption(st.PathOpen ? "&Save " + path : "&Save");
  for (const char* name : {"ReportEditPathMenu", "ReportSavePathMenu", "ReportSaveAsPathMenu", "ReportClosePathMenu",
                           "ReportAddPathMenu", "ReportPrintPathMenu"})
    m.Item(name).SetEnabled(st.PathOpen);
  // The keyboard panel steps along a path and lists its positions only while one is open.
  for (const char* name : {"PathComboBox", "NextButton"}) m.Item(name).SetEnabled(st.PathOpen);
  // These reports work on a front file, so they are greyed until one is open.
  for (const char* name :
       {"ReportRidePathMenu", "ReportRollPathMenu", "ReportSteerPathMenu", "ReportsCompareResults",
        "ReportsComparePoints", "ReportsCompareDynamic", "ReportsVicinity", "ReportsVerifyResults",
        "ReportsVerifyPoints", "ReportsVerifySymmetry", "ReportsDisplay", "ReportsOldDisplay"})
    m.Item(name).SetEnabled(open);
  // The three verify items are greyed by the loop above and also hidden here when no file is open.
  for (const char* name : {"ReportsTracePaint", "ReportsMarker4", "ReportsVerifyResults", "ReportsVerifyPoints",
                           "ReportsVerifySymmetry"})
    m.Item(name).SetVisible(open);
  m.Item("AnalysisTireSquish").SetVisible(open);
}

// Both ends belong to the range.
bool Between(int value, int low, int high) { return value >= low && value <= high; }

// Apart from the window facts in w, the states come from the program-wide settings. Some items are
// listed in tables kept elsewhere, so adding an entry there is enough for its mark to be set here.
void UtilityItems(tMenuItems& m, const tWindowFacts& w) {
  const auto& st = MainWindowState;
  const auto& s = MainWindowSettings;
  const auto& o = ProgramOptions;
  CheckPair(m, "UtilityUnitsStandardMenu", "UtilityUnitsMetricMenu", o.MetricSetting);
  // The item whose mode equals the current SystemFraction is checked and the rest are cleared.
  for (const tNumericDisplayItem& item : NumericDisplayItems())
    m.Item(item.Item).SetChecked(o.SystemFraction == item.Mode);
  m.Item("UtilityUnitsUpDownEighthMenu").SetChecked(s.Up8);
  for (const tOptionItem& item : OptionItems()) m.Item(item.Item).SetChecked(OptionItemChecked(item));
  CheckPair(m, "UtilityBoxRatioTravel", "UtilityBoxRatioSteering", o.SystemSteeringBox);
  m.Item("UtilityNewTwist").SetChecked(o.NewTwist);
  m.Item("UtilityNewSteer").SetChecked(o.UseNewSteer);
  // Checked while the steering is limited; it switches the limit off, or measures one for an open file.
  m.Item("UtilityLimitSteer").SetChecked(o.SteerLimitOption.Active);
  // With a limit in force the item stays enabled even when no file is open, so that the limit can
  // still be switched off. With neither a limit nor a file it is greyed.
  m.Item("UtilityLimitSteer").SetEnabled(o.SteerLimitOption.Active || st.nGeoFiles > 0);
  CheckOn(m, {{"UtilityIterationLinear", 0}, {"UtilityIterationZeroOut", 1}, {"UtilityIterationRetrace", 2}},
          s.IterZero);
  const int background = st.Display.BackgroundColor, label = st.Display.LabelColor;
  // Both colour choices use the same numbers: 0 is white, 15 is black and 1 to 14 are colours. A
  // background of 7 checks just the "Color" item, and a number outside 0 to 15 checks none of the
  // three.
  m.Item("UtilityColorBackgroundWhite").SetChecked(background == 0);
  m.Item("UtilityColorBackgroundBlack").SetChecked(background == 15);
  m.Item("UtilityColorBackgroundColor").SetChecked(Between(background, 1, 14));
  m.Item("UtilityColorBoldBlack").SetChecked(label == 15);
  m.Item("UtilityColorBoldWhite").SetChecked(label == 0);
  m.Item("UtilityColorBoldColor").SetChecked(Between(label, 1, 14));
  CheckPair(m, "UtilityAllowAutoPaintOff", "UtilityAllowAutoPaintOn", st.AllowAutoPaint);
  CheckPair(m, "UtilityDoMotionRatioOff", "UtilityDoMotionRatioOn", st.DoMotionRatio);
  const int delay = st.AnimationDelay;
  // Any delay below 100 counts as none, while the list below needs an exact match: a delay of 300
  // leaves all seven items unchecked.
  m.Item("UtilityAnimationDelayNone").SetChecked(delay < 100);
  CheckOn(m,
          {{"UtilityAnimationDelayLive", 100},
           {"UtilityAnimationDelayQuarter", 250},
           {"UtilityAnimationDelayHalf", 500},
           {"UtilityAnimationDelayOne", 1000},
           {"UtilityAnimationDelayTwo", 2000},
           {"UtilityAnimationDelayFive", 5000}},
          delay);
  CheckPair(m, "UtilityWattsCalcOFF", "UtilityWattsCalcON", o.WattsCalculationSwitch);
  m.Item("UtilityFirstLoad").SetChecked(st.FirstLoadDebug);
  m.Item("UtilityAsymAlert").SetChecked(st.AsymmetryAlert);
  CheckPair(m, "UtilityProcessMouseNo", "UtilityProcessMouseOn", s.ProcessMouse);
  CheckOn(m,
          {{"UtilityProcessMouseEditCar", 1},
           {"UtilityProcessMouseEditParts", 2},
           {"UtilityProcessMouseEditPartsJig", 3},
           {"UtilityProcessMouseMoveGraphic", 4}},
          s.PermitProcessMouseEdit);
  CheckPair(m, "UtilityAttachRotateOld", "UtilityAttachRotateNew", DisplayOptions.SystemAttachRotate);
  m.Item("UtilitySolidModelTraceMenu").SetChecked(SolidModelState.SolidModelTrace);
  m.Item("UtilityShowChrs").SetChecked(st.Display.ShowChrs);
  // A fixed size is checked from the window's present width and height, so dragging the window to
  // another size changes the marks at the next refresh.
  for (const tFixedFormSize& size : FixedFormSizes())
    m.Item(size.Item).SetChecked(FixedSizeChecked(size, w.Width, w.Height));
  CheckPair(m, "UtilityFormSizeNormal", "UtilityFormSizeMaximize", w.Maximized);
  // Uses the same routine as the refresh when the Utility menu opens, so the captions read alike
  // from both places.
  ShowFormSizeCaptions(m, w);
  // Offered just while no front file is open.
  m.Item("UtilityInitialOptions").SetEnabled(st.nGeoFiles <= 0);
  // Ticking the assemble option boxes here must not run their handlers.
  auto& state = MainWindowState;
  // Keeps the earlier value instead of assuming true: if a caller has already switched edits off,
  // they must still be off afterwards.
  const bool live = state.EditsLive;
  state.EditsLive = false;
  // Both check boxes display the same flag, so they change together.
  for (const char* box : {"AssembleNotesOptionCheckBox", "AssembleDoubleAAoptionCheckBox"})
    m.Item(box).SetChecked(state.Display.AssembleNotesShown);
  // Has to come after both boxes are set; restoring it sooner would let the second box run its
  // handler.
  state.EditsLive = live;
}

}  // namespace

// Touches three captions and no other state, so it can run by itself each time the menu opens. A
// window of 1024 by 768 gives "&Show size 1024 by 768" and "Form size 1024 by 768 ...".
void ShowFormSizeCaptions(tMenuItems& m, const tWindowFacts& w) {
  const auto by = [](int width, int height) { return std::to_string(width) + " by " + std::to_string(height); };
  m.Item("UtilityFormSizeShowSize").SetCaption("&Show size " + by(w.Width, w.Height));
  m.Item("UtilityFormSize").SetCaption("Form size " + by(w.Width, w.Height) + " ...");
  m.Item("UtilityFormSizePaintBox1").SetCaption("Picture " + by(w.PaintBox1Width, w.PaintBox1Height) + " pixels");
}

// Runs after PrepareFileMenus within PrepareMenus. The helpers write item states and never read
// them back, so a repeated call with unchanged state gives the same menus.
void PrepareDisplayMenus(tMenuItems& m, const tWindowFacts& window) {
  ComputeMenu(m);
  ScreenAndGraphItems(m);
  View3dItems(m);
  TableItems(m);
  MapAndReportItems(m);
  UtilityItems(m, window);
}
