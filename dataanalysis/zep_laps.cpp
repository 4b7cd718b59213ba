// Laps, bookmarks, lap times and opened data files of the analysis window.

#include "dataanalysis/zep_laps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data_file_reader.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_plot_control.h"
#include "dataanalysis/zep_range.h"
#include "platform/messages.h"

namespace {

std::string N(long long n) { return std::to_string(n); }

// The nearest whole number, a half going to the even one.
std::int32_t Nearest(double x) {
  const double r = std::nearbyint(x);
  if (!(r > -2.0e9 && r < 2.0e9)) return r > 0 ? 2000000000 : -2000000000;
  return static_cast<std::int32_t>(r);
}

// The first point at or after a position counted in points; a position within a
// millionth of a point of a sample falls on that sample.
std::int32_t FirstPointFrom(double position) { return Nearest(std::ceil(position - 1e-6)); }

std::string Fixed(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

}  // namespace

bool FileHasLapTimes(std::int32_t file) {
  tZepRealDataArray* data = AnalysisState.Files.File(file);
  if (!data) return false;
  tLapTimeTable times{};
  std::int32_t count = 0;
  data->GetLapTimes(times, count);
  return count > 0;
}

bool FeatureHasLapTimes() { return FileHasLapTimes(AnalysisState.Files.FeatureFile); }

bool SelectLap(std::int32_t n) {
  Trace("DERuvir  TMultiZep.SelectLap");
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return false;
  tAnalysisRange& range = st.Range;
  tAnalysisLaps& laps = st.Laps;
  const double dt = feature->GetTimeInterval();
  const std::int32_t overlap = std::max(Nearest(laps.LapOverlap / dt), 0);
  const std::int32_t offset = laps.LapNumber > 0 ? range.CursorPoint - laps.LapStartPoint : -1;
  const std::int32_t oldStart = range.RangeStart, oldFinish = range.RangeFinish;
  tLapTimeTable times{};
  std::int32_t count = 0;
  feature->GetLapTimes(times, count);
  if (n < 1 || n > count) {
    platform::ShowMessage("DERuvir invalid lap #" + N(n) + " of " + N(count) + " laps.");
    return false;
  }
  double start = -feature->GetReferenceTime();
  for (std::int32_t k = 1; k < n; ++k) start += times[static_cast<std::size_t>(k)];
  const double end = start + times[static_cast<std::size_t>(n)];
  const std::int32_t last = feature->GetNumberPoints();
  // The reader leaves out every lap the run cannot place; one made otherwise that still
  // cannot be placed is refused here, so that a range never ends before it starts.
  if (!(dt > 0.0 && std::isfinite(start) && std::isfinite(end) && end >= start)) {
    platform::ShowMessage("DERuvir lap #" + N(n) + " of " + N(count) + " laps can not be placed on the run.");
    return false;
  }
  // The lap's points: from the first sample at its line to the last one before the next
  // line (a sample on a line starts the lap after it), so that no point of a neighbouring
  // lap, whose distance starts again, joins the view.
  laps.LapStartPoint = std::max(FirstPointFrom(start / dt), 0);
  range.RangeStart = std::max(laps.LapStartPoint - overlap, 0);
  if (range.RangeStart < last) {
    const std::int32_t finish = FirstPointFrom(end / dt) - 1;
    laps.LapFinishPoint = std::max(finish, laps.LapStartPoint);
    range.RangeFinish = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{laps.LapFinishPoint} + overlap, range.RangeStart, last));
    range.CursorPoint = std::clamp(range.CursorPoint, range.RangeStart, range.RangeFinish);
    if (finish > last)
      platform::ShowMessage(platform::Lines({"The finish point for this lap is beyond the recorded data.",
                                             "Less than a full lap will be displayed.",
                                             "Kcount1 is " + N(range.RangeStart) + "  Kcount2 is " +
                                                 N(range.RangeFinish) + "  GetLastPoint is " + N(last)}));
  } else {
    platform::ShowMessage(platform::Lines({"The starting point for this lap is beyond the recorded data.",
                                           "Kcount1 is " + N(range.RangeStart) + "  GetLastPoint is " + N(last)}));
    range.RangeStart = oldStart;
    range.RangeFinish = oldFinish;
  }
  laps.LapNumber = n;
  if (st.Variables.HasDistanceChannel) laps.LapLength = feature->GetVectorValue(range.RangeStart, 0);
  // The cursor keeps its place within the lap, as far as the view reaches.
  if (offset >= 0)
    range.CursorPoint = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{laps.LapStartPoint} + offset, range.RangeStart, range.RangeFinish));
  SetRangeForAllFiles();
  return true;
}

