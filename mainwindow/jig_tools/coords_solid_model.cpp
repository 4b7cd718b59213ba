/*
 * Keeps a view of the solved car model and the numbers needed to handle it with the mouse. Drawing
 * yields the plot box's width; ComputeSolidModelAxes turns that and the view into a pixel factor,
 * the view matrix, its inverse and the axis points. Dragging and the reports read those stored
 * results, so they must be computed again after the view or the plot width changes. Turning works
 * from the view's angles alone. The three reports lay the same numbers beside values worked out by
 * other routines, for checking by eye.
 */
#include "mainwindow/jig_tools/coords_solid_model.h"

#include <cmath>

#include "body/vehicle_assembly.h"
#include "body/view_projection.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr int kSolvedModel = 99;  // LoadStats once the solver has built the model

// Rotation comes first here, while the list handed to Show3dsuspension starts with elevation.
tViewAngles ViewAnglesOf(const tSolidModelView& view) {
  return {view.Angles.Rotation, view.Angles.Elevation, view.Angles.Spin};
}

}  // namespace

void ComputeSolidModelAxes(const tSolidModelView& view, double plotWidth, tSolidModelAxes& axes) {
  const tViewAngles angles = ViewAnglesOf(view);
  const tCoordVector centre{view.Centre.X, view.Centre.Y, view.Centre.Z};
  const tViewCoordinates origin = ToViewCoordinates(angles, centre, 0, 0, 0);
  // The view of a unit step along a car axis, less the view of the origin, is that axis's column
  // of the matrix; the subtraction removes the share of the centre. For c = 1, the Y axis, the
  // results go to entries 3, 4 and 5.
  for (int c = 0; c < 3; ++c) {
    const tViewCoordinates end = ToViewCoordinates(angles, centre, c == 0, c == 1, c == 2);
    axes.ViewCoefficients[static_cast<std::size_t>(3 * c)] = end.Depth - origin.Depth;
    axes.ViewCoefficients[static_cast<std::size_t>(3 * c + 1)] = end.Horizontal - origin.Horizontal;
    axes.ViewCoefficients[static_cast<std::size_t>(3 * c + 2)] = end.Vertical - origin.Vertical;
  }
  // Set before the inversion, so the factor is renewed even when the matrix fails to invert. A
  // plot 800 pixels wide at scale 0.8 gives 800 * 0.8 * 0.01 = 6.4 pixels per length unit.
  axes.TranslationCoefficients[0] = SolidModelPlotFactor(view, plotWidth);

  tGaussJordan inverter;
  tMatrix9x9* m = nullptr;
  tMatrix9x9* rightSides = nullptr;
  inverter.Init(m, rightSides, "Invert3by3");
  // The inverter counts from 1 and the stored matrix runs column by column: row 2 of column 3
  // comes from entry 3 * 2 + 1 = 7, the horizontal part of Z.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) (*m)(r, c) = axes.ViewCoefficients[static_cast<std::size_t>(3 * (c - 1) + r - 1)];
  double determinant = 0.0;
  bool singular = false;
  bool inverted = false;
  // The inverter tells its failure and the matrix it met in one box.
  platform::InOneBox(
      [&] { inverted = inverter.ProcessGaussJordan(*m, *rightSides, determinant, 3, 3, singular, true, false); });
  // The inverse is read from m itself and stored row by row, unlike the view matrix, from entry 1
  // on because entry 0 is the pixel factor. Row 2, column 3 goes to entry 6.
  if (inverted)
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) axes.TranslationCoefficients[static_cast<std::size_t>(3 * (r - 1) + c)] = (*m)(r, c);
  // Done is called before the early return, so it matches Init on success and failure alike.
  inverter.Done(m, rightSides);
  if (!inverted) return;
  // These points are made with the inverse stored just above, so they have to follow it. Each is
  // 100 times one of its columns.
  axes.AxisPoints[0] = {};
  for (int k = 1; k <= 3; ++k)
    axes.AxisPoints[static_cast<std::size_t>(k)] =
        ApplyInverseViewMatrix(axes, 100.0 * (k == 1), 100.0 * (k == 2), 100.0 * (k == 3));
}

