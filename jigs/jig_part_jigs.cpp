#include "jigs/jig_part_jigs.h"

#include <array>
#include <cstddef>

#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using jig_vector::NotSet;
using R = TSuspensionGeometryRecord;

namespace {

// Attachment codes of the parts that carry auxiliary points.
constexpr int kCodeHub = 1, kCodeUpper = 2, kCodeLower = 3, kCodePivot = 4, kCodeRearLinks = 8, kCodeRearAxle = 9;
// Frame axes (1 X, 2 Y, 3 Z; 0 chosen by the frame) and X-offset modes.
constexpr tJigAxes kAxesXY{1, 2}, kAxesYZ{2, 3}, kAxesZY{3, 2}, kAxesChosen{0, 0};
constexpr int kOffsetNone = 0, kOffsetTargetX = 2, kOffsetTargetXorZ = 3;

// The auxiliary points of the arms, in slot order: spring, shock, potentiometer,
// anti-roll bar, third spring, push-pull rod.
constexpr std::array<int, 6> kAuxPoints{28, 62, 64, 36, 40, 32};

bool Left(int side) { return side > 1; }

// Design point n of the side in the record's stored form (left points mirrored).
t3Dpoint Stored(const R& g, int n, bool left) {
  const int number = left ? LeftTwin(n) : n;
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(number)];
  return {p.X, p.Y, p.Z, number};
}
// The same in true vehicle coordinates.
t3Dpoint Vehicle(const R& g, int n, bool left) {
  t3Dpoint p = Stored(g, n, left);
  if (left) p.Y = -p.Y;
  return p;
}

std::array<t3Dpoint, 6> AuxOfSide(const R& g, bool left) {
  std::array<t3Dpoint, 6> aux;
  for (std::size_t i = 0; i < aux.size(); ++i) aux[i] = Stored(g, kAuxPoints[i], left);
  return aux;
}
// The record has no attachment code of the third spring: its slot is carried by no part.
std::array<int, 6> AttachCodes(const R& g) {
  return {g.Attach_Spring, g.Attach_Shock, g.Attach_Poten, g.Attach_Swaybar, 0, g.Attach_Push_Pull};
}
std::array<bool, 6> AuxPresent(const R& g) {
  return {g.Want_Spring, g.Want_Shock, g.Want_Data_Pot, g.Want_Swaybar, g.Want_Third_Spring, g.Want_Shock_Pivot};
}

// A slot made ready: initialised (and flagged) only when it does not exist yet. A slot
// made here whose points then define no frame is taken back, so that no jig without a
// frame stands flagged (the frame says why).
struct tArmSlot {
  tJigAarmData& jig;
  bool& have;
  bool fresh;
};
tArmSlot Slot(R& g, tJigAarmData R::*jig, bool R::*have, const std::string& description, bool left) {
  const bool fresh = !(g.*have);
  if (fresh) {
    Init(g.*jig, description, g.Metric_Units, left);
    g.*have = true;
  }
  return {g.*jig, g.*have, fresh};
}
bool Placed(tArmSlot& slot, bool framed) {
  if (!framed && slot.fresh) slot.have = false;
  return framed;
}

// How one arm jig is made from the record: steps 3 to 8 of every arm jig, once its slot
// is ready.
struct tArmJig {
  tAarmBodyPoints points;
  tJigAxes axes;
  int xoffsetMode = kOffsetNone;
  std::array<const char*, 3> names{"A", "B", "C"};
  bool hasExtra = false;
  tAarmExtraPoints extra{};
  std::array<const char*, 2> extraNames{"", ""};
  bool setAux = true;  // the A-arms refresh their auxiliary points only as baselines
  std::array<t3Dpoint, 6> aux{NotSet(), NotSet(), NotSet(), NotSet(), NotSet(), NotSet()};
  std::array<int, 6> codes{};
  std::array<bool, 6> present{};
  int code = 0;
  tConstrained constrained = tConstrained::Yes;
};

