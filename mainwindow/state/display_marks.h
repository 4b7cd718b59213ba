#pragma once
// The display marks of every open front file, switched together: the roll-centre mark,
// the instant-centre trace and the trace of one point. Without a current file nothing
// is marked; the roll-centre setting is kept all the same, so that files opened later
// are marked when the control dialogs next apply it.

// Sets `DudiRcOn` and marks each file's roll centre at its current position.
void DudiRcAllFiles();
// Starts each file's instant-centre trace of kind 1 to 4; 0 or less turns it off.
void SetTraceAllFiles(int traceKind);
// Starts each file's trace of point `point`; 0 or less turns it off.
void SetPointTraceAllFiles(int point);
