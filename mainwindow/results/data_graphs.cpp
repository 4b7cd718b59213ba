#include "mainwindow/results/data_graphs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/data_array.h"
#include "core/formatting.h"
#include "core/scale_steps.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "views/panel_layout.h"

tDataGraphsState DataGraphs;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { DataGraphs.Reset(); });

constexpr double kMissing = tRealDataArray::MissingValue;
constexpr double kHugeValue = 9999999.0;
constexpr int kMarkHalfSize = 5;
constexpr int kMarginX = 10;

std::string N(long long value) { return std::to_string(value); }

tZepRealDataArray* Results(int file) {
  auto& st = MainWindowState;
  if (file < 1 || file > st.nGeoFiles) return nullptr;
  return st.GeoFile(file).Geometry().tResults.get();
}

// The last point of a file that the graphs use: the sweep's, or fewer when the file holds fewer.
int LastPoint(int file) {
  tZepRealDataArray* results = Results(file);
  return results ? std::min(MainWindowState.CurrentDataLast, results->GetNumberPoints()) : -1;
}

double Value(tZepRealDataArray& results, int point, int element) {
  if (element < 0 || element > results.GetVectorLength()) return kMissing;
  return results.GetVectorValue(point, element);
}

std::string VariableName(int file, int element) {
  tZepRealDataArray* results = Results(file);
  if (element < 0 || !results || element > results->GetVectorLength()) return "N/A";
  return results->GetVariableName(element);
}

// The grid step of a range: the power of ten just below it, from 100,000 down to `finest`
// (ten of them at most).
double StepOfRange(double range, double finest) {
  for (int power = 5; power >= -5; --power) {
    const double step = std::pow(10.0, power);
    if (step < finest * 0.999) break;
    if (range > step) return step;
  }
  return -1.0;
}

// The whole steps of a value, cut toward zero and held where a grid index stays an integer.
long long StepIndex(double value, double step) {
  const double steps = value / step;
  return std::isnan(steps) ? 0 : static_cast<long long>(std::trunc(std::clamp(steps, -1e9, 1e9)));
}

void Diagnose(const std::string& text) {
  Trace(text);
  DataGraphs.Diagnostics.push_back(text);
  if (MainWindowState.TraceOn) MainWindowState.TraceList.push_back(text);
}

struct tScale {
  int left, top, width, height, my;
  double xMin, xMax, yMin, yMax;
  int Px(double x) const {
    return static_cast<int>(std::lround(kMarginX + (x - xMin) * (width - 2 * kMarginX) / (xMax - xMin)));
  }
  int Py(double y) const { return static_cast<int>(std::lround(my + (yMax - y) * (height - 2 * my) / (yMax - yMin))); }
};

void DrawMarkSquare(platform::Canvas& canvas, int x, int y) {
  canvas.Rectangle({x - kMarkHalfSize, y - kMarkHalfSize, x + kMarkHalfSize, y + kMarkHalfSize});
}

