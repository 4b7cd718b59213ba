#pragma once
// The jig side of a part's local frame: the six slots placed on an A-arm jig (point 1
// attached, point 2 the direct point, a chosen point 3 to 6 the target) and the checks
// that the slots, the frame and the jig agree. Every check says its findings in one box.

#include <array>
#include <string>
#include <vector>

#include "jigs/coords/coords_frame.h"

// The jig's settings: the target slot (2 to 5, slots 3 to 6), the major and minor axes
// (1 X, 2 Y, 3 Z; 0 lets the jig choose) and the X-offset option.
struct tCoordsJigSettings {
  int TargetSlot = 2;
  int Major = 0, Minor = 0, Option = 0;
  bool Trace = false;
};

struct tCoordsJigResult {
  bool Placed = false;                   // the three points define a jig frame
  bool Verified = false;                 // every slot comes back from the jig
  int Major = 0, Minor = 0, Option = 0;  // the axes the jig used
  std::array<double, 3> Angles{};
  std::vector<std::array<int, 2>> FixedJigEdits;  // (slot, axis) the construction fixes
};

// Places the slots on the jig, takes each slot's jig point from it and checks it; the
// check is said only when it fails, or always with `alwaysReport`.
tCoordsJigResult DoJig(tCoordsState& state, const tCoordsJigSettings& settings, bool alwaysReport = false);

// The jig edits a construction fixes: slot 1's three, slot 2's two off the major axis,
// and the target's minor axis.
std::vector<std::array<int, 2>> JigFixedEdits(int targetSlot, int major, int minor);

// The slot's car point, its place in the frame, its jig point and both carried back.
std::string VerifySlotReport(const tCoordsState& state, int slot);
// For every slot the transform to the frame and back, in one listing.
std::string VerifyJigPointsReport(const tCoordsState& state);

// The check a part choice runs: the slots on a static jig, the reference points (the
// part's solved place) on a jig of their own aligned to it, and the static jig points
// mounted on the moved body; told in one box. Correct: the largest distance between the
// reference points' and the slots' jig points after 3, 5 and 6 points, and between the
// mounted points and the reference points after 3, 4 and 5.
struct tPerformJig {
  bool Placed = false;
  std::array<double, 3> DynamicCorrect{};
  std::array<double, 3> MountedCorrect{};
};
tPerformJig PerformJig(const tCoordsState& state, const std::string& title);
