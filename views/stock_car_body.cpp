// The stock-car body shell: its point table and its panels.
//
// The table is written once for the right side; every left group is the right one with Y
// negated. Neighbouring groups meet on common points or along common straight edges (the
// hood edge, the belt line at Y 30, Z 36, the fender edges over the arches), which is
// what keeps the shell closed where it is meant to be.

#include "views/stock_car_body.h"

#include <array>
#include <cmath>
#include <vector>

#include "body/attach_points.h"
#include "core/formatting.h"
#include "platform/messages.h"

using namespace attach_points;
using namespace stock_car_body;

namespace {

constexpr std::int32_t kBlack = 0x000000, kMaroon = 0x000080, kOlive = 0x008080, kSilver = 0xC0C0C0,
                       kYellow = 0x00FFFF;

struct tXYZ {
  double X, Y, Z;
};

// The top line's sections: X, the height of the outer (Y +-30, on the roof +-25) and of
// the inner points (Y +-10, on the roof +-25/3). A section that starts a new panel group
// is repeated, so that each group owns its points.
struct tTopSection {
  double X, Outer, Inner;
  bool Roof;
};
constexpr std::array<tTopSection, 21> kTopSections{{
    {-29, 15, 15, false},   {-24, 29, 29, false},  {-22, 30.5, 30.5, false}, {-16, 33, 33, false},  // hood front, hood
    {0, 36, 37, false},     {35, 36, 37, false},                                                  // hood to the glass
    {35, 36, 37, false},    {53, 50.5, 51.5, true},                                               // windshield
    {53, 50.5, 51.5, true}, {90, 50.5, 51.5, true},                                               // roof
    {90, 50.5, 51.5, true}, {130, 36, 37, false},                                                 // rear window
    {130, 36, 37, false},   {155, 36, 37, false},                                                 // trunk
    {155, 36, 37, false},   {158, 40, 40, false},                                                 // spoiler
    {155, 36, 37, false},   {160, 20, 21, false},  {164, 18, 19, false},     {165, 11, 11, false},  // tail
    {160, 10, 10, false},
}};
constexpr int kHoodFront = 0, kHood = 2, kWindshield = 6, kRoof = 8, kRearWindow = 10, kTrunk = 12, kSpoiler = 14,
              kTail = 16;

// The nose: rows from the bottom, each from the right outer corner at (-25, 38) across
// four inner points to the left outer corner.
constexpr std::array<double, 5> kNoseRowZ{3.5, 6, 9, 15, 15};
constexpr std::array<double, 5> kNoseRowX{-35, -34, -33, -32, -29};

// Between the nose corner and the hood edge, each pair from the hood edge outward; the
// last pair closes on the hood edge's corner.
constexpr std::array<tXYZ, 6> kFrontCorner{{{-29, 30, 15}, {-25, 38, 15}, {-26.5, 30, 22}, {-24.5, 35, 23},
                                            {-24, 30, 29}, {-24, 30, 29}}};

// The greenhouse side: the A-pillar and the triangle under it, the B-pillar, the C-pillar
// along the rear window and a triangle under the quarter window; the side windows stay open.
enum tPillarPoint { kA0, kA1, kA2, kA3, kA4, kB0, kB1, kB2, kB3, kC0, kC1, kC2, kC3, kPillarPoints };
constexpr std::array<tXYZ, kPillarPoints> kPillar{{{35, 30, 36},
                                                   {53, 25, 50.5},
                                                   {57, 25, 50.5},
                                                   {44, 28.62, 40},
                                                   {50, 30, 36},
                                                   {78, 30, 36},
                                                   {75, 25, 50.5},
                                                   {81, 25, 50.5},
                                                   {84, 30, 36},
                                                   {130, 30, 36},
                                                   {90, 25, 50.5},
                                                   {100, 27.59, 43},
                                                   {112, 30, 36}}};

// Side sections from the belt line down: belt, ledge, shoulder (the fender edge), bottom.
using tSideSection = std::array<tXYZ, 4>;
constexpr std::array<tSideSection, 2> kDoor{{
    {{{50, 30, 36}, {50, 33, 36}, {50, 36, 32}, {50, 36, 4}}},
    {{{78, 30, 36}, {78, 33, 36}, {78, 36, 32}, {78, 36, 4}}},
}};
// From the door forward; over the arch (X 16, 0, -16) the bottom point is the arch's end.
constexpr std::array<tSideSection, 7> kFrontFender{{
    {{{50, 30, 36}, {50, 33, 36}, {50, 36, 32}, {50, 36, 4}}},
    {{{35, 30, 36}, {35, 34, 35.5}, {35, 37.5, 32}, {35, 37.5, 4}}},
    {{{16, 30, 36}, {16, 35, 35}, {16, 39, 32}, {16, 39, 17}}},
    {{{0, 30, 36}, {0, 35, 35}, {0, 39, 32}, {0, 39, 30}}},
    {{{-16, 30, 33}, {-16, 34.5, 32}, {-16, 39, 29}, {-16, 39, 14}}},
    {{{-22, 30, 30.5}, {-22, 33.5, 29}, {-22, 38.5, 22}, {-22, 38.5, 4}}},
    {{{-24, 30, 29}, {-24.5, 35, 23}, {-25, 38, 15}, {-25, 38, 3.5}}},
}};
// From the door back; the last section turns in to the tail at Y 30.
constexpr std::array<tSideSection, 5> kRearQuarter{{
    {{{78, 30, 36}, {78, 33, 36}, {78, 36, 32}, {78, 36, 4}}},
    {{{84, 30, 36}, {84, 33, 36}, {84, 36, 32}, {84, 36, 4}}},
    {{{94, 30, 36}, {94, 33, 36}, {94, 36, 32}, {94, 36, 17}}},
    {{{126, 30, 36}, {126, 33, 36}, {126, 36, 32}, {126, 36, 17}}},
    {{{155, 30, 36}, {160, 30, 20}, {160, 30, 15}, {160, 30, 10}}},
}};

// Wheel-arch skirts: pairs at X = arch centre + 4k, k = -4 .. 4, from the fender edge
// down to the arch.
struct tArch {
  double CentreX, Y;
  std::array<double, 9> EdgeZ, ArchZ;
};
constexpr tArch kFrontArch{
    0, 39, {29, 29.75, 30.5, 31.25, 32, 32, 32, 32, 32}, {14, 23.2, 26.55, 28.6, 30, 29.35, 28.05, 25.45, 17}};
constexpr tArch kRearArch{
    110, 36, {32, 32, 32, 32, 32, 32, 32, 32, 32}, {17, 25.45, 28.05, 29.35, 30, 29.35, 28.05, 25.45, 17}};

constexpr std::int32_t kArchPairs = 9;
constexpr std::int32_t kFenderSections = 7, kQuarterSections = 5;

class tLayout {
public:
  tLayout(double scale, double xShift) : scale_(scale), xShift_(xShift) { points_.reserve(kStockCarBodyLastPoint + 1); }