// A vertical line from y0 to y1, broken where it would cross one of the texts.
void DrawVerticalClear(int x, int y0, int y1, const std::vector<platform::CanvasRect>& texts, platform::Canvas& canvas) {
  std::vector<platform::CanvasRect> across;
  for (const platform::CanvasRect& box : texts)
    if (box.left < x && x < box.right - 1) across.push_back(box);
  std::sort(across.begin(), across.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
  int from = y0;
  for (const platform::CanvasRect& box : across) {
    if (box.top > from) {
      canvas.MoveTo(x, from);
      canvas.LineTo(x, std::min(box.top, y1));
    }
    from = std::max(from, box.bottom - 1);
  }
  if (from < y1) {
    canvas.MoveTo(x, from);
    canvas.LineTo(x, y1);
  }
}

// The grid's lines stand between the captions above and below the curves. A line carries
// its value under it at the left where the next line that carries one is at least a text's
// height below (every first, second, fifth, tenth ... line); the others begin right of the
// values, and the vertical lines break around them.
void DrawGrid(const tScale& s, const TGraphDataRecord& graph, int h, platform::Canvas& canvas) {
  const double range = std::fabs(s.yMax - s.yMin);
  double step = StepOfRange(range, 0.00001);
  if (step <= 0.0) return;
  long long kMin = StepIndex(s.yMin, step);
  long long kMax = StepIndex(s.yMax, step) + 1;
  // A range fewer than three steps wide (kMax counts one step past the top) gets a finer grid.
  if (kMax - kMin <= 3) {
    step /= 5.0;
    kMin = StepIndex(s.yMin, step);
    kMax = StepIndex(s.yMax, step) + 1;
  }
  // A range of many more steps than the graph has rows (the step stops at 100,000) draws
  // the lines of its grid limit.
  kMax = std::min(kMax, kMin + kMaxGridLines);
  if (MainWindowState.Display.SmartScaling)
    DataGraphs.SmartScaleTexts[3] = "Scale1 " + N(kMin) + "  Scale2 " + N(kMax);
  // The band between the variable's captions (the highest value's ends at 2h + 4, the
  // lowest value's begins at height - 2h - 4).
  const int bandTop = 2 * h + 5, bandBottom = s.height - 2 * h - 4;
  const double pitch = step * (s.height - 2 * s.my) / range;
  long long every = 1;
  for (int i = 0; pitch * static_cast<double>(every) < h + 2 && every < kMaxGridLines; ++i)
    every = i % 3 == 1 ? every * 5 / 2 : every * 2;
  struct tLine {
    int py;
    std::string value;
  };
  std::vector<tLine> lines;
  std::vector<platform::CanvasRect> values;
  int column = 0;
  for (long long k = kMin; k <= kMax; ++k) {
    const double y = static_cast<double>(k) * step;
    const int py = static_cast<int>(std::lround(s.my + (s.yMax - y) * (s.height - 2 * s.my) / range));
    if (py < bandTop || py > bandBottom) continue;
    tLine line{py, ""};
    if (k % every == 0 && py + 1 + h <= bandBottom) {
      line.value = TrimBlanks(step <= 0.001 ? RealToText15(y) : RealToText10(y));
      const int width = canvas.TextWidth(line.value);
      values.push_back({s.left + 2, s.top + py + 1, s.left + 2 + width, s.top + py + 1 + h});
      column = std::max(column, width + 4);
    }
    lines.push_back(line);
  }
  canvas.pen.style = platform::PenStyle::Dot;
  for (const tLine& line : lines) {
    canvas.MoveTo(s.left + (line.value.empty() ? column : 0), s.top + line.py);
    canvas.LineTo(s.left + s.width, s.top + line.py);
    if (!line.value.empty()) canvas.TextOut(s.left + 2, s.top + line.py + 1, line.value);
  }
  if (s.xMax <= s.xMin) {
    canvas.pen.style = platform::PenStyle::Solid;
    return;
  }
  DrawVerticalClear(s.left + s.Px(0.0), s.top + s.my, s.top + s.height - s.my, values, canvas);
  if (graph.DoXaxisDudi) {
    const int xm = s.left + s.Px(graph.XaxisDudi);
    DrawVerticalClear(xm, s.top + s.my, s.top + s.height - s.my, values, canvas);
    if (graph.DoYaxisGoal) {
      canvas.pen = {{255, 0, 0}, 2, platform::PenStyle::Solid};
      canvas.brush = {{255, 255, 0}, platform::BrushStyle::Solid};
      DrawMarkSquare(canvas, xm, s.top + s.Py(graph.YaxisGoal));
    }
  }
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
}

// One file's curve, broken where a value is missing; the marker's value when it has one.
void DrawCurve(int file, int yVariable, const tScale& s, const TGraphDataRecord& graph, platform::Canvas& canvas) {
  tZepRealDataArray* results = Results(file);
  const int n = LastPoint(file);
  const int xVariable = MainWindowState.DataGraphXVariable;
  if (!results || xVariable < 0 || yVariable < 0 || n < 0) return;
  SetFileColor(canvas, file);
  canvas.pen.width = 3;
  std::optional<double> markerValue;
  std::vector<platform::CanvasPoint> run;
  auto flush = [&] {
    if (run.size() >= 2) canvas.Polyline(run);
    run.clear();
  };
  for (int p = 0; p <= n; ++p) {
    const double x = Value(*results, p, xVariable), y = Value(*results, p, yVariable);
    if (x == kMissing || y == kMissing) {
      flush();
      continue;
    }
    run.push_back({s.left + s.Px(x), s.top + s.Py(y)});
    if (graph.DoXaxisDudi && std::fabs(x - graph.XaxisDudi) <= 0.001) markerValue = y;
  }
  flush();
  if (markerValue) {
    const std::string text = TrimBlanks(RealToText10(*markerValue));
    const int py = s.top + s.Py(*markerValue);
    canvas.TextOut(s.left + s.width - canvas.TextWidth(text) - 2, py - canvas.TextHeight(text) / 2, text);
    const platform::Brush kept = canvas.brush;
    canvas.brush.style = platform::BrushStyle::Clear;
    DrawMarkSquare(canvas, s.left + s.Px(graph.XaxisDudi), py);
    canvas.brush = kept;
  }
}

}  // namespace

