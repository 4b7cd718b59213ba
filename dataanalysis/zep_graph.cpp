// The whole plot of the analysis window and the drawing of one variable in a file.

#include "dataanalysis/zep_graph.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/color_of_number.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/plot_settings_text.h"
#include "dataanalysis/traced_messages.h"
#include "dataanalysis/unit_conversion.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_cursor.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_map_gears.h"
#include "dataanalysis/zep_range.h"
#include "dataanalysis/zep_value_lists.h"
#include "views/graph_axes.h"
#include "views/graphic_notes.h"

namespace {

constexpr platform::Color kSilver{192, 192, 192};
constexpr platform::Color kRed{255, 0, 0};
constexpr std::int32_t kSecondsUnit = 3101;

bool Placed(const tPlotControlRecord& record) { return record.Plot_Selection >= 1; }

// The element that variable `var` is in file `file`; -1 when it has none.
std::int32_t ElementOf(std::int32_t file, std::int32_t var) {
  const tPlotControlRecord* record = AnalysisState.Variables.Record(var);
  return record && file >= 1 && file <= MaxAnalysisFiles ? record->FileVarIndex[file] : -1;
}

// What a file's curves are drawn against: the point, the time, or its own element of the
// variable graphed by.
std::int32_t XElementOf(std::int32_t file, std::int32_t axisVar) {
  if (axisVar < 0) return axisVar;
  const std::int32_t element = ElementOf(file, axisVar);
  return element >= 0 ? element : axisVar;
}

void Limits(const tPlotControlRecord& record, double& low, double& high) {
  low = record.Use_Custom ? record.Custom_Min : record.Value_Min;
  high = record.Use_Custom ? record.Custom_Max : record.Value_Max;
}

// The pen width code of a file's curves by the wide-line option.
std::int32_t WidthCode(std::int32_t file, const tPlotControlRecord& record) {
  const tAnalysisState& st = AnalysisState;
  std::int32_t w = 0;
  switch (st.Plot.LineWidthOption) {
    case 0: break;
    case 1: w = file == st.Files.FeatureFile ? 1 : 0; break;
    case 2: w = file == st.Files.CompareFile ? 1 : 0; break;
    case 3: w = file != st.Files.FeatureFile ? 1 : 0; break;
    case 4: w = 1; break;
    case 8: w = 2; break;
    case 9: w = 3; break;
    default:
      platform::ShowMessage("DERuvir  invalid LineWidthCode=" + std::to_string(st.Plot.LineWidthOption),
                            platform::MessageKind::Warning);
      break;
  }
  if (st.Files.FileWideLine[file] >= 1 || record.Line_Width >= 1) w = 1;
  return w;
}

tGraphAxis AxisOf(double low, double high, int from, int to, int colorNumber, const std::string& title) {
  tGraphAxis axis;
  axis.Box = AnalysisState.View.MainViewPlot;
  axis.MinEng = axis.Minimum = low;
  axis.MaxEng = axis.Maximum = high;
  axis.PixelFrom = from;
  axis.PixelTo = to;
  axis.LimitLow = std::min(from, to);
  axis.LimitHigh = std::max(from, to);
  axis.ColorNumber = colorNumber;
  axis.Title = title;
  return axis;
}

// The frames of the boxes in use and the main plot's frame in red.
void DrawFrames(platform::Canvas& canvas) {
  const tAnalysisState& st = AnalysisState;
  canvas.brush = {kSilver, platform::BrushStyle::Solid};
  canvas.pen.color = kSilver;
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  const platform::Color background = ColorCode(st.Plot.BackgroundColor);
  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.pen = {kRed, 1, platform::PenStyle::Solid};
  for (std::int32_t n = tViewPlots::kFirstBox; n <= tViewPlots::kLastBox; ++n) {
    const tPlotBox& box = *ViewPlots.Box(n);
    if (box.InUse) canvas.Rectangle({box.LeftX, box.TopY, box.RightX, box.BottomY});
  }
  const tPlotBox& main = *ViewPlots.Box(1);
  canvas.brush = {kRed, platform::BrushStyle::Solid};
  canvas.FrameRect({main.LeftX, main.TopY, main.RightX, main.BottomY});
  canvas.FrameRect({main.InnerLeft, main.InnerTop, main.InnerRight, main.InnerBottom});
  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.font.color = ColorCode(st.Plot.ForegroundColor);
}

void DrawTitle(platform::Canvas& canvas) {
  tZepRealDataArray* feature = AnalysisState.Files.Feature();
  if (!feature) return;
  // The data's file name gives way to its own name, without its folders, where the path is too long.
  const std::string second = " | " + feature->GetDataName2();
  const int room = canvas.Width() - 4;
  const std::string first = FileNameThatFits(canvas, feature->GetDataName1(), room - canvas.TextWidth(second), 0);
  const std::string title = FittedCaption(canvas, first + second, room);
  if (!title.empty()) canvas.TextOut(2, ViewPlots.Box(1)->TopY + 2, title);
}

// "Speed (MPH)"; the name alone where the unit is none or says the same ("RPM").
std::string WithUnit(const std::string& name, const std::string& unit) {
  return unit.empty() || UpperCaseText(unit) == UpperCaseText(name) ? name : name + " (" + unit + ")";
}

// The unit that file `file` keeps for element `element` ("" when it keeps none).
std::string UnitIn(std::int32_t file, std::int32_t element) {
  std::int32_t code = -1;
  std::string name;
  AnalysisState.Files.DataFiles[file].GetVariableNameAndUnits(element, code, name);
  return KnownUnitName(code);
}

// Element `element` of file `file` by the name that file gives it, with its unit: the
// file's own, else the unit another attached file gives the same variable (a data file
// keeps no units, a track map does). "" for an element the file does not have.
std::string ChannelCaption(std::int32_t file, std::int32_t element) {
  tAnalysisState& st = AnalysisState;
  const tZepRealDataArray* data = st.Files.File(file);
  if (!data || element < 0 || element > data->GetVectorLength()) return "";
  std::string unit = UnitIn(file, element);
  for (std::int32_t v = 0; unit.empty() && v <= st.Variables.VarLast; ++v) {
    if (ElementOf(file, v) != element) continue;
    for (std::int32_t i = 1; unit.empty() && i <= st.Files.FileCount; ++i)
      if (const std::int32_t e = ElementOf(i, v); e >= 0) unit = UnitIn(i, e);
  }
  return WithUnit(data->GetVariableName(element), unit);
}

// The scale counts what the feature file's curves are drawn against: its own channel of
// the variable graphed by, or its distance channel, which need not be file 1's channel of
// that index (a run attached beside a sweep shares none of the sweep's channels). Where
// the feature file lacks the variable graphed by, the scale spans the variable's values
// in the files that have it, and the first of them names it.
std::string HorizontalCaption() {
  const tAnalysisState& st = AnalysisState;
  if (!st.Range.XaxisDescription.empty()) return st.Range.XaxisDescription;
  const std::int32_t by = st.Plot.GraphBy;
  if (by == GraphByPoints) return "Points";
  if (by == GraphByTime) return WithUnit("Time", KnownUnitName(kSecondsUnit));
  std::int32_t file = st.Files.FeatureFile;
  if (by >= 1 && ElementOf(file, by) < 0)
    for (std::int32_t i = 1; i <= st.Files.FileCount; ++i)
      if (ElementOf(i, by) >= 0) {
        file = i;
        break;
      }
  return ChannelCaption(file, XElementOf(file, by));
}

// The horizontal scale above and below the plot, its caption centred under the numbers
// below it, where nothing else is written (the sides belong to the bands' scales).
void DrawHorizontalScale(const tBandArea& area, platform::Canvas& canvas) {
  const tAnalysisState& st = AnalysisState;
  const bool swap = st.Plot.SwapXYaxis;
  const int from = swap ? area.TopPlot : area.LeftPlot, to = swap ? area.BottomPlot : area.RightPlot;
  const std::string caption = HorizontalCaption();
  DrawBoxScale(AxisOf(st.Range.Xaxis_Minimum, st.Range.Xaxis_Maximum, from, to, st.View.HorizontalScaleColor,
                      swap ? caption : std::string()),
               swap, canvas);
  if (swap) return;
  const tPlotBox& box = *ViewPlots.Box(st.View.MainViewPlot);
  const int height = canvas.TextHeight(caption), y = box.InnerBottom + 17 + height;
  if (y + height > box.BottomY) return;
  canvas.font.color = ColorCode(st.Plot.ForegroundColor);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut((box.InnerLeft + box.InnerRight - canvas.TextWidth(caption)) / 2, y, caption);
  canvas.brush.style = platform::BrushStyle::Solid;
}

void DrawSieveCaption(const tBandArea& area, platform::Canvas& canvas) {
  const tAnalysisState& st = AnalysisState;
  if (st.Plot.SieveVar < 0) return;
  if (st.Plot.SwapXYaxis) {
    platform::ShowMessage("SieveName with SwapXYaxis not yet implemented");
    return;
  }
  const tPlotControlRecord* record = st.Variables.Record(st.Plot.SieveVar);
  std::string text = ("Sieve " + (record ? record->Name : std::string())).substr(0, 14);
  text += st.Plot.SieveSign >= 0 ? " above " : " below ";
  text += FixedPointText(st.Plot.SieveValue, 8, 3).substr(0, 8);
  const int width = area.RightWide - area.LeftWide;
  canvas.TextOut(area.LeftWide + (width / 2 - canvas.TextWidth(text) / 2), area.BottomWide + 32, text);
}

void DrawListArea(platform::Canvas& canvas) {
  const tAnalysisState& st = AnalysisState;
  const tPlotBox* box = ViewPlots.Box(9);
  if (!st.View.ShowListArea || !box || !box->InUse) return;
  if (DrawValueListArea({box->LeftX, box->TopY, box->RightX, box->BottomY}, st.Plot.BackgroundColor,
                        st.Plot.ForegroundColor, canvas))
    return;
  canvas.brush = {ColorCode(st.Plot.BackgroundColor), platform::BrushStyle::Solid};
  canvas.pen.color = ColorCode(st.Plot.ForegroundColor);
  canvas.Rectangle({box->LeftX, box->TopY, box->RightX, box->BottomY});
  canvas.font.name = canvas.FixedPitchFamily();
  canvas.font.color = canvas.pen.color;
  const int line = canvas.TextHeight("X");
  canvas.TextOut(box->LeftX + 4, box->TopY + 2, "ZEPlistString");
  int k = 1;
  for (const std::string& text : Bookmarks.ListAreaLines) canvas.TextOut(box->LeftX + 4, box->TopY + 2 + k++ * line, text);
}

// The axes of the bands first, then every file's curves together (a file's points are
// read once for all of its curves), then the bands' names over the curves.
void DrawPlacedVariables(platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  const auto drawnIn = [&](std::int32_t file, const tPlotControlRecord& record) {
    return st.Files.FileShown[file] && record.FileVarIndex[file] >= 0;
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> named;  // the file and variable of each band's axis
  for (std::int32_t v = 0; v <= st.Variables.VarLast; ++v) {
    const tPlotControlRecord* record = st.Variables.Record(v);
    if (!record || !Placed(*record)) continue;
    for (std::int32_t i = 1; i <= st.Files.FileCount; ++i) {
      if (!drawnIn(i, *record)) continue;
      SetupVariablePlot(i, v, canvas);
      DrawVariableAxis(i, v, canvas);
      named.emplace_back(i, v);
      break;
    }
  }
  for (std::int32_t i = 1; i <= st.Files.FileCount; ++i) {
    std::vector<tZepPlotRequest> requests;
    for (std::int32_t v = 0; v <= st.Variables.VarLast; ++v) {
      const tPlotControlRecord* record = st.Variables.Record(v);
      tZepPlotRequest request;
      if (record && drawnIn(i, *record) && PlotRequest(i, v, request)) requests.push_back(request);
    }
    if (!requests.empty()) st.Files.DataFiles[i].DrawZepPlots(requests, canvas);
  }
  for (const auto& [file, var] : named) DrawVariableName(file, var, canvas);
  st.Window.StatusPanels[3] = "Cursor " + std::to_string(st.Range.CursorPoint);
}

void DrawBookmarksOfFeature(platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature || Bookmarks.BookmarkCount() < 1) return;
  SetupVariablePlot(st.Files.FeatureFile, st.Variables.FeatureVar, canvas);
  tZepRealDataArray* compare = st.Files.File(st.Files.CompareFile);
  tBookmarkPainting painting;
  painting.StartPoint = st.Range.RangeStart;
  painting.FinishPoint = st.Range.RangeFinish;
  const std::int32_t element = std::max(ElementOf(st.Files.FeatureFile, st.Variables.FeatureVar), 0);
  painting.ValueVariable = painting.PlotVariable = painting.CompareVariable = element;
  painting.UseCompare = false;
  painting.Box = 1;
  painting.BrushColor = st.Plot.BackgroundColor;
  painting.PenColor = st.Plot.ForegroundColor;
  PaintBookmarks(painting, *feature, compare ? *compare : *feature, canvas);
}

}  // namespace

