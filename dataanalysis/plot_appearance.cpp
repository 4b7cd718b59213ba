/*
 * Copies the plot options out of AnalysisState, applies the colour rules to the copy and writes it
 * back, and paints a sample plot from it. FromWindow comes first and ToWindow last; the setters in
 * between change only the copy. For the picture, tPlotPreview::Frame has to set the geometry
 * before anything is drawn. The preview also remembers the cursor's line ends, because the
 * inverting pen removes lines only when it goes over the same ones again.
 */
#include "dataanalysis/plot_appearance.h"

#include <algorithm>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_colors.h"

namespace {

// The opposite of a colour code is kBlack minus the code, so 4 and 11 belong together. As 15 is
// odd, no code is its own opposite.
constexpr std::int32_t kWhite = 0, kBlack = 15;
constexpr platform::Color kBlue{0, 0, 255}, kRed{255, 0, 0}, kPurple{128, 0, 128};

// Where the dividers and band marks fall, in percent of the frame's height from its top.
struct tPreviewMarks {
  int divider;
  int red[2];
  int purple[3];
};
// The layout number counts only while SpecialLayoutOn is set. Any number other than 1 or 2 gives
// the even division into halves, thirds and quarters.
tPreviewMarks MarksOf(const tPlotAppearance& look) {
  if (look.SpecialLayoutOn && look.SpecialLayout == 1) return {67, {50, 75}, {50, 67, 83}};
  if (look.SpecialLayoutOn && look.SpecialLayout == 2) return {50, {40, 80}, {35, 70, 80}};
  return {50, {33, 67}, {25, 50, 75}};
}

void Line(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}
void Line(platform::Canvas& canvas, platform::CanvasPoint from, platform::CanvasPoint to) {
  Line(canvas, from.x, from.y, to.x, to.y);
}

// An empty or inverted bar is skipped, as with a divider width of 0, and then the brush is left
// alone. Otherwise the brush stays solid in the bar's colour.
void Bar(platform::Canvas& canvas, platform::Color color, int left, int right, int top, int bottom) {
  if (bottom <= top || right <= left) return;
  canvas.brush = {color, platform::BrushStyle::Solid};
  canvas.FillRect({left, top, right, bottom});
}

}  // namespace

// Each field is copied by hand, so a new one has to be added here and in ToWindow; otherwise the
// dialog would start from its default or lose the change.
tPlotAppearance tPlotAppearance::FromWindow() {
  const tAnalysisState& st = AnalysisState;
  tPlotAppearance look;
  look.BackgroundColor = st.Plot.BackgroundColor;
  look.ForegroundColor = st.Plot.ForegroundColor;
  look.SwapXYaxis = st.Plot.SwapXYaxis;
  look.VerticalScaleOption = st.View.VerticalScaleOption;
  look.HorizontalScaleColor = st.View.HorizontalScaleColor;
  look.CursorWidth = st.View.CursorWidth;
  look.CursorColor = st.View.CursorColor;
  look.AnimationDelay = st.View.AnimationDelay;
  look.DividerWidth = st.View.DividerWidth;
  look.DividerColor = st.View.DividerColor;
  look.DividerAltColor = st.View.DividerAltColor;
  look.DividerFullWidth = st.View.DividerFullWidth;
  look.TurnColor = st.View.TurnColor;
  look.SpecialLayoutOn = st.Bands.SpecialLayoutOn;
  look.SpecialLayout = st.Bands.SpecialLayout;
  return look;
}

void tPlotAppearance::ToWindow() const {
  tAnalysisState& st = AnalysisState;
  st.Plot.BackgroundColor = BackgroundColor;
  st.Plot.ForegroundColor = ForegroundColor;
  st.Plot.SwapXYaxis = SwapXYaxis;
  st.View.VerticalScaleOption = VerticalScaleOption;
  st.View.HorizontalScaleColor = HorizontalScaleColor;
  st.View.CursorWidth = CursorWidth;
  st.View.CursorColor = CursorColor;
  st.View.AnimationDelay = AnimationDelay;
  st.View.DividerWidth = DividerWidth;
  st.View.DividerColor = DividerColor;
  st.View.DividerAltColor = DividerAltColor;
  st.View.DividerFullWidth = DividerFullWidth;
  st.View.TurnColor = TurnColor;
  st.Bands.SpecialLayoutOn = SpecialLayoutOn;
  st.Bands.SpecialLayout = SpecialLayout;
  // Comes after the layout fields are stored. With the special layout off, the call is left out.
  if (SpecialLayoutOn) SetSpecialLocation(SpecialLayout);
}

