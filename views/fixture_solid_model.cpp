/*
 * Keeps a solid picture of one wheel corner on a fixture: tire, upright and two arms, drawn in
 * three views. Build makes the parts from the corner's sizes and leaves the surface store empty;
 * Align moves the parts to a position and makes their surfaces; Draw renders those surfaces. Build
 * therefore comes first, Align follows for each new position, and Draw can be repeated without
 * remaking anything. The store lives as long as the object and is cleared for reuse.
 */
#include "views/fixture_solid_model.h"

#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/sketch_parameters.h"
#include "jigs/fixture_tool/fixture_solid_hooks.h"
#include "views/member_shapes.h"
#include "views/solid_aarm.h"
#include "views/solid_parts.h"
#include "views/solid_tire.h"
#include "views/solid_upright.h"
#include "views/surface_sets.h"
#include "views/surface_store.h"

namespace {

constexpr int kStoreElements = 450, kStoreLines = 10;
constexpr std::int32_t kUprightColour = 0x00FF00, kUprightSteerColour = 0x008000;  // lime, green

class tFixtureSolid : public tFixtureSolidModel {
public:
  tFixtureSolid() {
    store_.Init("Fixture3D", kStoreElements, kStoreLines);
    ++storesMade_;
  }
  ~tFixtureSolid() override {
    FreeParts();
    store_.Done();
  }

  void Build(const tFixtureSolidCorner& corner, const t3Dpart& upright) override {
    // The old parts and surfaces go first, so a second Build starts clean. The store then stays
    // empty until Align fills it.
    FreeParts();
    store_.Clear();
    store_.SetShowPerpendicular(false);
    store_.SetShowPanels(true);
    store_.SetCutawayTire(true);
    // Side, offset and spacer are kept because Align receives only points, yet needs them to make
    // the surfaces.
    side_ = corner.Side;
    offset_ = corner.Offset, spacer_ = corner.Spacer;
    // The right tire's solid sizes, each raised to its minimum; the car is not changed.
    TSuspensionGeometryRecord copy = *corner.Geometry;
    const std::array<double, 11> d = GetTireSolidDimensions(copy, 1);
    const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    detail_ = o.Detail;
    tTireSizes t;
    t.CentreY = corner.HalfTrack;
    t.Diameter = corner.TireDiameter;
    t.RimWidth = corner.RimWidth;
    t.WheelOffset = corner.Offset, t.WheelSpacer = corner.Spacer;
    t.KNdistance = corner.LoadedRadius;
    t.Sidewall = d[0];
    t.BrakeDisc = d[1], t.HubDiameter = d[2], t.HubLength = d[3];
    CreateSurfaceTirePart(side_, detail_, "Tire FIX", t, {false, o.Circum}, tire_);
    // The upright is copied, so that Align moves this object's own part and leaves the caller's as
    // it was.
    upright_ = std::make_unique<t3Dpart>(upright);
    // The arm builders take right-side points and mirror a left arm themselves.
    const auto right = [&](t3Dpoint p) {
      // On side 2 a point at Y = -25 is handed over as Y = 25. Passing the left-side value
      // unchanged would have it mirrored twice.
      if (side_ == 2) p.Y = -p.Y;
      return p;
    };
    // The points go in as A, C, B, the same order in which Align matches them; the two must be
    // changed together. The upper arm below follows the same rule with D, F, E.
    CreateAarmPart({right(corner.A), right(corner.C), right(corner.B), d[5], d[5] / 2.0, 0.0}, side_, "LowerFIX",
                   lower_);
    CreateAarmPart({right(corner.D), right(corner.F), right(corner.E), d[6], d[6] / 2.0, d[6]}, side_, "UpperFIX",
                   upper_);
  }

