/*
 * Keeps the demonstration and edit stores, fills them from the part switches, and paints them with
 * the borrowed Prime and RearPrime stores into the view boxes. Create makes the two stores, gives
 * them the options and runs both rebuilds. Transform turns the stores to the current view, and
 * must run after a view change because painting sets only the plot size and scale. PaintViewBox
 * then layers grid, surfaces, triad and vehicle sketch. The Apply methods pass changed options to
 * stores that already exist.
 */
#include "views/render_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "views/sketch_vehicle.h"
#include "views/theory_lines.h"

namespace {

// Element and line capacities handed to the stores when they are initialised.
constexpr std::int32_t kDemonstrationElements = 30000, kDemonstrationLines = 100;
constexpr std::int32_t kEditElements = 30000, kEditLines = 10;
// The reflect setting used while shading is on; 0 is used when it is off.
constexpr std::int32_t kShadeReflect = -50;

// Both plan boxes share a caption, since swapping the axes does not change what is shown. The
// final return only serves a value outside the enumeration.
const char* CaptionOf(tRenderBox box) {
  switch (box) {
    case tRenderBox::PlanXY:
    case tRenderBox::PlanYX: return "Plan view: Front";
    case tRenderBox::Side: return "Side view: Rear";
    case tRenderBox::Rear: return "Rear view";
  }
  return "";
}

// The model axes a view lays across and up its box, as its triad names them.
const char* AxesAcrossAndUp(tSurfaceRenderView view) {
  switch (view) {
    case tSurfaceRenderView::Plan: return "YX";
    case tSurfaceRenderView::PlanSwapped: return "XY";
    case tSurfaceRenderView::Side: return "XZ";
    case tSurfaceRenderView::Rear: return "YZ";
  }
  return "YZ";
}

// The grid's code of the view a box draws: 1 plan, 4 plan with the axes swapped, 2 side, 3 rear.
std::int32_t GridViewOf(tSurfaceRenderView view) {
  // Works from the view actually drawn rather than the box's code, so a plan box with unswapped
  // axes gets grid 1 and not 4.
  switch (view) {
    case tSurfaceRenderView::Plan: return 1;
    case tSurfaceRenderView::PlanSwapped: return 4;
    case tSurfaceRenderView::Side: return 2;
    case tSurfaceRenderView::Rear: return 3;
  }
  return 3;
}

// Whitens the columns [x, x + 1) for the listed x, rows 0 to h, clipped to the box.
void WhiteColumn(platform::Canvas& canvas, std::int32_t x, std::int32_t w, std::int32_t h) {
  // Column w itself is still painted. The fill leaves out its right and bottom edges, hence the +
  // 1 on both.
  if (x < 0 || x > w) return;
  canvas.FillRect({x, 0, x + 1, h + 1});
}

}  // namespace

tRenderDisplayOptions RenderOptionsFromSettings(const TGeoDisplayOptionsRecord& settings) {
  // Options not assigned here keep the defaults of the structure.
  tRenderDisplayOptions o;
  o.ShowPanels = settings.Panels;
  o.Perspective = settings.Perspec;
  o.OutlineOnly = settings.NoColor;
  o.CutawayTire = settings.Cutaway;
  o.Shade = settings.Shading;
  o.ShowGrid = settings.Grid;
  // The same range that SphereDivisions accepts.
  o.DetailLevel = std::clamp(settings.Detail, 0, 3);
  o.GridStep = settings.Size;
  return o;
}

void StripPixelOverlay(std::int32_t n, std::int32_t mode, std::int32_t w, std::int32_t h, platform::Canvas& canvas) {
  // A pitch of 1 would put every column on the pitch, and 0 would divide by zero in the remainder
  // below.
  if (n <= 1 || w < 0 || h < 0) return;
  if (mode == 0) {
    // A dot grid of pitch n: whole rows and columns off the pitch, in a few hundred fills.
    StripCanvasPixels(n, w, h, canvas);
    return;
  }
  const platform::Brush kept = canvas.brush;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  for (std::int32_t x = 0; x <= w; ++x) {
    // With n = 4, mode 1 whitens columns 0, 4, 8 and so on, while mode 2 whitens all the others
    // and keeps those. Any further mode paints nothing.
    const bool onPitch = x % n == 0;
    if ((mode == 1 && onPitch) || (mode == 2 && !onPitch)) WhiteColumn(canvas, x, w, h);
  }
  // The canvas belongs to the caller, so its brush is put back.
  canvas.brush = kept;
}

