/*
 * Projects the data's points to pixels and paints them as one view or four, and writes the
 * matching text listing. FindQuick3dRanges comes first, since the home scale and the middle are
 * taken from the ranges it stores in the state. RotateToView and RotateFromView are inverse turns
 * about the state's centre, used by both drawing and listing. From kQuickOptionRotate upwards the
 * selected points join in, and most views switch from the plain projection to the turned frame.
 */
#include "body/quick3d_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "platform/canvas.h"
#include "platform/program_state.h"

tQuick3dViewState Quick3dView;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Quick3dView.Reset(); });

constexpr double kSmallRange = 0.001;
// Data points whose pixels the selected points may point at.
constexpr std::int32_t kKeptPixels = 10;

tCoordVector PointOf(const tQuickPoint& p) { return {p.X, p.Y, p.Z}; }

// Puts the turned coordinates first, then the point turned back, which should equal the original
// save for rounding.
std::string TurnedLine(const std::string& number, const tViewCoordinates& t, const tCoordVector& back,
                       const std::string& label) {
  return number + RealToText10(t.Depth) + RealToText10(t.Horizontal) + RealToText10(t.Vertical) + "  " +
         RealToText10(back.X) + RealToText10(back.Y) + RealToText10(back.Z) + " " + label;
}

std::string FirstCharacter(const std::string& text) { return text.empty() ? std::string() : text.substr(0, 1); }

// One of the views: its origin, the angles of its plain projection and its index in
// the turned frame's pixel rule.
struct tQuickView {
  int index;
  int ox, oy;
  double rotation, elevation;
};

// Paints one view at a time. It holds references to the data, the state and the canvas, so all
// three must outlive it.
class tQuickPainter {
public:
  tQuickPainter(const tQuick3dData& data, const tQuick3dViewState& state, platform::Canvas& canvas, int width)
      : data_(data), state_(state), canvas_(canvas), s_(state.Scale * width) {}

  void Draw(const tQuickView& view, const std::array<std::string, kSelectedPoints>& labels) {
    // This has to be set before anything is projected, because DataPixel and Pixel read the
    // origin, angles and index from it.
    view_ = view;
    const bool turned = state_.OptionMode >= kQuickOptionRotate;
    for (std::int32_t i = 0; i <= data_.NumberLines; ++i) {
      const tQuickLine& line = data_.Lines[i];
      const platform::CanvasPoint a = DataPixel(line.Point1, turned), b = DataPixel(line.Point2, turned);
      canvas_.pen.color = ColorOfNumber(line.Color);
      canvas_.MoveTo(a.x, a.y);
      canvas_.LineTo(b.x, b.y);
    }
    // An empty slot means the data has no such point, which keeps a label from pointing at
    // nothing.
    std::array<std::optional<platform::CanvasPoint>, kKeptPixels> kept;
    for (std::int32_t i = 0; i <= data_.NumberPoints; ++i) {
      const platform::CanvasPoint p = DataPixel(i, turned);
      canvas_.TextOut(p.x, p.y, std::string(1, data_.Points[i].Label));
      if (i < kKeptPixels) kept[i] = p;
    }
    if (!turned) return;
    static const platform::Color kCircleColours[kSelectedPoints] = {ColorOfNumber(4), ColorOfNumber(12),
                                                                    ColorOfNumber(2), ColorOfNumber(10)};
    for (int k = 0; k < kSelectedPoints; ++k) {
      const platform::CanvasPoint p = Pixel(state_.SelectedPoints[k], true);
      const std::string label = FirstCharacter(labels[k]);
      canvas_.TextOut(p.x, p.y, label);
      // The first selected point stands out with a circle 12 pixels across; the others get 6.
      const int radius = k == 0 ? 6 : 3;
      canvas_.pen.color = kCircleColours[k];
      const platform::BrushStyle brush = canvas_.brush.style;
      // A clear brush leaves only the outline, so the text and lines under the circle stay
      // visible. The former style is put back for the drawing that follows.
      canvas_.brush.style = platform::BrushStyle::Clear;
      canvas_.Ellipse({p.x - radius, p.y - radius, p.x + radius, p.y + radius});
      canvas_.brush.style = brush;
      // A label that names a data point points at it.
      std::int32_t n = -1;
      // The label is a single character, so a number read from it is at most 9, which fits the ten
      // kept pixels.
      if (TextToInteger(label, n) && n >= 0 && n < kKeptPixels && kept[n]) {
        canvas_.MoveTo(p.x, p.y);
        canvas_.LineTo(kept[n]->x, kept[n]->y);
      }
    }
  }

private:
  platform::CanvasPoint DataPixel(std::int32_t n, bool turned) const {
    // A line end that names no existing point is drawn at the view's origin instead of reading
    // outside the table.
    if (n < 0 || n > data_.NumberPoints) return {view_.ox, view_.oy};
    return Pixel(PointOf(data_.Points[n]), turned);
  }

