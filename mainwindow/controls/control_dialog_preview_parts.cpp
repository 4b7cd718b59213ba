// The recipes of the control dialog's part preview: which shape generator builds each
// picked part from which points, sizes and colours, at which style of its item.

#include "mainwindow/controls/control_dialog_preview_parts.h"

#include <cmath>
#include <initializer_list>

#include "core/color_of_number.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "suspension/solver_model.h"
#include "views/decorative_solids.h"
#include "views/formula_body.h"
#include "views/solid_aarm.h"
#include "views/solid_driver.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_parts.h"
#include "views/solid_steering.h"
#include "views/solid_tire.h"
#include "views/solid_upright.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"
#include "views/surface_store.h"
#include "views/theory_lines.h"

namespace {

using R = TGeoDisplayOptionsRecord;
using M = tKinematicModel;

constexpr int kLines = 1, kSolid = 3;
constexpr int kLeftTwin = 100;
// Right-side points by letter.
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kS = 8, kH = 10, kK = 11, kN = 12, kJ = 38, kL = 41,
              kP = 51, kQ = 52;

const std::int32_t kGrey = platform::ColorValue({96, 96, 96});
const std::int32_t kSilver = platform::ColorValue({192, 192, 192});
const std::int32_t kPivotGrey = platform::ColorValue({128, 128, 128});

// Every part slot of the model, to find a part by the name it was given.
constexpr tPartSlot M::* kModelSlots[] = {
    &M::pSteeringRackR, &M::pSteeringRackL, &M::pDraglink,   &M::pRearaxleR, &M::pRearaxleL,  &M::pTruckarmR,
    &M::pTruckarmL,     &M::pPanhard,       &M::pUprightR,   &M::pUprightL,  &M::pSpringR,    &M::pSpringL,
    &M::pShockR,        &M::pShockL,        &M::pPotenR,     &M::pPotenL,    &M::pHalfsR,     &M::pHalfsL,
    &M::pLinksR,        &M::pLinksL,        &M::pPivotR,     &M::pPivotL,    &M::pRodR,       &M::pRodL,
    &M::pWatts,         &M::pUpperR,        &M::pUpperL,     &M::pLowerR,    &M::pLowerL,     &M::pAntirollR,
    &M::pAntirollL,     &M::pKingpinR,      &M::pKingpinL,   &M::pICright,   &M::pICleft,     &M::pCRright,
    &M::pCRleft,        &M::pSVSAright,     &M::pSVSAleft,   &M::pRollCtr,   &M::pAckermann,  &M::pSolidUprightR,
    &M::pSolidUprightL};

class tRecipes {
public:
  tRecipes(const tPreviewSources& s, bool right, bool left, t3DsurfaceDraw& store, std::string& caption)
      : g_(*s.Geometry), w_(*s.Working), sizes_(*s.Sizes), detail_(s.Current->Detail), right_(right), left_(left),
        store_(store), caption_(caption) {
    drawing_.OutlineTire = s.Current->NoTire;
    drawing_.Circumference = s.Current->Circum;
  }

  bool Run(int pick);

private:
  int Level(int R::*item) const { return w_.*item; }
  std::int32_t Colour(int R::*item) const { return PreviewColour(w_.*item); }
  double Size(int index) const { return SolidModelSize(sizes_, index); }
  const t3Dpart* Part(std::string_view name) const { return PreviewModelPart(&g_, name); }
  static t3Dpoint Of(const tGeoPoint& p, int n) { return {p.X, p.Y, p.Z, n}; }
  t3Dpoint Design(int n) const { return Of(g_.Points[static_cast<std::size_t>(n)], n); }
  t3Dpoint Current(int n) const { return Of(g_.CurrentPoints[static_cast<std::size_t>(n)], n); }
  static int Twin(int n, bool rightSide) { return rightSide ? n : n + kLeftTwin; }

