/*
 * Edits one kind of part of the shaded solid model and builds that part alone as a preview. A
 * static table ties each list index to the display option, sizes and colour numbers it edits. Pick
 * copies those values into the editor, and UpdateSketchVariables writes them back through the same
 * row. RegenEdit empties the store and hands the editor to a short-lived builder, which reads
 * sizes and colours from the editor and geometry from the record. Since the editor holds copies, a
 * changed record or option shows in its boxes only after another Pick.
 */
#include "views/sketch_part_editor.h"

#include <memory>

#include "core/color_of_number.h"
#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/sketch_parameters.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "views/formula_body.h"
#include "views/solid_aarm.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_parts.h"
#include "views/solid_steering.h"
#include "views/solid_tire.h"
#include "views/solid_upright.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"
#include "views/surface_sets.h"

// The list index is the pick number, so this order must match the EditPick constants and the rows
// of EditItems.
const std::array<const char*, kEditPickCount> kEditPickCaptions = {
    "Chassis / frame", "Body / roof",     "Helmet",       "Ground",           "Tire",
    "Rim",             "Upright",         "Spring",       "Shock",            "Data Poten",
    "Anti-Roll Bar",   "Halfshaft / Driveshaft", "Draglink", "Clearance",     "Links",
    "Upper A-arm",     "Lower A-arm",     "Bell Crank Pivot", "Rearaxle",     "Truck-Arms"};
// The index is compared with Sketch_Vehicle: the body preview builds the formula body for 1 and
// the stock car body for 2 to 4.
const std::array<const char*, 5> kCarTypeCaptions = {"None", "Formula Car", "Sedan - Left hand drive",
                                                     "Sedan - Right hand drive", "US Stock Car"};

namespace {

using R = TGeoDisplayOptionsRecord;

constexpr std::int32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return platform::ColorValue({r, g, b}); }
constexpr std::int32_t kTireGrey = Rgb(96, 96, 96), kSilver = Rgb(192, 192, 192), kPivotGrey = Rgb(128, 128, 128);
// The tire's own surface and rim colours, which its colour boxes show but never change.
constexpr int kTireSurfaceColour = 22, kTireRimColour = 11;
// Colour numbers "&Initialize" gives beside the sizes.
constexpr int kStandardFrameColour = 11, kStandardCageColour = 8, kStandardWheelColour = 18,
              kStandardBrakeColour = 11;
// Point numbers of the right side. The left twin is 100 more, so 10 becomes 110.
constexpr int kLeftTwin = 100, kB = 2, kE = 5, kS = 8, kH = 10, kK = 11, kN = 12, kJ = 38, kL = 41;
constexpr int kA = 1, kC = 3, kD = 4, kF = 6;

// One colour box. A null Label means that the slot has no box. A null Setting makes Pick show
// Fixed and makes UpdateSketchVariables store nothing.
struct tColourBox {
  const char* Label = nullptr;
  int R::* Setting = nullptr;  // none: a fixed colour
  int Fixed = 0;
};
// One row of the table. The member pointers let the same row serve both the reading in Pick and
// the writing in UpdateSketchVariables.
struct tEditItem {
  int R::* Option;
  std::array<const char*, 3> ParmLabels;  // null: no box
  // An entry counts only where its label is set. Unused entries are 0, which is itself a valid
  // size index (the brake disc), so test the label before using the index.
  std::array<int, 3> Sizes;               // the record's solid-model sizes
  std::array<tColourBox, 3> Colours;
};

