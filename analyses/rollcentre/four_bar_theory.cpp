/*
 * Holds the points of a front-view linkage, static and altered, and works out from them the
 * crossing points of its lines, the angles there and the height read off a line through a centre.
 * Init comes first, then the static setters, then the altered ones, because the altered setters
 * compare against lengths and flags that the static ones leave behind. Determine4barInstantCenter
 * follows; it stores the link lengths and centre distances that GetBaseOneRatio, the two rotation
 * estimates and VerifyLinks read. ComputeAlignment prepares the shift and turn that AlignPoint
 * applies. Trouble is reported by message and the work carries on with whatever values are stored.
 */
#include "analyses/rollcentre/four_bar_theory.h"

#include <cmath>

#include "analyses/rollcentre/four_bar_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"

using namespace four_bar_values;

namespace {

// A point is reported as zero only when all three coordinates are smaller than this in size: (0,
// 0, 0.0005) is reported, (0, 0, 5) is not.
constexpr double kZeroCoordinate = 0.001;
// Largest length difference that passes as equal. It is not converted between mm and inches, so it
// is a tighter test on a metric linkage.
constexpr double kLengthCheck = 0.0001;
const std::string kBreak = platform::kLineBreak;

std::string V10(const t3Dpoint& p) { return ResultVectorText10(p); }
std::string V15(const t3Dpoint& p) { return ResultVectorText15(p); }

// Where the front-view lines P1-P2 and P3-P4 cross; false (centre untouched) when they
// do not: a failed crossing keeps the centre it had rather than a half-written one.
bool CrossYZ(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P4, bool messages,
             const std::string& caller, t3Dpoint& centre) {
  double y = 0.0, z = 0.0;
  if (!GeoMath::IntersectTwoLines(GeoMath::kJig, P1.Y, P1.Z, P2.Y, P2.Z, P3.Y, P3.Z, P4.Y, P4.Z, messages, caller,
                                  y, z))
    return false;
  // X is left alone because the crossing is found in the front view; the callers give the centre
  // its X beforehand.
  centre.Y = y;
  centre.Z = z;
  return true;
}

// The height at lateral position y of the front-view line through the centre and the point.
double HeightAt(const t3Dpoint& centre, const t3Dpoint& point, double y) {
  return GeoMath::InterpolateLinear(centre.Y, centre.Z, point.Y, point.Z, y);
}

// The last column is altered minus static, so a positive figure means the link has grown.
std::string LinkLengthLine(const char* label, double statical, double altered) {
  return label + ResultText15(statical) + ResultText15(altered) + ResultText15(altered - statical);
}

}  // namespace

// The two angles differ only in argument order, the component the angle turns toward going first.
// For dy 1 and dz 0, YAngle is zero and ZAngle a quarter turn.
double YAngle(double dy, double dz) { return GeoMath::AngleOfVector(dz, dy); }
double ZAngle(double dy, double dz) { return GeoMath::AngleOfVector(dy, dz); }

// Assigning a fresh object clears every point, flag and result of an earlier use, so anything set
// before this call is lost. HaveAlter is true again afterwards, which means SetStaticOnly has to
// come after Init.
void tFourBarTheory::Init(int insCenOption, bool metric, const std::string& description, const std::string& name) {
  Trace("O_4barTheoryUnit  tFourBarTheory.Init");
  *this = tFourBarTheory{};
  InsCenOption = insCenOption;
  Metric = metric;
  Description = description;
  Name = name;
  UnitText = metric ? "mm" : "in";
  // This has to follow the reset above, which replaces Drawing as well.
  Drawing.Init(metric);
}

void tFourBarTheory::CheckZeroPoint(const t3Dpoint& point, const std::string& label) const {
  if (std::fabs(point.X) < kZeroCoordinate && std::fabs(point.Y) < kZeroCoordinate &&
      std::fabs(point.Z) < kZeroCoordinate)
    platform::ShowMessage("Zero Point " + label + kBreak + Name, platform::MessageKind::Warning);
}

