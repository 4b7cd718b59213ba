/*
 * Draws and moves the cursor on the plot and the maps, and turns mouse presses and drags into
 * cursor positions, ranges and file adjustments. The plot cursor and the dragged box are drawn by
 * inverting pixels, so drawing them a second time at the same place removes them. ZepCursor
 * remembers where they were drawn and whether they are on the screen; each draw and erase must
 * keep those flags true to the pixels. Cursor moves therefore go through StepCursor, which erases,
 * changes the state and draws again. The mouse handlers find a point or a pair of ends first and
 * then pass it to that path or to the range commands.
 */
#include "dataanalysis/zep_cursor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/formatting.h"
#include "core/general_text.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_data_box.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_notes.h"
#include "dataanalysis/zep_range.h"
#include "dataanalysis/zep_utility.h"
#include "platform/messages.h"
#include "platform/program_state.h"

// The one record of what is on the screen: the cursor's last coordinates, the corners of the
// dragged box, the flags for both and the state of the left button. The plot and the maps share
// it, so only one drag can be under way at a time.
tZepCursorMarks ZepCursor;

namespace {

// The variable exists for its initialiser, which registers the reset at program start; its value
// is never read.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ZepCursor.Reset(); });

// Built on the first call, so a chooser can be installed even while other global objects are still
// being set up.
tMouseActionChooser& Chooser() {
  static tMouseActionChooser chooser;
  return chooser;
}

constexpr platform::Color kBlue{0, 0, 255};
constexpr platform::Color kRed{255, 0, 0};
constexpr const char* kNoMouseAction =
    "A dragged range needs the mouse action dialog, which is not available yet.";

// Plots are counted from 1, so a MainViewPlot of 0 or less means the first one.
const tPlotBox& MainBox() { return *ViewPlots.Box(std::max(AnalysisState.View.MainViewPlot, 1)); }

// The plot window of the feature variable in the feature file, set up for the cursor; the
// marker is not drawn again (it would not come off with the cursor). False when the
// feature file lacks the variable.
bool SetupCursorPlot(platform::Canvas& canvas, bool& placed) {
  tAnalysisState& st = AnalysisState;
  tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  tZepRealDataArray* feature = st.Files.Feature();
  if (!record || !feature || record->FileVarIndex[st.Files.FeatureFile] < 0) return false;
  placed = record->Plot_Selection >= 1;
  // An unplaced variable still gives the cursor its place across the whole plot.
  const std::int32_t kept = record->Plot_Selection;
  if (!placed) record->Plot_Selection = 1;
  tZepPlotRequest request;
  const bool ok = PlotRequest(st.Files.FeatureFile, st.Variables.FeatureVar, request);
  // Put back before the result is tested, so a failed request also leaves the variable unplaced,
  // as it was.
  record->Plot_Selection = kept;
  if (!ok) return false;
  request.LineWidthCode = 0;
  // The plot must be set up before ZepCursorLocation is asked for a pixel, since DrawPlotCursor
  // reads the place from this same file object.
  feature->SetZepPlot(request, canvas);
  return true;
}

void CursorLines(platform::Canvas& canvas, platform::Color color) {
  const tZepCursorMarks& m = ZepCursor;
  const platform::Pen kept = canvas.pen;
  // Not inverts what is on the screen, so the same call serves to draw and to erase. It works from
  // the stored coordinates, which must not change between the two.
  canvas.pen = {color, 1, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.MoveTo(m.CursorX, m.TopY);
  canvas.LineTo(m.CursorX, m.BottomY);
  if (m.LevelDrawn) {
    canvas.MoveTo(m.LeftX, m.LevelY);
    canvas.LineTo(m.RightX, m.LevelY);
  }
  canvas.pen = kept;
  // The old pen comes back except for its mode, which is set to Copy so that later drawing does
  // not invert by mistake.
  canvas.pen.mode = platform::PenMode::Copy;
}

platform::Color CursorPenColor() {
  const tAnalysisState& st = AnalysisState;
  // A cursor colour of 0 means none was chosen: the cursor takes the feature variable's first plot
  // colour, or code 15 without a record.
  if (st.View.CursorColor != 0) return ColorCode(st.View.CursorColor);
  const tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  return ColorCode(record ? record->Plot_Color[1] : 15);
}

void DrawPlotCursor(platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  tZepCursorMarks& m = ZepCursor;
  // A negative width switches the cursor off. One already drawn is left alone, since a second
  // drawing would invert it away while the flag still said it was there.
  if (st.View.CursorWidth < 0 || m.CursorDrawn) return;
  bool placed = false;
  if (!SetupCursorPlot(canvas, placed)) return;
  tZepRealDataArray& feature = *st.Files.Feature();
  const std::int32_t element = st.Variables.Record(st.Variables.FeatureVar)->FileVarIndex[st.Files.FeatureFile];
  int x = 0, y = 0;
  bool isY = false;
  feature.ZepCursorLocation(st.Range.CursorPoint, element, x, y, isY);
  const tPlotBox& box = MainBox();
  const int L = box.InnerLeft, R = box.InnerRight, T = box.InnerTop, B = box.InnerBottom;
  // A partial cursor keeps the full height and shortens only its level line.
  m.TopY = T - 8;
  m.BottomY = B + 8;
  if (st.View.CursorWidth >= 1) {
    // The level line reaches a sixth of the plot's width to each side, cut off at the edges. With
    // a plot from 100 to 700 and the cursor at 150, it runs from 100 to 250.
    m.LeftX = std::max(x - (R - L) / 6, L);
    m.RightX = std::min(x + (R - L) / 6, R);
  } else {
    m.LeftX = L - 8;
    m.RightX = R + 8;
  }
  m.CursorX = x;
  m.LevelY = y;
  // The level line needs a placed variable, a value at the cursor and unswapped axes; otherwise
  // just the upright line is drawn. EraseCursor reads the same flag, so it removes exactly what
  // was drawn.
  m.LevelDrawn = placed && isY && !st.Plot.SwapXYaxis;
  CursorLines(canvas, CursorPenColor());
  m.CursorDrawn = true;
}

void DrawMapCursor(const tCursorSurfaces& s) {
  tAnalysisState& st = AnalysisState;
  tZepCursorMarks& m = ZepCursor;
  if (!st.Window.MapAttached || m.MapCursorDrawn || st.Range.CursorPoint < 0 || !s.Map) return;
  TDrawMap& map = st.Window.ZepMap;
  tZepRealDataArray* feature = st.Files.Feature();
  // Map distances are counted from the start of the lap, so LapDistanceStart is taken off the
  // logged distance. Without a distance channel or a loaded map the point number is used instead.
  if (st.Variables.HasDistanceChannel && map.HasMap() && feature)
    map.ShowMapDistance(*s.Map, s.SubMap, feature->GetVectorValue(st.Range.CursorPoint, 0) - st.Laps.LapDistanceStart,
                        true);
  else
    map.ShowMapPoint(*s.Map, s.SubMap, st.Range.CursorPoint, true);
  m.MapCursorDrawn = true;
}

// The fraction of the plot's width (or, swapped, its height from the bottom) at the mouse;
// false outside the plot.
bool MouseFraction(int x, int y, double& fraction) {
  const tPlotBox& box = MainBox();
  const int L = box.InnerLeft, R = box.InnerRight, T = box.InnerTop, B = box.InnerBottom;
  // Screen y grows downward, so the swapped axis is measured from the bottom: with the plot from
  // 50 to 450, y = 150 gives 300 / 400 = 0.75. The test for equal edges prevents a division by
  // zero.
  if (AnalysisState.Plot.SwapXYaxis) {
    if (y < T || y > B || B == T) return false;
    fraction = static_cast<double>(B - y) / (B - T);
    return true;
  }
  if (x < L || x > R || y < T || y > B || R == L) return false;
  fraction = static_cast<double>(x - L) / (R - L);
  return true;
}

// Rounds to the nearest point, halves away from zero: 1499.5 becomes 1500.
std::int32_t RoundPoint(double p) { return static_cast<std::int32_t>(std::lround(p)); }

// The point and distance at a horizontal pixel for a dragged rectangle's end.
void EndOfDrag(int x, std::int32_t& point, double& distance) {
  tAnalysisState& st = AnalysisState;
  const tPlotBox& box = MainBox();
  const int L = box.InnerLeft, R = box.InnerRight;
  // These values stand for an end without a place. They remain when x lies outside the plot or
  // when a variable is on the axis, and ApplyMouseAction takes the negative point as "no end".
  point = -1;
  distance = 0.0;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature || x < L || x > R || R == L) return;
  const double f = static_cast<double>(x - L) / (R - L);
  const tAnalysisRange& r = st.Range;
  if (st.Plot.GraphBy < 0) {
    // With the plot from 100 to 500 and points 1000 to 3000 shown, x = 200 is a quarter of the way
    // and gives point 1500. The distance is then read from channel 0 at that point.
    point = RoundPoint(r.RangeStart + (r.RangeFinish - r.RangeStart) * f);
    distance = feature->GetVectorValue(point, 0);
  } else if (st.Plot.GraphBy == 0) {
    distance = r.Xaxis_Minimum + (r.Xaxis_Maximum - r.Xaxis_Minimum) * f;
    point = NearestDistancePoint(distance);
  }
}

// Ignores a point outside the shown range, where MoveCursorTo would clamp it to an end. The -1
// that PointUnderMouse gives for "no point" is dropped here too, so callers need no test of their
// own.
void PlaceCursorAt(std::int32_t p, const tCursorSurfaces& s) {
  const tAnalysisRange& r = AnalysisState.Range;
  if (p >= 0 && p >= r.RangeStart && p <= r.RangeFinish) MoveCursorTo(p, s);
}

void SelectionFollows(int x, int y, platform::Canvas& canvas) {
  tZepCursorMarks& m = ZepCursor;
  // The old box must be inverted away before the corner moves; afterwards its edges could no
  // longer be retraced.
  if (m.SelectionDrawn) DrawSelectionRectangle(canvas);
  m.SelectionX2 = x;
  m.SelectionY2 = y;
  DrawSelectionRectangle(canvas);
  m.SelectionDrawn = true;
}

void EndSelection(platform::Canvas* canvas) {
  tZepCursorMarks& m = ZepCursor;
  // Erased before the flags are cleared, because DrawSelectionRectangle does nothing once
  // SelectionActive is false. The corners themselves are kept, and the actions that follow the
  // drag still read them.
  if (m.SelectionDrawn && canvas) DrawSelectionRectangle(*canvas);
  m.SelectionActive = m.SelectionDrawn = false;
}

// The vertical limits of the feature variable between two heights of its band.
void VerticalRangeFromMouse() {
  tAnalysisState& st = AnalysisState;
  tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  if (!record || record->Plot_Selection < 1) {
    platform::ShowMessage("The Feature_Var must be on the plot do change the Y-axis.");
    return;
  }
  // Heights are read against the band of this variable alone, since each placed variable has its
  // own part of the plot.
  const tBandArea band = BandOfLocation(record->Plot_Selection);
  const int top = band.TopPlot, bottom = band.BottomPlot;
  const double low = record->Use_Custom ? record->Custom_Min : record->Value_Min;
  const double high = record->Use_Custom ? record->Custom_Max : record->Value_Max;
  const auto valueAt = [&](int y, double& v) {
    // A corner outside the band gives no value, and the limits then stay as they were. The smaller
    // and larger edge are sought out, so the test holds whichever of the two comes first.
    if (y < std::min(top, bottom) || y > std::max(top, bottom) || bottom == top) return false;
    // The value keeps its fraction: a channel whose range is a few units still zooms.
    v = high - (high - low) * (y - top) / (bottom - top);
    return true;
  };
  double v1 = 0.0, v2 = 0.0;
  const tZepCursorMarks& m = ZepCursor;
  if (!valueAt(m.SelectionY1, v1) || !valueAt(m.SelectionY2, v2)) return;
  // Equal heights would give limits with no span between them, so they are refused with a message.
  if (v1 == v2) {
    platform::ShowMessage(platform::Lines({"DERuvir Y1=Y2 can not change vertical range.", "Dax needs to work on this."}));
    return;
  }
  // The drag may run up or down, so the values are sorted. With limits 0 to 100 on a band from 50
  // to 250, corners at y = 100 and y = 200 give 75 and 25, stored as 25 to 75.
  record->Custom_Min = std::min(v1, v2);
  record->Custom_Max = std::max(v1, v2);
  record->Use_Custom = true;
}

}  // namespace