  void Add(double x, double y, double z) { points_.push_back({x * scale_ - xShift_, y * scale_, z * scale_, 0}); }
  void Add(const tXYZ& p, double side) { Add(p.X, side * p.Y, p.Z); }
  template <std::size_t N>
  void AddSections(const std::array<tSideSection, N>& sections, double side) {
    for (const tSideSection& s : sections)
      for (const tXYZ& p : s) Add(p, side);
  }
  void AddArch(const tArch& arch, double side) {
    for (std::size_t k = 0; k < arch.EdgeZ.size(); ++k) {
      const double x = arch.CentreX + 4.0 * (static_cast<double>(k) - 4.0);
      Add(x, side * arch.Y, arch.EdgeZ[k]);
      Add(x, side * arch.Y, arch.ArchZ[k]);
    }
  }
  const std::vector<t3Dpoint>& Points() const { return points_; }

private:
  double scale_, xShift_;
  std::vector<t3Dpoint> points_;
};

// Points 3 onward, in index order.
std::vector<t3Dpoint> BodyLayout(double scale, double xShift) {
  tLayout t(scale, xShift);
  for (std::size_t r = 0; r < kNoseRowZ.size(); ++r) {
    const double x = kNoseRowX[r], z = kNoseRowZ[r];
    t.Add(-25, 38, z);
    for (const double y : {30.0, 12.0, -12.0, -30.0}) t.Add(x, y, z);
    t.Add(-25, -38, z);
  }
  for (const tTopSection& s : kTopSections) {
    const double outer = s.Roof ? 25.0 : 30.0, inner = outer / 3.0;
    t.Add(s.X, outer, s.Outer);
    t.Add(s.X, inner, s.Inner);
    t.Add(s.X, -inner, s.Inner);
    t.Add(s.X, -outer, s.Outer);
  }
  for (const double side : {1.0, -1.0})
    for (const tXYZ& p : kFrontCorner) t.Add(p, side);
  for (const double side : {1.0, -1.0})
    for (const tXYZ& p : kPillar) t.Add(p, side);
  for (const double side : {1.0, -1.0}) t.AddSections(kDoor, side);
  for (const double side : {1.0, -1.0}) {
    t.AddSections(kFrontFender, side);
    t.AddArch(kFrontArch, side);
  }
  for (const double side : {1.0, -1.0}) {
    t.AddSections(kRearQuarter, side);
    t.AddArch(kRearArch, side);
  }
  return t.Points();
}

// Appends the panels of one placed shell. Each panel's inner point is its first corner
// moved by the offset given (inches along the vehicle axes: it only shows the inside).
class tBodyPanels {
public:
  tBodyPanels(const std::vector<t3Dpoint>& points, const t3Dpart& part, std::int32_t bodyColor,
              std::int32_t detail, t3DsurfaceDraw& store)
      : p_(points), bodyColor_(bodyColor), detail_(detail), store_(store) {
    panel_.Centre = {0.0, 0.0, 0.0, 0};
    panel_.DrawOption = kDrawAlways;
    panel_.IDsurface = part.GetPartName();
  }