void DrawGraph(platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  if (!st.Window.WindowReady || !st.Variables.PlotControlAllocated) return;
  Trace("DERuvir  TMultiZep.DrawGraph");
  tTracedMessages traced;
  const platform::ScopedMessageRoute route(traced);
  DrawFrames(canvas);
  DrawTitle(canvas);
  ForgetDrawnCursor();  // painted over
  if (st.Files.FileCount >= 1) {
    std::int32_t sieveCopy = st.Plot.SieveVar;
    SetXaxisValueRange(st.Range.XaxisVar, sieveCopy);
    SyncFileCursors();
    const bool fifth = st.Bands.SpecialLocationUsed;
    const tBandArea whole = DetermineViewArea(st.View.MainViewPlot, 1, fifth ? 5 : 4, fifth, st.Plot.SwapXYaxis);
    ViewPlots.ClearViewPlotClaims();
    DrawHorizontalScale(whole, canvas);
    DrawSieveCaption(whole, canvas);
    DrawPlacedVariables(canvas);
    st.Window.StatusPanels[4] =
        "Range " + std::to_string(st.Range.RangeStart) + " to " + std::to_string(st.Range.RangeFinish);
    DrawLapMarks(canvas);
    if (Bookmarks.ShowBookmarks) DrawBookmarksOfFeature(canvas);
    if (st.Gears.HaveGears && st.Gears.ShowMaxSpeed) {
      const int width = canvas.pen.width;
      if (st.Gears.MaxSpeedLineWidth >= 2) canvas.pen.width = st.Gears.MaxSpeedLineWidth;
      DrawGearSpeedLines(canvas);
      canvas.pen.width = width;
    }
    DrawListArea(canvas);
    // The engine speed at the cursor follows every drawing once it was asked for.
    if (st.Gears.HaveGears && st.Gears.CalculateRPM && st.Gears.GearsSpeedChan >= 0) ShowRPMatCursor();
  }
  // The notes lie under the cursor: its inverting lines then leave them whole.
  DrawNotes(canvas, 0, 0, false, 0, 0);
  if (st.Files.FileCount >= 1) DrawCursor({&canvas});
  st.Range.RangeMarker1 = st.Range.RangeMarker2 = -1;
  st.PreparedPlots.CurrentPlotSettings = "Current|" + EncodePlotSettings();
}