void tRenderScene::Create() {
  // Makes a repeated call start from nothing, with the old stores closed first.
  Release();
  surface_ = std::make_unique<t3DsurfaceDraw>();
  surface_->Init("TestRender3D", kDemonstrationElements, kDemonstrationLines);
  surfaceEdit_ = std::make_unique<t3DsurfaceDraw>();
  surfaceEdit_->Init("Edit", kEditElements, kEditLines);
  // Only the two new stores are set here; the borrowed ones are reached through ApplyAll and its
  // companions.
  for (t3DsurfaceDraw* store : {surface_.get(), surfaceEdit_.get()}) {
    store->SetShowPanels(Options.ShowPanels);
    store->SetReflect(Options.Shade ? kShadeReflect : 0);
    store->SetCutawayTire(Options.CutawayTire);
    store->SetPerspective(Options.Perspective, View.PerspectiveDistance);
    store->SetColorFill(!Options.OutlineOnly);
  }
  // The rebuilds come after the settings, since filling a store can change them: the pickup truck,
  // for one, turns panels on.
  RebuildDemonstration();
  RebuildEdit();
}

// Each store is closed before it is destroyed, and a missing one is skipped, so a second call does
// nothing. Prime and RearPrime are not touched, as they are not owned here.
void tRenderScene::Release() {
  if (surface_) surface_->Done();
  if (surfaceEdit_) surfaceEdit_->Done();
  surface_.reset();
  surfaceEdit_.reset();
}

// Runs one action on the selected stores that exist. Prime alone and Demonstration alone reach one
// store each, and All adds the edit store. RearPrime is not among the stores reached.
template <class F>
void tRenderScene::ForEach(tSurfaceTargets targets, F&& apply) {
  const bool prime = targets != tSurfaceTargets::Demonstration;
  const bool demo = targets != tSurfaceTargets::Prime;
  if (prime && Prime) apply(*Prime);
  if (demo && surface_) apply(*surface_);
  if (targets == tSurfaceTargets::All && surfaceEdit_) apply(*surfaceEdit_);
}

void tRenderScene::Transform() {
  const tSolidView view = View.Solid();
  if (Prime) Prime->TransformSurface(view);
  if (RearPrime) RearPrime->TransformSurface(view);
  if (surface_) surface_->TransformSurface(view);
  // The edit store turns about its own centre, not the main view's, but shares the view's angles.
  // It is skipped while the scroll panel is off.
  if (surfaceEdit_ && UseScrollPanel) {
    surfaceEdit_->TransformSurface({EditCentre, view.Angles});
    // The element number is that of the last element, so 0 already means there is something to
    // fit. The factor 0.9 leaves a margin: a fitted scale of 50 becomes 45.
    if (EditWidth > 0 && EditHeight > 0 && surfaceEdit_->GetNumberElements() >= 0)
      EditScale = 0.9 * surfaceEdit_->ComputeFitScale(kFitRearView, EditWidth, EditHeight);
  }
}

namespace {

// The swap matters for code 4 only; code 1 is the plain plan either way. Code 3 and anything
// unknown give the rear view.
tSurfaceRenderView RenderViewOf(std::int32_t viewCode, tPlanAxes planAxes) {
  switch (viewCode) {
    case 1: return tSurfaceRenderView::Plan;
    case 2: return tSurfaceRenderView::Side;
    case 4: return planAxes == tPlanAxes::Swapped ? tSurfaceRenderView::PlanSwapped : tSurfaceRenderView::Plan;
    default: return tSurfaceRenderView::Rear;
  }
}

}  // namespace

