/*
 * Draws display panels of text onto a canvas: the end of a force listing, four corner loads, and
 * the springs of one side with a graph of their wheel forces. The three Sketch functions share one
 * order: PanelPitch is handed the titles and returns the row spacing, the rows are placed by it,
 * and EndPanel closes the panel. The spring panel gathers its curves while it writes its rows and
 * graphs them last, because the scale depends on the sum over the members. The corner loads come
 * from the global VehicleDynamics, the rest from the arguments.
 */
#include "views/force_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "views/panel_layout.h"
#include "views/panel_sketch.h"
#include "views/solved_position_values.h"
#include "views/vehicle_dynamics_state.h"

namespace {

constexpr int kListedForceLines = 10;
constexpr int kTravelSteps = 20;  // each way
// Travel step i, from -20 to 20, is kept in slot i + 20, so slot 20 is the solved position. The
// divisor 40 in DrawCurve is twice kTravelSteps and has to change with it.
constexpr std::size_t kCurvePoints = 2 * kTravelSteps + 1;

using tCurve = std::array<double, kCurvePoints>;

// Colour numbers of the members' texts and curves.
constexpr int kSpringColor = 4, kDamperColor = 1, kSecondColor = 10;

// Pads to three places so the columns line up: 7 gives two blanks and "7". A negative segment
// gives three blanks. The size test also keeps the unsigned subtraction from wrapping on four
// digits or more.
std::string SegmentText(int segment) {
  if (segment < 0) return "   ";
  std::string text = std::to_string(segment);
  return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

// Holds references into the record and the solved values, so an entry must not outlive the call
// that was given them.
struct tCompoundMember {
  const char* name;
  const tCompoundMemberState& state;
  const tSpringForces& law;
  int color;
};

struct tCurveSet {
  tCurve total{};
  std::array<tCurve, 3> member{};
  std::array<bool, 3> drawn{};
};

// The graph row of a value; none when it would not fit a pixel.
std::optional<int> GraphRow(platform::Canvas& box, double value, double mid, double k) {
  // Rows count downwards, hence the subtraction. With a box 200 high and forces from 0 to 1000,
  // mid is 500 and k 0.19: force 1000 lies about 95 above the middle, near row 5, and force 0 near
  // row 195.
  const std::optional<int> offset = BoundedPixel((value - mid) * k);
  if (!offset) return std::nullopt;
  return box.Height() / 2 - *offset;
}

// Joins neighbouring points only when both have a row. A point without one clears last, so the
// curve shows a gap there instead of a line across it.
void DrawCurve(platform::Canvas& box, const tCurve& curve, double mid, double k) {
  std::optional<platform::CanvasPoint> last;
  for (int i = -kTravelSteps; i <= kTravelSteps; ++i) {
    const std::optional<int> row = GraphRow(box, curve[static_cast<std::size_t>(i + kTravelSteps)], mid, k);
    std::optional<platform::CanvasPoint> point;
    // In a box 200 wide, step -20 falls on x 0, step 0 on 100 and step 20 on 200.
    if (row) point = platform::CanvasPoint{box.Width() * i / 40 + box.Width() / 2, *row};
    if (last && point) {
      box.MoveTo(last->x, last->y);
      box.LineTo(point->x, point->y);
    }
    last = point;
  }
}

void DrawWheelForceGraph(platform::Canvas& box, const tCurveSet& curves, const std::array<int, 3>& colors) {
  box.pen.width = 1;
  box.pen.color = platform::colors::Black;
  // Starting both limits at zero keeps the zero force line within the scale even when the forces
  // all have one sign.
  double low = 0.0, high = 0.0;
  for (double value : curves.total) {
    if (!std::isfinite(value)) continue;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  box.pen.width = 3;
  // A total that is zero throughout has no span to divide by, so neither curves nor axes are
  // drawn.
  if (high > low) {
    const double mid = (low + high) / 2, k = box.Height() * 0.95 / (high - low);
    DrawCurve(box, curves.total, mid, k);
    // The members share the scale of the total, so their heights can be compared with it directly.
    for (std::size_t m = 0; m < curves.member.size(); ++m) {
      if (!curves.drawn[m]) continue;
      box.pen.color = ColorOfNumber(colors[m]);
      DrawCurve(box, curves.member[m], mid, k);
    }
    box.pen.width = 1;
    box.pen.color = platform::colors::Black;
    box.MoveTo(box.Width() / 2, 0);
    box.LineTo(box.Width() / 2, box.Height());
    if (const std::optional<int> zero = GraphRow(box, 0.0, mid, k)) {
      box.MoveTo(0, *zero);
      box.LineTo(box.Width(), *zero);
    }
  }
}

}  // namespace

void SketchForces(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box) {
  const int h = PanelPitch(box, a, [&] { box.TextOut(2, 2, "Forces"); });
  const auto& list = record.tListForcces;
  const int count = static_cast<int>(list.size());
  if (count < 2) {
    box.TextOut(2, 2 * h + 2, "No forces calculated");
  } else {
    // The last ten lines, oldest first; a shorter listing leaves the first rows empty.
    for (int i = 1; i <= kListedForceLines; ++i) {
      // With 25 lines, i = 1 takes index 15 and i = 10 takes index 24, the last. With 4 lines, the
      // first six rows give negative indexes and are skipped.
      const int line = count - 11 + i;
      if (line >= 0) box.TextOut(2, i * h + 2, list[static_cast<std::size_t>(line)]);
    }
  }
  EndPanel(box);
}

void SketchVehDynLoads(int a, platform::Canvas& box) {
  const int right = box.Width() - box.TextWidth("X,XXX.X"), lower = LowerBlock(box);
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, "VehDyn Loads");
    box.TextOut(RightAligned(box, "Front Right"), 2, "Front Right");
    box.TextOut(2, lower, "Rear Left");
    box.TextOut(RightAligned(box, "Right Rear"), lower, "Rear Right");
  });
  const tVehicleDynamicsState& loads = VehicleDynamics;
  box.TextOut(2, a * h + 2, Fixed7x1(loads.LoadFrontLeft));
  const std::string frontRight = Fixed7x1(loads.LoadFrontRight);
  // Strips the leading blanks. For an all-blank text the search returns npos, and the min turns
  // that into the length, since substr would throw on npos.
  box.TextOut(right - 2, a * h + 2, frontRight.substr(std::min(frontRight.find_first_not_of(' '), frontRight.size())));
  box.TextOut(2, lower + a * h + 2, Fixed7x3(loads.LoadRearLeft));
  box.TextOut(right - 2, lower + a * h + 2, Fixed7x3(loads.LoadRearRight));
  EndPanel(box);
}