void SetXaxisValueRange(std::int32_t& axisVar, std::int32_t& sieveCopy) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return;
  tAnalysisRange& r = st.Range;
  const std::int32_t graphBy = st.Plot.GraphBy;
  if (graphBy == GraphByPoints) {
    axisVar = GraphByPoints;
    r.Xaxis_Minimum = r.RangeStart;
    r.Xaxis_Maximum = r.RangeFinish;
  } else if (graphBy == GraphByTime) {
    axisVar = GraphByTime;
    const double dt = feature->GetTimeInterval(), offset = feature->GetLapTimeOffset();
    r.Xaxis_Minimum = r.RangeStart * dt - offset;
    r.Xaxis_Maximum = r.RangeFinish * dt - offset;
  } else if (graphBy == 0) {
    axisVar = 0;
    if (!r.ExplicitXaxis) {
      // A distance that turns back is taken only once the user has chosen to go on; until
      // then the view keeps the range it had.
      if (BaseRangeUsable()) {
        r.Xaxis_Minimum = feature->GetVectorValue(r.RangeStart, 0);
        r.Xaxis_Maximum = feature->GetVectorValue(r.RangeFinish, 0);
      } else {
        Trace("DERuvir  SetXaxisValueRange  base variable not increasing, range kept");
      }
    }
  } else if (graphBy >= 1 && graphBy <= 99 && graphBy <= st.Variables.VarLast) {
    axisVar = graphBy;
    if (const tPlotControlRecord* record = st.Variables.Record(graphBy); record && !r.ExplicitXaxis) {
      r.Xaxis_Minimum = record->Value_Min;
      r.Xaxis_Maximum = record->Value_Max;
    }
  }
  sieveCopy = st.Plot.SieveVar < 0 ? -1 : st.Plot.SieveVar;
}

