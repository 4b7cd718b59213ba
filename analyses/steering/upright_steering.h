#pragma once
// One corner's upright steered about a steering axis as a rigid part held in a jig: the
// axis through two ball joints is the jig's major axis, and steering is a turn of the
// part's jig coordinates about it. A wanted toe steer is reached by one linear
// correction (the turn that gives it at the first trial's rate), which also makes the
// result independent of the jig's sense of rotation. The kingpin and caster theory forms
// and the tire plane share the hub's toe and the tire's contact from here.
//
// Nothing is said per steering: a steering that does not keep the upright rigid reports
// it in its result, and the caller says it once for a sweep.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/jig_records.h"

namespace steering {

// The toe steer of a hub axis H-K in degrees (by the program's steer option: the plan
// length of the axis, or its whole length); -99 for an axis of 0.001 or less.
double GetToeSteer(const t3Dpoint& H, const t3Dpoint& K);

// The contact of a wheel of radius R spinning about H-K: the lowest point of its circle.
// An axis with no plan length is said ("Dist_HK2") and puts the contact under H.
t3Dpoint TireContact(const t3Dpoint& H, const t3Dpoint& K, double R);

// The camber of a hub axis in degrees; -99 for an axis of 0.001 or less.
double HubCamber(const t3Dpoint& H, const t3Dpoint& K);

// The five distances that keep an upright rigid: B-H, E-H, B-K, E-K, H-K.
std::array<double, 5> UprightDistances(const t3Dpoint& B, const t3Dpoint& E, const t3Dpoint& H, const t3Dpoint& K);

inline constexpr int kOutlinePoints = 361;
using tTireOutline = std::array<t3Dpoint, kOutlinePoints>;

// A steered upright.
struct tSteeredUpright {
  t3Dpoint H, K, N, Contact;   // the hub, its extension, the locked-wheel point, the tire's contact
  double Redo = 0.0;           // the turn that gave the wanted toe
  double Toe = -99.0;          // the hub's toe after it; -99 for a degenerate hub axis
  double DistanceError = 0.0;  // the largest change of the upright's five distances
  bool Rigid = true;           // within 0.001
};

class tUprightJig {
public:
  tUprightJig() = default;
  ~tUprightJig() { Release(); }
  tUprightJig(const tUprightJig&) = delete;
  tUprightJig& operator=(const tUprightJig&) = delete;

  // Puts the upright (hub H, extension K, locked-wheel point N) on the jig of the axis
  // B-E with H as its target; the tire radius places the contact. False when the
  // points make no frame.
  bool Place(const t3Dpoint& B, const t3Dpoint& E, const t3Dpoint& H, const t3Dpoint& K, const t3Dpoint& N,
             double tireRadius, const std::string& title);
  void Release();
  bool Placed() const { return placed_; }

  // Steers the upright to the toe a. A degenerate hub axis leaves it unsteered with toe
  // -99; a first trial without toe takes a itself as the turn.
  tSteeredUpright Steer(double a) const;
  // The turn r of every point of the upright's jig frame, mounted on the body.
  t3Dpoint Turned(const t3Dpoint& bodyPoint, double r) const;
  // A point of the body in the jig's coordinates (the steering axis its Z, B the origin).
  t3Dpoint OnJig(const t3Dpoint& bodyPoint) const;
  // The outline of the tire (361 points, one a degree of the wheel's turn from its contact
  // N; 180 its top) leaned by the camber, steered by the turn r.
  tTireOutline Outline(const t3Dpoint& N, double camber, double r) const;

  const t3Dpoint& B() const { return B_; }
  const t3Dpoint& E() const { return E_; }

private:
  tJigPart part_;
  bool placed_ = false;
  t3Dpoint B_, E_, H_, K_, N_;
  double radius_ = 0.0;
};

}  // namespace steering
