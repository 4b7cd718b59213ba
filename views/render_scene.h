#pragma once
// The scene of the shaded 3-D window: the solved file's prime surface (and the rear
// file's), which the window draws but never creates or frees, and the window's own two
// stores, its demonstration store ("TestRender3D") and its edit store ("Edit"), which it
// creates on every showing and frees when it is hidden; with the view and the display
// options they are drawn with, and the painting of one view box. Model code: it draws
// on the program's canvas and reports through the message handler.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/canvas.h"
#include "views/render_layout.h"
#include "views/render_parts.h"
#include "views/render_view.h"
#include "views/sketch_part_editor.h"
#include "views/surface_store.h"

struct TGeoDisplayOptionsRecord;
struct TSuspensionGeometryRecord;

// How the window draws its surfaces (the Utility menu and the drawing-options panel).
struct tRenderDisplayOptions {
  bool ShowPerpendicular = false;
  bool ShowPanels = false;
  bool Perspective = false;
  bool OutlineOnly = false;
  bool CutawayTire = false;
  bool Shade = true;
  bool Trace = false;
  bool ShowGrid = false;
  bool SketchVehicle = false;
  bool SwapXY = false;
  bool MergeFiles = false;
  bool ShowFront = true;
  bool ShowRear = false;
  std::int32_t DetailLevel = 0;  // 0 basic to 3 maximum
  std::int32_t BodyColour = 255;  // red, as the colour numbers hold it
  bool Fade = false;
  std::int32_t FadeCount = 0;
  std::int32_t StripStep = 0, StripMode = 0;
  std::string DimName;  // at most 12 characters
  std::int32_t GridStep = 10;
};

// The options a showing starts with: the program's solid-model settings where it has them.
tRenderDisplayOptions RenderOptionsFromSettings(const TGeoDisplayOptionsRecord& settings);

// Which of the stores an option goes to.
enum class tSurfaceTargets {
  Prime,             // the prime surface alone
  Demonstration,     // the demonstration store alone
  PrimeAndDemo,      // the prime surface and the demonstration store (the menus)
  All,               // the prime surface, the demonstration store and the edit store (the panel)
};

// The brush styles of the Utility menu: the store's style numbers and the stores each goes to.
struct tBrushItem {
  const char* MenuName;
  const char* Caption;
  std::uint8_t Style;
  tSurfaceTargets Targets;
};
inline constexpr tBrushItem kBrushItems[] = {
    {"BrushSolidMenu", "&Solid", 0, tSurfaceTargets::PrimeAndDemo},
    {"BrushClearMenu", "&Clear", 1, tSurfaceTargets::Demonstration},
    {"BrushCrossMenu", "C&ross", 6, tSurfaceTargets::Demonstration},
    {"BrushDiagonalCrossMenu", "&Diagonal Cross", 7, tSurfaceTargets::Demonstration},
    {"BrushHorizontalMenu", "&Horizontal", 2, tSurfaceTargets::Demonstration},
    {"BrushVerticalMenu", "&Vertical", 3, tSurfaceTargets::Demonstration},
};
struct tReflectItem {
  const char* MenuName;
  const char* Caption;
  std::int32_t Reflect;
};
inline constexpr tReflectItem kReflectItems[] = {
    {"ReflectNoneMenu", "&No reflection", 0}, {"ReflectMaxDarkMenu", "Maximum dark", -80},
    {"ReflectDarkMenu", "&Dark", -50},        {"ReflectSomeDarkMenu", "Some dark", -20},
    {"ReflectSomeLightMenu", "Some light", 20}, {"ReflectLightMenu", "&Light", 50},
    {"ReflectMaxLightMenu", "Max light", 80},
};
struct tStripItem {
  const char* MenuName;
  const char* Caption;
  std::int32_t Step, Mode;
};
inline constexpr tStripItem kStripItems[] = {
    {"StripNoneMenu", "&1 No strip", 0, 0},        {"StripWidthMenu", "&Width every other column", 2, 1},
    {"StripHeightMenu", "&Height every other row", 2, 2}, {"Strip2Menu", "&2 strip every other pixel", 2, 0},
    {"Strip3Menu", "&3 strip every third pixel", 3, 0},   {"Strip4Menu", "&4 strip every fourth pixel", 4, 0},
};