bool PlotRequest(std::int32_t file, std::int32_t var, tZepPlotRequest& request) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(var);
  if (!record || !st.Files.File(file) || !Placed(*record) || record->FileVarIndex[file] < 0) return false;
  const tBandArea area = BandOfLocation(record->Plot_Selection);
  request = {};
  request.X1 = area.LeftPlot;
  request.Y1 = area.TopPlot;
  request.X2 = area.RightPlot;
  request.Y2 = area.BottomPlot;
  request.XaxisVariable = XElementOf(file, st.Range.XaxisVar);
  request.XMin = st.Range.Xaxis_Minimum;
  request.XMax = st.Range.Xaxis_Maximum;
  request.XOffset = FileXOffset(file);
  request.YaxisVariable = record->FileVarIndex[file];
  Limits(*record, request.MinPlotValue, request.MaxPlotValue);
  request.FilterFactor = record->Filter_Factor;
  request.SieveVariable = st.Plot.SieveVar >= 0 ? ElementOf(file, st.Plot.SieveVar) : -1;
  request.SieveSign = st.Plot.SieveSign;
  request.SieveValue = st.Plot.SieveValue;
  request.StartPoint = st.Range.FileRangeStart[file];
  request.FinishPoint = st.Range.FileRangeFinish[file];
  request.PlotColor = platform::ColorValue(ColorCode(GetColorChoice(file, var)));
  request.ConnectDotsOpt = static_cast<std::uint16_t>(std::clamp(record->Line_Style, 0, 4));
  request.LineWidthCode = record->Draw_Marker;
  request.RefValue = record->Marker;
  request.SwapAxes = st.Plot.SwapXYaxis;
  request.ClampMode = record->Plot_OutOfRange;
  request.WidthMode = WidthCode(file, *record);
  return true;
}

