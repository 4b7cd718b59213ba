/*
 * Moves the cursor and the visible range of the feature file and carries both over to the other
 * attached files. A range move shifts the point range or, with ExplicitXaxis on, the value range,
 * and finishes with SetRangeForAllFiles, which cuts the point range to the feature file, pulls the
 * cursor inside and works out each file's own range. MatchPoint pairs the points, with FileXOffset
 * giving the shift between files. Cursor moves change only the feature file's cursor, so
 * SyncFileCursors must run after them for the others to follow.
 */
#include "dataanalysis/zep_range.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_laps.h"
#include "platform/messages.h"

namespace {

tAnalysisRange& Range() { return AnalysisState.Range; }

// The width is a difference of point numbers, one less than the points shown: 0 to 100 has width
// 100 and shows 101 points.
std::int32_t Width() { return Range().RangeFinish - Range().RangeStart; }

void KeepCursorInRange() {
  tAnalysisRange& r = Range();
  r.CursorPoint = std::min(std::max(r.CursorPoint, r.RangeStart), r.RangeFinish);
}

// The element of the variable graphed by in the feature file; -1 without one.
std::int32_t GraphByElement() {
  const tPlotControlRecord* record = AnalysisState.Variables.Record(AnalysisState.Plot.GraphBy);
  const std::int32_t f = AnalysisState.Files.FeatureFile;
  return record && f >= 1 && f <= MaxAnalysisFiles ? record->FileVarIndex[f] : -1;
}

// The point range: start and finish kept within 0 to MaxPoint, the start first.
void SetPointsFromStart(std::int32_t start, std::int32_t width) {
  // The start is limited first and the finish is built on it, so a move past the beginning keeps
  // its width: start -50 with width 200 gives 0 to 200. Only at MaxPoint is the width cut.
  tAnalysisRange& r = Range();
  r.RangeStart = std::max(start, 0);
  r.RangeFinish = std::min(r.RangeStart + width, r.MaxPoint);
}
// The mirror of SetPointsFromStart, used for moving forward. With MaxPoint 1000, finish 1100 and
// width 200 give 800 to 1000, a full view at the end instead of a shortened one.
void SetPointsFromFinish(std::int32_t finish, std::int32_t width) {
  tAnalysisRange& r = Range();
  r.RangeFinish = std::min(finish, r.MaxPoint);
  r.RangeStart = std::max(r.RangeFinish - width, 0);
}
// The explicit range likewise within its limits.
void SetExplicitFromMinimum(double minimum, double width) {
  tAnalysisRange& r = Range();
  r.Xaxis_Minimum = std::max(minimum, r.XaxisLimitMin);
  r.Xaxis_Maximum = std::min(r.Xaxis_Minimum + width, r.XaxisLimitMax);
}
void SetExplicitFromMaximum(double maximum, double width) {
  tAnalysisRange& r = Range();
  r.Xaxis_Maximum = std::min(maximum, r.XaxisLimitMax);
  r.Xaxis_Minimum = std::max(r.Xaxis_Maximum - width, r.XaxisLimitMin);
}
double ExplicitWidth() { return Range().Xaxis_Maximum - Range().Xaxis_Minimum; }

void CursorTo(std::int32_t point) {
  tAnalysisRange& r = Range();
  // The old position is kept before the move. The one-point steps below do not come through here
  // and leave PreviousCursor as it was.
  r.PreviousCursor = r.CursorPoint;
  r.CursorPoint = point;
  KeepCursorInRange();
}

// The first point of the range with the extreme value of the feature variable.
void CursorToFeatureExtreme(bool largest) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  tZepRealDataArray* feature = st.Files.Feature();
  if (!record || !feature) return;
  const std::int32_t k = record->FileVarIndex[st.Files.FeatureFile];
  if (k < 0) return;
  const tAnalysisRange& r = Range();
  std::int32_t best = -1;
  double bestValue = 0.0;
  for (std::int32_t p = std::max(r.RangeStart, feature->GetFirstPoint());
       p <= std::min(r.RangeFinish, feature->GetNumberPoints()); ++p) {
    const double v = feature->GetVectorValue(p, k);
    // A missing value is only a marker number and would otherwise compete as an extreme.
    if (v == tRealDataArray::MissingValue) continue;
    // The strict comparison keeps the first of several equal extremes. Until a value is found best
    // is -1, and if it stays so the cursor does not move.
    if (best < 0 || (largest ? v > bestValue : v < bestValue)) {
      best = p;
      bestValue = v;
    }
  }
  if (best >= 0) CursorTo(best);
}