// The items in list order: the sketch option, the sizes and the colour boxes each edits.
const std::array<tEditItem, kEditPickCount>& EditItems() {
  // Rows are found by position, not by a key, so a new item needs its row, its caption and its
  // EditPick number at the same index. For pick 10 the first box edits size 16 and the second size
  // 17.
  static const std::array<tEditItem, kEditPickCount> items{{
      {&R::SketchOption_Chassis, {"Cage diam.", "Frame size"}, {8, 9}, {{{"Roll Cage", &R::SketchColor_Rollcage}, {"Frame", &R::SketchColor_Chassis}}}},
      {&R::SketchOption_Roof, {}, {}, {{{"Body / Roof", &R::SketchColor_Roof}}}},
      {&R::SketchOption_Helmet, {}, {}, {{{"Helmet", &R::SketchColor_Helmet}}}},
      {&R::SketchOption_Ground, {}, {}, {{{"Ground", &R::SketchColor_Ground}}}},
      {&R::SketchOption_Tire, {}, {}, {{{"Surface", nullptr, kTireSurfaceColour}, {"Rim", nullptr, kTireRimColour}, {"Wheel", &R::SketchColor_Rim}}}},
      {&R::RimSketch, {}, {}, {{{"Wheel Center", &R::SketchColor_Rim}, {"Brake", &R::SketchColor_Brake}, {"Hub", &R::SketchColor_Hub}}}},
      {&R::SketchOption_Upright, {"Diameter"}, {3}, {{{"Upright", &R::SketchColor_Upright}}}},
      {&R::SketchOption_Spring, {"Diameter"}, {12}, {{{"Spring", &R::SketchColor_Spring}}}},
      {&R::SketchOption_Shock, {"Body Dia.", "Shaft Dia."}, {13, 14}, {{{"Shock Body", &R::SketchColor_Shock}, {"Shock Shaft", &R::SketchColor_Shaft}}}},
      {&R::SketchOption_DataPot, {"Diameter"}, {15}, {{{"Data Poten", &R::SketchColor_DataPot}}}},
      {&R::SketchOption_Bar, {"Diameter", "Blade"}, {16, 17}, {{{"Roll bar", &R::SketchColor_Bar}, {"Blade", &R::SketchColor_ARBlade}}}},
      {&R::SketchOption_Plunge, {"Diameter"}, {10}, {{{"Halfshaft", &R::SketchColor_Plunge}}}},
      {&R::SketchOption_DragLink, {"Diameter"}, {7}, {{{"Draglink", &R::SketchColor_DragLink}}}},
      {&R::SketchOption_Clear, {"Size"}, {19}, {{{"Clearance", &R::SketchColor_Clear}}}},
      {&R::SketchOption_Links, {"Diameter"}, {8}, {{{"Links", &R::SketchColor_Links}}}},
      {&R::SketchOption_UppAarm, {"Diameter"}, {5}, {{{"Upper A-arm", &R::SketchColor_UppAarm}}}},
      {&R::SketchOption_LowAarm, {"Diameter"}, {4}, {{{"Lower A-arm", &R::SketchColor_LowAarm}}}},
      {&R::SketchOption_Pivot, {"Thickness", "Axis Diam", "Rod Diam"}, {20, 21, 22}, {{{"Pivot", &R::SketchColor_Pivot}, {"Rod", &R::SketchColor_Rod}}}},
      {&R::SketchOption_Rearaxle, {"Center Diam", "Axle Diam"}, {24, 25}, {{{"Axle Center", &R::SketchColor_Rearaxle}}}},
      {&R::SketchOption_TruckArm, {"Height", "Width", "Width"}, {26, 27, 28}, {{{"Axle Center", &R::SketchColor_TruckArm}}}},
  }};
  return items;
}

// Guards the table lookups: 0 to 19 pass, while -1 (no item) and 20 do not.
bool KnownPick(std::int32_t pick) { return pick >= 0 && pick < kEditPickCount; }

// What the builders of one item read.
class tEditBuilder {
public:
  // Keeps references to the editor, the record and the store, so it must not outlive them.
  // RegenEdit uses it as a temporary within one statement.
  tEditBuilder(const tSketchPartEditor& e, const TSuspensionGeometryRecord& g, std::int32_t detail,
               t3DsurfaceDraw& store)
      : e_(e), g_(g), detail_(detail), store_(store) {}

