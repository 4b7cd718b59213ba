// The look and layout options of the analysis window (zep_utility.h).

#include "dataanalysis/zep_utility.h"

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_range.h"
#include "platform/messages.h"

namespace {

// Colour numbers run from 0 to 15, and the opposite of n is 15 - n: 0 gives 15, 4 gives 11. As 15
// is odd, no colour is its own opposite, which is what keeps text apart from its background.
constexpr std::int32_t kWhite = 0, kBlack = 15;

std::string N(std::int32_t n) { return std::to_string(n); }

// Guards every index into the per-file colour arrays below, which are used from 1.
bool IsFile(std::int32_t file) { return file >= 1 && file <= MaxAnalysisFiles; }

// The colour that stands out on a background: its opposite in the colour numbers.
std::int32_t Opposite(std::int32_t background) { return kBlack - background; }

}  // namespace

void UseWhiteBackground() {
  tAnalysisPlot& p = AnalysisState.Plot;
  p.BackgroundColor = kWhite;
  p.ForegroundColor = kBlack;
  // Only a scale that would vanish into the new background is changed; any other scale colour is
  // kept.
  if (AnalysisState.View.HorizontalScaleColor == kWhite) AnalysisState.View.HorizontalScaleColor = kBlack;
}

void UseBlackBackground() {
  tAnalysisPlot& p = AnalysisState.Plot;
  p.BackgroundColor = kBlack;
  p.ForegroundColor = kWhite;
  if (AnalysisState.View.HorizontalScaleColor == kBlack) AnalysisState.View.HorizontalScaleColor = kWhite;
}

// With bold and scale both 3, choosing background 3 turns bold to 12, and the scale then takes
// that 12. The bold colour must therefore be settled before the scale is compared.
bool ChooseBackgroundColor(std::int32_t color) {
  if (color < 0 || color > kBlack) return false;
  tAnalysisPlot& p = AnalysisState.Plot;
  p.BackgroundColor = color;
  if (p.ForegroundColor == color) p.ForegroundColor = Opposite(color);
  if (AnalysisState.View.HorizontalScaleColor == color) AnalysisState.View.HorizontalScaleColor = p.ForegroundColor;
  return true;
}

bool ChooseBoldColor(std::int32_t color) {
  if (color < 0 || color > kBlack) return false;
  tAnalysisPlot& p = AnalysisState.Plot;
  // A bold colour equal to the background is replaced, not refused: on background 4, choosing 4
  // stores 11 and still returns true. The horizontal scale follows the bold colour whatever it was
  // before.
  p.ForegroundColor = color == p.BackgroundColor ? Opposite(p.BackgroundColor) : color;
  AnalysisState.View.HorizontalScaleColor = p.ForegroundColor;
  return true;
}

bool ChooseHorizontalScaleColor(std::int32_t color) {
  // Choosing the colour already in use counts as no change.
  if (color < 0 || color == AnalysisState.View.HorizontalScaleColor) return false;
  AnalysisState.View.HorizontalScaleColor = color;
  return true;
}

void DefaultUtilityOptions() {
  tAnalysisView& v = AnalysisState.View;
  v.VerticalScaleOption = 1;
  v.HorizontalScaleColor = 1;  // blue; the plot dialog's own default is black
  v.CursorWidth = 0;
  v.CursorColor = 0;
  v.AnimationDelay = 1;
}

// Colour 1 is also proposed when the feature variable has no record, so callers always get a
// number to open the dialog on.
std::int32_t ProposedFileColor(std::int32_t file) {
  const tPlotControlRecord* record = AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar);
  return record && IsFile(file) ? record->Plot_Color[file] : 1;
}

// The colour goes into the feature variable's own record. Color_Option is one flag for the whole
// plot, so setting one file's colour here switches all files to colouring by variable.
bool ChooseFileColor(std::int32_t file, std::int32_t color) {
  tPlotControlRecord* record = AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar);
  if (color < 0 || !IsFile(file) || !record) return false;
  record->Plot_Color[file] = color;
  AnalysisState.Plot.Color_Option = false;
  return true;
}

// The counterpart of ChooseFileColor: it needs no feature variable and switches the whole plot to
// colouring by file.
bool ChooseFileColorOption(std::int32_t file, std::int32_t color) {
  if (color < 0 || !IsFile(file)) return false;
  AnalysisState.Plot.FileColor[file] = color;
  AnalysisState.Plot.Color_Option = true;
  return true;
}

bool AskFileColor(std::int32_t file) {
  // Tested before the dialog opens, so the user is not asked for a colour that could not be
  // stored. A cancelled dialog comes back negative and is turned down by ChooseFileColor.
  if (!IsFile(file) || !AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar)) return false;
  return ChooseFileColor(file, PaletteDialog(ProposedFileColor(file), AnalysisState.Plot.BackgroundColor, false));
}

bool AskFileColorOption(std::int32_t file) {
  if (!IsFile(file)) return false;
  return ChooseFileColorOption(
      file, PaletteDialog(AnalysisState.Plot.FileColor[file], AnalysisState.Plot.BackgroundColor, false));
}

// Variable 0 is refused here, while XaxisFeatureVariable accepts it when it is the feature
// variable.
bool XaxisVariable(std::int32_t n) { return n >= 1 && GraphByVariable(n); }

