#pragma once
// The drawing object of every two-dimensional view and graph: up to four view boxes
// (plan, rear, side, magnified) and three data panels stacked on one paint box,
// each mapping model or data values to pixels. A plain value object: it never owns
// the canvas, every drawing routine receives it. It sits with the foundation
// services because records of every layer embed one (a spring's force graph).
//
// Model axes: X rearward, Y lateral, Z up. Plan shows Y across and X down, rear Y
// across and Z up, side X across (rearward to the left) and Z up. Every model-to-pixel
// conversion rounds half to even, within the far-pixel bound (kFarPixel). A point with a
// coordinate that is not a number is never drawn; a coordinate beyond 1e10 is reported
// and drawn at canvas pixel (0, 0).

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "core/line_clipping.h"
#include "core/point3d.h"
#include "core/scale_steps.h"
#include "platform/canvas.h"

// One box of the drawing unit, in canvas pixels, with the value shown at its centre
// and its scales in pixels per unit.
struct tViewBox {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int CentreH = 0, CentreV = 0;
  double OriginH = 0.0, OriginV = 0.0;
  double ScaleH = 0.0, ScaleV = 0.0;
  double SpanScale = 0.0;
  friend bool operator==(const tViewBox&, const tViewBox&) = default;
};

// One axis of the data panels: the data range, the labelled scale range and the
// step between grid lines (a negative Delta asks for an automatic scale).
struct tDataAxis {
  double Min = 0.0, Max = 0.0, MinScale = 0.0, MaxScale = 0.0, Delta = -1.0;
};

// A mapped point: its canvas pixel and whether it lies in the box (edges included).
// The pixel is given even when it lies outside.
struct tBoxPixel {
  platform::CanvasPoint Pixel;
  bool Inside = false;
};

// The arguments of the layouts. Area is the paint box's client rectangle; (X0, Y0, Z0)
// is the model point put at the centre of the boxes; SpanWidth and SpanHeight the
// model extent that must fit; ScalePercent a zoom (100 fitted); n the caption line and
// colour number (1 also draws the frames). LeftPercent and Reverse serve the four-view
// and magnified layouts (Reverse also the plan view), CentreLine the single views,
// MagView the magnified layout.
struct tViewLayout {
  int n = 1;
  std::string Caption{};
  double X0 = 0.0, Y0 = 0.0, Z0 = 0.0;
  double SpanWidth = 0.0, SpanHeight = 0.0;
  double ScalePercent = 100.0;
  int LeftPercent = 50;
  bool Reverse = false;
  bool CentreLine = false;
  int MagView = 0;
  platform::CanvasRect Area{};
};

// Minimum, maximum and preferred value along the axis a fitting operation moves.
struct tFitRange {
  double Min = 0.0, Max = 0.0, Preferred = 0.0;
};

// Which ends of a wide link are drawn round.
struct tRoundEnds {
  bool Start = false, End = false;
};

// A tyre standing on its contact point, drawn in three dimensions (angles in degrees;
// camber and toe are those of a right wheel and are negated for a left one).
struct tTire3D {
  t3Dpoint Contact{};
  bool RightSide = true;
  double Camber = 0.0, Toe = 0.0;
  double Diameter = 0.0, Width = 0.0;
  bool GroundLines = false;
};

// The outline of a tyre in plan (its footprint) or in the rear view, standing on the
// contact point; Angle in degrees turns it from straight ahead (plan) or upright (rear).
// Mirror turns a plan outline the other way. Fill paints it silver.
struct tTireOutline {
  t3Dpoint Contact{};
  double Angle = 0.0;
  double Diameter = 0.0, Width = 0.0;
  bool Mirror = false;
  bool Fill = false;
  platform::PenStyle PenStyle = platform::PenStyle::Solid;
};

// An upright in the rear view: A the hub point, B and C the two ball joints. Step is
// the size of the joints and links, Size and Length that of the hub arm and its three
// fingers; Angle (degrees) turns the outline, Mirror mirrors it for the other side.
// Thick draws filled links and joints instead of thin lines.
struct tThreePointOutline {
  t3Dpoint A{}, B{}, C{};
  double Step = 0.0, Angle = 0.0;
  bool Mirror = false;
  bool Thick = false;
  double Size = 0.0, Length = 0.0;
};

