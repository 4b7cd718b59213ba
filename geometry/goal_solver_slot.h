#pragma once
// Placeholder for the goal solvers (tDifferenceMatrix) that the geometry record
// embeds for the kinematic solver: replaced by the solver type itself once it is
// available. The loaded-file object and the geometry file never touch these slots.

struct tGoalSolverSlot {
  friend bool operator==(const tGoalSolverSlot&, const tGoalSolverSlot&) = default;
};
