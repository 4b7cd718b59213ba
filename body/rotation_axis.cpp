#include "body/rotation_axis.h"

#include <cmath>
#include <numbers>
#include <string>

#include "body/quick3d_data.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/program_state.h"

thread_local tRotationTrace RotationTrace;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { RotationTrace.Reset(); });

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kSmallDenominator = 0.0001;

const tAxisLayout& LayoutOf(std::int32_t MaxDim, std::int32_t MinDim) {
  return kAxisLayouts[AxisLayoutIndex(MaxDim, MinDim)];
}

bool Negative(std::int32_t MaxDim) { return MaxDim >= 4 && MaxDim <= 6; }

double ArcTanOrZero(double numerator, double denominator) {
  return std::fabs(denominator) <= kSmallDenominator ? 0.0 : std::atan(numerator / denominator);
}

// The direction of (denominator, numerator) modulo 180 degrees. A point straight across
// from the reference direction lies at a right angle, not at 0 (that would turn its
// part a quarter turn wrong); only a point on the axis itself is at 0.
double DirectionAngle(double numerator, double denominator) {
  // Written so that a component that is not a number gives an angle that is not one.
  if (!(std::fabs(denominator) <= kSmallDenominator) || std::isnan(numerator))
    return std::atan(numerator / denominator);
  return std::fabs(numerator) <= kSmallDenominator ? 0.0 : std::copysign(std::numbers::pi / 2.0, numerator);
}

// The angular position of a point about the major axis, in the sense of Gamma.
double AngleAbout(std::int32_t MaxDim, std::int32_t MinDim, double x, double y, double z) {
  switch (MaxDim) {
    case 2:
    case 5:
      return -DirectionAngle(z, x);
    case 3:
    case 6:
      return -DirectionAngle(y, x);
    default:
      return MinDim == 3 ? -DirectionAngle(z, y) : DirectionAngle(z, y);
  }
}

std::string Int(std::int32_t n) { return std::to_string(n); }

void ShowAngleOnYaxis(std::int32_t MaxDim, std::int32_t MinDim, double xOne, double yOne, double zOne, double xTwo,
                      double yTwo, double zTwo, double angleOne, double angleTwo, double gammaRaw) {
  const std::string one = "AngleOne is " + RealToText10(angleOne * kDegrees) + "  zOne=" + RealToText10(zOne) +
                          "  xOne=" + RealToText10(xOne);
  const std::string two = "AngleTwo is " + RealToText10(angleTwo * kDegrees) + "  zTwo=" + RealToText10(zTwo) +
                          "  xTwo=" + RealToText10(xTwo);
  const std::string gamma = "Gamma is " + RealToText10(gammaRaw * kDegrees);
  platform::ShowMessage(platform::Lines(
      {"O_3body  DetermineAngle with MaxDim=" + Int(MaxDim) + "  MinDim=" + Int(MinDim), one, two, gamma}));
  if (MinDim != 3) return;
  tQuick3dData data;
  data.Init(3, 2);
  data.AddPoint('O', "Origin", 0.0, 0.0, 0.0);
  data.AddPoint('1', "Point1", xOne, yOne, zOne);
  data.AddPoint('2', "Point2", xTwo, yTwo, zTwo);
  data.AddLine(0, 1, 15, 0);
  data.AddLine(0, 2, 15, 0);
  data.AddText("O_3body: DetermineAngle: MaxDim=" + Int(MaxDim) + "  MinDim=" + Int(MinDim));
  data.AddText(one);
  data.AddText(two);
  data.AddText(gamma);
  ShowQuick3dView(data);
  data.Done();
}

}  // namespace

void DetermineRotationAxis(double X, double Y, double Z, std::int32_t& MaxDim, std::int32_t& MinDim) {
  const double ax = std::fabs(X), ay = std::fabs(Y), az = std::fabs(Z);
  if (ax >= ay && ax >= az) {
    MaxDim = X >= 0.0 ? 1 : 4;
    MinDim = ay <= az ? 2 : 3;
  } else if (ay >= az) {
    MaxDim = Y >= 0.0 ? 2 : 5;
    MinDim = ax <= az ? 1 : 3;
  } else {
    MaxDim = Z >= 0.0 ? 3 : 6;
    MinDim = ax <= ay ? 1 : 2;
  }
}

