#pragma once
// The shaded solid model beside the coordinate systems of a part: the view it is drawn
// with (scale, angles, centre), the view matrix of that view and its inverse, the car
// directions the screen shows as pure depth, horizontal and vertical, and the drag of
// the view centre with the mouse. The car's model is drawn as the main window draws it;
// only the view is this dialog's own.

#include <array>
#include <string>

#include "core/point3d.h"
#include "jigs/coords/axis_matching.h"
#include "jigs/view_rotation.h"

namespace platform {
class Canvas;
}
class tGeometryUnit;
struct t3Dbody;

struct tSolidModelView {
  double Scale = 0.8;  // the drawing takes Scale * 0.01
  tRotationAngles Angles;
  t3Dpoint Centre;
};

struct tSolidModelAxes {
  // The view matrix M, column by column: entry 3c + r is row r (depth, horizontal,
  // vertical) of column c (the car's X, Y, Z axis).
  std::array<double, 9> ViewCoefficients{};
  // M⁻¹ of the origin and of 100 along depth, horizontal and vertical: the car points
  // seen as the origin, "P" (perpendicular), "H" and "V".
  std::array<t3Dpoint, 4> AxisPoints{};
  // Entry 0 the pixels per length unit of the last drawing; 1 to 9 M⁻¹ row by row (rows
  // the car's X, Y, Z; columns depth, horizontal, vertical).
  std::array<double, 10> TranslationCoefficients{};
};

// The matrix of the view, its inverse and the axis points. A matrix that does not invert
// says so once and leaves the inverse and the axis points as they were. plotWidth is the
// width in pixels of the plot box the model was last drawn in.
void ComputeSolidModelAxes(const tSolidModelView& view, double plotWidth, tSolidModelAxes& axes);

// Pixels per length unit of the view drawn in a plot box of that width.
double SolidModelPlotFactor(const tSolidModelView& view, double plotWidth);

// M⁻¹ times (depth, horizontal, vertical).
t3Dpoint ApplyInverseViewMatrix(const tSolidModelAxes& axes, double depth, double horizontal, double vertical);

// A drag of (dx, dy) pixels (dy upward) moves the centre against the picture's move, so
// that the model follows the mouse. A view of no scale refuses it with one message and
// false.
bool DragSolidModelCentre(const tSolidModelAxes& axes, int dx, int dy, t3Dpoint& centre);

// Turns the view by small steps given as sines: the depth direction of the view as it is
// rises by the elevation step and moves right by the rotation step, its horizontal
// direction rises by the spin step (one step at a time, as every control gives them;
// steps together are turns about the screen's horizontal, vertical and line of sight, one
// after another). The new angles are read off the turned picture, so that every view
// turns, the side views among them. The view is kept when no such turn is found (a step
// that is no sine); the solution (with why it failed) comes back in `solution`.
bool TurnSolidModelView(const tSolidModelView& view, const double (&steps)[3], tRotationSolution& solution);

// The file's solved model, white box with a black frame, in the view; the file keeps its
// own view values. A file not computed shows the empty box. Returns the width of the plot
// box drawn into (0 when nothing was drawn). Says nothing: it runs from a paint.
double DrawSolidModelView(tGeometryUnit& file, const tSolidModelView& view, platform::Canvas& canvas);

// The check of the view's projection, one listing: P, H and V turned about the centre
// (each seen along its own screen direction alone), the inverse matrix, and the screen
// angles of each car axis from it beside those of the frame's picture (`local`).
std::string SolidModelProjectionReport(const tSolidModelView& view, const tSolidModelAxes& axes,
                                       const tAxisAngles& local);

// The motion's directions: the origin, P, H and V (P, H and V scaled by 0.01), then O, P
// and H turned about the centre, as the turns of the Motion menu see them.
std::string SolidModelMotionReport(const tSolidModelView& view, const tSolidModelAxes& axes);

// The dialog's view matrix and inverse beside the car model's own for the same view (the
// model is copied, so the main window's view stays as it is), one listing with the checks
// apart by blank lines: the derivatives of each car axis, the inverse of each, P beside
// the model's screen directions, and P carried to the screen and back with the scale and
// without it. What the model's inversion says about itself joins the listing.
std::string SolidModelDerivativesComparison(const tSolidModelView& view, const tSolidModelAxes& axes,
                                            const t3Dbody& model);