// Whitens the pixel strips over a picture w x h: mode 0 leaves a dot grid of pitch n,
// mode 1 whitens every n-th column, mode 2 keeps only every n-th column.
void StripPixelOverlay(std::int32_t n, std::int32_t mode, std::int32_t w, std::int32_t h, platform::Canvas& canvas);

class tRenderScene {
public:
  // Not owned: the stores of the solved files, or null.
  t3DsurfaceDraw* Prime = nullptr;
  t3DsurfaceDraw* RearPrime = nullptr;
  // The window's copy of the record, whose solved parts the window's own shapes are built
  // from and whose sizes the part editor edits; or null.
  TSuspensionGeometryRecord* Geometry = nullptr;
  tRenderPartSwitches Parts;
  tRenderCorner Corner;
  tSketchPartEditor Editor;
  tRenderView View;
  tRenderDisplayOptions Options;
  t3Dpoint GridOrigin;
  bool DrawingEnabled = false;
  bool UseScrollPanel = true;
  // The edit box's size, centre and scale (the sketch-part editor's preview).
  std::int32_t EditWidth = 0, EditHeight = 0;
  t3Dpoint EditCentre;
  double EditScale = 0.0;

  tRenderScene() = default;
  tRenderScene(const tRenderScene&) = delete;
  tRenderScene& operator=(const tRenderScene&) = delete;
  ~tRenderScene() { Release(); }

  // Makes the demonstration and edit stores and gives them the current options.
  void Create();
  // Frees the two stores; the prime surfaces stay with their files.
  void Release();
  t3DsurfaceDraw* Demonstration() { return surface_.get(); }
  t3DsurfaceDraw* Edit() { return surfaceEdit_.get(); }

  // Turns every surface to the view; the edit store about its own centre, after which
  // its scale fits it into the edit box.
  void Transform();
  // Renders the surfaces in one box: view code 1 plan, 2 side, 3 rear, 4 plan swapped.
  void DrawChassisPart(std::int32_t viewCode, std::int32_t width, platform::Canvas& canvas, std::int32_t height);
  // Paints one view box whole: white, caption, grid, surfaces and axis triad.
  void PaintViewBox(tRenderBox box, platform::Canvas& canvas, std::int32_t width, std::int32_t height);
  // The car's axes in the lower left corner as the box of the view code draws them, with
  // the code and the axes it lays across and up ("3=YZ").
  void DrawAxisTriad(std::int32_t viewCode, platform::Canvas& canvas, std::int32_t height);
  // Where a box of the given size draws a model point: the view and the perspective its
  // surfaces are drawn with; none while there is no store to draw or the point has no place.
  std::optional<tScreenPoint> DrawnAt(tRenderBox box, const t3Dpoint& point, std::int32_t width, std::int32_t height);
  // The line sketch of the solved vehicle over a box, in the window's view.
  void SketchVehicleInBox(platform::Canvas& canvas, std::int32_t width, std::int32_t height);
  // The labels of the solved position's values over a box, in the window's view.
  void DrawValuesInBox(platform::Canvas& canvas, std::int32_t width, std::int32_t height);

  // The options given to the stores.
  void ApplyAll();
  void ApplyPanels(tSurfaceTargets targets);
  void ApplyPerspective(tSurfaceTargets targets);
  void ApplyColourFill(tSurfaceTargets targets);
  void ApplyCutawayTire(tSurfaceTargets targets);
  void ApplyShade();
  void ApplyReflect(std::int32_t reflect);
  void ApplyBrush(const tBrushItem& item);
  void ApplyDim(bool on);
  void ApplyShowPerpendicular();
  // Builds the demonstration store anew from the Parts switches, with the prime surface
  // copied in while Merge Files is on.
  void RebuildDemonstration();
  // Builds the edit store anew: the editor's part, then the pickup and the test shapes;
  // then fits the edit box's centre to it and turns it.
  void RebuildEdit();
  tRenderPartScene PartScene() const;
  // One tick of the fade timer; true when the picture changed.
  bool FadeTick();

  // The five counters of a store as the count labels show them.
  static std::string CountsText(const t3DsurfaceDraw& store);

private:
  template <class F>
  void ForEach(tSurfaceTargets targets, F&& apply);

  // Boxes are painted again and again: what a paint finds wrong is said once per scene.
  void SayOnce(const std::string& text);

  std::unique_ptr<t3DsurfaceDraw> surface_, surfaceEdit_;
  std::set<std::string> said_;
};
