/*
 * Prepares one geometry record for the solid views in a single pass that PrepareSurfaceSets
 * drives. It takes the members' set, the eye candy's and the tutor's in turn: a wanted set is made
 * or emptied, an unwanted one is freed. For the first two it then builds solid parts from the
 * design points and tire data into the slots of the model's Solids; the sets themselves get no
 * panels here. The sketch options decide which parts are built, and the record's type flags decide
 * which suspension layout they follow. Small helpers each fill one slot and leave it untouched
 * when there is nothing to build.
 */
#include "views/surface_preparation.h"

#include <array>
#include <cmath>
#include <new>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/sketch_parameters.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "suspension/solver_state.h"
#include "views/formula_body.h"
#include "views/member_shapes.h"
#include "views/solid_aarm.h"
#include "views/solid_tire.h"
#include "views/solid_upright.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"
#include "views/surface_sets.h"

namespace {

// A sketch option asks for solids only at exactly this value; any other value, higher or lower,
// builds none.
constexpr int kSolidLevel = 3;
// Added to a point's number: right point 2 has its left twin at 102. The helpers add either 0 or
// this, so one expression serves both sides.
constexpr int kLeft = 100;  // a right point's left twin
// Design points the solids are built from.
enum : int {
  kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kS = 8, kT = 9, kH = 10, kK = 11, kN = 12,
  kShaftI = 37, kShaftJ = 38, kDragTieRod = 55, kPanhardAxle = 71, kPanhardChassis = 72,
};
constexpr int kLowerBaseSize = 34, kUpperBaseSize = 35;  // solid-model sizes of the A-arm bases
constexpr int kTruckArmWidth = 26, kTruckArmHeight = 27;  // the section of the axle's links

// The sizes GetTireSolidDimensions gives, by name.
struct tSolidSizes {
  double TireWidth, Tire, Tire2, Tire3, Upright, LowerAarm, UpperAarm, Steering, Draglink, RollCage, Halfshaft;
};
// The array is copied by position and every field is a double, so the order of tSolidSizes must
// follow the array's. A field moved in the struct would swap two sizes without any compile error.
tSolidSizes SolidSizes(TSuspensionGeometryRecord& g) {
  const std::array<double, 11> s = GetTireSolidDimensions(g, 1);
  return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10]};
}

bool Solid(int option) { return option == kSolidLevel; }