bool PlaceArm(tArmSlot& slot, const tArmJig& arm, const tJigBuild& build) {
  const tInitial initial = build.Baseline ? tInitial::Set : tInitial::Keep;
  tJigAarmData& jig = slot.jig;
  if (!Placed(slot, SetAarmPoints(jig, arm.points, arm.axes, arm.xoffsetMode, initial))) return false;
  if (arm.hasExtra) SetExtraPoints(jig, arm.extra, initial);
  if (arm.setAux) SetAuxPoints(jig, arm.aux, initial);
  ClearMoves(jig);
  SetAuxiliaryFlags(jig, arm.codes, arm.code, arm.present);
  SetPointNames(jig, arm.names[0], arm.names[1], arm.names[2]);
  if (*arm.extraNames[0]) SetExtraPointNames(jig, arm.extraNames[0], arm.extraNames[1]);
  if (!build.Verify) return true;
  return VerifyJigAarm(jig, arm.points, build.ShowVerify ? tJigShow::Show : tJigShow::Quiet, arm.constrained);
}

// An arm that carries the side's six auxiliary points by the record's codes.
tArmJig CarryingArm(const R& g, bool left, tAarmBodyPoints points, tJigAxes axes, int xoffsetMode, int code) {
  tArmJig arm{points, axes, xoffsetMode};
  arm.aux = AuxOfSide(g, left);
  arm.codes = AttachCodes(g);
  arm.present = AuxPresent(g);
  arm.code = code;
  return arm;
}

bool MakeAarm(R& g, int side, const tJigBuild& build, bool upper) {
  const bool left = Left(side);
  const int a = upper ? 4 : 1, b = upper ? 5 : 2, c = upper ? 6 : 3;
  tArmSlot jig =
      upper ? Slot(g, left ? &R::LeftUpperJig : &R::RightUpperJig, left ? &R::Have_LeftUpper : &R::Have_RightUpper,
                   left ? "Upper Left A-arm" : "Upper Right A-arm", left)
            : Slot(g, left ? &R::LeftLowerJig : &R::RightLowerJig, left ? &R::Have_LeftLower : &R::Have_RightLower,
                   left ? "Lower Left A-arm" : "Lower Right A-arm", left);
  tArmJig arm = CarryingArm(g, left, {Stored(g, a, left), Stored(g, b, left), Stored(g, c, left)}, kAxesXY,
                            kOffsetTargetX, upper ? kCodeUpper : kCodeLower);
  if (upper) arm.names = {"D", "E", "F"};
  arm.setAux = build.Baseline;
  // A jig the assembly solves is not held to its old shape.
  const bool constrained =
      upper ? AssembleSettings.AssembleUpperConstrained : AssembleSettings.AssembleLowerConstrained;
  arm.constrained = constrained ? tConstrained::Yes : tConstrained::No;
  return PlaceArm(jig, arm, build);
}

}  // namespace

bool CalculateJigLower(R& g, int side, const tJigBuild& build) { return MakeAarm(g, side, build, false); }
bool CalculateJigUpper(R& g, int side, const tJigBuild& build) { return MakeAarm(g, side, build, true); }

bool CalculateJigUpright(R& g, int side, const tJigBuild& build) {
  const bool left = Left(side);
  bool& have = left ? g.Have_LeftFix : g.Have_RightFix;
  tJigUprightData& jig = left ? g.LeftFix : g.RightFix;
  const bool fresh = !have;
  if (fresh) {
    Init(jig, left ? "Left" : "Right", g.Metric_Units);
    jig.LeftSide = left;
    have = true;
  }
  const tUprightBodyPoints points{Stored(g, 10, left), Stored(g, 11, left), Stored(g, 5, left),
                                  Stored(g, 2, left), Stored(g, 8, left)};
  const tWheelDims dims{left ? g.Wheel_Offset_Unload : g.Wheel_Offset_Loaded,
                        left ? g.Wheel_Spacer_Unload : g.Wheel_Spacer_Loaded,
                        left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded,
                        left ? g.Rim_Width_Unload : g.Rim_Width_Loaded};
  if (!SetUprightPoints(jig, points, kAxesYZ, kOffsetNone, dims)) {
    if (fresh) have = false;
    return false;
  }
  SetOptions(jig, left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded,
             left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded);
  SetExtraPoints(jig, Stored(g, 74, left), Stored(g, 73, left), Stored(g, 7, left), g.FiveLink_Type,
                 g.MacPherson_Type);
  SetAuxPoints(jig, AuxOfSide(g, left), Stored(g, 38, left));
  ClearMoves(jig);
  SetAuxiliaryFlags(jig, AttachCodes(g), kCodeHub, AuxPresent(g), g.Want_Halfshaft);
  if (!build.Verify) return true;
  return VerifyJigUpright(jig, points, dims.WheelOffset, dims.WheelSpacer);
}