// ---- the cursor ----

void DrawCursor(const tCursorSurfaces& s) {
  tAnalysisState& st = AnalysisState;
  // A surface that was not passed is skipped, while the status text and the cursors of the other
  // files are brought up to date in any case.
  if (s.Plot) DrawPlotCursor(*s.Plot);
  st.Window.StatusPanels[3] = "Cursor " + std::to_string(st.Range.CursorPoint);
  SyncFileCursors();
  DrawMapCursor(s);
  if (st.Plot.ShowDataBox) ShowDataBoxValues(s.Plot, s.Data);
}

void EraseCursor(const tCursorSurfaces& s) {
  tZepCursorMarks& m = ZepCursor;
  // The flag is cleared only when the lines were really inverted away. Without a plot surface it
  // stays set, and DrawPlotCursor then draws nothing until ForgetDrawnCursor or a real erase
  // clears it.
  if (m.CursorDrawn && s.Plot) {
    CursorLines(*s.Plot, CursorPenColor());
    m.CursorDrawn = false;
  }
  if (AnalysisState.Window.MapAttached && m.MapCursorDrawn && s.Map) {
    m.MapCursorDrawn = false;
    AnalysisState.Window.ZepMap.EraseMapCursor(*s.Map, s.SubMap);
  }
}

// Clears the flags without touching a pixel, for a plot whose picture has been replaced. An erase
// there would invert lines that are no longer present and so make them appear.
void ForgetDrawnCursor() {
  ZepCursor.CursorDrawn = false;
  ZepCursor.LevelDrawn = false;
}