// A design point as stored: a left point with its right twin's sign of Y.
t3Dpoint Stored(const TSuspensionGeometryRecord& g, int n) {
  // The number is used as an index without a check. The highest one asked for in these helpers is
  // 155, the left twin of kDragTieRod.
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}
// A design point in true coordinates (a left point's Y negative).
t3Dpoint True(const TSuspensionGeometryRecord& g, int n) {
  t3Dpoint p = Stored(g, n);
  // Only Y changes sign, and only for numbers 100 to 199. Between two points of one side the
  // stored and the true distance are equal; a length that crosses the car needs the true ones.
  if (n >= kLeft && n < 2 * kLeft) p.Y = -p.Y;
  return p;
}
double Distance(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// Made with its name and capacities when it does not exist; emptied for reuse otherwise.
t3DsurfaceDraw& MadeOrEmptied(std::unique_ptr<t3DsurfaceDraw>& set, const char* name, std::int32_t elements) {
  // The name and the element count matter only when the set is made; for a set that exists they
  // are not looked at.
  if (set) {
    set->Clear();
  } else {
    // The slot is filled before Init runs, so an Init that throws leaves a half-made set in it.
    // MakePrimeSet resets the slot for this reason.
    set = std::make_unique<t3DsurfaceDraw>();
    set->Init(name, elements, kSurfaceSetLines);
  }
  return *set;
}

// One side's wheel, 1 right or 2 left, standing at foreAft.
void MakeTire(TSuspensionGeometryRecord& g, int side, double foreAft, const char* name, const tSolidSizes& s,
              std::int32_t detail, std::unique_ptr<t3Dpart>& slot) {
  const bool right = side == kRightSide;
  const int twin = right ? 0 : kLeft;
  tTireSizes t;
  t.CentreX = foreAft;
  // Half the track, positive on both sides: a track of 60 gives 30 for the left wheel too. The
  // side argument tells the two apart.
  t.CentreY = 0.5 * (right ? g.Track_Loaded : g.Track_Unload);
  t.Diameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  t.RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  t.WheelOffset = right ? g.Wheel_Offset_Loaded : g.Wheel_Offset_Unload;
  t.WheelSpacer = right ? g.Wheel_Spacer_Loaded : g.Wheel_Spacer_Unload;
  // Both points belong to one side, so their stored Y values give the true distance.
  t.KNdistance = Distance(Stored(g, kK + twin), Stored(g, kN + twin));
  t.Sidewall = s.TireWidth;
  t.BrakeDisc = s.Tire, t.HubDiameter = s.Tire2, t.HubLength = s.Tire3;
  CreateSurfaceTirePart(side, detail, name, t, {false, DisplayOptions.GeoDisplayOptions.Circum}, slot);
}

// A side whose upright fixture is defined shows the upright the fixture measures; any
// other the upright of the design points.
void MakeUpright(TSuspensionGeometryRecord& g, int side, const tSolidSizes& s, std::int32_t detail,
                 std::unique_ptr<t3Dpart>& slot) {
  const bool right = side == kRightSide;
  const int twin = right ? 0 : kLeft;
  // The sizes are filled before the choice below because both kinds of upright take them. Camber
  // and the design points are read only for the second kind.
  tUprightSizes sizes;
  sizes.TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  sizes.WheelOffset = right ? g.Wheel_Offset_Loaded : g.Wheel_Offset_Unload;
  sizes.WheelSpacer = right ? g.Wheel_Spacer_Loaded : g.Wheel_Spacer_Unload;
  sizes.RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  sizes.HubLength = s.Tire3, sizes.RingSize = s.Tire;
  sizes.BlockSize = s.Upright, sizes.SteeringBlockSize = 0.5 * s.Upright;
  const char* name = right ? "UprightRight" : "UprightLeft";
  const tJigUprightData& fixture = right ? g.RightFix : g.LeftFix;
  // Having a fixture is not enough: one that does not define an upright falls through to the
  // design points.
  if ((right ? g.Have_RightFix : g.Have_LeftFix) && FixtureDefinesUpright(fixture)) {
    CreateFixtureUpright(fixture, sizes, side, detail, name, slot);
    return;
  }
  const tUprightPoints points{Stored(g, kH + twin), Stored(g, kB + twin), Stored(g, kE + twin), Stored(g, kS + twin)};
  const double camber = right ? g.Camber_Setting_Loaded : g.Camber_Setting_Unload;
  CreateUpright(points, camber, Distance(Stored(g, kK + twin), Stored(g, kN + twin)), sizes, side, detail, name, slot);
}

void MakeArm(const TSuspensionGeometryRecord& g, int side, bool upper, double section, double base,
             std::unique_ptr<t3Dpart>& slot) {
  const int twin = side == kRightSide ? 0 : kLeft;
  // The upper arm runs on points 4, 6 and 5, the lower on 1, 3 and 2, each plus 100 on the left.
  // The last value is half the section for an upper arm, so a section of 1.5 gives 0.75, and zero
  // for a lower one.
  const tAarmShape shape{Stored(g, (upper ? kD : kA) + twin), Stored(g, (upper ? kF : kC) + twin),
                         Stored(g, (upper ? kE : kB) + twin), section, base, upper ? 0.5 * section : 0.0};
  const char* name = upper ? (side == kRightSide ? "Upper A-arm Right" : "Upper A-arm Left")
                           : (side == kRightSide ? "Lower A-arm Right" : "Lower A-arm Left");
  CreateAarmPart(shape, side, name, slot);
}

// A tube along X or Y between two points. The aligners point it from its first point to
// its second at every position, so only its length matters here; points that coincide
// make no tube.
void MakeTube(int axis, const char* name, const t3Dpoint& a, const t3Dpoint& b, double size,
              std::unique_ptr<t3Dpart>& slot) {
  const double length = Distance(a, b);
  // Written as a negation so that a NaN length is turned away too, which a test for length <=
  // 0.001 would let through. The slot keeps what it held.
  if (!(length > 0.001)) return;
  CreateCylinder(axis, name, slot, length, size);
}

void MakeSteering(const TSuspensionGeometryRecord& g, const tSolidSizes& s, tSolidParts& solids) {
  const int inner = g.DragLink_Type ? kDragTieRod : kT;
  // The rack spans the car, so true coordinates are needed: inner points stored at Y 10 on both
  // sides would give a length of 0, while 10 and -10 give 20. The tie rods end on the same two
  // points as the rack.
  const t3Dpoint rightInner = True(g, inner), leftInner = True(g, inner + kLeft);
  MakeTube(kAlongMinusY, "SteerTieRight", True(g, kS), rightInner, s.Steering, solids.SurfaceSteerTierodRight);
  MakeTube(kAlongMinusY, "SteerTieLeft", True(g, kS + kLeft), leftInner, s.Steering, solids.SurfaceSteerTierodLeft);
  MakeTube(kAlongMinusY, "SteeringRack", rightInner, leftInner, s.Draglink, solids.SurfaceSteeringRack);
}

void MakeHalfshafts(const TSuspensionGeometryRecord& g, const tSolidSizes& s, tSolidParts& solids) {
  // A solid axle has one shaft, along X, kept in the right slot with the left slot untouched.
  // Otherwise there are two, across the car.
  const int axis = g.RearAxle_Type ? kAlongX : kAlongMinusY;
  MakeTube(axis, "HalfshaftRight", True(g, kShaftI), True(g, kShaftJ), 0.5 * s.Halfshaft,
           solids.SurfaceHalfshaftRight);
  if (!g.RearAxle_Type)
    MakeTube(axis, "HalfshaftLeft", True(g, kShaftI + kLeft), True(g, kShaftJ + kLeft), 0.5 * s.Halfshaft,
             solids.SurfaceHalfshaftLeft);
}

// The upper link of each side of a solid axle without truck arms, from its axle mount S
// to its chassis mount T, as a box of the truck arms' section; the aligners keep it on
// the solved mounts. Mounts that coincide make no box.
void MakeRearLinks(const TSuspensionGeometryRecord& g, tSolidParts& solids) {
  const double halfWidth = 0.5 * member_shapes::Size(g, kTruckArmWidth);
  const double halfHeight = 0.5 * member_shapes::Size(g, kTruckArmHeight);
  for (const bool right : {true, false}) {
    const int twin = right ? 0 : kLeft;
    const double length = Distance(True(g, kS + twin), True(g, kT + twin));
    // Skips this side only; the other side can still get its link.
    if (!(length > 0.001)) continue;
    // The limits come in pairs for X, Y and Z. The pair of the box's own axis stays zero because
    // the length stands for it, here X and in the Panhard rod Y. A width of 2 gives -1 to 1.
    CreateBox(kAlongX, right ? "RearLinkR" : "RearLinkL",
              right ? solids.SurfaceRearLinkRight : solids.SurfaceRearLinkLeft,
              {length, 0.0, 0.0, -halfWidth, halfWidth, -halfHeight, halfHeight});
  }
}

bool HasLowerArm(const TSuspensionGeometryRecord& g) {
  // The lower arm goes only when both flags of a pair are set: a MacPherson strut without the
  // multi-link flag keeps it, and so does a five-link without the trailing-arm flag.
  if (g.MacPherson_Type && g.MultiLinkStrut_Type) return false;
  return !g.FiveLink_Type || !g.TrailingArm_Type;
}

void MakePrimeSolids(TSuspensionGeometryRecord& g, tSolidParts& solids, std::int32_t detail) {
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  const tSolidSizes s = SolidSizes(g);
  if (Solid(o.SketchOption_Tire)) {
    MakeTire(g, kRightSide, 0.0, "Tire Right", s, detail, solids.SurfaceTireRight);
    MakeTire(g, kLeftSide, 0.0, "Tire Left", s, detail, solids.SurfaceTireLeft);
  }
  // A solid axle takes the Panhard rod and perhaps links in place of arms, uprights and steering.
  // Tires and halfshafts stand outside this choice.
  if (g.RearAxle_Type) {
    const double r = s.RollCage;
    const double length = Distance(Stored(g, kPanhardChassis), Stored(g, kPanhardAxle));
    if (length > 0.001) CreateBox(kAlongMinusY, "PanhardRod", solids.SurfacePanhardRod, {length, -r / 2, r / 2, 0, 0, -r / 2, r / 2});
    if (!g.Truckarm_Type) MakeRearLinks(g, solids);
  } else {
    if (HasLowerArm(g)) {
      MakeArm(g, kRightSide, false, s.LowerAarm, member_shapes::Size(g, kLowerBaseSize), solids.SurfaceLowerAarmRight);
      MakeArm(g, kLeftSide, false, s.LowerAarm, member_shapes::Size(g, kLowerBaseSize), solids.SurfaceLowerAarmLeft);
    }
    // A MacPherson layout gets neither an upper arm nor an upright. Elsewhere the arms are built
    // whatever the sketch options say, while the upright also needs its own option.
    if (!g.MacPherson_Type) {
      const double base = member_shapes::Size(g, kUpperBaseSize);
      MakeArm(g, kRightSide, true, s.UpperAarm, base, solids.SurfaceUpperAarmRight);
      if (Solid(o.SketchOption_Upright)) MakeUpright(g, kRightSide, s, detail, solids.SurfaceUprightRight);
      MakeArm(g, kLeftSide, true, s.UpperAarm, base, solids.SurfaceUpperAarmLeft);
      if (Solid(o.SketchOption_Upright)) MakeUpright(g, kLeftSide, s, detail, solids.SurfaceUprightLeft);
    }
    if (Solid(o.SketchOption_Steering) && !g.NoSteering_Type) MakeSteering(g, s, solids);
  }
  if (g.MemberUse.Halfshaft) MakeHalfshafts(g, s, solids);
  if (SolidModelState.SolidModelTrace)
    platform::ShowMessage("O_RivUze  PrepareGeometry  Wheel_Offset " + RealToText10(g.Wheel_Offset_Loaded) +
                          "  Wheel_Spacer " + RealToText10(g.Wheel_Spacer_Loaded) + platform::kLineBreak + "Tire3 " +
                          RealToText10(s.Tire3) + "  Tire2 " + RealToText10(s.Tire2));
}

void MakeCandySolids(TSuspensionGeometryRecord& g, tSolidParts& solids, std::int32_t detail) {
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  const int car = o.Vehicle;
  const double diameter = g.Tire_Diameter_Loaded, halfTrack = 0.5 * g.Track_Loaded, wheelbase = g.Wheelbase;
  // Vehicle 1 has no frame. Either of the two options brings the whole frame, which is one part in
  // one slot.
  if ((Solid(o.SketchOption_Chassis) || Solid(o.SketchOption_Rollcage)) && car >= 2)
    CreateStockCarFrame(car, solids.SurfaceFrame, g.RearAxle_Type ? wheelbase : 0.0, ShellUnitsOf(g.Metric_Units));
  if (Solid(o.SketchOption_Roof)) {
    const tVehicleSize size{diameter, halfTrack, g.Rim_Width_Loaded, wheelbase};
    // The vehicle number picks at most one body: 1 and 5 are sized from this record's right tire,
    // track and wheelbase, while 2 to 4 share one body that takes only the units.
    if (car == 1) CreateFormulaBody(kFormulaCar, solids.SurfaceBody, size);
    if (car == 5) CreateFormulaBody(kSportsRacer, solids.SurfaceBody, size);
    if (car >= 2 && car <= 4) CreateStockCarBody(solids.SurfaceBody, 0.0, ShellUnitsOf(g.Metric_Units));
  }
  const tSolidSizes s = SolidSizes(g);
  if (Solid(o.SketchOption_Otires)) {
    // X runs rearward: a rear axle's other axle stands a wheelbase ahead of it.
    const double otherAxle = g.RearAxle_Type ? -wheelbase : wheelbase;
    // The other axle's wheels borrow this axle's track and tire sizes; only X differs. With a
    // wheelbase of 110 they stand at -110 for a rear axle record and at 110 otherwise.
    MakeTire(g, kRightSide, otherAxle, "Tire*Right", s, detail, solids.SurfaceCandyTireRight);
    MakeTire(g, kLeftSide, otherAxle, "Tire*Left", s, detail, solids.SurfaceCandyTireLeft);
  }
}

// The members' set, made when the record has none yet. Its 32,000 panels are the
// largest thing a preparation asks for: while it is being made the odd-surface flag
// stands, and a set that could not be made leaves it standing for the run driver to
// report, the set absent and the model without members' solids.
bool MakePrimeSet(TSuspensionGeometryRecord& g, tSurfaceSets& sets) {
  // A set kept from an earlier preparation needs no new store, so neither the flag nor LoadStats
  // is touched.
  if (sets.Prime) {
    sets.Prime->Clear();
    return true;
  }
  g.LoadStats = 11;
  g.LoadStats = 12;
  // Raised before the attempt, so each way out other than success leaves it standing. A later
  // attempt that succeeds lowers it again.
  SolverState.OddPrimeSurfaceError = true;
  try {
    MadeOrEmptied(sets.Prime, "Prime3D", kPrimeElements);
  } catch (const std::bad_alloc&) {
    // Without this the half-made set would pass the test at the top of the next call and be reused
    // as if complete.
    sets.Prime.reset();
    return false;
  }
  SolverState.OddPrimeSurfaceError = false;
  g.LoadStats = 13;
  return true;
}

}  // namespace