bool CalculateJigPushPull(R& g, int side, const tJigBuild& build) {
  const bool left = Left(side);
  tArmSlot jig = Slot(g, left ? &R::LeftPushPullJig : &R::RightPushPullJig,
                           left ? &R::Have_LeftPushPull : &R::Have_RightPushPull,
                           left ? "Left Push-Pull Rod" : "Right Push-Pull Rod", left);
  tArmJig arm = CarryingArm(g, left, {Stored(g, 31, left), Stored(g, 28, left), Stored(g, 32, left)}, kAxesYZ,
                            kOffsetTargetX, kCodePivot);
  arm.names = {"M", "V", "W"};
  arm.hasExtra = true;
  arm.extra = {NotSet(), Stored(g, 29, left), Stored(g, 30, left), false, true, true};
  arm.extraNames = {"P", "Q"};
  return PlaceArm(jig, arm, build);
}

bool CalculateJigBellCrank(R& g, int side, const tJigBuild& build) {
  const bool left = Left(side);
  tArmSlot jig = Slot(g, left ? &R::LeftBellCrankJig : &R::RightBellCrankJig,
                           left ? &R::Have_LeftBellCrank : &R::Have_RightBellCrank,
                           left ? "Left Bell-Crank" : "Right Bell-Crank", left);
  tArmJig arm = CarryingArm(g, left, {Stored(g, 29, left), Stored(g, 31, left), Stored(g, 30, left)}, kAxesChosen,
                            kOffsetTargetXorZ, kCodePivot);
  arm.names = {"P", "M", "Q"};
  arm.hasExtra = true;
  arm.extra = {NotSet(), Stored(g, 32, left), Stored(g, 27, left), false, true, true};
  arm.extraNames = {"W", "U"};
  // The push-pull rod's point is the crank's own M and W, not an auxiliary point.
  arm.aux[5] = NotSet();
  arm.present[5] = false;
  return PlaceArm(jig, arm, build);
}

bool CalculateJigDragLink(R& g, int side, const tJigBuild& build) {
  const bool left = Left(side);
  tArmSlot jig = Slot(g, left ? &R::LeftDragLinkJig : &R::RightDragLinkJig,
                           left ? &R::Have_LeftDragLink : &R::Have_RightDragLink,
                           left ? "Pitman Arm Drag-Link" : "Idler Arm Drag-Link", left);
  tArmJig arm{{Stored(g, 51, left), Stored(g, 53, left), Stored(g, 52, left)}, kAxesZY, kOffsetNone};
  arm.names = {"P", "X", "Q"};
  arm.hasExtra = true;
  arm.extra = {NotSet(), Stored(g, 54, left), Stored(g, 55, left), false, true, true};
  arm.extraNames = {"Y", "Z"};
  arm.code = kCodeHub;
  return PlaceArm(jig, arm, build);
}

void CalculateJigCrossTie(R& g, bool baseline) {
  tArmSlot slot = Slot(g, &R::DragLinkCrossJig, &R::Have_DragLinkCross, "Cross Tie", false);
  // The tie spans both sides: its left points in true coordinates, or a symmetric car's
  // X-L would fall on X-R and the tie would have no frame.
  tArmJig arm{{Vehicle(g, 53, true), Vehicle(g, 54, true), Vehicle(g, 53, false)}, kAxesChosen, kOffsetNone};
  arm.names = {"X-L", "Y-L", "X-R"};
  arm.hasExtra = true;
  arm.extra = {NotSet(), Vehicle(g, 55, true), Vehicle(g, 55, false), false, true, true};
  arm.extraNames = {"Z-L", "Z-R"};
  arm.aux[0] = Stored(g, 54, false);
  arm.code = kCodeHub;
  tJigAarmData& jig = slot.jig;
  if (!PlaceArm(slot, arm, {false, false, baseline})) return;
  SetAux1Name(jig, "Y-R");
  // The tie is expected across the car (Y) and level (Z); another frame is said twice,
  // as the jig's own check and for the tie, and the jig stays as built.
  if (!CheckAxes(jig, 2, 3)) platform::ShowMessage("Unexpected Cross-Tie Axis");
}

