#pragma once
// How the views show each kind of part: not at all, as lines, as a 2-D sketch or as a
// 3-D solid model, and in which colour number; the switch that draws every part
// whatever its setting; and the colour numbers behind part and point labels.
// Owner: the main window and the geometry control dialogs set them (PartDisplayOf the
// display options); model code only reads them. Reset() gives the start: every kind
// shown as lines in black, draw-all off, labels on white (colour number 0), black
// text on a white background.

#include <array>
#include <cstddef>

struct TGeoDisplayOptionsRecord;

enum class tPartKind {
  Chassis, Spring, Shock, DataPot, AntiRollBar, Steering, DragLink, Upright, Kingpin, UpperAarm, LowerAarm,
  Pivot, PushPullRod, RearAxle, TruckArms, PanhardRod, HalfShaft, InstantCentre, TangentCentre, RollCentre,
  SideViewSwingArm, Ackermann, Links
};
inline constexpr std::size_t kPartKindCount = 23;

// The display setting of a part kind.
inline constexpr int kPartNotShown = 0;
inline constexpr int kPartLinesOnly = 1;
inline constexpr int kPart2dSketch = 2;
inline constexpr int kPart3dSolidModel = 3;

struct tPartDisplay {
  int Setting = kPartLinesOnly;
  int Color = 15;  // colour number
  friend bool operator==(const tPartDisplay&, const tPartDisplay&) = default;
};

struct tPartDisplayOptions {
  std::array<tPartDisplay, kPartKindCount> Kinds{};
  // Set by the main window while it solves and redraws in edit mode.
  bool DrawAll = false;
  int LabelBackColor = 0;
  // The drawings' background and text colour numbers: a line never takes the colour of
  // the background it is drawn on, it takes the text colour instead.
  int BackColor = 0, ForeColor = 15;

  tPartDisplay& operator[](tPartKind kind) { return Kinds[static_cast<std::size_t>(kind)]; }
  const tPartDisplay& operator[](tPartKind kind) const { return Kinds[static_cast<std::size_t>(kind)]; }
  int Visible(int color) const { return color == BackColor ? ForeColor : color; }
  void Reset() { *this = tPartDisplayOptions{}; }
  friend bool operator==(const tPartDisplayOptions&, const tPartDisplayOptions&) = default;
};

extern tPartDisplayOptions PartDisplayOptions;

// The part display the display options ask for (the draw-all switch stays off). A part
// the options hide is not shown; one shown as lines is drawn as lines; one shown as a
// 2-D sketch or a 3-D solid model is left to the sketch or the solid model while they
// draw it, and drawn as lines while nothing else would show it (the sketch off, the
// solid model's set not built), so that a part the user shows never disappears.
tPartDisplayOptions PartDisplayOf(const TGeoDisplayOptionsRecord& o);