// Text placements of DrawPointName: 1 right of the circle, 2 and 3 right above and
// right below, 4 to 6 left above, 7 left below, -1 left; 0 and below only the circle.
using tNameCode = int;

// Every pixel the drawing unit and the drawings give lies within +-kFarPixel: far beyond
// every canvas, and so far inside the integers that a routine may add a few sizes of its
// own to a pixel (a radius, a label's offset, another pixel's difference) without leaving
// them. A far point maps to the bound, not past it; a routine that places a shape from
// model values takes the sums in floating point and rounds once (RoundPixel, PixelRectAround).
inline constexpr int kFarPixel = 1 << 27;

// Rounds to the nearest integer with ties to even, as every model-to-pixel mapping does,
// held within +-kFarPixel (a value that is not a number gives 0).
int RoundPixel(double value);
// The rectangle of a circle (or a square) of the radius about the centre, all three in
// floating-point pixels, each side rounded once.
platform::CanvasRect PixelRectAround(double x, double y, double radius);

// Pixels per model unit that fit the span into 90 % of the area; a span under 0.001
// in one direction fits the other; both tiny: reported, and 1.
double ScaleToSpanArea(int WidthPixels, int HeightPixels, double SpanWidth, double SpanHeight);

// False, after reporting the point, when |X|, |Y| or |Z| exceeds 1e10.
bool VerifyValidPoint(double X, double Y, double Z);

struct tDrawingUnit {
  enum class tView { Plan, Rear, Side, Mag };

  tViewBox PlanBox, RearBox, SideBox, MagBox;
  tViewBox Panel1, Panel2, Panel3;
  bool PlanOn = false, RearOn = false, SideOn = false, MagOn = false;
  int MagView = 0;  // 0: Y across and X down; 1: Y across and Z down
  bool MagFilled = false;
  platform::Color MagFillColor = platform::colors::White;
  bool InitFlag = false;
  bool ReverseH = false, PlanFlip = false, MagFlip = false;
  int TextHeight = 0;
  // The views' names and corner words the four-view layout wrote ("Front", "Rear", ...),
  // and the figures of the vertical scales drawn since: the grids leave out a figure that
  // would stand over one of them, and their rules break for them.
  mutable std::array<platform::CanvasRect, 40> ViewWords{};
  mutable int ViewWordCount = 0;
  // Working values of the three-dimensional tire drawing.
  double WheelCentre[3] = {}, HubCentre[3] = {}, HubExtension[3] = {};
  double TireAngles[5] = {};  // inclinations A1, A2, A3 and headings B1, B2, degrees
  double TireSinCos[4] = {};  // sine and cosine of B1, then of B2

  // ---- state (drawing_unit.cpp) ----
  // Keeps the flag and clears the magnified-view state and the reverse flags; the
  // boxes keep their contents.
  void Init(bool flag);
  void Done() {}
  void SetPlanFlip(bool flag) { PlanFlip = flag; }
  void SetMagFlip(bool flag) { MagFlip = flag; }
  void GetPlanScale(double& ScaleH, double& Height, double& SpanScale) const;
  void GetMagBox(int& Left, int& Top, int& Width, int& Height) const;
  // Fills the magnified box with the colour, which also backs its grid labels.
  void FillMagBox(platform::Color color, platform::Canvas& canvas);
  // Pen and font colour of an overlay: 0 black, 1 blue, 2 red, 3 green, 4 maroon,
  // 5 navy, 6 fuchsia; other numbers change nothing.
  void SetViewColor(int n, platform::Canvas& canvas) const;
  const tViewBox& Box(tView view) const;
  bool IsOn(tView view) const;