  platform::CanvasPoint Pixel(const tCoordVector& p, bool turned) const {
    // The side view keeps its own projection in the turned options: the turned frame
    // has only three planes, shown in the other three views.
    if (!turned || view_.index == 2) {
      const tViewCoordinates v =
          ToViewCoordinates({view_.rotation, view_.elevation, state_.Spin}, state_.Center, p.X, p.Y, p.Z);
      // Pixel rows count downwards, so a positive vertical coordinate is negated to appear higher
      // up.
      return {PixelAt(view_.ox, s_ * v.Horizontal), PixelAt(view_.oy, -s_ * v.Vertical)};
    }
    const tViewCoordinates t = RotateToView(state_, p);
    switch (view_.index) {
      // Index 1 shows depth down the page, hence no minus sign; index 3 shows depth across it. The
      // default, which also serves the single view, shows horizontal against vertical.
      case 1: return {PixelAt(view_.ox, s_ * t.Horizontal), PixelAt(view_.oy, s_ * t.Depth)};
      case 3: return {PixelAt(view_.ox, s_ * t.Depth), PixelAt(view_.oy, -s_ * t.Vertical)};
      default: return {PixelAt(view_.ox, s_ * t.Horizontal), PixelAt(view_.oy, -s_ * t.Vertical)};
    }
  }

  const tQuick3dData& data_;
  const tQuick3dViewState& state_;
  platform::Canvas& canvas_;
  double s_;
  tQuickView view_{};
};

}  // namespace

void FindQuick3dRanges(const tQuick3dData& data, tQuick3dViewState& state) {
  for (std::int32_t i = 0; i <= data.NumberPoints; ++i) {
    const tCoordVector p = PointOf(data.Points[i]);
    if (i == 0) {
      // The first point seeds both corners, so no artificial start value can widen the range.
      // Without points the state keeps the ranges it had.
      state.Lowest = state.Highest = p;
      continue;
    }
    state.Lowest = {std::min(state.Lowest.X, p.X), std::min(state.Lowest.Y, p.Y), std::min(state.Lowest.Z, p.Z)};
    state.Highest = {std::max(state.Highest.X, p.X), std::max(state.Highest.Y, p.Y), std::max(state.Highest.Z, p.Z)};
  }
}

double Quick3dHomeScale(const tQuick3dViewState& state, int width, int height) {
  const double sX = state.Highest.X - state.Lowest.X, sY = state.Highest.Y - state.Lowest.Y;
  const double sZ = state.Highest.Z - state.Lowest.Z, sMax = std::max({sX, sY, sZ});
  // The painter multiplies the scale by the width, so the width is divided out here. On an 800 by
  // 400 canvas with ranges 10, 20 and 5, a = 0.025 and b = 0.05, giving a scale of 0.01. The Y
  // range then covers 20 * 0.01 * 800 = 160 pixels, 0.4 of the height, which also fits one half of
  // a four-view canvas. A negligible range gives 1.0 and avoids a division by zero.
  const double a = sY > kSmallRange && width > 0 ? height / (sY * width) : 1.0;
  const double b = sMax > kSmallRange ? 1.0 / sMax : 1.0;
  return 0.4 * std::min(a, b);
}

tCoordVector Quick3dRangeMiddle(const tQuick3dViewState& state) {
  return {(state.Lowest.X + state.Highest.X) * 0.5, (state.Lowest.Y + state.Highest.Y) * 0.5,
          (state.Lowest.Z + state.Highest.Z) * 0.5};
}

tViewCoordinates RotateToView(const tQuick3dViewState& state, const tCoordVector& point) {
  double dx = point.X - state.Center.X, dy = point.Y - state.Center.Y, dz = point.Z - state.Center.Z;
  // Each turn changes its pair in place and the next works on the result, so the order affects the
  // outcome. SpecialOrder moves the spin from last to first.
  if (state.SpecialOrder) {
    tPairTurn(state.Spin).Apply(dy, dz);
    tPairTurn(state.Rotation).Apply(dx, dy);
    tPairTurn(state.Elevation).Apply(dx, dz);
  } else {
    tPairTurn(state.Rotation).Apply(dx, dy);
    tPairTurn(state.Elevation).Apply(dx, dz);
    tPairTurn(state.Spin).Apply(dy, dz);
  }
  return {dx, dy, dz};
}

tCoordVector RotateFromView(const tQuick3dViewState& state, const tViewCoordinates& view) {
  double dx = view.Depth, dy = view.Horizontal, dz = view.Vertical;
  // Undoes the turns in the reverse of the order used by RotateToView; the two functions must be
  // changed together or the round trip no longer returns the point. The centre is added back last,
  // as it was taken off first.
  if (state.SpecialOrder) {
    tPairTurn(state.Elevation).Undo(dx, dz);
    tPairTurn(state.Rotation).Undo(dx, dy);
    tPairTurn(state.Spin).Undo(dy, dz);
  } else {
    tPairTurn(state.Spin).Undo(dy, dz);
    tPairTurn(state.Elevation).Undo(dx, dz);
    tPairTurn(state.Rotation).Undo(dx, dy);
  }
  return {state.Center.X + dx, state.Center.Y + dy, state.Center.Z + dz};
}

