#include "mainwindow/shell/logo_drawing.h"

#include <algorithm>
#include <vector>

namespace {

constexpr platform::Color kBlue{0, 0, 200}, kSilver{192, 192, 192};

// A point of the emblem: (u, v) in sixths of the emblem's side from its top left corner.
platform::CanvasPoint At(int side, double u, double v) {
  return {4 + static_cast<int>(side * u / 6.0), 4 + static_cast<int>(side * v / 6.0)};
}

void DrawEmblem(platform::Canvas& canvas, int side) {
  using platform::BrushStyle;
  using platform::PenStyle;
  // A wheel: a blue tire round a silver rim with a black hub.
  canvas.pen = {platform::colors::Black, 1, PenStyle::Solid};
  canvas.brush = {kBlue, BrushStyle::Solid};
  const platform::CanvasPoint tireTop = At(side, 0, 1), tireBottom = At(side, 4, 5);
  canvas.Ellipse({tireTop.x, tireTop.y, tireBottom.x, tireBottom.y});
  canvas.brush.color = kSilver;
  const platform::CanvasPoint rimTop = At(side, 1, 2), rimBottom = At(side, 3, 4);
  canvas.Ellipse({rimTop.x, rimTop.y, rimBottom.x, rimBottom.y});
  canvas.brush.color = platform::colors::Black;
  const platform::CanvasPoint hub = At(side, 2, 3);
  canvas.Ellipse({hub.x - 1, hub.y - 1, hub.x + 2, hub.y + 2});
  // An A-arm: a black triangle with a white cut-out.
  const std::vector<platform::CanvasPoint> arm{At(side, 3, 3), At(side, 6, 2), At(side, 6, 4)};
  canvas.Polygon(arm);
  canvas.pen.color = platform::colors::White;
  canvas.brush.color = platform::colors::White;
  const std::vector<platform::CanvasPoint> cutOut{At(side, 4.2, 3), At(side, 5.6, 2.6), At(side, 5.6, 3.4)};
  canvas.Polygon(cutOut);
  // A spring's outline: a white polygon outlined in black.
  canvas.pen = {platform::colors::Black, 2, PenStyle::Solid};
  const std::vector<platform::CanvasPoint> spring{At(side, 3, 0), At(side, 6, 0), At(side, 5, 1), At(side, 6, 1.6),
                                                  At(side, 3, 1.6), At(side, 4, 0.8)};
  canvas.Polygon(spring);
  canvas.pen.width = 1;
}

}  // namespace

void DrawLogo(platform::Canvas& canvas, int width, int height) {
  canvas.brush = {kButtonFace, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width - 1, height - 1});
  const int s = std::min(width, height);
  const int c = (s - 8) / 3;
  DrawEmblem(canvas, 3 * c);
  canvas.font.color = platform::colors::Black;
  canvas.brush = {kButtonFace, platform::BrushStyle::Solid};
  const int lineHeight = canvas.TextHeight("X");
  const int lineNumbers[] = {0, 1, 3, 4};
  for (std::size_t k = 0; k < kLogoLines.size(); ++k) {
    const std::string line = kLogoLines[k];
    canvas.TextOut(s + 4 + (s - 8) / 2 - canvas.TextWidth(line) / 4, 4 + lineNumbers[k] * lineHeight, line);
  }
}
