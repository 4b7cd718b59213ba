/*
 * Carries the analysis state over into the menu items, found by name: their check marks, captions,
 * visibility and whether they can be picked. PrepareFileMenus makes the widest pass; it runs
 * PrepareZepMenus for the items that depend on the window and its settings, then sets the per-file
 * items and the feature file's laps. PrepareVariableMenus names the items that stand for variables
 * and ends with PrepareFeatureMenus. The lap pass also writes back to the state, storing the lap
 * count and the two fastest laps. The last functions handle prepared plots, kept as title, bar and
 * encoded settings.
 */
#include "dataanalysis/zep_menus.h"

#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_laps.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/formatting.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/plot_settings_text.h"

namespace {

using Names = std::initializer_list<const char*>;

std::string N(std::int32_t n) { return std::to_string(n); }

void Visible(tMenuItems& m, Names names, bool visible) {
  for (const char* name : names) m.Item(name).SetVisible(visible);
}

// Each item checked when the value is its own.
void CheckOn(tMenuItems& m, std::initializer_list<std::pair<const char*, std::int32_t>> items, std::int32_t value) {
  // Items that do not match are cleared as well, so the group behaves like radio buttons; a value
  // that no item owns leaves the whole group without a mark.
  for (const auto& [name, own] : items) m.Item(name).SetChecked(value == own);
}

// An index outside the master list gives an empty name, so callers may pass -1 for a variable that
// is not set.
std::string VariableName(std::int32_t v) {
  const auto& list = AnalysisState.Variables.MasterList;
  return v >= 0 && v < static_cast<std::int32_t>(list.size()) ? list[static_cast<std::size_t>(v)] : std::string();
}

bool Between(int value, int low, int high) { return value >= low && value <= high; }

// Sets the View menu's marks and visibility. With `full` false the graph-by items 1 to 9 and the
// feature item are hidden, but their marks are still kept up to date.
void ViewItems(tMenuItems& m, bool full) {
  const tAnalysisState& st = AnalysisState;
  const std::int32_t varLast = st.Variables.VarLast, graphBy = st.Plot.GraphBy;
  m.Item("ViewExplicitNone").SetChecked(!st.Range.ExplicitXaxis);
  m.Item("ViewExplicitMinimum").SetCaption("&Minimum ... " + RealToText10(st.Range.Xaxis_Minimum));
  m.Item("ViewExplicitMaximum").SetCaption("Ma&ximum ... " + RealToText10(st.Range.Xaxis_Maximum));
  m.Item("ViewMatchPoints").SetChecked(st.Range.MatchPoints);
  m.Item("ViewMatchPoints").SetVisible(full);
  CheckOn(m, {{"ViewGraphPoints", GraphByPoints}, {"ViewGraphTime", GraphByTime}, {"View00", 0}}, graphBy);
  for (std::int32_t k = 1; k <= 9; ++k) {
    platform::MenuItem& item = m.Item("View0" + N(k));
    const std::int32_t channel = FeatureFileChannel(k);
    // A channel the feature file lacks comes back negative; the first test keeps it from matching
    // graphBy, whatever code that holds.
    item.SetChecked(channel >= 0 && graphBy == channel);
    item.SetVisible(full && channel >= 0);
  }
  m.Item("ViewFeature").SetChecked(graphBy == st.Variables.FeatureVar);
  m.Item("ViewFeature").SetVisible(full && varLast > 9);
  // The feature item serves variables beyond the numbered ones, so it can be picked only when the
  // feature variable's index is 10 or more.
  m.Item("ViewFeature").SetEnabled(full && st.Variables.FeatureVar > 9);
  Visible(m, {"ViewFeatureMarker", "ViewMarker1", "ViewXaxisDescription", "ViewSieve", "ViewExplicit",
              "ViewExplicitCurrent", "ViewMarker2", "ViewLeastSquaresFit"},
          full);
  // The analyses of other loggers' features, the alignment and the clutch dyno stay hidden
  // at every menu level, with the separator above them.
  Visible(m, {"ViewAlignment", "ViewPellamTable", "ViewMarker3", "ViewDriverActivityMap", "ViewFFT", "ViewCorrelation",
              "ViewRegression", "ViewHistogram", "ViewMathChannel", "ViewTimeGainLoss", "ViewNormalSteer",
              "ViewSpeedLongG", "ViewGearShiftLoss", "ViewTurnRadius", "ViewTractionCircle", "ViewGPSdata",
              "ViewSarovelCurveFit", "ViewPellamClutch"},
          false);
}

void LayoutItems(tMenuItems& m, const tWindowFacts& window) {
  const tAnalysisState& st = AnalysisState;
  CheckOn(m,
          {{"ScreenLayoutFull", 13}, {"ScreenLayoutTall", 14}, {"ScreenLayoutDoubleTop", 15},
           {"ScreenLayoutDoubleBottom", 16}, {"ScreenLayoutDoubleOneColumn", 17}, {"ScreenLayoutMapsTop", 8},
           {"ScreenLayoutMapsBottom", 5}, {"ScreenLayoutWide", 1}},
          st.View.ScreenLayout);
  m.Item("ScreenLayoutDAMP").SetEnabled(st.Window.MapAttached);
  m.Item("ScreenLayoutDataBoxOn").SetChecked(st.Plot.ShowDataBox);
  m.Item("ScreenLayoutDataBoxOff").SetChecked(!st.Plot.ShowDataBox);
  // These widths must agree with the numbers in the item names, since the name is built from the
  // width.
  for (std::int32_t width : {8, 16, 24, 32, 40})
    m.Item("ScreenLayoutDataBoxName" + N(width)).SetChecked(st.View.DataNameWidth == width);
  m.Item("ScreenLayoutShowValuesOn").SetChecked(st.Plot.ShowCursorValues);
  m.Item("ScreenLayoutShowValuesOff").SetChecked(!st.Plot.ShowCursorValues);
  m.Item("ScreenLayoutLabelCursorValuesOn").SetChecked(st.Settings.LabelCursorValues);
  m.Item("ScreenLayoutLabelCursorValuesOff").SetChecked(!st.Settings.LabelCursorValues);
  CheckOn(m,
          {{"ScreenLayoutSidewaysLabelOn", 1}, {"ScreenLayoutSidewaysLabelVert", 2}, {"ScreenLayoutSidewaysLabelOff", 0}},
          st.Settings.SidewaysLabel);
  // A size counts as matched within a tolerance, both limits included. The ranges do not overlap,
  // so at most one item is checked: 1010 by 650 marks 1024x650, while 1010 by 700 fits neither of
  // the 1024 sizes and marks none.
  const int w = window.Width, h = window.Height;
  const std::pair<const char*, bool> sizes[] = {
      {"JunkFormSize640", Between(w, 620, 660) && Between(h, 465, 495)},
      {"JunkFormSize800", Between(w, 785, 815) && Between(h, 585, 615)},
      {"JunkFormSize1024", Between(w, 1000, 1040) && Between(h, 740, 770)},
      {"JunkFormSize1280", Between(w, 1260, 1295) && Between(h, 1000, 1040)},
      {"JunkFormSize1024x650", Between(w, 1000, 1040) && Between(h, 640, 660)},
      {"JunkFormSize1400", Between(w, 1380, 1495) && Between(h, 1000, 1040)}};
  for (const auto& [name, checked] : sizes) m.Item(name).SetChecked(checked);
  m.Item("JunkFormSizeNormal").SetChecked(!window.Maximized);
  m.Item("JunkFormSizeMaximize").SetChecked(window.Maximized);
  m.Item("JunkFormSizeShowSize").SetCaption("&Show size " + N(w) + " by " + N(h));
  m.Item("JunkConnectForwardON").SetChecked(st.Settings.ConnectForward);
  m.Item("JunkConnectForwardOFF").SetChecked(!st.Settings.ConnectForward);
}

// The draw-by-colour items name the variable that colours the curves once there is one.
void ColorByItems(tMenuItems& m) {
  const tAnalysisState& st = AnalysisState;
  const tChannelSettings& s = st.Settings;
  // Until the plot control is allocated and a colour variable chosen, the items keep the captions
  // and enabled state they had.
  if (!st.Variables.PlotControlAllocated || s.ColorByVariable < 0) return;
  const std::string name = VariableName(s.ColorByVariable);
  m.Item("JunkColorByOn").SetCaption("&On color by  " + name);
  m.Item("JunkColorByOff").SetCaption("O&ff color by " + name);
  m.Item("JunkColorByVariable").SetCaption("&Set color var " + name);
  // On and Off are enabled in opposition, so only the one that would change the setting can be
  // picked.
  m.Item("JunkColorByOn").SetEnabled(!s.ColorByOn);
  m.Item("JunkColorByOff").SetEnabled(s.ColorByOn);
  m.Item("JunkColorByValue").SetCaption("&Value is " + RealToText10(s.ColorByValue));
}

// Visible when n files are attached: the single item with one, the file submenu with its
// items up to n with more.
void FamilyByFiles(tMenuItems& m, const std::string& single, const std::string& submenu, const std::string& item,
                   std::int32_t n, bool allowed = true) {
  // An empty `single` stands for a family that has no item for the one-file case.
  if (!single.empty()) m.Item(single).SetVisible(allowed && n == 1);
  m.Item(submenu).SetVisible(allowed && n >= 2);
  // The lower bound of 2 hides item 1 as well while only one file is attached, as the single item
  // then serves it: n = 1 shows none, n = 3 shows items 1 to 3. `allowed` is not needed here
  // because it already hides the submenu that holds them.
  for (std::int32_t k = 1; k <= MaxAnalysisFiles; ++k) m.Item(item + N(k)).SetVisible(n >= std::max(k, 2));
}

// The feature file's laps: their count, the fastest and next fastest of the laps between
// the out lap and the in lap (an equal time keeps the earlier lap), and the lap items'
// captions. The lap and overlap items are shown while the feature file has lap times.
void PrepareLapItems(tMenuItems& m) {
  tAnalysisState& st = AnalysisState;
  const bool hasLaps = FeatureHasLapTimes();
  Visible(m, {"RangeMarker5", "RangeLaps", "RangeOverlap", "RangeNextLap", "RangePrevLap"}, hasLaps);
  // The lap dialog and comparing a lap of another file are hidden in every state.
  Visible(m, {"RangeManyLaps", "RangeCompare"}, false);
  // Set before the exits below, because picking a turn depends on the map and not on lap times.
  m.Item("RangePickTurn").SetVisible(st.Window.MapAttached);
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return;
  tLapTimeTable times{};
  // Entry 1 of the table is the out lap, entry `count` the in lap, and the timed laps lie between
  // them. A timed lap's number in the menu is therefore its entry less one.
  std::int32_t count = 0;
  feature->GetLapTimes(times, count);
  if (count <= 0) return;
  const auto lapTime = [&](std::int32_t k) { return SecondsToTimeText(times[static_cast<std::size_t>(k)]); };
  tAnalysisLaps& laps = st.Laps;
  // The run lasts one interval less than it has points: 1001 points at 0.01 seconds make 10
  // seconds.
  m.Item("RangeLapRun").SetCaption("&Run " +
                                   SecondsToTimeText((feature->GetNumberPoints() - 1) * feature->GetTimeInterval()));
  // Cleared first, so that a run with fewer than three entries, which has no lap between out and
  // in, is stored as having no fastest lap.
  laps.FastestLap = laps.NextFastestLap = -1;
  laps.LapCount = count;
  if (count < 3) {
    Visible(m, {"RangeLapFastest", "RangeLapNextFast", "RangeLapMarker1"}, false);
  } else {
    std::int32_t fastest = -1, next = -1;
    // One pass finds both laps. With six entries and times 62, 60, 61, 60 in entries 2 to 5, entry
    // 3 displaces 2 as the fastest, entry 4 beats 62 as the next, and entry 5 only ties with the
    // fastest but beats 61. The result is fastest 3 and next 5, shown as laps 2 and 4.
    for (std::int32_t j = 2; j <= count - 1; ++j) {
      if (fastest < 0) {
        fastest = j;
      } else if (times[static_cast<std::size_t>(j)] < times[static_cast<std::size_t>(fastest)]) {
        // The displaced fastest is at least as quick as the next fastest so far, so it takes that
        // place without a comparison.
        next = fastest;
        fastest = j;
      } else if (next < 0 || times[static_cast<std::size_t>(j)] < times[static_cast<std::size_t>(next)]) {
        next = j;
      }
    }
    m.Item("RangeLapFastest").SetCaption("&Fastest lap " + N(fastest - 1) + " " + lapTime(fastest));
    m.Item("RangeLapFastest").SetVisible(true);
    // With exactly three entries there is one timed lap and so no next fastest; `next` is then -1
    // and must not be used as an index.
    if (next >= 0) m.Item("RangeLapNextFast").SetCaption("Ne&xt fastest " + N(next - 1) + " " + lapTime(next));
    m.Item("RangeLapNextFast").SetVisible(next >= 0);
    m.Item("RangeLapMarker1").SetVisible(true);
    laps.FastestLap = fastest;
    laps.NextFastestLap = next;
  }
  m.Item("RangeLapOut").SetCaption("&Out " + lapTime(1));
  for (std::int32_t k = 1; k <= 9; ++k) {
    platform::MenuItem& item = m.Item("RangeLap" + N(k));
    // Item k shows entry k + 1, which must come before the in lap: five entries show laps 1 to 3.
    item.SetVisible(count >= k + 2);
    if (count >= k + 2) item.SetCaption("&" + N(k) + " " + lapTime(k + 1));
  }
  // Eleven entries are the out lap, nine numbered laps and the in lap. A longer run has laps the
  // numbered items cannot show, so the in lap is no longer listed after them. With a single entry
  // the out lap's item already covers it.
  m.Item("RangeLapIn").SetVisible(count >= 2 && count <= 11);
  m.Item("RangeLapIn").SetCaption("&In " + lapTime(count));
}

}  // namespace

