// Drawing the values store beside the vehicle: each shown record's label and up to
// three values with their decorations, placed by the view's projection or on the
// flat value panel, inside one plot box of the views.

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "body/value_display_settings.h"
#include "body/value_glyphs.h"
#include "body/vehicle_assembly.h"
#include "body/values_store.h"
#include "body/view_projection.h"
#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/view_plots.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr int kValueTextLength = 8;
constexpr int kDecoratedTextLength = 12;
constexpr int kGlyphGap = 2;

bool BeginsWithAny(std::string_view label, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view prefix : prefixes)
    if (label.starts_with(prefix)) return true;
  return false;
}

// Labels whose second value is a motion ratio, shown by the motion-ratio option.
bool SecondByMotionRatio(std::string_view label) {
  return BeginsWithAny(label, {"Spring", "Shock", "Poten", "ARBratio", "Rotate", "Steer-X", "SV-Mot", "3rd"});
}

// Labels whose second value belongs to the first (the other coordinate of a centre, ...).
bool SecondAlwaysShown(std::string_view label) {
  return BeginsWithAny(label, {"Roll C", "Dudi R", "Mnt.", "Ins.", "Tan.", "Jack-CG", "Jack-Mot", "M-SVSA",
                               "F.A.P.", "FAP-SV", "King", "Cast", "AntiO", "AntiI", "Rake", "SVSA", "dIClng"});
}

// Labels whose second value is decorated "MR" or "VR".
bool SecondIsMotionRatio(std::string_view label) {
  return BeginsWithAny(label, {"Spring", "Shock", "Poten", "2shock", "ARBratio"});
}

// A pixel offset from a box centre or edge; bounded so that adding it to a pixel
// cannot overflow, however wild the place.
int PixelOffset(double value) { return RoundPixel(std::clamp(value, -1.0e8, 1.0e8)); }

std::string ValueText(double value) { return CutText(ResultText(value, 8, 3), kValueTextLength); }

struct tPlace {
  int x = 0, y = 0;
  double horizontal = 0.0;
};

// Where a record's label goes: projected by the view angles, or on the flat panel
// (Y from -100 to 100 across the box, Z = 0 at 40/43 of its height).
tPlace PlaceOf(const t3Dvalue& r, const tValuesView& view, const tPlotBox& box, bool projected) {
  const int w = box.RightX - box.LeftX, h = box.BottomY - box.TopY;
  const int x0 = box.LeftX + w / 2, y0 = box.TopY + h / 2;
  tPlace place;
  if (projected) {
    const tViewCoordinates v = ToViewCoordinates({view.RotPass, view.ElevPass, view.SpinPass},
                                                 {view.CenterX, view.CenterY, view.CenterZ}, r.LocateX, r.LocateY,
                                                 r.LocateZ);
    place.horizontal = v.Horizontal;
    place.x = x0 + PixelOffset(w * view.ViewScale * place.horizontal);
    place.y = y0 - PixelOffset(w * view.ViewScale * v.Vertical);
  } else {
    place.horizontal = r.LocateY;
    place.x = x0 + PixelOffset(r.LocateY * w * 0.005);
    place.y = box.TopY + PixelOffset(40.0 * h / 43.0) - PixelOffset(0.4 * h * r.LocateZ / 43.0);
  }
  return place;
}

// The text blocks already placed on the flat value panel in this drawing: a block that
// would cover one of them moves down below it, so that rows placed close together (or
// squeezed by a small box) never write over each other; one that would then run past the
// picture's bottom moves up above what it meets instead; one that meets a corner kept for a
// drawing (the axis triad) moves right, clear of it. No place in the box: none.
class tPanelBlocks {
public:
  void Reserve(const platform::CanvasRect& rect) { blocks_.push_back(rect); }
  void KeepClear(const platform::CanvasRect& rect) { corners_.push_back(rect); }
  std::optional<platform::CanvasPoint> Place(int x, int y, int width, int height, int bottom) {
    for (const platform::CanvasRect& c : corners_)
      if (Meets(c, x, y, width, height)) x = c.right;
    std::optional<int> down = Free(x, y, width, height, +1);
    if (down && *down + height > bottom) down = Free(x, std::min(y, bottom - height), width, height, -1);
    if (!down || *down < top_) return std::nullopt;
    blocks_.push_back({x, *down, x + width, *down + height});
    return platform::CanvasPoint{x, *down};
  }
  void Top(int top) { top_ = top; }

private:
  static bool Meets(const platform::CanvasRect& b, int x, int y, int width, int height) {
    return x < b.right && b.left < x + width && y < b.bottom && b.top < y + height;
  }
  // The first free place from y, stepping past each block met down (or up).
  std::optional<int> Free(int x, int y, int width, int height, int step) const {
    for (std::size_t moves = 0; moves <= blocks_.size() + corners_.size(); ++moves) {
      const platform::CanvasRect* met = nullptr;
      for (const platform::CanvasRect& b : blocks_)
        if (Meets(b, x, y, width, height)) met = &b;
      for (const platform::CanvasRect& b : corners_)
        if (Meets(b, x, y, width, height)) met = &b;
      if (!met) return y;
      y = step > 0 ? met->bottom : met->top - height;
    }
    return std::nullopt;
  }

