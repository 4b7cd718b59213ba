#pragma once
// The drawing object of every two-dimensional view and graph: up to four view boxes
// (plan, rear, side, magnified) and three data panels stacked on one paint box,
// each mapping model or data values to pixels. A plain value object: it never owns
// the canvas, every drawing routine receives it. It sits with the foundation
// services because records of every layer embed one (a spring's force graph).

#include <string>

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

// Rounds to the nearest integer with ties to even, as every model-to-pixel mapping does.
int RoundPixel(double value);

// A rounded 1-2-5 step of about a fifth of the range and the scale range that
// extends at least one step beyond it. With includeZero the range reaches zero.
void GetDataScale(bool includeZero, double& minScale, double min, double max, double& maxScale,
                  double& delta);

struct tDrawingUnit {
  tViewBox PlanBox, RearBox, SideBox, MagBox;
  tViewBox Panel1, Panel2, Panel3;
  bool PlanOn = false, RearOn = false, SideOn = false, MagOn = false;
  int MagView = 0;
  bool MagFilled = false;
  platform::Color MagFillColor = platform::colors::White;
  bool InitFlag = false;
  bool ReverseH = false, PlanFlip = false, MagFlip = false;
  int TextHeight = 0;
  // Working values of the three-dimensional tire drawing.
  double WheelCentre[3] = {}, HubCentre[3] = {}, HubExtension[3] = {};
  double TireAngles[5] = {};
  double TireSinCos[4] = {};

  // Keeps the flag and clears the magnified-view state and the reverse flags; the
  // boxes keep their contents.
  void Init(bool flag);
  void Done() {}

  // Pen and font colour of an overlay: 0 black, 1 blue, 2 red, 3 green, 4 maroon,
  // 5 navy, 6 fuchsia; other numbers change nothing.
  void SetViewColor(int n, platform::Canvas& canvas) const;

  // Lays out 1 to 3 data panels stacked over width x height with the shared X axis
  // and draws their frames, grids and captions when n is 1 (later overlays, n 2 and
  // 3, only replace the scales); the legend is written in colour n.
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
  void DrawBoxLine(const tViewBox& box, platform::Canvas& canvas, double x1, double y1, double x2,
                   double y2) const;

  const tViewBox* Panel(int nPanel) const;
};
