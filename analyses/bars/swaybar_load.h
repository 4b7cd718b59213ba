#pragma once
// The U-bar of an independent suspension, its drop links on the lower A-arms, between
// its design and its last solved position: the bar's length, the blades' lengths and
// lever arms about the bar's axis, each drop link's lever (the moment about the bar's
// axis of a unit force along the link, taken in a jig frame whose Y is the bar's axis),
// the share of the link along the normal of the blade's plane, and the torsional rate
// of the bar with the rate at each blade's end. The solved points may be shown in the
// vehicle's frame (ride, roll and pitch taken out). It solves nothing. No Qt: views draw
// on a platform::Canvas, messages go through platform::ShowMessage.

#include <array>
#include <string>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace bars {

// The arm and tie-rod points a side shows: lower A, B, C, upper D, E, F, tie rod S, T.
enum tArmPoint { kArmA, kArmB, kArmC, kArmD, kArmE, kArmF, kArmS, kArmT, kArmPoints };

struct tSwaybarSide {
  // Design points in true coordinates and solved points as the solve left them.
  t3Dpoint StaticBar, StaticBlade, StaticAttach, DynamicBar, DynamicBlade, DynamicAttach;
  // The solved bar, blade and attach points in the display frame.
  t3Dpoint ShownBar, ShownBlade, ShownAttach;
  t3Dpoint Contact, AboveContact;            // display frame
  t3Dpoint DesignContact;                    // where the views reach without a solved one
  std::array<t3Dpoint, kArmPoints> Arms{};  // display frame
  double StaticArm = 0.0, DynamicArm = 0.0;  // bar point to blade point
  double StaticPerp = 0.0, DynamicPerp = 0.0;  // blade point from the bar's axis
  t3Dpoint StaticFoot, DynamicFoot;
  double DropLength = 0.0;   // design blade point to attach point
  double Effect = -99.0;     // share of the link along the blade plane's normal; -99 without a link
  double StaticFactor = 0.0, DynamicFactor = 0.0;  // drop-link levers about the bar's axis
};

// The bar's rate inputs (the modulus carries whatever constant the rate needs: the
// default is pi G / 32 of steel) and what they give; a rate that cannot be had is -99.
struct tBarRates {
  double Outer = 1.0, Inner = 0.75, Modulus = 1178000.0, Length = 0.0;
  double LeftArm = 0.0, RightArm = 0.0;
  double Rate = -99.0, LeftRate = -99.0, RightRate = -99.0;
};
void ComputeBarRates(tBarRates& rates);
// "Bad data" for a rate that could not be had, else its value.
std::string RateText(double rate);

struct tSwaybarLoad {
  tSwaybarSide Right, Left;
  t3Dpoint Mid;  // the middle of the design bar points
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0;  // roll and pitch in radians
  t3Dpoint Origin, RotationPoint;
  double TotalTwist = -99.0;  // the solve's total bar twist, degrees
  bool VehicleFrame = false;
  double BarLength = 0.0;
  tBarRates Rates;
  // Whether both corners closed: without them the bar has no solved place, every solved
  // figure is -99, only the design is drawn and NotClosed says why.
  bool Solved = true;
  std::string NotClosed;
};

// The geometry of the bar at the solved position, shown in the track's frame or, with
// `vehicleFrame`, in the vehicle's. Leaves the rate inputs as they were but for the bar
// and arm lengths, which it sets from the geometry, and computes the rates.
void ComputeSwaybarLoad(const TSuspensionGeometryRecord& g, bool vehicleFrame, tSwaybarLoad& load);

// A solved point in the vehicle's frame: the ride taken out, then the roll about the
// rotation point in the rear view and the pitch about it in the side view; the static
// origin added with `addOrigin`.
t3Dpoint TransformToVehicle(const tSwaybarLoad& load, const t3Dpoint& p, bool addOrigin);

// The lever of a drop link: the jig frame placed on bar point A, bar point B and blade A
// (its Y along the bar); the factor is the moment about jig Y of a unit force from the
// drop point towards blade A. Returns the jig angle of blade B, degrees; with `show` the
// jig's points are said in one message.
double GetJigAngle(const t3Dpoint& barA, const t3Dpoint& barB, const t3Dpoint& bladeA, const t3Dpoint& bladeB,
                   const t3Dpoint& drop, double& factor, bool show);
// The turn of the opposite blade of one half of the bar about the bar, seen from a jig
// on this half at design and moved with it, degrees; `show` says the jig's points.
double GetDynamicJigAngle(const t3Dpoint& staticBarA, const t3Dpoint& staticBarB, const t3Dpoint& staticBladeA,
                          const t3Dpoint& staticBladeB, const t3Dpoint& barA, const t3Dpoint& barB,
                          const t3Dpoint& bladeA, const t3Dpoint& bladeB, bool show);

// The "Cross Prod" texts: the effect of each side (right, then left).
std::array<std::string, 2> EffectTexts(const tSwaybarLoad& load);
// The factor table's ratio column: factor x 100 / arm length, -99 for an arm of no length.
double FactorRatio(double factor, double arm);

// The three views with the factor table (side: 0 both, 1 right, 2 left).
void DrawSwaybarThreeViews(const tSwaybarLoad& load, int side, double multiple, tDrawingUnit& unit,
                           platform::Canvas& canvas);
// The bar's section: its inner and outer circles in a side view titled "Swaybar".
void DrawBarSection(const tBarRates& rates, double multiple, tDrawingUnit& unit, platform::Canvas& canvas);

}  // namespace bars
