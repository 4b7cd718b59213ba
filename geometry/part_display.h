#pragma once
// How the views show each kind of part: not at all, as lines, as a 2-D sketch or as a
// 3-D solid model, and in which colour number; the switch that draws every part
// whatever its setting; and the colour number behind part and point labels.
// Owner: the main window and the geometry control dialogs set them; model code only
// reads them. Reset() gives the start: every kind shown as lines in black, draw-all
// off, labels on white (colour number 0).

#include <array>
#include <cstddef>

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
};

struct tPartDisplayOptions {
  std::array<tPartDisplay, kPartKindCount> Kinds{};
  // Set by the main window while it solves and redraws in edit mode.
  bool DrawAll = false;
  int LabelBackColor = 0;

  tPartDisplay& operator[](tPartKind kind) { return Kinds[static_cast<std::size_t>(kind)]; }
  const tPartDisplay& operator[](tPartKind kind) const { return Kinds[static_cast<std::size_t>(kind)]; }
  void Reset() { *this = tPartDisplayOptions{}; }
};

extern tPartDisplayOptions PartDisplayOptions;