void SetSurfaceSetOptions(t3DsurfaceDraw& set, tSurfaceSet which) {
  const bool member = which == tSurfaceSet::Prime;
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  set.SetShowPerpendicular(false);
  set.SetShowPanels(o.Panels);
  set.SetPerspective(o.Perspec, 100.0);
  set.SetCutawayTire(o.Cutaway);
  set.SetColorFill(!o.NoColor);
  // The tutor set is never given these options by the preparation, and the candy set gets only the
  // common ones; dimming and the side choice concern members alone.
  if (member) {
    // The renderer looks at this only for tire panels while the cutaway is on; otherwise the
    // colour fill decides for tires as well.
    set.SetFillTires(!o.NoTire);
    set.SetDimParts(o.SolidHighlight ? 1 : 0, o.SolidHighlightName[0], o.SolidHighlightName[1],
                    o.SolidHighlightName[2]);
    set.SetShowSide(o.SolidSide);
  }
  // With -50 a panel whose arrow points along the light keeps its colour, and one edge-on to it
  // gets level -50, which turns a colour channel of 200 into 100. Zero switches the shading off.
  set.SetReflect(o.Shading ? -50 : 0);
}

// The members' set depends on the record alone; the other two also need their display option at 1
// or more.
bool SurfaceSetWanted(const TSuspensionGeometryRecord& g, tSurfaceSet set) {
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  switch (set) {
    case tSurfaceSet::Prime: return g.Prime3D_Wanted;
    case tSurfaceSet::Candy: return g.Candy3D_Wanted && o.SkCandy >= 1;
    case tSurfaceSet::Tutor: return g.Tutor3D_Wanted && o.SkTutor >= 1;
  }
  return false;
}

