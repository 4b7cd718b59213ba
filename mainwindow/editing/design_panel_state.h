#pragma once
// What the design panel of the edit panel shows: eight caption lines, six value boxes
// with their spin buttons and start-value labels, the Implement and Cancel buttons,
// the design slider's controls, and the six design values typed or computed for the
// design in progress. The model routines write here and the window copies it onto its
// controls. Reset() gives the program's start: nothing shown, every value zero.

#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/editing/edit_panel_state.h"

inline constexpr int kDesignLines = 8, kDesignValueLines = 6;

struct tDesignPanelValues {
  bool PanelShown = false;
  // Index 1 to 8 (labels) or 1 to 6 (boxes, spin buttons, start values); 0 unused.
  std::array<std::string, kDesignLines + 1> Label{};
  std::array<bool, kDesignLines + 1> LabelShown{};
  std::array<std::string, kDesignValueLines + 1> EditText{}, OrigText{};
  std::array<bool, kDesignValueLines + 1> EditShown{}, UpDownShown{}, OrigShown{};
  std::array<tBoxColor, kDesignValueLines + 1> EditColor{};
  bool ImplementShown = false, CancelShown = false;
  // DesignValue1 to 6 and their values when the design was chosen.
  std::array<double, kDesignValueLines + 1> DesignValue{}, DesignStartValue{};
  // The point the build designs turn the upright about, -1 until a Build item chose it.
  std::int32_t DesignRotationPoint = -1;
  // The slider: its caption, value and scale texts, their colours, the timing line.
  bool SliderControlsShown = false;
  std::string SliderCaption, SliderText, ScaleText = " 10.0", TimingText;
  tBoxColor SliderColor = tBoxColor::White, ScaleColor = tBoxColor::White;
  std::int32_t ScrollPosition = 0;  // -100 to 100
};

class tDesignPanelState : public tDesignPanelValues {
public:
  tDesignPanelState() { Reset(); }
  void Reset() { static_cast<tDesignPanelValues&>(*this) = tDesignPanelValues{}; }
};

extern tDesignPanelState DesignPanelState;
