// The rear-view sketches of a tire with its wheel and spacer, and of the car around the
// driver: helmet and face, the cockpit rim of a formula car, or the roof and beltline
// of a closed body.

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "body/sketch_drawing.h"
#include "core/formatting.h"
#include "platform/messages.h"

namespace {

constexpr std::int32_t kSpacerColour = 12;  // maroon

// The sketches are flat rear views, so X stays 0; only the detailed circles in SketchTire fill X
// themselves.
t3Dpoint RearPoint(double y, double z) { return {0.0, y, z, 0}; }

std::string Triple(double x, double y, double z) {
  return RealToText10(x) + "  " + RealToText10(y) + "  " + RealToText10(z);
}

}  // namespace

// Contact gives the bottom of the tire and HubCenter its middle; the top follows from the two. In
// the drawing, HubExtend only tells which Y side is outboard. Each later part reuses these
// measures.
void t3Dbody::SketchTire(const tWheelSketch& wheel, std::int32_t outlineColour, std::int32_t sectionColour,
                         bool detailed, platform::Canvas& canvas) const {
  const t3Dpoint &H = wheel.HubCenter, &K = wheel.HubExtend, &N = wheel.Contact;
  // The top mirrors the contact height through the hub, and s is its sideways shift from camber.
  // With H.Y 30, H.Z 12, N.Y 29 and N.Z 0, Zt is 24 and s is 2.
  const double w = wheel.RimWidth / 2.0, Zn = N.Z, Zt = 2.0 * H.Z - N.Z, s = 2.0 * (H.Y - N.Y);
  const double Yo = N.Y + w, Yi = N.Y - w, A = wheel.Aspect * H.Z * 0.01;
  if (std::fabs(H.Z) < 0.0001) {
    platform::ShowMessage(platform::Lines({"O_3body  SketchTire  has invalid data - not processed",
                                           "Tire_Aspect is " + RealToText10(wheel.Aspect),
                                           "HubCenter.Zpoint is " + RealToText10(H.Z), "Aspect is " + RealToText10(A),
                                           "HubCenter.X, Y, Z is " + Triple(H.X, H.Y, H.Z),
                                           "HubExtend.X, Y, Z is " + Triple(K.X, K.Y, K.Z)}),
                          platform::MessageKind::Error);
    return;
  }
  // Equal Y counts as positive. The flag turns a positive WheelOffset toward the hub extension,
  // and a positive spacer, subtracted below, to the opposite side of the wheel line.
  const bool outboardPositive = K.Y >= H.Y;
  const double Yb = outboardPositive ? N.Y + wheel.WheelOffset : N.Y - wheel.WheelOffset;
  const double Sp = outboardPositive ? wheel.WheelSpacer : -wheel.WheelSpacer;
  // The wheel line leans with the camber, from the contact patch to the top of the tire.
  const auto Yw = [&](double z) { return std::fabs(Zt) <= 0.0001 ? Yb : Yb + s * z / Zt; };
  // These heights bound the spacer and lie evenly about the hub. For Aspect 50 and H.Z 12 the
  // factor is 0.75 * 0.5 = 0.375, giving 7.5 and 16.5.
  const double Zlo = (1.0 - 0.75 * (1.0 - 0.01 * wheel.Aspect)) * H.Z;
  const double Zhi = (1.0 + 0.75 * (1.0 - 0.01 * wheel.Aspect)) * H.Z;

  tSketchPainter painter(PlotFrame(), canvas);
  painter.StartPen(outlineColour);
  // The first corner is repeated to close the figure. The number passed with the points is the
  // last index, one less than the count, as in the other polyline and spline calls here.
  const std::array<t3Dpoint, 5> outline{RearPoint(Yo, Zn), RearPoint(Yo + s, Zt), RearPoint(Yi + s, Zt),
                                        RearPoint(Yi, Zn), RearPoint(Yo, Zn)};
  SketchPolyline(outline, 4, canvas);

  if (detailed) {
    constexpr int kCirclePoints = 25;
    std::array<t3Dpoint, kCirclePoints> outer, inner;
    for (int k = 0; k < kCirclePoints; ++k) {
      // Steps of 15 degrees need 25 points to reach 360, so the last falls on the first and closes
      // the circle. The point for k 0 lies at the contact height.
      const double angle = 15.0 * k * std::numbers::pi / 180.0;
      const double x = H.X + std::sin(angle) * (N.Z - H.Z), z = H.Z + std::cos(angle) * (N.Z - H.Z);
      outer[k] = {x, Yo, z, 0};
      inner[k] = {x, Yi, z, 0};
    }
    SketchPolyline(outer, kCirclePoints - 1, canvas);
    SketchPolyline(inner, kCirclePoints - 1, canvas);
    for (int k = 0; k < kCirclePoints; ++k) {
      const std::array<t3Dpoint, 2> tread{inner[k], outer[k]};
      SketchPolyline(tread, 1, canvas);
    }
  }

  painter.StartPen(sectionColour);
  // Runs up the +Y sidewall, along the wheel line, across the top, and down the -Y side in mirror
  // image. Points of the upper half add s or go through Yw, so the section leans with the camber.
  // The curve stays open at the ground. Adding or removing a point changes both the array size and
  // the 33 passed below.
  const std::array<t3Dpoint, 34> section{
      RearPoint(Yo - 0.1 * w, Zn),
      RearPoint(Yo, Zn + 0.25 * A),
      RearPoint(Yo, Zn + 0.5 * A),
      RearPoint(Yo + 0.02 * w, Zn + 0.75 * A),
      RearPoint(Yo - 0.05 * w, Zn + A),
      RearPoint(Yw(Zn + 1.05 * A) + 0.15 * w, Zn + 1.05 * A),
      RearPoint(Yw(Zn + 1.1 * A) + 0.05 * w, Zn + 1.1 * A),
      RearPoint(Yw(Zn + 1.2 * A), Zn + 1.2 * A),
      RearPoint(Yw(Zt - 1.2 * A), Zt - 1.2 * A),
      RearPoint(Yw(Zt - 1.1 * A) + 0.05 * w, Zt - 1.1 * A),
      RearPoint(Yw(Zt - 1.05 * A) + 0.15 * w, Zt - 1.05 * A),
      RearPoint(Yo + s - 0.05 * w, Zt - A),
      RearPoint(Yo + s, Zt - 0.75 * A),
      RearPoint(Yo + s + 0.02 * w, Zt - 0.5 * A),
      RearPoint(Yo + s, Zt - 0.25 * A),
      RearPoint(Yo + s - 0.05 * w, Zt),
      RearPoint(Yo + s - 0.7 * w, Zt),
      RearPoint(Yi + s + 0.7 * w, Zt),
      RearPoint(Yi + s + 0.05 * w, Zt),
      RearPoint(Yi + s, Zt - 0.25 * A),
      RearPoint(Yi + s - 0.02 * w, Zt - 0.5 * A),
      RearPoint(Yi + s, Zt - 0.75 * A),
      RearPoint(Yi + s + 0.05 * w, Zt - A),
      RearPoint(Yw(Zt - 1.05 * A) - 0.15 * w, Zt - 1.05 * A),
      RearPoint(Yw(Zt - 1.1 * A) - 0.05 * w, Zt - 1.1 * A),
      RearPoint(Yw(Zt - 1.2 * A), Zt - 1.2 * A),
      RearPoint(Yw(Zn + 1.2 * A), Zn + 1.2 * A),
      RearPoint(Yw(Zn + 1.1 * A) - 0.05 * w, Zn + 1.1 * A),
      RearPoint(Yw(Zn + 1.05 * A) - 0.15 * w, Zn + 1.05 * A),
      RearPoint(Yi + 0.05 * w, Zn + A),
      RearPoint(Yi + 0.02 * w, Zn + 0.75 * A),
      RearPoint(Yi, Zn + 0.5 * A),
      RearPoint(Yi, Zn + 0.25 * A),
      RearPoint(Yi + 0.1 * w, Zn)};
  SketchSpline(section, 33, canvas);

  if (std::fabs(wheel.WheelSpacer) > 0.0005) {
    painter.StartPen(kSpacerColour);
    const std::array<t3Dpoint, 8> spacer{RearPoint(Yw(Zhi), Zhi),
                                         RearPoint(Yw(Zhi) - Sp, Zhi),
                                         RearPoint(Yw(0.9 * Zhi) - Sp, 0.9 * Zhi),
                                         RearPoint(Yw(0.8 * Zhi) - Sp, 0.8 * Zhi),
                                         RearPoint(Yw(1.2 * Zlo) - Sp, 1.2 * Zlo),
                                         RearPoint(Yw(1.1 * Zlo) - Sp, 1.1 * Zlo),
                                         RearPoint(Yw(Zlo) - Sp, Zlo),
                                         RearPoint(Yw(Zlo) - 0.15 * w, Zlo)};
    SketchSpline(spacer, 7, canvas);
  }
}

