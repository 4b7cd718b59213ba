/*
 * Copies the parts of the moving model into separate static parts, gathers those that suit the
 * suspension layout in the assembly "VehicleX", and gives that assembly numbered points from the
 * geometry record. It also creates parts with room for lines and points but no contents, for later
 * drawing, and adds them to the moving vehicle. The model's slots own the parts while the
 * assemblies receive plain pointers, so a slot must not be replaced while an assembly still uses
 * its part. Parts are therefore created first and added afterwards.
 */
#include "suspension/static_vehicle.h"

#include "body/part_procedures.h"
#include "geometry/geometry_record.h"
#include "suspension/solver_model.h"

namespace {

constexpr int kStaticParts = 14, kGlobalPoints = 50;

// The static twin of a moving part: same name (or the one given) and capacities, its points.
void CopyPart(tPartSlot& target, const tPartSlot& source, const char* name = nullptr) {
  // A part this layout lacks has an empty slot; the target is then left as it was, and the empty
  // slot is passed over when the assembly is filled.
  if (!source) return;
  target = std::make_unique<t3Dpart>();
  // The capacities are set before the points are copied in, and are taken from the source so that
  // its points fit.
  target->Init(name ? name : source->GetPartName(), source->MaximumLines, source->MaximumPoints);
  CopyPartPoints(*source, *target);
}

void MakeDisplayPart(tPartSlot& slot, const char* name, int lines, int points) {
  slot = std::make_unique<t3Dpart>();
  slot->Init(name, lines, points);
}

}  // namespace

void BuildStaticVehicle(tKinematicModel& m, const TSuspensionGeometryRecord& g) {
  CopyPart(m.pOriginX, m.pOrigin);
  CopyPart(m.pChassisRx, m.pChassisR);
  CopyPart(m.pChassisLx, m.pChassisL);
  CopyPart(m.pSteeringRackRx, m.pSteeringRackR);
  CopyPart(m.pSteeringRackLx, m.pSteeringRackL);
  CopyPart(m.pRearaxleRx, m.pRearaxleR);
  CopyPart(m.pRearaxleLx, m.pRearaxleL);
  CopyPart(m.pPanhardX, m.pPanhard);
  CopyPart(m.pPanBendX, m.pPanBend);
  CopyPart(m.pTruckarmRx, m.pTruckarmR);
  CopyPart(m.pTruckarmLx, m.pTruckarmL);
  // The static solid uprights are the two parts that get a name of their own; the other copies
  // keep the name of their source.
  CopyPart(m.pSolidUprightRx, m.pSolidUprightR, "SteerUprightR");
  CopyPart(m.pSolidUprightLx, m.pSolidUprightL, "SteerUprightL");
  CopyPart(m.pUprightRx, m.pUprightR);
  CopyPart(m.pUprightLx, m.pUprightL);
  CopyPart(m.pUpperRx, m.pUpperR);
  CopyPart(m.pUpperLx, m.pUpperL);
  CopyPart(m.pLowerRx, m.pLowerR);
  CopyPart(m.pLowerLx, m.pLowerL);
  CopyPart(m.pDraglinkX, m.pDraglink);
  CopyPart(m.pPivotRx, m.pPivotR);
  CopyPart(m.pPivotLx, m.pPivotL);
  CopyPart(m.pWattsX, m.pWatts);
  CopyPart(m.pAntirollRx, m.pAntirollR);
  CopyPart(m.pAntirollLx, m.pAntirollL);
  CopyPart(m.pTbarX, m.pTbar);
  CopyPart(m.pThirdRx, m.pThirdR);
  CopyPart(m.pThirdLx, m.pThirdL);
  CopyPart(m.pThirdTx, m.pThirdT);
  CopyPart(m.pMonoshockX, m.pMonoshock);

  m.pVehicleX = std::make_unique<t3Dbody>();
  t3Dbody& x = *m.pVehicleX;
  x.Init("VehicleX", kStaticParts, kGlobalPoints);
  // Adds a part when its slot is filled, so the lists below can name parts that this car may not
  // have.
  const auto offer = [&x](const tPartSlot& slot) {
    if (slot) x.AddPart(slot.get());
  };
  // The lists hold pointers to the slots, because an owning slot cannot be copied into an
  // initializer list.
  for (const tPartSlot* slot : {&m.pOriginX, &m.pChassisRx, &m.pChassisLx, &m.pSteeringRackRx, &m.pSteeringRackLx})
    offer(*slot);
  if (g.RearAxle_Type) {
    for (const tPartSlot* slot : {&m.pRearaxleRx, &m.pRearaxleLx, &m.pPanhardX, &m.pPanBendX, &m.pTruckarmRx,
                                  &m.pTruckarmLx, &m.pSolidUprightRx, &m.pSolidUprightLx})
      offer(*slot);
  } else {
    // The static A-arms are copied but not part of the assembly.
    for (const tPartSlot* slot : {&m.pUprightRx, &m.pUprightLx, &m.pDraglinkX}) offer(*slot);
  }
  offer(m.pPivotRx);
  offer(m.pPivotLx);
  offer(m.pWattsX);
  // Swaybar governs the three kinds below it: with Swaybar off, a set Ubar, Tbar or ThirdSpring
  // adds nothing in this block.
  const tMemberUse& use = g.MemberUse;
  if (use.Swaybar) {
    // The comma keeps both calls under the one condition.
    if (use.Ubar) offer(m.pAntirollRx), offer(m.pAntirollLx);
    if (use.Tbar) offer(m.pTbarX);
    if (use.ThirdSpring) offer(m.pThirdRx), offer(m.pThirdLx), offer(m.pThirdTx);
  }
  if (use.Monoshock) {
    offer(m.pMonoshockX);
    if (g.Want_Third_Spring) offer(m.pThirdTx);
  }

  // The record is indexed by the point number itself, with no shift, and the number travels along
  // as the last field of the point.
  const auto point = [&g](int n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    return t3Dpoint{p.X, p.Y, p.Z, n};
  };
  // The position in this table is the point's index in "VehicleX": "Right A" is 0 and "Right S" is
  // 9. Points 2 and 5 are entered twice, under a plain and a starred name. A row added in the
  // middle would move every index after it.
  const struct {
    const char* name;
    int number;
  } globals[] = {{"Right A", 1}, {"Right C", 3},  {"Right D", 4},  {"Right F", 6},  {"Right T", 9},
                 {"Right B", 2}, {"Right B*", 2}, {"Right E", 5}, {"Right E*", 5}, {"Right S", 8}};
  int n = 0;
  for (const auto& global : globals) x.Define3point(n++, point(global.number), global.name);
  // n is 10 here, the index after the table. The point lies at half the loaded track: a track of
  // 60 gives (0, 30, 0).
  x.DefinePoint(n, "Right N", 0.0, g.Track_Loaded * 0.5, 0.0);
}

