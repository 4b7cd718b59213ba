#pragma once
// The polygon store of the shaded solid model: four-cornered panels ("elements") and
// straight lines in model coordinates, turned into view coordinates about a centre, sorted
// back to front and painted flat-shaded on a canvas, painter style, with the lines on top;
// and the way back from pixels to the model for picking and dragging.
//
// Ownership: whoever calls Init calls Done. Every array is sized by Init, so defining,
// turning, sorting and painting never allocate. A full store refuses the next panel, says
// so once per filling and keeps what it has. A panel without area or with a corner that is
// not a number is kept (its index stays valid) but is never drawn or picked. A render
// without a view box or at a vanishing scale draws nothing and says why once. No operation
// throws.
//
// Model axes: X fore-aft (front axle at 0), Y lateral (right side +Y), Z up. A point minus
// the view centre is turned by spin (about X), then rotation (about Z), then elevation
// (about Y). The rear view looks along view X, the side view along view Y and the plan
// view along view Z; the depth of each grows toward the viewer.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "body/view_projection.h"
#include "core/point3d.h"
#include "platform/canvas.h"

// Divisions of a cylinder's circumference in the solid shapes.
inline constexpr std::int32_t CylinderStations = 12;

// The seven points of a panel: its corners in order around it, then the foot of the
// reference arrow on the panel's plane, the point marking the panel's inner side (inside
// the solid) and the centre of the part the panel belongs to.
inline constexpr int kPanelCorners = 4;
inline constexpr int kPlanePoint = 4;
inline constexpr int kInnerPoint = 5;
inline constexpr int kCentrePoint = 6;
inline constexpr int kPanelPoints = 7;
// The identifier a computed plane point carries.
inline constexpr std::int32_t kComputedPlanePointID = 9;

// When a panel is drawn (DrawOption).
inline constexpr std::int32_t kDrawAlways = 0;
inline constexpr std::int32_t kDrawOuterSide = 1;  // only while its outer side faces the viewer
inline constexpr std::int32_t kDrawInnerSide = 2;  // only while its inner side faces the viewer

inline bool IsKnownDrawOption(std::int32_t drawOption) {
  return drawOption == kDrawAlways || drawOption == kDrawOuterSide || drawOption == kDrawInnerSide;
}
// Whether a panel is drawn by its draw option, its outer side facing the viewer or not.
inline bool IsDrawnSide(std::int32_t drawOption, bool outerSideFacing) {
  return drawOption == kDrawAlways || (drawOption == kDrawOuterSide && outerSideFacing) ||
         (drawOption == kDrawInnerSide && !outerSideFacing);
}

// Sort types: the key of a panel is the sum of its four corners' view coordinate, or
// minus that sum; the draw order runs from the largest key down.
inline constexpr std::int32_t kSortByViewZ = 1, kSortPlan = 2;  // plan: viewer above, on view Z
inline constexpr std::int32_t kSortByViewY = 3, kSortSide = 4;  // side: viewer on view Y
inline constexpr std::int32_t kSortByViewX = 5, kSortRear = 6;  // rear: viewer on view X

// Sides shown (ShowSide), by the model Y of a panel's first corner.
inline constexpr std::int32_t kShowBothSides = 0, kShowRightSide = 1, kShowLeftSide = 2;

// ComputeFitScale's one view.
inline constexpr std::int32_t kFitRearView = 1;

inline constexpr std::size_t kSurfaceIDLength = 12;

struct t3DsurfaceElement {
  std::array<t3Dpoint, kPanelPoints> Points{};  // model coordinates
  std::array<t3Dpoint, kPanelPoints> View{};    // after the last TransformSurface
  std::string IDsurface;                        // at most 12 characters
  std::int32_t DrawOption = kDrawAlways;
  std::int32_t Color1 = 0;  // outer side; colours hold red in the low byte, negative: system colours
  std::int32_t Color2 = 0;  // inner side
  bool Degenerate = false;  // no area, or a corner that is not a number: never drawn or picked
};

struct t3DsurfaceLine {
  t3Dpoint A, B;          // model coordinates
  t3Dpoint ViewA, ViewB;  // after the last TransformSurface
  std::int32_t PenWidth = 1;
  std::int32_t Color = 0;
};

// What defines a panel, and what GetElement gives back to define the same panel elsewhere.
struct t3DpanelDefinition {
  std::array<t3Dpoint, kPanelCorners> Corners{};  // in order around the panel
  t3Dpoint Inner;   // a point on the panel's inner side
  t3Dpoint Centre;  // the centre of the part the panel belongs to
  // Project the inner point onto the corners' plane for the foot of the reference arrow,
  // instead of taking the first corner.
  bool ComputePlanePoint = false;
  std::int32_t DrawOption = kDrawAlways;
  std::string IDsurface;  // cut to 12 characters when defined
  std::int32_t Color1 = 0, Color2 = 0;
};