// With HaveAlter false the caller gets one warning per point and the zero test is skipped; the
// point itself has already been stored by the setter.
void tFourBarTheory::CheckAlterPoint(const t3Dpoint& point, const std::string& label) const {
  if (!HaveAlter) {
    platform::ShowMessage("Alter Point defined with HaveAlterA false" + kBreak + label + V10(point) + kBreak + Name,
                          platform::MessageKind::Warning);
    return;
  }
  CheckZeroPoint(point, label);
}

// A pair of points with its length and the flag that says it was given.
void tFourBarTheory::StorePair(tPairSlot slot, const t3Dpoint& one, const t3Dpoint& two) {
  // Each row points at the members one kind of pair fills, so the same few assignments serve all
  // the slots.
  struct tSlot {
    t3Dpoint *one, *two;
    bool* have;
    double* distance;
    const char *labelOne, *labelTwo;
  };
  // Base and Move have no flag of their own, so their rows point at this local, which is set and
  // then forgotten.
  bool always = true;
  // The slot's enum value is the index into this table, so the rows must stay in the order of
  // tPairSlot; a new slot needs its row at the matching place.
  const tSlot slots[] = {{&BaseOne, &BaseTwo, &always, &DistBase, "BaseOne", "BaseTwo"},
                         {&MoveOne, &MoveTwo, &always, &DistMove, "MoveOne", "MoveTwo"},
                         {&ExtraOne, &ExtraTwo, &HaveExtra, &DistExtra, "ExtraOne", "ExtraTwo"},
                         {&ExtraOneA, &ExtraTwoA, &HaveExtraA, &DistExtraA, "ExtraOneA", "ExtraTwoA"},
                         {&PerpOne, &PerpTwo, &HavePerp, &DistPerp, "PerpOne", "PerpTwo"},
                         {&PerpOneA, &PerpTwoA, &HavePerpA, &DistPerpA, "PerpOneA", "PerpTwoA"}};
  const tSlot& s = slots[static_cast<int>(slot)];
  *s.have = true;
  *s.one = one;
  *s.two = two;
  CheckZeroPoint(one, s.labelOne);
  CheckZeroPoint(two, s.labelTwo);
  *s.distance = GeoMath::PointDistance(one, two);
}

// DistBase, filled here, is the length SetBaseAlter and VerifyLinks compare with, so the static
// base must be set before either runs. SetMove does the same for DistMove and SetMoveAlter.
void tFourBarTheory::SetBase(const t3Dpoint& baseOne, const t3Dpoint& baseTwo) {
  StorePair(tPairSlot::Base, baseOne, baseTwo);
}
void tFourBarTheory::SetMove(const t3Dpoint& moveOne, const t3Dpoint& moveTwo) {
  StorePair(tPairSlot::Move, moveOne, moveTwo);
}
void tFourBarTheory::SetExtra(const t3Dpoint& one, const t3Dpoint& two) { StorePair(tPairSlot::Extra, one, two); }
void tFourBarTheory::SetExtraA(const t3Dpoint& one, const t3Dpoint& two) { StorePair(tPairSlot::ExtraA, one, two); }
void tFourBarTheory::SetPerp(const t3Dpoint& one, const t3Dpoint& two) { StorePair(tPairSlot::Perp, one, two); }
void tFourBarTheory::SetPerpA(const t3Dpoint& one, const t3Dpoint& two) { StorePair(tPairSlot::PerpA, one, two); }

// The roll-centre height is read off the line from a centre through this point, so it must be in
// place before the centres are determined. The flag lets SetBaseAddA see that a static twin
// exists.
void tFourBarTheory::SetBaseAdd(const t3Dpoint& point) {
  BaseAdd = point;
  HaveBaseAdd = true;
  CheckZeroPoint(BaseAdd, "BaseAdd");
}