// Sets the items that do not need the individual files' names. The extra menu level counts only on
// top of the full one, so most extra items need both flags.
void PrepareZepMenus(tMenuItems& m, const tWindowFacts& window) {
  const tAnalysisState& st = AnalysisState;
  const bool full = st.Window.FullMenu, extra = full && st.Window.ExtraMenu;
  ViewItems(m, full);
  Visible(m, {"EditMenu", "DataMenu", "PlotMenu", "ExportMenu"}, full);
  Visible(m, {"XaxisMenu", "MapsMenu", "SpecialMenu"}, false);
  const bool map = st.Window.MapAttached;
  for (const char* name : {"MapsEdit", "MapsSave", "MapsSaveAs", "MapsClose", "MapsDriverActivity", "MapsPrint"})
    m.Item(name).SetEnabled(map);
  m.Item("MapsCompare").SetEnabled(map && st.Files.FileCount > 1);
  m.Item("MapsDAMPoptionFeature").SetChecked(st.Window.DampDataOption == 1);
  m.Item("MapsDAMPoptionMap").SetChecked(st.Window.DampDataOption == 0);
  m.Item("JunkMenu").SetVisible(extra);
  Visible(m, {"YaxisMarker1", "YaxisWidenVertical", "YaxisCenterSpan", "YaxisZoomVertical", "YaxisExtraZoomVertical"},
          full);
  Visible(m, {"RangeFilesDialog", "PlotShow", "ScreenLayoutMarker101", "ScreenLayout101", "ScreenLayout102",
              "ScreenLayout103", "ScreenLayout104", "ScreenLayout105"},
          extra);
  const std::int32_t n = st.Files.FileCount;
  m.Item("ExportCompareOne").SetVisible(extra && n == 1);
  m.Item("ExportCompareFiles").SetVisible(extra && n > 1);
  // The one item here that follows the extra flag alone, even when the quick menu is in use.
  m.Item("HelpMapID").SetVisible(st.Window.ExtraMenu);
  LayoutItems(m, window);
  ColorByItems(m);
  PrepareUtilityMenu(m);
  PrepareBookmarkMenu(m);
  // The Gears menu serves a window that was handed a gear set.
  const tAnalysisGears& gears = st.Gears;
  // The marks below are set even while the menu is hidden, so they are right as soon as a gear set
  // is attached. A line width other than 1, 3 or 5 checks only none of the three widths.
  m.Item("GearsMenu").SetVisible(gears.HaveGears);
  m.Item("GearsShowMaxOff").SetChecked(!gears.ShowMaxSpeed);
  m.Item("GearsShowMaxOn").SetChecked(gears.ShowMaxSpeed && gears.MaxSpeedLineWidth == 1);
  m.Item("GearsShowMaxWide").SetChecked(gears.ShowMaxSpeed && gears.MaxSpeedLineWidth == 3);
  m.Item("GearsShowMaxSpeedVeryWide").SetChecked(gears.ShowMaxSpeed && gears.MaxSpeedLineWidth == 5);
}