// Starts from a fresh object and carries over only the two layout fields, so a field added later
// returns to its default without a change here.
void tPlotAppearance::SetDefaults() {
  tPlotAppearance defaults;
  defaults.SpecialLayoutOn = SpecialLayoutOn;
  defaults.SpecialLayout = SpecialLayout;
  *this = defaults;
}

void tPlotAppearance::SetWhiteBackground() {
  BackgroundColor = kWhite;
  ForegroundColor = kBlack;
  // Only a scale that would vanish is changed; any other colour is kept.
  if (HorizontalScaleColor == kWhite) HorizontalScaleColor = kBlack;
}

void tPlotAppearance::SetBlackBackground() {
  BackgroundColor = kBlack;
  ForegroundColor = kWhite;
  if (HorizontalScaleColor == kBlack) HorizontalScaleColor = kWhite;
}

// The bold colour is settled first, because the horizontal scale takes it over. Choosing 15 when
// both are 15 turns both to 0.
void tPlotAppearance::ChooseBackground(std::int32_t code) {
  BackgroundColor = code;
  if (ForegroundColor == code) ForegroundColor = kBlack - code;
  if (HorizontalScaleColor == code) HorizontalScaleColor = ForegroundColor;
}

// Code 4 on a background of 4 becomes 11; on any other background it stays 4.
void tPlotAppearance::ChooseBold(std::int32_t code) {
  ForegroundColor = code == BackgroundColor ? kBlack - BackgroundColor : code;
  HorizontalScaleColor = ForegroundColor;
}

// A box of 400 by 300 gives a frame from (20, 20) to (300, 260) and a cursor x of 106.
void tPlotPreview::Frame(int width, int height) {
  Width = width;
  Height = height;
  Left = 20;
  Top = 20;
  Right = width - 100;
  Bottom = height - 40;
  // Remembered lines belong to the former picture; going over them in a new one would draw a
  // cursor instead of removing it.
  CursorDrawn = false;
  CursorX = (Left + Right) / 3;
}

// With Top 20 and Bottom 260, x = 106 gives 154. For x = 300 the diagonal would reach -40, which
// is mirrored at the top to 80.
int tPlotPreview::CursorY() const {
  const int y = Bottom - CursorX;
  return y < Top ? 2 * Top + CursorX - Bottom : y;
}

// The frame's edges count as inside. Since Frame sets Left and Top to 20, a result of 0 can only
// mean outside.
int tPlotPreview::CursorXForMouse(int x, int y, bool swapped) const {
  if (swapped) return y >= Top && y <= Bottom ? y : 0;
  return x >= Left && x <= Right ? x : 0;
}

// Stores the line ends before drawing them, for ErasePreviewCursor. To move the cursor, erase it
// first, as the old ends are overwritten here.
void DrawPreviewCursor(platform::Canvas& canvas, const tPlotAppearance& look, tPlotPreview& p) {
  const int x = p.CursorX, y = p.CursorY();
  p.VerticalFrom = {x, p.Top - 8};
  p.VerticalTo = {x, p.Bottom + 8};
  // Width 1 gives a short horizontal line, a sixth of the frame to either side but not past its
  // edges: from 60 to 152 for x = 106 in a frame from 20 to 300. Other widths cross the whole
  // frame and 8 pixels beyond.
  if (look.CursorWidth == 1) {
    const int half = (p.Right - p.Left) / 6;
    p.HorizontalFrom = {std::max(x - half, p.Left), y};
    p.HorizontalTo = {std::min(x + half, p.Right), y};
  } else {
    p.HorizontalFrom = {p.Left - 8, y};
    p.HorizontalTo = {p.Right + 8, y};
  }
  const platform::Pen pen = canvas.pen;
  canvas.pen = {ColorCode(look.CursorColor), 1, platform::PenStyle::Solid, platform::PenMode::Not};
  Line(canvas, p.VerticalFrom, p.VerticalTo);
  Line(canvas, p.HorizontalFrom, p.HorizontalTo);
  canvas.pen = pen;
  p.CursorDrawn = true;
}

