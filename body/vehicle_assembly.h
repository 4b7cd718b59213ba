#pragma once
// The vehicle assembly: the parts of one vehicle listed in the order they were added,
// a small table of named global points that belong to no part, and the settings of
// the assembly's 3-D plot.
//
// Ownership: the assembly holds pointers to parts that the caller creates, keeps in
// place and frees; it owns only its tables. Part names are unique within an
// assembly. A full table, a duplicate name or a bad index is reported and leaves the
// assembly as it was.
//
// The assembly also projects itself into its plot box (box PassNplot of ViewPlots) in
// a turned view, maps view coordinates back to vehicle points, and sketches members,
// tires, the car's outline and force vectors there. Drawings go to the canvas given;
// a plot box that is not in use draws nothing. Every pixel is clamped, so wild
// coordinates draw off the box instead of overflowing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "body/sketch_arguments.h"
#include "body/view_projection.h"
#include "core/point3d.h"
#include "core/transform_matrix.h"
#include "platform/canvas.h"

struct t3Dpart;
struct tPlotBox;
namespace platform {
class Canvas;
}

// The plot box of the assembly as its drawings use it: its canvas corner, size and
// pixels per length unit, box pixels measured from the box's top-left corner.
struct tPlotFrame {
  bool InUse = false;
  int Left = 0, Top = 0, W = 0, H = 0;
  double PlotFactor = 1.0;

  // Box pixel of unscaled view coordinates: (W div 2 + Round(PlotFactor h), H div 2 - Round(PlotFactor v)).
  int BoxX(double horizontal) const { return PixelAt(W / 2, PlotFactor * horizontal); }
  int BoxY(double vertical) const { return PixelAt(H / 2, -PlotFactor * vertical); }
  bool Inside(int x, int y) const { return x >= 0 && x <= W && y >= 0 && y <= H; }
  // Canvas pixel of a box pixel.
  int ScreenX(int x) const { return PixelAt(Left, x); }
  int ScreenY(int y) const { return PixelAt(Top, y); }
};

// Member styles of t3Dbody::SketchMember and of the force vectors.
inline constexpr std::int32_t kMemberBar = 0;
inline constexpr std::int32_t kMemberCoilSpring = 1;
inline constexpr std::int32_t kMemberDamper = 2;
inline constexpr std::int32_t kMemberDotted = 3;
inline constexpr std::int32_t kMemberBox = 4;

// The assembly's 3-D plot: colours, view centre, angles (degrees) and scale, label
// colour, line style, switches and the plot box (1 or 2).
struct t3DviewPlotSettings {
  std::int32_t PartColor = 0;    // colour number
  std::int32_t SecondColor = 0;  // colour value
  double ViewCenterX = 0.0, ViewCenterY = 0.0, ViewCenterZ = 0.0;
  double RotPass = 0.0, ElevPass = 0.0, SpinPass = 0.0;
  double ViewScale = 1.0;
  std::int32_t LabelColor = 0;  // colour number
  std::int32_t LineStyle = 1;
  bool UsePartColor = false;
  bool ShowGlobalNames = false;
  std::int32_t PassNplot = 1;
};

struct t3Dbody {
  // ---- fields (read freely; change them only through the operations) ----
  std::string Name;  // at most 15 characters
  std::int32_t NumberParts = -1;
  std::int32_t MaximumParts = -1;
  std::int32_t NumberGlobal = -1;
  std::int32_t MaximumGlobal = -1;
  std::int32_t LowestGlobal = -1;   // starts at MaximumGlobal
  std::int32_t HighestGlobal = 0;
  std::vector<t3Dpart*> Parts;  // 0..MaximumParts, not owned
  t3DviewPlotSettings View;
  std::int32_t PrimeExtra = -999;
  tViewCoordinates XAxisView, YAxisView, ZAxisView;  // unscaled view coordinates of the unit axes
  tCoordVector DepthDirection, HorizontalDirection, VerticalDirection;
  bool HaveViewDirections = false;
  std::vector<t3Dpoint> GlobalPoints;     // 0..MaximumGlobal
  std::vector<std::string> GlobalNames;  // "Point 0", "Point 1", ... until named

  void Init(std::string_view name, std::int32_t maximumParts, std::int32_t maximumGlobal);
  // Releases the tables and leaves the empty assembly (capacities -1), as before Init:
  // a part or global point given after it is refused.
  void Done();
  void AddPart(t3Dpart* part);
  std::int32_t GetNumberParts() const { return NumberParts; }
  // Reports a full global table; callers test before defining another global point.
  void CheckGlobal(std::string_view callerText) const;
  // An empty name keeps the point's old name.
  void DefinePoint(std::int32_t n, std::string_view name, double x, double y, double z);
  void Define3point(std::int32_t n, const t3Dpoint& point, std::string_view name);
  void Set3DviewPlot(const t3DviewPlotSettings& settings);
  void ListBodyParts(std::vector<std::string>& fullList, std::vector<std::string>& shortList) const;
  void ListPart(std::int32_t n, std::vector<std::string>& list) const;
  void View3dPart(std::int32_t n) const;

