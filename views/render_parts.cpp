/*
 * Turns the switches, corner sizes and geometry record of a render scene into coloured panels and
 * lines appended to a surface store. AddDemonstrationParts and AddEditTestShapes test the switches
 * and call one helper per shape. Some helpers work out corner points and pass them through Panel,
 * others build a temporary part and have a surface builder cover it. Nothing here empties a store,
 * so the caller clears it before a rebuild. LoadRenderCorner has to fill the corner before tires
 * are built, because the tire sizes are read from it. The entry points check the geometry pointer,
 * and the helpers below them rely on that.
 */
#include "views/render_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/sketch_parameters.h"
#include "suspension/solver_model.h"
#include "views/decorative_solids.h"
#include "views/formula_body.h"
#include "views/member_shapes.h"
#include "views/solid_driver.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_parts.h"
#include "views/solid_tire.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"
#include "views/surface_sets.h"
#include "views/theory_lines.h"

namespace {

constexpr std::int32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return platform::ColorValue({r, g, b}); }
constexpr std::int32_t kTireGrey = Rgb(96, 96, 96), kSilver = Rgb(192, 192, 192), kGreen = Rgb(0, 128, 0),
                       kYellow = Rgb(255, 255, 0), kRed = Rgb(255, 0, 0), kMaroon = Rgb(128, 0, 0),
                       kNavy = Rgb(0, 0, 128), kOlive = Rgb(128, 128, 0), kWhite = Rgb(255, 255, 255),
                       kBlack = Rgb(0, 0, 0), kLime = Rgb(0, 255, 0), kGrey = Rgb(128, 128, 128),
                       kBlue = Rgb(0, 0, 255), kTeal = Rgb(0, 128, 128);
// The hub sizes every demonstration tire is drawn with.
constexpr double kBrakeDisc = 8.0, kHubDiameter = 5.0, kHubLength = 4.0;
constexpr std::int32_t kSpokes = 6;
// Indexes into the record's point tables. A left-hand point lies kLeftTwin above its right-hand
// twin, so the hub centre is 10 on the right and 110 on the left.
constexpr int kLeftTwin = 100, kHubCentre = 10, kHubExtension = 11, kContact = 12;

// A point made up here carries number 0, while Current and Design keep the record's own point
// number.
t3Dpoint P(double x, double y, double z) { return {x, y, z, 0}; }
// Straight interpolation with t not clamped: 0 gives a, 1 gives b, and a value outside that range
// runs past the ends.
t3Dpoint Lerp(const t3Dpoint& a, const t3Dpoint& b, double t) {
  return P(a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t);
}
// Position from the current table. The index is not checked, so n must be a valid point number.
t3Dpoint Current(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}
// The same lookup in the design table, which AddTire uses for lengths that must not depend on the
// solved position.
t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

// The corners must run round the outline, since neighbours in the array form the edges. A triangle
// is given by repeating a corner. The inner point marks the body's inside and also serves as the
// panel's centre.
t3DpanelDefinition Panel(const std::array<t3Dpoint, 4>& corners, const t3Dpoint& inner, std::int32_t front,
                         std::int32_t back, std::string_view name) {
  t3DpanelDefinition panel;
  panel.Corners = corners;
  panel.Inner = inner;
  panel.Centre = inner;
  panel.ComputePlanePoint = true;
  panel.IDsurface = std::string(name);
  panel.Color1 = front;
  panel.Color2 = back;
  return panel;
}

// Only 2 means left, so an unset side of 0 is treated as right.
bool Right(const tRenderCorner& corner) { return corner.Side != 2; }

// ---- the demonstration scene ----

