#pragma once
// The changes of a setup: moves of the chassis mounts A, C, D, F and of the steering
// point T, and a few length changes, all relative to the geometry file's own points.
// It is the part-position record the main window keeps per side and the solver applies
// (geometry/part_position.h): the same 22 reals, flag and count, named here for the setup
// tools. The layout stays the solver's: the push-pull rod change is the last real and the
// four link changes of a rear axle come before it.
//
// Lengths are in the file's units. X grows rearward, Z upward; a positive Y delta moves a
// point outboard on either side (the setup solve applies it with the side's sign).

#include <cstddef>

#include "core/point3d.h"
#include "geometry/part_position.h"

using TSetupDeltaRecord = tPartPosition;

// The moved points, in the order of their triples at the start of the record.
enum class tSetupMount { A = 0, C = 1, D = 2, F = 3, T = 4 };
inline constexpr int kSetupMountCount = 5;

inline constexpr int kSetupTireSquash = kPartPositionTireRadius;  // "Loaded Radius": ride change of the solve
inline constexpr int kSetupTierodLength = kPartPositionTieRod;    // change of the tie-rod length
inline constexpr int kSetupPivotRod = kPartPositionPushPull;      // change of the pivot (push-pull) rod
inline constexpr int kSetupLinkFirst = kPartPositionLinks;        // Link1 to Link4 of the rear-axle form

// Which files the main window applies the record to (its count).
enum class tSetupFileMode { AllFiles = 0, FeatureFileOnly = 1, AllButFeature = 2 };

inline std::size_t MountIndex(tSetupMount mount, int axis) {
  return static_cast<std::size_t>(kPartPositionShifts + 3 * static_cast<int>(mount) + axis);
}

inline t3Dpoint MountDelta(const TSetupDeltaRecord& r, tSetupMount mount) {
  return {r.Values[MountIndex(mount, 0)], r.Values[MountIndex(mount, 1)], r.Values[MountIndex(mount, 2)], 0};
}
inline void SetMountDelta(TSetupDeltaRecord& r, tSetupMount mount, const t3Dpoint& d) {
  r.Values[MountIndex(mount, 0)] = d.X;
  r.Values[MountIndex(mount, 1)] = d.Y;
  r.Values[MountIndex(mount, 2)] = d.Z;
}
inline void AddMountDelta(TSetupDeltaRecord& r, tSetupMount mount, const t3Dpoint& d) {
  r.Values[MountIndex(mount, 0)] += d.X;
  r.Values[MountIndex(mount, 1)] += d.Y;
  r.Values[MountIndex(mount, 2)] += d.Z;
}

inline double& TireSquash(TSetupDeltaRecord& r) { return r.Values[kSetupTireSquash]; }
inline double TireSquash(const TSetupDeltaRecord& r) { return r.Values[kSetupTireSquash]; }
inline double& TierodLength(TSetupDeltaRecord& r) { return r.Values[kSetupTierodLength]; }
inline double TierodLength(const TSetupDeltaRecord& r) { return r.Values[kSetupTierodLength]; }
inline double& PivotRod(TSetupDeltaRecord& r) { return r.Values[kSetupPivotRod]; }
inline double PivotRod(const TSetupDeltaRecord& r) { return r.Values[kSetupPivotRod]; }
// Link n, 1 to 4.
inline double& SetupLink(TSetupDeltaRecord& r, int n) { return r.Values[static_cast<std::size_t>(kSetupLinkFirst + n - 1)]; }

inline bool& Changed(TSetupDeltaRecord& r) { return r.Flag; }
inline tSetupFileMode FileMode(const TSetupDeltaRecord& r) { return static_cast<tSetupFileMode>(r.Count); }
inline void SetFileMode(TSetupDeltaRecord& r, tSetupFileMode mode) { r.Count = static_cast<int>(mode); }
