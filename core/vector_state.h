#pragma once
// The upper halves of the processor's wide vector registers, cleared before the solver
// runs. Libraries of the window (the GUI's start-up among them) leave them in use; the
// solver's arithmetic, compiled for the plain instruction set, then runs about three times
// slower on many processors until they are cleared. Clearing them changes no value: the
// lower halves, which the solver uses, are kept.

// Clears them where the processor has them; nothing elsewhere.
void ClearWideVectorState();
