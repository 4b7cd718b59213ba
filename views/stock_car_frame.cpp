// The stock-car frame and roll cage: its points and lines, and the tubes drawn on them.

#include "views/stock_car_frame.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/decorative_solids.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_problems.h"

namespace {

struct tXYZ {
  double X, Y, Z;
};

// The point on the straight line from a to b at the fraction t of the way.
constexpr tXYZ Between(const tXYZ& a, const tXYZ& b, double t) {
  return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z)};
}

// Right frame points 3 to 27; 28 to 52 are their left twins.
constexpr std::array<tXYZ, 25> kFrame{{{23, 28.5, 8},   {88, 28.5, 8},   {23, 15.5, 8},   {88, 19.5, 8},
                                       {32.1, 28.5, 8}, {23, 19.4, 8},   {81.7, 28.5, 8}, {88, 22.2, 8},
                                       {60, 28.5, 8},   {60, 9.5, 8},    {60, 4.75, 6},   {60, 0, 6},
                                       {5, 15.5, 20},   {-5, 15.5, 20},  {-25, 15.5, 12}, {-25, 0, 12},
                                       {0, 15.5, 20},   {0, 7.75, 10},   {0, 0, 10},      {100, 19.5, 24},
                                       {120, 19.5, 24}, {135, 19.5, 12}, {154, 19.5, 12}, {154, 0, 12},
                                       {100, 0, 24}}};
// Lines 0 to 19 by point number: side rail; front and rear cross and corner gussets; front
// rail over the axle and its cross; the cross under the front axle; the rear rail's
// kick-up and its cross; the cross at X 100 and the centre cross at X 60.
constexpr std::array<std::pair<int, int>, 20> kFrameLines{{{3, 4},   {3, 5},   {4, 6},   {7, 8},   {9, 10},
                                                           {5, 15},  {15, 16}, {16, 17}, {17, 18}, {19, 20},
                                                           {20, 21}, {6, 22},  {22, 23}, {23, 24}, {24, 25},
                                                           {25, 26}, {22, 27}, {11, 12}, {12, 13}, {13, 14}}};

// The cage. Right points (their left twins follow them), then the points on the centre line.
enum tCagePoint {
  kLeg8, kLeg24, kLeg33, kLeg50, kTop, kRoofSide, kRoofCorner,  // main hoop at X 82 and the roof
  kHoopFoot, kHoop33, kHoop40,                                  // front hoop at X 38
  kDoorUp1, kDoorUp2, kDoorUp3, kDoorUp4,                       // upper door bar at Z 33
  kDoorLow0, kDoorLow1, kDoorLow2, kDoorLow3, kDoorLow4, kDoorLow5,  // lower door bar at Z 11
  kDown18, kDown30, kDown15,                                    // front down bar
  kRearFoot, kRearBend, kRear24, kRearPost,                     // rear down bar and its braces
  kStay,                                                        // rear stays at X 100
  kCageSide                                                     // points a side
};
enum tCentrePoint { kTopMid, kMid33, kMid24, kRoofMid, kDashMid, kRearMid24, kRearMid12, kJoinMid, kCentrePoints };

constexpr tXYZ kLegFoot{82, 28.5, 8}, kLegTop{82, 22, 50};
constexpr tXYZ kHoopAt33{38, 28.5, 33}, kHoopTop{58, 22, 50};
constexpr tXYZ kDownAt30{-6, 15.5, 30};
// The door bars' stations, a quarter of the way apart from the front hoop's middle to the main hoop.
constexpr double kDoorFirst = 38 + (58 - 38) * 7.0 / 17.0;
constexpr double DoorStation(int k) { return kDoorFirst + k * (82 - kDoorFirst) / 4.0; }

constexpr std::array<tXYZ, kCageSide> kCage{{
    kLegFoot, Between(kLegFoot, kLegTop, 16.0 / 42.0), Between(kLegFoot, kLegTop, 25.0 / 42.0), kLegTop,
    {82, 19.5, 50}, {58, 22, 50}, {53, 18, 50},
    {38, 28.5, 8}, kHoopAt33, Between(kHoopAt33, kHoopTop, 7.0 / 17.0),
    {DoorStation(0), 31.5, 33}, {DoorStation(1), 31.5, 33}, {DoorStation(2), 31.5, 33}, {DoorStation(3), 31.5, 33},
    {38, 28.5, 11}, {DoorStation(0), 31.5, 11}, {DoorStation(1), 31.5, 11}, {DoorStation(2), 31.5, 11},
    {DoorStation(3), 31.5, 11}, {82, 28.5, 11},
    Between(kHoopAt33, kDownAt30, 20.0 / 44.0), kDownAt30, {-20, 15.5, 15},
    // The rear down bar bends where its upper brace meets it, at Z 24 on the line toward
    // the frame's kick-up at X 135, so that no brace ends in the air.
    {150, 19.5, 12}, {82 + (135 - 82) * 26.0 / 38.0, 19.5, 24}, {154, 19.5, 24}, {154, 19.5, 12},
    {100, 19.5, 24},
}};
constexpr std::array<tXYZ, kCentrePoints> kCentre{
    {{82, 0, 50}, {82, 0, 33}, {82, 0, 24}, {53, 0, 50}, {38, 0, 33}, {154, 0, 24}, {154, 0, 12}, {-6, 0, 30}}};