// Names the graph-by and sieve items. The two lists count differently: graph-by item k stands for
// the feature file's channel k, sieve item k for entry k of the master list, so the same number
// can carry different names.
void PrepareVariableMenus(tMenuItems& m) {
  const tAnalysisState& st = AnalysisState;
  const std::int32_t sieve = st.Plot.SieveVar, varLast = st.Variables.VarLast;
  // The graph-by items name the feature file's own channels.
  const std::int32_t base = FeatureFileChannel(0);
  // Without a channel 0 in the feature file the caption falls back to the first variable of the
  // master list.
  m.Item("View00").SetCaption("&0 Graph by " + VariableName(base >= 0 ? base : 0));
  m.Item("ViewSieveVar0").SetCaption("&0 " + VariableName(0));
  m.Item("ViewSieveVar0").SetChecked(sieve == 0);
  for (std::int32_t k = 1; k <= 9; ++k) {
    platform::MenuItem& view = m.Item("View0" + N(k));
    platform::MenuItem& sieveItem = m.Item("ViewSieveVar" + N(k));
    const bool exists = varLast >= k;
    const std::int32_t channel = FeatureFileChannel(k);
    view.SetVisible(channel >= 0);
    if (channel >= 0) view.SetCaption("&" + N(k) + " Graph by " + VariableName(channel));
    sieveItem.SetVisible(exists);
    // The sieve item of a missing variable is already hidden, so its old caption and mark do no
    // harm.
    if (!exists) continue;
    sieveItem.SetCaption("&" + N(k) + " " + VariableName(k));
    sieveItem.SetChecked(sieve == k);
  }
  // A sieve variable above 9 has no numbered item and is marked on the feature item instead; a
  // negative one means no sieve.
  m.Item("ViewSieveFeatureVar").SetChecked(sieve > 9);
  m.Item("ViewSieveNo").SetChecked(sieve < 0);
  // A sign of zero counts as above. Without a sieve neither direction is marked.
  m.Item("ViewSieveAbove").SetChecked(sieve >= 0 && st.Plot.SieveSign >= 0);
  m.Item("ViewSieveBelow").SetChecked(sieve >= 0 && st.Plot.SieveSign < 0);
  m.Item("ViewSieveValue").SetCaption("&Value " + RealToText10(st.Plot.SieveValue) + " ...");
  m.Item("ViewFeature").SetEnabled(st.Variables.FeatureVar > 9);
  m.Item("ViewFeature").SetVisible(varLast > 9);
  PrepareFeatureMenus(m);
}