double SolidModelPlotFactor(const tSolidModelView& view, double plotWidth) { return plotWidth * view.Scale * 0.01; }

// Row r starts at entry 3r + 1, which steps over the pixel factor: the Y row reads entries 4, 5
// and 6.
t3Dpoint ApplyInverseViewMatrix(const tSolidModelAxes& axes, double depth, double horizontal, double vertical) {
  const auto& m = axes.TranslationCoefficients;
  const auto row = [&](int r) { return m[3 * r + 1] * depth + m[3 * r + 2] * horizontal + m[3 * r + 3] * vertical; };
  return {row(0), row(1), row(2)};
}

bool DragSolidModelCentre(const tSolidModelAxes& axes, int dx, int dy, t3Dpoint& centre) {
  const auto& m = axes.TranslationCoefficients;
  // A view of no scale turns every drag into an infinite move.
  if (!std::isfinite(m[0]) || std::fabs(m[0]) < 1e-9) {
    platform::ShowMessage("The solid model has no scale: it cannot be moved with the mouse.");
    return false;
  }
  centre.X -= (dx * m[2] + dy * m[3]) / m[0];
  centre.Y -= (dx * m[5] + dy * m[6]) / m[0];
  centre.Z -= (dx * m[8] + dy * m[9]) / m[0];
  return true;
}

bool TurnSolidModelView(const tSolidModelView& view, const double (&steps)[3], tRotationSolution& solution) {
  // The depth direction rises by the sine of a roll about the screen's horizontal (against
  // the roll's sense) and moves right by that of a turn about its vertical; the horizontal
  // direction rises by that of a spin about the line of sight.
  const tScreenTurn turn{-std::asin(steps[0]), std::asin(steps[1]), std::asin(steps[2])};
  // The view is const, so the turn works on a copy of its angles; the caller gets its answer
  // through the result and the solution.
  tRotationAngles angles = view.Angles;
  return TurnViewAngles(angles, turn, &solution);
}

// The returned width is what ComputeSolidModelAxes needs as plotWidth. White is filled in first,
// so a file without a solved model still shows a clean box.
double DrawSolidModelView(tGeometryUnit& file, const tSolidModelView& view, platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, w, h});
  double plotWidth = 0.0;
  TSuspensionGeometryRecord& g = file.Geometry();
  if (g.LoadStats == kSolvedModel) {
    // The view is the dialog's own: the file keeps the view values the main window gave it.
    const auto kept = g.View3D_Values;
    platform::GatheredMessages quiet;
    {
      // Messages go to the local collection only while this scope lasts, and that collection is
      // dropped, which keeps a repaint from opening boxes.
      platform::ScopedMessageRoute route(quiet);
      file.Show3dsuspension({.Width = w, .Height = h},
                            {view.Angles.Elevation, view.Angles.Rotation, view.Angles.Spin, view.Centre.X,
                             view.Centre.Y, view.Centre.Z, view.Scale * 0.01},
                            canvas);
    }
    g.View3D_Values = kept;
    if (const tPlotBox* box = ViewPlots.Box(1); box && box->InUse) plotWidth = box->RightX - box->LeftX;
  }
  // With a solid brush the frame's rectangle would paint over the model just drawn.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.Rectangle({0, 0, w - 1, h - 1});
  return plotWidth;
}