  std::int32_t Body() const { return bodyColor_; }

  // Options of the panels that follow.
  tBodyPanels& Colors(std::int32_t color1, std::int32_t color2 = kOlive) {
    panel_.Color1 = color1, panel_.Color2 = color2;
    return *this;
  }
  tBodyPanels& Subdivided(bool on) {
    subdivided_ = on;
    return *this;
  }
  tBodyPanels& PlanePoint(bool on) {
    panel_.ComputePlanePoint = on;
    return *this;
  }

  void Quad(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, const t3Dpoint& offset) {
    panel_.Corners = {At(a), At(b), At(c), At(d)};
    panel_.Inner = At(a) + offset;
    if (subdivided_ && detail_ >= 1)
      store_.DefineMultiElement(panel_, 2 * detail_, 2 * detail_);
    else
      store_.DefineElement(panel_);
  }
  // The band between points j and j + 1 of sections k and k + 1, sections of `width`
  // points from index `first`.
  void Band(std::int32_t first, std::int32_t width, std::int32_t k, std::int32_t j, const t3Dpoint& offset) {
    const auto s = [&](std::int32_t section, std::int32_t point) { return first + width * section + point; };
    Quad(s(k, j), s(k, j + 1), s(k + 1, j + 1), s(k + 1, j), offset);
  }
  // The three bands of a top-line section pair.
  void TopPair(std::int32_t k, const t3Dpoint& offset) {
    for (std::int32_t j = 0; j < 3; ++j) Band(kTopLine, 4, k, j, offset);
  }

private:
  const t3Dpoint& At(std::int32_t n) const { return p_[static_cast<std::size_t>(n)]; }

  const std::vector<t3Dpoint>& p_;
  std::int32_t bodyColor_, detail_;
  t3DsurfaceDraw& store_;
  t3DpanelDefinition panel_;
  bool subdivided_ = false;
};

void Nose(tBodyPanels& panels) {
  panels.Subdivided(false).PlanePoint(true);
  for (std::int32_t band = 0; band < 3; ++band)
    for (std::int32_t column = 0; column < 5; ++column) {
      panels.Colors(band == 1 && column == 2 ? kBlack : panels.Body());
      const double y = column < 2 ? -5.0 : column == 2 ? 0.0 : 5.0;
      panels.Band(kNose, 6, band, column, {5, y, 0});
    }
  panels.Colors(kMaroon);
  constexpr std::array<t3Dpoint, 5> kTopOffsets{{{0, -5, -5}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 5, -5}}};
  for (std::int32_t column = 0; column < 5; ++column)
    panels.Band(kNose, 6, 3, column, kTopOffsets[static_cast<std::size_t>(column)]);
}

void TopLine(tBodyPanels& panels) {
  panels.Colors(panels.Body()).Subdivided(false);
  panels.TopPair(kHoodFront, {5, 0, 0});
  panels.TopPair(kHoodFront + 1, {5, 0, -5});
  panels.Subdivided(true);
  for (std::int32_t k = kHood; k < kHood + 3; ++k) panels.TopPair(k, {0, 0, -5});
  panels.Colors(kSilver).TopPair(kWindshield, {5, 0, -5});
  panels.Colors(panels.Body()).TopPair(kRoof, {0, 0, -5});
  panels.Colors(kSilver).TopPair(kRearWindow, {-3, 0, -5});
  panels.Colors(panels.Body()).Subdivided(false).TopPair(kTrunk, {0, 0, -5});
  panels.Colors(kYellow, kMaroon).TopPair(kSpoiler, {0, 0, -5});
  panels.Colors(panels.Body()).Subdivided(true);
  for (std::int32_t k = kTail; k < kTail + 4; ++k) panels.TopPair(k, {-5, 0, 0});
  panels.Subdivided(false);
  // The tail's sides: the outer points of its last four sections.
  const auto outer = [](std::int32_t k, std::int32_t j) { return kTopLine + 4 * k + j; };
  for (const std::int32_t j : {0, 3})
    panels.Quad(outer(kTail + 1, j), outer(kTail + 2, j), outer(kTail + 3, j), outer(kTail + 4, j),
                {0, j == 0 ? -5.0 : 5.0, 0});
}