// Goes over the stored ends, not CursorX, which may have changed since. The flag makes a second
// call do nothing, where inverting again would bring the cursor back.
void ErasePreviewCursor(platform::Canvas& canvas, tPlotPreview& p) {
  if (!p.CursorDrawn) return;
  const platform::Pen pen = canvas.pen;
  canvas.pen.mode = platform::PenMode::Not;
  Line(canvas, p.VerticalFrom, p.VerticalTo);
  Line(canvas, p.HorizontalFrom, p.HorizontalTo);
  canvas.pen = pen;
  p.CursorDrawn = false;
}

// Paints from back to front. The cursor must come last: it inverts what lies below it, and
// anything painted over it later would be spoilt when it is erased.
void DrawPlotPreview(platform::Canvas& canvas, const tPlotAppearance& look, tPlotPreview& p) {
  ErasePreviewCursor(canvas, p);
  const platform::Color background = ColorCode(look.BackgroundColor), bold = ColorCode(look.ForegroundColor);
  canvas.pen = {bold, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, p.Width, p.Height});
  canvas.MoveTo(p.Left, p.Top);
  canvas.LineTo(p.Left, p.Bottom);
  canvas.LineTo(p.Right, p.Bottom);
  canvas.LineTo(p.Right, p.Top);
  canvas.LineTo(p.Left, p.Top);

  const tPreviewMarks marks = MarksOf(look);
  const int frameHeight = p.Bottom - p.Top, frameWidth = p.Right - p.Left;
  // Multiplying before dividing keeps the whole-number result from dropping to 0: 67 percent of
  // 240 is 160, so the level is y = 180 with Top 20.
  const auto level = [&](int percent) { return p.Top + frameHeight * percent / 100; };
  // The main divider, in its two colours either side of the middle, with a turn strip.
  const int y = level(marks.divider), middle = (p.Left + p.Right) / 2;
  // The bar reaches DividerWidth to both sides of y, so a width of 2 is 4 pixels high.
  const int barTop = y - look.DividerWidth, barBottom = y + look.DividerWidth;
  const int left = look.DividerFullWidth ? 0 : p.Left, right = look.DividerFullWidth ? p.Width : p.Right;
  Bar(canvas, look.DividerColor, left, middle, barTop, barBottom);
  Bar(canvas, look.DividerAltColor, middle, right, barTop, barBottom);
  // The turn strip is the middle third of the left half: with left 20 and middle 160 it runs from
  // 66 to 112.
  const int third = (middle - left) / 3;
  Bar(canvas, look.TurnColor, left + third, left + 2 * third, barTop, barBottom);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.color = bold;
  canvas.TextOut(left + third, barTop - canvas.TextHeight("Turn") - 1, "Turn");

  // Where the bands of the thirds (red) and the quarters (purple) end.
  canvas.pen.color = kRed;
  // Red marks start at three quarters of the width and purple ones, drawn over them, at seven
  // eighths. Where both fall on 50 percent, as in layout 1, the red still shows to the left.
  for (int percent : marks.red) Line(canvas, p.Left + frameWidth * 3 / 4, level(percent), p.Right, level(percent));
  canvas.pen.color = kPurple;
  for (int percent : marks.purple) Line(canvas, p.Left + frameWidth * 7 / 8, level(percent), p.Right, level(percent));

  // Two scale boxes beside the frame, above and below the divider.
  const int boxLeft = p.Right + 20, boxRight = p.Width - 11;
  const struct {
    const char* label;
    platform::Color color;
    int top, bottom;
  } scales[] = {{"Var 1 scale", kBlue, p.Top, barTop - 2}, {"Var 2 scale", kRed, barBottom + 2, p.Bottom}};
  for (const auto& s : scales) {
    // Option 0 fills the box and writes the label in the background colour; any other option
    // leaves the box out and writes the label in the scale's colour.
    if (look.VerticalScaleOption == 0) {
      Bar(canvas, s.color, boxLeft, boxRight, s.top, s.bottom);
      canvas.font.color = background;
    } else {
      canvas.font.color = s.color;
    }
    // Needed in each round, because Bar leaves a solid brush behind.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(boxLeft + 2, s.top + 2, s.label);
  }
  canvas.font.color = ColorCode(look.HorizontalScaleColor);
  canvas.TextOut(p.Left, p.Bottom + 4, "Horizontal Scale");
  DrawPreviewCursor(canvas, look, p);
}
