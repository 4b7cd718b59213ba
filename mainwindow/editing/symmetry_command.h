#pragma once
// Build > "Create Symmetry ": checks whether the edited file's right and left sides agree
// and, when they do, marks it symmetric, lets the edit panel edit both sides and computes
// the open files again. It never copies one side onto the other.

class tMainWindowHooks;

void BuildSymmetryClick(tMainWindowHooks& hooks);
