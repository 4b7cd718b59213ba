#pragma once
// The analysis window's menu commands that change state by a choice of the user: the
// feature, compare and shown files and their X-axis alignment, what the plot is graphed
// by, the sieve, the explicit X range, the feature variable's marker and out-of-range
// drawing, its vertical zoom, the data box's rows and the viewing angle. Each changes
// state only and answers whether the window has anything to draw again; a cancelled
// question changes nothing (the explicit range, once switched on, stays on).

#include <cstdint>
#include <string>

// ---- files ----
// False for a number outside the attached files.
bool SelectFeatureFile(std::int32_t k);
// The feature file changed without the view mapped into the files yet (the caller sets
// the view); no lap is shown any more. A file without the variable the plot is graphed
// by is graphed by time, so that its curves are drawn; a feature variable it lacks gives
// way to its first channel.
bool MakeFeatureFile(std::int32_t k);
bool SelectCompareFile(std::int32_t k);
bool ToggleFileSelection(std::int32_t k);
// 0 clears every file's adjustment; 1 to n asks the file's (the feature file only after
// the user confirms).
bool AdjustFileAlignment(std::int32_t k);

// ---- the horizontal axis ----
// Points (-2), time (-1) or the distance (0), as the View and X-axis menus choose them:
// points and time switch the explicit range off.
void GraphByAxis(std::int32_t code);
// A variable on the horizontal axis, its value range offered as the explicit range when
// it turns back; false (nothing done) for a variable that does not exist.
bool GraphByVariable(std::int32_t n);
// The variable that is the feature file's channel `element` (its k-th channel), -1 for
// none: the View menu graphs by the feature file's own channels, whatever the other files
// hold.
std::int32_t FeatureFileChannel(std::int32_t element);
void SetSieveVariable(std::int32_t v);
bool SetSieveSign(std::int32_t sign);  // false when the sign is already that
bool AskSieveValue();
// The explicit range switched on, then its end asked.
bool AskExplicitMinimum();
bool AskExplicitMaximum();
bool ExplicitRangeOff();          // false when it was off
bool ExplicitCurrentRange();      // the X variable's extremes in the feature file
void ToggleMatchPoints();
bool AskXaxisDescription();

// ---- the feature variable ----
// The marker line at a value the user gives, thin (style 1) or wide (2).
bool AskMarkerValue(std::int32_t style);
bool MarkerNone();
bool SetOutOfRange(std::int32_t flag);
// The feature variable's own vertical limits: one end asked, or the limits switched on
// (custom) or off (autoscale).
bool AskCustomMinimum();
bool AskCustomMaximum();
bool UseCustomLimits(bool on);
// The feature variable's limits centred on its value at the cursor, the span doubled
// (-1), kept (0), halved (1), quartered (2) or an eighth (3).
bool ZoomVertical(std::int32_t code);

// ---- the data box ----
// The variable of a row of the data box at a height y (the box's scroll added); -1 when
// the row names no variable.
std::int32_t DataBoxVariableAt(int y, int lineHeight);

// ---- the viewing angle ----
// Asks the angle and writes the channel named "Viewing" of every attached file from its
// first two channels. Nothing with fewer than eleven variables.
bool SetViewingAngle();
// The channel "Viewing" := cos(angle) x channel 0 - sin(angle) x channel 1 in every file
// that has it; the files without it are said once.
void ProcessViewingAngle();
// The master variable named "Viewing"; -1 without one.
std::int32_t ViewingVariable();