// Shows the feature items once the variables reach index 10, one past the last numbered item.
// Below that they are hidden and their captions left alone.
void PrepareFeatureMenus(tMenuItems& m) {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  const bool many = variables.VarLast >= 10;
  for (const char* name : {"ViewFeature", "ViewSieveFeatureVar"}) {
    m.Item(name).SetVisible(many);
    if (many) m.Item(name).SetCaption("F&eature: " + VariableName(variables.FeatureVar));
  }
  if (many) m.Item("ViewFeature").SetEnabled(variables.FeatureVar > 9);
}

// A colour's code is its place in this list counted from 1, so reordering the names would attach
// the marks to the wrong exclusions.
void PrepareColorMenu(tMenuItems& m) {
  static constexpr const char* kColors[] = {"ColorBlue",   "ColorGreen",     "ColorAqua",     "ColorRed",
                                            "ColorPurple", "ColorNavy",      "ColorLightGray", "ColorDarkGray",
                                            "ColorTeal",   "ColorLime",      "ColorSilver",   "ColorMaroon",
                                            "ColorFuchsia", "ColorYellow",   "ColorBlack"};
  const auto& exclusions = AnalysisState.Plot.ColorExclusions;
  for (std::size_t code = 1; code <= 15; ++code) {
    platform::MenuItem& item = m.Item(kColors[code - 1]);
    item.SetChecked(exclusions[code]);
    // Entry 0 is no colour of the list but a lock: while it is set, only colours already excluded
    // stay enabled, and no further one can be picked.
    item.SetEnabled(exclusions[code] || !exclusions[0]);
  }
}