  void Build(std::int32_t pick) const;

private:
  const tKinematicModel* Model() const { return g_.Model.get(); }
  // Returns null when the record has no model, so callers need no model test of their own before
  // asking for a side's part.
  const t3Dpart* Slot(tPartSlot tKinematicModel::* right, tPartSlot tKinematicModel::* left, bool r) const {
    return Model() ? ((*Model()).*(r ? right : left)).get() : nullptr;
  }
  // Reads the design position, which does not follow the solved motion. The index is used
  // unchecked, so n must be a valid point number.
  t3Dpoint Design(int n) const {
    const tGeoPoint& p = g_.Points[static_cast<std::size_t>(n)];
    return {p.X, p.Y, p.Z, n};
  }
  // Reads the position from the current solution, which may hold values that are not finite.
  // PlaceOnHub tests for that.
  t3Dpoint Current(int n) const {
    const tGeoPoint& p = g_.CurrentPoints[static_cast<std::size_t>(n)];
    return {p.X, p.Y, p.Z, n};
  }
  static int Twin(int n, bool r) { return r ? n : n + kLeftTwin; }
  // Calls the builder for the right side, then for the left, as the editor's flags ask. With both
  // flags off nothing is built.
  void Sides(const auto& build) const {
    if (e_.BuildRight) build(true);
    if (e_.BuildLeft) build(false);
  }
  // A member along every line of a part: surface type, section kind, two sizes, two colours.
  void Along(const t3Dpart* part, std::int32_t pick, std::int32_t type, std::int32_t kind, double d1, double d2,
             std::int32_t c1, std::int32_t c2, const char* name) const {
    // Callers pass -1 as pick to treat the part as a whole. The anti-roll bar passes 0, 1 and 2 to
    // give its lines different sections.
    tLineSurface s;
    s.SurfaceType = type;
    s.PartKind = kind;
    s.D1 = d1, s.D2 = d2;
    // The caps are given only for a coil. Other surface types keep the defaults of tLineSurface.
    if (type == kSurfaceCoil) s.CapStart = s.CapEnd = d1;
    s.DetailLevel = detail_;
    s.Color1 = c1, s.Color2 = c2;
    s.Label = name;
    GenerateSurfaceFromLine(part, pick, pick, s, store_);
  }
  // Moves a part built in its design position to the current hub, using three points of that side.
  // Without a model, with a point that is not finite, or with the first two points closer than
  // 5e-4, no usable direction exists. The part then stays where it was built, and the callers
  // still draw it.
  void PlaceOnHub(bool r, t3Dpart* part) const {
    const t3Dpoint h = Current(Twin(kH, r)), k = Current(Twin(kK, r)), n = Current(Twin(kN, r));
    if (!g_.Model || !IsFinitePoint(h) || !IsFinitePoint(k) || !IsFinitePoint(n) ||
        GeoMath::Distance3D(h.X, h.Y, h.Z, k.X, k.Y, k.Z) < 5e-4)
      return;
    AlignMatch({h, k, n}, 1, false, part);
  }
  // Measured between design points, so the value stays the same as the suspension moves. Tire and
  // Upright both use it.
  double KNdistance(bool r) const {
    const t3Dpoint k = Design(Twin(kK, r)), n = Design(Twin(kN, r));
    return GeoMath::Distance3D(k.X, k.Y, k.Z, n.X, n.Y, n.Z);
  }
  void Tire(bool r, const tTireColors& colours) const;
  void Upright(bool r) const;
  void Aarm(bool r, bool upper) const;

  const tSketchPartEditor& e_;
  const TSuspensionGeometryRecord& g_;
  std::int32_t detail_;
  t3DsurfaceDraw& store_;
};

