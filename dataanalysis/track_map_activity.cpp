// The driver activity map: a stretch of the track dressed at every point with what the
// driver and the car were doing (braking, coasting or accelerating, throttle, gear,
// lateral and total acceleration graded against the grip limit, steering, a feature
// variable, acceleration direction ticks and the named turns), its options and the
// turn menu.
//
// The replay draws this on every timer tick, so what a drawing has to say goes to the
// trace, once per drawing, and never into a box.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/track_map.h"

namespace {

using tChannels = std::array<double, map_channel::FullLast + 1>;
using platform::Canvas;
using platform::CanvasPoint;
using platform::Color;

// Multiplying by this turns degrees into radians for the sine and cosine calls; dividing by it
// turns the arc tangent back into degrees.
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kBlue{0, 0, 255}, kSilver{192, 192, 192};
constexpr Color kYellow{255, 255, 0}, kFuchsia{255, 0, 255}, kGreen{0, 128, 0}, kWallRed{7, 0, 0};

// A place in view coordinates (rotated map units, Y upwards).
struct tVec {
  double x = 0.0, y = 0.0;
  tVec operator+(tVec o) const { return {x + o.x, y + o.y}; }
  tVec operator-(tVec o) const { return {x - o.x, y - o.y}; }
  tVec operator*(double k) const { return {x * k, y * k}; }
};

// What a point leaves for the next one to join up with.
struct tDrawnPoint {
  // The points are in view coordinates. l1 and r1 are the band edges at the height the band is
  // drawn, groundL1 and groundR1 the same edges without the speed height, and limEnd the end of
  // the lateral limit on the left.
  tVec c, l1, r1, groundL1, groundR1;
  double longFrac = 0.0, thr = 0.0;
  bool leftLateral = false;  // it drew its lateral line on the left
  tVec limEnd;
};

// The full-circle angle of (x, y) in degrees.
double FullCircle(double x, double y) {
  // The zero test comes first because the quotient below divides by x. The result runs from -90 to
  // 270, not 0 to 360: (1, -1) gives -45 and (-1, -1) gives 225. That suits the caller, which
  // feeds it to a sine and cosine only.
  if (x == 0.0) return y > 0.0 ? 90.0 : (y < 0.0 ? 270.0 : 0.0);
  double a = std::atan(y / x) / kDegrees;
  if (x < 0.0) a += 180.0;
  return a;
}

// Both ends count as inside, so a direction exactly on the border between two ranges matches both.
bool InRange(double e, double a, double b) { return e >= a && e <= b; }

}  // namespace

// The tests run from the largest longitudinal value downwards and the first match wins, so
// positive values mean braking and the settings must keep the brake value above the coast value
// for the soft brake colour to appear. The brake flag overrides whichever colour was found, white
// included.
Color DampActivityColor(double longG, bool braking, Color back) {
  const tChannelSettings& s = AnalysisState.Settings;
  Color color;
  if (longG > 3.5) color = kWhite;
  else if (longG >= s.DampBrakeValue) color = ColorOfNumber(s.DampBrakeHardColor);
  else if (longG >= s.DampCoastValue) color = ColorOfNumber(s.DampBrakeSoftColor);
  else if (longG < -s.DampAccelValue) color = ColorOfNumber(s.DampAccelHardColor);
  else color = ColorOfNumber(s.DampCoastColor);
  if (braking) color = kSilver;
  return color == back ? kBlack : color;
}

// The limits are tested in falling order and each belongs to its own grade: 0.97 fails 1.05 and
// 1.0 and gets grade 3, while 0.84 falls through to the plain lateral colour.
Color DampGradeColor(double totalG) {
  if (totalG >= 1.05) return GradeColorOfNumber(1);
  if (totalG >= 1.0) return GradeColorOfNumber(2);
  if (totalG >= 0.95) return GradeColorOfNumber(3);
  if (totalG >= 0.9) return GradeColorOfNumber(4);
  if (totalG >= 0.85) return GradeColorOfNumber(5);
  return ColorOfNumber(AnalysisState.Settings.DampLateralColor);
}