void tRenderScene::SayOnce(const std::string& text) {
  // The insertion succeeds only the first time a text is seen, so repeated repainting does not
  // bring the same message back. A text with a different number in it counts as new.
  if (said_.insert(text).second) platform::ShowMessage(text);
}

void tRenderScene::DrawChassisPart(std::int32_t viewCode, std::int32_t width, platform::Canvas& canvas,
                                   std::int32_t height) {
  if (!DrawingEnabled) return;
  // An unknown code is reported and nothing is drawn, although RenderViewOf would have turned it
  // into the rear view.
  if (viewCode < 1 || viewCode > 4) {
    SayOnce("DrawChassisPart( " + std::to_string(viewCode) + " ) undefined.");
    return;
  }
  // The plot area is set before every drawing because the same stores serve boxes of different
  // sizes.
  for (t3DsurfaceDraw* store : {Prime, RearPrime, surface_.get()})
    if (store) store->SetViewPlot(0, width, 0, height);
  if (surfaceEdit_ && UseScrollPanel) surfaceEdit_->SetViewPlot(0, EditWidth, 0, EditHeight);

  const tSurfaceRenderView view = RenderViewOf(viewCode, Options.SwapXY ? tPlanAxes::Swapped : tPlanAxes::Normal);
  // The window's own parts and the files' surfaces are one picture in one depth order;
  // a strip pattern thins the window's parts alone, so they are painted first.
  const bool thinned = surface_ && Options.StripStep > 1;
  if (thinned) {
    // The span takes an array of store pointers, so the address of this single pointer stands for
    // an array of one.
    t3DsurfaceDraw* demonstration = surface_.get();
    RenderSurfaces({&demonstration, 1}, view, canvas, View.Scale);
    // Whitens whatever is on the canvas so far, so a grid or caption painted earlier is thinned as
    // well.
    StripPixelOverlay(Options.StripStep, Options.StripMode, width, height, canvas);
  }
  const bool rear = viewCode == 3;
  // When the files are merged, the panels of Prime are already in the demonstration store and
  // would be drawn twice. The front and rear switches count only in the rear view; the other views
  // show both files.
  const bool front = !Options.MergeFiles && Prime && (!rear || Options.ShowFront);
  const bool back = !Options.MergeFiles && RearPrime && (!rear || Options.ShowRear);
  // A null entry stands for a store left out of this picture, including the window's own when it
  // was painted in the thinned pass above.
  const std::array<t3DsurfaceDraw*, 3> stores{thinned ? nullptr : surface_.get(), front ? Prime : nullptr,
                                              back ? RearPrime : nullptr};
  RenderSurfaces(stores, view, canvas, View.Scale);
  if (!rear) return;
  // The clear brush lets the labels be written without a filled background over the picture.
  canvas.brush = {platform::colors::White, platform::BrushStyle::Clear};
  if (front) canvas.TextOut(2, 22, "Front");
  if (back) canvas.TextOut(2, 42, "Rear");
}

// Finds where a model point falls in a box, using the same view choice, plot area and scale as the
// painting. Gives no value while drawing is disabled or when there is no store to ask.
std::optional<tScreenPoint> tRenderScene::DrawnAt(tRenderBox box, const t3Dpoint& point, std::int32_t width,
                                                 std::int32_t height) {
  t3DsurfaceDraw* store = Prime ? Prime : surface_.get();
  if (!DrawingEnabled || !store) return std::nullopt;
  store->SetViewPlot(0, width, 0, height);
  const tSurfaceRenderView view =
      RenderViewOf(ViewCodeOf(box), Options.SwapXY ? tPlanAxes::Swapped : tPlanAxes::Normal);
  return store->ScreenPointOf(view, point, View.Solid(), View.Scale);
}

