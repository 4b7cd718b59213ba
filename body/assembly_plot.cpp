// One part of the assembly drawn as a turned line drawing: in the plot box (clipped to
// it, with point names and the part's values), in the small top, rear and side boxes
// and as the orientation icon. The part display options choose whether and in which
// colour each kind of part is drawn.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "body/rigid_part.h"
#include "body/value_glyphs.h"
#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/line_clipping.h"
#include "core/numeric_text.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "geometry/part_display.h"
#include "platform/canvas.h"
#include "platform/label_places.h"
#include "platform/messages.h"

namespace {

constexpr int kBlack = 15;
constexpr int kGreen = 2;
constexpr std::size_t kGlobalLabelLength = 8;

// A row of the display table: parts whose names begin with the prefix are drawn when
// their kind is shown as lines (or always), in the kind's colour unless one is fixed.
struct tDisplayRow {
  std::string_view prefix;
  enum class Rule { Origin, LinesOnly, Always } rule;
  tPartKind kind;
  int fixedColour = -1;
};

using enum tPartKind;
using Rule = tDisplayRow::Rule;
constexpr tDisplayRow kDisplayTable[] = {
    {"Origin", Rule::Origin, Chassis},
    {"Chassis", Rule::LinesOnly, Chassis},
    {"Spring", Rule::LinesOnly, Spring},
    {"Shock", Rule::LinesOnly, Shock},
    {"Poten", Rule::LinesOnly, DataPot},
    {"Arb", Rule::LinesOnly, AntiRollBar},
    {"Tbar", Rule::LinesOnly, AntiRollBar, kGreen},
    {"ARBshad", Rule::LinesOnly, AntiRollBar},
    {"Monosho", Rule::LinesOnly, AntiRollBar},
    {"3rd", Rule::LinesOnly, AntiRollBar},
    {"Cross", Rule::LinesOnly, AntiRollBar},
    {"SteRack", Rule::LinesOnly, Steering},
    {"Steer", Rule::LinesOnly, Steering},
    {"Dragli", Rule::LinesOnly, DragLink},
    {"Upright", Rule::LinesOnly, Upright},
    {"Kingpin", Rule::LinesOnly, Kingpin},
    {"Upper", Rule::LinesOnly, UpperAarm},
    {"Lower", Rule::LinesOnly, LowerAarm},
    {"Pivot", Rule::LinesOnly, Pivot},
    {"Rod", Rule::LinesOnly, PushPullRod},
    {"Rearax", Rule::LinesOnly, RearAxle},
    {"Trucka", Rule::LinesOnly, TruckArms},
    {"Panhard", Rule::LinesOnly, PanhardRod},
    {"PanBend", Rule::LinesOnly, PanhardRod},
    {"Watts", Rule::LinesOnly, PanhardRod},
    {"SolidUp", Rule::LinesOnly, Upright},
    {"Halfs", Rule::LinesOnly, HalfShaft},
    {"IC-", Rule::LinesOnly, InstantCentre},
    {"TC-", Rule::LinesOnly, TangentCentre},
    {"Roll-", Rule::LinesOnly, RollCentre},
    {"SVSA", Rule::LinesOnly, SideViewSwingArm},
    {"Ackerman", Rule::LinesOnly, Ackermann},
    {"Links", Rule::LinesOnly, Links},
    {"Tubes", Rule::Always, Links},
    {"Coords", Rule::Always, Links, kBlack},
};

const tDisplayRow* DisplayRowOf(std::string_view name) {
  for (const tDisplayRow& row : kDisplayTable)
    if (name.starts_with(row.prefix)) return &row;
  return nullptr;
}

// Whether the row's parts are drawn, and their colour number.
std::pair<bool, int> DisplayOf(const tDisplayRow& row) {
  const tFlagColor& origin = DisplayOptions.GeoDisplayOptions.pOrigin;
  const tPartDisplay& kind = PartDisplayOptions[row.kind];
  // A fixed colour, like the user's, never matches the background it is drawn on.
  const int fixed = PartDisplayOptions.Visible(row.fixedColour);
  switch (row.rule) {
    case Rule::Origin: return {origin.On, PartDisplayOptions.Visible(origin.Color)};
    case Rule::LinesOnly: return {kind.Setting == kPartLinesOnly, row.fixedColour >= 0 ? fixed : kind.Color};
    case Rule::Always: return {true, row.fixedColour >= 0 ? fixed : kind.Color};
  }
  return {true, kBlack};
}

platform::PenStyle HighlightStyle(int code) {
  switch (code) {
    case 1: return platform::PenStyle::Dash;
    case 2: return platform::PenStyle::Dot;
    case 3: return platform::PenStyle::DashDot;
    case 4: return platform::PenStyle::DashDotDot;
    default: return platform::PenStyle::Solid;
  }
}

// The pen of a highlighted part, or nullopt when the part is not the highlighted one;
// `active` tells whether any part is highlighted.
std::optional<platform::Pen> HighlightPen(std::string_view name, const platform::Pen& pen, bool& active) {
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  const std::string prefix = CutText(o.Highlight, 8);
  active = !prefix.empty();
  if (!active || !name.starts_with(prefix)) return std::nullopt;
  platform::Pen highlighted = pen;
  highlighted.width = o.HighWidth;
  highlighted.style = HighlightStyle(o.HighStyle);
  return highlighted;
}

void SetLineStylePen(std::int32_t lineStyle, platform::Pen& pen) {
  using platform::PenStyle;
  if (lineStyle >= 11) return;
  pen.width = lineStyle == 2 || lineStyle == 9 || lineStyle == 10 ? 3 : 1;
  pen.style = lineStyle <= 2 || lineStyle >= 9 ? PenStyle::Solid
              : lineStyle <= 4                 ? PenStyle::Dot
              : lineStyle <= 6                 ? PenStyle::DashDot
                                               : PenStyle::Dash;
}

struct tSegment {
  int x1, y1, x2, y2;
};

// Moves the outside ends of a segment onto the edges of the box (0..W, 0..H), each
// along the unmoved segment, x edges before y edges. The answer: whole (both ends were
// inside), clipped (drawn moved), or nothing to draw.
enum class tClip { Whole, Clipped, Outside };

tClip VerifyBounds(const tSegment& s, int W, int H, tSegment& moved) {
  const auto inside = [&](int x, int y) { return x >= 0 && x <= W && y >= 0 && y <= H; };
  const int d1 = s.x1, f1 = s.y1, d2 = s.x2, f2 = s.y2;
  if (inside(d1, f1) && inside(d2, f2)) return tClip::Whole;
  if ((d1 < 0 && d2 < 0) || (f1 < 0 && f2 < 0) || (d1 > W && d2 > W) || (f1 > H && f2 > H)) return tClip::Outside;

  // Every move interpolates between the unmoved ends, t measured from end 1.
  const auto at = [&](double t, int& x, int& y) {
    x = ClampPixel(d2 * t + d1 * (1.0 - t));
    y = ClampPixel(f2 * t + f1 * (1.0 - t));
  };
  // A clipping problem is a self-check of one line among the many a plot draws, at every
  // paint or printout: the trace keeps it rather than a box for each line.
  const auto complain = [](const char* name) {
    Trace(std::string("O_3body  VerifyBounds  ") + name + " should not be here.");
  };
  const auto moveEnd = [&](int d, int& x, int& y, const char* names[4]) {
    bool in = inside(x, y);
    if (in) return true;
    if (d < 0) {
      if (std::abs(double(d1) - d2) <= 0.001) complain(names[0]);
      else at(double(d1) / (double(d1) - d2), x, y);
    } else if (d > W) {
      if (std::abs(double(d1) - d2) <= 0.001) complain(names[1]);
      else at((double(d1) - W) / (double(d1) - d2), x, y);
    }
    in = inside(x, y);
    if (in) return true;
    if (y < 0) {
      if (std::abs(double(f1) - f2) <= 0.001) complain(names[2]);
      else at(double(f1) / (double(f1) - f2), x, y);
    } else if (y > H) {
      if (std::abs(double(f1) - f2) <= 0.001) complain(names[3]);
      else at((double(f1) - H) / (double(f1) - f2), x, y);
    }
    return inside(x, y);
  };
  const char* names1[4] = {"pointX1neg", "pointX1pos", "pointY1neg", "pointY1pos"};
  const char* names2[4] = {"pointX2neg", "pointX2pos", "pointY2neg", "pointY2pos"};
  moved = s;
  const bool in1 = moveEnd(d1, moved.x1, moved.y1, names1);
  const bool in2 = moveEnd(d2, moved.x2, moved.y2, names2);
  if (in1 && in2) return tClip::Clipped;
  // A segment that passes by a corner of the box is simply not drawn; only one that
  // does cross the box and could not be clipped is worth a report.
  platform::CanvasPoint visibleFrom, visibleTo;
  const bool crosses = ClipLineToBox({s.x1, s.y1}, {s.x2, s.y2}, W, H, visibleFrom, visibleTo);
  if ((moved.x1 != moved.x2 || moved.y1 != moved.y2) && crosses)
    Trace("O_3body  VerifyBounds does not fix problem: " + std::to_string(moved.x1) + " " +
          std::to_string(moved.y1) + " to " + std::to_string(moved.x2) + " " + std::to_string(moved.y2));
  return tClip::Outside;
}

// The part's lines in the plot box, the names at their ends and, for a part that lists
// the global points, the names of those.
void DrawMainPlot(const t3Dbody& body, const t3Dpart& part, const tPlotFrame& frame, platform::Canvas& canvas,
                  tViewPointNames& names) {
  const platform::Color labelBack = ColorOfNumber(PartDisplayOptions.LabelBackColor);
  for (std::int32_t n = 0; n <= part.GetNumberLines(); ++n) {
    double x1, y1, z1, x2, y2, z2;
    part.GetLinePoints(n, x1, y1, z1, x2, y2, z2);
    const tViewCoordinates a = body.ViewOf(x1, y1, z1), b = body.ViewOf(x2, y2, z2);
    const tSegment segment{frame.BoxX(a.Horizontal), frame.BoxY(a.Vertical), frame.BoxX(b.Horizontal),
                           frame.BoxY(b.Vertical)};
    tSegment moved{};
    const tClip clip = VerifyBounds(segment, frame.W, frame.H, moved);
    const tSegment& drawn = clip == tClip::Whole ? segment : moved;
    if (clip != tClip::Outside) {
      canvas.MoveTo(frame.ScreenX(drawn.x1), frame.ScreenY(drawn.y1));
      canvas.LineTo(frame.ScreenX(drawn.x2), frame.ScreenY(drawn.y2));
    }
    if (body.View.ShowGlobalNames) {
      canvas.brush.color = labelBack;
      std::string name1, name2;
      part.GetLineNames(n, name1, name2);
      names.Add(frame.ScreenX(segment.x1), frame.ScreenY(segment.y1), name1);
      names.Add(frame.ScreenX(segment.x2), frame.ScreenY(segment.y2), name2);
    }
  }
  if (!body.View.ShowGlobalNames || part.ExternalPoints.empty()) return;
  for (std::int32_t k = 0; k <= body.NumberGlobal; ++k) {
    const std::string name = CutText(body.GlobalNames[k], kGlobalLabelLength);
    if (name.empty()) continue;
    const t3Dpoint& p = body.GlobalPoints[k];
    const tViewCoordinates v = body.ViewOf(p.X, p.Y, p.Z);
    canvas.brush.color = labelBack;
    canvas.pen.color = ColorOfNumber(body.View.LabelColor);
    canvas.TextOut(frame.ScreenX(frame.BoxX(v.Horizontal) - 4), frame.ScreenY(frame.BoxY(v.Vertical) - 4), name);
  }
}

// A small box framed by four thick lines; cx, cy its half width and height.
struct tSmallBox {
  const tPlotBox& box;
  int W, H, cx, cy;
  explicit tSmallBox(const tPlotBox& b)
      : box(b), W(b.RightX - b.LeftX), H(b.BottomY - b.TopY), cx(W / 2), cy(H / 2) {}
  void Frame(platform::Canvas& canvas) const {
    canvas.pen.width = 3;
    canvas.MoveTo(box.LeftX, box.BottomY);
    canvas.LineTo(box.LeftX, box.TopY);
    canvas.LineTo(box.RightX, box.TopY);
    canvas.LineTo(box.RightX, box.BottomY);
    canvas.LineTo(box.LeftX, box.BottomY);
    canvas.pen.width = 1;
    // The frame's thick lines, which no text inside the box or outside it may cross.
    const int l = box.LeftX, t = box.TopY, r = box.RightX, b = box.BottomY;
    for (const platform::CanvasRect& edge : {platform::CanvasRect{l - 1, t - 1, l + 2, b + 2},
                                             platform::CanvasRect{l - 1, t - 1, r + 2, t + 2},
                                             platform::CanvasRect{r - 1, t - 1, r + 2, b + 2},
                                             platform::CanvasRect{l - 1, b - 1, r + 2, b + 2}})
      canvas.MarkGlyph(edge, "inset frame");
  }
  int X(double f, double u) const { return PixelAt(static_cast<long long>(box.LeftX) + cx, f * u); }
  int Y(double f, double w) const { return PixelAt(static_cast<long long>(box.TopY) + cy, -f * w); }
};

// The room for a text in a small box: its width less the margins, within the picture.
int TextRoom(const tPlotBox& plot, platform::Canvas& canvas) {
  return std::min(plot.RightX, canvas.Width()) - plot.LeftX - 8;
}

// The text as it fits the room: whole, else its words after the first wide gap (the
// view's own name), else cut short; nothing when not a letter fits.
std::string Fitted(platform::Canvas& canvas, std::string text, int room) {
  while (!text.empty() && canvas.TextWidth(text) > room) {
    const std::size_t gap = text.find("  ");
    if (gap != std::string::npos && text.find_first_not_of(' ', gap) != std::string::npos)
      text = text.substr(text.find_first_not_of(' ', gap));
    else
      text.pop_back();
  }
  return text;
}

// The top, rear and side views of boxes 3, 4 and 5: the part unturned, in the box's
// own plane about the view centre.
void DrawSideViews(const t3Dbody& body, const t3Dpart& part, platform::Canvas& canvas) {
  struct tSideView {
    std::int32_t box;
    const char* top;
    const char* bottom;
    bool bottomRight;
  };
  static constexpr tSideView kViews[] = {{3, "Front/Left  TOP View", "Rear/Left", false},
                                         {4, "Top/Left   REAR View", "Bottom/Right", true},
                                         {5, "Top/Rear   SIDE View", "Bottom/Front", true}};
  const tCoordVector c = body.ViewCentre();
  for (const tSideView& view : kViews) {
    const tPlotBox& plot = *ViewPlots.Box(view.box);
    if (!plot.InUse) continue;
    const tSmallBox small(plot);
    small.Frame(canvas);
    const double f = small.W * body.View.ViewScale;
    canvas.pen.color = ColorOfNumber(body.View.PartColor);
    const auto plane = [&](double x, double y, double z) -> std::pair<double, double> {
      switch (view.box) {
        case 3: return {y - c.Y, c.X - x};
        case 4: return {y - c.Y, z - c.Z};
        default: return {c.X - x, z - c.Z};
      }
    };
    for (std::int32_t n = 0; n <= part.GetNumberLines(); ++n) {
      double x1, y1, z1, x2, y2, z2;
      part.GetLinePoints(n, x1, y1, z1, x2, y2, z2);
      const auto [u1, w1] = plane(x1, y1, z1);
      const auto [u2, w2] = plane(x2, y2, z2);
      canvas.MoveTo(small.X(f, u1), small.Y(f, w1));
      canvas.LineTo(small.X(f, u2), small.Y(f, w2));
    }
    canvas.pen.color = ColorOfNumber(body.View.LabelColor);
    const int th = canvas.TextHeight("X"), room = TextRoom(plot, canvas);
    canvas.TextOut(plot.LeftX + 4, plot.TopY + 4, Fitted(canvas, view.top, room));
    // The bottom title where the box has a line for it below the top one.
    if (small.H < 2 * th + 8) continue;
    const std::string bottom = Fitted(canvas, view.bottom, room);
    const int x = view.bottomRight ? plot.LeftX + 4 + room - canvas.TextWidth(bottom) : plot.LeftX + 4;
    canvas.TextOut(x, plot.TopY + small.H - th - 2, bottom);
  }
}

// The stick car of box 6, turned by the view's rotation and elevation only.
void DrawOrientationIcon(const t3Dbody& body, platform::Canvas& canvas) {
  const tPlotBox& plot = *ViewPlots.Box(6);
  if (!plot.InUse) return;
  const tSmallBox small(plot);
  small.Frame(canvas);
  const double f = small.W * 0.125;
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double sR = std::sin(body.View.RotPass * kRadians), cR = std::cos(body.View.RotPass * kRadians);
  const double sE = std::sin(body.View.ElevPass * kRadians), cE = std::cos(body.View.ElevPass * kRadians);
  struct tEnd {
    double x, y, z;
  };
  const auto point = [&](const tEnd& e) {
    const double d = -e.x * cR - e.y * sR, u = e.y * cR - e.x * sR, w = e.z * cE + d * sE - 0.5;
    return platform::CanvasPoint{small.X(f, u), small.Y(f, w)};
  };
  struct tStick {
    tEnd a, b;
  };
  static constexpr tStick kSticks[22] = {
      {{-2, 1, 1}, {-2, -1, 1}},     {{-2, 1, 1}, {2, 1, 1}},       {{-2, -1, 1}, {2, -1, 1}},
      {{2, 1, 1}, {2, -1, 1}},       {{-2, 1, 0}, {-2, -1, 0}},     {{-2, 1, 0}, {2, 1, 0}},
      {{-2, -1, 0}, {2, -1, 0}},     {{2, 1, 0}, {2, -1, 0}},       {{-2, 1, 1}, {-2, 1, 0}},
      {{-2, -1, 1}, {-2, -1, 0}},    {{2, 1, 1}, {2, 1, 0}},        {{2, -1, 1}, {2, -1, 0}},
      {{-1, 1, 1.5}, {-1.5, 1, 1}},  {{-1, -1, 1.5}, {-1.5, -1, 1}}, {{0, 1, 1.5}, {0, 1, 1}},
      {{0, -1, 1.5}, {0, -1, 1}},    {{-1, 1, 1.5}, {-1, -1, 1.5}}, {{0, 1, 1.5}, {0, -1, 1.5}},
      {{-1, 1, 1.5}, {0, 1, 1.5}},   {{-1, -1, 1.5}, {0, -1, 1.5}}, {{-1.5, 1, 1}, {-1.5, -1, 1}},
      {{0, 1, 1}, {0, -1, 1}}};
  for (int i = 0; i < 22; ++i) {
    if (i == 4) canvas.pen.color = ColorOfNumber(1);
    if (i == 8) canvas.pen.color = ColorOfNumber(kGreen);
    if (i == 12) canvas.pen.color = ColorOfNumber(4);
    const platform::CanvasPoint a = point(kSticks[i].a), b = point(kSticks[i].b);
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
  canvas.pen.color = ColorOfNumber(body.View.LabelColor);
  const int th = canvas.TextHeight("X");
  const auto angleText = [&](const char* longName, const char* shortName, double angle) {
    const std::string value = CutText(FixedPointText(angle, 4, 0), 4) + kDegreeMarkCharacter;
    std::string text = CanvasText(longName + value);
    if (canvas.TextWidth(text) > TextRoom(plot, canvas)) text = CanvasText(shortName + value);
    return canvas.TextWidth(text) > TextRoom(plot, canvas) ? std::string() : text;
  };
  canvas.TextOut(plot.LeftX + 4, plot.TopY + 4, angleText("Elevation ", "Elev ", body.View.ElevPass));
  // The rotation where the box has a line for it below the elevation.
  if (small.H >= 2 * th + 8)
    canvas.TextOut(plot.LeftX + 4, plot.TopY + small.H - th - 2, angleText("Rotation ", "Rot. ", body.View.RotPass));
}

}  // namespace

tViewPointNames::tViewPointNames(platform::Canvas& canvas)
    : canvas_(canvas), apart_(canvas.TextWidth("W")), below_(canvas.TextHeight("X")) {}

void tViewPointNames::Add(int x, int y, const std::string& name) {
  // A line end without a name (empty or blank) is named by nothing.
  if (name.find_first_not_of(' ') == std::string::npos) return;
  for (tName& placed : names_)
    if (std::abs(placed.X - x) < apart_ && std::abs(placed.Y - y) < below_) {
      if (std::ranges::find(placed.Names, name) == placed.Names.end()) {
        placed.Names.push_back(name);
        placed.Text += "," + name;
      }
      return;
    }
  names_.push_back({x, y, name, {name}});
}

void tViewPointNames::TakeStyle() {
  font_ = canvas_.font;
  brush_ = canvas_.brush;
}

bool tViewPointNames::Free(const platform::CanvasRect& box) const {
  const auto meets = [&](const platform::CanvasRect& b) { return platform::TextsMeet(box, b); };
  return std::ranges::none_of(kept_, meets) && std::ranges::none_of(written_, meets);
}

void tViewPointNames::Draw() {
  // A name whose point lies off the picture names nothing there; one at an edge is drawn
  // whole inside it.
  const int width = canvas_.Width(), height = canvas_.Height(), gap = canvas_.TextWidth(" ");
  const platform::Font font = canvas_.font;
  const platform::Brush brush = canvas_.brush;
  if (font_) canvas_.font = *font_;
  if (brush_) canvas_.brush = *brush_;
  for (const tName& name : names_) {
    const int w = canvas_.TextWidth(name.Text), h = canvas_.TextHeight(name.Text);
    if (name.X + w <= 0 || name.Y + h <= 0 || name.X >= width || name.Y >= height) continue;
    const auto at = [&](int x, int y) {
      x = std::clamp(x, 0, std::max(0, width - w));
      y = std::clamp(y, 0, std::max(0, height - h));
      return platform::CanvasRect{x, y, x + w, y + h};
    };
    // Below right of the point as asked, then its other corners; then beside the names
    // and values in the way, no further than a name's width from the point.
    std::optional<platform::CanvasRect> place;
    for (const platform::CanvasRect& box : {at(name.X, name.Y), at(name.X, name.Y - h), at(name.X - w - gap, name.Y),
                                            at(name.X - w - gap, name.Y - h)})
      if (!place && Free(box)) place = box;
    for (platform::CanvasRect box = at(name.X, name.Y); !place && box.left <= name.X + w + gap;) {
      if (Free(box)) {
        place = box;
        break;
      }
      int right = box.right;
      for (const auto* rects : {&kept_, &written_})
        for (const platform::CanvasRect& b : *rects)
          if (platform::TextsMeet(box, b)) right = std::max(right, b.right);
      box = at(right + gap, box.top);
      if (box.right >= width) break;
    }
    if (!place) continue;
    written_.push_back(*place);
    canvas_.TextOut(place->left, place->top, name.Text);
  }
  canvas_.font = font;
  canvas_.brush = brush;
  names_.clear();
}

void Draw3DviewPlot(t3Dbody& body, std::int32_t n, platform::Canvas& canvas, tViewPointNames* names) {
  if (n < 0 || n > body.NumberParts || !body.Parts[n]) return;
  t3Dpart& part = *body.Parts[n];
  const t3DviewPlotSettings& view = body.View;
  canvas.pen.color = ColorOfNumber(view.PartColor);
  bool drawn = true;
  if (const tDisplayRow* row = DisplayRowOf(part.Name)) {
    const auto [shown, colour] = DisplayOf(*row);
    drawn = shown;
    canvas.pen.color = ColorOfNumber(colour);
  } else {
    platform::ShowMessage("O_3body  Draw3DviewPlot  Match=" + std::to_string(n) + "  Name_of_Part is \"" +
                              part.Name + "\"",
                          platform::MessageKind::Warning);
  }
  if (PartDisplayOptions.DrawAll) drawn = true;
  if (view.UsePartColor) canvas.pen.color = ColorOfNumber(view.PartColor);
  canvas.brush.color = ColorOfNumber(ViewPlots.BackgroundColor);
  canvas.pen.style = platform::PenStyle::Solid;
  bool highlighting = false;
  const auto highlight = [&] { return HighlightPen(part.Name, canvas.pen, highlighting); };
  if (const auto pen = highlight()) canvas.pen = *pen;
  else canvas.pen.width = 1;
  if (!drawn) return;

  const tPlotFrame frame = body.PlotFrame();
  if (frame.InUse) {
    const tPlotBox& plot = *body.PlotBox();
    canvas.FrameRect({plot.LeftX, plot.TopY, plot.RightX, plot.BottomY});
    SetLineStylePen(view.LineStyle, canvas.pen);
    if (const auto pen = highlight()) canvas.pen = *pen;
    else if (highlighting) canvas.pen.width = 1;
    tViewPointNames own(canvas);
    DrawMainPlot(body, part, frame, canvas, names ? *names : own);
    own.TakeStyle();
    tValuesView values;
    values.PassNumber = 1;
    values.PlotNumber = view.PassNplot;
    values.RotPass = view.RotPass;
    values.ElevPass = view.ElevPass;
    values.SpinPass = view.SpinPass;
    values.ViewScale = view.ViewScale;
    values.CenterX = view.ViewCenterX;
    values.CenterY = view.ViewCenterY;
    values.CenterZ = view.ViewCenterZ;
    values.ColorNumber = view.PartColor;
    // The names stand clear of the part's values.
    (names ? *names : own).KeepClear(part.PartValues.Draw3dValues(values, canvas));
    own.Draw();
  }
  DrawSideViews(body, part, canvas);
  DrawOrientationIcon(body, canvas);
  canvas.pen.style = platform::PenStyle::Solid;
}