// Builds one wheel from its side's sizes, places it on the current hub and adds its surfaces to
// the store. Both the tire and the rim item come here and differ only in the colours they pass.
void tEditBuilder::Tire(bool r, const tTireColors& colours) const {
  const int row = r ? kFixtureRowRight : kFixtureRowLeft;
  tTireSizes sizes;
  // Half of that side's own track: a track of 60 puts the centre at 30.
  sizes.CentreY = 0.5 * (r ? g_.Track_Loaded : g_.Track_Unload);
  sizes.Diameter = r ? g_.Tire_Diameter_Loaded : g_.Tire_Diameter_Unload;
  sizes.RimWidth = r ? g_.Rim_Width_Loaded : g_.Rim_Width_Unload;
  sizes.WheelOffset = g_.FIX_Extra[row][kFixtureColumnOffset];
  sizes.WheelSpacer = g_.FIX_Extra[row][kFixtureColumnSpacer];
  sizes.KNdistance = KNdistance(r);
  // The aspect ratio is a percentage of the rim width: a width of 10 and a ratio of 45 give a
  // sidewall of 4.5.
  sizes.Sidewall = sizes.RimWidth * g_.Tire_Aspect_Ratio * 0.01;
  // Upright reads sizes 0 and 2 as well, for its ring and hub length, so a change to either
  // affects both previews.
  sizes.BrakeDisc = SolidModelSize(g_.SKP, 0), sizes.HubDiameter = SolidModelSize(g_.SKP, 1);
  sizes.HubLength = SolidModelSize(g_.SKP, 2);
  const std::int32_t side = r ? kRightSide : kLeftSide;
  tShapePart part;
  CreateSurfaceTirePart(side, detail_, r ? "Tire*Right" : "Tire*Left", sizes, {}, part);
  if (!part) return;
  // Placement has to come before the surfaces are made, since they are generated from the part as
  // it then stands.
  PlaceOnHub(r, part.get());
  CreateSurfaceTire(colours, sizes.WheelOffset, sizes.WheelSpacer, 6, side, detail_, {}, r ? "TireRight" : "TireLeft",
                    part.get(), store_);
  FreePart(part);
}

// Follows the same steps as Tire: shape from design points, placement on the current hub,
// surfaces, release. It therefore moves with the wheel.
void tEditBuilder::Upright(bool r) const {
  const tUprightPoints points{Design(Twin(kH, r)), Design(Twin(kB, r)), Design(Twin(kE, r)), Design(Twin(kS, r))};
  const int row = r ? kFixtureRowRight : kFixtureRowLeft;
  tUprightSizes sizes;
  sizes.TireDiameter = r ? g_.Tire_Diameter_Loaded : g_.Tire_Diameter_Unload;
  sizes.RimWidth = r ? g_.Rim_Width_Loaded : g_.Rim_Width_Unload;
  sizes.WheelOffset = g_.FIX_Extra[row][kFixtureColumnOffset];
  sizes.WheelSpacer = g_.FIX_Extra[row][kFixtureColumnSpacer];
  sizes.HubLength = SolidModelSize(g_.SKP, 2), sizes.RingSize = SolidModelSize(g_.SKP, 0);
  // The single size box sets both blocks: a value of 3 gives 3 for the main block and 1.5 for the
  // steering block.
  sizes.BlockSize = e_.Parm[0], sizes.SteeringBlockSize = 0.5 * e_.Parm[0];
  const char* name = r ? "UprightRight" : "UprightLeft";
  tShapePart part;
  const double camber = r ? g_.Camber_Setting_Loaded : g_.Camber_Setting_Unload;
  CreateUpright(points, camber, KNdistance(r), sizes, r ? kRightSide : kLeftSide, detail_, name, part);
  if (!part) return;
  PlaceOnHub(r, part.get());
  CreateSurfaceUpright(e_.Colour[0], e_.Colour[0], r ? kRightSide : kLeftSide, name, part.get(), store_);
  FreePart(part);
}