void AddTire(const tRenderPartScene& s, bool right, t3DsurfaceDraw& store) {
  const TSuspensionGeometryRecord& g = *s.Geometry;
  // Added to each point number below, this picks the left twins without a second set of constants.
  const int twin = right ? 0 : kLeftTwin;
  const t3Dpoint h = Current(g, kHubCentre + twin), k = Current(g, kHubExtension + twin), n = Current(g, kContact + twin);
  const t3Dpoint kd = Design(g, kHubExtension + twin), nd = Design(g, kContact + twin);
  tTireSizes sizes;
  // Track, diameter and rim width are chosen by side: the Loaded fields belong to the right tire
  // and the Unload fields to the left. Half the track puts the wheel centre out from the car's
  // centre line.
  sizes.CentreY = 0.5 * (right ? g.Track_Loaded : g.Track_Unload);
  sizes.Diameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  sizes.RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  // Offset, spacer and section height come from the one corner loaded in the scene, so both tires
  // are built with the same values.
  sizes.WheelOffset = s.Corner.WheelDim1;
  sizes.WheelSpacer = s.Corner.WheelDim2;
  // Measured between design points, so the tire keeps its shape when the suspension moves.
  sizes.KNdistance = GeoMath::Distance3D(kd.X, kd.Y, kd.Z, nd.X, nd.Y, nd.Z);
  sizes.Sidewall = s.Corner.SectionHeight;
  sizes.BrakeDisc = kBrakeDisc, sizes.HubDiameter = kHubDiameter, sizes.HubLength = kHubLength;
  const std::int32_t side = right ? kRightSide : kLeftSide;
  tShapePart part;
  // The part may come back empty when the sizes are refused, and that side is then left out.
  CreateSurfaceTirePart(side, s.DetailLevel, right ? "Tire*Right" : "Tire*Left", sizes, {}, part);
  if (!part) return;
  // On the solved hub when the file has computed, so that the tire meets the car drawn with it.
  if (g.Model && IsFinitePoint(h) && IsFinitePoint(k) && IsFinitePoint(n) &&
      GeoMath::Distance3D(h.X, h.Y, h.Z, k.X, k.Y, k.Z) > 5e-4)
    AlignMatch({h, k, n}, 1, false, part.get());
  const tTireColors colours{kTireGrey, kTireGrey, kSilver, kGreen, kYellow, kRed};
  // Runs after the alignment above, because the surface is laid over the part where it then
  // stands.
  CreateSurfaceTire(colours, s.Corner.WheelDim1, s.Corner.WheelDim2, kSpokes, side, s.DetailLevel, {},
                    part->GetPartName(), part.get(), store);
  // The part is needed only while its surface is made, and every call builds a new one.
  FreePart(part);
}

// The body builders get one set of sizes for the whole car, taken from the Loaded fields that
// AddTire uses for the right side.
tVehicleSize VehicleSize(const TSuspensionGeometryRecord& g) {
  return {g.Tire_Diameter_Loaded, 0.5 * g.Track_Loaded, g.Rim_Width_Loaded, g.Wheelbase};
}

void AddFrame(const tRenderPartScene& s, t3DsurfaceDraw& store) {
  const TSuspensionGeometryRecord& g = *s.Geometry;
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  std::unique_ptr<t3Dpart> part;
  const tShellUnits units = ShellUnitsOf(g.Metric_Units);
  // The wheelbase is passed on only for a nonzero rear axle type; otherwise the distance is 0. If
  // the builder refuses, nothing is added.
  if (!CreateStockCarFrame(g.Sketch_Vehicle, part, g.RearAxle_Type ? g.Wheelbase : 0.0, units)) return;
  tStockCarFrameSurface surface;
  // The display options decide here which of frame and cage is surfaced, and 3 is the value that
  // selects it. The scene's Frame and Cage switches only decide whether this function is called.
  surface.Frame = o.SketchOption_Chassis == 3;
  surface.FrameColor = StoreColor(o.SketchColor_Chassis);
  surface.Cage = o.SketchOption_Rollcage == 3;
  surface.CageColor = StoreColor(o.SketchColor_Rollcage);
  surface.CageTubeDiameter = member_shapes::Size(g, 8);
  surface.DetailLevel = s.DetailLevel;
  surface.Units = units;
  CreateSurfaceStockCarFrame(surface, part.get(), store);
}