void SetupVariablePlot(std::int32_t file, std::int32_t var, platform::Canvas& canvas) {
  tZepPlotRequest request;
  if (PlotRequest(file, var, request)) AnalysisState.Files.DataFiles[file].SetZepPlot(request, canvas);
}

void DrawVariableCurve(std::int32_t file, std::int32_t var, platform::Canvas& canvas) {
  const tPlotControlRecord* record = AnalysisState.Variables.Record(var);
  tZepRealDataArray* data = AnalysisState.Files.File(file);
  if (!record || !data || !Placed(*record) || record->FileVarIndex[file] < 0) return;
  data->DrawZepPlot(record->FileVarIndex[file], canvas);
}

void DrawVariableAxis(std::int32_t file, std::int32_t var, platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  tPlotControlRecord* record = st.Variables.Record(var);
  tZepRealDataArray* data = st.Files.File(file);
  if (!record || !data || !Placed(*record)) return;
  // Only the first variable of a band, and none in a band that overlaps one already
  // drawn, gets the axis, grid and divider.
  if (!ViewPlots.SelectViewPlotRange(record->Plot_Selection)) {
    record->Show_Cursor = false;
    return;
  }
  record->Show_Cursor = true;
  const tBandArea area = BandOfLocation(record->Plot_Selection);
  double low = 0, high = 0;
  Limits(*record, low, high);
  const std::int32_t color = GetColorChoice(file, var);
  const bool swap = st.Plot.SwapXYaxis;
  const tGraphAxis axis = swap ? AxisOf(low, high, area.LeftPlot, area.RightPlot, color, "")
                               : AxisOf(low, high, area.BottomPlot, area.TopPlot, color, "");
  // A variable's scale stands beside its band (above and below it with swapped axes); its
  // marker is a level line across the band (a vertical one when swapped).
  DrawBoxScale(axis, !swap, canvas);
  if (record->Draw_Marker > 0 && low <= record->Marker && record->Marker < high)
    Draw_Horz(axis, record->Marker, *data, swap, canvas);
  const bool fifth = st.Bands.SpecialLocationUsed;
  DrawDivider(st.View.MainViewPlot, record->Plot_Selection, fifth ? 5 : 4, fifth, swap, canvas);
}

void DrawVariableName(std::int32_t file, std::int32_t var, platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(var);
  tZepRealDataArray* data = st.Files.File(file);
  if (!record || !data || !Placed(*record) || !record->Show_Cursor) return;
  const tBandArea area = BandOfLocation(record->Plot_Selection);
  const tPlotBox& box = *ViewPlots.Box(st.View.MainViewPlot);
  const std::string name = ChannelCaption(file, record->FileVarIndex[file]);
  canvas.font.color = ColorCode(GetColorChoice(file, var));
  if (st.Plot.SwapXYaxis) {
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(area.LeftPlot + 2, box.InnerBottom + 2, name);
  } else {
    // Inside the band's top left corner, on the background, where no scale is written.
    const int x = box.InnerLeft + 3, y = area.TopPlot + 1;
    canvas.brush = {ColorCode(st.Plot.BackgroundColor), platform::BrushStyle::Solid};
    canvas.FillRect({x - 1, y, x + canvas.TextWidth(name) + 1, y + canvas.TextHeight(name)});
    canvas.TextOut(x, y, name);
  }
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.font.color = ColorCode(st.Plot.ForegroundColor);
}