void Sides(tBodyPanels& panels) {
  constexpr std::array<double, 2> kInward{-5.0, 5.0};  // right, left
  panels.Colors(panels.Body()).Subdivided(false).PlanePoint(false);
  for (std::size_t s = 0; s < 2; ++s) {
    const std::int32_t c = kFrontCorners + 6 * static_cast<std::int32_t>(s);
    panels.Quad(c, c + 1, c + 3, c + 2, {2, kInward[s], 0});
    panels.Quad(c + 2, c + 3, c + 5, c + 4, {2, kInward[s], 0});
  }
  panels.PlanePoint(true).Colors(panels.Body(), kMaroon);
  for (std::size_t s = 0; s < 2; ++s) {
    const std::int32_t p = kPillars + kPillarPoints * static_cast<std::int32_t>(s);
    const t3Dpoint in{0, kInward[s], 0};
    panels.Quad(p + kA0, p + kA1, p + kA2, p + kA3, in);
    panels.Quad(p + kA0, p + kA3, p + kA4, p + kA0, in);
    panels.Quad(p + kB0, p + kB1, p + kB2, p + kB3, in);
    panels.Quad(p + kC0, p + kC1, p + kC2, p + kC3, in);
    panels.Quad(p + kB3, p + kC2, p + kC3, p + kB3, in);
  }
  panels.Colors(panels.Body()).Subdivided(true);
  for (std::size_t s = 0; s < 2; ++s)
    for (std::int32_t j = 0; j < 3; ++j)
      panels.Band(kDoors + 8 * static_cast<std::int32_t>(s), 4, 0, j, {0, kInward[s], 0});
  panels.Subdivided(false);
}

// The skirt panels between the arch pairs that follow a group's sections.
void ArchSkirt(tBodyPanels& panels, std::int32_t first, const t3Dpoint& inward) {
  for (std::int32_t k = 0; k + 1 < kArchPairs; ++k)
    panels.Quad(first + 2 * k, first + 2 * k + 2, first + 2 * k + 3, first + 2 * k + 1, inward);
}

void Fenders(tBodyPanels& panels) {
  constexpr std::array<std::int32_t, 2> kFender{kFrontFenderR, kFrontFenderL};
  constexpr std::array<std::int32_t, 2> kQuarter{kRearQuarterR, kRearQuarterL};
  constexpr std::array<double, 2> kInward{-5.0, 5.0};
  for (std::size_t s = 0; s < 2; ++s) {
    const t3Dpoint in{0, kInward[s], 0};
    for (std::int32_t k = 0; k + 1 < kFenderSections; ++k)
      for (std::int32_t j = 0; j < 3; ++j) {
        // The arch skirt takes the place of the lower band over the front wheel.
        if (j == 2 && (k == 2 || k == 3)) continue;
        panels.Band(kFender[s], 4, k, j, j == 0 ? t3Dpoint{0, kInward[s], -5} : in);
      }
    ArchSkirt(panels, kFender[s] + 4 * kFenderSections, in);
  }
  for (std::size_t s = 0; s < 2; ++s) {
    const t3Dpoint in{0, kInward[s], 0};
    for (std::int32_t k = 0; k + 1 < kQuarterSections; ++k)
      for (std::int32_t j = 0; j < 3; ++j) {
        if (j == 2 && k == 2) continue;  // over the rear wheel
        panels.Band(kQuarter[s], 4, k, j, in);
      }
    ArchSkirt(panels, kQuarter[s] + 4 * kQuarterSections, in);
  }
}

}  // namespace

bool CreateStockCarBody(std::unique_ptr<t3Dpart>& part, double xShift, tShellUnits units) {
  if (!std::isfinite(xShift)) {
    if (part) part->Done();
    part.reset();
    platform::ShowMessage("O_3surface  CreateStockCarBody has X shift " + RealToText10(xShift) +
                          platform::kLineBreak + "The body is left out.");
    return false;
  }
  // The table is in inches: a file in millimetres would have a toy under its car.
  const double scale = LengthsPerInch(units);
  RemakeShellPart(part, "Stock Car Body", -1, kStockCarBodyLastPoint);
  std::int32_t n = kShellReferencePoints;
  for (const t3Dpoint& p : BodyLayout(scale, xShift)) part->DefineLocalPoint(n++, p.X, p.Y, p.Z);
  return true;
}

void CreateSurfaceStockCarBody(std::int32_t bodyColor, std::int32_t DetailLevel, const t3Dpart* part,
                               t3DsurfaceDraw& store) {
  std::vector<t3Dpoint> points;
  if (!ReadShellPoints(part, kStockCarBodyLastPoint, "CreateSurfaceStockCarBody", "body", points)) return;
  tBodyPanels panels(points, *part, bodyColor, DetailLevel, store);
  Nose(panels);
  TopLine(panels);
  Sides(panels);
  Fenders(panels);
}