constexpr std::int32_t kCageRight = 53, kCageLeft = kCageRight + kCageSide;
constexpr std::int32_t kCageCentre = kCageLeft + kCageSide, kDiagonalFoot = kCageCentre + kCentrePoints;

// A cage point of one side (+1 right, -1 left) or of the centre line.
constexpr std::int32_t Side(tCagePoint p, int side) { return (side > 0 ? kCageRight : kCageLeft) + p; }
constexpr std::int32_t Centre(tCentrePoint p) { return kCageCentre + p; }

// The cage members of one side, as the right side has them.
std::vector<std::pair<std::int32_t, std::int32_t>> SideMembers(int s) {
  const auto P = [s](tCagePoint p) { return Side(p, s); };
  const auto C = [](tCentrePoint p) { return Centre(p); };
  return {
      {P(kLeg8), P(kLeg24)},        {P(kLeg24), P(kLeg33)},       {P(kLeg33), P(kLeg50)},  // main hoop leg
      {P(kLeg50), P(kTop)},         {P(kTop), C(kTopMid)},                                 // top bar
      {P(kLeg33), C(kMid33)},       {P(kLeg24), C(kMid24)},                                // cross bars
      {P(kLeg50), P(kRoofSide)},    {P(kRoofSide), P(kRoofCorner)}, {P(kRoofCorner), C(kRoofMid)},
      {P(kHoopFoot), P(kHoop33)},   {P(kHoop33), P(kHoop40)},     {P(kHoop40), P(kRoofSide)},  // front hoop
      {P(kHoop33), C(kDashMid)},                                                           // dash bar
      {P(kHoop33), P(kDoorUp1)},    {P(kDoorUp1), P(kDoorUp2)},   {P(kDoorUp2), P(kDoorUp3)},
      {P(kDoorUp3), P(kDoorUp4)},   {P(kDoorUp4), P(kLeg33)},                              // upper door bar
      {P(kDoorLow0), P(kDoorLow1)}, {P(kDoorLow1), P(kDoorLow2)}, {P(kDoorLow2), P(kDoorLow3)},
      {P(kDoorLow3), P(kDoorLow4)}, {P(kDoorLow4), P(kDoorLow5)},                          // lower door bar
      {P(kDoorUp2), P(kDoorLow2)},  {P(kDoorUp3), P(kDoorLow3)},  {P(kHoop40), P(kDoorUp1)},
      {P(kHoop33), P(kDown18)},     {P(kDown18), P(kDown30)},     {P(kDown30), P(kDown15)},  // front down bar
      {Side(kHoop33, -s), P(kDown18)},                                                     // crossing it
      {P(kTop), P(kRearBend)},      {P(kRearBend), P(kRearFoot)},                          // rear down bar
      {P(kRearBend), P(kRear24)},   {P(kRear24), C(kRearMid24)},  {P(kRear24), P(kRearPost)},
      {C(kMid33), P(kStay)},        {P(kLeg33), P(kStay)},                                 // rear stays
  };
}

void DefinePoint(t3Dpart& part, std::int32_t n, const tXYZ& p, double side, double scale, double xShift) {
  part.DefineLocalPoint(n, p.X * scale - xShift, side * p.Y * scale, p.Z * scale);
}

// Groups of frame lines: the right lines (the left ones are 20 further), section and end
// extension in inches.
struct tRailGroup {
  const char* Right;
  const char* Left;
  std::int32_t First, Last;
  double D1, D2, E;
};
constexpr std::array<tRailGroup, 6> kRails{{{"Frame01", "Frame11", 0, 0, 3, 4, 1},
                                            {"Frame02", "Frame12", 1, 4, 2, 4, 1},
                                            {"Frame03", "Frame13", 5, 8, 2, 3, 1},
                                            {"Frame04", "Frame14", 9, 10, 2, 2, 0.5},
                                            {"Frame05", "Frame15", 11, 15, 2, 3, 1},
                                            {"Frame06", "Frame16", 16, 19, 2, 2, 0.5}}};
constexpr std::int32_t kLeftFrameLines = 20;

}  // namespace