void DrawSelectVariable(int left, int top, int width, int height, platform::Canvas& canvas) {
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({left, top, left + width, top + height});
  canvas.TextOut(2, 2, "Select");
  canvas.TextOut(2, canvas.TextHeight("X") + 4, "variable");
}

namespace {

// The limits of every value a graph of yVariable draws. The X axis spans every position of
// the sweep whose X is known, so that positions that could not be computed show as a gap
// rather than as an axis ending early. `diagnose` says a huge value once.
struct tGraphLimits {
  std::optional<double> xMin, xMax, yMin, yMax;
};
tGraphLimits GraphLimits(int yVariable, bool diagnose) {
  auto& st = MainWindowState;
  const int xVariable = st.DataGraphXVariable;
  tGraphLimits l;
  bool hugeReported = !diagnose;
  for (int f = 1; f <= st.nGeoFiles; ++f) {
    tZepRealDataArray* results = Results(f);
    if (!results) continue;
    const int n = LastPoint(f);
    for (int p = 0; p <= n; ++p) {
      const double x = xVariable < 0 ? kMissing : Value(*results, p, xVariable);
      const double y = yVariable < 0 ? kMissing : Value(*results, p, yVariable);
      if (x == kMissing) continue;
      l.xMin = std::min(l.xMin.value_or(x), x);
      l.xMax = std::max(l.xMax.value_or(x), x);
      if (y == kMissing) continue;
      l.yMin = std::min(l.yMin.value_or(y), y);
      l.yMax = std::max(l.yMax.value_or(y), y);
      if (*l.yMax > kHugeValue && !hugeReported) {
        hugeReported = true;
        Diagnose("RazOvuva  DrawDataVariable  nFile " + N(f) + "  point " + N(p) + "  n " + N(n) + "  x " +
                 TrimBlanks(RealToText10(x)) + "  y " + TrimBlanks(RealToText10(y)) + "  Notify Dax");
      }
    }
  }
  return l;
}

// The texts of a graph's frame: the X range with the X name between its ends, above and
// below the curves, and the Y name with the highest and the lowest value.
struct tFrameTexts {
  std::string xMin, xName, xMax, yTop, yBottom;
};
tFrameTexts FrameTexts(int yVariable, double x0, double x1, double dataYmin, double dataYmax) {
  const auto& st = MainWindowState;
  const int current = st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles ? st.nGeoFeature : 1;
  const std::string yName = VariableName(current, yVariable);
  return {TrimBlanks(RealToText10(x0)), VariableName(current, st.DataGraphXVariable), TrimBlanks(RealToText10(x1)),
          (yName + RealToText10(dataYmax)).substr(0, 18), (yName + RealToText10(dataYmin)).substr(0, 18)};
}

}  // namespace

int DataGraphTextsWidth(int n, platform::Canvas& canvas) {
  auto& st = MainWindowState;
  if (n < 1 || n > 6) return 0;
  const int yVariable = st.DataGraphVariables[static_cast<std::size_t>(n - 1)];
  if (yVariable <= 0) return std::max(canvas.TextWidth("Select"), canvas.TextWidth("variable")) + 4;
  if (st.nGeoFileX < st.nGeoFiles || st.nGeoFiles < 1) return 0;
  const tGraphLimits l = GraphLimits(yVariable, false);
  double x1 = l.xMax.value_or(0.0);
  const double x0 = l.xMin.value_or(0.0);
  if (st.DataGraphXVariable >= 0 && (st.CurrentDataLast < 1 || x1 <= x0)) x1 = x0 + 1.0;
  const double y0 = l.yMin.value_or(0.0), y1 = l.yMax.value_or(0.0);
  const tFrameTexts t = FrameTexts(yVariable, x0, x1, y0, y1);
  const int gap = canvas.TextWidth("  ");
  // The name stands in the middle, each end of the range at its side.
  const int ends = std::max(canvas.TextWidth(t.xMin), canvas.TextWidth(t.xMax));
  int widest = canvas.TextWidth(t.xName) + 2 * (ends + gap + 2);
  // A figure at the right (the marker's value) beside a text at the left (a caption or a
  // grid line's value) at the same height.
  int figure = 0;
  for (const double y : {y0, y1}) figure = std::max(figure, canvas.TextWidth(TrimBlanks(RealToText10(y))));
  const int right = st.Display.DataGraphs[static_cast<std::size_t>(n - 1)].DoXaxisDudi ? figure + gap : 0;
  widest = std::max(widest, std::max(canvas.TextWidth(t.yTop), canvas.TextWidth(t.yBottom)) + right + 4);
  return std::max(widest, figure + right + 4);
}