// Its Y is the lateral position at which the roll-centre height is read; its Z plays no part in
// that height.
void tFourBarTheory::SetBas2Add(const t3Dpoint& point, int option) {
  HaveBas2Add = true;
  Bas2AddOption = option;
  Bas2Add = point;
  CheckZeroPoint(Bas2Add, "Bas2Add");
}

// Set this before Determine4barInstantCenter, which measures IC_to_MoveAdd from the point without
// looking at HaveMoveAdd.
void tFourBarTheory::SetMoveAdd(const t3Dpoint& point, bool onBaseTwo) {
  MoveAdd = point;
  HaveMoveAdd = true;
  MoveAddOnBaseTwo = onBaseTwo;
  CheckZeroPoint(MoveAdd, "MoveAdd");
}

// The points and the movement are stored even for a static-only linkage; only the length check is
// then left out.
void tFourBarTheory::SetBaseAlter(const t3Dpoint& baseOneA, const t3Dpoint& baseTwoA, double movement) {
  BaseOneA = baseOneA;
  BaseTwoA = baseTwoA;
  Movement = movement;
  CheckAlterPoint(BaseOneA, "BaseOneA");
  CheckAlterPoint(BaseTwoA, "BaseTwoA");
  if (!HaveAlter) return;
  const double altered = GeoMath::PointDistance(BaseOneA, BaseTwoA);
  // The base may shift and turn but not stretch. With DistBase 300, an altered length of 300.00005
  // passes and 300.001 is reported; the altered points are kept either way.
  if (std::fabs(altered - DistBase) > kLengthCheck)
    platform::ShowMessage("ERROR in Base Alter: " + Name + kBreak + "Base dist " + ResultText15(DistBase) +
                              ResultText15(altered) + ResultText15(altered - DistBase) + kBreak + "BaseOne " +
                              V15(BaseOne) + kBreak + "BaseTwo " + V15(BaseTwo) + kBreak + "BaseOneA" + V15(BaseOneA) +
                              kBreak + "BaseTwoA" + V15(BaseTwoA),
                          platform::MessageKind::Error);
}

// The coupler length is compared only when checkMoveLength asks for it, and then with DistMove, so
// SetMove has to come first.
void tFourBarTheory::SetMoveAlter(const t3Dpoint& moveOneA, const t3Dpoint& moveTwoA, bool checkMoveLength) {
  MoveOneA = moveOneA;
  MoveTwoA = moveTwoA;
  CheckMoveLength = checkMoveLength;
  CheckAlterPoint(MoveOneA, "MoveOneA");
  CheckAlterPoint(MoveTwoA, "MoveTwoA");
  if (!checkMoveLength) return;
  const double altered = GeoMath::PointDistance(MoveOneA, MoveTwoA);
  if (std::fabs(altered - DistMove) > kLengthCheck)
    platform::ShowMessage("ERROR in Move Alter: " + Name + kBreak + "Move dist " + ResultText15(DistMove) +
                              ResultText15(altered) + ResultText15(altered - DistMove) + kBreak + "MoveOne " +
                              V15(MoveOne) + kBreak + "MoveTwo " + V15(MoveTwo) + kBreak + "MoveOneA" + V15(MoveOneA) +
                              kBreak + "MoveTwoA" + V15(MoveTwoA),
                          platform::MessageKind::Error);
}

// haveStatic is the flag's value at the moment of the call, so an altered twin set before its
// static point is reported even if the static point follows. The altered point is stored
// regardless.
void tFourBarTheory::StoreAddedAlter(t3Dpoint& target, const t3Dpoint& point, bool haveStatic, const char* label,
                                     const char* staticLabel) {
  target = point;
  CheckAlterPoint(target, label);
  if (!haveStatic)
    platform::ShowMessage("ERROR in " + Name + kBreak + "Have " + label + " " + V10(point) + kBreak + "but no " +
                              staticLabel + kBreak + "O_4barTheoryUnit",
                          platform::MessageKind::Error);
}

