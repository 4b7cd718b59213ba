#pragma once
// The load-transfer explanation over the sketch of one axle: step by step, the lateral
// force at the mass centre, its split between the tyres, the load transfer, the
// jacking forces, the roll moments of the lateral forces and of the spring-and-bar
// loads, and the net roll moment, as force arrows and moment symbols drawn through the
// vehicle assembly, with a caption line at the bottom of the first view box. Every
// redraw recomputes everything from the solved position; the step and the lateral
// acceleration are the main window's (VehicleDynamics).
//
// A quantity that cannot be had (a jacking entry, jacking height or spring-and-bar load
// not computed, tyres at one lateral place) is not drawn: its caption shows the -99 marker, or no value
// for the load transfer.

#include <string>

#include "core/point3d.h"
#include "platform/canvas.h"

struct TSuspensionGeometryRecord;
struct tSolvedPositionValues;
struct t3Dbody;
struct t3Dvalues;

struct tLoadTransferInput {
  const TSuspensionGeometryRecord& Record;
  const tSolvedPositionValues& Solved;  // the spring-and-bar loads: what spring and bar put on each wheel
  const t3Dvalues* Values = nullptr;    // the model's values store, for the "Jack-In" entries
};

// The quantities of the explanation. -99 marks one that could not be had.
struct tLoadTransfer {
  t3Dpoint M, ContactRight, ContactLeft, SpringRight, SpringLeft, A, B;
  double LateralForce = 0.0;               // W x Ay
  double ForceRight = 0.0, ForceLeft = 0.0;  // F_R, F_L
  bool HaveLoadTransfer = false;
  double LoadTransfer = 0.0;                // LT
  double JackingRight = 0.0, JackingLeft = 0.0;  // J_R, J_L
  double MomentRight = 0.0, MomentLeft = 0.0;    // M_R, M_L
  double LoadRight = 0.0, LoadLeft = 0.0;        // L_R, L_L
  double SpringMomentRight = 0.0, SpringMomentLeft = 0.0;  // S_R, S_L
  double NetRoll = 0.0;                     // N
};

tLoadTransfer ComputeLoadTransfer(const tLoadTransferInput& input);
// The caption of step k: that of the last step up to k that sets one; empty at step 0.
std::string ExplanationCaption(const tLoadTransfer& q, int step);

// Draws the overlay when the explanation is on.
void DrawLoadTransferExplanation(const tLoadTransferInput& input, t3Dbody& vehicle, platform::Canvas& canvas);
