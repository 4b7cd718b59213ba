// The strips between the bands of the analysis window's plot: plain under a variable
// graphed against another, otherwise cut into the laps of the feature file with their
// times and marked with the track map's turns; and the lap marks across the plot.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_range.h"
#include "platform/messages.h"

namespace {

constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kSilver{192, 192, 192};
constexpr double kShortestInterval = 0.0001;
constexpr std::int32_t kLastLap = 200;
constexpr int kDividerSteps = 50;  // a lap walk that takes this many steps is broken off

struct tLapMark {
  std::int32_t lap = 0;
  double time = 0.0, previous = 0.0;
  std::int32_t point = 0;
};

// The lap marks of the feature file from its reference time on, each once, in order. A
// walk that reaches `maximumSteps` steps ends there and says so when `bailOutSaid`.
std::vector<tLapMark> LapMarks(tZepRealDataArray& feature, int maximumSteps, bool bailOutSaid) {
  std::vector<tLapMark> marks;
  const std::int32_t last = feature.GetNumberPoints();
  const double dt = feature.GetTimeInterval(), span = last * dt, start = feature.GetReferenceTime();
  double t = start, mark = start, previous = start;
  std::int32_t lap = 0;
  for (int steps = 1;; ++steps) {
    if (steps >= maximumSteps) {
      if (bailOutSaid)
        platform::ShowMessage(platform::Lines({"DERuvir  DrawDivider  BailOut=" + std::to_string(steps),
                                               "Lap_Time is " + RealToText10(t) + "  Nlap is " + std::to_string(lap),
                                               "DudiTime is " + RealToText10(mark),
                                               "Ref_Time is " + RealToText10(start),
                                               "PrevTime is " + RealToText10(previous),
                                               "LastTime is " + RealToText10(span)}),
                              platform::MessageKind::Warning);
      break;
    }
    t = feature.FindLapAtTime(lap, t);
    if (t < 0.0 || t - start > span || t < mark || lap > kLastLap) break;
    if (t > mark && dt > kShortestInterval) {
      mark = t;
      const auto point = static_cast<std::int32_t>(std::lround((t - start) / dt));
      if (point >= 0 && point <= last) marks.push_back({lap, t, previous, point});
    }
    previous = t;
  }
  return marks;
}

// The feature file's plot set to the whole plot's band for the horizontal pixel of its
// points; whatever the file was set to draw is put back afterwards.
class tFeatureXAxis {
public:
  explicit tFeatureXAxis(platform::Canvas& canvas) : feature_(AnalysisState.Files.Feature()) {
    if (!feature_ || !feature_->pZepPlotInfo) return;
    saved_ = *feature_->pZepPlotInfo;
    start_ = feature_->StartPoint;
    finish_ = feature_->FinishPoint;
    const tAnalysisState& st = AnalysisState;
    const tBandArea area = BandOfLocation(1);
    tZepPlotRequest request;
    request.X1 = area.LeftPlot;
    request.Y1 = area.TopPlot;
    request.X2 = area.RightPlot;
    request.Y2 = area.BottomPlot;
    request.XaxisVariable = st.Range.XaxisVar;
    if (const tPlotControlRecord* record = st.Variables.Record(st.Range.XaxisVar))
      if (record->FileVarIndex[st.Files.FeatureFile] >= 0)
        request.XaxisVariable = record->FileVarIndex[st.Files.FeatureFile];
    request.XMin = st.Range.Xaxis_Minimum;
    request.XMax = st.Range.Xaxis_Maximum;
    request.XOffset = st.Files.FileAdjust[st.Files.FeatureFile];
    request.MaxPlotValue = 1.0;
    request.SwapAxes = st.Plot.SwapXYaxis;
    feature_->SetZepPlot(request, canvas);
  }
  ~tFeatureXAxis() {
    if (!feature_ || !feature_->pZepPlotInfo) return;
    *feature_->pZepPlotInfo = saved_;
    feature_->StartPoint = start_;
    feature_->FinishPoint = finish_;
  }
  tFeatureXAxis(const tFeatureXAxis&) = delete;
  tFeatureXAxis& operator=(const tFeatureXAxis&) = delete;

