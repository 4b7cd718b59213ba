/*
 * Holds the one set of assemble choices, into which each setter writes its item index exactly as
 * given, leaving the other groups alone.
 */
#include "mainwindow/assemble_choices.h"

#include "platform/program_state.h"

tAssembleChoices AssembleChoices;
// The variable exists so that the registration runs during static initialisation; the callback
// puts all ten fields back to item 0.
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { AssembleChoices.Reset(); });

void SetAssembleUpper(int item) { AssembleChoices.Upper = item; }
void SetAssembleLower(int item) { AssembleChoices.Lower = item; }
void SetAssembleTierod(int item) { AssembleChoices.Tierod = item; }
void SetAssembleMac(int item) { AssembleChoices.Mac = item; }
void SetAssembleUpperLeft(int item) { AssembleChoices.UpperLeft = item; }
void SetAssembleLowerLeft(int item) { AssembleChoices.LowerLeft = item; }
void SetAssembleUpperRight(int item) { AssembleChoices.UpperRight = item; }
void SetAssembleLowerRight(int item) { AssembleChoices.LowerRight = item; }
void SetAssemblePanhard(int item) { AssembleChoices.Panhard = item; }
void SetAssembleRearSteer(int item) { AssembleChoices.RearSteer = item; }
