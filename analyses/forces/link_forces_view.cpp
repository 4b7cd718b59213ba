// The rear view of the link-forces dialog: both wheels with their links, the force
// arrows chained into one polygon per side, the instant-centre lines, the verification's
// torque about the centre of gravity and, after a spring check, the spring forces.

#include <cmath>

#include "analyses/forces/force_sketch.h"
#include "analyses/forces/link_forces.h"

namespace {

// Y runs across the picture and Z up, so points that differ only fore and aft fall on one spot.
tPlanePoint RearView(const t3Dpoint& p) { return {p.Y, p.Z}; }

constexpr tSketchRules kRearRules{1, 1, force_colors::Green, 2.0, 0.002, 1};

}  // namespace

void tLinkForces::Draw(platform::Canvas& canvas) const {
  if (!DoubleAarm) return;
  const int w = canvas.Width(), h = canvas.Height();
  DrawForceViewFrame(canvas, Record.Suspension_File_Name, "Left", "Right");
  const double trackR = Record.Track_Loaded, trackL = Record.Track_Unload;
  // Without a track there is no scale: the picture keeps only its frame.
  if (!(std::fabs(trackR) > 1e-9) || !std::isfinite(trackR)) {
    canvas.pen = {};
    return;
  }
  // The scale comes from the right track alone and fits it twice across the canvas: 800 pixels and
  // a track of 60 give 800 / 120, about 6.67 per unit. The return above keeps a zero track from
  // dividing here.
  tForceSketch sketch(canvas, kRearRules, (w * 100 / 100) / (2.0 * trackR), w / 2, h * 2 / 3);
  canvas.pen = {};
  sketch.Line({trackR / 2.0, 0.0}, {-trackL / 2.0, 0.0});
  // A rectangle standing on the ground line and centred on y: y = 30 with a rim of 10 spans 25 to
  // 35.
  const auto tire = [&](double y, double diameter, double rim) {
    const double a = y - rim / 2.0, b = y + rim / 2.0;
    sketch.Line({a, 0.0}, {b, 0.0});
    sketch.Line({b, 0.0}, {b, diameter});
    sketch.Line({b, diameter}, {a, diameter});
    sketch.Line({a, diameter}, {a, 0.0});
  };
  tire(trackR / 2.0, Record.Tire_Diameter_Loaded, Record.Rim_Width_Loaded);
  tire(-trackL / 2.0, Record.Tire_Diameter_Unload, Record.Rim_Width_Unload);
  const tPlanePoint g = RearView(G);
  sketch.Line(g, {G.Y, 0.0});
  sketch.Circle(g, 1.0);
  for (std::size_t side = 0; side < 2; ++side) {
    const tLinkSide& s = Sides[side];
    const double y = side == 0 ? trackR / 2.0 : -trackL / 2.0;
    const double diameter = side == 0 ? Record.Tire_Diameter_Loaded : Record.Tire_Diameter_Unload;
    const platform::Color color = side == 0 ? force_colors::Red : force_colors::Blue;
    // Started once per side, before its first arrow, so the share and the three negated answers
    // chain apart from the other wheel's.
    sketch.StartPolygon({y, -10.0});
    canvas.pen = {color, 7};
    sketch.Line({y, diameter}, {y, 0.0});
    sketch.Arrow(s.Share, {y, 0.0}, {y + 1.0, 0.0});
    canvas.pen = {color, 7};
    sketch.Line(RearView(s.LowerJoint), RearView(s.LowerAxis));
    sketch.Line(RearView(s.UpperJoint), RearView(s.UpperAxis));
    sketch.Arrow(-s.Lower, RearView(s.LowerJoint), RearView(s.LowerAxis));
    sketch.Arrow(-s.Upper, RearView(s.UpperJoint), RearView(s.UpperAxis));
    // No link gives the jacking force a direction, so a point one unit above the contact supplies
    // the vertical.
    sketch.Arrow(-s.Jacking, RearView(s.Contact), {s.Contact.Y, s.Contact.Z + 1.0});
    sketch.Cross();
    canvas.pen = {force_colors::Maroon, 1};
    for (const t3Dpoint* from : {&s.Contact, &s.LowerJoint, &s.UpperJoint})
      sketch.Line(RearView(*from), RearView(s.Centre));
  }
  sketch.Torque(TotalTorque, g);
  if (DrawSprings) {
    // Both springs share one polygon, so it is begun outside the loop, on the centre line.
    sketch.StartPolygon({0.0, -10.0});
    for (std::size_t side = 0; side < 2; ++side) {
      const tSpringSide& s = Springs[side];
      canvas.pen = {side == 0 ? force_colors::Maroon : force_colors::Navy, 5};
      sketch.Line(RearView(s.U), RearView(s.V));
      sketch.Arrow(s.Force, RearView(s.U), RearView(s.V));
    }
    // Negated, so a spring torque with the sign of TotalTorque is drawn turning the other way.
    sketch.Torque(-SpringTorque, g);
  }
  canvas.pen = {};
}