void tRenderScene::PaintViewBox(tRenderBox box, platform::Canvas& canvas, std::int32_t width, std::int32_t height) {
  if (!DrawingEnabled) return;
  // The box is wiped first, and everything after it is painted over what came before.
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
  canvas.TextOut(2, 2, CaptionOf(box));
  const std::int32_t code = ViewCodeOf(box);
  // The grid is drawn only when all three angles are within 0.001 of zero, because its lines
  // follow the model axes and would not match a turned picture.
  const bool square = std::fabs(View.Elevation) < 0.001 && std::fabs(View.Rotation) < 0.001 &&
                      std::fabs(View.Spin) < 0.001;
  if (Options.ShowGrid && square) {
    const t3DsurfaceDraw* gridStore = Prime ? Prime : surface_.get();
    // The grid lies along the axes as the box draws them, swapped or not.
    const std::int32_t grid = GridViewOf(RenderViewOf(code, Options.SwapXY ? tPlanAxes::Swapped : tPlanAxes::Normal));
    if (gridStore)
      gridStore->DrawGrid({grid, Options.GridStep, GridOrigin}, View.Solid(), {width, height, View.Scale}, canvas);
  }
  // The triad follows the surfaces so that they cannot cover it.
  DrawChassisPart(code, width, canvas, height);
  DrawAxisTriad(code, canvas, height);
  if (box == tRenderBox::Rear && Options.SketchVehicle) SketchVehicleInBox(canvas, width, height);
}

namespace {

// The window's drawings over a box borrow the first view-plot box; the main window's
// drawings get it back.
class tBorrowedPlotBox {
public:
  // Copies the shared box, then blanks it and sets it to the size of the box being drawn. The
  // guard must be a named local, since a temporary would hand the box back at the end of its own
  // statement.
  tBorrowedPlotBox(std::int32_t width, std::int32_t height) : box_(*ViewPlots.Box(1)), kept_(box_) {
    box_ = tPlotBox{};
    box_.RightX = box_.InnerRight = width;
    box_.BottomY = box_.InnerBottom = height;
    box_.InUse = true;
  }
  // Restores the box however the drawing function is left.
  ~tBorrowedPlotBox() { box_ = kept_; }
  // A copy would restore the box a second time, so copying is ruled out.
  tBorrowedPlotBox(const tBorrowedPlotBox&) = delete;
  tBorrowedPlotBox& operator=(const tBorrowedPlotBox&) = delete;

private:
  // Has to stay declared before the saved copy: members are initialised in declaration order, and
  // the copy is read through this reference.
  tPlotBox& box_;
  tPlotBox kept_;
};

}  // namespace

void tRenderScene::DrawValuesInBox(platform::Canvas& canvas, std::int32_t width, std::int32_t height) {
  // The values come from the solved model, so without one the box is left as it was.
  if (!DrawingEnabled || !Geometry || !Geometry->Model || !Geometry->Model->pValues) return;
  const tBorrowedPlotBox borrowed(width, height);
  tValuesView values;
  values.RotPass = View.Rotation, values.ElevPass = View.Elevation, values.SpinPass = View.Spin;
  // The window keeps its scale as a percentage: 100 becomes 1.0 here.
  values.ViewScale = View.Scale * 0.01;
  values.CenterX = View.Xc, values.CenterY = View.Yc, values.CenterZ = View.Zc;
  // Whole-number arithmetic: 45 / 4 gives a size of 11.
  canvas.font.size = 15 * 3 / 4;  // labels 15 pixels high
  Geometry->Model->pValues->Draw3dValues(values, canvas);
}

void tRenderScene::SketchVehicleInBox(platform::Canvas& canvas, std::int32_t width, std::int32_t height) {
  if (!DrawingEnabled || !Geometry || !Geometry->Model || !Geometry->Model->pVehicle) return;
  t3Dbody& body = *Geometry->Model->pVehicle;
  const tBorrowedPlotBox borrowed(width, height);
  // The vehicle body is shared with the main window, so its view is kept and put back after the
  // sketch.
  const t3DviewPlotSettings mainView = body.View;
  t3DviewPlotSettings view;
  view.SecondColor = platform::ColorValue(platform::colors::White);
  view.ViewCenterX = View.Xc, view.ViewCenterY = View.Yc, view.ViewCenterZ = View.Zc;
  view.RotPass = View.Rotation, view.ElevPass = View.Elevation, view.SpinPass = View.Spin;
  view.ViewScale = View.Scale * 0.01;
  // The body must have this view before the parts are sketched, since it decides where they are
  // drawn.
  body.Set3DviewPlot(view);
  SketchVehicleParts(*Geometry, canvas);
  body.Set3DviewPlot(mainView);
}

