#pragma once
// The assemble panels of a jig edit: the front panel (AssembleDoubleAAPanel, edit numbers
// 200 to 209) with the targets a double A-arm or strut corner is assembled to and the
// radio groups that say which parts are given, and the rear-axle panel
// (AssembleRearaxlePanel, 221 to 223). The panels show AssemblePanelState; the jig
// assembly settings (jigs/jig_assembly_settings.h) hold what the user chose. A target
// box is white while its value is a goal of the chosen options, yellow while it is not,
// red while its text is no number (the setting then keeps its last valid value).
// Also the highlight of the edited jig part in the solid model.

#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_hooks.h"

enum class tAssembleBox {
  Camber, Caster, Toesteer, Halftrack, Foreaft, MacX, MacY,  // front
  LeftForeAft, LeftIndex, RightForeAft, RightIndex, LeftLateral, RearSteer,  // rear positions
  UpperLeft, LowerLeft, UpperRight, LowerRight, PanhardLength,              // rear lengths
  Count
};
inline constexpr int kAssembleBoxes = static_cast<int>(tAssembleBox::Count);
// The control name of a box ("AssembleCamberEdit", ...).
const char* AssembleBoxName(tAssembleBox box);

// The radio groups: four front, six rear, in the order of their items below.
enum class tAssembleGroup { Upper, Lower, Tierod, Mac, UpperLeft, LowerLeft, UpperRight, LowerRight, Panhard, RearSteer, Count };
inline constexpr int kAssembleGroups = static_cast<int>(tAssembleGroup::Count);
const char* AssembleGroupName(tAssembleGroup group);

struct tAssembleBoxValue {
  std::string Text;
  tBoxColor Color = tBoxColor::White;
};

struct tAssemblePanelValues {
  std::array<tAssembleBoxValue, kAssembleBoxes> Boxes{};
  // The chosen item of each radio group (the start-up chooses item 0 of each).
  std::array<std::int32_t, kAssembleGroups> Items{};
  std::string HeightLabel;  // "at hub" or "at ground" beside the half-track
  // The assemble paint box asked to be drawn again; the window repaints it.
  int PaintBoxRedraws = 0;
  // The solid-model highlight of the edited jig part.
  std::int32_t SolidDimMode = 0;
  std::string SolidDimPart;  // at most 12 characters
};
struct tAssemblePanelState : tAssemblePanelValues {
  tAssembleBoxValue& Box(tAssembleBox box) { return Boxes[static_cast<std::size_t>(box)]; }
  std::int32_t& Item(tAssembleGroup group) { return Items[static_cast<std::size_t>(group)]; }
  void Reset() { static_cast<tAssemblePanelValues&>(*this) = tAssemblePanelValues{}; }
};
extern tAssemblePanelState AssemblePanelState;

// Whether the front or the rear panel stands in the edit panel now.
bool AssembleDoubleAAPanelShown();
bool AssembleRearaxlePanelShown();

// A jig edit mode of the Parts menu: the edit number first (its missing jigs are made),
// then the edit screen laid out for it and the panel rebuilt, which fills the assemble
// panel of the mode. Says "There are no files Open" without a file; what the steps find
// wrong is said in one box.
void OpenJigEditMode(int n, tMainWindowHooks& hooks);
// Fills the front panel from the settings for the chosen items: targets, their colours by
// what is a goal, the height label and, on a strut, the strut top. Nothing while the
// panel is hidden; without a valid current file the boxes keep what they show.
void UpdateAssembleDoubleAAPanel();
// Fills and colours the rear panel from the rear settings. The box being typed in keeps
// its text (tAssembleBox::Count: none).
void ColorAssemblePanel(tAssembleBox typing = tAssembleBox::Count);
// Asks the window to draw the assemble paint box again.
void DrawAssemblePaintBox();
// With the solid-model highlight on, marks the edited A-arm or upright in the current
// file's solid model.
void DimJigParts();

// A click on a radio group: the item is stored and the panel refreshed.
void AssembleRadioGroupClick(tAssembleGroup group, int item);
// "Cancel" of either assemble panel: the points backed up when the jigs were made are
// offered back (or the cancel confirmed), the jig edit ends and the files are computed
// again as they were before it. A "No" to both questions changes nothing.
void CancelJigChanges(tMainWindowHooks& hooks);
// The user changed the text of a box: a number is stored and marks the jig data changed
// (EditJigMode 2); any other text only turns the box red.
void AssembleEditChange(tAssembleBox box, const std::string& text, tMainWindowHooks& hooks);