bool WholeFeatureFileInView(tZepRealDataArray& feature) {
  return feature.GetFirstPoint() >= Range().RangeStart && feature.GetNumberPoints() <= Range().RangeFinish;
}

}  // namespace

// ---- cursor steps ----

void CursorAdvanceOne() {
  tAnalysisRange& r = Range();
  if (r.CursorPoint < r.MaxPoint) ++r.CursorPoint;
  r.CursorPoint = std::min(r.CursorPoint, r.RangeFinish);
}

void CursorRetreatOne() {
  tAnalysisRange& r = Range();
  if (r.CursorPoint > 0) --r.CursorPoint;
  r.CursorPoint = std::max(r.CursorPoint, r.RangeStart);
}

// The step is a fraction of the view but at least one point: width 1000 with divisor 10 moves 100
// points, width 5 moves 1. The divisor must not be 0. CursorTo stops the move at the edge of the
// range.
void CursorAdvance(std::int32_t divisor) { CursorTo(Range().CursorPoint + std::max(Width() / divisor, 1)); }
void CursorRetreat(std::int32_t divisor) { CursorTo(Range().CursorPoint - std::max(Width() / divisor, 1)); }
void CursorAdvanceToEnd() { CursorTo(Range().RangeFinish); }
void CursorMoveToMiddle() { CursorTo((Range().RangeStart + Range().RangeFinish) / 2); }
void CursorRetreatToBegin() { CursorTo(Range().RangeStart); }
void CursorToFeatureMax() { CursorToFeatureExtreme(true); }
void CursorToFeatureMin() { CursorToFeatureExtreme(false); }

// ---- range moves ----

void RangeAdvanceHalfView() {
  tAnalysisRange& r = Range();
  // Half the view is added to the far end and the range rebuilt backwards from there. In points
  // the width is rounded down to an even number: 0 to 101 has half 50 and becomes 51 to 151.
  if (r.ExplicitXaxis) SetExplicitFromMaximum(r.Xaxis_Maximum + ExplicitWidth() / 2, ExplicitWidth());
  else SetPointsFromFinish(r.RangeFinish + Width() / 2, 2 * (Width() / 2));
  SetRangeForAllFiles();
}

void RangeRetreatHalfView() {
  tAnalysisRange& r = Range();
  if (r.ExplicitXaxis) SetExplicitFromMinimum(r.Xaxis_Minimum - ExplicitWidth() / 2, ExplicitWidth());
  else SetPointsFromStart(r.RangeStart - Width() / 2, 2 * (Width() / 2));
  SetRangeForAllFiles();
}

void RangeAdvanceFullView() {
  tAnalysisRange& r = Range();
  if (r.ExplicitXaxis) SetExplicitFromMaximum(r.Xaxis_Maximum + ExplicitWidth(), ExplicitWidth());
  else SetPointsFromFinish(r.RangeFinish + Width(), Width());
  SetRangeForAllFiles();
}

void RangeRetreatFullView() {
  tAnalysisRange& r = Range();
  if (r.ExplicitXaxis) SetExplicitFromMinimum(r.Xaxis_Minimum - ExplicitWidth(), ExplicitWidth());
  else SetPointsFromStart(r.RangeStart - Width(), Width());
  SetRangeForAllFiles();
}

