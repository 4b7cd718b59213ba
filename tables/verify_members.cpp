// The sections that follow a double A-arm car's corners: the drag-link solver, the T-bar or
// swaybar, the bell cranks, the monoshock, the Watt's note and the external solution,
// each when the car has it.

#include "geometry/geometry_record.h"
#include "tables/verify_computations.h"

namespace {

// Where a swaybar's drop link or a push rod meets the corner: the part and its local point
// by attachment code (1 upright, 2 upper arm, 3 lower arm, 4 bell-crank pivot, which
// carries no push rod). Each part holds the push rod's point just after the bar's.
struct tAttachment {
  // Null means that the code has no attachment point; callers test it before they read the part.
  const tPartSlot* Part = nullptr;
  int Local = -1;
};

enum class tAttached { DropLink, PushRod };

// Both members share one table because the push rod's point follows the bar's: 16 and 17 on an
// upright, 6 and 7 on an arm. Code 3 for a left push rod thus gives the lower left arm and point
// 7. The result points into the model, so it must not outlive it. Whether Part is null depends on
// code and member alone, never on the side, and the callers rely on that.
tAttachment Attachment(const tKinematicModel& m, int code, bool right, tAttached member) {
  constexpr int kUprightBar = 16, kArmBar = 6;
  const bool pushRod = member == tAttached::PushRod;
  const int next = pushRod ? 1 : 0;
  switch (code) {
    case 1: return {right ? &m.pUprightR : &m.pUprightL, kUprightBar + next};
    case 2: return {right ? &m.pUpperR : &m.pUpperL, kArmBar + next};
    case 3: return {right ? &m.pLowerR : &m.pLowerL, kArmBar + next};
    // The pivot serves the drop link only; a push rod with code 4 gets the same empty result as an
    // unknown code.
    case 4: return pushRod ? tAttachment{} : tAttachment{right ? &m.pPivotR : &m.pPivotL, kArmBar};
    default: return {};
  }
}

}  // namespace

// The order of the calls is the order of the sections in the report. The external solution is
// called without a test here.
void tVerifyComputations::OptionalSections() {
  if (g_.DragLink_Type) DragLinkSolver();
  if (g_.Want_Tbar || g_.Want_Swaybar) AntiRollBar();
  if (g_.Want_Shock_Pivot) BellCrank();
  if (g_.Want_Monoshock) Monoshock();
  if (g_.WattsPivot_Type) Section("Should Verify Watts solver.");
  ExternalSolution();
}

void tVerifyComputations::DragLinkSolver() {
  const tKinematicModel& m = *m_;
  Section("Verify Draglink solver.");
  // The steering arms' own solver: shown for the reader, counted in no maximum.
  const char* pitman[] = {"P  Pitman-Arm Upper      ", "Q  Pitman-Arm Lower      ", "X  Pitman-Arm attach axis",
                          "Y  Pitman-Arm attach axis"};
  // The loop index picks both the label and the local point of the steering part, so the labels
  // must stay in the order of the points: 0 is P, 1 is Q, 2 is X and 3 is Y.
  for (int k = 0; k < 4; ++k) Point(pitman[k], Solved(m.pSteerL, k));
  Check("P-X Pitman axis to axis", Solved(m.pSteerL, 0), Solved(m.pSteerL, 2), 151, 153, {});
  Check("Q-X Pitman axis to axis", Solved(m.pSteerL, 1), Solved(m.pSteerL, 2), 152, 153, {});
  Check("P-Y Pitman axis to axis", Solved(m.pSteerL, 0), Solved(m.pSteerL, 3), 151, 154, {});
  Check("Q-Y Pitman axis to axis", Solved(m.pSteerL, 1), Solved(m.pSteerL, 3), 152, 154, {});
  Empty();
  const char* idler[] = {"P  Idler-Arm Upper       ", "Q  Idler-Arm Lower       ", "X  Idler-Arm attach axis "};
  for (int k = 0; k < 3; ++k) Point(idler[k], Solved(m.pSteerR, k));
  Check("P-X Idler arm to crosstie", Solved(m.pSteerR, 0), Solved(m.pSteerR, 2), 51, 53, {});
  Check("Q-X Idler arm to crosstie", Solved(m.pSteerR, 1), Solved(m.pSteerR, 2), 52, 53, {});
  Empty();
  const tMaybePoint right = TieRodInnerEnd(true), left = TieRodInnerEnd(false);
  Point("T  Steering Tie-rod Right", right);
  Point("T* Steering Tie-rod Left ", left);
  // The left end comes first in both pairs, solved and defined, so 109 goes with left and 9 with
  // right.
  Check("T-T opposite distance", left, right, 109, 9, {});
  Empty();
}

