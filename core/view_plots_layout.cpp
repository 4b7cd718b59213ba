// The layouts of the plot boxes: a layout code divides the paint box into a large box
// (1, usually shared by 2), a strip of five small boxes (3 to 7) and side boxes (8 to 10),
// in the arrangements the screens use. Boxes 11 and 12 are the screens' own.

#include <algorithm>

#include "core/drawing_unit.h"
#include "core/view_plots.h"

namespace {

// A paint box larger than this is taken as this large, so that the pixel sums stay integers.
constexpr std::int32_t kLargestSide = 1'000'000;

class tLayoutBuilder {
public:
  tLayoutBuilder(tViewPlots& plots, std::int32_t width, std::int32_t height, std::int32_t border)
      : plots_(plots), W(width), H(height), B(border) {
    P = (W + 1) / 5;
    Q = (H + 1) / 5;
    w = P - 1 - B;
    h = Q - 1 - B;
  }

  void Set(std::int32_t n, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    tPlotBox& box = *plots_.Box(n);
    box.LeftX = left;
    box.TopY = top;
    box.RightX = right;
    box.BottomY = bottom;
    box.InUse = true;
  }
  void SetMain(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    Set(1, left, top, right, bottom);
    Set(2, left, top, right, bottom);
  }
  void Copy(std::int32_t n, std::int32_t from) {
    const bool feature = plots_.Box(n)->Feature;
    *plots_.Box(n) = *plots_.Box(from);
    plots_.Box(n)->Feature = feature;
  }
  void Swap(std::int32_t i, std::int32_t j) {
    std::swap(plots_.Box(i)->LeftX, plots_.Box(j)->LeftX);
    std::swap(plots_.Box(i)->TopY, plots_.Box(j)->TopY);
    std::swap(plots_.Box(i)->RightX, plots_.Box(j)->RightX);
    std::swap(plots_.Box(i)->BottomY, plots_.Box(j)->BottomY);
  }
  // Boxes 3 to 7 side by side, a fifth of the width each, from row top (down to bottom,
  // or one small box high).
  void Strip(std::int32_t top, std::int32_t bottom = -1) {
    for (std::int32_t k = 0; k <= 4; ++k) Set(3 + k, k * P, top, k * P + w, bottom < 0 ? top + h : bottom);
  }
  // Boxes 8 to 10 as copies of the strip's last boxes.
  void SideAsStrip() {
    Copy(8, 6);
    Copy(9, 7);
    Copy(10, 7);
  }