// A 3 by 3 staircase of cells on the quadrilateral a-b (one side) and c-d (the other).
void AddLogo(const tRenderPartScene& s, bool formula, t3DsurfaceDraw& store) {
  // The first two points are the edge at u = 0 and the last two the edge at u = 1, both listed in
  // the same direction. With the formula body the patch is smaller and slopes from Z 27.5 to 28;
  // otherwise it lies flat at 36.
  const std::array<t3Dpoint, 4> q = formula ? std::array{P(0, -5, 27.5), P(0, 5, 27.5), P(10, -5, 28), P(10, 5, 28)}
                                            : std::array{P(-9.5, -9.5, 36), P(-9.5, 9.5, 36), P(9.5, -9.5, 36),
                                                         P(9.5, 9.5, 36)};
  // Bilinear: v runs along both edges and u crosses between them. On the flat patch at(0.5, 0.5)
  // is (0, 0, 36).
  const auto at = [&](double u, double v) { return Lerp(Lerp(q[0], q[1], v), Lerp(q[2], q[3], v), u); };
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      // Keeps three cells in the first row, two in the second and one in the third, six of the
      // nine.
      if (!(i == 1 || (i == 2 && j < 3) || (i == 3 && j == 1))) continue;
      const double u0 = (i - 1) / 3.0, u1 = i / 3.0, v0 = (j - 1) / 3.0, v1 = j / 3.0;
      std::array<t3Dpoint, 4> cell{at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
      if (i + j == 4) cell[3] = cell[2];  // the cells on the diagonal are triangles
      // Taken from the full square cell even for a triangle. Lowering it by 1 puts the panel's
      // inside below the logo.
      const t3Dpoint mid = at((u0 + u1) / 2, (v0 + v1) / 2);
      // The parity of i + j makes neighbours alternate: cell (1,1) is black, (1,2) and (2,1) are
      // white, and the diagonal cells, whose sum is 4, are black.
      const t3DpanelDefinition panel =
          Panel(cell, P(mid.X, mid.Y, mid.Z - 1), kOlive, (i + j) % 2 ? kWhite : kBlack, "Logo");
      // Detail 0 stores one panel per cell. Higher levels ask for twice the level in each
      // direction, so level 3 asks for 6 by 6.
      if (s.DetailLevel <= 0)
        store.DefineElement(panel);
      else
        store.DefineMultiElement(panel, 2 * s.DetailLevel, 2 * s.DetailLevel);
    }
}

