#pragma once
// The settings that steer the assembly of a suspension from its jigs: per part whether
// its jig is given (a constraint) or solved, and the targets the assembled corner must
// reach. One set serves the whole program, shared by every open file and both assembly
// forms; nothing of it is saved. Each setter stores its argument as given (no range
// check): the assemble panels' radio groups and edits pass their items and values here.
// Only the jig wrappers (CalculateJigDoubleAA, CalculateJigRearaxle, ...) reload the
// targets from a file.

#include <cstdint>
#include <string>

#include "geometry/geo_point.h"

struct TSuspensionGeometryRecord;

struct tAssembleSettingsValues {
  // Front options: the item index of the radio group that sets each.
  std::int32_t AssembleUpperOption = 0;      // 0 Specify, 1 Solve, 2 Extend, 3 Slide inner mounts
  std::int32_t AssembleUpperConstraint = 0;  // 0 camber and caster ... 3 shims and slugs
  std::int32_t AssembleLowerOption = 0, AssembleTierodOption = 0, AssembleMacOption = 0;
  // Front values: angles in degrees, lengths in the file's units.
  double AssembleCamberShim = 0.0, AssembleCasterSlug = 0.0;
  double AssembleCamber = 0.0, AssembleCaster = 0.0, AssembleToesteer = 0.0;
  double AssembleHalftrack = 0.0, AssembleForeaft = 0.0;
  double AssembleMacX = 0.0, AssembleMacY = 0.0;
  // Derived by GetAssembleSettings (the front assembly sets the first two again by its
  // own rule; both keep whatever was written last).
  bool AssembleUpperConstrained = false, AssembleLowerConstrained = false, AssembleTierodConstrained = false;
  bool AssembleUseCamber = false, AssembleUseCaster = false, AssembleUseTrack = false;

  // Rear options: 0 Specify, 1 Solve, 2 Extend chassis mount; rear steer 0 rear steer,
  // 1 left fore-aft, 2 right fore-aft.
  std::int32_t AssembleUpperLeftOption = 0, AssembleLowerLeftOption = 0;
  std::int32_t AssembleUpperRightOption = 0, AssembleLowerRightOption = 0;
  std::int32_t AssemblePanhardOption = 0, AssembleRearSteerOption = 0;
  // Rear targets.
  double AssembleUpperRightLength = 0.0, AssembleLowerRightLength = 0.0;
  double AssembleUpperLeftLength = 0.0, AssembleLowerLeftLength = 0.0;
  double AssembleRightForeAft = 0.0, AssembleLeftForeAft = 0.0;
  double AssembleRightIndex = 0.0, AssembleLeftIndex = 0.0;  // degrees
  double AssembleLeftLateral = 0.0, AssembleRearSteer = 0.0, AssemblePanhardLength = 0.0;
  // The rear constraint flags (true: the quantity is a goal of the rear solve), derived
  // by GetRearAssembleSettings and completed by CountRearConstraints.
  bool ConLeftUpper = false, ConLeftLower = false, ConLeftIndex = false;
  bool ConRightUpper = false, ConRightLower = false, ConRightIndex = false;
  bool ConLeftX = false, ConRightX = false, ConRearSteer = false, ConLeftLateral = false, ConPanhard = false;
  // What the rear flags were derived from, for the rear solve's write-back.
  bool RearTruckarm = false;
  std::int32_t RearUpperRightOption = 0, RearLowerRightOption = 0, RearUpperLeftOption = 0,
               RearLowerLeftOption = 0, RearPanhardOption = 0;
};
struct tAssembleSettings : tAssembleSettingsValues {
  void Reset() { static_cast<tAssembleSettingsValues&>(*this) = tAssembleSettingsValues{}; }
};
extern tAssembleSettings AssembleSettings;

void SetAssembleUpper(int item);
void SetAssembleLower(int item);
void SetAssembleTierod(int item);
void SetAssembleMac(int item);
void SetAssembleUpperConstraint(int kind, double camberShim, double casterSlug);
void SetAssembleCamber(double value);
void SetAssembleCaster(double value);
void SetAssembleToesteer(double value);
void SetAssembleHalftrack(double value);
void SetAssembleForeaft(double value);
void SetAssembleMacX(double value);
void SetAssembleMacY(double value);

void SetAssembleUpperLeft(int item);
void SetAssembleLowerLeft(int item);
void SetAssembleUpperRight(int item);
void SetAssembleLowerRight(int item);
void SetAssemblePanhard(int item);
void SetAssembleRearSteer(int item);
void SetAssembleUpperRightLength(double value);
void SetAssembleLowerRightLength(double value);
void SetAssembleUpperLeftLength(double value);
void SetAssembleLowerLeftLength(double value);
void SetAssembleRightForeAft(double value);
void SetAssembleLeftForeAft(double value);
void SetAssembleRightIndex(double value);
void SetAssembleLeftIndex(double value);
void SetAssembleLeftLateral(double value);
void SetAssembleRearSteerValue(double value);
void SetAssemblePanhardLength(double value);

// The chosen items of the front radio groups.
struct tFrontAssembleItems {
  int Upper = 0, Lower = 0, Tierod = 0, Mac = 0;
};
// Which front targets are goals of the assembly, and the targets.
struct tFrontAssembleTargets {
  bool UseCamber = false, UseCaster = false, UseToesteer = false, UseTrack = false, UseStrut = false;
  double Camber = 0.0, Caster = 0.0, Toesteer = 0.0, Halftrack = 0.0, Foreaft = 0.0, MacX = 0.0, MacY = 0.0;
};
// Counts the constraint points of the items (the strut's instead of the upper arm's on a
// MacPherson file), stores the derived front flags and the strut top (point E of the
// record) and returns what applies.
tFrontAssembleTargets GetAssembleSettings(const TSuspensionGeometryRecord& g, const tFrontAssembleItems& items);

// Which rear targets are goals, and the eleven targets.
struct tRearAssembleTargets {
  bool UseLeftX = false, UseLeftIndex = false, UseRightX = false, UseRightIndex = false;
  bool UseLateral = false, UseRearSteer = false;
  double LeftForeAft = 0.0, LeftIndex = 0.0, UpperLeftLength = 0.0, LowerLeftLength = 0.0;
  double RightForeAft = 0.0, RightIndex = 0.0, UpperRightLength = 0.0, LowerRightLength = 0.0;
  double LeftLateral = 0.0, RearSteer = 0.0, PanhardLength = 0.0;
};
// Derives the rear constraint flags from the six rear options and the record's truck-arm
// option. What it finds wrong (a count other than five, a goal mix the solve cannot use)
// is said in one box; the flags stay as derived.
tRearAssembleTargets GetRearAssembleSettings(const TSuspensionGeometryRecord& g);
// The number of rear constraint flags set. Four are made five by setting the first unset
// of right X, left X and rear steer (added then true); another count than five is said.
int CountRearConstraints(bool& added);

// The side-view angle of the line from e to s, degrees from +Z towards +X, -90 to 270
// (90 or 270 for a level line, 0 for a point).
double SideViewIndexAngle(const tGeoPoint& e, const tGeoPoint& s);
// Loads the eleven rear targets from the record's design points.
void LoadRearAssembleTargets(const TSuspensionGeometryRecord& g);