  // ---- layouts (drawing_unit_layouts.cpp) ----
  // Plan top left, rear bottom left, side bottom right and the magnified plan (twice the
  // scale) top right, fitted for a quarter of the area; switches all four boxes on.
  void DefineFourViews(const tViewLayout& layout, platform::Canvas& canvas);
  // Only the magnified box, right of LeftPercent in the upper half; draws nothing.
  void DefineMagView(const tViewLayout& layout, platform::Canvas& canvas);
  // One view filling the area; the other boxes are switched off.
  void SetPlanScales(const tViewLayout& layout, platform::Canvas& canvas);
  void SetRearScales(const tViewLayout& layout, platform::Canvas& canvas);  // keeps ReverseH
  void SetSideScales(const tViewLayout& layout, platform::Canvas& canvas);

  // ---- mapping (drawing_unit_mapping.cpp) ----
  tBoxPixel GetPlanPoints(double X, double Y, double Z) const;
  tBoxPixel GetRearPoints(double X, double Y, double Z) const;
  tBoxPixel GetSidePoints(double X, double Y, double Z) const;
  // MagView other than 0 or 1 is reported and gives a point that is not inside.
  tBoxPixel GetMagPoints(double X, double Y, double Z) const;
  tBoxPixel MapPoint(tView view, const t3Dpoint& P) const;
  // The pixel in the last active view of plan, rear and side; (0, 0) and false when no
  // view is active or the point is not valid.
  bool PixelOfPoint(int& H, int& V, double X, double Y, double Z) const;
  // The pixel in the first active view of plan, rear and side; (-1, -1) when outside it.
  bool FirstViewPixel(int& H, int& V, double X, double Y, double Z) const;

  // ---- fitting (drawing_unit_fitting.cpp) ----
  // Each moves one origin, never a scale, so that the range stays visible and the
  // preferred value comes into view; the other two coordinates complete the points.
  void FitPlanVertical(const tFitRange& X, double Y, double Z);
  void AssurePlanYscale(const tFitRange& Y, double X, double Z);
  void FitRearHorizontal(const tFitRange& Y, double X, double Z);  // the plan box follows
  void FitRearVertical(const tFitRange& Z, double X, double Y);    // the side box follows

  // ---- diagnostics (drawing_unit_diagnostics.cpp) ----
  void ShowScalePlan(const t3Dpoint& P, platform::Canvas& canvas) const;
  void ShowScaleRear(const t3Dpoint& P, platform::Canvas& canvas) const;
  void ShowScaleSide(const t3Dpoint& P, platform::Canvas& canvas) const;
  void ShowPlanPixel(const t3Dpoint& P, platform::Canvas& canvas) const;