void RangeZoom(std::int32_t factor) {
  tAnalysisRange& r = Range();
  if (r.ExplicitXaxis) {
    const double h = ExplicitWidth() / (2.0 * factor);
    SetExplicitFromMinimum(XaxisValueAt(r.CursorPoint) - h, 2.0 * h);
  } else {
    // The new view is the old width divided by factor, centred on the cursor: width 400, factor 2
    // and cursor 500 give h = 100 and the range 400 to 600. Near the beginning the cursor ends up
    // off centre, since the start stops at 0.
    const std::int32_t h = Width() / (2 * factor);
    SetPointsFromStart(r.CursorPoint - h, 2 * h);
  }
  SetRangeForAllFiles();
}

void RangeWidenView() {
  tAnalysisRange& r = Range();
  if (r.ExplicitXaxis) {
    const double w = ExplicitWidth();
    SetExplicitFromMinimum(XaxisValueAt(r.CursorPoint) - w, 2.0 * w);
  } else {
    // Half of the new view is the whole old width, so the view doubles about the cursor: width 200
    // at cursor 500 becomes 300 to 700, less whatever lies beyond MaxPoint.
    const std::int32_t d = Width();
    SetPointsFromStart(r.CursorPoint - d, 2 * d);
  }
  SetRangeForAllFiles();
}

void RangeFull() {
  tAnalysisRange& r = Range();
  // Under an explicit axis the value limits are taken again from the record of the graphed
  // variable; the point range is opened in either case.
  if (r.ExplicitXaxis) InitExplicitRange();
  r.RangeStart = 0;
  r.RangeFinish = r.MaxPoint;
  SetRangeForAllFiles();
}

void RangeFromMarkers() {
  tAnalysisRange& r = Range();
  // A negative marker is one not set, and the command then does nothing without a message. The two
  // markers may be set in either order.
  if (r.RangeMarker1 < 0 || r.RangeMarker2 < 0) return;
  if (r.RangeMarker1 == r.RangeMarker2) {
    platform::ShowMessage("DERuvir error invalid range markers (both are the same)", platform::MessageKind::Error);
    return;
  }
  r.RangeStart = std::min(r.RangeMarker1, r.RangeMarker2);
  r.RangeFinish = std::max(r.RangeMarker1, r.RangeMarker2);
  SetRangeForAllFiles();
}

// ---- mapping ----

void ClampRangeToFeatureFile() {
  tZepRealDataArray* feature = AnalysisState.Files.Feature();
  if (!feature) return;
  tAnalysisRange& r = Range();
  // The last point is never taken below the first, so a file whose point count lies under its
  // first point gives a range of one point rather than a reversed one.
  const std::int32_t first = feature->GetFirstPoint(), last = std::max(first, feature->GetNumberPoints());
  r.RangeStart = std::max(r.RangeStart, first);
  r.RangeFinish = std::min(r.RangeFinish, last);
  // A range that lies wholly outside the file (kept from another file, or a lap beyond
  // this file's end) would run backwards once cut: the file is shown whole instead.
  if (r.RangeStart > r.RangeFinish) {
    r.RangeStart = first;
    r.RangeFinish = last;
  }
}