// Sets the Utility menu from the plot, view and window settings. It works out the menu level
// itself, so it can also be called without PrepareZepMenus.
void PrepareUtilityMenu(tMenuItems& m) {
  const tAnalysisState& st = AnalysisState;
  const bool full = st.Window.FullMenu, extra = full && st.Window.ExtraMenu;
  Visible(m, {"UtilitySwap", "UtilityMarker1", "UtilityPrinterSetup", "UtilityPrinter", "UtilityPrint4x",
              "UtilityMarker2", "UtilityBackground", "UtilityColorBy", "UtilityMarker3", "UtilityVerticalOption",
              "UtilityHorizontalColor", "UtilityGridLines", "UtilityCursorWidth", "UtilityCursorColor",
              "UtilityDivider", "UtilityMarker4", "UtilityMarker5"},
          full);
  Visible(m, {"UtilityViewingAngle", "UtilityDebug", "UtilityShowFilenames"}, extra);
  m.Item("UtilitySwapXaxis").SetChecked(!st.Plot.SwapXYaxis);
  m.Item("UtilitySwapYaxis").SetChecked(st.Plot.SwapXYaxis);
  m.Item("UtilityFullMenuQuickMenu").SetChecked(!full);
  m.Item("UtilityFullMenuFullMenu").SetChecked(full);
  m.Item("UtilityFullMenuDaxmenu").SetVisible(false);
  const std::int32_t background = st.Plot.BackgroundColor;
  // Background 0 is white, 15 black, and the codes between them count as a palette colour.
  m.Item("UtilityBackgroundWhite").SetChecked(background == 0);
  m.Item("UtilityBackgroundBlack").SetChecked(background == 15);
  m.Item("UtilityBackgroundPalette").SetChecked(background >= 1 && background <= 14);
  m.Item("UtilityColorByVariable").SetChecked(!st.Plot.Color_Option);
  m.Item("UtilityColorByFile").SetChecked(st.Plot.Color_Option);
  m.Item("UtilityVerticalOptionColor").SetChecked(st.View.VerticalScaleOption == 0);
  m.Item("UtilityVerticalOptionWhite").SetChecked(st.View.VerticalScaleOption > 0);
  m.Item("UtilityShowGridLines").SetChecked(st.View.ShowGridLines);
  m.Item("UtilityHideGridLines").SetChecked(!st.View.ShowGridLines);
  // The sign carries the meaning: 0 is the full cursor, a positive width a partial one, a negative
  // width none.
  const std::int32_t cursor = st.View.CursorWidth;
  m.Item("UtilityCursorWidthFull").SetChecked(cursor == 0);
  m.Item("UtilityCursorWidthPartial").SetChecked(cursor > 0);
  m.Item("UtilityCursorWidthNone").SetChecked(cursor < 0);
  m.Item("UtilityShowFilenames").SetChecked(st.View.ShowFilenames);
  CheckOn(m,
          {{"UtilityAnimationDelayNone", 1}, {"UtilityAnimationDelayTwenty", 20}, {"UtilityAnimationDelayFifty", 50},
           {"UtilityAnimationDelayHundred", 100}, {"UtilityAnimationDelayTwoHundred", 200}},
          st.View.AnimationDelay);
  // A width without an item of its own, such as 6, leaves the divider group unmarked.
  CheckOn(m,
          {{"UtilityDividerNone", 0}, {"UtilityDividerOne", 1}, {"UtilityDividerTwo", 2}, {"UtilityDividerThree", 3},
           {"UtilityDividerFour", 4}, {"UtilityDividerFive", 5}, {"UtilityDividerSeven", 7},
           {"UtilityDividerNine", 9}, {"UtilityDividerBig", 15}},
          st.View.DividerWidth);
  m.Item("UtilityMouseLive").SetChecked(st.Window.LiveMouse);
  m.Item("UtilityMouseDead").SetChecked(!st.Window.LiveMouse);
  CheckOn(m,
          {{"UtilityLineWidthNo", 0}, {"UtilityLineWidthFeature", 1}, {"UtilityLineWidthCompare", 2},
           {"UtilityLineWidthOthers", 3}, {"UtilityLineWidthAll", 4}, {"UtilityLineWidthThrottle", 8},
           {"UtilityLineWidthSpecial", 9}},
          st.Plot.LineWidthOption);
}

