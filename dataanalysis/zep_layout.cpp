#include "dataanalysis/zep_layout.h"

#include <algorithm>
#include <string>

#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "platform/messages.h"

namespace {

constexpr int kWideMargin = 8;  // how far an axis may reach beyond its band's plot

// One band's two ends along the division: from the start edge (top, or right when swapped).
struct tEnds {
  int first = 0, last = 0;
};

// Normal axes: the band's top and bottom between T and B.
tEnds NormalEnds(std::int32_t location, int T, int B, int g, int D, bool fifth) {
  const int h = B - T;
  const tSpecialBands& p = AnalysisState.Bands.SpecialBands;
  // Entry n of the special percentages, counted from 0 as the layouts name them.
  const auto at = [&](int n) { return T + h * p[n + 1] / 100; };
  if (AnalysisState.Bands.SpecialLayoutOn) {
    switch (location) {
      case 2: return {T, at(1) - g};
      case 3: return {T + g + 1 + h * p[2] / 100, B};
      case 4: return {T, at(3) - g};
      case 5: return {T + g + 1 + h * p[4] / 100, at(4) - g};
      case 6: return {T + g + 1 + h * p[5] / 100, B};
      case 7: return {T, at(6) - g};
      case 8: return {T + g + 1 + h * p[7] / 100, at(7) - g};
      case 9: return {T + g + 1 + h * p[8] / 100, at(8) - g};
      case 10: return {T + g + 1 + h * p[9] / 100, fifth ? at(9) - g : B};
      case 11: return {T + g + 1 + h * p[10] / 100, B};
      default: return {T, B};
    }
  }
  const int third = h / 3, part = h / D;
  switch (location) {
    case 2: return {T, (T + B) / 2 - g};
    case 3: return {(T + B) / 2 + g + 1, B};
    case 4: return {T, T + third - g};
    case 5: return {T + third + 1 + g, T + 2 * third - g};
    case 6: return {T + 2 * third + 1 + g, B};
    case 7: return {T, T + part - g};
    case 8: return {T + part + 1 + g, T + 2 * part - g};
    case 9: return {T + 2 * part + 1 + g, T + 3 * part - g};
    case 10: return {T + 3 * part + 1 + g, fifth ? T + 4 * part - g : B};
    case 11: return {T + (D - 1) * part + 1 + g, B};
    default: return {T, B};
  }
}

// Swapped axes: the band's left and right between L and R; halves and thirds count from
// the left, quarters from the right, as the curves' values run.
tEnds SwappedEnds(std::int32_t location, int L, int R, int g, int D, bool fifth) {
  const int w = R - L, third = w / 3, part = w / D;
  switch (location) {
    case 2: return {(L + R) / 2 + g + 1, R};
    case 3: return {L, (L + R) / 2 - g};
    case 4: return {L + 2 * third + 1 + g, R};
    case 5: return {L + third + 1 + g, L + 2 * third - g};
    case 6: return {L, L + third - g};
    case 7: return {R - part + 1 + g, R};
    case 8: return {R - 2 * part + 1 + g, R - part - g};
    case 9: return {R - 3 * part + 1 + g, R - 2 * part - g};
    case 10: return {fifth ? R - 4 * part + 1 + g : L, R - 3 * part - g};
    case 11: return {L, R - (D - 1) * part - g};
    default: return {L, R};
  }
}

}  // namespace

tBandArea DetermineViewArea(std::int32_t viewPlot, std::int32_t location, std::int32_t divisor, bool fifth,
                            bool swap) {
  tBandArea area;
  const tPlotBox* box = viewPlot >= 1 ? ViewPlots.Box(viewPlot) : nullptr;
  if (!box) {
    if (!swap)
      platform::ShowMessage("DERuvir  DetermineViewArea has NviewPlot=" + std::to_string(viewPlot),
                            platform::MessageKind::Error);
    return area;
  }
  const int T = box->InnerTop, B = box->InnerBottom, L = box->InnerLeft, R = box->InnerRight;
  const int g = AnalysisState.View.DividerWidth, D = divisor > 0 ? divisor : 4;
  if (!swap) {
    const tEnds ends = NormalEnds(location, T, B, g, D, fifth);
    area.LeftPlot = area.LeftWide = L;
    area.RightPlot = area.RightWide = R;
    area.TopPlot = area.TopWide = ends.first;
    area.BottomPlot = area.BottomWide = ends.last;
    if (ends.first == T && box->TopY + kWideMargin < T) area.TopWide = T - kWideMargin;
    if (ends.last == B && B + kWideMargin < box->BottomY) area.BottomWide = B + kWideMargin;
    return area;
  }
  const tEnds ends = SwappedEnds(location, L, R, g, D, fifth);
  area.BottomPlot = area.BottomWide = T;
  area.TopPlot = area.TopWide = B;
  area.LeftPlot = area.LeftWide = ends.first;
  area.RightPlot = area.RightWide = ends.last;
  if (ends.first == L && box->LeftX + kWideMargin < L) area.LeftWide = L - kWideMargin;
  if (ends.last == R && R + kWideMargin < box->RightX) area.RightWide = R + kWideMargin;
  return area;
}

