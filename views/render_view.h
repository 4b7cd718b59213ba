#pragma once
// The view of the shaded 3-D window: three angles, a scale, a centre and an eye distance,
// with what its controls do to them (steps, presets, scroll-bar positions, the animation
// tick and the mouse pad's three zones). Plain values; nothing here draws or owns a store.

#include <cstdint>

#include "core/point3d.h"
#include "views/surface_store.h"

struct tRenderView {
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;  // degrees
  double Scale = 0.8;  // a model unit is drawn as box width x Scale / 100 pixels
  double Xc = 0.0, Yc = 0.0, Zc = 12.0;
  double PerspectiveDistance = 100.0;

  tSolidView Solid() const { return {{Xc, Yc, Zc}, {Rotation, Elevation, Spin}}; }
};

// The view every showing of the window starts from, in the geometry's units.
tRenderView DefaultRenderView(bool metric);

// The position of an angle's scroll bar (-180 to 180): the angle rounded and taken modulo
// 360 with its sign, folded into -180 to 180; the elevation and spin bars run the other way.
int AngleScrollPosition(double angle, bool reversed);

// The View menu's preset views (spin always returns to 0); the first also puts the scale
// and centre back.
struct tRenderPreset {
  const char* MenuName;
  const char* Caption;
  bool ResetScaleAndCentre;
  double Elevation, Rotation;
};
inline constexpr tRenderPreset kRenderPresets[] = {
    {"ViewStandardMenu", "S&tandard (rear-view and scale)", true, 0, 0},
    {"ViewRearMenu", "Rear view", false, 0, 0},
    {"ViewSideMenu", "Side view", false, 0, 90},
    {"ViewPlanMenu", "&Plan view (top)", false, 90, 0},
    {"ViewOffsetMenu", "&Offset view", false, 20, 30},
};
void ApplyPreset(tRenderView& view, const tRenderPreset& preset, bool metric);

// One tick of the animation: elevation +5, rotation +1, spin +0.2 degrees, each brought
// back by one turn once it reaches 360.
void AnimationStep(tRenderView& view);

// Decimals of a scale written after an up-down step: small scales keep three figures.
int ScaleDecimals(double scale);

// The mouse pad: three zones side by side, move the centre, turn (a quarter of a degree a
// pixel dragged, whichever way), spin about the screen.
struct tMousePad {
  std::int32_t Width = 195, Height = 65;
  std::int32_t Border1() const { return Width / 3; }
  std::int32_t Border2() const { return 2 * Width / 3; }
  // The centre of the third zone, about which that zone spins the view.
  platform::CanvasPoint SpinCentre() const { return {(Width + Border2()) / 2, Height / 2}; }
  std::int32_t ZoneAt(std::int32_t x) const { return x < Border1() ? 1 : x < Border2() ? 2 : 3; }
};

// What one pad step does, from the last to the current pixel, through the solves of the
// store (which must hold the view's panels). Zone 3 also gives the two angles it measured.
struct tPadStep {
  double LastAngle = 0.0, CurrentAngle = 0.0;  // zone 3, degrees
};
tPadStep ApplyPadStep(tRenderView& view, t3DsurfaceDraw& store, const tMousePad& pad, std::int32_t zone,
                      platform::CanvasPoint last, platform::CanvasPoint current);