// Where a store is seen from: the centre maps to view (0, 0, 0).
struct tSolidView {
  t3Dpoint Centre;
  tViewAngles Angles;  // degrees
};

// A paint box of the pixel mapping: its size and the view scale (pixel factor
// f = Width x Scale / 100; the centre pixel is (Width div 2, Height div 2)).
struct tSurfacePaintBox {
  std::int32_t Width = 0, Height = 0;
  double Scale = 0.0;
};

// How the plan view lies on the screen.
enum class tPlanAxes { Normal, Swapped };

// The view a render paints: plan (two ways round), side or rear.
enum class tSurfaceRenderView { Plan, PlanSwapped, Side, Rear };

// Where a renderer puts a point: pixels of the canvas, before rounding.
struct tScreenPoint {
  double X = 0.0, Y = 0.0;
};

// Where the renderer of a view lays a point of view coordinates: across (X) and down (Y)
// from the centre of its box, in units of its pixel factor, without perspective.
tScreenPoint ScreenOffsetOf(tSurfaceRenderView view, const t3Dpoint& viewPoint);

// The panel under a picked pixel: the nearest one hit, how many were hit.
struct tPanelPick {
  std::int32_t Index = -1;
  std::int32_t Count = 0;
  std::string ID = "    ";
};

// The reference grid of a view: 1 plan, 2 side, 3 rear, 4 plan with the axes exchanged;
// lines every GridStep model units, the zero lines crossing where the view draws the model
// point minus GridPoint (GridPoint is the shift of the grid's origin to the model origin).
struct tGridSpec {
  std::int32_t nView = 3;
  std::int32_t GridStep = 0;
  t3Dpoint GridPoint;
};

using tViewMatrix = std::array<std::array<double, 3>, 3>;

// A panel's key beside its index, sorted together in one block of memory.
struct tSurfaceSortEntry {
  double Key = 0.0;
  std::int32_t Index = 0;
};

// What a render works out for each panel in one pass in element order, so that its pass
// in draw order, which paints, reads a few bytes a panel instead of the whole element.
struct tSurfacePanelPaint {
  std::array<platform::CanvasPoint, kPanelCorners> Pixels{};
  std::int32_t Color = 0;  // of the side seen, unshaded
  std::int16_t ReflectLevel = 0;
  std::uint8_t Flags = 0;
};

struct t3DsurfaceDraw {
  // ---- fields (read freely; change them only through the operations) ----
  std::string Name;  // shown in every message of the store
  std::int32_t NumberElements = -1;  // the last element, -1 when empty
  std::int32_t MaxElements = -1;     // the store holds MaxElements + 1 elements
  std::int64_t ElementMemory = 0;    // bytes
  std::vector<t3DsurfaceElement> Elements;
  bool ShowPerpendicular = false;  // draw each panel's reference arrow
  bool HidePanelOutlines = true;   // a filled panel's outline takes its fill colour
  bool CutawayTire = false;        // leave out the tire panels on the viewer's side
  bool Perspective = false;
  bool ColorFill = true;           // false: outlines only
  bool FillTires = true;           // fill rule of tire panels while CutawayTire is on
  double EyeDistance = 100.0;      // model units
  std::uint8_t BrushStyle = 0;     // 0 solid, 1 clear, 2 to 7 hatched
  std::int32_t ShowSide = kShowBothSides;
  std::int32_t ShadeLevel = 0;     // percent toward white (+) or black (-); 100 hides every panel
  std::int32_t DimMode = 0;        // > 0 fades every panel whose ID begins with none of the dim names
  std::array<std::string, 3> DimNames;  // upper case, at most 12 characters
  std::int32_t Reflect = 0;        // shading strength in percent; overrides ShadeLevel panel by panel
  std::vector<t3DsurfaceLine> Lines;
  std::int32_t NumberLines = -1;
  std::int32_t MaxLines = -1;
  std::int64_t LineMemory = 0;
  std::vector<std::int32_t> pPointerArray;  // draw order after the last sort
  std::vector<double> pValueArray;          // depth key of each element after the last sort
  bool ArraysAllocated = false;
  bool LinesAllocated = false;
  bool NeedsTransform = true;  // the view copies are stale
  std::int32_t SortType = -1;  // the key of the current draw order, -1 none
  std::int32_t TransformCount = 0, SortCount = 0, RenderCount = 0, PanelsDrawn = 0;
  std::int32_t XFrom = -1, XTo = -1, YFrom = -1, YTo = -1;  // the view-plot box, -1 unset
  tViewMatrix TranslationMatrix{};  // rows view X, Y, Z; columns model X, Y, Z
  tViewMatrix AngleMatrix{};        // rows view X, Y, Z; columns elevation, rotation, spin (per degree)

