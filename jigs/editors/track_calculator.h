#pragma once
// The track calculator of one side: the track at ground (contact patch to contact patch)
// and at hub height, and the toe in degrees and as a length over the toe span. It works on
// values copied from a geometry record and writes nothing back: the user reads the results.
// A value the calculator refuses (a zero toe span or half track at ground, which the toe
// conversion and the drawing scale divide by) leaves every value as it was.

#include <string>

#include "core/point3d.h"

namespace platform {
class Canvas;
}
struct TSuspensionGeometryRecord;

struct tTrackCalculator {
  double TrackGround = 0.0, HalfTrackGround = 0.0;
  double TrackHub = 0.0, HalfTrackHub = 0.0;
  double TireDiameter = 0.0, WheelOffset = 0.0, RimWidth = 0.0;
  t3Dpoint H, K;  // hub centre and hub extension of the last hub computation
  double Camber = 0.0, Toe = 0.0;  // degrees
  double ToeInches = 0.0, ToeSpan = 0.0;
  bool RightSide = true;
  int SideSign = 1;
  bool Metric = false;
};

// The edits of the calculator, in the order of its form.
enum class tTrackEdit { TrackGround, HalfTrackGround, TrackHub, HalfTrackHub, Camber, ToeDegree, ToeInch, ToeSpan };

// Copies the side's values from the record and computes the hub track and the toe length.
void LoadSideValues(tTrackCalculator& calc, const TSuspensionGeometryRecord& record, bool rightSide);

void ComputeHubFromGround(tTrackCalculator& calc);
// The ground track from the hub track as entered, with the shift the hub had over the
// ground at the ground track before the entry.
void ComputeGroundFromHub(tTrackCalculator& calc);
void ComputeToeInches(tTrackCalculator& calc);
void ComputeToeDegrees(tTrackCalculator& calc);

// A value typed into an edit: false, with nothing stored, when the calculator cannot take it.
bool StoreTrackValue(tTrackCalculator& calc, tTrackEdit edit, double value);
// Leaving an edit: the conversions that follow from its value.
void LeaveTrackEdit(tTrackCalculator& calc, tTrackEdit edit);
// A typed text: false for a non-number or a refused value, nothing changed.
bool EnterTrackText(tTrackCalculator& calc, tTrackEdit edit, const std::string& text);

double TrackValue(const tTrackCalculator& calc, tTrackEdit edit);
// The value as an edit shows it (three decimals, no leading blanks).
std::string TrackShown(const tTrackCalculator& calc, tTrackEdit edit);

// The rear view (track) and the plan view (toe) of the side, the left side mirrored.
void DrawRearView(const tTrackCalculator& calc, platform::Canvas& canvas);
void DrawPlanView(const tTrackCalculator& calc, platform::Canvas& canvas);