void tFourBarTheory::SetBaseAddA(const t3Dpoint& point) {
  StoreAddedAlter(BaseAddA, point, HaveBaseAdd, "BaseAddA", "BaseAdd");
}
void tFourBarTheory::SetBas2AddA(const t3Dpoint& point) {
  StoreAddedAlter(Bas2AddA, point, HaveBas2Add, "Bas2AddA", "Bas2Add");
}
void tFourBarTheory::SetMoveAddA(const t3Dpoint& point) {
  StoreAddedAlter(MoveAddA, point, HaveMoveAdd, "MoveAddA", "MoveAdd");
}

// Extends link one and link two until they cross.
t3Dpoint tFourBarTheory::Determine4barInstantCenter() {
  Trace("O_4barTheoryUnit  Determine4barInstantCenter");
  // The link lengths are taken before the crossing is tried, so they are valid even when the links
  // are parallel and no centre is found.
  DistOne = GeoMath::PointDistance(BaseOne, MoveOne);
  DistTwo = GeoMath::PointDistance(BaseTwo, MoveTwo);
  InsCen.X = BaseOne.X;
  if (CrossYZ(BaseOne, MoveOne, BaseTwo, MoveTwo, true, "O_4barTheoryUnit  Determine4barInstantCenter " + Name,
              InsCen)) {
    // The angle between the two link lines, in degrees, as a plain signed difference. With the
    // centre at Y 100, Z 100, BaseOne at 0, 0 and BaseTwo at 0, 100, it is 45 - 0 = 45.
    InsCenAngle = Deg(YAngle(InsCen.Y - BaseOne.Y, InsCen.Z - BaseOne.Z) -
                      YAngle(InsCen.Y - BaseTwo.Y, InsCen.Z - BaseTwo.Z));
    IC_to_Base1 = GeoMath::PointDistance(InsCen, BaseOne);
    IC_to_Base2 = GeoMath::PointDistance(InsCen, BaseTwo);
    IC_to_MoveAdd = GeoMath::PointDistance(InsCen, MoveAdd);
    // With the centre at Y -400, Z 100, BaseAdd at Y 600, Z 0 and Bas2Add.Y 0, the line has
    // dropped 40 of its 100, so the height is 60.
    if (InsCenOption == kAboutInstantCentre) RCheight = HeightAt(InsCen, BaseAdd, Bas2Add.Y);
  } else {
    // Only the angle is marked on failure. InsCen keeps its former Y and Z, and the centre
    // distances and RCheight keep their former values, so the angle is what tells a stale centre
    // from a new one.
    InsCenAngle = kNoFourBarAngle;
    platform::ShowMessage("ERROR Instant Center for " + Name + kBreak + "BaseOne " + V10(BaseOne) + kBreak +
                              "BaseTwo " + V10(BaseTwo) + kBreak + "MoveOne " + V10(MoveOne) + kBreak + "MoveTwo " +
                              V10(MoveTwo) + kBreak + "Inst Cen" + V10(InsCen),
                          platform::MessageKind::Error);
  }
  return InsCen;
}