void tVerifyComputations::AntiRollBar() {
  const tKinematicModel& m = *m_;
  const bool tbar = g_.Want_Tbar;
  Separator();
  Line(tbar ? "Verify T-Bar: Right side" : "Verify Swaybar: Right side");
  // The bell crank and monoshock sections use this same maximum, so each section starts it anew
  // and writes it with MaximumLine before another one begins. One start covers both sides of the
  // bar.
  MaxDistanceError.Start();
  // A T-bar pivots on its mid-point and turns its base ends X with it in roll: its X is the
  // T's own (the chassis keeps only the design place of the bases, where no member ends).
  const auto base = [&](bool right) {
    constexpr int kTbarBaseRight = 5, kTbarBaseLeft = 8;
    // A left point carries the number of its right twin plus 100, here 33 and 133.
    const int n = right ? 33 : 133;
    return tbar ? Solved(m.pTbar, right ? kTbarBaseRight : kTbarBaseLeft) : tMaybePoint(Current(n));
  };
  if (tbar) Line("DoDist3( nXarb=33, nZarb=35 )");
  // Only the X end needs its solved position handed in, since a T-bar's differs from the current
  // point; the two calls after it name their points by number alone.
  DoDist3(33, 35, base(true), Current(35));
  if (tbar) Line("DoDist3( nYarb=34, nZarb=35 )");
  DoDist3(34, 35);
  if (tbar) Line("DoDist3( nZarb=35, nRarb=36 )");
  DoDist3(35, 36);
  Line("Left side:");
  DoDist3(133, 135, base(false), Current(135));
  DoDist3(134, 135);
  DoDist3(135, 136);

  // A T-bar is one part with both blades, at local points 2 and 3. A swaybar has a part for each
  // side, and each holds its blade at local point 2.
  const tMaybePoint bladeR = tbar ? Solved(m.pTbar, 2) : Solved(m.pAntirollR, 2);
  const tMaybePoint bladeL = tbar ? Solved(m.pTbar, 3) : Solved(m.pAntirollL, 2);
  if (tbar) Point("2  T-Bar Blade right     ", bladeR);
  tMaybePoint attachR, attachL;
  // The right side's lookup decides for both sides. If it finds a part, the left lookup with the
  // same code finds one too, with the same local point, so the left part is read without a test of
  // its own.
  if (const tAttachment a = Attachment(m, g_.Attach_Swaybar, true, tAttached::DropLink); a.Part) {
    attachR = Solved(*a.Part, a.Local);
    attachL = Solved(*Attachment(m, g_.Attach_Swaybar, false, tAttached::DropLink).Part, a.Local);
  } else {
    // Both attachment points stay empty in this case. The two blade checks below are still made,
    // with one end missing.
    Line("Attach_Swaybar=" + std::to_string(g_.Attach_Swaybar) + " is not coded.");
  }
  if (tbar) Point("Z  T-Bar Attach right    ", attachR);
  Check("Z-blade to R-attach right", bladeR, attachR, 35, 36, {&MaxDistanceError});
  if (tbar) {
    Empty();
    Point("3  T-Bar Blade left      ", bladeL);
    Point("Z  T-Bar Attach left     ", attachL);
  }
  Check("Z-blade ro R-attach left ", bladeL, attachL, 135, 136, {&MaxDistanceError});
  MaximumLine(MaxDistanceError);
  Empty();
}