  // ---- the view projection (assembly_projection.cpp) ----
  tViewAngles ViewAngles() const { return {View.RotPass, View.ElevPass, View.SpinPass}; }
  tCoordVector ViewCentre() const { return {View.ViewCenterX, View.ViewCenterY, View.ViewCenterZ}; }
  // Box PassNplot; nullptr when the number names no box.
  const tPlotBox* PlotBox() const;
  // PlotFactor is the box width times ViewScale; with the box not in use it is 1, so that
  // the projection and its inverse still agree, in lengths.
  tPlotFrame PlotFrame() const;
  // Unscaled view coordinates of a vehicle point.
  tViewCoordinates ViewOf(double x, double y, double z) const { return ToViewCoordinates(ViewAngles(), ViewCentre(), x, y, z); }
  // View coordinates in pixels relative to the view centre.
  void ProjectPoint(const t3Dpoint& point, double& depth, double& horizontal, double& vertical) const;
  // The box pixel of a point (relative to the box's top-left corner); unchanged when the
  // box is not in use.
  void PointToPixel(const t3Dpoint& point, std::int32_t& x, std::int32_t& y) const;
  void GetViewScale(double& plotFactor, double& width, double& viewScale) const;
  void ComputeViewAxes();
  void GetViewAxes(tViewCoordinates& xAxis, tViewCoordinates& yAxis, tViewCoordinates& zAxis);
  // The X, Y, Z triad in the bottom-left corner of box 1.
  void DrawAxisTriad(platform::Canvas& canvas);
  // The corner of the box the triad takes, its letters included, at the canvas's font.
  static platform::CanvasRect AxisTriadArea(const tPlotBox& box, platform::Canvas& canvas);
  void StoreViewDirections();
  // The orientation marker near the bottom-right corner of box 1, with the stored view
  // directions when there are any.
  void DrawViewDirections(platform::Canvas& canvas);

  // ---- the inverse projection (assembly_unprojection.cpp) ----
  // Scaled: the inputs are pixels as ProjectPoint gives them; else lengths. A mismatch
  // of more than 0.001 against the forward projection is reported; the result stands.
  void UnprojectPoint(bool scaled, double depth, double horizontal, double vertical, double& x, double& y,
                      double& z) const;
  // A pixel move on the screen (vertical positive up) as a move in space; never along
  // the line of sight.
  void ScreenMoveToSpace(std::int32_t dH, std::int32_t dV, double& dX, double& dY, double& dZ) const;
  void GetViewDirections(tCoordVector& depth, tCoordVector& horizontal, tCoordVector& vertical) const;

  // ---- sketch primitives (sketch_primitives.cpp) ----
  // The units of the points sketched. The outlines' own sizes (a hub flange, the lobes of
  // an upright, a rod's rounded ends, the mark of a point on the ground) are inches, so
  // that they keep their size on the car: a drawing of a file in millimetres says so here
  // before it sketches. A member's width is then taken 25 times.
  bool SketchMillimetres = false;
  // The points' length of one inch: 1, or in millimetres the sketch's own inch.
  double SketchInch() const;
  // Points 0..last; a segment is drawn only when both its ends lie in the box.
  void SketchPolyline(std::span<const t3Dpoint> points, std::int32_t last, platform::Canvas& canvas) const;
  void SketchText(const t3Dpoint& point, const std::string& text, platform::Canvas& canvas) const;
  // Where SketchText writes the text (its top left corner on the canvas); none where it
  // writes nothing.
  std::optional<platform::CanvasPoint> SketchTextCorner(const t3Dpoint& point, const std::string& text,
                                                        platform::Canvas& canvas) const;
  // The polyline with its corners cut at the trisection points.
  void SketchSpline(std::span<const t3Dpoint> points, std::int32_t last, platform::Canvas& canvas) const;
  // A member from A to B of the width (inches; x 25 when sketching in millimetres) in
  // one of the member styles; fill paints the body of a damper.
  void SketchMember(const t3Dpoint& a, const t3Dpoint& b, double width, std::int32_t style, std::int32_t colour,
                    bool fill, platform::Canvas& canvas) const;
  void SketchCenterLine(std::int32_t colour, platform::Canvas& canvas, double reachNegative,
                        double reachPositive) const;
  void SketchQuad(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3, const t3Dpoint& p4,
                  std::int32_t colour, platform::Canvas& canvas) const;
  void SketchSquare(std::int32_t colour, platform::Canvas& canvas, double x, double y, double z, double half) const;
  // plane 1: the rear-view plane, 2: the side-view plane; any other draws nothing.
  void SketchLinkBar(bool showLinks, std::int32_t plane, const tLinkBarPoints& points, double size,
                     std::int32_t colour, platform::Canvas& canvas) const;
  void SketchPointToGround(const t3Dpoint& p, std::int32_t colour, platform::Canvas& canvas) const;