// Builds one arm from design points 4, 6 and 5 for the upper or 1, 3 and 2 for the lower, plus 100
// on the left. There is no placement step, so the arm is shown in its design position whatever the
// current motion.
void tEditBuilder::Aarm(bool r, bool upper) const {
  // The generator mirrors a left arm from right-side coordinates.
  const auto point = [&](int n) {
    // A left point at Y = -20 is handed over as 20. The side argument below tells the generator
    // which arm is meant.
    t3Dpoint p = Design(Twin(n, r));
    if (!r) p.Y = -p.Y;
    return p;
  };
  tAarmShape shape;
  shape.Pivot1 = point(upper ? kD : kA);
  shape.Pivot2 = point(upper ? kF : kC);
  shape.Outer = point(upper ? kE : kB);
  shape.Section = e_.Parm[0];
  shape.Bracket = e_.Parm[0];
  const std::int32_t side = r ? kRightSide : kLeftSide;
  const char* id = upper ? (r ? "UpperAarmR" : "UpperAarmL") : (r ? "LowerAarmR" : "LowerAarmL");
  tShapePart part;
  CreateAarmPart(shape, side, id, part);
  // The item has one colour box, for the arm itself. The base and mount colours come straight from
  // the program's display options.
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  const tShapeColors colours =
      upper ? tShapeColors{e_.Colour[0], StoreColor(o.SketchColor_UppBase), StoreColor(o.SketchColor_UppMunt)}
            : tShapeColors{e_.Colour[0], StoreColor(o.SketchColor_LowBase), StoreColor(o.SketchColor_LowMunt)};
  if (part) CreateSurfaceAarm(colours, !g_.FiveLink_Type, upper, side, id, part.get(), store_);
  FreePart(part);
}