// Crosses the base line with the coupler line, where the instant centre crosses the two links.
t3Dpoint tFourBarTheory::Determine4barInverseCenter() {
  Trace("O_4barTheoryUnit  Determine4barInverseCenter");
  InvCen.X = BaseOne.X;
  if (CrossYZ(BaseOne, BaseTwo, MoveOne, MoveTwo, true, "O_4barTheoryUnit  Determine4barInverseCenter " + Name,
              InvCen)) {
    // Seen from BaseOne and MoveOne, and left in radians, unlike InsCenAngle, which is in degrees.
    InvCenAngle = YAngle(InvCen.Y - BaseOne.Y, InvCen.Z - BaseOne.Z) - YAngle(InvCen.Y - MoveOne.Y, InvCen.Z - MoveOne.Z);
    // InsCenOption lets just one of the two centre methods write RCheight, so they can run in
    // either order without overwriting each other's height.
    if (InsCenOption == kAboutInverseCentre) RCheight = HeightAt(InvCen, BaseAdd, Bas2Add.Y);
  } else {
    InvCenAngle = kNoFourBarAngle;
    platform::ShowMessage("ERROR Inverse Center for " + Name + kBreak + "BaseOne " + V10(BaseOne) + kBreak +
                              "BaseTwo " + V10(BaseTwo) + kBreak + "MoveOne " + V10(MoveOne) + kBreak + "MoveTwo " +
                              V10(MoveTwo) + kBreak + "Inst Cen" + V10(InsCen),
                          platform::MessageKind::Error);
  }
  return InvCen;
}

t3Dpoint tFourBarTheory::Determine4barInstantCenterAlter() {
  InsCenA.X = BaseOneA.X;
  // For a static-only linkage the centre goes back with only its X refreshed, and no message is
  // shown.
  if (!HaveAlter) return InsCenA;
  Trace("O_4barTheoryUnit  Determine4barInstantCenterAlter");
  if (CrossYZ(BaseOneA, MoveOneA, BaseTwoA, MoveTwoA, true,
              "O_4barTheoryUnit  Determine4barInstantCenterAlter " + Name, InsCenA)) {
    InsCenAngleA = Deg(YAngle(InsCenA.Y - BaseOneA.Y, InsCenA.Z - BaseOneA.Z) -
                       YAngle(InsCenA.Y - BaseTwoA.Y, InsCenA.Z - BaseTwoA.Z));
    ICA_to_Base1A = GeoMath::PointDistance(InsCenA, BaseOneA);
    // The height uses the altered twins BaseAddA and Bas2AddA, so both must be set before this
    // call.
    if (InsCenOption == kAboutInstantCentre) RCheightA = HeightAt(InsCenA, BaseAddA, Bas2AddA.Y);
  } else {
    platform::ShowMessage("ERROR Instant Center Alter for " + Name + kBreak + "BaseOneA" + V10(BaseOneA) + kBreak +
                              "BaseTwoA" + V10(BaseTwoA) + kBreak + "MoveOneA" + V10(MoveOneA) + kBreak +
                              "MoveTwoA" + V10(MoveTwoA) + kBreak + "Inst Cen" + V10(InsCenA),
                          platform::MessageKind::Error);
  }
  return InsCenA;
}

t3Dpoint tFourBarTheory::Determine4barInverseCenterAlter() {
  InvCenA.X = BaseOne.X;
  if (!HaveAlter) return InvCenA;
  Trace("O_4barTheoryUnit  Determine4barInverseCenterAlter");
  if (CrossYZ(BaseOneA, BaseTwoA, MoveOneA, MoveTwoA, true,
              "O_4barTheoryUnit  Determine4barInverseCenterAlter " + Name, InvCenA)) {
    // Taken in the same order and unit as InvCenAngle, so the two can be subtracted directly.
    InvCenAngleA =
        YAngle(InvCenA.Y - BaseOneA.Y, InvCenA.Z - BaseOneA.Z) - YAngle(InvCenA.Y - MoveOneA.Y, InvCenA.Z - MoveOneA.Z);
    if (InsCenOption == kAboutInverseCentre) RCheightA = HeightAt(InvCenA, BaseAddA, Bas2AddA.Y);
  } else {
    InvCenAngleA = kNoFourBarAngle;
    platform::ShowMessage("ERROR Inverse Center Alter for " + Name + kBreak + "BaseOne " + V10(BaseOne) + kBreak +
                              "BaseTwo " + V10(BaseTwo) + kBreak + "MoveOne " + V10(MoveOne) + kBreak + "MoveTwo " +
                              V10(MoveTwo) + kBreak + "Inst Cen" + V10(InsCen),
                          platform::MessageKind::Error);
  }
  return InvCenA;
}