void DrawVariable(std::int32_t var, platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(var);
  if (!record || !Placed(*record)) return;
  for (std::int32_t i = 1; i <= st.Files.FileCount; ++i) {
    if (!st.Files.FileShown[i] || record->FileVarIndex[i] < 0) continue;
    SetupVariablePlot(i, var, canvas);
    if (i == 1) DrawVariableAxis(i, var, canvas);
    DrawVariableCurve(i, var, canvas);
    if (i == 1) DrawVariableName(i, var, canvas);
  }
}

void EraseVariableCurve(std::int32_t file, std::int32_t var, platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(var);
  if (!record || !Placed(*record) || st.Files.FileCount < 1 || file < 1 || file > MaxAnalysisFiles) return;
  tZepRealDataArray& first = st.Files.DataFiles[1];
  if (var > first.GetVectorLength()) return;
  const tBandArea area = BandOfLocation(record->Plot_Selection);
  tZepPlotRequest request;
  request.X1 = area.LeftPlot;
  request.Y1 = area.TopPlot;
  request.X2 = area.RightPlot;
  request.Y2 = area.BottomPlot;
  request.XaxisVariable = XElementOf(1, st.Range.XaxisVar);
  request.XMin = st.Range.Xaxis_Minimum;
  request.XMax = st.Range.Xaxis_Maximum;
  request.XOffset = FileXOffset(file);
  request.YaxisVariable = var;
  if (record->Use_Custom) {
    request.MinPlotValue = record->Custom_Min;
    request.MaxPlotValue = record->Custom_Max;
  } else {
    std::vector<double> low(static_cast<std::size_t>(first.GetVectorLength() + 1)), high(low);
    first.GetMinimumValues(low);
    first.GetMaximumValues(high);
    request.MinPlotValue = low[static_cast<std::size_t>(var)];
    request.MaxPlotValue = high[static_cast<std::size_t>(var)];
  }
  request.FilterFactor = record->Filter_Factor;
  request.StartPoint = st.Range.RangeStart;
  request.FinishPoint = st.Range.RangeFinish;
  request.PlotColor = platform::ColorValue(platform::colors::White);
  request.ConnectDotsOpt = static_cast<std::uint16_t>(std::clamp(record->Line_Style, 0, 4));
  request.SwapAxes = st.Plot.SwapXYaxis;
  first.SetZepPlot(request, canvas);
  first.DrawZepPlot(var, canvas);
}

void ClearXaxisDescription(std::int32_t var) {
  if (var != AnalysisState.Plot.GraphBy) AnalysisState.Range.XaxisDescription.clear();
}

void DrawMaps(platform::Canvas& mapCanvas, platform::Canvas& subCanvas) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!st.Window.MapAttached || !feature) return;
  tTracedMessages traced;
  const platform::ScopedMessageRoute route(traced);
  TDrawMap& map = st.Window.ZepMap;
  tMapDisplayRequest request;
  request.Map = {0, 0, mapCanvas.Width(), mapCanvas.Height()};
  request.SubMap = {0, 0, subCanvas.Width(), subCanvas.Height()};
  request.Point = st.Range.CursorPoint;
  request.StartDistance = feature->GetVectorValue(st.Range.RangeStart, 0);
  request.EndDistance = feature->GetVectorValue(st.Range.RangeFinish, 0);
  map.DisplayMap(mapCanvas, request);
  // The sub-map follows the cursor, by its distance where the data has one.
  if (st.Variables.HasDistanceChannel && map.HasMap())
    map.ShowMapDistance(mapCanvas, &subCanvas,
                        feature->GetVectorValue(st.Range.CursorPoint, 0) - st.Laps.LapDistanceStart, true);
  else
    map.ShowMapPoint(mapCanvas, &subCanvas, st.Range.CursorPoint, true);
  ZepCursor.MapCursorDrawn = true;
}
