#pragma once
// What one fixture computation shares between its steps (the coordinate conversions, the
// arm measurements, the wire model and the report): the record and side it works on, the
// fixture point set, the hub wire model, the settings kept from the conversion and the
// report's grid. It lives for one call of Edit_Fixture_Data.

#include <array>
#include <string>
#include <vector>

#include "body/values_store.h"  // kNoValue
#include "core/one_based.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_computation.h"

namespace platform {
class Canvas;
}

// Slots of the fixture point set.
enum : int {
  kSlotE = 1,
  kSlotB = 2,
  kSlotS = 3,
  kSlotWheel = 4,
  kSlotMarker = 5,
  kSlotSettings = 7,
  kSlotCarE = 8,
  kSlotCarB = 9,
  kSlotCarS = 10,
  kSlotGround = 11,
  kSlotD = 13,
  kSlotF = 14,
  kSlotUpperArm = 15,
  kSlotA = 16,
  kSlotC = 17,
  kSlotLowerArm = 18,
  kSlotT = 19
};
inline constexpr int kWirePoints = 154;

// The report's grid in pixels (W and H are the width and height less one).
struct tFixtureGrid {
  int W = 0, H = 0, LINE = 0, HEADER = 0, COLW = 0, HALFW = 0, MID = 0, QY = 0, SCALE = 1;
  int PlanX = 0, PlanY = 0, RearX = 0, RearY = 0, SideX = 0, SideY = 0;
  bool TwoPanel = true;  // the fixture coordinates sit in the header band's right half
};

// The frame of the fixture: origin in car coordinates and the turns taken out.
struct tFixtureFrame {
  t3Dpoint Origin;
  double Camber = 0.0, Toe = 0.0, Lbj = 0.0;  // c, working toe h, lower-ball-joint angle, degrees
};

struct tFixtureContext {
  tFixtureContext(TSuspensionGeometryRecord& rec, int sideX, bool originalCall, const tFixtureSettings& settings,
                  const std::string& caller, std::vector<std::string>& listing)
      : Rec(rec),
        Side(sideX >= 2 ? 2 : 1),
        SideX(sideX),
        OriginalCall(originalCall),
        Settings(settings),
        Caller(caller),
        Listing(listing) {}

  TSuspensionGeometryRecord& Rec;
  int Side = 1;  // 1 right, 2 left
  int SideX = 0;
  bool OriginalCall = false;
  const tFixtureSettings& Settings;
  std::string Caller;
  std::vector<std::string>& Listing;

  OneBased<tFixtureSlot, 19> Slots{};
  OneBased<t3Dpoint, kWirePoints> Wire{};
  // Kept from the conversion into the fixture frame.
  double Offset = 0.0, Spacer = 0.0, RimWidth = 0.0, Radius = 0.0, HeightBase = 0.0;
  tFixtureFrame Frame;
  std::array<double, 6> ArmReferences{};  // FIX_Extra 3 to 8 of the side
  tFixtureArm Upper, Lower;
  double UpperLeg1 = 0.0, UpperLeg2 = 0.0, LowerLeg1 = 0.0, LowerLeg2 = 0.0, TieRodLength = 0.0;
  double CasterAngle = 0.0;

  // The report's grid and drawing surface; null when nothing is drawn.
  platform::Canvas* Canvas = nullptr;
  tFixtureGrid Grid;
  bool HaveGrid = false;
};

// The record's values of one side (1 right, 2 left).
double& SideTrack(TSuspensionGeometryRecord& r, int side);
double& SideTireDiameter(TSuspensionGeometryRecord& r, int side);
double& SideRimWidth(TSuspensionGeometryRecord& r, int side);
double& SideCamber(TSuspensionGeometryRecord& r, int side);
double& SideToe(TSuspensionGeometryRecord& r, int side);
double& SideLbj(TSuspensionGeometryRecord& r, int side);
double& SideOffset(TSuspensionGeometryRecord& r, int side);
double& SideSpacer(TSuspensionGeometryRecord& r, int side);
// Fixture extra value j (1 to 12) of the side: the record keeps six to a row.
double& FixExtra(TSuspensionGeometryRecord& r, int side, int j);
// The record's point n (0 to 99) of the side: its left twin on the left.
tGeoPoint& SidePoint(TSuspensionGeometryRecord& r, int side, int n);

t3Dpoint ToPoint(const tFixtureSlot& slot);
t3Dpoint ToPoint(const tGeoPoint& p);
void SetSlot(tFixtureSlot& slot, const t3Dpoint& p);
// Car to fixture frame and back: the origin taken off, then the lower-ball-joint angle,
// camber and toe turned out (and the reverse).
t3Dpoint CarToFixture(const tFixtureFrame& frame, t3Dpoint p);
t3Dpoint FixtureToCar(const tFixtureFrame& frame, t3Dpoint p);
// Places the fixture's origin for the frame's turns: the hub face, which lies out from the
// wheel centre by the offset less the spacer along the spindle. The wheel centre sits at
// track / 2 + sin(camber) x height base, at the height base (the tire radius, or the
// ground when the fixture turns about the ground).
void PlaceFixtureOrigin(tFixtureFrame& frame, double foreAft, double halfTrack, double heightBase, double offset,
                        double spacer);
// Three coordinates joined by two blanks, each in the 10-character format.
std::string FixtureListingPoint(const t3Dpoint& p);

// The steps of a run (fixture_coordinates.cpp).
void Convert_Vemo_to_Fix(tFixtureContext& run);
void ApplyFixtureToCar(tFixtureContext& run, OneBasedTable<tGeoPoint, 2, 4>& kept);
void VerifyFix(tFixtureContext& run, const OneBasedTable<tGeoPoint, 2, 4>& kept);
void Convert_Fix_to_Vemo(tFixtureContext& run);
// One value of the fixture panel's rows, written on the report's canvas.
void NewPanel(tFixtureContext& run, int Ncol, int Nrow, const std::string& label, double value);

// The report (fixture_report.cpp): one pass, the shadow pass first.
void DrawFixtureReport(tFixtureContext& run, bool shadowPass, double& CasterValue);