void CalculateJigRearaxleSides(R& g, bool baseline) {
  for (const bool left : {false, true}) {
    tArmSlot slot = Slot(g, left ? &R::RearLeftJig : &R::RearRightJig,
                         left ? &R::Have_RearLeftJig : &R::Have_RearRightJig, "Rearaxle Jig", left);
    tArmJig arm{{Vehicle(g, 10, left), Vehicle(g, 12, left), Vehicle(g, 10, !left)}, kAxesChosen, kOffsetNone};
    arm.names = {"H", "N", "h"};
    arm.hasExtra = true;
    arm.extra = {Vehicle(g, 11, left), Vehicle(g, 5, left), Vehicle(g, 8, left), true, true, true};
    arm.aux = {Vehicle(g, 28, left), Vehicle(g, 62, left), Vehicle(g, 64, left), Vehicle(g, 36, left),
               left ? NotSet() : Vehicle(g, 71, false), NotSet()};
    arm.codes = AttachCodes(g);
    arm.present = AuxPresent(g);
    arm.present[4] = arm.present[5] = false;
    arm.code = kCodeRearAxle;
    tJigAarmData& jig = slot.jig;
    if (!PlaceArm(slot, arm, {false, false, baseline}) || left) continue;
    // The right jig carries the Panhard rod's axle point whatever the codes say.
    jig.AuxAttached[4] = true;
    RenamePointNumber(jig, 5, "Rod");
  }
}

void CalculateJigRearaxleLinks(R& g, bool baseline) {
  tArmSlot slot = Slot(g, &R::RearAxleJig, &R::Have_RearAxleJig, "Rearaxle Jig", false);
  tArmJig arm{{Vehicle(g, 10, true), Vehicle(g, 12, true), Vehicle(g, 10, false)}, kAxesChosen, kOffsetNone};
  arm.names = {"H", "N", "h"};
  arm.aux = {Vehicle(g, 5, true), Vehicle(g, 8, true), Vehicle(g, 71, false), Vehicle(g, 5, false),
             Vehicle(g, 8, false), NotSet()};
  arm.codes.fill(kCodeRearLinks);
  arm.present = {true, true, true, true, true, false};
  arm.code = kCodeRearLinks;
  tJigAarmData& jig = slot.jig;
  if (!PlaceArm(slot, arm, {false, false, baseline})) return;
  const char* names[] = {"L-lower", "L-upper", "Panhard", "R-lower", "R-upper"};
  for (int n = 1; n <= 5; ++n) RenamePointNumber(jig, n, names[n - 1]);
}

void CalculateJigPushPullBellCrank(R& g, int side) {
  if (!g.Want_Shock_Pivot) return;
  const bool left = Left(side);
  if (!(left ? g.Have_LeftPushPull : g.Have_RightPushPull)) CalculateJigPushPull(g, side, {});
  if (!(left ? g.Have_LeftBellCrank : g.Have_RightBellCrank)) CalculateJigBellCrank(g, side, {});
}

void CalculateJigDragLinkCrossTie(R& g, int side) {
  if (!g.DragLink_Type) return;
  if (!(Left(side) ? g.Have_LeftDragLink : g.Have_RightDragLink)) CalculateJigDragLink(g, side, {});
  if (!g.Have_DragLinkCross) CalculateJigCrossTie(g, true);
}

void CalculateJigRearaxle(R& g) {
  if (!g.Have_RearRightJig) CalculateJigRearaxleSides(g, true);
  LoadRearAssembleTargets(g);
}

void CalculateJigRearLinks(R& g) {
  if (!g.Have_RearAxleJig) CalculateJigRearaxleLinks(g, true);
  LoadRearAssembleTargets(g);
}

void ListJigKingpin(const R& g, int side, std::vector<std::string>& lines) {
  if (side == 1 && g.Have_RightFix) ListKingpin(g.RightFix, lines);
  if (side == 2 && g.Have_LeftFix) ListKingpin(g.LeftFix, lines);
}