void tVerifyComputations::BellCrank() {
  Separator();
  Line("Verify Bell-Crank Pivot: Right side:");
  MaxDistanceError.Start();
  // The first pass takes the right side's numbers as they are, the second adds the offset to reach
  // the left twins. The maximum is started before the loop and so runs over both sides.
  for (const int side : {0, kLeftTwinOffset}) {
    if (side != 0) Line("Left side:");
    DoDist3(29 + side, 31 + side);
    DoDist3(30 + side, 31 + side);
    DoDist3(31 + side, 32 + side);
    // The spring, the shock and the data pot are measured from point 31 only when the car has them
    // and their attachment code puts them on the crank. Code 4 does so for all three, code 5 for
    // the spring as well.
    if (g_.Want_Spring && (g_.Attach_Spring == 4 || g_.Attach_Spring == 5)) DoDist3(31 + side, 28 + side);
    if (g_.MemberUse.Shock && g_.Attach_Shock == 4) DoDist3(31 + side, 62 + side);
    if (g_.Want_Data_Pot && g_.Attach_Poten == 4) DoDist3(31 + side, 64 + side);
  }
  MaximumLine(MaxDistanceError);
  Empty();
}

void tVerifyComputations::Monoshock() {
  const tKinematicModel& m = *m_;
  Separator();
  Line("Verify Monoshock: Right side:");
  MaxDistanceError.Start();
  // Both axis points, 29 and 129, are measured to each push rod point, 31 and then 131, because
  // one rocker carries both rods.
  DoDist3(29, 31);
  DoDist3(129, 31);
  Line("Left side:");
  DoDist3(29, 131);
  DoDist3(129, 131);
  MaximumLine(MaxDistanceError);
  Empty();

  // The maximum of the distances above is already written, so this start lets the checks on the
  // monoshock part report a largest error of their own.
  MaxDistanceError.Start();
  Line("pMonoshock part analysis:");
  const char* labels[] = {"0  P axis Right          ", "1  P axis Left           ", "2  M pushrod Right       ",
                          "3  M pushrod Left        "};
  for (int k = 0; k < 4; ++k) Point(labels[k], Solved(m.pMonoshock, k));
  // a and b are local points of the monoshock part, p and q the numbers of the same two points in
  // the record: 0 is 29, 1 is 129, 2 is 31 and 3 is 131. A new row must keep the two pairs
  // matched.
  const auto rocker = [&](const char* label, int a, int b, int p, int q) {
    Check(label, Solved(m.pMonoshock, a), Solved(m.pMonoshock, b), p, q, {&MaxDistanceError});
  };
  rocker("P-right to P-left", 0, 1, 29, 129);
  rocker("P-right to M-right", 0, 2, 29, 31);
  rocker("P-right to M-right", 1, 2, 129, 31);
  rocker("P-right to M-left", 0, 3, 29, 131);
  rocker("M-right to M-left", 2, 3, 31, 131);
  tMaybePoint rodR, rodL;
  // The drop link's rule holds here too: one test of the right side covers both. Attach_Push_Pull
  // = 4 finds no part for a push rod, so the line about a code that is not coded is written and
  // both rod ends stay empty.
  if (const tAttachment a = Attachment(m, g_.Attach_Push_Pull, true, tAttached::PushRod); a.Part) {
    rodR = Solved(*a.Part, a.Local);
    rodL = Solved(*Attachment(m, g_.Attach_Push_Pull, false, tAttached::PushRod).Part, a.Local);
  } else {
    Line("Attach_Push_Pull=" + std::to_string(g_.Attach_Push_Pull) + " is not coded.");
  }
  Check("M-right to W-right", Solved(m.pMonoshock, 2), rodR, 31, 32, {&MaxDistanceError});
  Check("M-left to W-left", Solved(m.pMonoshock, 3), rodL, 131, 132, {&MaxDistanceError});
  MaximumLine(MaxDistanceError);
  Empty();
}