void DrawDataVariable(int kind, int yVariable, TGraphDataRecord& graph, int left, int top, int width, int height,
                      platform::Canvas& canvas) {
  auto& st = MainWindowState;
  const int h = canvas.TextHeight("X");
  const int my = 2 * h + 5;
  if (st.CurrentDataPanels < 1)
    Diagnose(platform::Lines({"RazOvuva  DrawDataVariable( " + N(kind) + " )",
                              "CurrentDataPanels is " + N(st.CurrentDataPanels)}));
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({left, top, left + width, top + height});
  if (st.nGeoFileX < st.nGeoFiles || st.nGeoFiles < 1) return;

  const int xVariable = st.DataGraphXVariable;
  const auto [xMin, xMax, yMin, yMax] = GraphLimits(yVariable, true);
  double x0 = xMin.value_or(0.0), x1 = xMax.value_or(0.0), y0 = yMin.value_or(0.0), y1 = yMax.value_or(0.0);
  const double dataYmin = y0, dataYmax = y1;
  const int current = st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles ? st.nGeoFeature : 1;
  const std::string xName = VariableName(current, xVariable);

  if (xVariable >= 0 && (st.CurrentDataLast < 1 || x1 <= x0)) {
    Diagnose(platform::Lines({"RazOvuva  DrawDataVariable( " + N(kind) + " )", "nGeoFileX = " + N(st.nGeoFileX),
                              "nGeoFiles = " + N(st.nGeoFiles), "nPoints  = CurrentDataLast = " + N(st.CurrentDataLast),
                              "CurrentDataXvar is " + N(xVariable) + " " + xName,
                              "CurrentDataYvar is " + N(yVariable), "Xmin " + RealToText10(x0),
                              "Xmax " + RealToText10(x1), "ERROR in Xmax and Xmin: Solve by clicking on Update button"}));
    x1 = x0 + 1.0;
  }

  // Frame texts: the X name and range above and below, with a line under and over them.
  const tFrameTexts texts = FrameTexts(yVariable, x0, x1, dataYmin, dataYmax);
  for (const int y : {top + 2, top + height - h - 2}) {
    canvas.TextOut(left + (width - canvas.TextWidth(texts.xName)) / 2, y, texts.xName);
    canvas.TextOut(left + 2, y, texts.xMin);
    canvas.TextOut(left + width - canvas.TextWidth(texts.xMax) - 2, y, texts.xMax);
  }
  for (const int y : {top + h + 3, top + height - h - 3}) {
    canvas.MoveTo(left, y);
    canvas.LineTo(left + width, y);
  }

  const double step = StepOfRange(std::fabs(y1 - y0), 0.001);
  if (st.Display.SmartScaling && step > 0.0) {
    DataGraphs.SmartScaleTexts[0] = RealToText10(step) + RealToText10(y1) + RealToText10(y0);
    const long long upper = StepIndex(y1, step) + 1 + (y1 < 0.0 ? 1 : 0);
    y1 = static_cast<double>(upper) * step;
    DataGraphs.SmartScaleTexts[1] = RealToText10(y1) + "  " + N(upper);
    const long long lower = StepIndex(y0, step) - (y0 < 0.0 ? 1 : 0);
    y0 = static_cast<double>(lower) * step;
    DataGraphs.SmartScaleTexts[2] = RealToText10(y0) + "  " + N(lower);
  }
  if ((graph.YaxisScaleMode == 2 || st.Display.FreezeScale) && graph.YaxisMax - graph.YaxisMin > 0.0) {
    y0 = graph.YaxisMin;
    y1 = graph.YaxisMax;
  } else {
    graph.YaxisMin = y0;
    graph.YaxisMax = y1;
  }

  canvas.TextOut(left + 2, top + h + 4, texts.yTop);
  canvas.TextOut(left + 2, top + height - 2 * h - 4, texts.yBottom);
  if (yVariable < 0) canvas.TextOut(left + 2, top + 44, "Yvar " + N(yVariable));

  const tScale scale{left, top, width, height, my, x0, x1, y0, y1};
  DrawGrid(scale, graph, h, canvas);
  if (x1 > x0 && y1 > y0)
    for (int f = 1; f <= st.nGeoFiles; ++f) DrawCurve(f, yVariable, scale, graph, canvas);
  canvas.font.color = platform::colors::Black;
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
}