bool XaxisFeatureVariable() {
  const std::int32_t feature = AnalysisState.Variables.FeatureVar;
  return feature >= 0 && GraphByVariable(feature);
}

// The end is tested before the step. With RangeFinish 100, a tick at 99 moves the cursor to 100
// and returns true; the next one moves nothing, clears Animating and returns false.
bool CursorAnimationTick(const tCursorSurfaces& surfaces) {
  tAnalysisWindow& w = AnalysisState.Window;
  if (!w.Animating) return false;
  const tAnalysisRange& r = AnalysisState.Range;
  if (r.CursorPoint >= r.RangeFinish) {
    w.Animating = false;
    return false;
  }
  // The step passed in has no limit of its own; the test above keeps it from passing RangeFinish.
  StepCursor([] { ++AnalysisState.Range.CursorPoint; }, surfaces);
  return true;
}

void StartCursorAnimation() {
  AnalysisState.Window.Animating = true;
  AnalysisState.Window.LiveMouse = false;
}

// LiveMouse stays off after a stop; only the start touches it.
void StopCursorAnimation() { AnalysisState.Window.Animating = false; }

void ToggleCursorAnimation() {
  if (AnalysisState.Window.Animating) StopCursorAnimation();
  else StartCursorAnimation();
}

std::span<const tFormSizeItem> FormSizeItems() {
  // The sizes are one pixel short of their captions, as the window was always sized.
  static constexpr tFormSizeItem kSizes[] = {{"JunkFormSize640", 639, 479},   {"JunkFormSize800", 799, 599},
                                             {"JunkFormSize1024", 1023, 767}, {"JunkFormSize1280", 1279, 1023},
                                             {"JunkFormSize1024x650", 1024, 650}, {"JunkFormSize1400", 1400, 1023}};
  // The span points into a static array, so it stays valid after the return.
  return kSizes;
}

std::vector<tDebugLine> DebugTextLines(const tDebugFacts& f) {
  std::vector<tDebugLine> lines = {
      {1, "ParentWidth & Height " + N(f.ClientWidth) + " " + N(f.ClientHeight)},
      {21, "ClientWidth & Height " + N(f.ClientWidth) + " " + N(f.ClientHeight)},
      {41, "PaintBox Left & Top    " + N(f.PlotLeft) + " " + N(f.PlotTop) + "  Width & Height " + N(f.PlotWidth) +
               " " + N(f.PlotHeight)},
      {61, "MainCanvas Left & Top  0 0  Width & Height " + N(f.PlotWidth) + " " + N(f.PlotHeight)},
      {121, "Number_Files is " + N(AnalysisState.Files.FileCount)}};
  // File k stands at height 121 + 20k, so two files take 141 and 161, below the count at 121.
  for (std::int32_t k = 1; k <= AnalysisState.Files.FileCount; ++k)
    lines.push_back({121 + 20 * k, "File number " + N(k) + " " + AnalysisState.Files.DataFiles[k].GetDataName1()});
  // Added last but drawn at 101, above the file count: each line's Y places it, not its position
  // in the list.
  lines.push_back({101, f.HaveGears ? "HaveGears is TRUE" : "HaveGears is FALSE"});
  return lines;
}

bool DataListBoxKeyDown(tListKey key, const tCursorSurfaces& surfaces) {
  tAnalysisVariables& v = AnalysisState.Variables;
  switch (key) {
    case tListKey::Up:
      if (v.VarLast < 0) return false;
      // Up from variable 0, or from a negative number, wraps to VarLast; Down from VarLast wraps
      // to 0. A negative VarLast means there is nothing to step through.
      v.FeatureVar = v.FeatureVar <= 0 ? v.VarLast : v.FeatureVar - 1;
      return true;
    case tListKey::Down:
      if (v.VarLast < 0) return false;
      v.FeatureVar = v.FeatureVar >= v.VarLast ? 0 : v.FeatureVar + 1;
      return true;
    // The cursor keys do their work through StepCursor and return false because the feature
    // variable stays as it was.
    case tListKey::Right: StepCursor(&CursorAdvanceOne, surfaces); return false;
    case tListKey::Left: StepCursor(&CursorRetreatOne, surfaces); return false;
    case tListKey::Other: return false;
  }
  return false;
}

void DudiMouseLocation() {
  tAnalysisState& st = AnalysisState;
  if (!st.Window.DudiMouse) return;
  const std::int32_t cursor = st.Range.CursorPoint;
  tZepRealDataArray* feature = st.Files.Feature();
  // The tests run left to right: the file must exist before its point count is read, and the
  // cursor must lie within it before a value is fetched. Otherwise the distance is shown empty.
  const bool inside = feature && cursor >= 0 && cursor < feature->GetNumberPoints();
  const std::string distance = inside ? RealToText10(feature->GetVectorValue(cursor, 0)) : std::string();
  const platform::Answer answer =
      platform::AskQuestion("DERuvir  DudiMouseLocation  Kcursor is " + N(cursor) + "\r\n" + "Distance is " + distance,
                            platform::Buttons::YesNoCancel, platform::Answer::Cancel);
  // Yes and No both leave the marking on.
  if (answer == platform::Answer::Cancel) st.Window.DudiMouse = false;
}
