#pragma once
// What the setup form of a double A-arm corner works on, without its window: a copy of the
// geometry record, a copy of one setup delta record, the side, and the setup solve. The
// adjustment commands change only the delta record; the solve re-places the corner after
// each change. In Build mode an accepted Compute writes the solved corner into the record
// copy; the opener copies a record back only when Accepted is set.
//
// Working points are those of the side as the record stores them (the left side mirrored,
// positive Y), so that a positive Y delta is outboard on both sides. The dialogs a command
// opens come through Hooks; an empty hook makes the command say so and change nothing.
// Whatever the solves of one command say is shown once, in one box (setup_messages.h).

#include <array>
#include <functional>
#include <string>

#include "analyses/setup/setup_delta_record.h"
#include "analyses/setup/setup_hooks.h"
#include "analyses/setup/setup_solve.h"
#include "geometry/geometry_record.h"

struct tShimCommand;
struct tTargetCommand;

// The plot box of the side's original points and the scale last used.
struct tSetupPlotBox {
  double MinX = 0.0, MaxX = 0.0, MinY = 0.0, MaxY = 0.0, MinZ = 0.0, MaxZ = 0.0;
  double Xc = 0.0, Yc = 0.0, Zc = 0.0;
  double ScaleXh = 0.0, ScaleXv = 0.0, ScaleY = 0.0, ScaleZ = 0.0;  // the four ratios of the last scale
  double RawScale = 0.0, Scale = 1.0;
};

// The setup form's options that outlive one showing of it.
struct tSetupFormOptions {
  bool ShowCoords = true;  // Help > "Show Coords"
  std::string ArmShimFormState;  // the A-arm shim form's window state and bounds
  void Reset() { *this = tSetupFormOptions{}; }
};
extern tSetupFormOptions SetupFormOptions;

class tSetupSession {
public:
  tSetupSession() = default;
  tSetupSession(const tSetupSession&) = delete;
  tSetupSession& operator=(const tSetupSession&) = delete;

  // Handed in by the opener.
  TSuspensionGeometryRecord Record;
  TSetupDeltaRecord Deltas;
  int Side = 0;  // 0 both sides, 1 right, 2 left
  bool BuildMode = false;
  // Answered.
  bool Accepted = false;
  bool DoCompute = false;

  bool KeepBaseLength = true;
  TSetupDeltaRecord MoveIndicator;  // the coordinates the command being prompted will move
  tSetupHooks Hooks = InstalledSetupHooks();
  // Draws the plots now (the marks of a command before its dialog opens); may be empty.
  std::function<void()> RedrawPlots;
  tSetupSolve Solve;

  // Working points of the side (record storage) and the arms' measures.
  t3Dpoint A, B, C, D, E, F, P, Q, S, T;  // T: the drag-link tie-rod point with a drag link
  double ContactX = 0.0;
  std::array<double, 4> LegLengths{};  // |A-B|, |C-B| (|C-P|), |D-E|, |F-E| (|F-Q|)
  double OriginalLowerBase = 0.0, OriginalUpperBase = 0.0;
  double CurrentLowerBase = 0.0, CurrentUpperBase = 0.0;
  t3Dpoint LowerFoot, UpperFoot;
  double LowerPerpendicular = 0.0, UpperPerpendicular = 0.0;
  bool LowerBaseChanged = false, UpperBaseChanged = false;

  // Plot and table state.
  tSetupPlotBox PlotBox;
  double PlotMagnification = 1.0;
  bool DrawArc = false;
  bool TableHidden = true;

  // ---- the form's steps ----
  // Activation: builds the setup parts, measures the arms and solves once.
  void Activate();
  void Deactivate() { Solve.DisposeSetupParts(); }
  void LoadWorkingPoints();
  void CheckBaseDistances();
  // The model's part of showing the values: Changed from the deltas, a solve and the
  // arms measured again.
  void ShowSetupValues();
  void ComputePlotExtents();
  void ClearMoveIndicator() { ClearPartPosition(MoveIndicator); }

  // ---- commands; each returns whether it changed anything ----
  bool RunShimCommand(const tShimCommand& command);
  bool RunTargetCommand(const tTargetCommand& command);
  void SteeringRearward();
  void SteeringLowerHeight();
  void Zero();
  void SetFileMode(tSetupFileMode mode);
  // "New length" of one leg (0 lower forward ... 3 upper rear).
  bool NewLegLength(int leg, const std::string& caption);
  bool DesignArm(tSetupArm arm, const std::string& caption);
  // The message of "Verify Lower/Upper A-arm".
  std::string VerifyArm(tSetupArm arm) const;
  // Solves for a target of a type (1 toe by tie rod, 2/3 lower arm camber/caster, 4/5
  // upper arm camber/caster, 6 bump steer) by sampling; the varied field keeps the last
  // value tried.
  void SolveForTarget(int type, double target);

  // ---- point moves of one mount (A, C, D, F) ----
  void CopyMountDelta(tSetupMount mount);
  void RestoreBaseDistance(tSetupMount mount);
  void RestoreBaseByAxis(tSetupMount mount, int axis);

  // ---- closing ----
  // Asks about each changed base; false when the user chose to adjust a point.
  bool ConfirmBaseDistances();
  // Compute: true when the form closes (Accepted and DoCompute set).
  bool ComputeClick();
  bool DoneClick();
  void CancelClick() { Accepted = DoCompute = false; }
  void ExitClick() { Accepted = true, DoCompute = false; }

  // ---- values read by the commands and the plots ----
  double MeasuredResult(int type) const;
  t3Dpoint OriginalMount(tSetupMount mount) const;
  t3Dpoint CurrentMount(tSetupMount mount) const;
  t3Dpoint LowerNormal() const;  // N0, from the lower foot to B
  t3Dpoint UpperNormal() const;  // N1, from the upper foot to E
  bool FiveLink() const { return Record.FiveLink_Type; }

private:
  // The actions without their one box (setup_messages.h).
  void ActivateNow();
  void ShowSetupValuesNow();
  bool ShimCommandNow(const tShimCommand& command);
  bool TargetCommandNow(const tTargetCommand& command);
  void RefitByAxis(tSetupMount mount, int axis);
  bool WriteSetupIntoRecord();
  void VaryForTarget(int type, double x);
  void MarkTarget(int type);
};
