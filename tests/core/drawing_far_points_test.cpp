// Points far beyond the views (a coordinate of 1e9 to 1e300, or not a number) through every
// drawing routine of the drawing unit: each maps in floating point and rounds once within
// the far-pixel bound, so no routine adds to or subtracts from a pixel that left the
// integers (the sanitized build stops on any such overflow), and what reaches the canvas
// stays within the bound with room for a routine's own sizes.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/bound_canvas.h"

using testing_support::BoundCanvas;

// Crosses 15 table rows with 8 values on 3 axes, 360 runs in all. The failure text names the row,
// the value and the axis, because the line number alone would not tell which run broke.
TEST(DrawingFarPoints, EveryRoutineDrawsFarPointsWithinTheFarPixelBound) {
  // 1e9 still fits a 32-bit int and 3.3e18 a 64-bit one, so these overflow only after scaling:
  // above about 2.15 pixels per unit the first passes 2147483647, and above about 2.8 the second
  // passes the 64-bit limit. 1e300 becomes infinite when squared, as in a length.
  const double far[] = {1e9, -1e9, 3.3e18, -3.3e18, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  using Routine = std::function<void(tDrawingUnit&, const t3Dpoint&, platform::Canvas&)>;
  const t3Dpoint near{1.0, 2.0, 3.0, 0};
  const std::pair<const char*, Routine> routines[] = {
      {"DrawPoint", [](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) { u.DrawPoint(c, p.X, p.Y, p.Z); }},
      {"DrawPointLabel", [](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) { u.DrawPointLabel(p, 4, "P", c); }},
      {"DrawPointLabel above", [](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) { u.DrawPointLabel(p, -4, "P", c); }},
      {"DrawPointCircle", [](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) { u.DrawPointCircle(p, 'A', 2.0, c); }},
      {"DrawPointCircle far radius",
       [](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) { u.DrawPointCircle({0, 0, 0, 0}, 'A', p.X, c); }},
      {"DrawPointName", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         // The codes place the text at different offsets from the point, so the run from -1 to 7
         // takes in their different sums.
         for (int code = -1; code <= 7; ++code) u.DrawPointName(p, "Name", code, c);
         u.DrawPointName(near, "Near", 1, c);
       }},
      {"DrawPointWithLinks", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         const t3Dpoint links[] = {p, near};
         u.DrawPointWithLinks(near, links, 3, c);
         u.DrawPointWithLinks(p, links, 3, c);
       }},
      {"DrawMagPoint", [](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         u.DrawMagPoint(c, p.X, p.Y, p.Z);
         u.DrawMagPointLabel(p, 4, "M", c);
       }},
      {"DrawLine3D", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         // Both orders, so that the far point is once the end and once the start of the line.
         u.DrawLine3D(near, p, c);
         u.DrawLine3D(p, near, c);
         u.DrawMagLinePoints(near, p, c);
       }},
      {"DrawWideLine", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         u.DrawWideLine({true, true}, near, p, 1.0, c);
         // Both ends stay near and the width goes far instead. That happens just on axis 0, where
         // p.X is the replaced value; on the other axes the width is 1.
         u.DrawWideLine({true, true}, near, near, p.X, c);
       }},
      {"DrawLineWidth", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         // A finite far p is more than 5 units away, so this is the case of a line longer than its
         // given length.
         u.DrawLineWidth(near, p, 5.0, 3, platform::colors::Black, platform::colors::White, c);
       }},
      {"DrawBarBetweenPoints", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         u.DrawBarBetweenPoints(near, p, 0.0, 10.0, 1.0, platform::colors::Black, c);
       }},
      {"FillQuads", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         u.FillPlanQuad(platform::colors::Black, c, near, p, near, near);
         u.FillRearQuad(platform::colors::Black, c, near, p, near, near);
         u.FillSideQuad(platform::colors::Black, c, near, p, near, near);
       }},
      {"Tires", [](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         u.DrawPlanTire({.Contact = p, .Diameter = 24, .Width = 8}, c);
         u.DrawRearTire({.Contact = p, .Diameter = 24, .Width = 8, .Fill = true}, c);
         u.DrawSideTire(c, p.X, p.Y, p.Z, 12.0);
         // The contact stays at the origin and the last argument takes the far value, again just
         // on axis 0.
         u.DrawSideTire(c, 0.0, 0.0, 0.0, p.X);
         u.DrawTire3D({.Contact = p, .Diameter = 24, .Width = 8}, c);
       }},
      {"DrawThreePointOutline", [near](tDrawingUnit& u, const t3Dpoint& p, platform::Canvas& c) {
         u.DrawThreePointOutline({.A = near, .B = p, .C = near, .Step = 1, .Size = 2, .Length = 3}, c);
       }},
  };
  for (const double value : far)
    for (int axis = 0; axis < 3; ++axis)
      for (const auto& [name, routine] : routines) {
        platform::ScopedScriptedMessages quiet;
        BoundCanvas canvas;
        tDrawingUnit unit;
        unit.Init(true);
        unit.DefineFourViews({.SpanWidth = 100, .SpanHeight = 60, .Area = {0, 0, 800, 600}}, canvas);
        // One coordinate goes far and the other two stay near. On axis 2 the plan view, which maps
        // X and Y, still gets a near point while rear and side get a far one.
        t3Dpoint p = near;
        (axis == 0 ? p.X : axis == 1 ? p.Y : p.Z) = value;
        routine(unit, p, canvas);
        // The LL makes the product 64 bits wide, so the bound itself cannot overflow.
        EXPECT_LE(canvas.largest, 2LL * kFarPixel) << name << " at " << value << " on axis " << axis;
      }
}