void PrepareFileMenus(tMenuItems& m, const tWindowFacts& window) {
  PrepareZepMenus(m, window);
  tAnalysisState& st = AnalysisState;
  const std::int32_t n = st.Files.FileCount;
  const bool full = st.Window.FullMenu, extra = full && st.Window.ExtraMenu;
  for (const char* submenu : {"FilesFeatureFile", "FilesCompareFile", "FilesMarker1", "FilesMarker2", "FilesMarker3"})
    m.Item(submenu).SetVisible(n >= 2);
  m.Item("FilesColor").SetVisible(n >= 1);
  m.Item("FilesClosePick").SetVisible(n >= 2);
  // The alignment commands are reached through their operation only.
  m.Item("FilesAdjust").SetVisible(false);
  m.Item("FilesNameOne").SetVisible(n == 1);
  m.Item("FilesName").SetVisible(n >= 2);
  for (std::int32_t k = 1; k <= MaxAnalysisFiles; ++k) {
    // With a single file there is nothing to choose between, so file 1 appears in these lists only
    // once a second file is attached.
    const bool present = n >= std::max(k, 2);
    m.Item("FeatureFile" + N(k)).SetVisible(present);
    m.Item("FeatureFile" + N(k)).SetChecked(st.Files.FeatureFile == k);
    m.Item("CompareFile" + N(k)).SetVisible(present);
    m.Item("CompareFile" + N(k)).SetChecked(st.Files.CompareFile == k);
    m.Item("FilesSelect" + N(k)).SetVisible(present);
    m.Item("FilesSelect" + N(k)).SetChecked(st.Files.FileShown[k]);
    // Unlike the pick lists, the colour items start with the first file, in step with FilesColor,
    // which is shown from one file on.
    m.Item("FilesFColor" + N(k)).SetVisible(n >= k);
    m.Item("FilesName" + N(k)).SetVisible(present);
  }
  const std::pair<const char*, const char*> kinds[] = {
      {"ExportASCIIblankOne", "ExportASCIIblank"}, {"ExportASCIItabOne", "ExportASCIItab"},
      {"ExportASCIIcommaOne", "ExportASCIIcomma"}, {"ExportVemoone", "ExportVemo"},
      {"ExportMATLABone", "ExportMATLAB"},         {"ExportDadispOne", "ExportDadisp"},
      {"ExportZeroOne", "ExportZero"},             {"ExportShowNotesOne", "ExportShowNotes"}};
  for (const auto& [single, family] : kinds) {
    const std::string base = family;
    // Item names must match the menu table to the letter, and these two families spell the
    // per-file items with a small f: ExportVemofile1, but ExportDadispFile1. Their submenus end in
    // Files like the others.
    const bool lowerCase = base == "ExportVemo" || base == "ExportMATLAB";
    FamilyByFiles(m, single, base + "Files", base + (lowerCase ? "file" : "File"), n);
  }
  FamilyByFiles(m, "ExportCompareOne", "ExportCompareFiles", "ExportCompareFile", n, extra);
  FamilyByFiles(m, "ExportTableOne", "ExportTableFiles", "ExportTableFile", n, extra);
  // Every file's items carry its number and its two names.
  for (std::int32_t k = 1; k <= n; ++k) {
    const tZepRealDataArray& file = st.Files.DataFiles[k];
    const std::string caption = "&" + N(k) + " " + file.GetDataName1() + " | " + file.GetDataName2();
    for (const char* family : {"FilesSelect", "FilesClose", "FeatureFile", "CompareFile", "FilesFColor", "FilesAdjust",
                               "FilesName", "RangeCompareFile", "ExportASCIIblankFile",
                               "ExportASCIItabFile", "ExportASCIIcommaFile", "ExportVemofile", "ExportMATLABfile",
                               "ExportDadispFile", "ExportZeroFile", "ExportShowNotesFile", "ExportCompareFile",
                               "ExportTableFile"})
      m.Item(family + N(k)).SetCaption(caption);
  }
  PrepareLapItems(m);
}

