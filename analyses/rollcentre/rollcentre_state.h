#pragma once
// What the roll-centre dialogs keep between their openings, one member per dialog. Owner:
// the dialogs of this area; every member starts at its reset value when the program starts.

struct tFourBarTheoryKept {
  // The trial lengths of the upper A-arms; each opening starts them at the arms' static
  // lengths, which the edits show.
  double DesiredUpperLengthLeft = 0.0, DesiredUpperLengthRight = 0.0;
};

struct tRollCentreState {
  tFourBarTheoryKept FourBarTheory;

  void Reset() { *this = tRollCentreState{}; }
};

extern tRollCentreState RollCentreState;