// Divides DistBase by the centre's distance to BaseOne and then by DistOne: 300 / 1500 / 400 gives
// 0.0005. Both divisors come from Determine4barInstantCenter, which must have run; a zero divisor
// yields the no-value mark. showValues adds a message and does not alter the result.
double tFourBarTheory::GetBaseOneRatio(bool showValues) const {
  const double ratio = Quot(Quot(DistBase, IC_to_Base1), DistOne);
  if (showValues)
    platform::ShowMessage("BaseOneRatio: " + Name + ResultText15(ratio) + kBreak + "Degrees" +
                          ResultText15(Deg(ratio)) + kBreak + "IC_to_Base1 " + ResultText15(IC_to_Base1) + kBreak +
                          "DistBase is " + ResultText15(DistBase) + kBreak + "DistOne is  " + ResultText15(DistOne) +
                          kBreak + "BaseOne" + V10(BaseOne) + kBreak + "BaseTwo" + V10(BaseTwo) + kBreak + "MoveOne" +
                          V10(MoveOne) + kBreak + "MoveTwo" + V10(MoveTwo) + kBreak + "InsCen " + V10(InsCen) + kBreak +
                          "O_4barTheoryUnit  GetBaseOneRatio");
  return ratio;
}

// Scales the change by DistOne / DistBase, divides by the distance from MoveOne to the instant
// centre and converts with Deg. A change of 2 with lengths 400 and 200 and a distance of 1000
// gives 0.004, shown as about 0.229. The label and the last two arguments do not enter the result.
double tFourBarTheory::EstimateMoveOneRotation(const std::string&, double change, double, double) {
  EstimatedRotation =
      Deg(Quot(Quot(Prod(change, DistOne), DistBase), GeoMath::PointDistance(MoveOne, InsCen)));
  return EstimatedRotation;
}

// Uses the same proportions but divides by IC_to_Base2, so it too needs the instant centre first.
// Both estimates write EstimatedRotation, which therefore holds whichever ran last.
double tFourBarTheory::EstimateBaseTwoRotation(const std::string&, double change) {
  EstimatedRotation = Quot(Quot(Prod(Deg(change), DistOne), DistBase), IC_to_Base2);
  return EstimatedRotation;
}

// X is ignored, so points that differ only in X are at distance zero.
double tFourBarTheory::DistanceYZ(const t3Dpoint& P, const t3Dpoint& Q) { return std::hypot(P.Y - Q.Y, P.Z - Q.Z); }

// The new radius is the distance passed in, not the point's present one, so the point can move in
// or out as it turns.
t3Dpoint tFourBarTheory::RotatePointYZ(const t3Dpoint& point, const t3Dpoint& centre, double distance, double turn) {
  const double a = ZAngle(point.Y - centre.Y, point.Z - centre.Z);
  t3Dpoint out = point;
  // The no-value mark is an ordinary number that sine and cosine would accept, giving a plausible
  // but false point, so it is caught here and passed on in Y and Z.
  if (NoValue(distance) || NoValue(turn)) {
    out.Y = out.Z = kNoFourBarValue;
    return out;
  }
  // The angle runs from +Z toward +Y, hence sine for Y and cosine for Z. A point 10 above the
  // centre, turned a quarter turn at distance 10, lands 10 to the +Y side at the centre's height.
  out.Y = centre.Y + distance * std::sin(a + turn);
  out.Z = centre.Z + distance * std::cos(a + turn);
  return out;
}

