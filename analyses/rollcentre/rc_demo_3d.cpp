// The 3-D items of the roll-centre explanation: the axle's tyres and links in the four
// views of the drawing unit, with the right corner's instant centre, side-view centre and
// the shortest segment between its tie rod and its instant axis.

#include <cmath>

#include "analyses/rollcentre/rc_demo.h"

namespace c = rc_colors;

void tRollCenter::DisplayThreeDView(int view, double zoom, platform::Canvas& canvas) {
  Vector.ClearMoving();  // nothing moves here: the animation of an earlier item stops
  const tRcDemoSide &r = Right, &l = Left;
  const double u = Metric ? 25.4 : 1.0;
  tViewLayout layout;
  layout.Caption = Vector.Name;
  layout.Area = {0, 0, PlotWidth, PlotHeight};
  layout.LeftPercent = 60;
  layout.SpanWidth = 1.1 * std::fabs(r.FrontIC.Y - r.Yc());
  layout.Z0 = 12.0 * u;
  switch (view) {
    case 1: layout.ScalePercent = zoom, layout.X0 = 40.0 * u, layout.Y0 = -30.0 * u; break;
    case 2: layout.ScalePercent = 2.0 * zoom, layout.Y0 = r.FrontIC.Y + 30.0 * u; break;
    default: layout.ScalePercent = 6.0 * zoom, layout.Y0 = r.FrontIC.Y + 20.0 * u; break;
  }
  canvas.pen = {c::Black, 1};
  canvas.brush = {c::White};
  Drawing.TextHeight = canvas.TextHeight("X");
  Drawing.DefineFourViews(layout, canvas);

  for (const tRcDemoSide* side : {&l, &r}) {
    tTire3D tire;
    tire.Contact = side->Contact;
    tire.RightSide = side == &r;
    tire.Camber = side->Camber;
    tire.Toe = side->ToeSteer;
    tire.Diameter = side->TireDiameter;
    tire.Width = side->RimWidth;
    canvas.pen = {c::Black, 1};
    Drawing.DrawTire3D(tire, canvas);
  }
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b, platform::Color color, int width) {
    canvas.pen = {color, width};
    Drawing.DrawLine3D(a, b, canvas);
  };
  const auto links = [&](const tRcDemoSide& s, int width) {
    for (const auto& [a, b] : {std::pair{s.B, s.A}, {s.B, s.C}}) line(a, b, c::Blue, width);
    for (const auto& [a, b] : {std::pair{s.E, s.D}, {s.E, s.F}}) line(a, b, c::Red, width);
    line(s.S, s.T, c::Black, width);
  };
  if (!SolidAxle) {
    links(l, 3);
    links(r, 5);
  }
  // The right corner's centres: only what was found is drawn.
  if (!SolidAxle && r.FrontViewOK) {
    line(r.LowerBJ, r.FrontIC, c::Blue, 3);
    line(r.UpperBJ, r.FrontIC, c::Red, 3);
    line(r.Contact, r.FrontIC, c::Black, 3);
  }
  if (r.SideViewOK) {
    line(r.Contact, r.SVSA, c::Black, 1);
    if (r.FrontViewOK) line(r.FrontIC, r.SVSA, c::Black, 1);
  }
  if (!SolidAxle && r.DistanceOK) {
    line(r.S, r.TieRodNear, c::Green, 3);
    line(r.FrontIC, r.AxisNear, c::Black, 1);
    line(r.TieRodNear, r.AxisNear, c::Fuchsia, 8);
  }
  canvas.pen = {c::Black, 1};
}
