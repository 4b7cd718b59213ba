#pragma once
// The parts the shaded 3-D window builds for itself beside the solved car: the switches
// of its Parts menu, the corner sizes the builders read, the demonstration scene (tires,
// stock-car frame and cage, bodies, theory lines, logo and diskette) in the window's
// demonstration store, and the pickup truck and test shapes in its edit store.
//
// Everything is rebuilt from the switches: a rebuild empties its store first. The builders
// only read the record and the parts its last solution left in it; a part the record
// lacks, or a size a builder refuses, leaves that shape out (the builder says why once).

#include <cstdint>
#include <utility>

#include "views/surface_store.h"

struct TSuspensionGeometryRecord;

// The Parts menu's switches, all off when the window opens.
struct tRenderPartSwitches {
  bool Chassis = false, LowerArm = false, UpperArm = false, Steering = false, Upright = false, Theory = false,
       Origin = false, Rim = false, Tire = false, Spring = false, Shock = false, AntiRollBar = false;
  bool Frame = false, Cage = false, StockCarBody = false, FormulaBody = false, SportsBody = false, Logo = false,
       Diskette = false;
  bool Pickup = false, TestPanels = false, TestBox = false, TestCylinder = false, TestBoxPath = false,
       TestCylinderPath = false, TestSphere = false, TestRounded = false, TestHelmet = false;
};

// What switching an item on does beyond its mark.
enum class tRenderPartEffect {
  Layout,       // lays the window out, turns the surfaces (not for a solid rear axle's chassis) and redraws
  MarkOnly,     // the mark and the layout, no picture
  TheoryLines,  // the theory lines of the current side go into the demonstration store
  Scene,        // the demonstration scene is rebuilt
  EditScene,    // the edit store is rebuilt
};

struct tRenderPartItem {
  const char* MenuName;
  const char* Caption;
  const char* Shortcut;
  bool tRenderPartSwitches::* Switch;
  std::int32_t EditPartCode;  // given to the window when switched on; 0: none
  tRenderPartEffect Effect;
  bool InTestMenu;
};

inline constexpr tRenderPartItem kRenderPartItems[] = {
    {"PartsChassisMenu", "&Chassis", "", &tRenderPartSwitches::Chassis, 1, tRenderPartEffect::Layout, false},
    {"PartsLowerArmMenu", "&Lower A-arm", "", &tRenderPartSwitches::LowerArm, 2, tRenderPartEffect::Layout, false},
    {"PartsUpperArmMenu", "&Upper A-arm", "", &tRenderPartSwitches::UpperArm, 3, tRenderPartEffect::Layout, false},
    {"PartsSteeringMenu", "&Steering", "", &tRenderPartSwitches::Steering, 4, tRenderPartEffect::Layout, false},
    {"PartsUprightMenu", "U&pright / spindle", "", &tRenderPartSwitches::Upright, 5, tRenderPartEffect::Layout, false},
    {"PartsTheoryMenu", "T&heory", "", &tRenderPartSwitches::Theory, 6, tRenderPartEffect::TheoryLines, false},
    {"PartsOriginMenu", "&Origin", "", &tRenderPartSwitches::Origin, 6, tRenderPartEffect::Layout, false},
    {"PartsRimMenu", "&Rim", "", &tRenderPartSwitches::Rim, 7, tRenderPartEffect::MarkOnly, false},
    {"PartsTireMenu", "&Tire", "Ctrl+T", &tRenderPartSwitches::Tire, 0, tRenderPartEffect::Scene, false},
    {"PartsSpringMenu", "&Spring", "", &tRenderPartSwitches::Spring, 11, tRenderPartEffect::MarkOnly, false},
    {"PartsShockMenu", "Shoc&k", "", &tRenderPartSwitches::Shock, 12, tRenderPartEffect::MarkOnly, false},
    {"PartsAntiRollBarMenu", "Arti-&Roll bar", "", &tRenderPartSwitches::AntiRollBar, 13, tRenderPartEffect::MarkOnly, false},
    {"PartsStockCarFrameMenu", "Stock Car &Frame", "Ctrl+F", &tRenderPartSwitches::Frame, 0, tRenderPartEffect::Scene, false},
    {"PartsStockCarCageMenu", "Stock Car &Cage", "Ctrl+C", &tRenderPartSwitches::Cage, 0, tRenderPartEffect::Scene, false},
    {"PartsStockCarBodyMenu", "Stock Car &Body", "Ctrl+B", &tRenderPartSwitches::StockCarBody, 0, tRenderPartEffect::Scene, false},
    {"PartsFormulaBodyMenu", "Formula Car Body", "", &tRenderPartSwitches::FormulaBody, 0, tRenderPartEffect::Scene, false},
    {"PartsSportsBodyMenu", "Sports Racing Body", "", &tRenderPartSwitches::SportsBody, 0, tRenderPartEffect::Scene, false},
    {"PartsLogoMenu", "&Logo", "Ctrl+L", &tRenderPartSwitches::Logo, 0, tRenderPartEffect::Scene, false},
    {"PartsDisketteMenu", "Floppy &Diskette", "Ctrl+D", &tRenderPartSwitches::Diskette, 0, tRenderPartEffect::Scene, false},
    {"PartsPickupMenu", "&Pickup Truck", "", &tRenderPartSwitches::Pickup, 0, tRenderPartEffect::EditScene, false},
    {"TestPanelsMenu", "&Panels", "", &tRenderPartSwitches::TestPanels, 0, tRenderPartEffect::EditScene, true},
    {"TestBoxMenu", "&Box", "", &tRenderPartSwitches::TestBox, 0, tRenderPartEffect::EditScene, true},
    {"TestCylinderMenu", "&Cylinder", "", &tRenderPartSwitches::TestCylinder, 0, tRenderPartEffect::EditScene, true},
    {"TestBoxPathMenu", "Box from &Path", "", &tRenderPartSwitches::TestBoxPath, 0, tRenderPartEffect::EditScene, true},
    {"TestCylinderPathMenu", "C&ylinder from Path", "", &tRenderPartSwitches::TestCylinderPath, 0, tRenderPartEffect::EditScene, true},
    {"TestSphereMenu", "&Sphere", "", &tRenderPartSwitches::TestSphere, 0, tRenderPartEffect::EditScene, true},
    {"TestRoundedMenu", "Box with &Rounded edges", "", &tRenderPartSwitches::TestRounded, 0, tRenderPartEffect::EditScene, true},
    {"TestHelmetMenu", "&Helmet", "Ctrl+H", &tRenderPartSwitches::TestHelmet, 0, tRenderPartEffect::EditScene, true},
};

