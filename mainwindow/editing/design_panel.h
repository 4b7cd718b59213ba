#pragma once
// The design panel of the edit panel: which of its lines a design shows, the values it
// computes from the current file's points (steering axis, track, arm lengths and the
// quantities of the design in progress), the typed targets, Implement and Cancel, and
// the start of a design from the Design and Build menus. Everything works on the
// current file; without one the edit guard says why and nothing changes. A design
// that is declined or cannot reach its target leaves the file as it was.

#include <span>

#include "mainwindow/state/main_window_hooks.h"

// Shows and hides the panel's captions, boxes, spin buttons and start values for
// DesignNumber; an unknown number is reported and changes nothing.
void PrepareDesignPanel();
// Computes and writes the panel's values for the current file and edit side.
void UpdateDesignPanel();
// Starts design `designNumber` on the current file: edit number `editNumber`, slider
// `sliderNumber`, the panel filled with the design's start values. False (nothing
// started) when no file is open. The suspension is the command's to check (below).
bool StartDesign(int designNumber, int sliderNumber, int editNumber, tMainWindowHooks& hooks);

// The suspensions a design suits. A double A-arm is neither a solid rear axle, nor a
// MacPherson strut, nor five-link; the halfshaft design needs an independent suspension
// with halfshafts.
enum class tDesignSuits { DoubleAArm, DoubleAArmOrStrut, Halfshaft, SolidRearAxle, Any };
// Whether the current file suits; otherwise says `refusal` (or, with no file open, what
// the edit guard says) and changes nothing.
bool CurrentFileSuits(tDesignSuits suits, const char* refusal);

// A design of the Design menu or a build target of the Build menu: its menu item, the
// design it starts with its slider and the edit part the panel shows, the suspensions it
// suits and what it says to any other.
struct tDesignCommand {
  const char* Item;
  int Design, Slider, Edit;
  tDesignSuits Suits;
  const char* Refusal;  // nullptr for a build target, which suits every suspension
};
std::span<const tDesignCommand> DesignCommands();
// What Total suspension Design says to a file that is not a double A-arm.
inline constexpr const char* kTotalDesignRefusal = "RazOvuva  Design only works with Double A-Arm suspensions.";
// The command's design started on the current file when the file suits it.
bool RunDesignCommand(const tDesignCommand& command, tMainWindowHooks& hooks);

// Whether the box of line k holds a wheel's camber in the design in progress.
bool DesignLineHoldsCamber(int k);
// Design1EditChange .. Design6EditChange: the typed text of line k.
void DesignEditChange(int k);
// Design1UpDownClick .. Design6UpDownClick: up adds the row step, down subtracts it.
void DesignUpDownClick(int k, bool up);
void ImplementButtonClick(tMainWindowHooks& hooks);
void CancelDesignButtonClick(tMainWindowHooks& hooks);

// Rebuilds the edit panel with the change handlers off, as a design's own rebuild.
void RefreshEditPanelQuietly(tMainWindowHooks& hooks);