void PrepareSurfaceSets(TSuspensionGeometryRecord& g) {
  if (!g.Model) return;
  tSurfaceSets& sets = SurfaceSetsOf(g);
  tSolidParts& solids = g.Model->Solids;
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  sets.FullSaid = {};
  sets.FixtureWarning = true;

  // LoadStats marks how far the preparation has come; it stands at 22 after a full run. The marks
  // 11 to 13 appear only when the members' set has to be made.
  g.LoadStats = 8;
  // The order matters: an unwanted set must not be allocated first. A set that could not be made
  // takes the same branch as an unwanted one, and the eye candy and tutor sets are still prepared.
  if (SurfaceSetWanted(g, tSurfaceSet::Prime) && MakePrimeSet(g, sets)) {
    sets.PrimeGenerated = true;
    SetSurfaceSetOptions(*sets.Prime, tSurfaceSet::Prime);
    g.LoadStats = 14;
    // Copied from the options only when a set with solids is prepared; if neither is, the earlier
    // level stays.
    sets.DetailLevel = o.Detail;
    MakePrimeSolids(g, solids, sets.DetailLevel);
  } else {
    // Frees the store instead of emptying it, so a set wanted again later is made anew.
    sets.Prime.reset();
    sets.PrimeGenerated = false;
  }

  g.LoadStats = 21;
  if (SurfaceSetWanted(g, tSurfaceSet::Candy)) {
    sets.CandyGenerated = true;
    SetSurfaceSetOptions(MadeOrEmptied(sets.Candy, "Candy3D", kCandyElements), tSurfaceSet::Candy);
    sets.DetailLevel = o.Detail;
    MakeCandySolids(g, solids, sets.DetailLevel);
  } else {
    sets.Candy.reset();
    sets.CandyGenerated = false;
  }

  g.LoadStats = 22;
  if (SurfaceSetWanted(g, tSurfaceSet::Tutor)) {
    sets.TutorGenerated = true;
    // The tutor set is only made or emptied here; it gets no options and no solids.
    MadeOrEmptied(sets.Tutor, "Tutor3D", kTutorElements);
  } else {
    sets.Tutor.reset();
    sets.TutorGenerated = false;
  }
}