// Leaves a lasting red line at the last cursor place: it is copied, not inverted, so no later
// erase removes it. It refuses to draw under a visible cursor, whose erasing would then invert the
// red pixels.
void DudiCursorLine(platform::Canvas& plot) {
  const tZepCursorMarks& m = ZepCursor;
  if (m.CursorDrawn) return;
  const platform::Pen kept = plot.pen;
  plot.pen = {kRed, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
  plot.MoveTo(m.CursorX, m.TopY);
  plot.LineTo(m.CursorX, m.BottomY);
  plot.pen = kept;
}

void MoveCursorTo(std::int32_t point, const tCursorSurfaces& s) {
  StepCursor(
      [point] {
        tAnalysisRange& r = AnalysisState.Range;
        r.PreviousCursor = r.CursorPoint;
        // The upper bound is raised to RangeStart if need be, because std::clamp is undefined when
        // its bounds are reversed. With a range of 100 to 500, point 620 becomes 500.
        r.CursorPoint = std::clamp(point, r.RangeStart, std::max(r.RangeStart, r.RangeFinish));
      },
      s);
}

// The order matters: the erase needs the pen and coordinates of the old state, and the drawing
// needs the new ones. Code that changes the cursor point should pass that change in as `step`.
void StepCursor(const std::function<void()>& step, const tCursorSurfaces& s) {
  EraseCursor(s);
  step();
  DrawCursor(s);
}

namespace {
// `marker` refers to one of the two range markers, so storing the cursor point also counts in the
// test below. The question comes only when both are set, negative meaning unset, and any answer
// but Yes keeps the markers without changing the range.
void MarkerFromCursor(std::int32_t& marker, const tCursorSurfaces& s) {
  tAnalysisRange& r = AnalysisState.Range;
  marker = r.CursorPoint;
  // The cursor has to be off while the red line is drawn, or DudiCursorLine returns at once; it is
  // then drawn again over the line.
  EraseCursor(s);
  if (s.Plot) DudiCursorLine(*s.Plot);
  DrawCursor(s);
  if (r.RangeMarker1 >= 0 && r.RangeMarker2 >= 0 &&
      platform::AskQuestion("Do you want this to be the Range?", platform::Buttons::YesNoCancel,
                            platform::Answer::No) == platform::Answer::Yes)
    RangeFromMarkers();
}
}  // namespace

void RangeStartFromCursor(const tCursorSurfaces& s) { MarkerFromCursor(AnalysisState.Range.RangeMarker1, s); }
void RangeFinishFromCursor(const tCursorSurfaces& s) { MarkerFromCursor(AnalysisState.Range.RangeMarker2, s); }

// ---- the mouse on the plot ----

std::int32_t PointUnderMouse(int x, int y, bool press) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  double f = 0.0;
  if (!feature || !MouseFraction(x, y, f)) return -1;
  const tAnalysisRange& r = st.Range;
  const std::int32_t graphBy = st.Plot.GraphBy;
  // For points and time the axis is even in point numbers, so the fraction is taken of the range
  // directly: halfway between 200 and 600 is point 400.
  if (graphBy < 0) return RoundPoint(r.RangeStart + (r.RangeFinish - r.RangeStart) * f);
  const double v = r.Xaxis_Minimum + (r.Xaxis_Maximum - r.Xaxis_Minimum) * f;
  if (graphBy == 0) return NearestDistancePoint(v);
  // With a variable on the axis only a press finds a point. A move gives -1, so dragging does not
  // move the cursor and the message below cannot appear at every step of the mouse.
  if (!press || st.Plot.SwapXYaxis) return -1;
  const tPlotControlRecord* record = st.Variables.Record(graphBy);
  const std::int32_t element = record ? record->FileVarIndex[st.Files.FeatureFile] : -1;
  if (element < 0) return -1;
  const std::int32_t p = feature->GetNearestValue(element, v);
  // Where the variable does not steadily increase, a value may occur at several points; both
  // candidates are shown, and the nearest value is still the one returned.
  if (!feature->GetIncreasing(element))
    platform::ShowMessage("DerUvir  not Increasing  Kmouse=" + std::to_string(p) +
                          "  Krud=" + std::to_string(feature->GetIncreasingPoint(element)));
  return p;
}