// Works in passes: find the gear channel and the feature's range, fit the rotated stretch into the
// box, draw the legend, walk the points once while joining each to the one before, and put the
// turn labels on top. Left to Bottom give only the box size, since the drawing starts at the
// canvas origin. The fitted view and the highlighted stretch stay in the map's fields afterwards.
void TDrawMap::DrawAnnotatedMap(Canvas& canvas, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                                std::int32_t Bottom, double StartDistance, double EndDistance,
                                tZepRealDataArray& FeatureData, std::int32_t FeatureChannel, Color BackColor) {
  Trace("OOP_MAPS TDrawMap.DrawAnnotatedMap");
  using namespace map_channel;
  const tChannelSettings& settings = AnalysisState.Settings;
  ThirdViewShown = true;
  bool gearSaid = false;  // a wrong gear is traced once per drawing

  // Stays -1 when no name matches. The loop does not stop at a hit, so with several matching names
  // the last one is used.
  std::int32_t gearChannel = -1;
  for (std::int32_t e = 0; e <= FeatureData.GetVectorLength(); ++e) {
    const std::string name = FeatureData.GetVariableName(e);
    if (name == "Gear#" || name == "Gear" || name == "InGear" || name == "In_Gear") gearChannel = e;
  }
  // Guards every later read of a feature or gear value; without stored points those parts are
  // skipped and the rest is still drawn.
  const bool featureStored = FeatureData.GetFirstPoint() >= 0;

  double featureMin = 0.0, featureMax = 0.01;
  if (DampFeatureOn && featureStored) {
    std::int32_t first = FeatureData.LocateVectorPoint(false, StartDistance);
    std::int32_t last = FeatureData.LocateVectorPoint(false, EndDistance);
    // A distance that cannot be located falls back to that end of the stored data, and a negative
    // end distance asks for everything up to the last point.
    if (first < 0) first = FeatureData.GetFirstPoint();
    if (last < 0 || EndDistance < 0.0) last = FeatureData.GetNumberPoints();
    bool any = false;
    for (std::int32_t p = first; p <= last; ++p) {
      const double f = FeatureData.GetVectorValue(p, FeatureChannel);
      // The first value replaces the starting numbers, so a feature running from 20 to 60 is not
      // stretched down to 0.
      featureMin = any ? std::min(featureMin, f) : f;
      featureMax = any ? std::max(featureMax, f) : f;
      any = true;
    }
    // Keeps the range at least 0.01 wide because the minimum to maximum scaling divides by it. A
    // constant 5 gets the range 5 to 5.01 and scales to 0.
    if (featureMax < featureMin + 0.01) featureMax = featureMin + 0.01;
  }

  // The extremes come from the map's stored statistics.
  tChannels minimum{}, maximum{};
  // Only the channels of the map's layout are filled. With the short layout the entries above
  // channel 11 keep their zeros, and VectorLast must not exceed FullLast or the span would run
  // past the array.
  MapData.GetMinimumValues(std::span<double>(minimum.data(), static_cast<std::size_t>(VectorLast + 1)));
  MapData.GetMaximumValues(std::span<double>(maximum.data(), static_cast<std::size_t>(VectorLast + 1)));
  const double longGmax = maximum[LongG];
  const double thrMin = minimum[Throttle], thrMax = maximum[Throttle];
  // The larger magnitude of the two sides, whatever its sign: extremes of -1.2 and 0.9 give 1.2.
  const double latMax = std::max(std::fabs(minimum[LateralG]), std::fabs(maximum[LateralG]));
  const double steerMax = std::max(std::fabs(minimum[Steering]), std::fabs(maximum[Steering]));

  ThirdLeft = Left;
  ThirdTop = Top;
  ThirdRight = Right;
  ThirdBottom = Bottom;
  HighlightFirst = MapData.LocateVectorPoint(false, StartDistance);
  HighlightLast = MapData.LocateVectorPoint(false, EndDistance);
  // A stretch that cannot be located opens up to the whole map at that end.
  if (HighlightFirst < 0) HighlightFirst = 0;
  if (HighlightLast < 0) HighlightLast = Map_Points;
  RotationSin = std::sin(ViewRotation * kDegrees);
  RotationCos = std::cos(ViewRotation * kDegrees);
  // Turns a map point counter-clockwise about the map origin, with Y upwards: at 90 degrees (1, 0)
  // becomes (0, 1). The fit, the track and the turn markers all go through it and so stay aligned.
  const auto rotated = [&](double x, double y) { return tVec{RotationCos * x - RotationSin * y, RotationCos * y + RotationSin * x}; };

  double xrMin = 0.0, xrMax = 0.0, yrMin = 0.0, yrMax = 0.0;
  bool any = false;
  tChannels v{};
  for (std::int32_t p = HighlightFirst; p <= HighlightLast; ++p) {
    // Points that are not stored are left out of the extent, as they are left out of the drawing
    // below.
    if (!PointChannels(p, v)) continue;
    const tVec r = rotated(v[X], v[Y]);
    xrMin = any ? std::min(xrMin, r.x) : r.x;
    xrMax = any ? std::max(xrMax, r.x) : r.x;
    yrMin = any ? std::min(yrMin, r.y) : r.y;
    yrMax = any ? std::max(yrMax, r.y) : r.y;
    any = true;
  }

  ThirdWidth = std::abs(Right - Left);
  ThirdHeight = std::abs(Bottom - Top);
  const double xRange = xrMax - xrMin, yRange = yrMax - yrMin;
  double fitted = 0.0;
  // Compares the proportions of track and box by cross-multiplying, which needs no division by a
  // range that may be zero. The tighter direction sets the scale and the other is centred.
  if (xRange * ThirdHeight > yRange * ThirdWidth) {
    // Half a range is kept free on each side for the band and its lines. A range of 1000 in a box
    // 800 wide spans 2000 units, so the scale is 0.4; the height of 1.4 x 1000 units then takes
    // 560 pixels, and a box 600 high gets an offset of 20.
    ThirdXmax = xrMax + 0.5 * xRange;
    ThirdXmin = xrMin - 0.5 * xRange;
    const double middle = 0.5 * (yrMin + yrMax);
    ThirdYmax = middle + 0.7 * xRange;
    ThirdYmin = middle - 0.7 * xRange;
    fitted = ThirdXmax - ThirdXmin;
    // A stretch under half a map unit in size, such as a single point or none, would divide by
    // nearly zero; the fixed small scale keeps the pixel positions finite.
    ThirdScale = fitted >= 1.0 ? ThirdWidth / fitted : 0.001;
    ThirdOffsetX = 0;
    ThirdOffsetY = (ThirdHeight - RoundPixel((ThirdYmax - ThirdYmin) * ThirdScale)) / 2;
  } else {
    ThirdYmax = yrMax + 0.5 * yRange;
    ThirdYmin = yrMin - 0.5 * yRange;
    const double middle = 0.5 * (xrMin + xrMax);
    ThirdXmax = middle + 0.7 * yRange;
    ThirdXmin = middle - 0.7 * yRange;
    fitted = ThirdYmax - ThirdYmin;
    ThirdScale = fitted >= 1.0 ? ThirdHeight / fitted : 0.001;
    ThirdOffsetY = 0;
    ThirdOffsetX = (ThirdWidth - RoundPixel((ThirdXmax - ThirdXmin) * ThirdScale)) / 2;
  }
  if (fitted < 1.0)
    Trace("OOP_Maps Y about to divide by zero with Kview1,2=" + std::to_string(HighlightFirst) + " " +
        std::to_string(HighlightLast) + "\r\nDamp_Xmax is " + RealToText10(ThirdXmax) + " Damp_Xmin is " +
        RealToText10(ThirdXmin) + "\r\nDamp_Ymax is " + RealToText10(ThirdYmax) + " Damp_Ymin is " +
        RealToText10(ThirdYmin));
  const auto pixel = [&](tVec r) {
    // Y is measured down from ThirdYmax because view coordinates grow upwards and pixels
    // downwards.
    return CanvasPoint{RoundPixel((r.x - ThirdXmin) * ThirdScale) + ThirdOffsetX,
                       RoundPixel((ThirdYmax - r.y) * ThirdScale) + ThirdOffsetY};
  };
  const auto line = [&](tVec a, tVec b) {
    const CanvasPoint p = pixel(a), q = pixel(b);
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(q.x, q.y);
  };
  const auto quad = [&](tVec a, tVec b, tVec c, tVec d) {
    // The fills are outlined one pixel wide: a canvas may paint thousands of them faster so.
    const std::array<CanvasPoint, 4> corners{pixel(a), pixel(b), pixel(c), pixel(d)};
    canvas.FlatPolygon(corners);
  };
  const auto fillWith = [&](Color color) {
    // Pen and brush get the same colour so that the outline does not show against the fill. The
    // pen width is left as it was.
    canvas.pen.color = color;
    canvas.brush = {color, platform::BrushStyle::Solid};
  };

  canvas.brush = {kWhite, platform::BrushStyle::Solid};
  canvas.pen = {kBlue, 1};
  // Covers the box before anything else is drawn, so nothing of an earlier frame shows through.
  canvas.Rectangle({0, 0, ThirdWidth, ThirdHeight});

  const int th = canvas.TextHeight("X");
  if (LegendMode >= 1) {
    const bool thresholds = LegendMode >= 2;
    // The row width is measured once from a sample text so that all legend boxes line up.
    const int rowWidth = canvas.TextWidth(thresholds ? "*** gear above xxxx.xxx" : "*** gear") + 12;
    const auto threshold = [&](const char* name, double value) {
      return thresholds ? std::string(name) + " above " + FixedPointText(value, 8, 3) : std::string(name);
    };
    std::vector<std::pair<std::string, std::int32_t>> rows{
        {threshold("Accel", settings.DampAccelValue), settings.DampAccelHardColor},
        {"Accel2", settings.DampAccelSoftColor},
        {threshold("Brake", settings.DampBrakeValue), settings.DampBrakeHardColor},
        {"Brake2", settings.DampBrakeSoftColor},
        {threshold("Coast", settings.DampCoastValue), settings.DampCoastColor},
        {"Coast2", settings.DampCoastOtherColor},
        {"Throttle", settings.DampThrottleColor},
        {"Steer", settings.DampSteeringColor},
        {"Lateral G", settings.DampLateralColor},
        {"TireSpin", settings.DampTireSpinColor}};
    if (ShowGears && gearChannel > 0) {
      static constexpr const char* kGears[] = {"1st gear", "2nd gear", "3rd gear", "4th gear", "5th gear", "6th gear"};
      // The names count from 0 and the gear colours from 1, hence the two different indices.
      for (int g = 1; g <= 6; ++g) rows.emplace_back(kGears[g - 1], settings.GearColor[g]);
    }
    int y = 2;
    canvas.font.color = kWhite;
    for (const auto& [text, code] : rows) {
      fillWith(ColorOfNumber(code));
      canvas.Rectangle({2, y, 2 + rowWidth, y + th + 4});
      canvas.TextOut(4, y + 2, text);
      y += th + 4;
    }
    canvas.font.color = kBlack;
  }

  // Empty until the first point has been drawn, so that point fills no areas. A point that is not
  // stored does not clear it, and the band then bridges the gap.
  std::optional<tDrawnPoint> previous;  // the last point drawn in this call
  std::optional<tVec> previousNsteer;
  bool previousNsteerLeft = false;
  std::optional<CanvasPoint> previousPixel;
  for (std::int32_t p = HighlightFirst; p <= HighlightLast; ++p) {
    if (!PointChannels(p, v)) continue;
    const tVec ground = rotated(v[X], v[Y]);
    const CanvasPoint here = pixel(ground);
    canvas.pen = {kBlack, 1};
    // The track line is drawn whether or not the activity is shown, so it keeps its own previous
    // position. The start flag appears only when the drawing begins at point 0.
    if (previousPixel) {
      canvas.MoveTo(previousPixel->x, previousPixel->y);
      canvas.LineTo(here.x, here.y);
    } else if (p == 0) {
      DrawDirectionArrow(canvas, here.x, here.y, ThirdWidth, ThirdWidth);
    }
    previousPixel = here;
    if (!ShowActivity) continue;

    // The height is added after the rotation, so the band rises straight up the screen at any view
    // angle. A speed of 87 lifts it by 100 map units.
    const double raise = SpeedHeight ? v[Speed] / 0.87 : 0.0;
    const tVec c = ground + tVec{0.0, raise};
    const double latG = v[LateralG] * LateralSign, longG = v[LongG];
    const double totalG = std::sqrt(latG * latG + longG * longG);
    // Throttle as a fraction of its range over the map: with extremes 10 and 90 a value of 50
    // gives 0.5. A channel without a range is used as it stands, which avoids dividing by zero.
    const double thr = thrMax > thrMin ? (v[Throttle] - thrMin) / (thrMax - thrMin) : v[Throttle];
    const double longFrac = longGmax > 0.0 ? longG / longGmax : 0.0;
    const double steerFrac = steerMax > 0.0 ? v[Steering] * settings.DampSteerSign / steerMax : 0.0;

    const double d = 90.0 - v[Angle];
    const double heading = (v[Angle] + ViewRotation) * kDegrees;
    // Unit vector pointing to the left of the direction of travel: heading along X it is (0, 1).
    // Adding multiples of it moves left, subtracting moves right.
    const tVec n{-std::sin(heading), std::cos(heading)};
    // Half the band width; the edges lie this far on either side of the centre.
    const double w = 50.0 * BandScale;
    const tVec l1 = c + n * w, r1 = c - n * w;
    const tVec groundL1 = l1 - tVec{0.0, raise}, groundR1 = r1 - tVec{0.0, raise};
    // Every end starts on its band edge, so the side without lateral acceleration adds no length
    // and the steering line can start from latEnd or rLatEnd in all cases.
    tVec latEnd = l1, rLatEnd = r1, totEnd = l1, sumEnd = l1, limEnd = l1, rTotEnd = r1;
    if (latG > 0.0) {
      latEnd = l1 + n * (w * latG);
      totEnd = l1 + n * (w * totalG);
      sumEnd = l1 + n * (w * (std::fabs(longG) + latG));
      limEnd = l1 + n * (w * latMax);
    } else if (latG < 0.0) {
      // latG is negative here, so adding moves outwards on the right: with w = 50 and latG = -0.8
      // the end lies 40 units beyond r1. totalG is never negative and is therefore subtracted.
      rLatEnd = r1 + n * (w * latG);
      rTotEnd = r1 - n * (w * totalG);
    }

    // The brakes count as on from a tenth of their range: with 0 to 200 that is 20. The first test
    // keeps a channel without a range from counting as braking everywhere.
    const bool braking = BrakesMax > BrakesMin && v[Brakes] - BrakesMin >= 0.1 * (BrakesMax - BrakesMin);
    const Color activity = DampActivityColor(longG, braking, BackColor);

    if (FilledBands) {
      // From a throttle of 0.99 the throttle fill below reaches almost to the edges at this point,
      // so the activity colour is left out.
      if (previous && std::fabs(thr) < 0.99) {
        fillWith(activity);
        quad(l1, r1, previous->r1, previous->l1);
      }
      if (SpeedHeight && previous) {
        // This equals 90 minus the heading in the view, and tells which band edge is lower on the
        // screen. The wall is drawn under that edge: heading along X in an unturned view gives 90,
        // so the right wall is drawn.
        const double e = d - ViewRotation;
        if (InRange(e, -180.0, 0.0) || InRange(e, 180.0, 360.0)) {
          fillWith(kWallRed);
          quad(l1, groundL1, previous->groundL1, previous->l1);
        }
        if (InRange(e, -360.0, -180.0) || InRange(e, 0.0, 180.0) || InRange(e, 360.0, 540.0)) {
          fillWith(kSilver);
          quad(r1, groundR1, previous->groundR1, previous->r1);
        }
      }
    } else {
      canvas.pen = {activity, 1};
      // From each edge inwards to where the throttle line ends; the throttle line drawn later from
      // the centre completes the cross line.
      line(l1, c + n * (w * thr));
      line(r1, c - n * (w * thr));
    }

    Color throttle = ColorOfNumber(settings.DampThrottleColor);
    if (ShowGears && gearChannel >= 0 && featureStored) {
      // The feature data has its own sampling, so the gear is taken from its point nearest in
      // distance, not from the same index.
      const std::int32_t nearest = FeatureData.GetNearestValue(0, v[Distance]);
      if (nearest >= 0) {
        const int gear = RoundPixel(FeatureData.GetVectorValue(nearest, gearChannel));
        if ((gear < 0 || gear > 10) && !gearSaid) {
          Trace("OOP_Maps has Car_In_Gear=" + std::to_string(gear));
          gearSaid = true;
        }
        // The gear colour replaces the throttle colour. Gears 0 and 10 take the neutral colour
        // without a trace, as only values below 0 or above 10 are reported.
        throttle = gear >= 1 && gear <= 9 ? ColorOfNumber(settings.GearColor[gear]) : ColorOfNumber(settings.GearColorNone);
      }
    }

    if (FilledBands) {
      // Filled only between two points that both have positive longitudinal acceleration. It must
      // come before the throttle fill, which is drawn over it.
      if (longFrac > 0.0 && previous && previous->longFrac > 0.0) {
        fillWith(BackColor == kWhite ? kYellow : kWhite);
        quad(c, c + n * (w * longFrac), previous->c + n * (w * previous->longFrac), previous->c);
        quad(c, c - n * (w * longFrac), previous->c - n * (w * previous->longFrac), previous->c);
      }
      if (previous) {
        fillWith(throttle);
        quad(c, c + n * (w * thr), previous->c + n * (w * previous->thr), previous->c);
        quad(c, c - n * (w * thr), previous->c - n * (w * previous->thr), previous->c);
      }
    }
    canvas.pen = {throttle, 1};
    line(c, c + n * (w * thr));
    line(c, c - n * (w * thr));

    const Color grade = DampGradeColor(totalG);
    canvas.pen.width = 3;
    bool leftLateral = false;
    if (ShowLateralG && latG > 0.0) {
      // Continues outwards from the lateral line. The total is never smaller than the lateral
      // part, so totEnd cannot fall short of latEnd.
      if (ShowTotalG && totalG > 0.0) {
        canvas.pen.color = ColorOfNumber(settings.DampBrakeHardColor);
        line(latEnd, totEnd);
      }
      canvas.pen.color = grade;
      line(l1, latEnd);
      // Shows the plain sum of both accelerations: a lateral 0.6 with a longitudinal 0.8 has a
      // total of 1.0 but a sum of 1.4, so this line reaches further out than the one to totEnd.
      if (ShowTotalG && FilledBands) {
        canvas.pen.color = activity;
        line(latEnd, sumEnd);
      }
      // Joins the limit ends of two successive points that both drew on the left; the flag
      // prevents a line across a stretch where the lateral acceleration changed side.
      if (ShowLateralLimit && previous && previous->leftLateral) {
        canvas.pen.color = grade;
        line(previous->limEnd, limEnd);
      }
      leftLateral = true;
    } else if (ShowLateralG && latG < 0.0) {
      if (ShowTotalG && totalG > 0.0) {
        canvas.pen.color = ColorOfNumber(settings.DampBrakeHardColor);
        line(rLatEnd, rTotEnd);
      }
      canvas.pen.color = grade;
      line(r1, rLatEnd);
    }
    // The thick pen is for the lateral lines only; the lines that follow are one pixel wide.
    canvas.pen.width = 1;

    if (ShowSteering) {
      canvas.pen.color = ColorOfNumber(settings.DampSteeringColor);
      // At band scale 1 the 0.5 limit hides steering below 5 percent of the largest. The line is 5
      // x s long: a fraction of 0.4 gives s = 4 and 20 map units. Negative values go left from
      // latEnd, positive ones right from rLatEnd.
      const double s = 10.0 * BandScale * steerFrac;
      if (s < -0.5) line(latEnd, latEnd - n * (5.0 * s));
      if (s > 0.5) line(rLatEnd, rLatEnd - n * (5.0 * s));
    }

    if (ShowNsteer) {
      const double nv = v[Nsteer] * LateralSign;
      // Values within 0.005 of zero draw nothing and do not clear the last end, so the curve
      // continues across them when it comes back on the same side.
      if (nv > 0.005 || nv < -0.005) {
        const bool left = nv > 0.005;
        const tVec m = (left ? l1 : r1) + n * (w * nv);
        canvas.pen.color = ColorOfNumber(settings.DampNsteerColor);
        // A change of side starts a new curve instead of drawing a line across the band.
        if (previousNsteer && previousNsteerLeft == left) line(*previousNsteer, m);
        previousNsteer = m;
        previousNsteerLeft = left;
      }
    }

    if (DampFeatureOn && featureStored) {
      const std::int32_t nearest = FeatureData.GetNearestValue(0, v[Distance]);
      if (nearest >= 0) {
        double f = FeatureData.GetVectorValue(nearest, FeatureChannel);
        // With a range of 20 to 60 a value of 30 gives 0.5 when divided by the maximum and 0.25
        // from minimum to maximum. Only the first form needs a zero test, as the range was widened
        // above.
        f = DampFeatureScaleMode >= 1 ? (featureMax != 0.0 ? f / featureMax : 0.0)
                                      : (f - featureMin) / (featureMax - featureMin);
        if (DampFeatureInvert > 0) f = -f;
        canvas.pen.color = ColorOfNumber(DampFeatureColor);
        // Positive values stand on the left edge and negative ones on the right, so inverting
        // moves a feature to the other side. A negative DampWidth turns the lines inwards over the
        // band.
        if (f >= 0.0) line(l1, l1 + n * (DampWidth * f));
        else line(r1, r1 + n * (DampWidth * f));
      }
    }

    if (ShowGVector) {
      const double phi = FullCircle(latG * GVectorLatSign, -longG * GVectorLongSign);
      // The ticks turn with the view, as the band does.
      const double h = (d - ViewRotation - phi) * kDegrees;
      // The tick has a fixed length of 50 map units and shows the direction of the acceleration,
      // not its size. With both signs at 1, acceleration straight ahead gives a phi of 90 and a
      // tick at l1 pointing along the travel.
      const tVec tick{50.0 * std::cos(h), -50.0 * std::sin(h)};
      if (GVectorLeft) {
        canvas.pen.color = kFuchsia;
        line(l1, l1 + tick);
      } else {
        canvas.pen.color = kGreen;
        line(r1, r1 - tick);
      }
    }

    // Stored last, because everything above still needs the values of the point before.
    previous = tDrawnPoint{c, l1, r1, groundL1, groundR1, longFrac, thr, leftLateral, limEnd};
  }

  // Comes after all points so that the label boxes cover the track and the band.
  if (ShowTurns && NumberTurns >= 1) {
    canvas.brush = {ColorOfNumber(AnalysisState.Plot.BackgroundColor), platform::BrushStyle::Solid};
    canvas.pen = {ColorOfNumber(AnalysisState.Plot.ForegroundColor), 1};
    canvas.font.color = canvas.pen.color;
    canvas.TextOut(100, 2, MapTitle);
    const int boxWidth = canvas.TextWidth("XXXXXXXXXX");
    // The bound protects the turn array should the count exceed its capacity.
    for (std::int32_t t = 1; t <= std::min(NumberTurns, MaximumMapTurns); ++t) {
      const TMapTurn& turn = Turns[t];
      // A marker with all four values near zero has not been placed, so its turn gets no label.
      if (std::fabs(turn.MarkerX) < 1.0 && std::fabs(turn.MarkerY) < 1.0 && std::fabs(turn.MarkerDX) < 1.0 &&
          std::fabs(turn.MarkerDY) < 1.0)
        continue;
      const CanvasPoint s = pixel(rotated(turn.MarkerX, turn.MarkerY));
      const CanvasPoint e = pixel(rotated(turn.MarkerX + turn.MarkerDX, turn.MarkerY + turn.MarkerDY));
      canvas.MoveTo(s.x, s.y);
      canvas.LineTo(e.x, e.y);
      int place = turn.LabelPlace >= 0 && turn.LabelPlace <= 8 ? turn.LabelPlace : 0;
      // Rows in the box: the name alone, the name with two values, or the name with four. Place 0
      // always reserves five rows, whatever LabelLines says.
      const int lines = place == 0 || turn.LabelLines >= 2 ? 5 : (turn.LabelLines == 1 ? 3 : 1);
      const int h = lines * th;
      bool right = false, below = false, centredX = false, centredY = false;
      switch (place) {
        // Place 0 puts the box on the side the marker points to. Places 1 to 8 run clockwise from
        // straight above the marker end.
        case 0: right = e.x > s.x; below = e.y > s.y; break;
        case 1: centredX = true; break;
        case 2: right = true; break;
        case 3: right = true; centredY = true; break;
        case 4: right = true; below = true; break;
        case 5: centredX = true; below = true; break;
        case 6: below = true; break;
        case 7: centredY = true; break;
        default: break;  // 8: left of the end, above
      }
      const int left = centredX ? e.x - boxWidth / 2 : (right ? e.x : e.x - boxWidth);
      // The box is its rows plus 4 pixels high: three rows of 14 give 46. Centred boxes spread
      // this evenly about the marker end.
      const int top = centredY ? e.y - h / 2 - 2 : (below ? e.y : e.y - h - 4);
      const int bottom = centredY ? e.y + h / 2 + 2 : (below ? e.y + h + 4 : e.y);
      canvas.Rectangle({left, top, left + boxWidth, bottom});
      canvas.TextOut(left + 2, top + 2, turn.Name);
      const auto value = [&](int row, double x, int decimals) {
        // Values outside 1 to 9999 are not written. Each value has a fixed row, so a missing one
        // leaves its row blank and does not move the others.
        if (x >= 1.0 && x < 9999.0) canvas.TextOut(left + 2, top + 2 + row * th, FixedPointText(x, 8, decimals));
      };
      if (turn.LabelLines >= 1) {
        value(1, turn.LabelValue1, 3);
        value(2, turn.LabelValue2, 0);
      }
      if (turn.LabelLines >= 2) {
        value(3, turn.LabelValue3, 3);
        value(4, turn.LabelValue4, 0);
      }
    }
  }
  // Leaves the canvas with a plain pen and brush instead of the colours of the last label.
  canvas.pen = {kBlack, 1};
  canvas.brush = {kWhite, platform::BrushStyle::Solid};
}