// Needs "Vehicle" to exist already, since m.pVehicle is used without a test.
void BuildDisplayParts(tKinematicModel& m, const TSuspensionGeometryRecord& g) {
  MakeDisplayPart(m.pKingpinR, "KingpinR", 2, 3);
  MakeDisplayPart(m.pICright, "IC-Right", 3, 9);
  MakeDisplayPart(m.pCRright, "TC-Right", 3, 9);
  MakeDisplayPart(m.pSVSAright, "SVSA-R", 8, 10);
  MakeDisplayPart(m.pKingpinL, "KingpinL", 2, 3);
  MakeDisplayPart(m.pICleft, "IC-Left", 3, 9);
  MakeDisplayPart(m.pCRleft, "TC-Left", 3, 9);
  MakeDisplayPart(m.pSVSAleft, "SVSA-L", 8, 10);
  MakeDisplayPart(m.pRollCtr, "Roll-Cen", 7, 8);
  MakeDisplayPart(m.pAckermann, "Ackerman", 3, 5);
  t3Dbody& vehicle = *m.pVehicle;
  // All ten parts exist by now for either layout, so their slots are filled even where the part is
  // not added to the vehicle.
  if (g.RearAxle_Type) {
    for (t3Dpart* part : {m.pSVSAright.get(), m.pSVSAleft.get(), m.pRollCtr.get()}) vehicle.AddPart(part);
    return;
  }
  for (t3Dpart* part : {m.pKingpinR.get(), m.pICright.get(), m.pCRright.get(), m.pSVSAright.get(), m.pKingpinL.get(),
                        m.pICleft.get(), m.pCRleft.get(), m.pSVSAleft.get(), m.pRollCtr.get(), m.pAckermann.get()})
    vehicle.AddPart(part);
}