void SketchCompoundSprings(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                           int side, platform::Canvas& box) {
  const bool rightSide = side == 0;
  box.pen.color = platform::colors::Black;
  const int left = std::max(2, (box.Width() - box.TextWidth("Spring XXX.XXX XXX.XXX")) / 2);
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, rightSide ? "Right Compound Springs" : "Left Compound Springs");
  });
  // The graph thus spans 50 length units each way in metric records and 2 in the others.
  const double step = record.Metric_Units ? 2.5 : 0.1;
  const tCompoundSpringState& state = rightSide ? solved.Right.Compound : solved.Left.Compound;
  const std::array<tCompoundMember, 3> members{{
      {"Spring ", state.Spring, rightSide ? record.RightSpring : record.LeftSpring, kSpringColor},
      {"Damper ", state.Damper, rightSide ? record.RightDamper : record.LeftDamper, kDamperColor},
      {"Second ", state.Second, rightSide ? record.RightSecond : record.LeftSecond, kSecondColor},
  }};

  tCurveSet curves;
  int y = 0;
  for (std::size_t m = 0; m < members.size(); ++m) {
    const tCompoundMember& member = members[m];
    // A member that is not valid takes no rows and adds nothing to the total curve.
    if (!member.state.Valid) continue;
    box.font.color = ColorOfNumber(member.color);
    y += 2 * h + 2;
    box.TextOut(left, y, member.name + Fixed7x3(member.state.Length) + " " + Fixed7x3(member.state.Ratio));
    y += h + 2;
    box.TextOut(left, y,
                "Seg" + SegmentText(member.state.Segment) + " " + Fixed7x1(member.state.Rate) + " " +
                    Fixed7x1(member.state.Force));
    y += h + 2;
    box.TextOut(left, y, "Loads  " + Fixed7x1(member.state.WheelForce) + " " + Fixed7x1(state.TotalWheelLoad));
    // This decides only whether the member's own curve is drawn; its forces are added to the total
    // either way.
    curves.drawn[m] = member.law.HasSpring();
    for (int i = -kTravelSteps; i <= kTravelSteps; ++i) {
      int portion = -1;
      double rate = 0.0;
      // The ratio at the solved position serves for the whole travel. It turns wheel travel into
      // spring length, and on the next line spring force into wheel force: with length 300, ratio
      // 0.5 and step 2.5, i = 20 gives length 325, and a spring force of 1000 counts as 500.
      const double length = member.state.Length + i * step * member.state.Ratio;
      const double force = member.law.GetSpringForce(false, length, portion, rate) * member.state.Ratio;
      const auto k = static_cast<std::size_t>(i + kTravelSteps);
      curves.member[m][k] = force;
      curves.total[k] += force;
    }
  }

  // Back to black after the member colours, for the rows below. The bar gets text rows but no part
  // in the curves.
  box.font.color = platform::colors::Black;
  if (state.Bar.Valid) {
    y += 2 * h + 2;
    box.TextOut(left, y, "Swaybar" + Fixed7x3(state.Bar.Twist) + " degrees");
    y += h + 2;
    box.TextOut(left, y, "Loads  " + Fixed7x1(state.Bar.WheelLoad) + " " + Fixed7x1(state.TotalWheelLoad));
  }
  y += h + 2;
  box.TextOut(left, y, "Code " + std::to_string(state.SegmentCode));

  DrawWheelForceGraph(box, curves, {kSpringColor, kDamperColor, kSecondColor});
  EndPanel(box);
}