  // ---- member outlines (sketch_outlines.cpp) ----
  void SketchSideMarker(const tWheelSketch& wheel, std::int32_t colour, platform::Canvas& canvas) const;
  void SketchBoxes(const t3Dpoint& rightHub, const t3Dpoint& leftHub, double tubeSize, double centreWidth,
                   std::int32_t colour, platform::Canvas& canvas) const;
  void SketchAxleBracket(const t3Dpoint& lower, const t3Dpoint& upper, const t3Dpoint& centre, double size,
                         std::int32_t colour, platform::Canvas& canvas) const;
  // Ends that coincide in the side view give a propeller lying along X.
  void SketchWattsLink(const t3Dpoint& end1, const t3Dpoint& end2, const t3Dpoint& pivot, double size,
                       std::int32_t colour, platform::Canvas& canvas) const;
  void SketchBracket(const tWheelSketch& wheel, const t3Dpoint& lowerJoint, const t3Dpoint& upperJoint,
                     const t3Dpoint& armPoint, std::int32_t colour, platform::Canvas& canvas) const;
  // kind is not used (1 springs, 2 shocks).
  void SketchRod(const t3Dpoint& p, const t3Dpoint& q, std::int32_t kind, std::int32_t colour,
                 platform::Canvas& canvas) const;

  // ---- tire and car outline (sketch_tire_chassis.cpp) ----
  // detailed adds the side circles and tread lines.
  void SketchTire(const tWheelSketch& wheel, std::int32_t outlineColour, std::int32_t sectionColour, bool detailed,
                  platform::Canvas& canvas) const;
  void SketchChassis(const tChassisSketch& car, platform::Canvas& canvas) const;

  // ---- force vectors (sketch_vectors.cpp) ----
  // A force of the amount at A on the line A-B (50 force units per inch) in a
  // member style, -1 (arrow with its value), 0 (arrow), 12 or 13 (value bars). Repairs
  // and reports a plot number other than 1 and view angles beyond +-1000 degrees.
  void SketchVectors(const t3Dpoint& a, const t3Dpoint& b, double amount, std::int32_t style, std::int32_t colour,
                     platform::Canvas& canvas);
  // The force, then the moment as a band of arcs about A turned by 0.0005 x amount radians.
  void SketchMoment(const t3Dpoint& a, const t3Dpoint& b, const tMomentBand& band, double amount,
                    std::int32_t style, std::int32_t colour, platform::Canvas& canvas);
  // A circle of the radius (pixels) with a cross.
  void SketchCenterDudi(const t3Dpoint& p, std::int32_t radius, platform::Canvas& canvas) const;

private:
  void SetGlobal(std::string_view routine, std::int32_t n, std::string_view name, double x, double y, double z);
  bool ValidPart(std::string_view routine, std::int32_t n) const;
};

// The names at the ends of the parts' lines in one plot box, written once the parts are
// drawn: a point that ends several lines is named once, and points that fall on one place
// of the view (an arm's two pivots seen end on) share one name, "A,C", rather than one
// name written over another. Each name stands at a corner of its point clear of what it is
// to keep clear of (the values written before it, a file's label, a smaller box over the
// picture) and of the names written before it, beside them where its corners are taken;
// one with no free place near its point is left out.
class tViewPointNames {
public:
  explicit tViewPointNames(platform::Canvas& canvas);
  // A name whose top left corner stands at (x, y).
  void Add(int x, int y, const std::string& name);
  void KeepClear(const platform::CanvasRect& rect) { kept_.push_back(rect); }
  void KeepClear(const std::vector<platform::CanvasRect>& rects) { kept_.insert(kept_.end(), rects.begin(), rects.end()); }
  // The canvas's font and brush as they are now are the ones the names are written in.
  void TakeStyle();
  void Draw();
  // The boxes of the names Draw wrote.
  const std::vector<platform::CanvasRect>& Written() const { return written_; }

private:
  struct tName {
    int X = 0, Y = 0;
    std::string Text;
    std::vector<std::string> Names;
  };
  bool Free(const platform::CanvasRect& box) const;
  platform::Canvas& canvas_;
  int apart_, below_;
  std::vector<tName> names_;
  std::vector<platform::CanvasRect> kept_, written_;
  std::optional<platform::Font> font_;
  std::optional<platform::Brush> brush_;
};

// Draws part n of the assembly in its plot box (clipped), in the small top, rear and
// side boxes 3 to 5 and as the orientation icon of box 6, each box only when in use.
// The part display options choose whether and in which colour it is drawn. The names at
// its lines' ends go to `names` when given (to be written with the other parts'), else
// they are written at once.
void Draw3DviewPlot(t3Dbody& body, std::int32_t n, platform::Canvas& canvas, tViewPointNames* names = nullptr);

// The angles (degrees) of a vector's screen projection to the screen's horizontal and
// vertical; 0 and 0 when it has no screen length.
void ScreenAxisAngles(const tViewCoordinates& axis, double& toHorizontal, double& toVertical);
// Inverts the projection's derivative matrix; on failure the results keep what the
// caller passed. Each column is checked against the unprojected view axis.
void GetDerivsInverse(t3Dbody& body, tViewDerivatives& derivatives);