// Only changes settings; the effect shows at the next drawing. The steering sign is the one option
// kept in the shared analysis settings and not in the map.
void TDrawMap::SetDampOption(std::int32_t code) {
  double& steerSign = AnalysisState.Settings.DampSteerSign;
  switch (code) {
    case 0: ThirdViewShown = false; break;
    case 1: ShowActivity = !ShowActivity; break;
    // This step and the next undo each other: 1.0 becomes 1.5 and then 1.0 again. Neither has a
    // limit.
    case 2: BandScale *= 1.5; break;
    case 3: BandScale *= 2.0 / 3.0; break;
    case 4: FilledBands = !FilledBands; break;
    case 5: ShowSteering = !ShowSteering; break;
    case 6: ShowTotalG = !ShowTotalG; break;
    case 8: ShowLateralLimit = !ShowLateralLimit; break;
    case 9: SpeedHeight = !SpeedHeight; break;
    case 10: DampFeatureOn = !DampFeatureOn; break;
    case 12: ShowThirdCursor = !ShowThirdCursor; break;
    case 13: ViewRotation -= 30.0; break;
    case 14: ViewRotation += 30.0; break;
    // Choosing a sign also switches the display on, here as for the lateral and steering codes.
    case 15: ShowGVector = true; GVectorLatSign = 1.0; break;
    case 16: ShowGVector = true; GVectorLatSign = -1.0; break;
    case 17: ShowGVector = false; break;
    case 18: GVectorLongSign = -GVectorLongSign; break;
    case 19: GVectorLeft = !GVectorLeft; break;
    case 21: ShowLateralG = true; LateralSign = 1.0; break;
    case 22: ShowLateralG = true; LateralSign = -1.0; break;
    case 23: ShowLateralG = false; break;
    case 24: ShowGears = true; break;
    case 25: ShowGears = false; break;
    case 26: ShowTurns = true; break;
    case 27: ShowTurns = false; break;
    case 28: LegendMode = 1; break;
    case 29: LegendMode = 0; break;
    case 44: LegendMode = 2; break;
    case 30: DampFeatureOn = true; break;
    case 31: DampFeatureOn = false; break;
    case 32: DampWidth *= 1.5; break;
    case 33: DampWidth *= 6.0; break;
    case 34: DampWidth *= 2.0 / 3.0; break;
    // Sets the sign outright, so repeating the code changes nothing. The size codes above only
    // multiply and therefore keep the sign.
    case 35: DampWidth = std::fabs(DampWidth); break;
    case 36: DampWidth = -std::fabs(DampWidth); break;
    case 41: ShowSteering = true; steerSign = 1.0; break;
    case 42: ShowSteering = true; steerSign = -1.0; break;
    case 43: ShowSteering = false; break;
    case 51: ShowNsteer = true; break;
    case 52: ShowNsteer = false; break;
    default: break;
  }
}