// A diskette: the square case, its metal shutter and its label, on the corners a to d.
void AddDiskette(bool formula, t3DsurfaceDraw& store) {
  // Unlike the logo's, these corners run round the outline, so the interpolation below pairs the
  // fourth with the third to keep both edges in the same direction.
  const std::array<t3Dpoint, 4> q = formula ? std::array{P(5, 0, 27.5), P(5, 5, 27.5), P(0, 5, 28), P(0, 0, 28)}
                                            : std::array{P(0, 0, 36), P(0, 10, 36), P(-10, 10, 36), P(-10, 0, 36)};
  const auto at = [&](double u, double v) { return Lerp(Lerp(q[0], q[1], v), Lerp(q[3], q[2], v), u); };
  // Draws the part of the case between the given fractions. The shutter, u 0.3 to 0.65 and v 0 to
  // 0.45, covers X -3 to -6.5 and Y 0 to 4.5 on the flat case, at Z 36.01.
  const auto patch = [&](double u0, double u1, double v0, double v1, double lift, std::int32_t back) {
    std::array<t3Dpoint, 4> c{at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
    for (t3Dpoint& p : c) p.Z += lift;
    const t3Dpoint mid = at((u0 + u1) / 2, (v0 + v1) / 2);
    store.DefineElement(Panel(c, P(mid.X, mid.Y, mid.Z - 1), kOlive, back, "Disk"));
  };
  // Each overlay is lifted a little above what it lies on, the window above the shutter and the
  // shutter above the case. At equal height the panels would share a plane and have no clear depth
  // order.
  patch(0, 1, 0, 1, 0, kBlue);
  patch(0.3, 0.65, 0, 0.45, 0.01, kSilver);   // the shutter
  patch(0.45, 0.55, 0.1, 0.3, 0.02, kBlack);  // its window
  patch(0.8, 0.95, 0.3, 0.9, 0.01, kBlack);   // the label
}

// ---- the edit store's shapes ----

void AddPickup(t3DsurfaceDraw& store) {
  // The panel table refers to these points by position, so inserting or removing one shifts every
  // corner number after it.
  static constexpr std::array<std::array<double, 3>, 23> kPoints{{
      {0, 0, 0},   {10, 0, 0},  {0, 0, 5},    {-20, 10, 0}, {-20, -10, 0}, {-20, 10, 10}, {-20, -10, 10}, {20, 10, 0},
      {20, -10, 0}, {20, 10, 10}, {20, -10, 10}, {5, 10, 10}, {5, -10, 10},  {5, 10, 0},    {5, -10, 0},    {-10, 9, 10},
      {-10, -9, 10}, {-5, 9, 15}, {-5, -9, 15}, {5, 9, 10},  {5, -9, 10},   {5, 9, 15},    {5, -9, 15},
  }};
  // Mind the field order: the offsets are stored as X, Z, Y. The last of the three numbers in a
  // table row moves the reference point sideways.
  struct tPickupPanel {
    const char* name;
    std::array<int, 4> corners;
    double dx, dz, dy;
    std::int32_t front, back, major, minor;
  };
  static const tPickupPanel kPanels[] = {
      {"Pickup Nose", {3, 4, 6, 5}, 5, 0, 0, kLime, kRed, 4, 2},
      {"Pickup Tailg", {7, 8, 10, 9}, -5, 0, 0, kOlive, kRed, 4, 2},
      {"Pickup Botto", {3, 4, 8, 7}, 0, 5, 0, kOlive, kGrey, 4, 4},
      {"Pickup Right", {3, 5, 9, 7}, 0, 0, -5, kOlive, kRed, 4, 4},
      {"Pickup Left", {4, 6, 10, 8}, 0, 0, 5, kOlive, kRed, 4, 4},
      {"Pickup Hood", {5, 6, 12, 11}, 0, -5, 0, kLime, kRed, 4, 4},
      {"Pickup Back", {11, 12, 14, 13}, -5, 0, 0, kLime, kOlive, 4, 2},
      {"Pickup Roof", {17, 18, 22, 21}, 0, -5, 0, kLime, kRed, 4, 4},
      {"Pickup Winds", {15, 16, 18, 17}, 5, -5, 0, kLime, kSilver, 4, 2},
      {"Pickup Rear", {19, 20, 22, 21}, -5, 0, 0, kLime, kSilver, 4, 2},
      {"Pickup Right", {15, 17, 21, 19}, 0, 0, -5, kLime, kSilver, 4, 2},
      {"Pickup Left ", {16, 18, 22, 20}, 0, 0, 5, kLime, kSilver, 4, 2},
  };
  const auto point = [](int n) {
    const auto& p = kPoints[static_cast<std::size_t>(n)];
    return P(p[0], p[1], p[2]);
  };
  // This setting belongs to the whole store, so it also affects the other shapes in it.
  store.SetShowPanels(true);
  for (const tPickupPanel& t : kPanels) {
    const std::array<t3Dpoint, 4> c{point(t.corners[0]), point(t.corners[1]), point(t.corners[2]),
                                    point(t.corners[3])};
    // The inside reference is the first corner moved into the body. For the roof, (-5, 9, 15)
    // lowered by 5 gives (-5, 9, 10).
    const t3Dpoint inner = P(c[0].X + t.dx, c[0].Y + t.dy, c[0].Z + t.dz);
    store.DefineMultiElement(Panel(c, inner, t.front, t.back, t.name), t.major, t.minor);
  }
}

void AddTestPanels(t3DsurfaceDraw& store) {
  struct tTestPanel {
    std::int32_t back;
    std::array<std::array<double, 3>, 5> p;  // four corners and the inside reference
  };
  // The front colour is silver throughout, so the back colour is what tells these panels apart.
  static const tTestPanel kPanels[] = {
      {kBlue, {{{10, 20, 10}, {-10, 16, 10}, {-8, 11, -5}, {8, 15, -5}, {0, 12, 0}}}},
      {kNavy, {{{10, -20, 10}, {-10, -20, 10}, {-8, -15, -5}, {8, -15, -5}, {0, -12, 0}}}},
      {kGreen, {{{10, -10, 20}, {-10, -10, 20}, {-10, 10, 20}, {10, 10, 20}, {0, 0, 15}}}},
      {kLime, {{{10, -10, -20}, {-10, -10, -20}, {-10, 10, -20}, {10, 10, -20}, {0, 0, -15}}}},
      {kRed, {{{30, 20, 10}, {20, 10, 10}, {20, 10, 20}, {30, 20, 20}, {30, 10, 15}}}},
      {kMaroon, {{{20, 10, -10}, {20, -10, -10}, {20, -10, 10}, {20, 10, 10}, {15, 0, -2}}}},
      {kTeal, {{{10, 20, -10}, {-10, 20, -10}, {-10, 20, 10}, {10, 20, 10}, {0, 15, -2}}}},
  };
  const auto p = [](const std::array<double, 3>& a) { return P(a[0], a[1], a[2]); };
  for (const tTestPanel& t : kPanels)
    store.DefineElement(Panel({p(t.p[0]), p(t.p[1]), p(t.p[2]), p(t.p[3])}, p(t.p[4]), kSilver, t.back, "Panel"));
  // Applies to the whole store and stays on when this function returns, so other shapes there are
  // drawn under it too.
  store.SetShowPerpendicular(true);
}

// Covers one fixed skeleton of lines with either boxes or tubes, so the two surface types can be
// compared on the same path.
void AddTestLines(bool boxes, std::int32_t detail, t3DsurfaceDraw& store) {
  static constexpr std::array<std::array<double, 3>, 11> kPoints{{{0, 0, 0},
                                                                   {10, 0, 0},
                                                                   {0, 0, 5},
                                                                   {0, 0, 30},
                                                                   {0, 0, -30},
                                                                   {0, 30, 0},
                                                                   {30, 0, 0},
                                                                   {10, -30, -20},
                                                                   {10, -40, -15},
                                                                   {-20, -40, -10},
                                                                   {-20, -40, 15}}};
  t3Dpart part;
  // The 7 and the 10 match the number of lines and the highest point number defined below; keep
  // them in step when adding to either.
  part.Init("Cylinder", 7, 10);
  for (std::size_t n = 0; n < kPoints.size(); ++n)
    part.DefineLocalPoint(static_cast<std::int32_t>(n), kPoints[n][0], kPoints[n][1], kPoints[n][2]);
  // Four separate lines leave the origin, then points 7 to 10 form a bent path of three joined
  // segments that exercises the corners.
  for (auto [a, b] : {std::pair{0, 3}, {0, 4}, {0, 5}, {0, 6}, {7, 8}, {8, 9}, {9, 10}}) part.DefineLine(a, b);
  tLineSurface surface;
  surface.SurfaceType = boxes ? kSurfaceBox : kSurfaceTube;
  surface.PartKind = kPartKindFrame;
  surface.D1 = 2.0;
  surface.D2 = 4.0;
  surface.DetailLevel = detail;
  surface.Color1 = kOlive;
  surface.Color2 = kBlue;
  surface.Label = "RenCyl";
  GenerateSurfaceFromLine(&part, -1, -1, surface, store);
  // The part is local to this call, so it is closed once its surface is in the store.
  part.Done();
}

// A point of a sphere about the axis: the latitude from the equator, the longitude about the axis.
t3Dpoint OnSphere(const t3Dpoint& c, double r, std::int32_t axis, double latitude, double longitude) {
  // Angles are in radians. At latitude pi/2 the distance across the axis shrinks to nearly 0, so
  // every longitude gives practically the same pole point. Axis 1 puts the poles along X, and any
  // other value puts them along Z.
  const double along = r * std::sin(latitude), across = r * std::cos(latitude);
  const double u = across * std::cos(longitude), v = across * std::sin(longitude);
  return axis == 1 ? P(c.X + along, c.Y + u, c.Z + v) : P(c.X + u, c.Y + v, c.Z + along);
}

// Two half spheres of radius 10, centred at X 10 and -10 and facing outwards, are joined by a
// band. The closed shape reaches from X -20 to 20.
void AddRoundedBox(std::int32_t detail, std::int32_t front, t3DsurfaceDraw& store) {
  const auto [latitudes, longitudes] = SphereDivisions(detail);
  constexpr double r = 10.0;
  AddSphere(P(10, 0, 0), r, 1, 1, latitudes, longitudes, front, kOlive, store);
  AddSphere(P(-10, 0, 0), r, 1, -1, latitudes, longitudes, front, kOlive, store);
  // The band joining the two equators.
  for (std::int32_t m = 0; m < longitudes; ++m) {
    // The same angle formula as in AddSphere, so the band's corners fall on the corners of the
    // half spheres and no gap opens.
    const double a0 = 2 * std::numbers::pi * m / longitudes, a1 = 2 * std::numbers::pi * (m + 1) / longitudes;
    store.DefineElement(Panel({OnSphere(P(-10, 0, 0), r, 1, 0, a0), OnSphere(P(10, 0, 0), r, 1, 0, a0),
                               OnSphere(P(10, 0, 0), r, 1, 0, a1), OnSphere(P(-10, 0, 0), r, 1, 0, a1)},
                              P(0, 0, 0), front, kOlive, "Sphere"));
  }
}

}  // namespace

