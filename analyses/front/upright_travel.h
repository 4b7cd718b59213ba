#pragma once
// The upright turned about the corner's instantaneous axis by a typed wheel travel: a
// part of its own built from the side's design points, whose six placement values (three
// offsets and the steer, caster and camber angles) are solved so that both ball joints
// keep their distances to the front-view and side-view instant centres, the outer tie-rod
// point keeps its distance to the front one, and the tire's lowest point sits the travel
// below its design height. Only the dialog's own upright moves: the file's model, its
// parts and its problem list are never touched.

#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/point3d.h"

struct TSuspensionGeometryRecord;

class tUprightTravel {
public:
  tUprightTravel();
  ~tUprightTravel();
  tUprightTravel(const tUprightTravel&) = delete;
  tUprightTravel& operator=(const tUprightTravel&) = delete;

  // The upright from the side's design points, turning about the axis through the two points.
  void Define(const TSuspensionGeometryRecord& g, bool left, const t3Dpoint& frontIC, const t3Dpoint& axisPoint);
  // One solve from the design position; false when the solver did not close.
  bool SolveUprightTravel(double travel);
  // The solve and its report lines (heading, hub, extension, contact, camber, scrub).
  std::vector<std::string> SolveAndReportTravel(double travel);

  bool Defined = false, Problem = false;
  double Travel = 0.0, Camber = 0.0, Scrub = 0.0, DesignBottom = 0.0;
  t3Dpoint H{}, K{}, N{};
  std::string SolverMessage;

  // The height of the tire's lowest point with the upright where it stands.
  double TireBottom() const;

private:
  void EvaluateUprightAboutAxis(bool setup);

  t3Dpart upright_{};
  tDifferenceMatrix solver_{};
  t3Dpoint frontIC_{}, axisPoint_{};
  double diameter_ = 0.0, halfTrack_ = 0.0, sign_ = 1.0;
};