  std::vector<platform::CanvasRect> blocks_, corners_;
  int top_ = 0;
};

// Whether a block lies partly in a plot box in use other than its own: moved down into
// it, the block would write over that box's picture and values (the second file of the
// two-file layout below the first).
bool EntersAnotherBox(const platform::CanvasRect& block, std::int32_t plot) {
  for (std::int32_t n = tViewPlots::kFirstBox; n <= tViewPlots::kLastBox; ++n) {
    const tPlotBox& b = *ViewPlots.Box(n);
    if (n == plot || !b.InUse) continue;
    if (block.left < b.RightX && b.LeftX < block.right && block.top < b.BottomY && b.TopY < block.bottom) return true;
  }
  return false;
}

// The line below its label where a pass writes a record's first value: a later file's
// values go below the earlier files' (two lines each when the second value is shown).
int LineOfPass(int pass, std::int32_t n, bool second) { return pass <= 1 ? 1 : (n == 2 && second ? 2 * pass - 1 : pass); }

// Writes one value: with glyphs the text and the decoration drawn after it, else the
// text with its decoration characters.
void WriteValue(platform::Canvas& canvas, int x, int y, const std::string& text, const std::string& decoration,
                bool glyphs, int code, bool motionRatio, double value, double locateY) {
  if (glyphs) {
    canvas.TextOut(x, y, text);
    DrawValueArrow(code, motionRatio, x + canvas.TextWidth(text) + kGlyphGap, value, locateY, y, canvas);
    return;
  }
  canvas.TextOut(x, y, CanvasText(CutText(text + decoration, kDecoratedTextLength)));
}

}  // namespace