  tViewPlots& plots_;
  const std::int32_t W, H, B;
  std::int32_t P = 0, Q = 0, w = 0, h = 0;
};

// Boxes 1 and 2 over boxes 3 to 6 in one row, or boxes 3 to 6 over box 1.
void QuarterStrip(tLayoutBuilder& b, bool stripOnTop) {
  const std::int32_t T = (b.H + 1) / 6 - b.B, P4 = (b.W + 1) / 4;
  if (stripOnTop) b.Set(1, 0, T, b.W, b.H);
  else b.Set(1, 0, 0, b.W, b.H - T);
  for (std::int32_t k = 0; k <= 3; ++k) {
    if (stripOnTop) b.Set(3 + k, k * P4, 0, k * P4 + P4 - 1 - b.B, T - 1);
    else b.Set(3 + k, k * P4, b.H - T + 1, k * P4 + P4 - 1 - b.B, b.H);
  }
}

// Layout 15 and its variants: box 1 below box 2 on the left, four small boxes top right.
void RightColumnOfFour(tLayoutBuilder& b) {
  const std::int32_t W = b.W, H = b.H, P = b.P, B = b.B, h = b.h, k = h + 1;
  b.Set(1, 0, 2 * k - 1, W - 2 * P, H);
  b.Set(2, 0, 0, W - 2 * P, 2 * k - 2);
  b.Set(3, W - 2 * P + 1, 0, W - P - B, h);
  b.Set(4, W - P + 1, 0, W - B, h);
  b.Set(5, W - 2 * P + 1, h, W - P - B, 2 * h);
  b.Set(6, W - P + 1, h, W - B, 2 * h);
  b.Copy(7, 5);
  b.Set(8, 3 * P, 2 * k - 1, 4 * P - 1 - B, H);
  b.Set(9, 4 * P, 2 * k - 1, 5 * P - 1 - B, H);
  b.Copy(10, 5);
}

void LayOut(tLayoutBuilder& b, std::int32_t code) {
  const std::int32_t W = b.W, H = b.H, P = b.P, Q = b.Q, B = b.B, h = b.h;
  const std::int32_t belowStrip = 24 + Q - B;  // top of the main box under a strip at row 24
  const std::int32_t aboveStrip = H - Q + B;   // bottom of the main box over a bottom strip
  switch (code) {
    case 1:
      b.Strip(24);
      b.SetMain(0, belowStrip, W - 1 - B, H);
      b.SideAsStrip();
      break;
    case 2: {
      b.Strip(24);
      b.SetMain(0, belowStrip, W - P, H);
      const std::int32_t m = (belowStrip + H) / 2;
      b.Set(8, 4 * P, belowStrip, 5 * P - 1 - B, m - 1);
      b.Set(9, 4 * P, m, 5 * P - 1 - B, H);
      b.Copy(10, 7);
      break;
    }
    case 3:
      b.Strip(24);
      b.SetMain(0, belowStrip, W - 2 * P, H);
      b.Set(8, 3 * P, belowStrip, 4 * P - 1 - B, H);
      b.Set(9, 4 * P, belowStrip, 5 * P - 1 - B, H);
      b.Set(10, 3 * P, 24, 5 * P - 1 - B, 24 + h);
      break;
    case 4:
    case 10:
      b.SetMain(0, 0, W, aboveStrip);
      b.Strip(aboveStrip + 1, H);
      b.SideAsStrip();
      break;
    case 5:
      b.SetMain(0, 24, W - P, H - 24 - Q + B);
      b.Strip(H - 23 - Q + B);
      b.Set(8, 4 * P, 24, 5 * P - 1 - B, H - 48 - Q + B);
      b.Set(9, 4 * P, aboveStrip / 2, 5 * P - 1 - B, H - 48 - Q + B);
      b.Copy(10, 7);
      break;
    case 6:
    case 12: {
      b.SetMain(0, 0, W - 2 * P, aboveStrip);
      b.Strip(aboveStrip + 1, H);
      const std::int32_t top = code == 6 ? belowStrip : Q - B;
      b.Set(8, 3 * P, top, 4 * P - 1 - B, aboveStrip);
      b.Set(9, 4 * P, top, 5 * P - 1 - B, aboveStrip);
      b.Set(10, 3 * P, aboveStrip + 1, 5 * P - 1 - B, H);
      break;
    }
    case 7:
      b.Strip(0);
      b.SetMain(0, Q - B, W - 1 - B, H);
      b.SideAsStrip();
      break;
    case 8:
      b.Strip(0);
      b.SetMain(0, Q - B, W - P, H);
      b.Set(8, 4 * P, Q - B, 5 * P - 1 - B, H);
      b.Set(9, 4 * P, (Q - B + H) / 2, 5 * P - 1 - B, H);
      b.Copy(10, 7);
      break;
    case 9:
      b.Strip(0);
      b.SetMain(0, Q - B, W - 2 * P, H);
      b.Set(8, 3 * P, Q - B, 4 * P - 1 - B, H);
      b.Set(9, 4 * P, Q - B, 5 * P - 1 - B, H);
      b.Set(10, 3 * P, 0, 5 * P - 1 - B, h);
      break;
    case 11: {
      b.SetMain(0, 0, W - P, aboveStrip);
      b.Strip(aboveStrip + 1, H);
      const std::int32_t m = aboveStrip / 2;
      b.Set(8, 4 * P, 0, 5 * P - 1 - B, m - 1);
      b.Set(9, 4 * P, m, 5 * P - 1 - B, aboveStrip);
      b.Copy(10, 7);
      break;
    }
    case 13:
    case 101:
      b.Set(1, 0, 0, W, H);
      break;
    case 14:
      b.SetMain(0, 0, W - P, H);
      b.Set(3, W - P + 1, 0, W - B, h);
      b.Set(8, 4 * P, 0, 5 * P - 1 - B, H);
      b.Copy(9, 8);
      // Marked in use, as the screens of this layout expect, but empty and off the paint box.
      for (std::int32_t n : {4, 5, 6, 7, 10}) b.Set(n, W + 1, 0, W + 1, 0);
      break;
    case 16:
      RightColumnOfFour(b);
      b.Swap(1, 2);
      break;
    case 17:
      b.Set(1, 0, 2 * h + 1, W - P, H);
      b.Set(2, 0, 0, W - P, 2 * h);
      for (std::int32_t k = 0; k <= 4; ++k) b.Set(3 + k, W - P + 1, k * h, W - B, (k + 1) * h);
      break;
    case 18:
      b.Set(1, 0, 4 * h + 1, W, H);
      b.Set(2, 0, 0, W, 4 * h);
      break;
    case 20:
      RightColumnOfFour(b);
      b.Swap(6, 10);
      break;
    case 102:
      b.Set(1, 0, 0, W - P, H);
      b.Set(8, 4 * P, 0, 5 * P - 1 - B, H);
      break;
    case 103: {
      const std::int32_t L = (W - P) / 2, Hh = H - H / 2;
      b.Set(1, L, 1, W - P, Hh - 1);
      b.Set(3, 0, 1, L - 1, Hh - 1);
      b.Set(4, 0, Hh, L - 1, H);
      b.Set(5, L, Hh, W - P, H);
      b.Set(6, W - P + 1, 1, W, Q - B);
      b.Set(8, 4 * P, Q - B, 5 * P - 1 - B, 3 * Q - 1);
      break;
    }
    case 104:
    case 105:
      b.Strip(0);
      b.Set(1, 0, Q - B, W - P, H);
      b.Set(8, 4 * P, Q - B, 5 * P - 1 - B, 3 * Q - 1);
      break;
    case 111:
    case 112:
      QuarterStrip(b, code == 111);
      break;
    case 113:
    case 114:
      if (code == 113) {
        b.Set(1, W / 2, 0, W, H / 2);
        b.Set(3, 0, 0, W / 2, H / 2);
        b.Set(4, 0, H / 2, W / 2, H);
        b.Set(5, W / 2, H / 2, W, H);
      } else {
        b.Set(1, 0, 0, W, H);
      }
      b.Set(6, W * 9 / 10, 20, W, H / 10 + 20);
      break;
    case 121:
      b.Set(1, 0, 0, W, H / 2 - 8);
      b.Set(2, 0, H / 2 + 8, W, H);
      break;
    default:
      // 15 and 21 to 99 share one layout; every other code is no layout.
      if (code == 15 || (code >= 21 && code <= 99)) RightColumnOfFour(b);
      break;
  }
}

}  // namespace