  // The pixel column of a point; the point's vector is loaded first, as the plot reads
  // the horizontal value of a variable from the loaded point.
  int PixelX(std::int32_t point) const {
    int x = 0, y = 0;
    feature_->GetVectorValue(point, 0);
    feature_->ZepPlotLocation(point, x, 0.0, y);
    return x;
  }

private:
  tZepRealDataArray* feature_;
  tZepPlotInfo saved_;
  std::int32_t start_ = 0, finish_ = 0;
};

// Where a band ends below (the border) and how far the strip reaches below it.
struct tBorder {
  bool exists = false;
  int y = 0;
  int extraBelow = 0;  // 1: the strip reaches one pixel further down
};

tBorder NormalBorder(std::int32_t location, int T, int B, int D, bool fifth) {
  const int h = B - T;
  const bool special = AnalysisState.Bands.SpecialLayoutOn;
  const tSpecialBands& p = AnalysisState.Bands.SpecialBands;
  const auto at = [&](int n) { return T + h * p[n + 1] / 100; };
  const int extra = special ? 1 : 0;
  switch (location) {
    case 2: return {true, special ? at(1) : (T + B) / 2, 1};
    case 4: return {true, special ? at(3) : T + h / 3, extra};
    case 5: return {true, special ? at(4) : T + 2 * (h / 3), extra};
    case 7:
    case 8:
    case 9: {
      const int k = location - 6;
      return {true, special ? at(5 + k) : T + k * (h / D), extra};
    }
    case 10:
      if (fifth) return {true, special ? at(9) : T + 4 * (h / D), extra};
      return {};
    default: return {};
  }
}

// Swapped axes: the same division measured along the plot's width; none for the top
// band nor with the special layout.
tBorder SwappedBorder(std::int32_t location, int L, int R, int D, bool fifth) {
  if (AnalysisState.Bands.SpecialLayoutOn) return {};
  const int w = R - L;
  switch (location) {
    case 2: return {true, L + w / 2, 1};
    case 4: return {true, L + w / 3, 0};
    case 5: return {true, L + 2 * (w / 3), 0};
    case 7:
    case 8:
    case 9: return {true, L + (location - 6) * (w / D), 0};
    case 10: return fifth ? tBorder{true, L + 4 * (w / D), 0} : tBorder{};
    default: return {};
  }
}

void DrawLapStrips(const platform::CanvasRect& strip, platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return;
  const tFeatureXAxis axis(canvas);
  const tPlotBox& box = *ViewPlots.Box(st.View.MainViewPlot);
  int x = strip.left;
  std::int32_t lastLap = 0;
  for (const tLapMark& mark : LapMarks(*feature, kDividerSteps, true)) {
    const int pixel = axis.PixelX(mark.point);
    if (pixel < box.InnerLeft || pixel > box.InnerRight) continue;
    DrawDividerLapTime(mark.lap, x, mark.time - mark.previous, pixel, strip.top, strip.bottom, canvas);
    x = pixel;
    lastLap = mark.lap;
  }
  // The rest belongs to the lap after the last one drawn.
  canvas.brush = {lastLap % 2 == 1 ? st.View.DividerAltColor : st.View.DividerColor, platform::BrushStyle::Solid};
  canvas.FillRect({x, strip.top, strip.right, strip.bottom});
  if (st.Plot.GraphBy != 0 || !st.Window.MapAttached || st.Window.ZepMap.NumberTurns < 1) return;
  canvas.pen = {ColorCode(st.Plot.ForegroundColor), 1, platform::PenStyle::Solid};
  canvas.brush = {st.View.TurnColor, platform::BrushStyle::Solid};
  std::vector<std::pair<int, std::string>> names;  // where each turn's name begins
  for (std::int32_t n = 1; n <= st.Window.ZepMap.NumberTurns; ++n) {
    double from = 0.0, to = 0.0;
    std::string name;
    if (!st.Window.ZepMap.GetTurn(n, from, to, name)) continue;
    const std::int32_t p1 = NearestDistancePoint(from), p2 = NearestDistancePoint(to);
    if (p1 < 0 || p2 < 0 || p1 < st.Range.RangeStart || p2 > st.Range.RangeFinish) continue;
    const int x1 = axis.PixelX(p1), x2 = axis.PixelX(p2);
    canvas.Rectangle({x1, strip.top, x2, strip.bottom});
    names.emplace_back(x1 + 2, name);
  }
  // The names over the turns, left to right; a name that would run into the next one or
  // out of the strip is left out rather than written over.
  std::sort(names.begin(), names.end());
  canvas.brush.style = platform::BrushStyle::Clear;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const auto& [x, name] = names[k];
    const int end = x + canvas.TextWidth(name);
    const int next = k + 1 < names.size() ? names[k + 1].first : strip.right;
    if (end < next) canvas.TextOut(x, strip.top, name);
  }
  canvas.brush.style = platform::BrushStyle::Solid;
}

}  // namespace