void SetRangeForAllFiles() {
  tAnalysisState& st = AnalysisState;
  tAnalysisRange& r = st.Range;
  // The order matters: the cursor is held within the range only after the range itself has been
  // cut to the feature file, and the full-view test further down also needs the cut range.
  ClampRangeToFeatureFile();
  KeepCursorInRange();
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return;
  const bool full = WholeFeatureFileInView(*feature);
  // The range offered is the values of the points where element 0 is least and greatest;
  // with no such point stored there is no range to offer.
  const std::int32_t least = feature->GetMinimumPoint(0), greatest = feature->GetMaximumPoint(0);
  const auto stored = [&](std::int32_t p) { return p >= feature->GetFirstPoint() && p <= feature->GetNumberPoints(); };
  if (full && r.XaxisVar == 0 && !feature->GetIncreasing(0) && feature->GetFirstPoint() >= 0 && stored(least) &&
      stored(greatest)) {
    const double minimum = feature->GetVectorValue(least, 0);
    const double maximum = feature->GetVectorValue(greatest, 0);
    r.ExplicitXaxis = true;
    if (platform::AskYesNo(platform::Lines({"This variable is not all increasing. The range is:",
                                             "Xaxis_Minimum" + RealToText10(minimum),
                                             "Xaxis_Maximum" + RealToText10(maximum),
                                             "Do you want this Explicit range?"}))) {
      r.Xaxis_Minimum = minimum;
      r.Xaxis_Maximum = maximum;
    }
  }
  const std::int32_t graphBy = st.Plot.GraphBy;
  for (std::int32_t i = 1; i <= st.Files.FileCount; ++i) {
    tZepRealDataArray& file = st.Files.DataFiles[i];
    // Only points, time and variable 0 have a rule for finding the matching point in another file.
    // For any other variable the feature file's point numbers are used as they are and then
    // limited to each file.
    const bool matched = graphBy == GraphByTime || graphBy == GraphByPoints || graphBy == 0;
    r.FileRangeStart[i] = matched ? MatchPoint(i, r.RangeStart) : r.RangeStart;
    r.FileRangeFinish[i] = matched ? MatchPoint(i, r.RangeFinish) : r.RangeFinish;
    if (i == st.Files.FeatureFile) continue;
    // When the whole feature file is in view the others are shown whole too, whatever MatchPoint
    // gave: with a feature file of 1000 points, one of 1400 still shows all 1400.
    if (full) {
      r.FileRangeStart[i] = file.GetFirstPoint();
      r.FileRangeFinish[i] = file.GetNumberPoints();
    } else {
      r.FileRangeStart[i] = std::clamp(r.FileRangeStart[i], file.GetFirstPoint(), file.GetNumberPoints());
      r.FileRangeFinish[i] = std::clamp(r.FileRangeFinish[i], file.GetFirstPoint(), file.GetNumberPoints());
    }
  }
  const std::int32_t compare = st.Files.CompareFile;
  if (compare >= 1 && compare <= st.Files.FileCount) {
    const bool same = compare == st.Files.FeatureFile;
    r.CompareRangeStart = same ? r.RangeStart : r.FileRangeStart[compare];
    r.CompareRangeFinish = same ? r.RangeFinish : r.FileRangeFinish[compare];
  }
}

// Finds the point of another file that belongs beside a point of the feature file, by the quantity
// on the horizontal axis. The feature file, or a missing file, gives the point back unchanged;
// other results are kept within the other file's points.
std::int32_t MatchPoint(std::int32_t file, std::int32_t point) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  tZepRealDataArray* other = st.Files.File(file);
  if (!feature || !other) return point;
  const std::int32_t f = st.Files.FeatureFile;
  if (file == f) return point;
  const tAnalysisRange& r = st.Range;
  const bool wholeView = r.RangeStart == feature->GetFirstPoint() && r.RangeFinish == feature->GetNumberPoints();
  // In a whole view the last point is paired with the other file's last point, so files of
  // different length both run to their ends.
  const bool atEnd = wholeView && point == feature->GetNumberPoints();
  // The difference of the offsets turns a feature position into one of the other file. If the
  // shown lap starts at point 600 and the other file has no laps, adjust is -600 and feature point
  // 650 matches point 50.
  const double adjust = FileXOffset(f) - FileXOffset(file);
  std::int32_t c = point;
  switch (st.Plot.GraphBy) {
    case GraphByPoints:
      c = atEnd ? other->GetNumberPoints() : static_cast<std::int32_t>(std::lround(point + adjust));
      break;
    case GraphByTime: {
      // The point becomes a time, is shifted, and is divided by the other file's interval. Without
      // offsets, point 100 at 0.1 s is 10 s, which is point 200 in a file stored every 0.05 s. An
      // interval of 0 or less leaves the point number as it is.
      const double t = point * feature->GetTimeInterval() - feature->GetLapTimeOffset() + adjust;
      const double dt = other->GetTimeInterval();
      c = dt > 0.0 ? static_cast<std::int32_t>(std::lround((t + other->GetLapTimeOffset()) / dt)) : point;
      break;
    }
    case 0:
      if (!r.MatchPoints) {
        const double d = feature->GetVectorValue(point, 0) + adjust;
        const std::int32_t nearest = other->GetNearestValue(0, d);
        // A negative result means no nearest value was found, and the same point number is used
        // instead.
        c = nearest >= 0 ? nearest : point;
      }
      break;
    default:
      if (atEnd) c = other->GetNumberPoints();
      break;
  }
  return std::clamp(c, other->GetFirstPoint(), std::max(other->GetFirstPoint(), other->GetNumberPoints()));
}