std::string SolidModelProjectionReport(const tSolidModelView& view, const tSolidModelAxes& axes,
                                       const tAxisAngles& local) {
  std::vector<std::string> lines;
  const t3Dpoint centre = ViewRotatePoint(view.Centre, view.Centre, view.Angles);
  const struct {
    const char* title;
    const char* column;
    const char* label;
  } points[3] = {{"Verify the Perpendicular Point", "Perpendicular", "PerpPoint"},
                 {"Verify the Horizontal Point", "Horizontal", "HorizPoint"},
                 {"Verify the Vertical Point", "Vertical", "VertPoint"}};
  for (std::size_t k = 0; k < 3; ++k) {
    const t3Dpoint& p = axes.AxisPoints[k + 1];
    const t3Dpoint seen = ViewRotatePoint(p, view.Centre, view.Angles);
    lines.insert(lines.end(),
                 {points[k].title, std::string("     Center Point   ") + points[k].column,
                  "Depth" + RealToText10(centre.X) + RealToText10(seen.X),
                  "Horiz" + RealToText10(centre.Y) + RealToText10(seen.Y),
                  "Vert " + RealToText10(centre.Z) + RealToText10(seen.Z), points[k].label + VectorToText10(p), ""});
  }
  const auto& m = axes.TranslationCoefficients;
  const auto row = [&m](int r) {
    return RealToText10(m[3 * r + 1]) + RealToText10(m[3 * r + 2]) + RealToText10(m[3 * r + 3]);
  };
  lines.insert(lines.end(), {"The Translation Coefficients", "       Depth     Horiz      Vert", "X-axis" + row(0),
                             "Y-axis" + row(1), "Z-axis" + row(2), "", "Coords angles from Translation Coefficients"});
  const char* names[3] = {"X", "Y", "Z"};
  for (int r = 0; r < 3; ++r) {
    double first = 0.0, second = 0.0;
    // For a pure turn the inverse is the transpose, so the horizontal and vertical entries of row
    // r are also the screen components of car axis r. The angles come from those two.
    ProjectedDirectionAngles(m[3 * r + 2], m[3 * r + 3], first, second);
    const std::string n = names[r];
    lines.insert(
        lines.end(),
        {n + "-axis" + row(r),
         "Angle" + n + "1" + RealToText10(first) + " vs" + RealToText10(local.First[static_cast<std::size_t>(r)]),
         "Angle" + n + "2" + RealToText10(second) + " vs" + RealToText10(local.Second[static_cast<std::size_t>(r)])});
  }
  return platform::Lines(lines);
}

std::string SolidModelMotionReport(const tSolidModelView& view, const tSolidModelAxes& axes) {
  // The axis points stand for 100 along a screen direction; the factor 0.01 brings them back to a
  // length of one.
  const auto scaled = [&axes](std::size_t k) {
    const t3Dpoint& p = axes.AxisPoints[k];
    return t3Dpoint{p.X * 0.01, p.Y * 0.01, p.Z * 0.01};
  };
  const t3Dpoint o = axes.AxisPoints[0], p = scaled(1), h = scaled(2), v = scaled(3);
  // The Xperp, Yperp and Zperp lines show this point unscaled, so they read 100 times the
  // PerpPoint line.
  const t3Dpoint& perp = axes.AxisPoints[1];
  const t3Dpoint to = ViewRotatePoint(o, view.Centre, view.Angles);
  const t3Dpoint tp = ViewRotatePoint(p, view.Centre, view.Angles);
  const t3Dpoint th = ViewRotatePoint(h, view.Centre, view.Angles);
  return platform::Lines({"Debug Motion solution", "OrigPoint " + VectorToText10(o), "PerpPoint " + VectorToText10(p),
                          "HorizPoint" + VectorToText10(h), "VertPoint " + VectorToText10(v),
                          "Xperp" + RealToText15(perp.X), "Yperp" + RealToText15(perp.Y),
                          "Zperp" + RealToText15(perp.Z), "", "Perp-Depth" + RealToText15(tp.X) + RealToText15(to.X),
                          "Perp-Horiz" + RealToText15(tp.Y) + RealToText15(to.Y),
                          "Perp-Vert " + RealToText15(tp.Z) + RealToText15(to.Z), "Horiz-Vert" + RealToText15(th.Z)});
}