void DetermineRotation(double X, double Y, double Z, std::int32_t MaxDim, std::int32_t MinDim, double& Alpha,
                       double& Beta) {
  const tAxisLayout& layout = LayoutOf(MaxDim, MinDim);
  const double v[3] = {X, Y, Z};
  const double major = Negative(MaxDim) ? -v[layout.major] : v[layout.major];
  Alpha = ArcTanOrZero(v[layout.alpha], std::hypot(v[layout.major], v[layout.beta]));
  Beta = ArcTanOrZero(v[layout.beta], major);
}

void tTurn::Take(double Angle) {
  c = std::cos(Angle);
  s = std::sin(Angle);
}

void Rotate(std::int32_t MaxDim, std::int32_t MinDim, double Gamma, double Alpha, double Beta, double& X, double& Y,
            double& Z) {
  const t3Dpoint p = tAxisFrame(MaxDim, MinDim, Alpha, Beta).ToGlobal({X, Y, Z, 0}, tTurn(Gamma));
  X = p.X;
  Y = p.Y;
  Z = p.Z;
}

void CounterRotate(std::int32_t MaxDim, std::int32_t MinDim, double Alpha, double Beta, double X, double Y, double Z,
                   double& Xout, double& Yout, double& Zout) {
  const t3Dpoint p = tAxisFrame(MaxDim, MinDim, Alpha, Beta).ToFrame({X, Y, Z, 0});
  Xout = p.X;
  Yout = p.Y;
  Zout = p.Z;
}

int AxisLayoutIndex(std::int32_t MaxDim, std::int32_t MinDim) {
  switch (MaxDim) {
    case 2:
    case 5:
      return MinDim == 3 ? 2 : 3;
    case 3:
    case 6:
      return MinDim == 2 ? 4 : 5;
    default:
      return MinDim == 3 ? 0 : 1;
  }
}

tAxisFrame::tAxisFrame(std::int32_t MaxDim, std::int32_t MinDim, double Alpha, double Beta)
    : kind_(AxisLayoutIndex(MaxDim, MinDim) * 2 + (Negative(MaxDim) ? 1 : 0)),
      alpha_(Alpha),
      beta_(Beta),
      backAlpha_(alpha_.Reversed()),
      backBeta_(beta_.Reversed()) {}

double AngleAbout(std::int32_t MaxDim, std::int32_t MinDim, const t3Dpoint& p) {
  return AngleAbout(MaxDim, MinDim, p.X, p.Y, p.Z);
}

void DetermineAngle(std::int32_t MaxDim, std::int32_t MinDim, double xOne, double yOne, double zOne, double xTwo,
                    double yTwo, double zTwo, double& Gamma, double& GammaRaw) {
  const t3Dpoint one{xOne, yOne, zOne, 0};
  DetermineAngleFrom(MaxDim, MinDim, one, AngleAbout(MaxDim, MinDim, one), {xTwo, yTwo, zTwo, 0}, Gamma, GammaRaw);
}

void DetermineAngleFrom(std::int32_t MaxDim, std::int32_t MinDim, const t3Dpoint& One, double AngleOne,
                        const t3Dpoint& Two, double& Gamma, double& GammaRaw) {
  const double xOne = One.X, yOne = One.Y, zOne = One.Z, xTwo = Two.X, yTwo = Two.Y, zTwo = Two.Z;
  const double angleOne = AngleOne;
  const double angleTwo = AngleAbout(MaxDim, MinDim, xTwo, yTwo, zTwo);
  GammaRaw = angleTwo - angleOne;
  const bool trace = RotationTrace.TraceARPnow;
  if (trace && (MaxDim == 2 || MaxDim == 5))
    ShowAngleOnYaxis(MaxDim, MinDim, xOne, yOne, zOne, xTwo, yTwo, zTwo, angleOne, angleTwo, GammaRaw);

  // The arctangent only knows directions modulo 180 degrees; fold into -45..+45.
  // An unfolded turn stays bit for bit GammaRaw, so that callers see no difference.
  double d = GammaRaw * kDegrees;
  Gamma = GammaRaw;
  if (std::fabs(d) > 45.0) {
    if (d > 135.0)
      d -= 180.0;
    else if (d < -135.0)
      d += 180.0;
    else if (d > 45.0)
      d -= 90.0;
    else
      d += 90.0;
    Gamma = d / kDegrees;
  }
  if (trace) {
    platform::ShowMessage(platform::Lines(
        {"O_3body  DetermineAngle  MaxDim=" + Int(MaxDim) + "  MinDim=" + Int(MinDim),
         "AngleOne is " + RealToText10(angleOne * kDegrees) + "  AngleTwo=" + RealToText10(angleTwo * kDegrees),
         "Gamma is " + RealToText10(d)}));
  }
}