// Packs a switch and its sign into one number, in the form SetDampOptions takes back. While a
// display is off its sign is not reported.
void TDrawMap::GetDampOptions(std::int32_t& lateralMode, std::int32_t& steerMode, std::int32_t& nsteerFlag,
                              std::int32_t& legendMode) const {
  lateralMode = !ShowLateralG ? 0 : (LateralSign > 0.0 ? 1 : 2);
  steerMode = !ShowSteering ? 0 : (AnalysisState.Settings.DampSteerSign > 0.0 ? 1 : 2);
  nsteerFlag = ShowNsteer ? 1 : 0;
  legendMode = LegendMode;
}

void TDrawMap::SetDampOptions(std::int32_t lateralMode, std::int32_t steerMode, std::int32_t nsteerFlag,
                              std::int32_t legendMode) {
  // Modes 1 and 2 become the codes 21 and 22, and 41 and 42 for steering; mode 0 uses the off
  // codes 23 and 43, which leave the stored sign alone. A mode out of range changes nothing.
  if (lateralMode >= 0 && lateralMode <= 2) SetDampOption(lateralMode == 0 ? 23 : 20 + lateralMode);
  if (steerMode >= 0 && steerMode <= 2) SetDampOption(steerMode == 0 ? 43 : 40 + steerMode);
  if (nsteerFlag == 0 || nsteerFlag == 1) ShowNsteer = nsteerFlag == 1;
  // Taken without a range check; the drawing shows no legend below 1 and the thresholds from 2
  // upwards.
  LegendMode = legendMode;
}