void LoadRenderCorner(const TSuspensionGeometryRecord& g, std::int32_t side, tRenderCorner& corner) {
  // Normalises the side first, so that every later test sees 1 or 2.
  corner.Side = side == 2 ? 2 : 1;
  const bool right = Right(corner);
  // With a nonzero axle type the caller's earlier width and ratio stay in force, so the corner
  // object must be kept between calls rather than made afresh.
  if (!g.RearAxle_Type) {
    corner.RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
    corner.AspectRatio = g.Tire_Aspect_Ratio;
  }
  // The aspect ratio is a percentage of the rim width: a width of 10 at ratio 50 gives a height of
  // 5. It is worked out again even when both inputs were kept.
  corner.SectionHeight = corner.RimWidth * corner.AspectRatio * 0.01;
  const int row = right ? kFixtureRowRight : kFixtureRowLeft;
  corner.WheelDim1 = g.FIX_Extra[row][kFixtureColumnOffset];
  corner.WheelDim2 = g.FIX_Extra[row][kFixtureColumnSpacer];
}

// Builds both sides whatever side the corner names.
void AddRenderTires(const tRenderPartScene& scene, t3DsurfaceDraw& store) {
  if (!scene.Geometry) return;
  AddTire(scene, true, store);
  AddTire(scene, false, store);
}

