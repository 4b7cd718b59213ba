#pragma once
// What the roll-centre dialogs keep between their openings, one member per dialog. Owner:
// the dialogs of this area; every member starts at its reset value when the program starts.

struct tFourBarTheoryKept {
  // The trial lengths of the upper A-arms; each opening starts them at the arms' static
  // lengths, which the edits show.
  double DesiredUpperLengthLeft = 0.0, DesiredUpperLengthRight = 0.0;
};

struct tOverlayKept {
  // The solid-model overlay's view: a multi-link strut, which has no view of its own,
  // opens on the view the overlay last showed.
  double Elevation = 0.0, Rotation = 0.0;
};

struct tRollCentreState {
  tFourBarTheoryKept FourBarTheory;
  tOverlayKept Overlay;

  void Reset() { *this = tRollCentreState{}; }
};

extern tRollCentreState RollCentreState;