namespace {

// A lap of the feature file is shown and `file` is another file without laps of its own.
bool FollowsTheLap(std::int32_t file) {
  // A file with lap times is left out because it needs no shift to the lap of the feature file.
  tAnalysisState& st = AnalysisState;
  return file >= 1 && file <= MaxAnalysisFiles && file != st.Files.FeatureFile && st.Files.Feature() &&
         st.Laps.LapNumber > 0 && !FileHasLapTimes(file);
}

}  // namespace

double LapTimeShift(std::int32_t file) {
  if (!FollowsTheLap(file)) return 0.0;
  tZepRealDataArray& feature = *AnalysisState.Files.Feature();
  // The start of the lap as a time: start point 600 at 0.1 s with no lap time offset gives 60 s.
  return AnalysisState.Laps.LapStartPoint * feature.GetTimeInterval() - feature.GetLapTimeOffset();
}

double FileXOffset(std::int32_t file) {
  tAnalysisState& st = AnalysisState;
  if (file < 1 || file > MaxAnalysisFiles) return 0.0;
  const double adjust = st.Files.FileAdjust[file];
  // The offset is in the unit of the axis, so FileAdjust counts as points when graphing by points
  // and as time when graphing by time. For other variables the lap adds nothing.
  switch (st.Plot.GraphBy) {
    case GraphByPoints: return adjust + (FollowsTheLap(file) ? st.Laps.LapStartPoint : 0);
    case GraphByTime: return adjust + LapTimeShift(file);
    default: return adjust;
  }
}

bool DistanceIncreasesInView() {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return false;
  if (feature->GetIncreasing(0)) return true;
  // A file whose distance does not increase as a whole can still do so within one lap, so the
  // points in view are tested only while a lap is shown.
  if (st.Laps.LapNumber <= 0) return false;
  const tAnalysisRange& r = st.Range;
  double previous = feature->GetVectorValue(r.RangeStart, 0);
  for (std::int32_t p = r.RangeStart + 1; p <= r.RangeFinish; ++p) {
    const double value = feature->GetVectorValue(p, 0);
    // Equal neighbours also fail, since NearestDistancePoint halves the range and relies on
    // strictly rising values.
    if (!(value > previous)) return false;
    previous = value;
  }
  return true;
}

std::int32_t NearestDistancePoint(double distance) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return -1;
  // The file's own search serves when the whole file increases, and also when not even the view
  // does. The search below is for the case between, a lap whose distance rises within a file where
  // it does not.
  if (feature->GetIncreasing(0) || !DistanceIncreasesInView()) return feature->GetNearestValue(0, distance);
  std::int32_t low = st.Range.RangeStart, high = st.Range.RangeFinish;
  const double first = feature->GetVectorValue(low, 0), last = feature->GetVectorValue(high, 0);
  if (!(distance >= first && distance <= last)) return -1;
  // The distance stays between the values at low and high while the gap halves. For values 10, 20,
  // 30, 40 at points 0 to 3 and distance 24, the search ends at points 1 and 2; 4 is less than 6,
  // so point 1 is returned. A tie goes to the lower point.
  while (high - low > 1) {
    const std::int32_t middle = low + (high - low) / 2;
    (feature->GetVectorValue(middle, 0) < distance ? low : high) = middle;
  }
  return distance - feature->GetVectorValue(low, 0) <= feature->GetVectorValue(high, 0) - distance ? low : high;
}