// Compares the four lengths of a trial position with the stored static ones and stays silent when
// all agree. DistOne and DistTwo are filled by Determine4barInstantCenter, so that must run first.
void tFourBarTheory::VerifyLinks(const t3Dpoint& baseOneT, const t3Dpoint& baseTwoT, const t3Dpoint& moveOneT,
                                 const t3Dpoint& moveTwoT, const std::string& caller) const {
  const double base = GeoMath::PointDistance(baseOneT, baseTwoT), move = GeoMath::PointDistance(moveOneT, moveTwoT);
  const double one = GeoMath::PointDistance(baseOneT, moveOneT), two = GeoMath::PointDistance(baseTwoT, moveTwoT);
  if (std::fabs(base - DistBase) <= kLengthCheck && std::fabs(move - DistMove) <= kLengthCheck &&
      std::fabs(one - DistOne) <= kLengthCheck && std::fabs(two - DistTwo) <= kLengthCheck)
    return;
  const std::string title = "VerifyLinks FAILS: " + Name + kBreak;
  platform::ShowMessage(title + LinkLengthLine("DistBase", DistBase, base) + kBreak +
                            LinkLengthLine("DistMove", DistMove, move) + kBreak +
                            LinkLengthLine("DistOne ", DistOne, one) + kBreak +
                            LinkLengthLine("DistTwo ", DistTwo, two) + kBreak + caller,
                        platform::MessageKind::Error);
  // The static and altered points are listed beside the trial ones for comparison only; the test
  // above used just the trial points and the stored lengths.
  platform::ShowMessage(title + "BaseOne " + V15(BaseOne) + kBreak + "BaseOneA" + V15(BaseOneA) + kBreak +
                            "BaseOneT" + V15(baseOneT) + kBreak + "BaseTwo " + V15(BaseTwo) + kBreak + "BaseTwoA" +
                            V15(BaseTwoA) + kBreak + "BaseTwoT" + V15(baseTwoT) + kBreak + caller,
                        platform::MessageKind::Error);
  platform::ShowMessage(title + "MoveOne " + V15(MoveOne) + kBreak + "MoveOneA" + V15(MoveOneA) + kBreak +
                            "MoveOneT" + V15(moveOneT) + kBreak + "MoveTwo " + V15(MoveTwo) + kBreak + "MoveTwoA" +
                            V15(MoveTwoA) + kBreak + "MoveTwoT" + V15(moveTwoT) + kBreak + caller,
                        platform::MessageKind::Error);
}

// Needs both the static and the altered base, and must be run again when either changes, since
// AlignPoint uses the stored results.
void tFourBarTheory::ComputeAlignment() {
  AlignShift = {BaseOneA.X - BaseOne.X, BaseOneA.Y - BaseOne.Y, BaseOneA.Z - BaseOne.Z, 0};
  // The turn from the static base line to the altered one, positive from +Y toward +Z. A
  // difference that is out by a full turn does no harm to the sine and cosine taken from it.
  AlignTurn = YAngle(BaseTwoA.Y - BaseOneA.Y, BaseTwoA.Z - BaseOneA.Z) -
              YAngle(BaseTwo.Y - BaseOne.Y, BaseTwo.Z - BaseOne.Z);
  AlignSin = std::sin(AlignTurn);
  AlignCos = std::cos(AlignTurn);
}

t3Dpoint tFourBarTheory::AlignPoint(const t3Dpoint& point) const {
  // The altered base is first shifted back onto BaseOne, then turned back about it, so
  // that the carried-back BaseOneA lies on BaseOne and BaseTwoA on the static base line.
  const t3Dpoint Q{point.X - AlignShift.X, point.Y - AlignShift.Y, point.Z - AlignShift.Z, point.ID};
  // Offsets from BaseOne, the point the turn is made about.
  const double m = Q.Y - BaseOne.Y, o = Q.Z - BaseOne.Z;
  // This turns by minus AlignTurn. For an altered base standing a quarter turn on (sine 1, cosine
  // 0), a point 10 above BaseOne goes to 10 on its +Y side. X is shifted but not turned, and the
  // point keeps its ID.
  return {Q.X, BaseOne.Y + m * AlignCos + o * AlignSin, BaseOne.Z + o * AlignCos - m * AlignSin, point.ID};
}