  // ---- lines (drawing_lines.cpp) ----
  // One line clipped to one box.
  void DrawPlanLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;
  void DrawRearLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;
  void DrawSideLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;
  void DrawMagLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;
  void DrawViewLine(tView view, const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const;
  // The line in every active view of plan, rear and side.
  void DrawLineXYZ(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;
  void DrawLine3D(const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const;
  void DrawLineRelative(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& Origin,
                        platform::Canvas& canvas) const;
  void DrawMagLinePoints(const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const;
  // The first Length (model units from P1) with the current pen; the rest, or the
  // overshoot when the line is shorter, with the other colour and the given pen width.
  void DrawLineWidth(const t3Dpoint& P1, const t3Dpoint& P2, double Length, int Width, platform::Color FarColor,
                     platform::Color OverColor, platform::Canvas& canvas) const;
  // A link: a line in plan and side, a bar of the half width filled with the brush in
  // the rear view, with round ends as asked.
  void DrawWideLine(tRoundEnds ends, const t3Dpoint& P1, const t3Dpoint& P2, double HalfWidth,
                    platform::Canvas& canvas) const;
  // A bar of the half width along P1-P2 between the distances From and To, filled with
  // the colour, in the first active view when it lies wholly inside.
  void DrawBarBetweenPoints(const t3Dpoint& P1, const t3Dpoint& P2, double From, double To, double HalfWidth,
                            platform::Color color, platform::Canvas& canvas) const;
  // Filled quadrilaterals in one view, only when all four corners lie inside; pen black after.
  void FillPlanQuad(platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2,
                    const t3Dpoint& P3, const t3Dpoint& P4) const;
  void FillRearQuad(platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2,
                    const t3Dpoint& P3, const t3Dpoint& P4) const;
  void FillSideQuad(platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2,
                    const t3Dpoint& P3, const t3Dpoint& P4) const;

  // ---- points and texts (drawing_points.cpp) ----
  // A circle of radius 3 pixels in every active view where the point is inside.
  void DrawPoint(platform::Canvas& canvas, double X, double Y, double Z) const;
  // A circle of radius |Size| and the text at (h + Size, v + Size): a negative Size puts
  // it above left.
  void DrawPointLabel(const t3Dpoint& P, int Size, const std::string& Text, platform::Canvas& canvas) const;
  void DrawPointLabelRelative(const t3Dpoint& P, const t3Dpoint& Origin, int Size, const std::string& Text,
                              platform::Canvas& canvas) const;
  // Where P is inside a view: a circle of Radius pixels at each link point and a line
  // from it to P.
  void DrawPointWithLinks(const t3Dpoint& P, std::span<const t3Dpoint> links, int Radius,
                          platform::Canvas& canvas) const;
  // A circle of the model radius about P in the plan and rear views, with the letter
  // centred in it unless it is a blank.
  void DrawPointCircle(const t3Dpoint& P, char Letter, double Radius, platform::Canvas& canvas) const;
  // A named point in the first active view.
  void DrawPointName(const t3Dpoint& P, const std::string& Text, tNameCode Code, platform::Canvas& canvas) const;
  void DrawMagPoint(platform::Canvas& canvas, double X, double Y, double Z) const;
  void DrawMagPointLabel(const t3Dpoint& P, int Size, const std::string& Text, platform::Canvas& canvas) const;
  void DrawMagPointWithLinks(const t3Dpoint& P, std::span<const t3Dpoint> links, int Radius,
                             platform::Canvas& canvas) const;
  // A caption on yellow in the top left corner; returns the column its box ends at.
  int DrawCaptionLeft(const std::string& Text, platform::Canvas& canvas) const;
  // A caption on yellow ending at column RightX and starting no further left than LeftX,
  // fitted there as a file's name (without its folders where the whole path does not fit);
  // nothing where it does not fit at all.
  void DrawCaptionRight(const std::string& Text, int RightX, platform::Canvas& canvas, int LeftX = 0) const;

  // ---- geometry helpers (drawing_points.cpp) ----
  // The point Distance from P1 toward P2 (P2 itself when the two coincide).
  static t3Dpoint PointAlongLine(const t3Dpoint& P1, const t3Dpoint& P2, double Distance);
  // That point moved Offset sideways in plan, at Angle degrees from the line's heading.
  static t3Dpoint PointBesideLine(const t3Dpoint& P1, const t3Dpoint& P2, double Distance, double Angle,
                                  double Offset);
  // arctan(P / Q) in radians, plus pi when Q < 0; in (-pi/2, 3 pi/2).
  static double AngleOfVector(double P, double Q);
  // Each channel toward white (Percent > 0) or black (Percent < 0).
  static platform::Color ShadeColor(platform::Color color, int Percent);

  // ---- tyres (drawing_tires.cpp) ----
  void DrawTire3D(const tTire3D& tire, platform::Canvas& canvas);
  void DrawPlanTire(const tTireOutline& tire, platform::Canvas& canvas) const;
  void DrawRearTire(const tTireOutline& tire, platform::Canvas& canvas) const;
  // A circle in the X-Z plane through the centre, in the side view.
  void DrawSideTire(platform::Canvas& canvas, double Xc, double Yc, double Zc, double Radius) const;
  void DrawThreePointOutline(const tThreePointOutline& outline, platform::Canvas& canvas) const;
  void SetTireAngles();
  t3Dpoint RotateTirePoint(const t3Dpoint& P, double angle) const;

  // ---- data panels (data_panels.cpp) ----
  // Lays out 1 to 3 data panels stacked over width x height with the shared X axis
  // and draws their frames, grids and captions when n is 1 (later overlays, n 2 and
  // 3, only replace the scales); the legend is written in colour n, a row for each of
  // its lines ('\n' between them), and the axis values give way to it.
  void SetDataScales(int numberPanels, const std::string& zeroCaption1, tDataAxis x, tDataAxis y1,
                     tDataAxis y2, const std::string& caption2, tDataAxis y3, const std::string& caption3,
                     int n, const std::string& legend, int width, int height, platform::Canvas& canvas);
  int GetDataXpixel(double x) const;
  double GetDataXvalue(int column) const;
  // Pixel row of y in panel 1 to 3; another panel number is reported and gives 0.
  int GetDataYpixel(int nPanel, double y) const;
  // A square of half-side size (size >= 0) or a cross of half-size |size| at the data point.
  void DrawBoxPanel(int nPanel, int size, double x, double y, platform::Canvas& canvas) const;
  // A line between two data points of panel 1 to 3, drawn only when both ends lie inside it.
  void DrawPanelLine(int nPanel, platform::Canvas& canvas, double x1, double y1, double x2, double y2) const;
  // A square of half-side 3 at a data point of panel 1 to 3 that lies inside it.
  void DrawPanelMarker(int nPanel, platform::Canvas& canvas, double x, double y) const;
  void DrawBoxLine(const tViewBox& box, platform::Canvas& canvas, double x1, double y1, double x2,
                   double y2) const;
  void DrawBoxMarker(const tViewBox& box, platform::Canvas& canvas, double x, double y) const;
  const tViewBox* Panel(int nPanel) const;

  // ---- grids over the views (view_grids.cpp) ----
  // Dotted grids with whole-number labels over every active view (and the magnified one).
  void DrawGrids(bool WithMag, platform::Canvas& canvas) const;
  // Grid lines or ticks across the horizontal axis, labelled along the bottom.
  void DrawPlanScaleX(bool FullLines, platform::Canvas& canvas) const;
  void DrawRearScaleY(bool FullLines, platform::Canvas& canvas) const;
  void DrawSideScaleX(bool FullLines, platform::Canvas& canvas) const;
  // Grid lines or ticks across the vertical axis, from and labelled at either side.
  void DrawPlanScaleY(bool FullLines, bool LeftSide, bool RightSide, platform::Canvas& canvas) const;
  void DrawRearScaleZ(bool FullLines, bool LeftSide, bool RightSide, platform::Canvas& canvas) const;
  void DrawSideScaleZ(bool FullLines, bool LeftSide, bool RightSide, platform::Canvas& canvas) const;
  // The first left edge at or right of x where the text, its top at y, meets none of the
  // views' words (a row of figures written over a box that carries them); x where that
  // would run past the picture's edge.
  int LeftClearOfViewWords(platform::Canvas& canvas, int x, int y, const std::string& text) const;
  // Legend line n of Count, stacked upward from the bottom of the magnified box.
  void DrawMagLegend(const std::string& Text, const std::string& Title, int n, int Count,
                     platform::Canvas& canvas) const;

private:
  void SetSingleView(tView view, const tViewLayout& layout, const char* routine, platform::Canvas& canvas);
  void DrawPlanOrRearTire(tView view, const tTireOutline& tire, platform::Canvas& canvas) const;
  void DrawHorizontalScale(tView view, bool FullLines, platform::Canvas& canvas) const;
  void DrawVerticalScale(tView view, bool FullLines, bool LeftSide, bool RightSide, platform::Canvas& canvas) const;
  void FillQuad(tView view, platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2,
                const t3Dpoint& P3, const t3Dpoint& P4) const;
};

// The views the drawing operations draw into, in this order (the magnified box has
// operations of its own).
inline constexpr std::array<tDrawingUnit::tView, 3> kMainViews{tDrawingUnit::tView::Plan, tDrawingUnit::tView::Rear,
                                                               tDrawingUnit::tView::Side};

// False for a point with a coordinate that is not a number: such points are skipped.
inline bool IsNumberPoint(const t3Dpoint& P) { return !std::isnan(P.X) && !std::isnan(P.Y) && !std::isnan(P.Z); }
