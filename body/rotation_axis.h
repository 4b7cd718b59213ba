#pragma once
// The frame of a rotation axis: the rotating-part attachment lays a pivot axis along
// one coordinate axis (the major axis), measures turns about it there and carries
// points back. Angles are radians; vectors are not normalised and keep their length.
// Nothing here fails: a denominator of 0.0001 or less gives an angle of 0.
//
// Codes of a direction: MaxDim 1 +X, 2 +Y, 3 +Z, 4 -X, 5 -Y, 6 -Z (the frame's major
// axis is X for 1 and 4, Y for 2 and 5, Z for 3 and 6); MinDim 1 X, 2 Y, 3 Z is the
// smaller of the two remaining components. For the negative codes the frame's major
// axis keeps pointing along the positive global axis, so Rotate maps it onto -D/|D|.

#include <cstdint>
#include <type_traits>

#include "core/point3d.h"

// Whether DetermineAngle shows its working; each AttachRotatePart call sets it for
// itself (anti-roll bars while the ARP trace is on) and leaves it so.
struct tRotationTrace {
  bool TraceARPnow = false;
  void Reset() { *this = tRotationTrace{}; }
};
extern thread_local tRotationTrace RotationTrace;  // set by each attachment of its thread

void DetermineRotationAxis(double X, double Y, double Z, std::int32_t& MaxDim, std::int32_t& MinDim);
// The alignment angles that carry the frame's major axis onto the direction (X, Y, Z).
void DetermineRotation(double X, double Y, double Z, std::int32_t MaxDim, std::int32_t MinDim, double& Alpha,
                       double& Beta);
// The cosine and sine of a turn, taken once for every point it turns. A turn of zero
// (+-0) is cos 1 and sin +-0 exactly, without the library.
struct tTurn {
  double c = 1.0, s = 0.0;
  explicit tTurn(double Angle) {
    if (Angle == 0.0)
      s = Angle;
    else
      Take(Angle);
  }
  // The turn by the opposite angle: the sine of -x is minus that of x and the cosine the
  // same, bit for bit (the library's functions work on |x|), so no call is needed.
  tTurn Reversed() const {
    tTurn back = *this;
    back.s = -s;
    return back;
  }

 private:
  void Take(double Angle);
};
// U := c U + s V, then V := c V - s U, both from the values on entry.
inline void RotateBody(double& U, double& V, const tTurn& Turn) {
  const double u = U, v = V;
  U = Turn.c * u + Turn.s * v;
  V = Turn.c * v - Turn.s * u;
}
// A vector of the axis frame to the global frame, first turned about the major axis by Gamma.
void Rotate(std::int32_t MaxDim, std::int32_t MinDim, double Gamma, double Alpha, double Beta, double& X, double& Y,
            double& Z);
// A global vector into the axis frame: the exact inverse of Rotate with Gamma 0.
void CounterRotate(std::int32_t MaxDim, std::int32_t MinDim, double Alpha, double Beta, double X, double Y, double Z,
                   double& Xout, double& Yout, double& Zout);

// How a pair of codes lays out the axis frame, by component index (0 X, 1 Y, 2 Z):
// the major axis, the component that Alpha lifts out of the major axis, the one that
// Beta turns about it, and the (U, V) pair that Gamma turns.
struct tAxisLayout {
  int major, alpha, beta, gammaU, gammaV;
};
inline constexpr tAxisLayout kAxisLayouts[6] = {
    {0, 1, 2, 1, 2}, {0, 2, 1, 2, 1},  // major X: minor Z, other
    {1, 0, 2, 0, 2}, {1, 2, 0, 0, 2},  // major Y: minor Z, other
    {2, 0, 1, 0, 1}, {2, 1, 0, 0, 1},  // major Z: minor Y, other
};
// The entry of kAxisLayouts for a pair of codes.
int AxisLayoutIndex(std::int32_t MaxDim, std::int32_t MinDim);