  // The side's values: the right side's loaded ones, the left side's unloaded ones.
  double Track(bool r) const { return r ? g_.Track_Loaded : g_.Track_Unload; }
  double TireDiameter(bool r) const { return r ? g_.Tire_Diameter_Loaded : g_.Tire_Diameter_Unload; }
  double RimWidth(bool r) const { return r ? g_.Rim_Width_Loaded : g_.Rim_Width_Unload; }
  double Camber(bool r) const { return r ? g_.Camber_Setting_Loaded : g_.Camber_Setting_Unload; }
  double Toe(bool r) const { return r ? g_.Toe_Setting_Loaded : g_.Toe_Setting_Unload; }
  double WheelOffset(bool r) const { return g_.FIX_Extra[r ? 1 : 3][1]; }
  double WheelSpacer(bool r) const { return g_.FIX_Extra[r ? 1 : 3][2]; }
  double KNdistance(bool r) const {
    const t3Dpoint k = Design(Twin(kK, r)), n = Design(Twin(kN, r));
    return GeoMath::Distance3D(k.X, k.Y, k.Z, n.X, n.Y, n.Z);
  }
  tVehicleSize VehicleSize() const {
    return {g_.Tire_Diameter_Loaded, 0.5 * g_.Track_Loaded, g_.Rim_Width_Loaded, g_.Wheelbase};
  }
  tDriverPlace DriverPlace() const { return {w_.Vehicle, g_.Tire_Diameter_Loaded, g_.Wheelbase, g_.Track_Loaded}; }

  void Lines(std::string_view part, int R::*colour, std::int32_t penWidth = 1) const {
    DefinePartLines(Part(part), penWidth, Colour(colour), store_);
  }
  void Theory(std::string_view part, int R::*colour) const { Lines(part, colour, 3); }
  void Tube(std::string_view part, std::int32_t first, std::int32_t last, std::int32_t type, std::int32_t kind,
            std::initializer_list<double> sizes, std::int32_t colour, const char* name) const {
    tLineSurface surface;
    surface.SurfaceType = type;
    surface.PartKind = kind;
    const double* s = sizes.begin();
    surface.D1 = s[0], surface.D2 = s[1], surface.CapStart = s[2], surface.CapEnd = s[3];
    surface.DetailLevel = detail_;
    surface.Color1 = surface.Color2 = colour;
    surface.Label = name;
    GenerateSurfaceFromLine(Part(part), first, last, surface, store_);
  }
  // Each side's part of a pair, as the sides are wanted.
  void Sides(const auto& build) const {
    if (right_) build(true);
    if (left_) build(false);
  }
  // A generator's part is placed on the side's solved hub when the file has computed, so
  // that the theory lines drawn with it meet it.
  void PlaceOnHub(bool r, t3Dpart* part) const {
    if (!part || !g_.Model) return;
    const t3Dpoint h = Current(Twin(kH, r)), k = Current(Twin(kK, r)), n = Current(Twin(kN, r));
    if (!IsFinitePoint(h) || !IsFinitePoint(k) || !IsFinitePoint(n) || GeoMath::Distance3D(h.X, h.Y, h.Z, k.X, k.Y, k.Z) < 5e-4)
      return;
    AlignMatch({h, k, n}, 1, false, part);
  }
  void Tire(bool r) const;
  void Upright(bool r) const;
  void Aarm(bool upper) const;

  bool Tutorial(int pick);
  bool Decorative(int pick);