  // ---- the store ----
  void Init(std::string_view name, std::int32_t maxElements, std::int32_t maxLines);
  // Empties the store; options, capacities and arrays stay.
  void Clear();
  // Whether the store said it was full since the last Clear; and keeping it from saying
  // so again, for an owner that refills it and has told the user once already.
  bool FullReportSaid() const { return fullReported_; }
  void KeepFullReportSaid() { fullReported_ = true; }
  void Done();
  void DefineElement(const t3DpanelDefinition& panel);
  // NumberMajor strips from the side P1-P2 to the side P4-P3, each cut into NumberMinor
  // panels from P1-P4 toward P2-P3 (one panel when NumberMinor < 2).
  void DefineMultiElement(const t3DpanelDefinition& panel, std::int32_t NumberMajor, std::int32_t NumberMinor);
  // Element n as DefineElement takes it (ComputePlanePoint set); false and nothing written
  // for an index outside 0 to NumberElements.
  bool GetElement(std::int32_t n, t3DpanelDefinition& panel) const;
  // Dropped without a message when the store has no line array or it is full.
  void DefineSurfaceLine(std::int32_t penWidth, std::int32_t color, const t3Dpoint& A, const t3Dpoint& B);
  std::int32_t GetNumberElements() const { return NumberElements; }
  std::int32_t GetNumberLines() const { return NumberLines; }
  // The middle of the model ranges of every corner and line end and the largest range;
  // false and nothing written when the store holds no point that is a number.
  bool GetCenterAndSize(t3Dpoint& centre, double& size) const;
  // The scale that fits the view extent into width x height (the callers draw at 0.9 of
  // it); 0 for an empty store.
  double ComputeFitScale(std::int32_t RenderView, std::int32_t width, std::int32_t height) const;
  void ShowUtilization(std::string_view step) const;

  // ---- options ----
  void SetShowPerpendicular(bool on) { ShowPerpendicular = on; }
  void SetShowPanels(bool on) { HidePanelOutlines = !on; }
  void SetCutawayTire(bool on) { CutawayTire = on; }
  void SetColorFill(bool on) { ColorFill = on; }
  void SetFillTires(bool on) { FillTires = on; }
  void SetPerspective(bool on, double eyeDistance) {
    Perspective = on;
    EyeDistance = eyeDistance;
  }
  void SetBrushStyle(std::uint8_t style) { BrushStyle = style; }
  void SetShowSide(std::int32_t side) { ShowSide = side; }
  void SetShadeLevel(std::int32_t level) { ShadeLevel = level; }
  void SetDimParts(std::int32_t mode, std::string_view name1, std::string_view name2, std::string_view name3);
  void SetReflect(std::int32_t reflect) {
    Reflect = reflect;
    ShadeLevel = 0;
  }
  void GetDimParts(std::int32_t& mode, std::string& name1, std::string& name2, std::string& name3) const;
  std::int32_t GetShowSide() const { return ShowSide; }
  bool GetFillTires() const { return FillTires; }
  void SetViewPlot(std::int32_t xFrom, std::int32_t xTo, std::int32_t yFrom, std::int32_t yTo);
  std::int32_t GetTransformCount() const { return TransformCount; }
  std::int32_t GetSortCount() const { return SortCount; }
  std::int32_t GetRenderCount() const { return RenderCount; }
  std::int32_t GetPanelsDrawn() const { return PanelsDrawn; }

  // ---- turning, sorting, painting ----
  void TransformSurface(const tSolidView& view);
  void SortElements(std::int32_t sortType);
  void RenderXY(tPlanAxes axes, platform::Canvas& canvas, double Scale);
  void RenderXZ(platform::Canvas& canvas, double Scale);
  void RenderYZ(platform::Canvas& canvas, double Scale);
  // The colour moved level percent toward white (+) or black (-), and faded while DimMode
  // is on and the ID begins with none of the dim names.
  std::int32_t ShadeColor(std::int32_t color, std::int32_t level, std::string_view ID) const;
  // The shade level Reflect gives a panel in a view; nothing while Reflect is off or for a
  // panel whose reference arrow is too short to say (it keeps the level before it).
  std::optional<std::int32_t> ReflectLevel(const t3DsurfaceElement& e, tSurfaceRenderView view) const;
  // The colour a render paints for a panel colour at a shade level.
  std::int32_t DrawnColor(std::int32_t color, std::int32_t level, std::string_view ID) const;
  // false for a depth at or behind the eye; else the factor that enlarges a point at that depth.
  bool PerspectiveFactor(double& factor, double plainFactor, double depth) const;
  bool InViewPlot(std::int32_t x, std::int32_t y) const { return XFrom <= x && x <= XTo && YFrom <= y && y <= YTo; }

