#pragma once
// What the fixture screen shows and keeps besides the fixture values themselves
// (MainWindowState.Fixture): whether the fixture was built for both sides, the texts
// and colours of the fixture panel's boxes and of the fixture edit panel's nine point
// boxes, and the side caption. The routines write here and the window copies it onto
// its controls, so every handler can be driven and checked without a window.
// `Computation` is the fixture computation the routines call; a test may put a
// recorder in its place, and Reset() puts the real one back.

#include <array>
#include <string>

#include "jigs/fixture_computation.h"

// The boxes of the fixture panel that hold a real, in the panel's order.
enum class tFixtureBox { HalfTrack, Offset, Spacer, Camber, Toe, Lbj, Caster };
inline constexpr int kFixtureBoxes = 7;

// A box's text and whether it last read as a number (white) or not (red).
struct tFixtureBoxText {
  std::string Text;
  bool Valid = true;
};

using tFixtureComputation = void (*)(TSuspensionGeometryRecord& Rec, int SideX, bool OriginalCall,
                                     const tFixtureSettings& settings, double& CasterValue, bool ImplementFix,
                                     bool DrawReport, int AreaHeight, int AreaWidth, platform::Canvas& canvas,
                                     const std::string& Caller);

struct tFixturePanelState {
  bool Symmetric = false;  // built for both sides: every redraw copies the right side onto the left
  std::array<tFixtureBoxText, kFixtureBoxes> Boxes{};
  tFixtureBoxText Rotate;  // the rotation choice's box
  int RotateItem = 0;      // the choice box's item; kept when the typed choice is not one of its six
  // The fixture edit panel: E, B and S (rows 1 to 3), X, Y and Z each.
  std::array<tFixtureBoxText, 9> Points{};
  std::string SideLabel;
  std::string RedoCaption = "Re&do";
  tFixtureComputation Computation = &Edit_Fixture_Data;

  tFixtureBoxText& Box(tFixtureBox box) { return Boxes[static_cast<std::size_t>(box)]; }
  tFixtureBoxText& Point(int row, int axis) { return Points[static_cast<std::size_t>(3 * (row - 1) + axis)]; }
  void Reset() { *this = tFixturePanelState{}; }
};

extern tFixturePanelState FixturePanelState;