tMouseActionChooser InstallMouseActionChooser(tMouseActionChooser chooser) {
  // Returns the chooser that was installed before, so the caller can put it back.
  return std::exchange(Chooser(), std::move(chooser));
}

void ApplyMouseAction(const tMouseActionRequest& q, const tMouseActionChoice& choice, const tCursorSurfaces& s) {
  tAnalysisState& st = AnalysisState;
  tAnalysisRange& r = st.Range;
  if (choice.XaxisRange) {
    if (q.Point1 >= 0 && q.Point2 >= 0) {
      // Two different ends become the range in rising order, whichever way the drag went: 700 then
      // 300 gives 300 to 700. Equal ends enclose nothing, so they place the cursor instead.
      if (q.Point1 != q.Point2) {
        r.RangeStart = std::min(q.Point1, q.Point2);
        r.RangeFinish = std::max(q.Point1, q.Point2);
      } else {
        PlaceCursorAt(q.Point1, s);
      }
    }
    SetRangeForAllFiles();
  }
  if (choice.YaxisRange) VerticalRangeFromMouse();
  // An end outside the plot gives no amount to adjust by.
  const bool bothEnds = q.Point1 >= 0 && q.Point2 >= 0;
  tZepRealDataArray* feature = st.Files.Feature();
  for (std::int32_t k = 1; k <= std::min(st.Files.FileCount, MaxAnalysisFiles); ++k) {
    if (!choice.FileAdjust[k] || !bothEnds || !feature) continue;
    // The shift is added to what the file already has, and its sign follows the direction of the
    // drag. From point 100 to 130 it is +30 by points, or +0.3 by time with an interval of 0.01.
    double& adjust = st.Files.FileAdjust[k];
    switch (st.Plot.GraphBy) {
      case GraphByPoints: adjust += q.Point2 - q.Point1; break;
      // The ends are points of the feature file: its own time interval turns them into time.
      case GraphByTime: adjust += (q.Point2 - q.Point1) * feature->GetTimeInterval(); break;
      case 0: adjust += q.Distance2 - q.Distance1; break;
      default: break;
    }
  }
  const tZepCursorMarks& m = ZepCursor;
  // A note is made only when the same drag was not also used for a range, and only when
  // NoteRectangleWanted accepts its corners.
  if (choice.Note && !choice.XaxisRange && !choice.YaxisRange &&
      NoteRectangleWanted(m.SelectionX1, m.SelectionY1, m.SelectionX2, m.SelectionY2))
    OpenZepNotesEditor(1);
}

