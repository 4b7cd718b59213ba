#pragma once
// The program settings that decide how the values store draws its values, read
// together from the state objects that own them (display options, main-window
// options). A snapshot: the drawing reads it once per call.

struct tValueDisplaySettings {
  bool ShowValues = true;      // draw the values at all
  bool ProjectValues = false;  // place by the 3-D projection (else the flat value panel)
  bool SecondValues = false;   // show second values
  int MotionRatio = 0;         // above 0: second values of springs, shocks and the like
  bool ThirdValues = false;
  bool ArrowGlyphs = false;    // decorations as line glyphs instead of characters
  bool Velocity = false;       // motion ratios as velocity ratios ("VR" for "MR")
  int FAP2pct = 0;             // 1: the second value of force-application labels is a percentage
  int FillColor = 0;           // colour numbers
  int TextColor = 15;
};

tValueDisplaySettings ValueDisplaySettings();