std::string SolidModelDerivativesComparison(const tSolidModelView& view, const tSolidModelAxes& axes,
                                            const t3Dbody& model) {
  t3Dbody body = model;
  // The copy must hold the dialog's view before ComputeViewAxes and GetDerivsInverse run on it, or
  // the listing would compare two different views.
  body.View.ElevPass = view.Angles.Elevation, body.View.RotPass = view.Angles.Rotation;
  body.View.SpinPass = view.Angles.Spin;
  body.View.ViewCenterX = view.Centre.X, body.View.ViewCenterY = view.Centre.Y, body.View.ViewCenterZ = view.Centre.Z;
  body.View.ViewScale = view.Scale * 0.01;

  std::vector<std::string> lines;
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute route(said);
    const auto pair = [](const std::string& label, double a, double b) {
      return label + RealToText10(a) + RealToText10(b);
    };
    const char* axisNames[3] = {"X", "Y", "Z"};
    body.ComputeViewAxes();
    const tViewCoordinates* seen[3] = {&body.XAxisView, &body.YAxisView, &body.ZAxisView};
    for (std::size_t c = 0; c < 3; ++c) {
      const std::string n = std::string(axisNames[c]) + "axis";
      const auto& m = axes.ViewCoefficients;
      lines.insert(lines.end(),
                   {std::string("Verify O_3body Derivatives: ") + axisNames[c] + "-axis",
                    pair("dDepth" + n, m[3 * c], seen[c]->Depth), pair("dHoriz" + n, m[3 * c + 1], seen[c]->Horizontal),
                    pair("dVert" + n + " ", m[3 * c + 2], seen[c]->Vertical), ""});
    }
    tViewDerivatives d;
    GetDerivsInverse(body, d);
    const double inverse[3][3] = {
        {d.dXdDepth, d.dXdHoriz, d.dXdVert}, {d.dYdDepth, d.dYdHoriz, d.dYdVert}, {d.dZdDepth, d.dZdHoriz, d.dZdVert}};
    for (std::size_t r = 0; r < 3; ++r) {
      const std::string n = std::string("d") + axisNames[r];
      const auto& t = axes.TranslationCoefficients;
      lines.insert(lines.end(),
                   {std::string("Verify O_3body Inverse: ") + axisNames[r] + "-axis",
                    pair(n + "depth", t[3 * r + 1], inverse[r][0]), pair(n + "horiz", t[3 * r + 2], inverse[r][1]),
                    pair(n + "vert ", t[3 * r + 3], inverse[r][2]), ""});
    }
    const t3Dpoint& p = axes.AxisPoints[1];
    const auto vector = [](double x, double y, double z) { return VectorToText10(t3Dpoint{x, y, z}); };
    // PerpBody is a bare column of the model's inverse, while the point below it was made for a
    // depth of 100. Where the two inverses agree, the second line reads 100 times the first.
    lines.insert(lines.end(),
                 {"Verify O_3body Inverse: PerpPoint", "PerpBody " + vector(d.dXdDepth, d.dYdDepth, d.dZdDepth),
                  "X,Y,Zperp" + VectorToText10(p), "HorizBody" + vector(d.dXdHoriz, d.dYdHoriz, d.dZdHoriz),
                  "VertBody " + vector(d.dXdVert, d.dYdVert, d.dZdVert), "",
                  "BEGIN GetPixelView then GetXYZfromPixels  **********", ""});
    // Each way back reads the view values as the way there gave them: pixels with the
    // scale, lengths without it.
    for (const bool scaled : {true, false}) {
      double depth = 0.0, horizontal = 0.0, vertical = 0.0;
      if (scaled) {
        body.ProjectPoint(p, depth, horizontal, vertical);
      } else {
        const tViewCoordinates v = body.ViewOf(p.X, p.Y, p.Z);
        depth = v.Depth, horizontal = v.Horizontal, vertical = v.Vertical;
      }
      double x = 0.0, y = 0.0, z = 0.0;
      // The flag must match the way the three values were made just before: true after
      // ProjectPoint, false after ViewOf.
      body.UnprojectPoint(scaled, depth, horizontal, vertical, x, y, z);
      lines.insert(lines.end(),
                   {std::string("Verify O_3body Inverse: PerpPoint ") + (scaled ? "using Scale" : "WITHOUT Scale"),
                    "PerpPoint " + VectorToText10(p), "X,Y,Zpixel" + vector(depth, horizontal, vertical),
                    "Perp-Inv  " + vector(x, y, z), ""});
    }
  }
  // Drops the blank line that ends the last check, since each gathered message brings its own
  // blank line in front.
  lines.pop_back();
  for (const std::string& text : said.Texts()) lines.insert(lines.end(), {"", text});
  return platform::Lines(lines);
}