// Builds the picked item into the store, which RegenEdit has already emptied. An item that the
// record switches off, or whose part cannot be created, therefore leaves the preview empty without
// a message.
void tEditBuilder::Build(std::int32_t pick) const {
  using M = tKinematicModel;
  const bool axle = g_.RearAxle_Type;
  const auto& c = e_.Colour;
  const auto& p = e_.Parm;
  // Taken from the loaded side alone, with half its track. Only the formula body uses it.
  const tVehicleSize size{g_.Tire_Diameter_Loaded, 0.5 * g_.Track_Loaded, g_.Rim_Width_Loaded, g_.Wheelbase};
  switch (pick) {
    case EditPickChassis: {
      const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
      std::unique_ptr<t3Dpart> part;
      const tShellUnits units = ShellUnitsOf(g_.Metric_Units);
      if (!CreateStockCarFrame(g_.Sketch_Vehicle, part, axle ? g_.Wheelbase : 0.0, units)) return;
      // Frame and roll cage each have a flag that is true only at level 3. The levels are read
      // from the display options and not from SketchOption, so a level changed in the editor has
      // no effect here until it is stored.
      const tStockCarFrameSurface surface{o.SketchOption_Chassis == 3, c[1], o.SketchOption_Rollcage == 3, c[0], p[0],
                                          detail_, units};
      CreateSurfaceStockCarFrame(surface, part.get(), store_);
      return;
    }
    case EditPickBody: {
      std::unique_ptr<t3Dpart> part;
      // Type 1 gives the formula body, types 2 to 4 share the stock car body, and type 0 matches
      // neither test.
      if (g_.Sketch_Vehicle == 1 && CreateFormulaBody(kFormulaCar, part, size))
        CreateSurfaceFormulaBody(kFormulaCar, c[0], detail_, part.get(), store_);
      if (g_.Sketch_Vehicle >= 2 && g_.Sketch_Vehicle <= 4 &&
          CreateStockCarBody(part, 0.0, ShellUnitsOf(g_.Metric_Units)))
        CreateSurfaceStockCarBody(c[0], detail_, part.get(), store_);
      return;
    }
    case EditPickHelmet: platform::ShowMessage("EditPickHelmet NYI"); return;
    case EditPickGround:
      // One ground surface takes half of each track, so the choice of side plays no part.
      CreateSurfaceGround(c[0], detail_, store_, 0.5 * g_.Track_Loaded, 0.5 * g_.Track_Unload);
      return;
    case EditPickTire: {
      const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
      // The wheel colour is the fourth entry here and in the rim item, and both items edit the
      // same setting for it. Brake and hub have no box in this item and come from the display
      // options.
      const tTireColors colours{c[0], c[0], c[1], c[2], StoreColor(o.SketchColor_Brake), StoreColor(o.SketchColor_Hub)};
      Sides([&](bool r) { Tire(r, colours); });
      return;
    }
    // The tire is drawn in fixed greys so that the edited wheel, brake and hub colours stand out
    // from settings made elsewhere.
    case EditPickRim: Sides([&](bool r) { Tire(r, {kTireGrey, kTireGrey, kSilver, c[0], c[1], c[2]}); }); return;
    case EditPickUpright: Sides([&](bool r) { Upright(r); }); return;
    case EditPickSpring:
      if (g_.Want_Spring)
        Sides([&](bool r) {
          Along(Slot(&M::pSpringR, &M::pSpringL, r), -1, kSurfaceCoil, kPartKindSpring, p[0], p[0], c[0], c[1],
                r ? "RenSprR" : "RenSprL");
        });
      return;
    case EditPickShock:
      if (g_.Want_Shock)
        Sides([&](bool r) {
          const t3Dpart* shock = Slot(&M::pShockR, &M::pShockL, r);
          // The shock is one member drawn in two halves, body size first and shaft size second.
          // The colours swap places so that each half leads with its own.
          Along(shock, -1, kSurfaceFirstHalf, kPartKindSpring, p[0], p[0], c[0], c[1], r ? "RenShkR1" : "RenShkL1");
          Along(shock, -1, kSurfaceSecondHalf, kPartKindSpring, p[1], p[1], c[1], c[0], r ? "RenShkR2" : "RenShkL2");
        });
      return;
    case EditPickPoten:
      if (g_.Want_Data_Pot)
        Sides([&](bool r) {
          Along(Slot(&M::pPotenR, &M::pPotenL, r), -1, kSurfaceTube, kPartKindSpring, p[0], p[0], c[0], c[0],
                r ? "RenPotR" : "RenPotL");
        });
      return;
    case EditPickARBar:
      if (g_.Want_Swaybar)
        Sides([&](bool r) {
          const t3Dpart* bar = Slot(&M::pAntirollR, &M::pAntirollL, r);
          Along(bar, 0, kSurfaceTube, kPartKindSpring, p[0], p[0], c[0], c[0], r ? "RenArbR1" : "RenArbL1");
          Along(bar, 1, kSurfaceTaperedBox, kPartKindSpring, p[1], p[0], c[1], c[1], r ? "RenArbR2" : "RenArbL2");
          Along(bar, 2, kSurfaceTube, kPartKindSpring, p[1], p[1], c[0], c[0], r ? "RenArbR3" : "RenArbL3");
        });
      return;
    // With a solid rear axle the return below ends only the left call. The right one still draws
    // the shaft, and choosing the left side alone shows nothing.
    case EditPickHalfshaft:
      if (g_.Want_Halfshaft)
        Sides([&](bool r) {
          // A solid rear axle has one drive shaft.
          if (!r && axle) return;
          Along(Slot(&M::pHalfsR, &M::pHalfsL, r), -1, kSurfaceTube, kPartKindSpring, p[0], p[0], c[0], c[0],
                r ? "RenHalfR" : "RenHalfL");
        });
      return;
    // There is a single drag link, so the side flags are not used. The model is tested here
    // because its part is read directly and not through Slot.
    case EditPickDraglink:
      // The item has one size: the link is round.
      if (g_.DragLink_Type && Model())
        Along(Model()->pDraglink.get(), -1, kSurfaceTube, kPartKindSpring, p[0], p[0], c[0], c[0], "RenDrag");
      return;
    // The marker sits at current point 41 or 141 and so follows the solved motion.
    case EditPickClearance:
      if (g_.Want_Clearance)
        Sides([&](bool r) { CreateSurfaceMarker(Current(Twin(kL, r)), 3, detail_, store_, c[0], p[0]); });
      return;
    case EditPickLinks:
      if (g_.Want_Links)
        Sides([&](bool r) {
          Along(Slot(&M::pLinksR, &M::pLinksL, r), -1, kSurfaceTube, kPartKindSpring, p[0], p[0], c[0], c[0],
                r ? "RenLinkR" : "RenLinkL");
        });
      return;
    // Both arms share one branch, and the pick decides which is built. A rear axle car gets
    // neither.
    case EditPickUpper:
    case EditPickLower:
      if (!axle) Sides([&](bool r) { Aarm(r, pick == EditPickUpper); });
      return;
    case EditPickPivot:
      if (g_.Want_Shock_Pivot)
        Sides([&](bool r) {
          // The first two sizes shape the pivot and the third is the rod's diameter. The pivot's
          // other colour is a fixed grey.
          CreateSurfacePivot(Slot(&M::pPivotR, &M::pPivotL, r), detail_, {p[0], p[1], kPivotGrey, c[0]}, store_);
          Along(Slot(&M::pRodR, &M::pRodL, r), -1, kSurfaceTube, kPartKindSpring, p[2], p[2], c[1], c[1],
                r ? "RenRodR" : "RenRodL");
        });
      return;
    case EditPickRearaxle:
      // The axle spans both sides in one call, so the side flags are ignored. The model must be
      // tested first because both of its parts are dereferenced.
      if (axle && Model())
        CreateSurfaceAxle(Model()->pRearaxleR.get(), Model()->pRearaxleL.get(),
                          {Current(kJ), Current(kE), Current(kE + kLeftTwin), p[0], p[1], c[0], c[0]}, detail_,
                          store_);
      return;
    case EditPickTruckarm:
      if (axle && g_.Truckarm_Type)
        Sides([&](bool r) {
          Along(Slot(&M::pTruckarmR, &M::pTruckarmL, r), -1, kSurfaceBox, kPartKindFrame, p[0], p[1], c[0], c[0],
                r ? "RenTrkR" : "RenTrkL");
        });
      return;
    // Reached only for picks of 20 or more: every listed item has a case, and RegenEdit stops
    // negative picks.
    default:
      platform::ShowMessage("DavOraviv3a  RegenEdit  did not process MasterEditPick=" + std::to_string(pick));
      return;
  }
}

}  // namespace

