/*
 * Places a part's six slots on A-arm jigs, reads back where they sit, and reports whether the trip
 * onto the jig and back returns the same points. DoJig renews the jig held in a tCoordsJig, writes
 * each slot's Jig point into the shared tCoordsState and then runs VerifyCoordsJig, which reads
 * both. Drawing and later checks use that kept jig, so they do nothing until a placement has
 * succeeded. PerformJig works apart from it: it sets up two local jig parts, compares the slots
 * with the reference points and lets both go. The two report functions only read the state and
 * return text.
 */
#include "jigs/coords/coords_jig.h"

#include <algorithm>
#include <cmath>

#include "body/values_store.h"
#include "core/formatting.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_plots.h"
#include "platform/messages.h"

namespace {

constexpr const char* kBreak = platform::kLineBreak;

double Distance(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

t3Dpoint FromGeo(const tGeoPoint& p) { return VectorToPoint(p.X, p.Y, p.Z); }

// Both reports pass the state's angles through here before either transform, so the transforms in
// this file expect the negated signs together with state.Move.
tFrameAngles Negated(const tFrameAngles& a) { return {-a.RotateXY, -a.RotateXZ, -a.RotateYZ}; }

// Takes the points onto the jig and checks each comes back, stopping at the first that
// does not (the check says why).
bool VerifyOnJig(const tJigPart& part, const std::array<t3Dpoint, kCoordsSlots>& points) {
  // Slots count from 0 and the names from 1, so a failure at k = 2 is told as Point3 and the later
  // points go unchecked.
  for (int k = 0; k < kCoordsSlots; ++k)
    if (!VerifyRotation(part, points[static_cast<std::size_t>(k)], "Point" + std::to_string(k + 1))) return false;
  return true;
}

std::string AxesLine(const tJigAxes& axes) {
  return "JigMajor " + std::to_string(axes.Major) + "  JigMinor " + std::to_string(axes.Minor);
}

std::string AnglesLine(const tJigAngles& a) {
  return "Angles" + RealToText10(a.Angle1) + RealToText10(a.Angle2) + RealToText10(a.Angle3);
}

}  // namespace

// Entries are (slot, axis), both from 0, while major and minor count from 1. Target 2, major 1 and
// minor 3 give (0,0), (0,1), (0,2), (1,1), (1,2), (2,2). An axis outside 1 to 3 adds nothing, so
// with both at 0 only slot 1's three remain.
std::vector<std::array<int, 2>> JigFixedEdits(int targetSlot, int major, int minor) {
  std::vector<std::array<int, 2>> fixed{{0, 0}, {0, 1}, {0, 2}};
  if (major >= 1 && major <= 3)
    for (int a = 0; a < 3; ++a)
      if (a != major - 1) fixed.push_back({1, a});
  if (targetSlot >= 2 && targetSlot <= 5 && minor >= 1 && minor <= 3) fixed.push_back({targetSlot, minor - 1});
  return fixed;
}

tJigAarmData& tCoordsJig::Renew(bool metric) {
  // The old jig must get its Done before Init reuses the same member.
  Release();
  Init(jig_, "A-arm Jig", metric, false);
  // Set only after Init, so that Release calls Done once for each completed Init.
  built_ = true;
  return jig_;
}

// Can be called repeatedly: the flag turns a second call, or the destructor after an explicit
// release, into nothing.
void tCoordsJig::Release() {
  if (built_) Done(jig_);
  built_ = false;
}

void tCoordsJig::SetTrace(bool on) {
  // The leading :: is needed to reach the free function; the plain name would find this
  // one-argument method instead.
  if (built_) ::SetTrace(jig_, on);
}

tCoordsJigResult DoJig(tCoordsState& state, const tCoordsJigSettings& settings, tCoordsJig& kept) {
  tCoordsJigResult out;
  tJigAarmData& jig = kept.Renew(state.Metric);
  SetTrace(jig, settings.Trace);
  const auto& s = state.Slots;
  // Slots 0 and 1 already serve as the attached and direct points, so a setting of 0 or 1 becomes
  // 2 and one above 5 becomes 5. The fixed edits below use the same clamped value.
  const int target = std::clamp(settings.TargetSlot, 2, 5);
  // The jig takes attached, target, direct in that order, so slot 2 goes last.
  out.Placed = SetAarmPoints(jig, {s[0].Global, s[static_cast<std::size_t>(target)].Global, s[1].Global},
                             {settings.Major, settings.Minor}, settings.Option, tInitial::Set);
  if (!out.Placed) {
    // After this Built is false, so drawing and checking see no jig. The slots keep the jig points
    // they had.
    kept.Release();
    return out;
  }
  std::array<t3Dpoint, 6> aux;
  for (std::size_t k = 0; k < kCoordsSlots; ++k) aux[k] = s[k].Global;
  SetAuxPoints(jig, aux, tInitial::Set);
  ClearMoves(jig);
  // The axes are asked back from the jig because a setting of 0 leaves the choice to it, and
  // JigFixedEdits needs the 1 to 3 really used.
  const tJigAxes used = GetAxisSettings(jig, out.Option);
  out.Major = used.Major;
  out.Minor = used.Minor;
  // All six points belong to this arm (code 9).
  SetAuxiliaryFlags(jig, {9, 9, 9, 9, 9, 9}, 9, {true, true, true, true, true, true});
  const tJigAngles angles = GetAngles(jig.Part);
  out.Angles = {angles.Angle1, angles.Angle2, angles.Angle3};
  // Auxiliary points are numbered from 1, hence k + 1. The jig points must be stored before the
  // check below, because its message prints them from the slots.
  for (int k = 0; k < kCoordsSlots; ++k)
    state.Slots[static_cast<std::size_t>(k)].Jig = FromGeo(AarmJigPoint(jig, AuxPoint(k + 1)));
  out.FixedJigEdits = JigFixedEdits(target, out.Major, out.Minor);
  out.Verified = VerifyCoordsJig(state, settings, kept, false);
  return out;
}

bool VerifyCoordsJig(const tCoordsState& state, const tCoordsJigSettings& settings, const tCoordsJig& jig,
                     bool always) {
  if (!jig.Built()) return false;
  const auto& s = state.Slots;
  std::array<t3Dpoint, kCoordsSlots> globals;
  for (std::size_t k = 0; k < kCoordsSlots; ++k) globals[k] = s[k].Global;
  bool verified = false;
  // The result comes out through the captured flag, so it is valid only because the callback has
  // run by the time InOneBox returns.
  platform::InOneBox([&] {
    verified = VerifyOnJig(jig.Jig().Part, globals);
    if (!always && verified) return;
    // The axes shown are the requested ones, so a 0 here stands for an axis that was left to the
    // jig.
    std::string text = std::string("Static  DoVerifyJig") + kBreak + AxesLine({settings.Major, settings.Minor});
    for (std::size_t k = 0; k < kCoordsSlots; ++k)
      text += kBreak + ("DoJig" + std::to_string(k + 1)) + VectorToText10(s[k].Jig);
    text += kBreak + std::string("Verify ") + (verified ? "True" : "False");
    platform::ShowMessage(text);
  });
  return verified;
}

void DrawCoordsJig(const tCoordsJig& jig, int width, int height, platform::Canvas& canvas) {
  if (!jig.Built()) return;
  DrawJigBasePlot(jig.Jig(), "Coords", {.ScalePercent = 100.0}, width, height, canvas);
}

// The slot counts from 0 and must lie in 0 to 5, as it indexes the arrays directly. TestJig and
// UndoJig apply the same call to the jig point and to the placed point, so the two lines agree
// whenever those points are equal, as they are after an accepted suggestion.
std::string VerifySlotReport(const tCoordsState& state, int slot) {
  const auto k = static_cast<std::size_t>(slot);
  const tFrameAngles back = Negated(state.Angles);
  const tCoordsSlot& s = state.Slots[k];
  return platform::Lines(
      {"Point " + VectorToText10(s.Global), "Result" + VectorToText10(state.PlacedPoint[k]),
       "Jig is" + VectorToText10(s.Jig), "TestJig" + VectorToText10(TransformBodyPoint(s.Jig, state.Move, back)),
       "UndoJig" + VectorToText10(TransformBodyPoint(state.PlacedPoint[k], state.Move, back)),
       "MovePoint  " + VectorToText10(state.Move), "RotateXY" + RealToText10(state.Angles.RotateXY),
       "RotateXZ" + RealToText10(state.Angles.RotateXZ), "RotateYZ" + RealToText10(state.Angles.RotateYZ)});
}

// Gives two comparisons for each slot: Verify places the point afresh and is to be held against
// Result, the stored placement, while Invert takes Verify back and is to be held against Point.
std::string VerifyJigPointsReport(const tCoordsState& state) {
  const tFrameAngles back = Negated(state.Angles);
  std::string text;
  for (int k = 0; k < kCoordsSlots; ++k) {
    const auto n = static_cast<std::size_t>(k);
    const t3Dpoint v = BodyTransformPoint(state.Slots[n].Global, state.Move, back);
    const t3Dpoint i = TransformBodyPoint(v, state.Move, back);
    if (!text.empty()) text += std::string(kBreak) + kBreak;
    text += platform::Lines({"Verify Transform and Inverse for Point" + std::to_string(k + 1),
                             "Point=" + VectorToText10(state.Slots[n].Global), "Invert" + VectorToText10(i),
                             "Result" + VectorToText10(state.PlacedPoint[n]), "Verify" + VectorToText10(v)});
  }
  return text;
}

// Placed speaks for the static jig alone. The later stages run only if it was placed, and the
// distances are measured only if the reference points could be placed as well.
tPerformJig PerformJig(const tCoordsState& state, const std::string& title) {
  tPerformJig out;
  const auto& s = state.Slots;
  const auto& ref = state.ReferencePoint;
  platform::InOneBox([&] {
    tJigPart still, moved;
    Init(still, "Static");
    Init(moved, "Dynamic");
    out.Placed = RotateToJig(still, {s[0].Global, s[1].Global, s[2].Global});
    if (out.Placed) {
      // The axes found here are forced on the second jig, since jig points can be compared only
      // when both jigs use the same major and minor axes.
      const tJigAxes axes = GetAxisNumbers(still);
      const tJigAngles angles = GetAngles(still);
      std::array<t3Dpoint, kCoordsSlots> globals, onJig;
      for (std::size_t k = 0; k < kCoordsSlots; ++k) {
        globals[k] = s[k].Global;
        onJig[k] = PointOnJig(still, globals[k]);
      }
      const bool verified = VerifyOnJig(still, globals);
      std::string text = "Static  PerformJig for " + title + kBreak + AxesLine(axes) + kBreak + AnglesLine(angles);
      for (std::size_t k = 0; k < kCoordsSlots; ++k)
        text += kBreak + ("DoJig" + std::to_string(k + 1)) + VectorToText10(onJig[k]);
      platform::ShowMessage(text + kBreak + "Verify " + (verified ? "True" : "False"));

      // The part where the suspension put it, on a jig of its own with the same axes,
      // turned to match the static jig where it sits half a revolution round; a part whose
      // corner did not close has no such place.
      if (!state.ReferenceOpen.empty()) {
        out.DynamicCorrect = out.MountedCorrect = {kNoValue, kNoValue, kNoValue};
        platform::ShowMessage(state.ReferenceOpen);
      } else if (RotateToJig(moved, {ref[0], ref[1], ref[2]}, axes)) {
        const std::array<t3Dpoint, kCoordsSlots> refs = ref;
        const bool movedVerified = VerifyOnJig(moved, refs);
        std::array<t3Dpoint, kCoordsSlots> refOnJig;
        for (std::size_t k = 0; k < kCoordsSlots; ++k) refOnJig[k] = PointOnJig(moved, ref[k]);
        double pass3 = GetAngles(moved).Angle3;
        AlignJigMatch(moved, {onJig[0], onJig[1], onJig[2]}, {refOnJig[0], refOnJig[1], refOnJig[2]},
                      {ref[0], ref[1], ref[2]}, pass3);
        // Read again because the alignment has turned the jig; the values taken before it served
        // only as its input.
        for (std::size_t k = 0; k < kCoordsSlots; ++k) refOnJig[k] = PointOnJig(moved, ref[k]);
        // The maximum runs on through the slots, so a later figure is never below an earlier one.
        // Distances 0.1, 0.3, 0.2, 0.5, 0.4, 0.6 give 0.3, 0.5 and 0.6.
        double worst = 0.0;
        for (std::size_t k = 0; k < kCoordsSlots; ++k) {
          worst = std::max(worst, Distance(refOnJig[k], onJig[k]));
          if (k == 2) out.DynamicCorrect[0] = worst;
          if (k == 4) out.DynamicCorrect[1] = worst;
          if (k == 5) out.DynamicCorrect[2] = worst;
        }
        const tJigAngles movedAngles = GetAngles(moved);
        text = "Dynamic  PerformJig for " + title + kBreak + AxesLine(axes) + kBreak + AnglesLine(movedAngles);
        for (std::size_t k = 0; k < 3; ++k)
          text += kBreak + ("Dyn" + std::to_string(k + 1) + " =") + VectorToText10(ref[k]);
        for (std::size_t k = 0; k < kCoordsSlots; ++k)
          text += kBreak + ("DoDyn" + std::to_string(k + 1)) + VectorToText10(refOnJig[k]);
        text += kBreak + std::string("Verify ") + (movedVerified ? "True" : "False") + kBreak + "Correct " +
                RealToText15(out.DynamicCorrect[0]) + RealToText15(out.DynamicCorrect[1]) +
                RealToText15(out.DynamicCorrect[2]);
        platform::ShowMessage(text);

        // The static jig points mounted on the moved body.
        text =
            "Dynamic-from-Static  PerformJig for " + title + kBreak + AxesLine(axes) + kBreak + AnglesLine(movedAngles);
        // Starts afresh, as this is a separate comparison: static jig points carried to the body
        // against the reference points, in car coordinates.
        worst = 0.0;
        // Stops after five points; k - 2 puts the maxima after points 3, 4 and 5 into entries 0, 1
        // and 2.
        for (std::size_t k = 0; k < 5; ++k) {
          const t3Dpoint mounted = MountOnBody(moved, onJig[k]);
          worst = std::max(worst, Distance(mounted, ref[k]));
          if (k >= 2) out.MountedCorrect[k - 2] = worst;
          text += kBreak + ("Dyn" + std::to_string(k + 1) + " =") + VectorToText10(ref[k]) + kBreak +
                  ("DoDyn" + std::to_string(k + 1)) + VectorToText10(mounted);
        }
        platform::ShowMessage(text + kBreak + "Correct " + RealToText15(out.MountedCorrect[0]) +
                              RealToText15(out.MountedCorrect[1]) + RealToText15(out.MountedCorrect[2]));

        // The title decides this extra listing, and the match is case-sensitive, so a caller's
        // wording matters here.
        if (title.find("Upper") != std::string::npos) {
          text = std::string("Reconcile Upper A-arm") + kBreak + AxesLine(axes) + kBreak + AnglesLine(movedAngles);
          // Only the third angle changes: 30 becomes 150. Tests 1 to 3 use the angles as they are
          // and tests 4 to 6 these, for the same three points.
          const tJigAngles flipped{movedAngles.Angle1, movedAngles.Angle2, 180.0 - movedAngles.Angle3};
          for (std::size_t k = 0; k < 3; ++k)
            text += kBreak + ("Test" + std::to_string(k + 1)) +
                    VectorToText10(AttachToBody(moved, onJig[k], ref[0], movedAngles, 0.0));
          text += std::string(kBreak) + "180.0 - Angle3" + RealToText10(flipped.Angle3);
          for (std::size_t k = 0; k < 3; ++k)
            text += kBreak + ("Test" + std::to_string(k + 4)) +
                    VectorToText10(AttachToBody(moved, onJig[k], ref[0], flipped, 0.0));
          platform::ShowMessage(text);
        }
      }
    }
    // No branch above returns early, so both jigs are let go whether or not they were placed. A
    // return added inside the callback would skip this.
    Done(still);
    Done(moved);
  });
  return out;
}