void SyncFileCursors() {
  tAnalysisState& st = AnalysisState;
  tAnalysisRange& r = st.Range;
  // MatchPoint is the same rule that maps the range, so cursor and range of a file agree. These
  // cursors are not updated by the cursor moves themselves.
  for (std::int32_t i = 1; i <= st.Files.FileCount; ++i)
    r.FileCursor[i] = i == st.Files.FeatureFile ? r.CursorPoint : MatchPoint(i, r.CursorPoint);
  if (st.Files.CompareFile >= 1 && st.Files.CompareFile <= st.Files.FileCount)
    r.CompareCursor = r.FileCursor[st.Files.CompareFile];
}

// ---- the explicit horizontal range ----

void InitExplicitRange() {
  tAnalysisRange& r = Range();
  r.ExplicitXaxis = true;
  if (const tPlotControlRecord* record = AnalysisState.Variables.Record(AnalysisState.Plot.GraphBy)) {
    // Limits and current bounds start equal. Later moves and zooms change only the bounds and are
    // held within these limits.
    r.Xaxis_Minimum = r.XaxisLimitMin = record->Value_Min;
    r.Xaxis_Maximum = r.XaxisLimitMax = record->Value_Max;
  }
}

void MakeExplicitXaxis(bool quiet) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(st.Plot.GraphBy);
  tZepRealDataArray* feature = st.Files.Feature();
  const std::int32_t k = GraphByElement();
  // The explicit range is offered only for a variable that does not increase steadily in the
  // feature file, and not again once one is in use. With quiet it is taken without asking.
  if (!record || !feature || k < 0 || st.Range.ExplicitXaxis || feature->GetIncreasing(k)) return;
  if (!quiet && platform::AskQuestion(platform::Lines({"The X-axis has a range of " + RealToText10(record->Value_Min) +
                                                            " to " + RealToText10(record->Value_Max),
                                                        "Do you want to make this the Explicit X-axis?"}),
                                      platform::Buttons::YesNoCancel, platform::Answer::No) != platform::Answer::Yes)
    return;
  InitExplicitRange();
}

void CheckBaseIncreasing() {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (st.Plot.GraphBy != 0 || !feature || st.Range.BaseWarningSilenced || DistanceIncreasesInView()) return;
  // A yes stops the question from coming back and also makes BaseRangeUsable accept the base as it
  // is; a no lets the question return at the next check.
  st.Range.BaseWarningSilenced = platform::AskYesNo(platform::Lines(
      {"Base variable is not always Increasing.  See point " + std::to_string(feature->GetIncreasingPoint(0)),
       "This is probably due to Speed=0 in the Distance function", "Do you want to eliminate this message?"}));
}

bool BaseRangeUsable() {
  tZepRealDataArray* feature = AnalysisState.Files.Feature();
  return feature && (AnalysisState.Range.BaseWarningSilenced || DistanceIncreasesInView());
}

// Gives the axis position of a feature file point, which zooming uses to centre an explicit range
// on the cursor. By time, point 100 at 0.1 s with a lap time offset of 2 s gives 8 s. Without a
// feature file or a linked element the point number itself is returned.
double XaxisValueAt(std::int32_t point) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return point;
  switch (st.Plot.GraphBy) {
    case GraphByPoints: return point;
    case GraphByTime: return point * feature->GetTimeInterval() - feature->GetLapTimeOffset();
    default: {
      const std::int32_t k = GraphByElement();
      return k >= 0 ? feature->GetVectorValue(point, k) : point;
    }
  }
}