// Numbers outside 1 to 9 are ignored. The title must not contain a bar, because reading it back
// stops at the first one.
void StorePreparedPlot(std::int32_t n, const std::string& title) {
  if (n < 1 || n > 9) return;
  AnalysisState.PreparedPlots.PreparedPlot[n] = title + "|" + EncodePlotSettings();
}

std::string PreparedPlotTitle(std::int32_t n) {
  if (n < 1 || n > 9) return {};
  const std::string& text = AnalysisState.PreparedPlots.PreparedPlot[n];
  const std::size_t bar = text.find('|');
  // Both a text without a bar and one that starts with a bar count as untitled and give an empty
  // string.
  return bar != std::string::npos && bar >= 1 ? text.substr(0, bar) : std::string();
}

// Works from the text it is handed, not from the stored plots, and does not check n, which must
// have matching PlotPrepared and PlotReplace items.
void SetPreparedPlotItem(const std::string& text, std::int32_t n, tMenuItems& m) {
  platform::MenuItem& plot = m.Item("PlotPrepared" + N(n));
  if (text.empty()) {
    plot.SetVisible(false);
    return;
  }
  const std::size_t bar = text.find('|');
  // A text without a title still shows its item below, under the caption it had before. With a
  // title, "Run|..." for plot 3 becomes "&3 Run" on both the prepared and the replace item.
  if (bar != std::string::npos && bar >= 1) {
    const std::string caption = "&" + N(n) + " " + text.substr(0, bar);
    plot.SetCaption(caption);
    m.Item("PlotReplace" + N(n)).SetCaption(caption);
  }
  plot.SetVisible(true);
}