void tSketchPartEditor::Reset() {
  *this = tSketchPartEditor{};
  // Must follow the assignment above, which zeroes the colours. The colour numbers stay 0, so
  // numbers and colours agree only after a Pick.
  Colour = {Rgb(255, 255, 0), Rgb(0, 128, 128), Rgb(0, 255, 255)};
}

void tSketchPartEditor::Pick(std::int32_t pick, const TSuspensionGeometryRecord& g, const TGeoDisplayOptionsRecord& o) {
  // Stored even when the pick is unknown, so that UpdateSketchVariables and RegenEdit can report
  // the number.
  MasterEditPick = pick;
  // Clearing every slot first keeps boxes of the previous item from lingering, as when going from
  // the shock with two sizes to the spring with one.
  Parm = {};
  ParmLabel = {};
  ParmShown = {};
  ColourCode = {};
  ColourLabel = {};
  ColourShown = {};
  if (!KnownPick(pick)) return;
  const tEditItem& item = EditItems()[static_cast<std::size_t>(pick)];
  SketchOption = o.*item.Option;
  for (std::size_t k = 0; k < 3; ++k) {
    if (item.ParmLabels[k]) {
      ParmLabel[k] = item.ParmLabels[k];
      ParmShown[k] = true;
      // A copy, so edits reach the record only through UpdateSketchVariables.
      Parm[k] = SolidModelSize(g.SKP, item.Sizes[k]);
    }
    const tColourBox& box = item.Colours[k];
    if (box.Label) {
      ColourLabel[k] = box.Label;
      ColourShown[k] = true;
      ColourCode[k] = box.Setting ? o.*box.Setting : box.Fixed;
    }
    // Runs for slots without a box too. They take the colour of number 0, and a builder may still
    // read them.
    Colour[k] = StoreColor(ColourCode[k]);
  }
}