void tRenderScene::DrawAxisTriad(std::int32_t viewCode, platform::Canvas& canvas, std::int32_t height) {
  const int t = canvas.TextHeight("X");
  // The triad is sized from the text height, so it grows with the font: a height of 15 gives a
  // square of 90 pixels.
  const int s = 6 * t;
  // Each axis as the box's renderer lays it: turned by the view, then across and up the
  // box as its panels are, swapped or not.
  const tSurfaceRenderView view = RenderViewOf(viewCode, Options.SwapXY ? tPlanAxes::Swapped : tPlanAxes::Normal);
  const tSolidView solid = View.Solid();
  const auto project = [&](double x, double y, double z) {
    const tScreenPoint at = ScreenOffsetOf(view, t3DsurfaceDraw::RotateToView({x, y, z, 0}, solid));
    // Screen Y grows downwards, so the sign is turned to make larger values mean up. It is turned
    // back when the end points are placed.
    return std::pair{at.X, -at.Y};
  };
  const auto origin = project(0, 0, 0);
  const std::array<std::pair<double, double>, 3> axes = {project(1, 0, 0), project(0, 1, 0), project(0, 0, 1)};
  double span = 0.0;
  // The longest projected axis sets the scale, so that one keeps its length on screen while the
  // others shorten as they turn away.
  for (const auto& [u, v] : axes) span = std::max(span, std::hypot(u - origin.first, v - origin.second));
  double factor = 1.0;
  // Guards the division below. With a span this small the factor stays 1 and the message is shown
  // once for each different text.
  if (span <= 0.1)
    SayOnce("BoxSize is " + std::to_string(s) + "\r\nSpan is" + FixedPointText(span, 15, 6) + "\r\nSpan is " +
            std::to_string(span));
  else
    factor = (s - t) / span;

  canvas.brush.style = platform::BrushStyle::Clear;
  // Known codes are labelled with the axes across and up, for example 3=YZ; others show the bare
  // number.
  if (viewCode >= 0 && viewCode <= 4)
    canvas.TextOut(2, height - s, std::to_string(viewCode) + "=" + AxesAcrossAndUp(view));
  else
    canvas.TextOut(2, height - s, std::to_string(viewCode));
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  const int x0 = s / 2, y0 = height - s / 2;
  const char* names[] = {"X", "Y", "Z"};
  for (std::size_t k = 0; k < 3; ++k) {
    const int x = x0 + static_cast<int>(std::lround((axes[k].first - origin.first) * factor));
    const int y = y0 - static_cast<int>(std::lround((axes[k].second - origin.second) * factor));
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x, y);
    // Moved left by its own width and up by one text height, so the letter ends at the tip of the
    // axis.
    canvas.TextOut(x - canvas.TextWidth(names[k]), y - t, names[k]);
  }
}

// Shading, brush style and dimming are not included and have to be applied through their own
// methods.
void tRenderScene::ApplyAll() {
  ApplyPanels(tSurfaceTargets::All);
  ApplyPerspective(tSurfaceTargets::All);
  ApplyColourFill(tSurfaceTargets::All);
  ApplyCutawayTire(tSurfaceTargets::All);
}