void DrawDataGraph(int n, platform::Canvas& canvas) {
  auto& st = MainWindowState;
  if (!DataGraphs.Permitted || st.CurrentDataPanels < 1 || n < 1 || n > 6) return;
  const int yVariable = st.DataGraphVariables[static_cast<std::size_t>(n - 1)];
  if (yVariable > 0)
    DrawDataVariable(std::min(n, 3), yVariable, st.Display.DataGraphs[static_cast<std::size_t>(n - 1)], 0, 0,
                     canvas.Width(), canvas.Height(), canvas);
  else
    DrawSelectVariable(0, 0, canvas.Width(), canvas.Height(), canvas);
}

std::vector<std::string> DataVariableNames() {
  std::vector<std::string> names;
  tZepRealDataArray* results = Results(MainWindowState.nGeoFeature);
  if (!results || results->GetVectorLength() < 1) return names;
  for (int k = 0; k <= results->GetVectorLength(); ++k) names.push_back(results->GetVariableName(k).substr(0, 8));
  return names;
}

namespace {

std::string SweepTitle() {
  switch (MainWindowState.DataGraphXVariable) {
    case 0: return "       Ride  ";
    case 1: return "       Roll  ";
    case 2: return "       Steer ";
    default: return "";
  }
}

// A point's value of a file, the missing mark when the file holds no such point.
double PointValue(int file, int point, int element) {
  tZepRealDataArray* results = Results(file);
  if (!results || point > results->GetNumberPoints()) return kMissing;
  return Value(*results, point, element);
}

}  // namespace

std::vector<std::string> DataPanelLines(int yVariable) {
  const auto& st = MainWindowState;
  const int current = st.nGeoFeature >= 1 ? st.nGeoFeature : 1;
  const std::string yName = VariableName(current, yVariable);
  std::vector<std::string> lines{yName + " as a function of " + VariableName(current, st.DataGraphXVariable)};
  std::string head = SweepTitle();
  if (st.nGeoFiles == 1) head += yName;
  else
    for (int f = 1; f <= st.nGeoFiles; ++f) head += "  File_" + N(f) + "   ";
  lines.push_back(head);
  for (int p = 0; p <= st.CurrentDataLast; ++p) {
    std::string line = ResultText10(PointValue(1, p, st.DataGraphXVariable));
    for (int f = 1; f <= st.nGeoFiles; ++f) line += " " + ResultText10(PointValue(f, p, yVariable));
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> AllDataPanelsLines() {
  const auto& st = MainWindowState;
  std::string head = SweepTitle();
  for (int g = 1; g <= st.CurrentDataPanels; ++g)
    for (int f = 1; f <= st.nGeoFiles; ++f)
      head += VariableName(1, st.DataGraphVariables[static_cast<std::size_t>(g - 1)]) + "_" + N(f) + "   ";
  std::vector<std::string> lines{head};
  for (int p = 0; p <= st.CurrentDataLast; ++p) {
    std::string line = ResultText10(PointValue(1, p, st.DataGraphXVariable));
    for (int g = 1; g <= st.CurrentDataPanels; ++g)
      for (int f = 1; f <= st.nGeoFiles; ++f)
        line += " " + ResultText10(PointValue(f, p, st.DataGraphVariables[static_cast<std::size_t>(g - 1)]));
    lines.push_back(line);
  }
  return lines;
}

void ListDataPanel(int yVariable, tMainWindowHooks& hooks) { hooks.ShowPackageMemo(DataPanelLines(yVariable)); }

void ListAllDataPanels(tMainWindowHooks& hooks) {
  if (MainWindowState.CurrentDataPanels < 1) {
    platform::ShowMessage("There are no Graph panels open.");
    return;
  }
  hooks.ShowPackageMemo(AllDataPanelsLines());
}

namespace {

void LayOutAgain(tMainWindowHooks& hooks) {
  hooks.PrepareMenus();
  hooks.PrepareForm(MainWindowState.CurrentForm);
}

}  // namespace

void SetDataGraphWidth(int width, tMainWindowHooks& hooks) {
  MainWindowState.Display.DataGraphWidthMode = width;
  LayOutAgain(hooks);
}

void ToggleSmartScaling(tMainWindowHooks& hooks) {
  MainWindowState.Display.SmartScaling = !MainWindowState.Display.SmartScaling;
  LayOutAgain(hooks);
}

void ToggleFreezeScale(tMainWindowHooks& hooks) {
  MainWindowState.Display.FreezeScale = !MainWindowState.Display.FreezeScale;
  LayOutAgain(hooks);
}

bool DataGraphPrintable(int n) {
  if (MainWindowState.CurrentDataPanels >= n) return true;
  platform::ShowMessage("You must create a Data" + N(n) + " variable before printing.");
  return false;
}