// An index other than 0, 1 or 2 clears both flags, and items built by side then show nothing.
void tSketchPartEditor::SetSides(std::int32_t index) {
  BuildRight = index == 0 || index == 1;
  BuildLeft = index == 0 || index == 2;
}

// Changes the number and its store colour together, because the preview reads the colour while
// UpdateSketchVariables stores the number. An index beyond 2 is ignored.
void tSketchPartEditor::SetColourCode(std::size_t k, std::int32_t code) {
  if (k >= ColourCode.size()) return;
  ColourCode[k] = code;
  Colour[k] = StoreColor(code);
}

// The reverse of Pick, through the same table row. Two items can share a setting, such as the
// wheel colour of tire and rim, and then the last one stored wins.
void tSketchPartEditor::UpdateSketchVariables(TSuspensionGeometryRecord& g, TGeoDisplayOptionsRecord& o) const {
  if (!KnownPick(MasterEditPick)) {
    platform::ShowMessage("UpdateSketchVariables has MasterEditPick=" + std::to_string(MasterEditPick));
    return;
  }
  const tEditItem& item = EditItems()[static_cast<std::size_t>(MasterEditPick)];
  o.*item.Option = SketchOption;
  for (std::size_t k = 0; k < 3; ++k) {
    // SolidModelSize returns a reference, so this assignment changes the record. The label test
    // keeps the zero of an unused slot from overwriting size 0.
    if (item.ParmLabels[k]) SolidModelSize(g.SKP, item.Sizes[k]) = Parm[k];
    // Fixed colours (the tire's surface and rim) are shown, never stored.
    if (item.Colours[k].Setting) o.*item.Colours[k].Setting = ColourCode[k];
  }
}

void tSketchPartEditor::RegenEdit(const TSuspensionGeometryRecord& g, std::int32_t DetailLevel,
                                  t3DsurfaceDraw& store) const {
  // Clears before the test below, so that having no item picked also removes the previous preview.
  store.Clear();
  if (MasterEditPick < 0) return;
  tEditBuilder(*this, g, DetailLevel, store).Build(MasterEditPick);
}

// Sets standard values in the record and the options, not in an open editor. Pick must run again
// before UpdateSketchVariables, or the editor's old copies overwrite them.
bool InitializeSketchParms(TSuspensionGeometryRecord& g, TGeoDisplayOptionsRecord& o) {
  // Leaves before anything is changed, because the standard sizes depend on the vehicle type.
  if (g.Sketch_Vehicle <= 0) {
    platform::ShowMessage(
        "Before initializing Sketch_Parms you must declare a Vehicle Type.\r\nDavOraviv3a  InitButtonClick");
    return false;
  }
  SetStandardSketchParms(g.SKP, g.Tire_Aspect_Ratio, g.Metric_Units, g.Sketch_Vehicle);
  // Only these four colours are reset. The other colour numbers and all sketch levels keep their
  // values.
  o.SketchColor_Chassis = kStandardFrameColour;
  o.SketchColor_Rollcage = kStandardCageColour;
  o.SketchColor_Rim = kStandardWheelColour;
  o.SketchColor_Brake = kStandardBrakeColour;
  return true;
}