  void Align(const tFixtureSolidPlace& p) override {
    // Tire and upright are matched to the same three points, so they move as one, while each arm
    // follows its own three. A part that has not been made is skipped.
    if (tire_) AlignMatch({p.Hub, p.Axis, p.Ground}, 1, false, tire_.get());
    if (upright_) AlignMatch({p.Hub, p.Axis, p.Ground}, 1, false, upright_.get());
    if (lower_) AlignMatch({p.A, p.C, p.B}, 3, false, lower_.get());
    if (upper_) AlignMatch({p.D, p.F, p.E}, 3, false, upper_.get());
    // Without this, the panels of the previous position would stay in the store beside the new
    // ones and use up its fixed capacity.
    store_.Clear();
    const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    // The detail level is the one saved by Build, so the panels suit the points the tire part was
    // made with even if the display option has changed since.
    CreateSurfaceTire(member_shapes::TireColors(o), offset_, spacer_, 4, side_, detail_, {false, o.Circum}, "TireFIX", tire_.get(),
                      store_);
    CreateSurfaceUpright(kUprightColour, kUprightSteerColour, side_, "FixFix", upright_.get(), store_);
    CreateSurfaceAarm({StoreColor(o.SketchColor_LowAarm), StoreColor(o.SketchColor_LowBase),
                       StoreColor(o.SketchColor_LowMunt)},
                      true, false, side_, "LowerAarm", lower_.get(), store_);
    CreateSurfaceAarm({StoreColor(o.SketchColor_UppAarm), StoreColor(o.SketchColor_UppBase),
                       StoreColor(o.SketchColor_UppMunt)},
                      true, false, side_, "UpperAarm", upper_.get(), store_);
  }

  void Draw(platform::Canvas& canvas, const tFixtureSolidView& v) override {
    // A scale of zero or less draws nothing and leaves the store as it is.
    if (v.Scale <= 0.0) return;
    // One transform serves all three views; only the plot window changes, and it must be set
    // before the render that uses it.
    store_.TransformSurface({v.Centre, {}});
    store_.SetViewPlot(v.Rear.XFrom, v.Rear.XTo, v.Rear.YFrom, v.Rear.YTo);
    store_.RenderYZ(canvas, v.Scale);
    store_.SetViewPlot(v.Plan.XFrom, v.Plan.XTo, v.Plan.YFrom, v.Plan.YTo);
    store_.RenderXY(tPlanAxes::Normal, canvas, v.Scale);
    store_.SetViewPlot(v.Side.XFrom, v.Side.XTo, v.Side.YFrom, v.Side.YTo);
    // Only the side view is drawn without fill. The setting stays in the store, so it is turned
    // back on for the rear and plan views of the next Draw.
    store_.SetColorFill(false);
    store_.RenderXZ(canvas, v.Scale);
    store_.SetColorFill(true);
  }

  bool PlacedPoint(tFixtureSolidPart part, int n, t3Dpoint& point) const override {
    const t3Dpart* p = part == tFixtureSolidPart::Tire      ? tire_.get()
                       : part == tFixtureSolidPart::Upright ? upright_.get()
                       : part == tFixtureSolidPart::LowerArm ? lower_.get()
                                                             : upper_.get();
    // The caller's point is left untouched when the part has not been made. The point number is
    // passed on without a check here.
    if (p == nullptr) return false;
    p->GetPointLocation3(n, point);
    return true;
  }

  int StoresMade() const override { return storesMade_; }

private:
  void FreeParts() {
    FreePart(tire_);
    FreePart(upright_);
    FreePart(lower_);
    FreePart(upper_);
  }

  t3DsurfaceDraw store_;
  tShapePart tire_, upright_, lower_, upper_;
  int side_ = 1;
  std::int32_t detail_ = 0;
  double offset_ = 0.0, spacer_ = 0.0;
  int storesMade_ = 0;
};

}  // namespace

void InstallFixtureSolid() {
  // A maker is installed, not an object: each call of it gives a new model with its own store and
  // parts, released when the last shared owner lets go.
  InstallFixtureSolidModel([] { return std::make_shared<tFixtureSolid>(); });
}