void t3Dbody::SketchChassis(const tChassisSketch& car, platform::Canvas& canvas) const {
  const double u = car.Metric ? kSketchMillimetresPerInch : 1.0;
  // Type 1's numbers, which also serve an unknown type after its message. With inches and a tire
  // diameter of 25, S is 28 and Zb 42; types 2 and 4 get 28.5 and 45.6, because Zb is taken after
  // S changes.
  double S = 3.0 * u + car.TireDiameter, Yl = 0.0, Zb = 1.5 * S;
  switch (car.DrawType) {
    case 1: break;
    case 2:
    case 4:
      S = 3.5 * u + car.TireDiameter;
      Yl = -0.2 * car.Track;
      Zb = 1.6 * S;
      break;
    case 3:
      Yl = 0.2 * car.Track;
      Zb = 1.6 * S;
      break;
    default:
      platform::ShowMessage("O_3body:  SketchChassis has DrawType=" + std::to_string(car.DrawType),
                            platform::MessageKind::Error);
  }
  // The body turns about Y 0, Z 0, and Ride is added after the turn, so it stays vertical. A
  // positive roll leans the upper points toward +Y.
  const double radians = car.Roll * std::numbers::pi / 180.0;
  const double sR = std::sin(radians), cR = std::cos(radians);
  // Every outline point turns with the body's roll and rises with its ride.
  const auto body = [&](double y, double z) { return RearPoint(cR * y + sR * z, cR * z - sR * y + car.Ride); };
  const auto spline = [&](std::initializer_list<std::pair<double, double>> points) {
    std::vector<t3Dpoint> outline;
    for (const auto& [y, z] : points) outline.push_back(body(y, z));
    SketchSpline(outline, static_cast<std::int32_t>(outline.size()) - 1, canvas);
  };
  tSketchPainter painter(PlotFrame(), canvas);
  if (car.DrawHelmet) {
    painter.StartPen(car.HelmetColour);
    spline({{Yl + 6 * u, Zb - 9 * u}, {Yl + 6 * u, Zb - 8 * u}, {Yl + 4 * u, Zb - u}, {Yl, Zb},
            {Yl - 4 * u, Zb - u}, {Yl - 6 * u, Zb - 8 * u}, {Yl - 6 * u, Zb - 9 * u}});
    spline({{Yl + 3.5 * u, Zb - 9 * u}, {Yl + 4 * u, Zb - 8 * u}, {Yl + 3 * u, Zb - 2 * u}, {Yl, Zb - 1.5 * u},
            {Yl - 3 * u, Zb - 2 * u}, {Yl - 4 * u, Zb - 8 * u}, {Yl - 3.5 * u, Zb - 9 * u}});
  }
  if (car.DrawType == 1) {
    painter.StartPen(car.RoofColour);
    spline({{Yl + 10 * u, Zb - 11 * u}, {Yl + 6 * u, Zb - 9.5 * u}, {Yl + 3 * u, Zb - 9 * u}, {Yl, Zb - 9 * u},
            {Yl - 3 * u, Zb - 9 * u}, {Yl - 6 * u, Zb - 9.5 * u}, {Yl - 10 * u, Zb - 11 * u}});
  }
  // An unknown type above 1 also gets here. P reaches the outer edges of the rims and M / 2 the
  // inner ones: track 60 and rim width 10 give 35 and 25.
  if (car.DrawType > 1) {
    painter.StartPen(car.RoofColour);
    const double P = (car.Track + car.RimWidth) / 2.0, M = car.Track - car.RimWidth;
    // The roof peaks 2 inches above the helmet, and the beltline that follows shares its first two
    // and last two points.
    spline({{P + 2 * u, S}, {P + u, S + 2 * u}, {M / 2, Zb - 2 * u}, {M / 3, Zb + u}, {M / 6, Zb + 1.5 * u},
            {0, Zb + 2 * u}, {-M / 6, Zb + 1.5 * u}, {-M / 3, Zb + u}, {-M / 2, Zb - 2 * u}, {-P - u, S + 2 * u},
            {-P - 2 * u, S}});
    spline({{P + 2 * u, S}, {P + u, S + 2 * u}, {M / 2, Zb - 10 * u}, {M / 3, Zb - 9.5 * u}, {M / 6, Zb - 9 * u},
            {0, Zb - 9 * u}, {-M / 6, Zb - 9 * u}, {-M / 3, Zb - 9.5 * u}, {-M / 2, Zb - 10 * u},
            {-P - u, S + 2 * u}, {-P - 2 * u, S}});
  }
}
