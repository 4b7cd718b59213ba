// The reference grid of a view: dotted zero lines through the grid point and, when the
// spacing leaves room, labelled lines every grid step.

#include <cstdlib>
#include <string>

#include "platform/messages.h"
#include "views/surface_store.h"

namespace {

// Where one screen axis of a view has its zero line, how many pixels one grid step
// takes along it (negative where the model axis runs against the screen) and with which
// sign the model axis runs along it.
struct tGridAxis {
  int Zero = 0;
  int Step = 0;
  int Sign = 0;
};

int Rounded(double value) { return PixelAt(0, value); }

// The k of every line from one edge of the extent to the other: zero + k x step.
void ForEachLine(const tGridAxis& axis, int extent, auto&& draw) {
  int first = -(axis.Zero / axis.Step), last = (extent - axis.Zero) / axis.Step;
  if (axis.Step < 0) std::swap(first, last);
  for (int k = first; k <= last; ++k) draw(k, axis.Zero + k * axis.Step);
}

// A step of fewer than ten pixels would bury the picture in lines.
bool RoomForLines(int step) { return step >= 10 || step < -10; }

}  // namespace

void t3DsurfaceDraw::DrawGrid(const tGridSpec& grid, const tSolidView& view, const tSurfacePaintBox& box,
                              platform::Canvas& canvas) const {
  const double f = box.Width * box.Scale / 100.0;
  const int XC = box.Width / 2, YC = box.Height / 2;
  const t3Dpoint& G = grid.GridPoint;
  const t3Dpoint O = RotateToView({-G.X, -G.Y, -G.Z, 0}, view);
  const t3Dpoint U = RotateToView({1 - G.X, 1 - G.Y, 1 - G.Z, 0}, view);
  const int step = Rounded(grid.GridStep * f);
  tGridAxis across, down;  // the screen's X and Y
  switch (grid.nView) {
    case 1:
      across = {PixelAt(XC, f * O.Y), step, Rounded(U.Y - O.Y)};
      down = {PixelAt(YC, f * O.X), step, Rounded(U.X - O.X)};
      break;
    case 2:
      across = {PixelAt(XC, -(f * O.X)), -step, Rounded(U.X - O.X)};
      down = {PixelAt(YC, -(f * O.Z)), -step, Rounded(U.Z - O.Z)};
      break;
    case 3:
      across = {PixelAt(XC, f * O.Y), step, Rounded(U.Y - O.Y)};
      down = {PixelAt(YC, -(f * O.Z)), -step, Rounded(U.Z - O.Z)};
      break;
    case 4:
      across = {PixelAt(XC, -(f * O.X)), -step, Rounded(U.X - O.X)};
      down = {PixelAt(YC, f * O.Y), step, Rounded(U.Y - O.Y)};
      break;
    default: platform::ShowMessage("O_3surface  DrawGrid has unknown nView=" + std::to_string(grid.nView)); return;
  }
  canvas.brush.color = platform::colors::White;
  canvas.pen = {platform::colors::Black, 3, platform::PenStyle::Dot};
  canvas.MoveTo(across.Zero, 0);
  canvas.LineTo(across.Zero, box.Height);
  canvas.TextOut(across.Zero, 2, "0");
  canvas.MoveTo(0, down.Zero);
  canvas.LineTo(box.Width, down.Zero);
  canvas.pen.width = 1;
  const auto label = [&](const tGridAxis& axis, int k) {
    return std::to_string(static_cast<long long>(k) * axis.Sign * grid.GridStep);
  };
  if (RoomForLines(across.Step)) {
    const int labelY = box.Height - canvas.TextHeight("0") - 2;
    ForEachLine(across, box.Width, [&](int k, int x) {
      canvas.MoveTo(x, 0);
      canvas.LineTo(x, box.Height);
      canvas.TextOut(x, labelY, label(across, k));
    });
  }
  if (RoomForLines(down.Step)) {
    ForEachLine(down, box.Height, [&](int k, int y) {
      canvas.MoveTo(0, y);
      canvas.LineTo(box.Width, y);
      canvas.TextOut(2, y, label(down, k));
    });
  }
  canvas.pen.style = platform::PenStyle::Solid;
}
