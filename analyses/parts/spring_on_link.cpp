#include "analyses/parts/spring_on_link.h"

#include <vector>

#include "analyses/parts/part_display_common.h"
#include "body/attach_points.h"
#include "core/data_array.h"
#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace spring_link_detail {

using namespace part_display;

// Link on the chassis and on the axle, spring upper and lower, the tire's contact point.
constexpr int kLinkChassis = 1, kLinkAxle = 5, kSpringTop = 27, kSpringBottom = 28, kContact = 13;
// Camber and toe steer of the right side in the result vector; the left side's follow.
constexpr std::size_t kCamber = 3, kToeSteer = 5;

t3Dpoint Static(const TSuspensionGeometryRecord& g, int n, bool right) {
  t3Dpoint p = Design(g.Points[static_cast<std::size_t>(right ? n : LeftTwin(n))]);
  if (!right) p.Y = -p.Y;
  return p;
}

tSpringLinkPoints Measure(t3Dpoint A, t3Dpoint E, t3Dpoint U, t3Dpoint V) {
  tSpringLinkPoints p{A, E, U, V, {}, 0.0, 0.0};
  p.Spring = attach_points::Distance(U, V);
  GeoMath::PointToLineDistance(A, E, V, p.OnLink);
  p.Extend = attach_points::Distance(U, p.OnLink);
  return p;
}

std::string Details(const std::string& heading, const tSpringLinkPoints& p) {
  using attach_points::Distance;
  const std::string br = platform::kLineBreak;
  const auto point = [](const t3Dpoint& q) { return R10(q.X) + R10(q.Y) + R10(q.Z); };
  return heading + br + "Link on chassis " + point(p.A) + br + "Link on axle    " + point(p.E) + br +
         "Spring on Link  " + point(p.OnLink) + br + "Distances to Spring" + R10(Distance(p.A, p.OnLink)) +
         R10(Distance(p.E, p.OnLink));
}

}  // namespace spring_link_detail

tSpringOnLink ComputeSpringOnLink(const TSuspensionGeometryRecord& g, bool rightSide) {
  using namespace spring_link_detail;
  tSpringOnLink s;
  const bool r = rightSide;
  s.RightSide = r;
  s.Static = Measure(Static(g, kLinkChassis, r), Static(g, kLinkAxle, r), Static(g, kSpringTop, r),
                     Static(g, kSpringBottom, r));
  s.TireDiameter = r ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  s.RimWidth = r ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  s.Ride = g.Current_Ride;
  // A side that did not close has no solved link or spring: its figures are N/A.
  const tSolvedPosition solved(g);
  const auto corner = solved.Corner(r);
  if (!corner) {
    constexpr double kMark = -99.0;
    const t3Dpoint none{kMark, kMark, kMark, 0};
    s.Current = {none, none, none, none, none, kMark, kMark};
    s.ChangeSpring = s.ChangeExtend = s.Camber = s.ToeSteer = kMark;
    s.Contact = none;
    s.NotClosed = solved.NotClosedLine(r);
    return s;
  }
  s.Current = Measure(corner->Point(kLinkChassis), corner->Point(kLinkAxle), corner->Point(kSpringTop),
                      corner->Point(kSpringBottom));
  s.ChangeSpring = s.Current.Spring - s.Static.Spring;
  s.ChangeExtend = s.Current.Extend - s.Static.Extend;
  s.Contact = corner->Point(kContact);
  // The camber and toe steer of the solved position: the last vector the results hold.
  if (g.tResults && g.tResults->GetNumberPoints() >= 0) {
    std::vector<double> v(static_cast<std::size_t>(g.tResults->GetVectorLength()));
    if (g.tResults->GetVector(g.tResults->GetNumberPoints(), v) && v.size() > kToeSteer + 1) {
      s.Camber = v[kCamber + (r ? 0 : 1)];
      s.ToeSteer = v[kToeSteer + (r ? 0 : 1)];
    }
  }
  return s;
}

std::array<std::string, 2> SpringOnLinkDetails(const TSuspensionGeometryRecord& g, const tSpringOnLink& s) {
  using namespace spring_link_detail;
  return {Details("Static points: " + g.Suspension_File_Name, s.Static),
          Details("Dynamic points: " + g.Dynamic_Text, s.Current)};
}

namespace {

// The file's name, or its name without the folder where the path is too wide, on the
// magnified box's second line in the title's colour.
void WriteTitle(const tDrawingUnit& unit, const std::string& name, platform::Canvas& c) {
  const tViewBox& box = unit.MagBox;
  const std::string title = FileNameThatFits(c, name, box.Width, 3);
  if (title.empty() || 2 * unit.TextHeight + 8 > box.Height) return;
  const platform::Pen pen = c.pen;
  const platform::Font font = c.font;
  unit.SetViewColor(1, c);
  c.TextOut(box.Left + 3, box.Top + unit.TextHeight + 6, title);
  c.pen = pen;
  c.font = font;
}

}  // namespace

void DrawSpringOnLink(const TSuspensionGeometryRecord& g, const tSpringOnLink& s, double multiple,
                      platform::Canvas& c) {
  using namespace spring_link_detail;
  SetPen(c, kBlack, 1);
  c.brush = {kWhite};
  tDrawingUnit unit;
  unit.Init(g.Metric_Units);
  tViewLayout layout;
  // The title is written below the magnified box's name, where it has a line of its own.
  layout.X0 = s.Static.OnLink.X, layout.Y0 = s.Static.OnLink.Y, layout.Z0 = s.Static.OnLink.Z;
  layout.SpanWidth = layout.SpanHeight = g.Track_Loaded;
  layout.ScalePercent = multiple;
  layout.LeftPercent = 50;
  layout.Area = {0, 0, c.Width(), c.Height()};
  unit.DefineFourViews(layout, c);
  const platform::Font font = c.font;
  WriteTitle(unit, g.Suspension_File_Name, c);
  // The legend stands in the plan view below its name and above its "Rear", each line
  // where it fits whole.
  const tViewBox& plan = unit.PlanBox;
  const int line = unit.TextHeight + 2, last = plan.Top + plan.Height - 2 * unit.TextHeight - 6;
  int y = plan.Top + unit.TextHeight + 6;
  for (const auto& [text, color] : {std::pair{std::string("Red is the static position"), kRed},
                                    {std::string("Black is current dynamic position"), kBlack},
                                    {"Ride height" + R10(s.Ride), kBlack}}) {
    if (y > last || c.TextWidth(text) + 4 > plan.Width) continue;
    c.font.color = color;
    c.TextOut(plan.Left + 2, y, text);
    y += line;
  }
  c.font = font;
  const bool closed = s.NotClosed.empty();
  if (closed) unit.DrawTire3D({s.Contact, s.RightSide, s.Camber, s.ToeSteer, s.TireDiameter, s.RimWidth, true}, c);
  const auto linkage = [&](const tSpringLinkPoints& p, platform::Color color) {
    SetPen(c, color, 3);
    unit.DrawLine3D(p.A, p.E, c);
    unit.DrawLine3D(p.U, p.V, c);
    SetPen(c, color, 1);
    unit.DrawLine3D(p.U, p.OnLink, c);
  };
  linkage(s.Static, kRed);
  if (closed) linkage(s.Current, kBlack);
  SetPen(c, kBlack, 1);
}