std::vector<platform::CanvasRect> t3Dvalues::Draw3dValues(const tValuesView& view, platform::Canvas& canvas) {
  std::vector<platform::CanvasRect> written;
  const tPlotBox* box = ViewPlots.Box(view.PlotNumber);
  if (!box || !box->InUse) return written;
  const tValueDisplaySettings settings = ValueDisplaySettings();
  if (!settings.ShowValues) return written;
  const int lineHeight = canvas.TextHeight("X") + 2;
  const platform::Color textColor = ColorOfNumber(settings.TextColor);
  const platform::Color valueColor = ColorOfNumber(view.ColorNumber);
  canvas.brush.color = ColorOfNumber(settings.FillColor);
  canvas.pen.color = canvas.font.color = textColor;

  tPanelBlocks panel;
  // The top band of the box carries the name label of each file drawn in it, one under
  // another; box 1's bottom-left corner the axis triad.
  panel.Reserve({box->LeftX, box->TopY, box->RightX, box->TopY + std::max(view.Passes, 1) * (lineHeight + 4)});
  panel.Top(box->TopY);
  if (view.PlotNumber == 1) panel.KeepClear(t3Dbody::AxisTriadArea(*box, canvas));
  // A smaller box in use laid over this one (an inset of the 3-D views) hides what lies under it.
  for (std::int32_t n = tViewPlots::kFirstBox; n <= tViewPlots::kLastBox; ++n) {
    const tPlotBox& other = *ViewPlots.Box(n);
    if (n == view.PlotNumber || !other.InUse) continue;
    if (other.LeftX < box->RightX && box->LeftX < other.RightX && other.TopY < box->BottomY && box->TopY < other.BottomY)
      panel.Reserve({other.LeftX, other.TopY, other.RightX + 1, other.BottomY + 1});
  }
  // So do the drawings no text may cover (the solid model's steering wheel, the frames of
  // the smaller boxes beside this one).
  for (const platform::CanvasRect& glyph : canvas.MarkedGlyphs()) panel.Reserve(glyph);
  for (std::int32_t k = 0; k <= NumberValues; ++k) {
    t3Dvalue& r = Values[k];
    if (!ProcessValueByName(r.Label, r.LocateY, r.LocateZ)) continue;
    const bool notApplicable = r.Arrows == 99;
    const bool glyphs = settings.ArrowGlyphs && r.Arrows != 9;
    const bool secondWanted = SecondAlwaysShown(r.Label) ||
                              (SecondByMotionRatio(r.Label) ? settings.MotionRatio > 0 : settings.SecondValues);
    const bool second = secondWanted && r.n > 1 && !notApplicable;
    const bool thirdWanted =
        settings.ThirdValues && (settings.SecondValues || BeginsWithAny(r.Label, {"Ins.", "SVSA"}));
    const bool third = thirdWanted && r.n > 2 && !notApplicable;
    tPlace place = PlaceOf(r, view, *box, settings.ProjectValues);
    int x = place.x;
    if (place.horizontal == 0.0) x -= canvas.TextWidth("XXXX");
    if (place.horizontal < 0.0) x -= canvas.TextWidth("XXXXXXXXXX");
    // Each record's label and the values it shows take a block of their own.
    const int width = canvas.TextWidth(std::string(kDecoratedTextLength, 'X'));
    const int height =
        (LineOfPass(std::max(view.Passes, 1), r.n, second) + 1 + (second ? 1 : 0) + (third ? 1 : 0)) * lineHeight;
    if (!settings.ProjectValues) {
      // The panel's columns stay inside the box. Every pass finds the same blocks, so a
      // later file's values stay under the first file's labels.
      x = std::max(std::min(x, std::min(box->RightX, canvas.Width()) - width), box->LeftX);
      const int wanted = place.y;
      const auto at = panel.Place(x, place.y, width, height, canvas.Height());
      // A record the full panel has no room for in the picture is left out rather than cut,
      // and one pushed into a neighbouring box rather than written over another file's values.
      if (!at) continue;
      x = at->x;
      place.y = at->y;
      if (place.y != wanted && EntersAnotherBox({x, place.y, x + width, place.y + height}, view.PlotNumber)) continue;
    }

    written.push_back({x, place.y, x + width, place.y + height});
    if (view.PassNumber <= 1) {
      canvas.font.color = platform::colors::Black;
      canvas.TextOut(x, place.y, CanvasText(r.Label.size() >= 8 ? r.Label : "  " + r.Label));
      r.ScreenX = x;
      r.ScreenY = place.y;
    }
    canvas.pen.color = canvas.font.color = valueColor;

    const int line = LineOfPass(view.PassNumber, r.n, second);

    if (r.Arrows == 4)
      platform::ShowMessage("O_3body  Draw3dValues  Arrows=4 for chr(248) for " + r.Label,
                            platform::MessageKind::Warning);
    const int y1 = place.y + line * lineHeight;
    if (notApplicable) {
      canvas.TextOut(x, y1, "   N/A");
    } else {
      WriteValue(canvas, x, y1, ValueText(r.Value1), DecorationCharacters(r.Arrows, r.Value1, r.LocateY, false),
                 glyphs, r.Arrows, false, r.Value1, r.LocateY);
    }
    if (second) {
      const bool motionRatio = SecondIsMotionRatio(r.Label);
      // Made in one expression: GCC 12 at -O3 wrongly sees a string assigned in
      // branches as maybe uninitialized.
      const std::string decoration = [&]() -> std::string {
        if (motionRatio) return settings.Velocity ? "VR" : "MR";
        if ((settings.FAP2pct == 1 && BeginsWithAny(r.Label, {"Jack-CG", "F.A.P.", "FAP-SV"})) ||
            BeginsWithAny(r.Label, {"Jack-Mot", "M-SVSA"}))
          return "%";
        return DecorationCharacters(r.Arrows, r.Value2, r.LocateY, true);
      }();
      WriteValue(canvas, x, y1 + lineHeight, ValueText(r.Value2), decoration, glyphs, r.Arrows, motionRatio,
                 r.Value2, r.LocateY);
    }
    if (third) canvas.TextOut(x, y1 + 2 * lineHeight, ValueText(r.Value3));
  }
  canvas.brush.color = platform::colors::White;
  canvas.pen.color = canvas.font.color = textColor;
  return written;
}