bool CreateStockCarFrame(std::int32_t Vehicle, std::unique_ptr<t3Dpart>& part, double xShift, tShellUnits units) {
  if (!std::isfinite(xShift)) {
    if (part) part->Done();
    part.reset();
    platform::ShowMessage("O_3surface  CreateStockCarFrame has X shift " + RealToText10(xShift) +
                          platform::kLineBreak + "The frame is left out.");
    return false;
  }
  const double scale = LengthsPerInch(units);
  RemakeShellPart(part, "StockCarFrame", kStockCarFrameLastLine, kStockCarFrameLastPoint);
  t3Dpart& frame = *part;
  std::int32_t n = kShellReferencePoints;
  for (const double side : {1.0, -1.0})
    for (const tXYZ& p : kFrame) DefinePoint(frame, n++, p, side, scale, xShift);
  for (const double side : {1.0, -1.0})
    for (const tXYZ& p : kCage) DefinePoint(frame, n++, p, side, scale, xShift);
  for (const tXYZ& p : kCentre) DefinePoint(frame, n++, p, 1.0, scale, xShift);
  // The three side diagonals run on the passenger's side: the right one, unless the car
  // is driven from the right.
  const int passenger = Vehicle == kVehicleSedanRightHandDrive ? -1 : 1;
  DefinePoint(frame, n, {60, 9.5, 8}, passenger, scale, xShift);

  for (const int offset : {0, kStockCarFrameMirror})
    for (const auto& [a, b] : kFrameLines) frame.DefineLine(a + offset, b + offset);
  const auto members = [&frame](const std::vector<std::pair<std::int32_t, std::int32_t>>& lines) {
    for (const auto& [a, b] : lines) frame.DefineLine(a, b);
  };
  members(SideMembers(1));
  members({{Centre(kTopMid), Centre(kRoofMid)},
           {Centre(kRoofMid), Centre(kDashMid)},
           {Centre(kJoinMid), Side(kDown30, 1)},
           {Side(kDown18, passenger), Centre(kMid33)}});
  members(SideMembers(-1));
  members({{Centre(kRearMid24), Centre(kRearMid12)},
           {Centre(kJoinMid), Side(kDown30, -1)},
           {Side(kRoofSide, passenger), kDiagonalFoot},
           {Side(kLeg50, -passenger), Side(kLeg24, passenger)}});
  return true;
}

void CreateSurfaceStockCarFrame(const tStockCarFrameSurface& surface, const t3Dpart* part, t3DsurfaceDraw& store) {
  std::vector<t3Dpoint> points;
  if (!surface.Frame && !surface.Cage) return;
  if (!ReadShellPoints(part, kDiagonalFoot, "CreateSurfaceStockCarFrame", "frame", points)) return;
  if (part->GetNumberLines() < kStockCarFrameLastLine) {
    SayShapeProblem("O_3surface  CreateSurfaceStockCarFrame  " + part->GetPartName() + " has lines to " +
                    std::to_string(part->GetNumberLines()) + platform::kLineBreak + "The frame is left out.");
    return;
  }
  const double e = LengthsPerInch(surface.Units);
  tLineSurface line;
  if (surface.Frame) {
    line.SurfaceType = kSurfaceBox;
    line.PartKind = kPartKindFrame;
    line.DetailLevel = surface.DetailLevel;
    line.Color1 = line.Color2 = surface.FrameColor;
    for (const tRailGroup& g : kRails) {
      line.D1 = g.D1 * e, line.D2 = g.D2 * e, line.Extension = g.E * e;
      line.Label = g.Right;
      GenerateSurfaceFromLine(part, g.First, g.Last, line, store);
      line.Label = g.Left;
      GenerateSurfaceFromLine(part, g.First + kLeftFrameLines, g.Last + kLeftFrameLines, line, store);
    }
  }
  if (!surface.Cage) return;
  if (!(surface.CageTubeDiameter > 0.0) || !std::isfinite(surface.CageTubeDiameter)) {
    SayShapeProblem("O_3surface  CreateSurfaceStockCarFrame has cage tube diameter " +
                    RealToText10(surface.CageTubeDiameter) + platform::kLineBreak + "The roll cage is left out.");
    return;
  }
  line = tLineSurface{};
  line.SurfaceType = kSurfaceTube;
  line.PartKind = kPartKindFrame;
  line.D1 = line.D2 = surface.CageTubeDiameter;
  line.DetailLevel = surface.DetailLevel > 1 ? surface.DetailLevel - 1 : surface.DetailLevel;
  line.Color1 = line.Color2 = surface.CageColor;
  line.Label = "Frame21";
  GenerateSurfaceFromLine(part, kStockCarCageFirstLine, 82, line, store);
  line.Label = "Frame22";
  GenerateSurfaceFromLine(part, 82, kStockCarFrameLastLine, line, store);
}
