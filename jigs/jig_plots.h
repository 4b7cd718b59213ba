#pragma once
// The jig plots of the jig panel: an arm's initial against its revised points (body
// views beside a magnified jig view), and the body or jig points of any link part
// with its links drawn by part type. Both draw on the given canvas only; a jig whose
// points span 0.001 or less draws nothing.

#include <string>

#include "geometry/jig_records.h"
#include "platform/canvas.h"

struct tJigAarmPlot {
  int View = 0;  // magnified view: 0 plan, 1 rear
  double ScalePercent = 100.0;
  bool Reverse = false;
  bool FlipMag = false;  // the magnified view's vertical direction reversed
  bool ShowAux = false;  // attached auxiliary points too
};
void DrawJigAarmPlot(const tJigAarmData& jig, const std::string& name, const tJigAarmPlot& plot, int Width,
                     int Height, platform::Canvas& canvas);

// Part types of DrawJigBasePlot.
enum class tJigPartType { RearAxle = 0, DragLink = 1, CrossTie = 2, PushPullRod = 3, BellCrank = 4, PitmanArm = 5 };
struct tJigBasePlot {
  bool Body = false;  // body points, else jig points
  int Side = 0;       // 0 chassis, 1 right, 2 left (body points of the left side drawn on the right)
  tJigPartType PartType = tJigPartType::RearAxle;
  double ScalePercent = 100.0;
};
void DrawJigBasePlot(const tJigAarmData& jig, const std::string& name, const tJigBasePlot& plot, int Width,
                     int Height, platform::Canvas& canvas);