std::string Quick3dPointLine(const tQuickPoint& p) {
  return RealToText10(p.X) + "  " + RealToText10(p.Y) + "  " + RealToText10(p.Z) + "  \"" + p.Label + "\"  " +
         p.Name;
}

std::string Quick3dPointEntry(std::int32_t i, const tQuickPoint& p) {
  return std::to_string(i) + " " + p.Label + " " + p.Name;
}

tQuick3dListing Quick3dListing(const tQuick3dData& data, const tQuick3dViewState& state,
                               const std::array<std::string, kSelectedPoints>& labels) {
  tQuick3dListing listing;
  listing.Lines = data.TextLines;
  // The plain listing includes points with a blank label, which the turned listing below leaves
  // out.
  if (state.OptionMode < kQuickOptionRotate) {
    for (std::int32_t i = 0; i <= data.NumberPoints; ++i) listing.Lines.push_back(Quick3dPointLine(data.Points[i]));
    return listing;
  }
  for (std::int32_t i = 0; i <= data.NumberPoints; ++i) {
    const tQuickPoint& p = data.Points[i];
    if (p.Label == ' ') continue;
    const tViewCoordinates t = RotateToView(state, PointOf(p));
    // The printed number is the index in the data, so skipped points leave gaps in the numbering.
    listing.Lines.push_back(TurnedLine(IntegerText(i, 2), t, RotateFromView(state, t), std::string(1, p.Label)));
  }
  for (int k = 0; k < kSelectedPoints; ++k) {
    const tViewCoordinates t = RotateToView(state, state.SelectedPoints[k]);
    // Trans is filled only on this path; the plain listing returns before reaching it.
    listing.Trans[k] = t;
    listing.Lines.push_back(
        TurnedLine("+" + std::to_string(k), t, RotateFromView(state, t), FirstCharacter(labels[k])));
  }
  return listing;
}

void DrawQuick3dViews(const tQuick3dData& data, const tQuick3dViewState& state,
                      const std::array<std::string, kSelectedPoints>& labels, platform::Canvas& canvas, int width,
                      int height) {
  const int Wp = width, Hp = height;
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  // Covers the whole canvas in white with a thin black border, wiping any earlier picture.
  canvas.Rectangle({0, 0, Wp, Hp});
  // The lines take whatever pen is set at the time of the call: dotted at first, then solid and
  // thick for each of the four views.
  const auto centreLines = [&] {
    canvas.MoveTo(Wp / 2, 0);
    canvas.LineTo(Wp / 2, Hp);
    canvas.MoveTo(0, Hp / 2);
    canvas.LineTo(Wp, Hp / 2);
  };
  canvas.pen.style = platform::PenStyle::Dot;
  centreLines();
  canvas.pen = {platform::colors::Black, 3, platform::PenStyle::Solid};

  tQuickPainter painter(data, state, canvas, Wp);
  if (!state.FourViews) {
    // The single view has its origin in the middle of the canvas and uses the state's own angles.
    painter.Draw({0, Wp / 2, Hp / 2, state.Rotation, state.Elevation}, labels);
  } else {
    const int th = canvas.TextHeight("X");
    struct tTitle {
      int x, y;
      const char* text;
    };
    struct tFourView {
      tQuickView view;
      tTitle titles[2];
    };
    // Each origin is the centre of a quarter: on an 800 by 600 canvas view 0 sits at (200, 150)
    // and view 3 at (600, 150). The first three have fixed angles, and only the last follows the
    // state's rotation and elevation. The lower titles are raised by the text height to stay
    // inside their quarter.
    const tFourView views[4] = {
        {{0, Wp / 4, Hp / 4, 0, 90}, {{2, 2, "Plan View: Front"}, {2, Hp / 2 - th - 2, "Rear"}}},
        {{1, Wp / 4, 3 * Hp / 4, 0, 0}, {{2, Hp / 2 + 2, "Rear View: Top"}, {2, Hp - th - 2, "Bottom"}}},
        {{2, 3 * Wp / 4, 3 * Hp / 4, 90, 0},
         {{Wp / 2 + 2, Hp / 2 + 2, "Side View: Top/Rear"}, {Wp / 2 + 2, Hp - th - 2, "Bottom"}}},
        {{3, 3 * Wp / 4, Hp / 4, state.Rotation, state.Elevation}, {{Wp / 2 + 2, 2, "Perspective View:"}, {0, 0, ""}}},
    };
    for (const tFourView& v : views) {
      // The painter leaves the pen in the colour of its last line or circle, so it is set again
      // before the centre lines.
      canvas.pen = {platform::colors::Black, 3, platform::PenStyle::Solid};
      centreLines();
      for (const tTitle& title : v.titles)
        if (*title.text) canvas.TextOut(title.x, title.y, title.text);
      painter.Draw(v.view, labels);
    }
  }
  // Only the width is put back; the colour stays as the painter left it.
  canvas.pen.width = 1;
}