tBandArea BandOfLocation(std::int32_t location) {
  const tAnalysisState& st = AnalysisState;
  const bool fifth = st.Bands.SpecialLocationUsed;
  return DetermineViewArea(st.View.MainViewPlot, location, fifth ? 5 : 4, fifth, st.Plot.SwapXYaxis);
}

namespace {

// The lines the data box needs beyond those the height Hd shows.
int ExtraDataLines(int dataHeight, int lineHeight) {
  const tAnalysisState& st = AnalysisState;
  return st.Files.FileCount * (st.Variables.VarLast + 5) + 1 - dataHeight / std::max(lineHeight, 1);
}

}  // namespace

tZepLayout ResizeForm(const tZepLayoutInput& in) {
  const tAnalysisState& st = AnalysisState;
  tZepLayout out;
  const int H = in.Height > 700 ? in.Height - 96 : in.Height - 112;
  out.DataLineHeight = in.TextHeight + 2;
  const int plotHeight = H - in.PaintBoxTop;
  const bool mapBeside = st.Window.MapAttached && !in.MapsInPlot;
  const int dataHeight = mapBeside ? H / 2 - 20 : plotHeight;
  out.DataBoxExtraLines = ExtraDataLines(dataHeight, out.DataLineHeight);
  out.DataScrollShown = out.DataBoxExtraLines >= 1;

  const bool showDataBox = st.Plot.ShowDataBox;
  int C = in.Width - 212;
  int X = showDataBox ? in.Width - 212 : in.Width - 16;
  if (out.DataScrollShown) {
    X -= 20;
    C -= 20;
  }
  const int nameWidth = st.View.DataNameWidth;
  int V = 4;
  if (showDataBox) {
    // One file needs a single value column: the box is narrower and the plot wider.
    if (st.Files.FileCount > 1) {
      V = nameWidth * 8 + 128;
      X -= (nameWidth - 8) * 8;
    } else {
      V = nameWidth * 8 + 64;
      X += 64 - (nameWidth - 8) * 8;
    }
  }
  out.VariableComboWidth = showDataBox ? V : 192;
  // The channel list stands over the data box, inside the window; the buttons end before it
  // (a data box of long names reaches further left than its design). In a window too narrow
  // for both the buttons keep the window's left and the list takes the rest of the row.
  out.VariableComboLeft = std::min(X, in.Width - 16 - out.VariableComboWidth);
  out.ButtonPanelLeft = std::max(std::min(C, out.VariableComboLeft) - in.ButtonPanelWidth - 12, 0);
  if (out.VariableComboLeft < out.ButtonPanelLeft + in.ButtonPanelWidth + 12) {
    out.VariableComboLeft = out.ButtonPanelLeft + in.ButtonPanelWidth + 12;
    out.VariableComboWidth = std::max(in.Width - 16 - out.VariableComboLeft, 0);
  }
  out.StatusBarWidth = in.Width - 12;
  out.WindowPanel = {X - 10, 32, X - 2, H};
  out.PaintBox1 = {in.PaintBoxLeft, in.PaintBoxTop, X - 12, in.PaintBoxTop + plotHeight};
  out.DummyPaintBox = {0, 0, 113, 25};
  const int dataBoxHeight = mapBeside ? H / 2 - 20 : plotHeight;
  out.DataPaintBox = {X, in.PaintBoxTop, X + V, in.PaintBoxTop + dataBoxHeight};
  out.DataScrollBar = {X + V + 4, in.PaintBoxTop, X + V + 20, in.PaintBoxTop + dataBoxHeight};
  out.DataScrollMaximum = out.DataBoxExtraLines + 1;
  if (mapBeside) {
    const int mapTop = out.DataPaintBox.bottom + 12;
    out.MapPaintBox = {X, mapTop, X + V, mapTop + (H - mapTop) / 2 - 6};
    const int subTop = out.MapPaintBox.bottom + 12;
    out.SubPaintBox = {X, subTop, X + V, H};
    out.MapBoxesShown = true;
  } else {
    out.MapPaintBox = out.SubPaintBox = {0, 0, 2, 2};
  }
  return out;
}

int SizeDataScrollBar(const tZepLayoutInput& in, bool& shown) {
  const tAnalysisState& st = AnalysisState;
  const int H = in.Height > 700 ? in.Height - 80 : in.Height - 96;
  const bool mapBeside = st.Window.MapAttached && !in.MapsInPlot;
  const int dataHeight = mapBeside ? H / 2 - 20 : H - in.PaintBoxTop;
  const int extra = ExtraDataLines(dataHeight, in.TextHeight + 2);
  shown = extra > 0;
  return extra + 1;
}
