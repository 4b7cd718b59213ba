/*
 * Builds one picked part of the car in a surface store of its own, fits it to the preview box and
 * paints it. Activate clears everything for a fresh start, MakeStore creates the store and Pick
 * notes the part; Regenerate then fills the store, centres and scales it, and Paint draws the
 * result. EditSurfaceExists tells whether there is a store, and the steps that need one do nothing
 * without it.
 */
#include "mainwindow/controls/control_dialog_preview.h"

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "mainwindow/controls/control_dialog_preview_parts.h"
#include "platform/messages.h"
#include "views/surface_store.h"

namespace {

constexpr std::int32_t kEditElements = 30000, kEditLines = 100;
constexpr double kEyeDistance = 100.0;
constexpr std::int32_t kShadedReflect = -50;
constexpr double kFill = 0.9;  // of the box the part fills
constexpr int kCentreTextLength = 32;

}  // namespace

tPartPreview::tPartPreview() = default;
tPartPreview::~tPartPreview() { Release(); }

// A pick that is not listed, a negative one included, answers false.
bool PreviewsBothSides(int pick) {
  switch (pick) {
    case 0: case 1: case 2: case 4: case 11: case 13: case 14: case 16: case 20: case 21: case 22: case 23:
      return true;
    default: return false;
  }
}

// Drops the store as well, so MakeStore has to run again before Regenerate can build a part.
void tPartPreview::Activate() {
  Release();
  PreviewOn = PreviewShown = false;
  MasterEditPick = kNoPreviewPick;
  PreviewRight = PreviewLeft = false;
  EditCaption.clear();
  EditCenterX = EditCenterY = EditCenterZ = 0.0;
  EditElevation = EditRotation = EditSpin = 0.0;
  EditScale = 0.8;
  sketchPickReported_ = false;
}

// A second call keeps the existing store and ignores the new size; Regenerate passes the size on
// afresh each time.
void tPartPreview::MakeStore(int width, int height) {
  if (EditSurfaceExists) return;
  EditSurface = std::make_unique<t3DsurfaceDraw>();
  EditSurface->Init("Edit", kEditElements, kEditLines);
  EditSurfaceExists = true;
  EditSurface->SetViewPlot(0, width, 0, height);
}

// Done must run before the pointer is let go. Repeated calls are harmless, which lets both
// Activate and the destructor call it.
void tPartPreview::Release() {
  if (!EditSurfaceExists) return;
  EditSurface->Done();
  EditSurface.reset();
  EditSurfaceExists = false;
}

// Only notes the choice; the store holds the former part until Regenerate runs.
void tPartPreview::Pick(int pick, bool right, bool left) {
  MasterEditPick = pick;
  PreviewRight = right;
  PreviewLeft = left;
}

void tPartPreview::Regenerate(const tPreviewSources& sources, int width, int height) {
  sketchPickReported_ = false;
  if (EditSurfaceExists) {
    t3DsurfaceDraw& store = *EditSurface;
    store.Clear();
    EditCaption.clear();
    // A negative pick never reaches the builder: the store stays empty and no message appears.
    const bool processed = MasterEditPick >= 0 && BuildPreviewPart(sources, MasterEditPick, PreviewRight,
                                                                   PreviewLeft, store, EditCaption);
    if (MasterEditPick >= 0 && !processed)
      platform::ShowMessage("Geo2dialog  RegenEdit  did not process MasterEditPick=" + std::to_string(MasterEditPick));
    store.SetViewPlot(0, width, 0, height);
    // Without current options the store keeps the rendering switches it last had.
    if (sources.Current) {
      const TGeoDisplayOptionsRecord& o = *sources.Current;
      store.SetShowPanels(o.Panels);
      store.SetReflect(o.Shading ? kShadedReflect : 0);
      store.SetCutawayTire(o.Cutaway);
      store.SetPerspective(o.Perspec, kEyeDistance);
      store.SetColorFill(!o.NoColor);
      store.SetFillTires(!o.NoTire);
    }
  }
  // Centring comes first because the transformation turns the part about that centre.
  CenterEditView();
  TransformEditView(width, height);
}

void tPartPreview::CenterEditView() {
  if (!EditSurfaceExists) return;
  t3Dpoint centre;
  double size = 0.0;
  // An empty store keeps the last centre.
  if (!EditSurface->GetCenterAndSize(centre, size)) return;
  EditCenterX = centre.X, EditCenterY = centre.Y, EditCenterZ = centre.Z;
}

void tPartPreview::TransformEditView(int width, int height) {
  if (!EditSurfaceExists) return;
  tSolidView view;
  view.Centre = {EditCenterX, EditCenterY, EditCenterZ, 0};
  view.Angles.Rotation = EditRotation, view.Angles.Elevation = EditElevation, view.Angles.Spin = EditSpin;
  EditSurface->TransformSurface(view);
  const double s = kFill * EditSurface->ComputeFitScale(kFitRearView, width, height);
  // A fit scale of 50 gives 45, leaving a margin round the part. A scale of 0, or one too small to
  // use, becomes 1.
  EditScale = s > 0.001 ? s : 1.0;
}

// The part is rendered after the count and centre texts and may cover them; the caption is written
// last and stays on top.
void tPartPreview::Paint(const tPreviewSources& sources, platform::Canvas& canvas, int width, int height) {
  if (!PreviewShown) return;
  canvas.brush.color = platform::colors::White;
  canvas.FillRect({0, 0, width, height});
  if (EditSurfaceExists) {
    const t3DsurfaceDraw& store = *EditSurface;
    canvas.TextOut(2, 2, std::to_string(store.GetNumberElements()) + " elements. " +
                             std::to_string(store.GetNumberLines()) + " lines." + RealToText10(EditScale));
    canvas.TextOut(2, 42, CutText(RealToText10(EditCenterX) + " " + RealToText10(EditCenterY) + " " +
                                      RealToText10(EditCenterZ),
                                  kCentreTextLength));
    EditSurface->RenderYZ(canvas, EditScale);
  }
  SketchVehicle(sources, canvas, width, height);
  if (!EditCaption.empty()) canvas.TextOut(2, 22, EditCaption);
}