// Needs a model as well as a record, since the lines belong to parts of the solved model. The two
// sides get different reds.
void AddRenderTheoryLines(const tRenderPartScene& scene, t3DsurfaceDraw& store) {
  if (!scene.Geometry || !scene.Geometry->Model) return;
  const tKinematicModel& m = *scene.Geometry->Model;
  if (Right(scene.Corner)) {
    DefinePartLines(m.pKingpinR.get(), 1, kRed, store);
    DefinePartLines(m.pICright.get(), 1, kRed, store);
    DefinePartLines(m.pSVSAright.get(), 1, kGreen, store);
  } else {
    DefinePartLines(m.pKingpinL.get(), 1, kMaroon, store);
    DefinePartLines(m.pICleft.get(), 1, kMaroon, store);
    DefinePartLines(m.pSVSAleft.get(), 1, kGreen, store);
    // The roll centre is drawn with the left side only, so showing both sides in turn adds it
    // once.
    DefinePartLines(m.pRollCtr.get(), 1, kNavy, store);
  }
}

void AddDemonstrationParts(const tRenderPartScene& s, t3DsurfaceDraw& store) {
  const tRenderPartSwitches& on = s.Switches;
  // Only shapes that need the record's sizes sit inside this test; the logo and diskette further
  // down are drawn without a record.
  if (s.Geometry) {
    const TSuspensionGeometryRecord& g = *s.Geometry;
    if (on.Tire) AddRenderTires(s, store);
    if (on.Frame || on.Cage) AddFrame(s, store);
    // One pointer serves all three bodies, so each surface must be made before the next body is
    // created.
    std::unique_ptr<t3Dpart> body;
    // The switch is tested first, so a body that is off is not built at all.
    if (on.StockCarBody && CreateStockCarBody(body, 0.0, ShellUnitsOf(g.Metric_Units)))
      CreateSurfaceStockCarBody(s.BodyColour, s.DetailLevel, body.get(), store);
    for (const auto& [wanted, variant] : {std::pair{on.FormulaBody, kFormulaCar}, {on.SportsBody, kSportsRacer}})
      if (wanted && CreateFormulaBody(variant, body, VehicleSize(g)))
        CreateSurfaceFormulaBody(variant, s.BodyColour, s.DetailLevel, body.get(), store);
  }
  // The formula switch also moves the logo and the diskette, as they use a different patch when
  // that body is shown.
  if (on.Logo) AddLogo(s, on.FormulaBody, store);
  if (on.Diskette) AddDiskette(on.FormulaBody, store);
}