void DrawDivider(std::int32_t viewPlot, std::int32_t location, std::int32_t divisor, bool fifth, bool swap,
                 platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  const int g = st.View.DividerWidth;
  const tPlotBox* box = ViewPlots.Box(viewPlot);
  if (g < 1 || !box) return;
  const int D = divisor > 0 ? divisor : 4;
  const bool full = st.View.DividerFullWidth;
  if (swap) {
    const tBorder border = SwappedBorder(location, box->InnerLeft, box->InnerRight, D, fifth);
    if (!border.exists) return;
    canvas.pen = {kRed, 1, platform::PenStyle::Solid};
    canvas.brush = {kSilver, platform::BrushStyle::Solid};
    canvas.Rectangle({border.y - g, full ? box->TopY : box->InnerTop, border.y + g + border.extraBelow + 1,
                      full ? box->BottomY : box->InnerBottom});
    return;
  }
  const int T = box->InnerTop;
  platform::CanvasRect strip{full ? box->LeftX : box->InnerLeft, 0, full ? box->RightX : box->InnerRight, 0};
  if (location == 0) {
    strip.top = T - 2 * g;
    strip.bottom = T + 1;
  } else {
    const tBorder border = NormalBorder(location, T, box->InnerBottom, D, fifth);
    if (!border.exists) return;
    strip.top = border.y - g;
    strip.bottom = border.y + g + border.extraBelow + 1;
  }
  canvas.font.color = platform::colors::Black;
  canvas.pen = {kRed, 1, platform::PenStyle::Solid};
  if (st.Plot.GraphBy >= 1) {
    canvas.brush = {st.View.DividerColor, platform::BrushStyle::Solid};
    canvas.Rectangle(strip);
    return;
  }
  DrawLapStrips(strip, canvas);
}

void DrawDividerLapTime(std::int32_t lap, int x1, double lapTime, int x2, int y1, int y2, platform::Canvas& canvas) {
  const tAnalysisView& view = AnalysisState.View;
  if (lapTime <= 0.0) {
    platform::ShowMessage("DERuvir  DrawDividerLapTime  Invalid LapTime=" + RealToText10(lapTime),
                          platform::MessageKind::Warning);
    return;
  }
  canvas.pen = {kRed, 1, platform::PenStyle::Solid};
  canvas.brush = {lap % 2 == 1 ? view.DividerColor : view.DividerAltColor, platform::BrushStyle::Solid};
  canvas.Rectangle({x1, y1, x2, y2});
  const std::string label = std::to_string(lap).substr(0, 4);
  if (canvas.TextHeight(label) + 1 > 2 * view.DividerWidth) return;
  const std::string withTime = (label + SecondsToTimeText(lapTime)).substr(0, 40);
  canvas.TextOut(x1 + 2, y1 + 1, canvas.TextWidth(withTime) < x2 - x1 - 3 ? withTime : label);
}

void DrawLapMarks(platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (st.Plot.GraphBy > 0 || !feature) return;
  const std::vector<tLapMark> marks = LapMarks(*feature, kLastLap + 1, false);
  if (marks.empty()) return;
  const tFeatureXAxis axis(canvas);
  const tPlotBox& box = *ViewPlots.Box(1);
  canvas.pen = {kRed, 1, platform::PenStyle::DashDotDot};
  canvas.font.color = ColorCode(st.Plot.ForegroundColor);
  canvas.brush.style = platform::BrushStyle::Clear;
  for (const tLapMark& mark : marks) {
    const int x = axis.PixelX(mark.point);
    if (x < box.InnerLeft || x > box.InnerRight) continue;
    canvas.MoveTo(x, box.InnerTop);
    canvas.LineTo(x, box.InnerBottom);
    const std::string label = std::to_string(mark.lap).substr(0, 4);
    canvas.TextOut(x - canvas.TextWidth(label), box.InnerBottom, label);
  }
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.pen.style = platform::PenStyle::Solid;
}
