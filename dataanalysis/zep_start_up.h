#pragma once
// The state side of the analysis window's start-up, in the order the window runs it when
// it is shown: the menu level from the caller's option word, the plot records made,
// linked and reset and the settings file read over them, the welcome question, and the
// first horizontal axis from the start mode. The form lays itself out and draws between
// these steps.

// Menu level, points on the horizontal axis, the plot records and the settings. Without
// an attached file it says so and the window stays empty.
void StartAnalysisWindow();
// With ShowWelcome: asks whether to go on showing the welcome and keeps the answer in the
// settings file.
void AskWelcome();
// A start mode of 0 or more becomes the horizontal axis, asked about as a command that
// chose it would ask.
void ApplyStartMode();
// The end of the start-up: the window may draw, and the plot it shows first is the
// default plot.
void FinishAnalysisStartUp();
