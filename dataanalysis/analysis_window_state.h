#pragma once
// The analysis window's groups of the analysis state (analysis_state.h): the cursor, the
// viewed range and the horizontal axis; the look of the plot; the hand-over and life of
// the window; the prepared plots, which outlive every window. Each group's defaults are
// the values the program starts with; a new window empties the file table and the few
// values its creation sets again (NewAnalysisWindow), and its start-up resets the plot
// state (ResetPlotState).

#include <cstdint>
#include <string>

#include "core/one_based.h"
#include "dataanalysis/track_map.h"
#include "platform/canvas.h"

// Files are numbered 1 to 5.
inline constexpr std::int32_t MaxAnalysisFiles = 5;
template <typename T>
using tPerFile = OneBased<T, MaxAnalysisFiles>;

// The horizontal axis: GraphBy and XaxisVar below 0.
inline constexpr std::int32_t GraphByPoints = -2;
inline constexpr std::int32_t GraphByTime = -1;

// The cursor, the viewed range and what the horizontal axis shows. Points are indexes of
// the feature file; the range is mapped into every attached file.
struct tAnalysisRange {
  std::int32_t CursorPoint = 0, PreviousCursor = 0;
  std::int32_t RangeStart = 0, RangeFinish = 0;
  std::int32_t MaxPoint = 0;  // last point of file 1 when the plot records were filled
  std::int32_t XaxisVar = GraphByPoints;
  // The view given in units of the X variable, kept within its limits when moved.
  bool ExplicitXaxis = false;
  double Xaxis_Minimum = 0.0, Xaxis_Maximum = 0.0;
  double XaxisLimitMin = 0.0, XaxisLimitMax = 0.0;
  std::string XaxisDescription;  // the caption the user gave the axis; empty: its name
  bool MatchPoints = false;
  tPerFile<std::int32_t> FileRangeStart{}, FileRangeFinish{}, FileCursor{};
  std::int32_t CompareRangeStart = 0, CompareRangeFinish = 0, CompareCursor = 0;
  std::int32_t RangeMarker1 = -1, RangeMarker2 = -1;
  // The user answered that the distance need not always increase: for the window's life.
  bool BaseWarningSilenced = false;
};

// How the plot looks.
struct tAnalysisView {
  std::int32_t ScreenLayout = 13;        // full screen
  std::int32_t MainViewPlot = 1;         // the plot box of the bands
  std::int32_t VerticalScaleOption = 1;  // 0 scale coloured, above 0 scale on the background
  std::int32_t HorizontalScaleColor = 15;
  bool ShowGridLines = true;
  std::int32_t CursorWidth = 0;  // 0 full, above 0 partial, below 0 none
  std::int32_t CursorColor = 0;  // 0: the feature variable's colour
  bool ShowFilenames = true;
  std::int32_t AnimationDelay = 1;  // ms: 1, 20, 50, 100 or 200
  std::int32_t DividerWidth = 9;    // pixels between bands
  platform::Color DividerColor{192, 192, 192};
  platform::Color DividerAltColor{0, 128, 128};
  platform::Color TurnColor{0, 255, 0};
  bool DividerFullWidth = false;
  bool AutoLocate = true;  // a variable added to the plot gets a free band
  std::int32_t DataNameWidth = 8;
  std::int32_t DataBoxScroll = 0;  // lines the data box is scrolled by
  bool ShowListArea = false;
  double ViewingAngle = 0.0;  // degrees: the projection written into the channel Viewing
  // How far (per cent of the limit) a value must come back before the next peak or valley.
  double PeakResetPercent = 10.0;
  // The slider panel's whole-number value and the step its up-down adds or takes away.
  std::int32_t SliderValue = 0, SliderStep = 1;
};

// The texts the five status panels show when a window is made.
inline OneBased<std::string, 5> FirstStatusPanels() {
  return {{{"Feature file #1", "Feature var", "Cursor", "Range", "Message"}}};
}

// The window's hand-over and life. StartMode and the prepared plots survive the window;
// everything else is set again when a window is made and started.
struct tAnalysisWindow {
  std::string ProgramName;   // the settings section, "ZEP_TVX3" from every caller
  std::int32_t MenuOption = 0;  // 0 quick menu, 1 full menu, 2 with the developer items
  bool FullMenu = false, ExtraMenu = false;
  std::int32_t StartMode = 0;  // 0 or more: the first GraphBy; not reset by a new window
  bool ShowWelcome = true;
  std::int32_t FormState = 0;  // the screen state last given to PrepareForm
  bool MapAttached = false;
  TDrawMap ZepMap;  // a copy of the caller's map, sharing its points
  // The texts of the five status panels: feature file, feature variable, cursor, range, message.
  OneBased<std::string, 5> StatusPanels = FirstStatusPanels();
  bool Animating = false, LiveMouse = false, DudiMouse = false;
  bool MapMouseDown = false, SubMapMouseDown = false, WindowPanelDrag = false;
  // Layout and drawing: layout waits for the first activation, drawing for the start-up.
  bool LayoutReady = false, WindowReady = false, PaintEnabled = false, WindowOpen = false;
  std::int32_t DataBoxExtraLines = 0;  // lines of the data box that do not fit
  bool DataBoxScrollShown = false;
  // The size of the surface the plot was last laid out for: the paint box's, except while
  // a page is printed.
  int PrintAreaWidth = 0, PrintAreaHeight = 0;
  // The maps moved into the plot's free boxes (their numbers; -1 none), and where the
  // driver activity map takes its data: 1 the feature file, 0 the map.
  bool MapsMoved = false;
  std::int32_t MapViewPlot = -1, SubMapViewPlot = -1;
  std::int32_t DampDataOption = 1;
  // The driver activity map is on the screen: its box takes the mouse.
  bool DampMapShown = false;
};

// The plot-settings texts of the default, the current and nine prepared plots; a prepared
// plot is a title, "|" and the text. They live for the whole run of the program.
struct tPreparedPlots {
  std::string DefaultPlotSettings;
  std::string CurrentPlotSettings;
  OneBased<std::string, 9> PreparedPlot{};
};