void tRenderScene::ApplyPanels(tSurfaceTargets targets) {
  ForEach(targets, [&](t3DsurfaceDraw& s) { s.SetShowPanels(Options.ShowPanels); });
}
void tRenderScene::ApplyPerspective(tSurfaceTargets targets) {
  ForEach(targets, [&](t3DsurfaceDraw& s) { s.SetPerspective(Options.Perspective, View.PerspectiveDistance); });
}
void tRenderScene::ApplyColourFill(tSurfaceTargets targets) {
  ForEach(targets, [&](t3DsurfaceDraw& s) { s.SetColorFill(!Options.OutlineOnly); });
}
void tRenderScene::ApplyCutawayTire(tSurfaceTargets targets) {
  ForEach(targets, [&](t3DsurfaceDraw& s) { s.SetCutawayTire(Options.CutawayTire); });
}
// Sets the reflection and then applies the panel option again on the same stores.
void tRenderScene::ApplyShade() {
  ApplyReflect(Options.Shade ? kShadeReflect : 0);
  ApplyPanels(tSurfaceTargets::All);
}
void tRenderScene::ApplyReflect(std::int32_t reflect) {
  ForEach(tSurfaceTargets::All, [&](t3DsurfaceDraw& s) { s.SetReflect(reflect); });
}
// The item carries both the style and the stores it is meant for, so one method serves all brush
// choices.
void tRenderScene::ApplyBrush(const tBrushItem& item) {
  ForEach(item.Targets, [&](t3DsurfaceDraw& s) { s.SetBrushStyle(item.Style); });
}
void tRenderScene::ApplyDim(bool on) {
  // Dimming picks its parts by the name in the options; the two remaining name arguments are left
  // empty.
  ForEach(tSurfaceTargets::All, [&](t3DsurfaceDraw& s) { s.SetDimParts(on ? 1 : 0, Options.DimName, "", ""); });
  ApplyPanels(tSurfaceTargets::All);
}
void tRenderScene::ApplyShowPerpendicular() {
  // Reaches Prime only, unlike the options that go through ForEach.
  if (Prime) Prime->SetShowPerpendicular(Options.ShowPerpendicular);
}

tRenderPartScene tRenderScene::PartScene() const {
  // The values are listed in the order the structure declares its fields, so a change there must
  // be matched here. Switches and corner are copied, while the geometry remains a borrowed
  // pointer.
  return {Geometry, Parts, Corner, Options.DetailLevel, Options.BodyColour};
}

void tRenderScene::RebuildDemonstration() {
  if (!surface_) return;
  // The builders only append, so without this the old shapes would stay and be doubled.
  surface_->Clear();
  AddDemonstrationParts(PartScene(), *surface_);
  if (Options.MergeFiles && Prime) {
    t3DpanelDefinition panel;
    // The bound is included because the element number is that of the last element. Elements that
    // cannot be fetched are skipped.
    for (std::int32_t i = 0; i <= Prime->GetNumberElements(); ++i)
      if (Prime->GetElement(i, panel)) surface_->DefineElement(panel);
  }
  // The new panels must be turned to the view before they can be painted.
  surface_->TransformSurface(View.Solid());
}

void tRenderScene::RebuildEdit() {
  if (!surfaceEdit_) return;
  surfaceEdit_->Clear();
  // The editor's shapes need a record; the test shapes after them are added without one.
  if (Geometry) Editor.RegenEdit(*Geometry, Options.DetailLevel, *surfaceEdit_);
  AddEditTestShapes(PartScene(), *surfaceEdit_);
  double span = 0.0;
  t3Dpoint centre;
  // The centre is taken once all shapes are in, and an empty result keeps the previous one. It
  // must be set before Transform, which turns the edit store about it.
  if (surfaceEdit_->GetCenterAndSize(centre, span)) EditCentre = centre;
  Transform();
}

bool tRenderScene::FadeTick() {
  if (!Options.Fade) return false;
  // The count climbs to 100, and the tick after that sets it to 0 and ends the fade. That last
  // tick still returns true, so the caller learns that the shade level has changed back.
  if (Options.FadeCount > 99) {
    Options.FadeCount = 0;
    Options.Fade = false;
  } else {
    ++Options.FadeCount;
  }
  // Only the demonstration store fades; the other stores keep their shade level.
  if (surface_) surface_->SetShadeLevel(Options.FadeCount);
  return true;
}

// A status line of the store's own counters, in the order elements, transforms, sorts, renders and
// panels drawn.
std::string tRenderScene::CountsText(const t3DsurfaceDraw& store) {
  return std::to_string(store.GetNumberElements()) + ":   " + std::to_string(store.GetTransformCount()) + ":   " +
         std::to_string(store.GetSortCount()) + ":   " + std::to_string(store.GetRenderCount()) + "*   " +
         std::to_string(store.GetPanelsDrawn());
}