void SetLapOverlap(double seconds) { AnalysisState.Laps.LapOverlap = seconds; }

void SelectNextLap() {
  const std::int32_t lap = AnalysisState.Laps.LapNumber;
  if (lap <= 0) platform::ShowMessage("You must select a lap");
  else SelectLap(lap + 1);
}

void SelectPreviousLap() {
  const std::int32_t lap = AnalysisState.Laps.LapNumber;
  if (lap < 2) platform::ShowMessage("You must select a lap");
  else SelectLap(lap - 1);
}

void SelectInLap() {
  platform::ShowMessage("DERuvir  LastLap is " + N(AnalysisState.Laps.LapCount));
  SelectLap(AnalysisState.Laps.LapCount);
}

void SelectWholeRun() {
  tAnalysisState& st = AnalysisState;
  tAnalysisLaps& laps = st.Laps;
  laps.LapNumber = laps.FastestLap = laps.NextFastestLap = laps.LapCount = -1;
  if (tZepRealDataArray* feature = st.Files.Feature()) {
    st.Range.RangeStart = std::max(feature->GetFirstPoint(), 0);
    st.Range.RangeFinish = std::max(feature->GetNumberPoints(), st.Range.RangeStart);
  }
  SetRangeForAllFiles();
}

// ---- bookmarks ----

void ShowBookmarkOption() {
  Bookmarks.ShowBookmarks = true;
  const std::int32_t feature = AnalysisState.Variables.FeatureVar;
  if (Bookmarks.BookmarkVariable == feature) {
    Bookmarks.BookmarkVariable = -1;
    Bookmarks.BookmarkLaneTop = -1;
  } else {
    Bookmarks.BookmarkVariable = feature;
  }
}

void HideBookmarkOption() { Bookmarks.ShowBookmarks = false; }

void AddBookmarkAtCursor() {
  tZepRealDataArray* feature = AnalysisState.Files.Feature();
  if (!feature) return;
  // The bookmark variable is an element of the feature file: a variable the file does
  // not hold keeps no value.
  const std::int32_t variable = Bookmarks.BookmarkVariable;
  if (variable > feature->GetVectorLength()) Bookmarks.BookmarkVariable = -1;
  AddBookmark(AnalysisState.Range.CursorPoint, *feature);
  Bookmarks.BookmarkVariable = variable;
}

void DeleteBookmarkAtCursor() { DeleteBookmark(AnalysisState.Range.CursorPoint); }

void ClearAllBookmarks() { ClearBookmarks(); }

void ToggleBookmarkNotes() {
  Bookmarks.ShowBookmarks = !Bookmarks.ShowBookmarks;
  platform::ShowMessage(Bookmarks.ShowBookmarks ? "DERuvir  Notes Bookmarks  Option=TRUE"
                                                : "DERuvir  Notes Bookmarks  Option=FALSE");
}

void ListBookmarks() {
  if (Bookmarks.Marks.empty()) {
    platform::ShowMessage("There are no bookmarks.");
    return;
  }
  std::string text = "Bookmarks";
  std::int32_t number = 0;
  for (const tBookmark& mark : Bookmarks.Marks) {
    ++number;
    char line[64];
    std::snprintf(line, sizeof line, "%3d %8d ", number, mark.Point);
    text += "\n" + std::string(line) + Fixed(mark.Value, 10, 3) + " " + mark.Label;
  }
  platform::ShowMessage(text);
}