// Rotate and CounterRotate for one frame with its sines and cosines taken once, for the
// many points of a part; the results are bit for bit those of the functions. Each
// layout has its own code, whose components are known when it is compiled: the
// attachments turn a dozen points a member at every pass, and components picked at run
// time would go through memory.
class tAxisFrame {
 public:
  tAxisFrame(std::int32_t MaxDim, std::int32_t MinDim, double Alpha, double Beta);
  // Calls step with the frame's layout as a std::integral_constant, for a loop over many
  // points to turn each by ToGlobalAs / ToFrameAs of that layout.
  template <class tStep>
  [[gnu::always_inline]] inline decltype(auto) WithLayout(tStep&& step) const {
    switch (kind_) {
      case 0: return step(std::integral_constant<int, 0>{});
      case 1: return step(std::integral_constant<int, 1>{});
      case 2: return step(std::integral_constant<int, 2>{});
      case 3: return step(std::integral_constant<int, 3>{});
      case 4: return step(std::integral_constant<int, 4>{});
      case 5: return step(std::integral_constant<int, 5>{});
      case 6: return step(std::integral_constant<int, 6>{});
      case 7: return step(std::integral_constant<int, 7>{});
      case 8: return step(std::integral_constant<int, 8>{});
      case 9: return step(std::integral_constant<int, 9>{});
      case 10: return step(std::integral_constant<int, 10>{});
      default: return step(std::integral_constant<int, 11>{});
    }
  }
  // Rotate. Inline, as CounterRotate: a point handed back through memory would be read
  // back before its parts have reached it.
  [[gnu::always_inline]] inline t3Dpoint ToGlobal(const t3Dpoint& p, const tTurn& Gamma) const {
    return WithLayout([&](auto kind) { return ToGlobalAs<kind>(p, Gamma); });
  }
  // CounterRotate.
  [[gnu::always_inline]] inline t3Dpoint ToFrame(const t3Dpoint& p) const {
    return WithLayout([&](auto kind) { return ToFrameAs<kind>(p); });
  }
  // Rotate and CounterRotate in the layout of this frame (WithLayout's constant).
  template <int kKind>
  t3Dpoint ToGlobalAs(const t3Dpoint& p, const tTurn& Gamma) const {
    constexpr tAxisLayout l = kAxisLayouts[kKind / 2];
    double v[3] = {p.X, p.Y, p.Z};
    RotateBody(v[l.gammaU], v[l.gammaV], Gamma);
    RotateBody(v[l.alpha], v[l.major], alpha_);
    RotateBody(v[l.beta], v[l.major], beta_);
    if constexpr (kKind % 2 == 1) NegateBeside<l.major>(v);
    return {v[0], v[1], v[2], p.ID};
  }
  template <int kKind>
  t3Dpoint ToFrameAs(const t3Dpoint& p) const {
    constexpr tAxisLayout l = kAxisLayouts[kKind / 2];
    double v[3] = {p.X, p.Y, p.Z};
    if constexpr (kKind % 2 == 1) NegateBeside<l.major>(v);
    RotateBody(v[l.beta], v[l.major], backBeta_);
    RotateBody(v[l.alpha], v[l.major], backAlpha_);
    return {v[0], v[1], v[2], p.ID};
  }

 private:
  // The two components beside the major axis change sign for the negative codes.
  template <int kMajor>
  static void NegateBeside(double v[3]) {
    for (int i = 0; i < 3; ++i)
      if (i != kMajor) v[i] = -v[i];
  }

  int kind_;  // the layout's entry times two, plus one for the negative codes
  tTurn alpha_, beta_, backAlpha_, backBeta_;
};

// The turn about the major axis that brings point One to the angular position of point
// Two (both in the axis frame). GammaRaw is the measured difference, correct modulo 180
// degrees; Gamma is it folded into -45..+45 degrees, which removes multiples of 90.
void DetermineAngle(std::int32_t MaxDim, std::int32_t MinDim, double xOne, double yOne, double zOne, double xTwo,
                    double yTwo, double zTwo, double& Gamma, double& GammaRaw);
// The angular position of a point about the major axis, in the sense of Gamma.
double AngleAbout(std::int32_t MaxDim, std::int32_t MinDim, const t3Dpoint& p);
// DetermineAngle with point One's position already measured by AngleAbout.
void DetermineAngleFrom(std::int32_t MaxDim, std::int32_t MinDim, const t3Dpoint& One, double AngleOne,
                        const t3Dpoint& Two, double& Gamma, double& GammaRaw);
