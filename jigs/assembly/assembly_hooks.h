#pragma once
// The dialogs the front assembly asks: the acceptance of a solved corner (original and
// solution side by side) and the upper arm's constraint (shims and slugs). They are
// windows; the main window's jig tools install them here when the program starts. An
// empty member makes its command say the dialog is not available and change nothing.

#include <array>
#include <functional>
#include <utility>

#include "core/point3d.h"

// What the acceptance dialog shows and answers: each value and point as (original,
// solution).
struct tAssemblyAcceptRequest {
  bool Strut = false;
  std::pair<double, double> Camber, Caster, Toe;  // degrees
  // The points in the order the dialog lists them.
  enum tPointIndex { B, E, S, N, H, A, C, D, F, T, PointCount };
  std::array<std::pair<t3Dpoint, t3Dpoint>, PointCount> Points;
  std::array<t3Dpoint, 6> AuxOriginal, AuxSolution;  // spring, shock, data pot, bar, third spring, push rod
  bool Accepted = false;
  bool VerifyRequested = false;
};

// The upper arm's constraint: kind 0 to 3 (camber and caster, caster slug, camber
// shims, shims and slugs) with its shim and slug.
struct tUpperConstraintRequest {
  int Kind = 0;
  double CamberShim = 0.0, CasterSlug = 0.0;
  bool Accepted = false;
};

struct tAssemblyHooks {
  std::function<void(tAssemblyAcceptRequest&)> Accept;
  std::function<void(tUpperConstraintRequest&)> UpperConstraint;
};

// Installs the non-empty members (the others stay) and returns the set they replace.
tAssemblyHooks InstallAssemblyHooks(tAssemblyHooks hooks);
const tAssemblyHooks& InstalledAssemblyHooks();