bool IsScreenLayoutCode(std::int32_t code) {
  return (code >= 1 && code <= 18) || (code >= 20 && code <= 99) || (code >= 101 && code <= 105) ||
         (code >= 111 && code <= 114) || code == 121;
}

void tViewPlots::DefineViewPlots(const tPlotLayout& layout, platform::Canvas& canvas) {
  BackgroundColor = layout.BackColorNumber;
  LayoutCode = layout.Code;
  for (tPlotBox& box : Boxes) box = tPlotBox{.Feature = box.Feature};
  tLayoutBuilder builder(*this, std::clamp(layout.Width, 0, kLargestSide), std::clamp(layout.Height, 0, kLargestSide),
                         std::clamp(layout.Border, -kLargestSide, kLargestSide));
  PitchWidth = builder.w;
  PitchHeight = builder.h;
  LayOut(builder, layout.Code);

  for (tPlotBox& box : Boxes) {
    box.InnerLeft = box.LeftX;
    box.InnerRight = box.RightX;
    box.InnerTop = box.TopY;
    box.InnerBottom = box.BottomY;
  }
  if (layout.Code < 1 || layout.Code >= 100) return;
  // Boxes 1 and 2 of the graph layouts keep margins for the axis labels.
  const std::int32_t labelWidth = 3 * canvas.TextWidth(" X.XXX") / 2;
  const std::int32_t labelBand = 3 * canvas.TextHeight("X");
  for (std::int32_t n : {1, 2}) {
    tPlotBox& box = *Box(n);
    const std::int32_t margin = n == 1 ? std::max(labelWidth, 48) : labelWidth;
    box.InnerLeft = box.LeftX + margin;
    box.InnerRight = box.RightX - (SingleFileDisplay ? 2 * margin : margin);
    box.InnerTop = box.TopY + labelBand;
    box.InnerBottom = box.BottomY - RoundPixel(1.5 * labelBand);
  }
}