bool PlotMouseDown(tMouseButton button, int x, int y, const tCursorSurfaces& s) {
  tZepCursorMarks& m = ZepCursor;
  if (button == tMouseButton::Left) {
    // Until the button is released, PlotMouseMove makes the cursor follow the mouse.
    m.MouseButtonDown = true;
    PlaceCursorAt(PointUnderMouse(x, y, true), s);
    DudiMouseLocation();
  } else if (button == tMouseButton::Right) {
    m.StartSelection(x, y);
  }
  return false;
}

void PlotMouseMove(int x, int y, const tCursorSurfaces& s) {
  const tZepCursorMarks& m = ZepCursor;
  // Following the cursor comes first: with LiveMouse on, a right-button drag shows no box while it
  // moves, but PlotMouseUp still takes its last corner.
  if (AnalysisState.Window.LiveMouse || m.MouseButtonDown) {
    PlaceCursorAt(PointUnderMouse(x, y, false), s);
  } else if (m.SelectionActive && s.Plot) {
    SelectionFollows(x, y, *s.Plot);
  }
}

bool PlotMouseUp(tMouseButton button, int x, int y, const tCursorSurfaces& s) {
  tZepCursorMarks& m = ZepCursor;
  if (button == tMouseButton::Left) {
    m.MouseButtonDown = false;
    return false;
  }
  // A release without a drag begun by the right button is ignored.
  if (button != tMouseButton::Right || !m.SelectionActive) return false;
  m.SelectionX2 = x;
  m.SelectionY2 = y;
  tMouseActionRequest request;
  EndOfDrag(m.SelectionX1, request.Point1, request.Distance1);
  EndOfDrag(m.SelectionX2, request.Point2, request.Distance2);
  if (const tPlotControlRecord* record = AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar))
    request.Name = record->Name.substr(0, 8);
  // The box is taken off the plot before the chooser runs, so it does not stay behind whatever the
  // answer is.
  EndSelection(s.Plot);
  tMouseActionChoice choice;
  if (!Chooser()) {
    AnalysisState.Window.StatusPanels[5] = kNoMouseAction;
    return false;
  }
  // True is returned even when the chooser declines; only a missing chooser or an ignored release
  // gives false.
  if (Chooser()(request, choice)) ApplyMouseAction(request, choice, s);
  return true;
}

