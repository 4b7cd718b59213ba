#pragma once
// The jig side of a part's local frame: the six slots placed on an A-arm jig (point 1
// attached, point 2 the direct point, a chosen point 3 to 6 the target) and the checks
// that the slots, the frame and the jig agree. Every check says its findings in one box.

#include <array>
#include <string>
#include <vector>

#include "jigs/coords/coords_frame.h"
#include "jigs/jig_aarm.h"
#include "platform/canvas.h"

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

// The A-arm jig the slots were last placed on: kept until the next placement or until the
// dialog lets it go, so that its picture and its checks read the jig as it was made.
class tCoordsJig {
public:
  tCoordsJig() = default;
  ~tCoordsJig() { Release(); }
  tCoordsJig(const tCoordsJig&) = delete;
  tCoordsJig& operator=(const tCoordsJig&) = delete;

  bool Built() const { return built_; }
  const tJigAarmData& Jig() const { return jig_; }
  tJigAarmData& Jig() { return jig_; }
  // Makes an empty jig in place of the one kept.
  tJigAarmData& Renew(bool metric);
  void Release();
  // The trace switch of the jig kept, when there is one.
  void SetTrace(bool on);

private:
  tJigAarmData jig_;
  bool built_ = false;
};

// Places the slots on a new jig (the one kept before is let go), takes each slot's jig
// point from it and checks it; the check is said only when it fails. A failed placement
// keeps no jig.
tCoordsJigResult DoJig(tCoordsState& state, const tCoordsJigSettings& settings, tCoordsJig& jig);
// The slots taken onto the kept jig and brought back, each checked; said when a check
// fails, or always with `always`. False, saying nothing, without a jig.
bool VerifyCoordsJig(const tCoordsState& state, const tCoordsJigSettings& settings, const tCoordsJig& jig,
                     bool always);
// The kept jig's base plot, titled "Coords", at its full size; nothing without a jig.
void DrawCoordsJig(const tCoordsJig& jig, int width, int height, platform::Canvas& canvas);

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
// mounted points and the reference points after 3, 4 and 5; -99 each for a part whose
// corner did not close, whose line is told instead.
struct tPerformJig {
  bool Placed = false;
  std::array<double, 3> DynamicCorrect{};
  std::array<double, 3> MountedCorrect{};
};
tPerformJig PerformJig(const tCoordsState& state, const std::string& title);
