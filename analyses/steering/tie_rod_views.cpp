/*
 * Draws one side's tire, arms and tie rod through a single drawing unit, from the points and
 * centres the analysis holds. The layout is sized first, the views are then fitted, and only after
 * that are the tire, captions and members drawn. The lines to the instant centre come last,
 * because the drawing ends before them when no centre was found.
 */
#include "analyses/steering/tie_rod_views.h"

#include <algorithm>
#include <cmath>

#include "analyses/steering/steering_pens.h"
#include "core/drawing_unit.h"
#include "core/geometry_math.h"

namespace {

using namespace steering_pens;
constexpr int kSmallestBox = 16;

using platform::Canvas;
using platform::Color;
using platform::PenStyle;

}  // namespace

void DrawTierodView(const tTieRodAnalysis& a, bool threeView, double multiple, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const TSuspensionGeometryRecord& g = a.Record();
  const tTieRodPoints& p = a.P;
  const bool right = a.Right();
  const double D = a.TireDiameter, rim = a.RimWidth;
  const double zMax = std::max({p.S.Z, D, p.E.Z});
  const double yOut = p.Cp.Y + (right ? 0.5 : -0.5) * rim;
  canvas.brush = {kWhite};
  canvas.pen = {kBlack, 1};
  tDrawingUnit unit;
  unit.Init(g.Metric_Units);
  tViewLayout layout;
  layout.Caption = "";
  // The view is centred half-way between Y = 0 and the rim's outer edge: a left side with yOut -34
  // gets the centre -17 and, by the absolute value, the span 34.
  layout.Y0 = yOut / 2, layout.Z0 = zMax / 2, layout.X0 = p.Cp.X;
  layout.SpanWidth = std::fabs(yOut), layout.SpanHeight = zMax;
  layout.ScalePercent = multiple;
  layout.LeftPercent = 50;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  if (threeView) {
    unit.DefineFourViews(layout, canvas);
  } else {
    unit.SetRearScales(layout, canvas);
    unit.DrawRearScaleY(true, canvas);
  }
  // A centre the solver did not find is neither brought into view nor drawn.
  unit.FitRearHorizontal({p.Cp.Y - 5.0 / 9.0 * rim, p.Cp.Y + 5.0 / 9.0 * rim, a.ICFound ? a.IC.Y : p.Cp.Y}, p.Cp.X,
                         0.0);
  unit.FitRearVertical({0.0, 1.1 * D, -1.1 * D}, p.Cp.X, p.Cp.Y);
  if (threeView) {
    unit.DrawTire3D({p.Cp, right, a.Camber, a.Toe, D, rim, false}, canvas);
  } else {
    // This call is not told the side, so the left camber changes sign here; the 3-D call takes the
    // side as a value.
    unit.DrawRearTire({p.Cp, right ? a.Camber : -a.Camber, D, rim}, canvas);
  }
  const int captionEnd = unit.DrawCaptionLeft(g.Dynamic_Text, canvas);
  unit.DrawCaptionRight(g.Suspension_File_Name, canvas.Width(), canvas, captionEnd + canvas.TextWidth(" "));
  const auto line = [&](const t3Dpoint& from, const t3Dpoint& to) {
    unit.DrawLine3D(from, to, canvas);
    if (threeView) unit.DrawMagLinePoints(from, to, canvas);
  };
  canvas.pen = {kBlack, 1, PenStyle::Dot};
  unit.DrawLine3D(p.Cp, {p.Cp.X, 0.0, p.Cp.Z, 0}, canvas);
  if (!g.NoSteering_Type) {
    canvas.pen = {kRed, 3};
    line(p.B, p.E);
    line(p.B, p.A);
    line(p.B, p.C);
    if (!g.MacPherson_Type) {
      line(p.E, p.D);
      line(p.E, p.F);
    }
  }
  canvas.pen = {kBlack, 3};
  line(p.S, p.T);
  unit.DrawPoint(canvas, p.S.X, p.S.Y, p.S.Z);
  unit.DrawPoint(canvas, p.T.X, p.T.Y, p.T.Z);
  // The tie rod's line on to the instant centre's lateral place (none for a tie rod that
  // runs fore and aft).
  if (!a.ICFound) {
    // Leaves the same thin solid pen that the full drawing ends with.
    canvas.pen = {kBlack, 1};
    return;
  }
  if (p.S.Y != p.T.Y) {
    // Carries the rod's line to the centre's Y: S at Y 30, Z 6 and T at Y 10, Z 8 reach Z 10 at Y
    // -10. A rod aimed at the centre in the front view ends on it there, so a gap shows the
    // misalignment.
    const t3Dpoint X2{GeoMath::InterpolateLinear(p.S.Y, p.S.X, p.T.Y, p.T.X, a.IC.Y), a.IC.Y,
                      GeoMath::InterpolateLinear(p.S.Y, p.S.Z, p.T.Y, p.T.Z, a.IC.Y), 0};
    canvas.pen = {kBlack, 1, PenStyle::Dot};
    line(p.S, X2);
  }
  canvas.pen = {kRed, 1, PenStyle::Dot};
  line(p.B, a.IC);
  line(p.E, a.IC);
  canvas.pen = {kBlack, 1};
}