// ---- the mouse on the maps ----

namespace {

using tNearestMapPoint = std::function<bool(int x, int y, std::int32_t& location, double& distance)>;

// A press on a map: the right button starts the dragged box (the clipboard copies what
// was dragged here as from the plot); the left one puts the cursor on the point of
// `file` nearest to the map point under the mouse, or says where the press found none.
void PressOnMap(tMouseButton button, int x, int y, const char* mapName, const tNearestMapPoint& nearest,
                tZepRealDataArray* file, const tCursorSurfaces& s) {
  tZepCursorMarks& m = ZepCursor;
  if (button == tMouseButton::Right) {
    m.StartSelection(x, y);
    return;
  }
  if (button != tMouseButton::Left) return;
  m.MouseButtonDown = true;
  std::int32_t location = -1;
  double distance = 0.0;
  // The search comes before the test of `file`, so the message below can show the location and
  // distance even when there is no file.
  if (nearest(x, y, location, distance) && file) {
    // The distance has to become a point of the given file. The feature file uses
    // NearestDistancePoint, another file its own channel 0, but PlaceCursorAt tests either result
    // against the one shared range.
    PlaceCursorAt(file == AnalysisState.Files.Feature() ? NearestDistancePoint(distance)
                                                        : file->GetNearestValue(0, distance),
                  s);
    DudiMouseLocation();
    return;
  }
  platform::ShowMessage(platform::Lines(
      {std::string("DERuvir ") + mapName + " location  X=" + std::to_string(x) + "  Y=" + std::to_string(y),
       "BestLoc=" + std::to_string(location) + "  Dist=" + GeneralText(distance) + "  FALSE"}));
}

}  // namespace