void AddEditTestShapes(const tRenderPartScene& s, t3DsurfaceDraw& store) {
  const tRenderPartSwitches& on = s.Switches;
  if (on.Pickup) AddPickup(store);
  if (on.TestPanels) AddTestPanels(store);
  // The path items draw what their plain twins draw.
  if (on.TestBox || on.TestBoxPath) AddTestLines(true, s.DetailLevel, store);
  // With both switches on, the shape is still added once.
  if (on.TestCylinder || on.TestCylinderPath) AddTestLines(false, s.DetailLevel, store);
  if (on.TestSphere) {
    const auto [latitudes, longitudes] = SphereDivisions(s.DetailLevel);
    // Poles along Z, and half 0 for the whole sphere.
    AddSphere(P(0, 0, 0), 30.0, 3, 0, latitudes, longitudes, s.BodyColour, kOlive, store);
  }
  if (on.TestRounded) AddRoundedBox(s.DetailLevel, s.BodyColour, store);
  // A tire of 120 gives the helmet its radius of 30.
  if (on.TestHelmet) CreateSurfaceHelmet({kVehicleFormula, 120.0, 0.0, 0.0}, s.DetailLevel, s.BodyColour, store);
}

// Levels outside 0 to 3 are clamped. A whole sphere has twice latitudes times longitudes cells: 72
// at level 0, 288 at 1, 576 at 2 and 2304 at 3.
std::pair<std::int32_t, std::int32_t> SphereDivisions(std::int32_t DetailLevel) {
  switch (std::clamp(DetailLevel, 0, 3)) {
    case 0: return {3, 12};
    case 1: return {6, 24};
    case 2: return {6, 48};
    default: return {12, 96};
  }
}

void AddSphere(const t3Dpoint& centre, double radius, std::int32_t axis, std::int32_t half, std::int32_t latitudes,
               std::int32_t longitudes, std::int32_t front, std::int32_t back, t3DsurfaceDraw& store) {
  // Fewer than three longitudes enclose nothing, and zero latitudes would divide by zero in the
  // next step.
  if (latitudes < 1 || longitudes < 3) return;
  // The angle of one latitude band: three latitudes per half give 30 degrees each.
  const double step = std::numbers::pi / (2 * latitudes);
  // Bands are counted from the equator, negative below it. With three latitudes a whole sphere
  // runs k from -3 to 2, the positive half 0 to 2 and the negative half -3 to -1.
  const std::int32_t first = half > 0 ? 0 : -latitudes, last = half < 0 ? 0 : latitudes;
  for (std::int32_t k = first; k < last; ++k)
    for (std::int32_t m = 0; m < longitudes; ++m) {
      const double a0 = 2 * std::numbers::pi * m / longitudes, a1 = 2 * std::numbers::pi * (m + 1) / longitudes;
      const double l0 = k * step, l1 = (k + 1) * step;
      // Corners 0 and 1 lie on the lower ring, 2 and 3 on the upper, so the outline runs round the
      // cell. The pole fixes below depend on this order.
      std::array<t3Dpoint, 4> c{OnSphere(centre, radius, axis, l0, a0), OnSphere(centre, radius, axis, l0, a1),
                                OnSphere(centre, radius, axis, l1, a1), OnSphere(centre, radius, axis, l1, a0)};
      // At a pole the ring closes to a point: the cell is a triangle.
      if (k + 1 == latitudes) c[3] = c[2];
      // At the opposite pole it is the lower ring that closes. Copying the corner makes the two
      // exactly equal, which rounding in the sine and cosine would not ensure.
      if (k == -latitudes) c[1] = c[0];
      store.DefineElement(Panel(c, centre, front, back, "Sphere"));
    }
}
