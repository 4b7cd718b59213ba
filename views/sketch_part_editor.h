#pragma once
// The sketch-part editor of the shaded 3-D window: one kind of part of the solid model
// picked from a list, its sketch option, up to three colour numbers and up to three sizes
// edited, and that part alone built into the window's edit store as a preview.
//
// The sketch options and colour numbers are the program's display options and change at
// once; the sizes are the record's solid-model sizes (the window's own copy of the record,
// which reaches the file only when the window is accepted). A size box whose text is not a
// number keeps the last good size. Model code: its messages go to the message handler.

#include <array>
#include <cstdint>
#include <string>

#include "views/surface_store.h"

struct TSuspensionGeometryRecord;
struct TGeoDisplayOptionsRecord;

// The items of the part list (MasterEditPick).
inline constexpr std::int32_t EditPickChassis = 0, EditPickBody = 1, EditPickHelmet = 2, EditPickGround = 3,
                              EditPickTire = 4, EditPickRim = 5, EditPickUpright = 6, EditPickSpring = 7,
                              EditPickShock = 8, EditPickPoten = 9, EditPickARBar = 10, EditPickHalfshaft = 11,
                              EditPickDraglink = 12, EditPickClearance = 13, EditPickLinks = 14, EditPickUpper = 15,
                              EditPickLower = 16, EditPickPivot = 17, EditPickRearaxle = 18, EditPickTruckarm = 19;
inline constexpr std::int32_t kEditPickCount = 20;

// The captions of the part list and of the car-type list, in index order.
extern const std::array<const char*, kEditPickCount> kEditPickCaptions;
extern const std::array<const char*, 5> kCarTypeCaptions;

struct tSketchPartEditor {
  std::int32_t MasterEditPick = -1;
  std::int32_t SketchOption = 0;  // 0 none, 1 lines, 2 2-D sketch, 3 3-D solid model
  std::array<double, 3> Parm{};
  std::array<std::string, 3> ParmLabel;
  std::array<bool, 3> ParmShown{};
  std::array<std::int32_t, 3> ColourCode{};
  std::array<std::int32_t, 3> Colour{};  // store colours
  std::array<std::string, 3> ColourLabel;
  std::array<bool, 3> ColourShown{};
  bool BuildRight = true, BuildLeft = false;

  // The state of every opening of the window: no item, the right side, yellow, teal, aqua.
  void Reset();
  // Chooses the item: its sizes from the record, its sketch option and colour numbers from
  // the display options. A pick outside the list leaves everything cleared.
  void Pick(std::int32_t pick, const TSuspensionGeometryRecord& g, const TGeoDisplayOptionsRecord& o);
  // "Edit Side": 0 both, 1 right, 2 left.
  void SetSides(std::int32_t index);
  // A new colour number for box k (0 to 2).
  void SetColourCode(std::size_t k, std::int32_t code);
  // Writes the item's sketch option and colour numbers into the display options and its
  // sizes into the record; an unknown item is said.
  void UpdateSketchVariables(TSuspensionGeometryRecord& g, TGeoDisplayOptionsRecord& o) const;
  // Empties the store and builds the item for each side asked, from the record's solved
  // parts and the editor's sizes and colours; an unknown item is said.
  void RegenEdit(const TSuspensionGeometryRecord& g, std::int32_t DetailLevel, t3DsurfaceDraw& store) const;
};

// "&Initialize": the standard sizes and colours of the record's car type, or the message
// that a car type must be declared first. True when they were set.
bool InitializeSketchParms(TSuspensionGeometryRecord& g, TGeoDisplayOptionsRecord& o);