void MapMouseDown(bool subMap, tMouseButton button, int x, int y, const tCursorSurfaces& s) {
  tAnalysisState& st = AnalysisState;
  if (!st.Window.MapAttached) {
    platform::ShowMessage("You must Open a map file before using the mouse");
    return;
  }
  PressOnMap(
      button, x, y, subMap ? "SubMap" : "Map",
      [subMap](int px, int py, std::int32_t& location, double& distance) {
        // Sub-map and main map have their own pixel scales, so the search must match the map that
        // was pressed.
        const TDrawMap& map = AnalysisState.Window.ZepMap;
        return subMap ? map.GetNearestSubMapPoint(px, py, location, distance)
                      : map.GetNearestMapPoint(px, py, location, distance);
      },
      st.Files.Feature(), s);
}

void MapMouseMove(bool subMap, int x, int y, platform::Canvas& box, const tCursorSurfaces& s) {
  tAnalysisState& st = AnalysisState;
  if (!st.Window.MapAttached) return;
  const tZepCursorMarks& m = ZepCursor;
  if (st.Window.LiveMouse || m.MouseButtonDown) {
    std::int32_t location = -1;
    double distance = 0.0;
    const TDrawMap& map = st.Window.ZepMap;
    const bool found = subMap ? map.GetNearestSubMapPoint(x, y, location, distance)
                              : map.GetNearestMapPoint(x, y, location, distance);
    // Finding no map point is passed over silently here, unlike at a press, since a message at
    // each move would block the mouse.
    if (found && st.Files.Feature()) PlaceCursorAt(NearestDistancePoint(distance), s);
  } else if (m.SelectionActive) {
    SelectionFollows(x, y, box);
  }
}