  const TSuspensionGeometryRecord& g_;
  const R& w_;
  const tSketchTable& sizes_;
  std::int32_t detail_;
  bool right_, left_;
  t3DsurfaceDraw& store_;
  std::string& caption_;
  tTireDrawing drawing_;
};

void tRecipes::Tire(bool r) const {
  const std::int32_t side = r ? kRightSide : kLeftSide;
  tTireSizes sizes;
  sizes.CentreX = 0.0;
  sizes.CentreY = 0.5 * Track(r);
  sizes.Diameter = TireDiameter(r);
  sizes.RimWidth = RimWidth(r);
  sizes.WheelOffset = WheelOffset(r), sizes.WheelSpacer = WheelSpacer(r);
  sizes.KNdistance = KNdistance(r);
  sizes.Sidewall = RimWidth(r) * g_.Tire_Aspect_Ratio * 0.01;
  sizes.BrakeDisc = Size(0), sizes.HubDiameter = Size(1), sizes.HubLength = Size(2);
  tShapePart part;
  CreateSurfaceTirePart(side, detail_, r ? "Tire*Right" : "Tire*Left", sizes, drawing_, part);
  if (!part) return;
  PlaceOnHub(r, part.get());
  const tTireColors colours{kGrey, kGrey, kSilver, Colour(&R::SketchColor_Tire), Colour(&R::SketchColor_Rim),
                            Colour(&R::SketchColor_Hub)};
  CreateSurfaceTire(colours, WheelOffset(r), WheelSpacer(r), 6, side, detail_, drawing_,
                    r ? "TireRight" : "TireLeft", part.get(), store_);
  FreePart(part);
}

void tRecipes::Upright(bool r) const {
  const std::int32_t side = r ? kRightSide : kLeftSide;
  const tUprightPoints points{Design(Twin(kH, r)), Design(Twin(kB, r)), Design(Twin(kE, r)), Design(Twin(kS, r))};
  tUprightSizes sizes;
  sizes.TireDiameter = TireDiameter(r);
  sizes.WheelOffset = WheelOffset(r), sizes.WheelSpacer = WheelSpacer(r), sizes.RimWidth = RimWidth(r);
  sizes.HubLength = Size(2), sizes.RingSize = Size(0), sizes.BlockSize = Size(3);
  sizes.SteeringBlockSize = 0.5 * Size(3);
  const char* name = r ? "UprightRight" : "UprightLeft";
  tShapePart part;
  CreateUpright(points, Camber(r), KNdistance(r), sizes, side, detail_, name, part);
  if (!part) return;
  PlaceOnHub(r, part.get());
  CreateSurfaceUpright(Colour(&R::SketchColor_Upright), Colour(&R::SketchColor_UpSteer), side, name, part.get(),
                       store_);
  FreePart(part);
}

void tRecipes::Aarm(bool upper) const {
  Sides([&](bool r) {
    // The generator mirrors a left arm from right-side coordinates.
    const auto point = [&](int n) {
      t3Dpoint p = Design(Twin(n, r));
      if (!r) p.Y = -p.Y;
      return p;
    };
    tAarmShape shape;
    shape.Pivot1 = point(upper ? kD : kA);
    shape.Pivot2 = point(upper ? kF : kC);
    shape.Outer = point(upper ? kE : kB);
    shape.Section = Size(upper ? 5 : 4);
    shape.Bracket = Size(upper ? 5 : 34);
    shape.Offset = upper ? Size(35) : 0.0;
    const std::int32_t side = r ? kRightSide : kLeftSide;
    tShapePart part;
    CreateAarmPart(shape, side, upper ? (r ? "Upper A-arm Right" : "Upper A-arm Left")
                                      : (r ? "Lower A-arm Right" : "Lower A-arm Left"),
                   part);
    const tShapeColors colours = upper ? tShapeColors{Colour(&R::SketchColor_UppAarm), Colour(&R::SketchColor_UppBase),
                                                      Colour(&R::SketchColor_UppMunt)}
                                       : tShapeColors{Colour(&R::SketchColor_LowAarm), Colour(&R::SketchColor_LowBase),
                                                      Colour(&R::SketchColor_LowMunt)};
    const char* id = upper ? (r ? "UpperAarmR" : "UpperAarmL") : (r ? "LowerAarmR" : "LowerAarmL");
    if (part) CreateSurfaceAarm(colours, !g_.FiveLink_Type, upper, side, id, part.get(), store_);
    FreePart(part);
  });
}

bool tRecipes::Decorative(int pick) {
  switch (pick) {
    case 0: {
      const bool chassis = Level(&R::SketchOption_Chassis) == kSolid, cage = Level(&R::SketchOption_Rollcage) == kSolid;
      if (!chassis && !cage) return true;
      std::unique_ptr<t3Dpart> part;
      const tShellUnits units = ShellUnitsOf(g_.Metric_Units);
      if (CreateStockCarFrame(w_.Vehicle, part, 0.0, units)) {
        tStockCarFrameSurface surface{chassis, Colour(&R::SketchColor_Chassis), cage, Colour(&R::SketchColor_Rollcage),
                                      Size(8), detail_, units};
        CreateSurfaceStockCarFrame(surface, part.get(), store_);
      }
      caption_ = "Chassis / frame";
      return true;
    }
    case 1: {
      if (Level(&R::SketchOption_Roof) != kSolid) return true;
      std::unique_ptr<t3Dpart> part;
      const std::int32_t colour = Colour(&R::SketchColor_Roof);
      const auto formula = [&](std::int32_t variant) {
        if (CreateFormulaBody(variant, part, VehicleSize()))
          CreateSurfaceFormulaBody(variant, colour, detail_, part.get(), store_);
      };
      if (w_.Vehicle == kVehicleFormula) formula(kFormulaCar);
      if (w_.Vehicle == kVehicleSportsRacer) formula(kSportsRacer);
      if (w_.Vehicle >= kVehicleSedanLeftDrive && w_.Vehicle <= kVehicleStockCar &&
          CreateStockCarBody(part, 0.0, ShellUnitsOf(g_.Metric_Units)))
        CreateSurfaceStockCarBody(colour, detail_, part.get(), store_);
      caption_ = "Body";
      return true;
    }
    case 2:
      if (Level(&R::SketchOption_Helmet) != kSolid) return true;
      CreateSurfaceHelmet(DriverPlace(), detail_, Colour(&R::SketchColor_Helmet), store_);
      caption_ = "Helmet 3-D";
      return true;
    case 23:
      if (Level(&R::SketchOption_StrWhl) != kSolid) return true;
      CreateSurfaceSteeringWheel(DriverPlace(), detail_, Colour(&R::SketchColor_StrWhl), Size(31), 0.0, store_);
      caption_ = "Steer Wheel 3-D";
      return true;
    case 3:
    case 5: {
      const int level = Level(pick == 3 ? &R::SketchOption_Otires : &R::SketchOption_Tire);
      if (level == kLines) caption_ = pick == 3 ? "Other Tire 1-D not drawn" : "Tire 1-D not drawn";
      if (level != kSolid) return true;
      Sides([&](bool r) { Tire(r); });
      caption_ = "Tires and Hub";
      return true;
    }
    case 4:
      if (Level(&R::SketchOption_Ground) != kSolid) return true;
      CreateSurfaceGround(Colour(&R::SketchColor_Ground), detail_, store_, 0.5 * g_.Track_Loaded,
                          0.5 * g_.Track_Unload);
      caption_ = "Ground";
      return true;
    default: return false;
  }
}

bool tRecipes::Run(int pick) {
  if (Decorative(pick) || Tutorial(pick)) return true;
  const bool solidAxle = g_.RearAxle_Type;
  const auto linesOrTubes = [&](int R::*item, int R::*colour, bool present, const char* absent, const char* lines,
                                const char* solid, const auto& tubes, const char* right, const char* left) {
    const int level = Level(item);
    if (level != kLines && level != kSolid) return;
    if (!present) {
      caption_ = absent;
      return;
    }
    Sides([&](bool r) {
      if (level == kLines)
        Lines(r ? right : left, colour);
      else
        tubes(r);
    });
    caption_ = level == kLines ? lines : solid;
  };
  switch (pick) {
    case 7: {
      const int level = Level(&R::SketchOption_Upright);
      if (level == kLines && solidAxle) caption_ = "This vehicle does not have Uprights.";
      if (level == kLines && !solidAxle) {
        Sides([&](bool r) { Lines(r ? "UprightR" : "UprightL", &R::SketchColor_Upright); });
        caption_ = "Upright 1-D";
      }
      if (level == kSolid) {
        Sides([&](bool r) { Upright(r); });
        caption_ = "Upright/spindle";
      }
      return true;
    }
    case 8:
      linesOrTubes(&R::SketchOption_Spring, &R::SketchColor_Spring, g_.Want_Spring,
                   "This vehicle does not have Springs.", "Springs 1-D", "Springs",
                   [&](bool r) {
                     Tube(r ? "SpringR" : "SpringL", -1, -1, kSurfaceCoil, kPartKindSpring,
                          {Size(12), Size(12), Size(12), Size(12)}, Colour(&R::SketchColor_Spring),
                          r ? "GCDsprR" : "GCDsprL");
                   },
                   "SpringR", "SpringL");
      return true;
    case 9:
      linesOrTubes(&R::SketchOption_Shock, &R::SketchColor_Shock, g_.Want_Shock, "This vehicle does not have Shocks.",
                   "Shocks 1-D", "Shocks",
                   [&](bool r) {
                     const char* part = r ? "ShockR" : "ShockL";
                     Tube(part, -1, -1, kSurfaceFirstHalf, kPartKindSpring, {Size(13), Size(13), 0, 0},
                          Colour(&R::SketchColor_Shock), r ? "GCDshkR1" : "GCDshkL1");
                     Tube(part, -1, -1, kSurfaceSecondHalf, kPartKindSpring, {Size(14), Size(14), 0, 0},
                          Colour(&R::SketchColor_Shaft), r ? "GCDshkR2" : "GCDshkL2");
                   },
                   "ShockR", "ShockL");
      return true;
    case 10:
      linesOrTubes(&R::SketchOption_DataPot, &R::SketchColor_DataPot, g_.Want_Data_Pot,
                   "This vehicle does not have Data Pots.", "Data Pots 1-D", "Data Pots",
                   [&](bool r) {
                     Tube(r ? "PotenR" : "PotenL", -1, -1, kSurfaceTube, kPartKindSpring, {Size(15), Size(15), 0, 0},
                          Colour(&R::SketchColor_DataPot), r ? "GCDdataR" : "GCDdataL");
                   },
                   "PotenR", "PotenL");
      return true;
    case 11:
      linesOrTubes(&R::SketchOption_Bar, &R::SketchColor_Bar, g_.Want_Swaybar, "This vehicle does not have Swaybar.",
                   "Swaybar 1-D", "Swaybar",
                   [&](bool r) {
                     const char* part = r ? "ArbR" : "ArbL";
                     Tube(part, 0, 0, kSurfaceTube, kPartKindSpring, {Size(16), Size(16), 0, 0},
                          Colour(&R::SketchColor_Bar), r ? "GCDarb1" : "GCDarbL1");
                     Tube(part, 1, 1, kSurfaceTaperedBox, kPartKindSpring, {Size(17), Size(17), 0, 0},
                          Colour(&R::SketchColor_ARBlade), r ? "GCDarn2" : "GCDarbL2");
                     Tube(part, 2, 2, kSurfaceTube, kPartKindSpring, {Size(18), Size(18), 0, 0},
                          Colour(&R::SketchColor_ARBrod), r ? "GCDarb3" : "GCDarbL3");
                   },
                   "ArbR", "ArbL");
      return true;
    case 12: {
      // A solid rear axle has one drive shaft.
      const bool wasLeft = left_;
      left_ = left_ && !solidAxle;
      linesOrTubes(&R::SketchOption_Plunge, &R::SketchColor_Plunge, g_.Want_Halfshaft,
                   "This vehicle does not have Halfshafts.", "Halfshaft 1-D", "Halfshaft",
                   [&](bool r) {
                     Tube(r ? "HalfsR" : "HalfsL", -1, -1, kSurfaceTube, kPartKindSpring, {Size(10), Size(10), 0, 0},
                          Colour(&R::SketchColor_Plunge), r ? "GCDhalfR" : "GCDhalfL");
                   },
                   "HalfsR", "HalfsL");
      left_ = wasLeft;
      return true;
    }
    case 13: {
      const int level = Level(&R::SketchOption_Steering);
      if (level != kLines && level != kSolid) return true;
      // A rear suspension has no steering of its own.
      if (g_.NoSteering_Type || g_.DragLink_Type || solidAxle) {
        caption_ = level == kLines ? "This vehicle does not have a Steering Rack."
                                   : "This vehicle does not have a Steering Rack";
        return true;
      }
      if (level == kLines) {
        Lines("SteRackR", &R::SketchColor_Steering);
        Lines("SteRackL", &R::SketchColor_Steering);
        caption_ = "Steering Rack 1-D";
      } else {
        CreateSurfaceSteeringRack(Part("SteRackR"), Part("SteRackL"), detail_, Size(6),
                                  Colour(&R::SketchColor_Steering), store_);
        caption_ = "Steering";
      }
      return true;
    }
    case 14: {
      const int level = Level(&R::SketchOption_DragLink);
      if (level == kLines) {
        Lines("Draglink", &R::SketchColor_DragLink);
        caption_ = "Draglink 1-D";
      }
      if (level != kSolid) return true;
      if (!g_.DragLink_Type || solidAxle) {
        caption_ = "This vehicle does not have a Draglink";
        return true;
      }
      tDragLinkSolid solid{Current(kP + kLeftTwin), Current(kQ + kLeftTwin), Current(kP), Current(kQ), Size(7),
                           Size(7), Colour(&R::SketchColor_DragLink), Colour(&R::SketchColor_Steering)};
      CreateSurfaceDragLink(Part("Draglink"), solid, detail_, store_);
      caption_ = "Draglink";
      return true;
    }
    case 15: {
      const int level = Level(&R::SketchOption_Clear);
      if (level != kLines && level != kSolid) return true;
      if (!g_.Want_Clearance) {
        caption_ = "This vehicle does not have Chassis Clearance points.";
        return true;
      }
      if (level == kLines) {
        caption_ = "Clearance 1-D NYI";
        return true;
      }
      Sides([&](bool r) {
        CreateSurfaceMarker(Current(Twin(kL, r)), 3, detail_, store_, Colour(&R::SketchColor_Clear), Size(19));
      });
      caption_ = "Chassis Clearance";
      return true;
    }
    case 16:
      linesOrTubes(&R::SketchOption_Links, &R::SketchColor_Links, g_.Want_Links, "This vehicle does not have Links.",
                   "Links 1-D", "Links",
                   [&](bool r) {
                     Tube(r ? "LinksR" : "LinksL", -1, -1, kSurfaceTube, kPartKindSpring, {Size(30), Size(30), 0, 0},
                          Colour(&R::SketchColor_Links), r ? "GCDlinkR" : "GCDlinkL");
                   },
                   "LinksR", "LinksL");
      return true;
    case 17:
    case 18: {
      const bool upper = pick == 17;
      const int level = Level(upper ? &R::SketchOption_UppAarm : &R::SketchOption_LowAarm);
      if (level != kLines && level != kSolid) return true;
      if (solidAxle) {
        caption_ = level == kLines ? "This vehicle does not have A-arms." : "Solid Rearaxle vehicles do not have A-arms.";
        return true;
      }
      if (level == kLines) {
        Sides([&](bool r) {
          Lines(upper ? (r ? "UpperR" : "UpperL") : (r ? "LowerR" : "LowerL"),
                upper ? &R::SketchColor_UppAarm : &R::SketchColor_LowAarm);
        });
        caption_ = upper ? "Upper A-arms 1-D" : "Lower A-arms 1-D";
      } else {
        Aarm(upper);
        caption_ = upper ? "Upper A-arm" : "Lower A-arm";
      }
      return true;
    }
    case 19: {
      const int level = Level(&R::SketchOption_Pivot);
      if (level != kLines && level != kSolid) return true;
      if (!g_.Want_Shock_Pivot) {
        caption_ = level == kLines ? "This vehicle does not have Pivots." : "This vehicle does not have a Pivot.";
        return true;
      }
      Sides([&](bool r) {
        const char* pivot = r ? "PivotR" : "PivotL";
        const char* rod = r ? "RodR" : "RodL";
        if (level == kLines) {
          Lines(pivot, &R::SketchColor_Pivot);
          Lines(rod, &R::SketchColor_Rod);
          return;
        }
        CreateSurfacePivot(Part(pivot), detail_,
                           {Size(20), Size(21), Colour(&R::SketchColor_Pivot), kPivotGrey}, store_);
        Tube(rod, -1, -1, kSurfaceTube, kPartKindSpring, {Size(22), Size(22), 0, 0}, Colour(&R::SketchColor_Rod),
             r ? "GCDrodR" : "GCDrodL");
      });
      caption_ = level == kLines ? "Pivot 1-D" : "Bell-Crank Pivot";
      return true;
    }
    case 20: {
      const int level = Level(&R::SketchOption_Rearaxle);
      if (level != kLines && level != kSolid) return true;
      if (!solidAxle) {
        caption_ = "This vehicle does not have a solid rearaxle.";
        return true;
      }
      if (level == kLines) {
        Lines("RearaxleR", &R::SketchColor_Rearaxle);
        Lines("RearaxleL", &R::SketchColor_Rearaxle);
        caption_ = "Rearaxle 1-D";
      } else {
        const tAxleSolid solid{Current(kJ), Current(kE), Current(kE + kLeftTwin), Size(24), Size(25),
                               Colour(&R::SketchColor_Rearaxle), Colour(&R::SketchColor_RearTran)};
        CreateSurfaceAxle(Part("RearaxleR"), Part("RearaxleL"), solid, detail_, store_);
        caption_ = "Rearaxle";
      }
      return true;
    }
    case 21:
      if (Level(&R::SketchOption_TruckArm) != kSolid) return true;
      if (!solidAxle || !g_.Truckarm_Type) {
        caption_ = "This vehicle does not have Truckarms.";
        return true;
      }
      Sides([&](bool r) {
        Tube(r ? "TruckarmR" : "TruckarmL", -1, -1, kSurfaceBox, kPartKindFrame, {Size(26), Size(26), 0, 0},
             Colour(&R::SketchColor_TruckArm), r ? "GCDtrkR" : "GCDtrkL");
      });
      caption_ = "Truckarms";
      return true;
    case 22: {
      const int level = Level(&R::SketchOption_Panhard);
      if (level != kLines && level != kSolid) return true;
      if (!solidAxle || g_.NoLateral_Type) {
        caption_ = "This vehicle does not have a Panhard rod.";
        return true;
      }
      if (level == kLines) {
        Lines("Panhard", &R::SketchColor_Panhard);
        caption_ = "Panhard 1-D";
        return true;
      }
      const double d = Size(29);
      if (!g_.WattsPivot_Type) {
        Tube("Panhard", -1, -1, kSurfaceTube, kPartKindLink, {d, d, 0, 0}, Colour(&R::SketchColor_Panhard), "GCDpan");
        caption_ = "Panhard Rod";
      } else {
        Tube("Watts", -1, -1, kSurfaceTube, kPartKindLink, {d, d, 0, 0}, Colour(&R::SketchColor_Panhard), "GCDwatt");
        Tube("RodR", -1, -1, kSurfaceTube, kPartKindLink, {d / 2, d / 2, 0, 0}, Colour(&R::SketchColor_Links),
             "GCDrodR");
        Tube("RodL", -1, -1, kSurfaceTube, kPartKindLink, {d / 2, d / 2, 0, 0}, Colour(&R::SketchColor_Links),
             "GCDrodL");
        caption_ = "Watt's Link";
      }
      return true;
    }
    default: return false;
  }
}

bool tRecipes::Tutorial(int pick) {
  struct tItem {
    int R::*option;
    int R::*colour;
    const char* caption;
  };
  static const tItem kItems[] = {
      {&R::SketchOption_Camber, &R::SketchColor_Camber, "Camber"},
      {&R::SketchOption_ToeSteer, &R::SketchColor_ToeSteer, "Toesteer"},
      {&R::SketchOption_Scrub, &R::SketchColor_Scrub, "Scrub"},
      {&R::SketchOption_Kingpin, &R::SketchColor_Kingpin, "Kingpin"},
      {&R::SketchOption_Caster, &R::SketchColor_Caster, "Caster"},
      {&R::SketchOption_Ack, &R::SketchColor_Ack, "Ackermann"},
      {&R::SketchOption_IC, &R::SketchColor_IC, "Instant Center"},
      {&R::SketchOption_RC, &R::SketchColor_RC, "Roll Center"},
      {&R::SketchOption_TC, &R::SketchColor_TC, "Tangent Center"},
      {&R::SketchOption_SVSA, &R::SketchColor_SVSA, "SVSA"},
  };
  if (pick < kFirstTutorialPick || pick > kLastTutorialPick) return false;
  const tItem& item = kItems[pick - kFirstTutorialPick];
  if (Level(item.option) != kSolid) return true;
  const std::int32_t colour = Colour(item.colour);
  const auto wheel = [&](bool r) {
    return tWheelPoints{Current(Twin(kN, r)), Current(Twin(kH, r)), Current(Twin(kK, r))};
  };
  switch (pick) {
    case 31:
    case 32:
      Sides([&](bool r) {
        Tire(r);
        if (pick == 31)
          CreateSurfaceCamberLabel(wheel(r), store_, colour, r ? kRightWheel : kLeftWheel, Camber(r));
        else
          CreateSurfaceToeSteerLabel(wheel(r), store_, colour);
      });
      break;
    case 34:
    case 35:
    case 37:
      if (right_) {
        Upright(true);
        Theory(pick == 37 ? "IC-Right" : "KingpinR", item.colour);
      }
      if (left_) Theory(pick == 37 ? "IC-Left" : "KingpinL", item.colour);
      break;
    case 36: Lines("Ackerman", item.colour); break;
    case 38: Theory("Roll-Cen", item.colour); break;
    case 40: Sides([&](bool r) { Lines(r ? "SVSA-R" : "SVSA-L", item.colour); }); break;
    default: break;  // scrub and tangent centre have no solid of their own
  }
  caption_ = item.caption;
  return true;
}

}  // namespace

std::int32_t PreviewColour(int number) { return platform::ColorValue(ColorOfNumber(number)); }

const t3Dpart* PreviewModelPart(const TSuspensionGeometryRecord* g, std::string_view name) {
  if (!g || !g->Model) return nullptr;
  for (tPartSlot M::*slot : kModelSlots) {
    const t3Dpart* part = ((*g->Model).*slot).get();
    if (part && part->GetPartName() == name) return part;
  }
  return nullptr;
}

bool BuildPreviewPart(const tPreviewSources& sources, int pick, bool right, bool left, t3DsurfaceDraw& store,
                      std::string& caption) {
  if (!sources.Geometry || !sources.Working || !sources.Current || !sources.Sizes) {
    // Without a file there is nothing to build; the pick still counts as known.
    return (pick >= 0 && pick <= 5) || (pick >= 7 && pick <= 23) ||
           (pick >= kFirstTutorialPick && pick <= kLastTutorialPick);
  }
  tRecipes recipes(sources, right, left, store, caption);
  return recipes.Run(pick);
}
