#pragma once
// The rotated view: the plan, rear and side machinery of the drawing unit looking at
// the suspension from any direction. Every model point is first turned about the view
// centre by elevation (about Y), rotation (about Z) and spin (about X), then drawn
// through the embedded drawing unit. With all three angles under 0.001 degrees points
// are drawn untouched. The turn is held by a jig part ("Viewing") whose moved frame is
// the view rotation; its title is the caption of the view.

#include <string>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/jig_records.h"

// A wheel of the rotated view: axis A-B (hub centre to hub extension) standing at
// Centre. RearDudi and PlanDudi add the rear and plan outlines of the tyre, which are
// drawn only in the unturned view.
struct tViewTire {
  t3Dpoint A{}, B{}, Centre{};
  bool Mirror = false, Fill = false, RearDudi = false, PlanDudi = false;
  double Diameter = 0.0, Width = 0.0;
};

struct tViewingUnit {
  tJigPart Jig;
  tDrawingUnit Drawing;
  bool Identity = true;

  void Init(bool flag);
  void Done();
  // Angles in degrees.
  void SetView(const t3Dpoint& Centre, double Elev, double Rotate, double Spin);
  t3Dpoint TransformPoint(const t3Dpoint& P) const;

  void SetPlanScales(const tViewLayout& layout, platform::Canvas& canvas) { Drawing.SetPlanScales(layout, canvas); }
  void SetRearScales(const tViewLayout& layout, platform::Canvas& canvas) { Drawing.SetRearScales(layout, canvas); }
  void DefineFourViews(const tViewLayout& layout, platform::Canvas& canvas) {
    Drawing.DefineFourViews(layout, canvas);
  }
  void DrawMagLegend(const std::string& Text, const std::string& Title, int n, int Count,
                     platform::Canvas& canvas) const {
    Drawing.DrawMagLegend(Text, Title, n, Count, canvas);
  }

  void DrawLine(const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const;
  void DrawLineWidth(const t3Dpoint& P1, const t3Dpoint& P2, double Length, int Width, platform::Color FarColor,
                     platform::Color OverColor, platform::Canvas& canvas) const;
  void DrawText(const t3Dpoint& P, int Size, const std::string& Text, platform::Canvas& canvas) const;
  // The pixel of the turned point in the last active view; true when it lies inside.
  bool PixelOf(const t3Dpoint& P, int& H, int& V) const;
  void DrawTire(const tViewTire& tire, platform::Canvas& canvas) const;
};