bool MapMouseUp(bool subMap, tMouseButton button, int x, int y, platform::Canvas& box) {
  tAnalysisState& st = AnalysisState;
  tZepCursorMarks& m = ZepCursor;
  if (button == tMouseButton::Left) {
    m.MouseButtonDown = false;
    return false;
  }
  if (button != tMouseButton::Right || !m.SelectionActive || !st.Window.MapAttached) return false;
  m.SelectionX2 = x;
  m.SelectionY2 = y;
  // Erased on the map's own canvas, where MapMouseMove drew the box, and before any message
  // appears.
  EndSelection(&box);
  const TDrawMap& map = st.Window.ZepMap;
  double d1 = 0.0, d2 = 0.0;
  const bool found = subMap ? map.GetSubMapRange(m.SelectionX1, m.SelectionY1, x, y, d1, d2)
                            : map.GetMapRange(m.SelectionX1, m.SelectionY1, x, y, d1, d2);
  tZepRealDataArray* feature = st.Files.Feature();
  if (!found || !feature) {
    platform::ShowMessage(platform::Lines(
        {std::string(subMap ? "DERuvir  SubMap MouseUp Range box FALSE bordered by"
                            : "DERuvir  MouseUp Range box FALSE bordered by"),
         "MouseX1, Y1 is " + std::to_string(m.SelectionX1) + " " + std::to_string(m.SelectionY1),
         "MouseX2, Y2 is " + std::to_string(x) + " " + std::to_string(y), "Dist1 is " + RealToText10(d1),
         "Dist2 is " + RealToText10(d2)}));
    return false;
  }
  if (!platform::AskYesNo(platform::Lines({"The included range is " + RealToText10(d1) + " to " + RealToText10(d2),
                                           "Do you want this to be the new range?"})))
    return false;
  // The box gives two distances, which channel 0 of the feature file turns into points. They
  // replace markers set earlier from the cursor, but only after the user has agreed.
  st.Range.RangeMarker1 = feature->GetNearestValue(0, d1);
  st.Range.RangeMarker2 = feature->GetNearestValue(0, d2);
  RangeFromMarkers();
  return true;
}

void DampMapMouseDown(tMouseButton button, int x, int y, const tCursorSurfaces& s) {
  tAnalysisState& st = AnalysisState;
  if (!st.Window.MapAttached || !st.Window.DampMapShown) {
    platform::ShowMessage("You must Open a map file before using the mouse");
    return;
  }
  PressOnMap(
      button, x, y, "DampMap",
      [](int px, int py, std::int32_t& location, double& distance) {
        return AnalysisState.Window.ZepMap.GetNearestMapPoint(px, py, location, distance);
      },
      st.Files.File(1), s);
}

void DampMapMouseMove(int x, int y, platform::Canvas& box) {
  // A drag only stretches the box here; the cursor does not follow the mouse on this map.
  if (ZepCursor.SelectionActive && AnalysisState.Window.DampMapShown) SelectionFollows(x, y, box);
}

void DampMapMouseUp(tMouseButton button, int x, int y) {
  tZepCursorMarks& m = ZepCursor;
  if (button == tMouseButton::Left) m.MouseButtonDown = false;
  if (button != tMouseButton::Right || !m.SelectionActive) return;
  // The box stays on the screen and in the selection until the next drag.
  m.SelectionX2 = x;
  m.SelectionY2 = y;
  // Ending the drag stops further moves from changing the corners. EndSelection is not used,
  // because it would also erase the box.
  m.SelectionActive = false;
}

void DrawSelectionRectangle(platform::Canvas& canvas) {
  const tZepCursorMarks& m = ZepCursor;
  if (!m.SelectionActive) return;
  const platform::Pen kept = canvas.pen;
  canvas.pen = {kBlue, 1, platform::PenStyle::Solid, platform::PenMode::Not};
  // The names hold only for a drag down and to the right. In other directions the values are
  // reversed, yet the four lines still join the same corners.
  const int left = m.SelectionX1, top = m.SelectionY1, right = m.SelectionX2, bottom = m.SelectionY2;
  // Inverting is its own undoing, pixel by pixel: the same four edges again remove them.
  canvas.MoveTo(left, top);
  canvas.LineTo(left, bottom);
  canvas.MoveTo(left, top);
  canvas.LineTo(right, top);
  canvas.MoveTo(right, bottom);
  canvas.LineTo(left, bottom);
  canvas.MoveTo(right, bottom);
  canvas.LineTo(right, top);
  canvas.pen = kept;
  canvas.pen.mode = platform::PenMode::Copy;
}