bool GoToBookmark(std::int32_t n) {
  if (n < 1 || n > Bookmarks.BookmarkCount()) {
    platform::ShowMessage("DERuvir  Bookmark Tab" + N(n) + " is not defined.");
    return false;
  }
  tAnalysisRange& range = AnalysisState.Range;
  const std::int32_t point = Bookmarks.Marks[static_cast<std::size_t>(n - 1)].Point;
  if (point < range.RangeStart || point > range.RangeFinish) return false;
  range.PreviousCursor = range.CursorPoint;
  range.CursorPoint = point;
  SyncFileCursors();
  return true;
}

void PrepareBookmarkMenu(tMenuItems& m) {
  m.Item("BookmarkShowOption").SetChecked(Bookmarks.ShowBookmarks);
  m.Item("BookmarkHideOption").SetChecked(!Bookmarks.ShowBookmarks);
  const std::int32_t count = Bookmarks.BookmarkCount();
  m.Item("BookmarkTabMarker").SetVisible(count >= 1);
  for (std::int32_t k = 1; k <= 9; ++k) {
    platform::MenuItem& tab = m.Item("BookmarkTab" + N(k));
    tab.SetVisible(count > k - 1);
    if (count > k - 1) tab.SetCaption("&" + N(k) + " " + Bookmarks.Marks[static_cast<std::size_t>(k - 1)].Label);
  }
}

// ---- lap times ----

bool LapTimeLines(std::vector<std::string>& lines) {
  tZepRealDataArray* feature = AnalysisState.Files.Feature();
  if (!feature || AnalysisState.Files.FileCount < 1) {
    platform::ShowMessage("DERuvir You must OPEN a file before showing Lap times");
    return false;
  }
  tLapTimeTable times{};
  std::int32_t count = 0;
  feature->GetLapTimes(times, count);
  lines.clear();
  lines.push_back("Number of laps is " + N(count));
  if (count <= 0) platform::ShowMessage("DERuvir  There are no lap times");
  for (std::int32_t k = 1; k <= count; ++k)
    lines.push_back("Lap #" + N(k) + "  " + RealToText10(times[static_cast<std::size_t>(k)]));
  return true;
}

// ---- opening ----

bool OpenVemofile(const std::string& fileName) {
  Trace("DERuvir  TMultiZep.OpenVemofile");
  tAnalysisState& st = AnalysisState;
  if (st.Files.FileCount >= MaxAnalysisFiles) {
    platform::ShowMessage("ZEP can only handle 5 data files", platform::MessageKind::Warning);
    return false;
  }
  tZepRealDataArray loaded;
  if (!ReadVemofile(fileName, loaded)) return false;
  const bool first = st.Files.FileCount == 0 || !st.Variables.PlotControlAllocated;
  if (!AttachFile(loaded)) return false;
  tAnalysisVariables& variables = st.Variables;
  if (first) {
    variables.PlotControlAllocated = false;
    AllocatePlotControlData();
    LinkAllVariables();
    ResetPlotState(true);
  } else {
    // The names only the new file has get plot records of their own.
    const auto count = static_cast<std::int32_t>(variables.MasterList.size());
    if (count > variables.PlotControlCapacity) {
      variables.PlotControlCapacity = count;
      variables.PlotControlData.resize(static_cast<std::size_t>(count));
      variables.VarMinimums.resize(static_cast<std::size_t>(count), 0.0);
      variables.VarMaximums.resize(static_cast<std::size_t>(count), 0.0);
    }
    for (std::int32_t i = variables.VarLast + 1; i < count; ++i)
      variables.PlotControlData[static_cast<std::size_t>(i)] =
          DefaultPlotControlRecord(i, variables.MasterList[static_cast<std::size_t>(i)]);
    variables.VarLast = count - 1;
    LinkAllVariables();
  }
  // A run of laps is looked at lap by lap: it becomes the feature file, shown on its first
  // lap, rather than all its laps over one another.
  if (FileHasLapTimes(st.Files.FileCount) && MakeFeatureFile(st.Files.FileCount) && SelectLap(1)) return true;
  SetRangeForAllFiles();
  return true;
}