  // ---- pixels and the model (no perspective) ----
  // View coordinates of a pixel; false outside the view-plot box or at a vanishing factor.
  bool PixelToYZ(const tSurfacePaintBox& box, platform::CanvasPoint pixel, double& Y, double& Z) const;
  bool PixelToXY(const tSurfacePaintBox& box, platform::CanvasPoint pixel, tPlanAxes axes, double& X, double& Y) const;
  bool PixelToXZ(const tSurfacePaintBox& box, platform::CanvasPoint pixel, double& X, double& Z) const;
  // The rear-view pixel of a view point in the view-plot box.
  platform::CanvasPoint ViewPointToPixelYZ(const t3Dpoint& viewPoint, double Scale);
  platform::CanvasPoint PointToPixelYZ(const t3Dpoint& point, double Scale, const tSolidView& view);
  // Where the renderer of a view draws a model point in the view-plot box, the store's
  // perspective included: turned by the view, then projected as its panels' corners are;
  // none without a view-plot box, or for a point at or behind the eye.
  std::optional<tScreenPoint> ScreenPointOf(tSurfaceRenderView view, const t3Dpoint& point, const tSolidView& solid,
                                            double Scale) const;
  // The panel nearest the viewer in the rear view whose corners' box holds the pixel and
  // whose colour is the given one: its own, or as the rear render paints it, shaded as the
  // store shades it.
  tPanelPick FindPanelAtPixelYZ(const tSurfacePaintBox& box, platform::CanvasPoint pick, std::int32_t color);
  static t3Dpoint RotateToView(const t3Dpoint& point, const tSolidView& view);
  static t3Dpoint RotateFromView(const t3Dpoint& viewPoint, const tSolidView& view);
  // The model displacement, or the angle change in degrees, that moves the picture by the
  // wanted view change (X depth, Y horizontal, Z vertical), after the matching Build.
  void BuildTranslationMatrix(const tSolidView& view);
  t3Dpoint SolveTrans3by3(const t3Dpoint& wanted) const;
  void BuildAngleMatrix(const tSolidView& view);
  tViewAngles SolveAngle3by3(const t3Dpoint& wanted) const;
  void DrawGrid(const tGridSpec& grid, const tSolidView& view, const tSurfacePaintBox& box,
                platform::Canvas& canvas) const;

private:
  friend class tSurfaceRenderPass;
  // Whether a render has a view box and a pixel factor to draw with; otherwise it says
  // why, and a refusal repeated until a render succeeds is not said again.
  bool PlotReady(std::string_view routine, double Scale);
  std::string BoxText(std::string_view routine, std::string_view what) const;
  void Refuse(const std::string& why);
  void WarnIfStale() const;
  void StorePlanePoint(t3DsurfaceElement& element) const;

  std::vector<tSurfacePanelPaint> paints_;  // one a panel, sized by Init
  std::vector<tSurfaceSortEntry> sorting_;  // likewise
  // The sums of each panel's four corners' view X, Y and Z, taken by TransformSurface as
  // it writes the view copies, so that a sort need not read the elements again.
  std::vector<std::array<double, 3>> viewSums_;
  bool fullReported_ = false;  // the capacity message of this filling was shown
  std::string lastRefusal_;    // the refusal last shown, until a render succeeds
};

// Program-wide switch of the solid model's progress messages (the Utility menu's solid-model
// trace); the stores show their memory when made and released while it is on.
struct tSolidModelState {
  bool SolidModelTrace = false;
  void Reset() { *this = tSolidModelState{}; }
};

extern tSolidModelState SolidModelState;

// Paints stores turned into one view (the same centre and angles) as one picture: the
// panels of all of them in one order from the furthest to the nearest, so that a nearer
// panel of any store hides a farther one of any other (equal keys keep the order of the
// stores), then each store's lines on top. Each store keeps its own view-plot box, options
// and counters, and refuses or warns as its own render would. At most eight stores; a
// null one is passed by.
void RenderSurfaces(std::span<t3DsurfaceDraw* const> stores, tSurfaceRenderView view, platform::Canvas& canvas,
                    double Scale);

// A sort key rounded to the 40 significant bits of a six-byte real (halves away from zero,
// too small gives 0, too large infinity); keys that agree to that precision tie and fall
// to the element index. Not a number sorts as minus infinity.
double RoundSortKey(double key);
