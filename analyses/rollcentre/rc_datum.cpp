// The datum roll centre of two chassis points.

#include "analyses/rollcentre/rc_datum.h"

#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solved_values.h"

// Finds the centre about which two chassis points turned between their static and solved places in
// the front view. ComputeDatum takes the middle of each point's movement, has PerpendicularPoint
// give a second point on the line square to it, and intersects the two lines. A point's Valid flag
// says whether its line exists, and CentreFound needs both. DrawDatum changes none of this and
// draws what the last ComputeDatum left.
bool tDatumRC::PerpendicularPoint(double staticY, double staticZ, double midY, double midZ, double& perpY,
                                  double& perpZ) {
  const double d = staticY - midY;
  // The middle is half way along the movement, so a lateral shift of up to 0.002 in all is
  // refused; the outputs then stay unwritten.
  if (std::fabs(d) <= 0.001) return false;
  const double k = (staticZ - midZ) / d;
  if (std::fabs(k) <= 0.001) return false;
  const double h = std::sqrt(1.0 / (k * k) + 1.0);
  const double sense = midY >= 0.0 ? 1.0 : -1.0;
  // The second point lies 10 from the middle, away from the centreline. From static (20, 10) and
  // middle (21, 12), k is 2 and h 1.118, which gives (29.94, 7.53).
  perpY = midY + sense * 10.0 / h;
  perpZ = midZ - sense * 10.0 / (k * h);
  return true;
}

void tDatumRC::ComputeDatum(const TSuspensionGeometryRecord& g) {
  for (tDatumPoint& p : Points) {
    const int n = p.Number;
    // Cleared before either early exit, so a skipped point cannot take part in the intersection
    // with an earlier result.
    p.Valid = false;
    p.DynamicText = p.MidText = p.PerpText = "";
    if (n < 0 || n >= static_cast<int>(g.Points.size())) {
      p.StaticText = "Point N/A";
      continue;
    }
    // The design table holds a left point on the right side; the solved one stands where it is.
    const tGeoPoint& s = g.Points[static_cast<std::size_t>(n)];
    p.StaticX = s.X, p.StaticY = n > 100 ? -s.Y : s.Y, p.StaticZ = s.Z;
    p.StaticText = ResultText10(p.StaticX) + "  " + ResultText10(p.StaticY) + "  " + ResultText10(p.StaticZ) +
                   "  Point " + std::to_string(n);
    // A point of a corner that did not close has no solved place to take a datum from.
    const std::optional<t3Dpoint> c = tSolvedPosition(g).Point(n);
    if (!c) {
      p.DynamicText = "N/A";
      continue;
    }
    // Adjust shifts the solved place sideways but not the static one, so it changes the middle and
    // the perpendicular too.
    p.DynamicX = c->X, p.DynamicY = c->Y + Adjust, p.DynamicZ = c->Z;
    p.DynamicText = ResultText10(p.DynamicX) + "  " + ResultText10(p.DynamicY) + "  " + ResultText10(p.DynamicZ);
    p.MidY = (p.StaticY + p.DynamicY) / 2.0, p.MidZ = (p.StaticZ + p.DynamicZ) / 2.0;
    p.Valid = PerpendicularPoint(p.StaticY, p.StaticZ, p.MidY, p.MidZ, p.PerpY, p.PerpZ);
    if (p.Valid) {
      p.MidText = ResultText10(p.MidY) + "  " + ResultText10(p.MidZ);
      p.PerpText = ResultText10(p.PerpY) + "  " + ResultText10(p.PerpZ);
    }
  }
  const tDatumPoint &a = Points[0], &b = Points[1];
  // Both perpendicular bisectors pass through the centre of the turn. Y and Z mean something only
  // while CentreFound is true, as a missing line skips the intersection.
  CentreFound =
      a.Valid && b.Valid &&
      GeoMath::IntersectTwoLines(a.MidY, a.MidZ, a.PerpY, a.PerpZ, b.MidY, b.MidZ, b.PerpY, b.PerpZ, false, "IC", Y, Z);
}

void tDatumRC::DrawDatum(const TSuspensionGeometryRecord& g, platform::Canvas& canvas, int width, int height) const {
  canvas.pen = {};
  canvas.brush = {};
  canvas.Rectangle({0, 0, width, height});
  const std::string name = FileNameThatFits(canvas, g.Suspension_File_Name, width, 4);
  canvas.brush = {rc_colors::Yellow};
  if (!name.empty()) {
    canvas.Rectangle({0, 0, canvas.TextWidth(name) + 8, canvas.TextHeight(name) + 4});
    canvas.TextOut(2, 2, name);
  }
  canvas.brush = {};
  // The scale divides by the track, so without one only the background and file name are drawn.
  if (g.Track_Loaded <= 0.0) return;
  // The loaded track fills 80 percent of the width: 1000 pixels and a track of 60 give 13.33
  // pixels a unit.
  const double s = width / g.Track_Loaded * 0.8;
  const int column = width / 2, row = 3 * height / 4;
  const auto line = [&](double y1, double z1, double y2, double z2, platform::Color colour, int pen) {
    canvas.pen = {colour, pen};
    // Heights are subtracted because pixel rows grow downward while Z grows upward.
    canvas.MoveTo(column + RoundPixel(y1 * s), row - RoundPixel(z1 * s));
    canvas.LineTo(column + RoundPixel(y2 * s), row - RoundPixel(z2 * s));
  };
  const platform::Color black = rc_colors::Black;
  line(-g.Track_Unload, 0.0, g.Track_Loaded, 0.0, black, 1);
  line(0.0, -5.0, 0.0, 10.0, black, 1);
  line(g.Track_Loaded / 2.0, g.Tire_Diameter_Loaded, g.Track_Loaded / 2.0, 0.0, black, 1);
  line(-g.Track_Unload / 2.0, g.Tire_Diameter_Unload, -g.Track_Unload / 2.0, 0.0, black, 1);
  const tDatumPoint &a = Points[0], &b = Points[1];
  line(a.StaticY, a.StaticZ, b.StaticY, b.StaticZ, black, 1);
  line(a.DynamicY, a.DynamicZ, b.DynamicY, b.DynamicZ, black, 1);
  const platform::Color colours[] = {rc_colors::Blue, rc_colors::Green};
  for (int k = 0; k < 2; ++k) {
    const tDatumPoint& p = Points[static_cast<std::size_t>(k)];
    if (!p.Valid) continue;
    line(p.StaticY, p.StaticZ, p.DynamicY, p.DynamicZ, colours[k], 3);
    line(p.MidY, p.MidZ, p.PerpY, p.PerpZ, colours[k], 2);
  }
  if (CentreFound)
    for (const tDatumPoint& p : Points) line(p.MidY, p.MidZ, Y, Z, rc_colors::Red, 1);
  canvas.pen = {};
}