bool TDrawMap::PickTurn(std::span<platform::MenuItem* const> items) const {
  // Returns before touching the items, so a menu for a map without turns keeps its captions and
  // visibility.
  if (NumberTurns < 1) return false;
  for (int n = 1; n <= MaximumMapTurns; ++n) {
    if (n > static_cast<int>(items.size())) break;
    // Turns count from 1 and items from 0. The pointers among the first 20 items must not be null,
    // as they are used without a test.
    platform::MenuItem& item = *items[static_cast<std::size_t>(n - 1)];
    if (n > NumberTurns) {
      // Hides entries left over from a map with more turns.
      item.SetVisible(false);
      continue;
    }
    const TMapTurn& turn = Turns[n];
    const std::string number = std::to_string(n);
    std::string caption;
    // The ampersand makes the digit after it the menu key, which works for one digit only. A turn
    // 3 named Esses becomes "&3 Esses" and a turn 12 becomes "12 Esses"; unnamed turns show their
    // distances only up to 9.
    if (n <= 9)
      caption = turn.Name.empty() ? "Turn &" + number + " " + RealToText10(turn.StartDistance) + " " +
                                        RealToText10(turn.EndDistance)
                                  : "&" + number + " " + turn.Name;
    else
      caption = turn.Name.empty() ? "Turn " + number : number + " " + turn.Name;
    item.SetCaption(caption);
    item.SetVisible(true);
  }
  return true;
}
