#pragma once
// The geometry control dialog's preview of one solid-model part: the part the user last
// touched on the Solid_Model, Eye-Candy or Tutorials page, built alone into a store of
// its own from the current file's record, the dialog's working options and the
// solid-model sizes, shown as a shaded rear view turned by three angles, with the 2-D
// sketch of the part and a caption over it.
//
// The preview only reads the record and the model parts its last computation built;
// a part the model lacks draws nothing. The store lives from the first Plot until the
// dialog closes (Release); nothing of the preview outlives the dialog.

#include <cstdint>
#include <memory>
#include <string>

#include "geometry/display_options.h"
#include "geometry/sketch_parameters.h"
#include "platform/canvas.h"

struct TSuspensionGeometryRecord;
struct t3DsurfaceDraw;

// Parts the preview shows (MasterEditPick): 0 chassis frame and cage, 1 body, 2 helmet,
// 3 other tires, 4 ground, 5 tire, 7 upright, 8 springs, 9 shocks, 10 data pots,
// 11 anti-roll bar, 12 halfshafts, 13 steering rack, 14 drag link, 15 clearance
// markers, 16 links, 17 upper A-arms, 18 lower A-arms, 19 bell-crank pivots and rods,
// 20 solid rear axle, 21 truck arms, 22 Panhard rod or Watt's link, 23 steering wheel,
// 31 to 40 the tutorial items; -1 none.
inline constexpr int kNoPreviewPick = -1;
inline constexpr int kFirstTutorialPick = 31, kLastTutorialPick = 40;

// Whether a row of the solid-model pages previews the left side's part too: the parts
// that span the car (and the decorative ones) are built whole.
bool PreviewsBothSides(int pick);

// What a regeneration and a paint read besides the preview's own state.
struct tPreviewSources {
  const TSuspensionGeometryRecord* Geometry = nullptr;  // the current file's; none without files
  const TGeoDisplayOptionsRecord* Working = nullptr;    // item styles, colours, body type
  const TGeoDisplayOptionsRecord* Current = nullptr;    // rendering switches and detail level
  const tSketchTable* Sizes = nullptr;                  // the solid-model sizes being edited
};

struct tPartPreview {
  tPartPreview();
  ~tPartPreview();
  tPartPreview(const tPartPreview&) = delete;
  tPartPreview& operator=(const tPartPreview&) = delete;

  std::unique_ptr<t3DsurfaceDraw> EditSurface;  // "Edit": 30,000 panels and 100 lines
  bool EditSurfaceExists = false;
  bool PreviewOn = false;     // Plot was pressed
  bool PreviewShown = false;  // the frame shows the preview panel
  int MasterEditPick = kNoPreviewPick;
  bool PreviewRight = false, PreviewLeft = false;
  std::string EditCaption;  // what the last regeneration built, or why it built nothing
  double EditCenterX = 0.0, EditCenterY = 0.0, EditCenterZ = 0.0;
  double EditElevation = 0.0, EditRotation = 0.0, EditSpin = 0.0;  // degrees
  double EditScale = 0.8;

  // The state of each opening of the dialog; an existing store is released.
  void Activate();
  // Plot: makes the store once for a paint box of the given size.
  void MakeStore(int width, int height);
  // The dialog closes: the store is released.
  void Release();
  // Sets the part and the sides to build.
  void Pick(int pick, bool right, bool left);

  // Rebuilds the store for the pick, then centres and fits the view. A pick of 0 or more
  // that no recipe knows is said once; a negative pick leaves the store empty silently.
  void Regenerate(const tPreviewSources& sources, int width, int height);
  // Paints the preview box: white, the store's counts, scale and centre, the shaded part,
  // the 2-D sketch of the part and the caption.
  void Paint(const tPreviewSources& sources, platform::Canvas& canvas, int width, int height);

  // The part sketch of the picked item (the preview's 2-D sketch); sets the caption.
  void SketchVehicle(const tPreviewSources& sources, platform::Canvas& canvas, int width, int height);

private:
  void CenterEditView();
  void TransformEditView(int width, int height);
  // The sketch reports a pick it does not know on the first paint after a regeneration
  // only: a message box from every repaint would come back as soon as it closed.
  bool sketchPickReported_ = false;
};