// The sizes of the side being built (Side 1 right, 2 left; 0 counts as 1).
struct tRenderCorner {
  std::int32_t Side = 1;
  double RimWidth = 0.0, AspectRatio = 0.0, SectionHeight = 0.0;
  double WheelDim1 = 0.0, WheelDim2 = 0.0;  // the side's wheel offset and spacer
};
// Loads the side's sizes; a solid rear axle keeps the rim width and aspect ratio it had.
void LoadRenderCorner(const TSuspensionGeometryRecord& g, std::int32_t side, tRenderCorner& corner);

struct tRenderPartScene {
  const TSuspensionGeometryRecord* Geometry = nullptr;
  tRenderPartSwitches Switches;
  tRenderCorner Corner;
  std::int32_t DetailLevel = 0;
  std::int32_t BodyColour = 0;  // a store colour
};

// The tires of both sides, each placed on its solved hub, into the store.
void AddRenderTires(const tRenderPartScene& scene, t3DsurfaceDraw& store);
// The lines of the current side's theory parts into the store.
void AddRenderTheoryLines(const tRenderPartScene& scene, t3DsurfaceDraw& store);
// Appends the switched-on shapes of the demonstration scene (the store is not emptied).
void AddDemonstrationParts(const tRenderPartScene& scene, t3DsurfaceDraw& store);
// Appends the pickup truck and the switched-on test shapes.
void AddEditTestShapes(const tRenderPartScene& scene, t3DsurfaceDraw& store);

// A sphere of the radius about the centre, its poles on the axis (1 X, 3 Z), cut into
// latitudes per half and longitudes; a half sphere when half is +1 or -1 (the side of the
// axis it lies on). Named "Sphere".
void AddSphere(const t3Dpoint& centre, double radius, std::int32_t axis, std::int32_t half, std::int32_t latitudes,
               std::int32_t longitudes, std::int32_t front, std::int32_t back, t3DsurfaceDraw& store);
// Latitudes per half by longitudes of the test sphere at a detail level.
std::pair<std::int32_t, std::int32_t> SphereDivisions(std::int32_t DetailLevel);
