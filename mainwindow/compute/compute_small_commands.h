#pragma once
// Two small commands of the Compute menu: the pitch angle asked as one value, and the
// census of the main window's paint boxes, a developer's look at where each box stands.

#include <span>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Compute > "Pitch angle ...": the keyboard pitch asked for and, when confirmed, shown
// in the keyboard panel and drawn.
void ComputePitchAngle(tMainWindowHooks& hooks);

// Where one paint box stands, as the census writes it.
struct tPaintBoxPlace {
  const char* label;  // written before the place, padded as the census lines are
  bool visible = false;
  int left = 0, top = 0, width = 0, height = 0;
};

// Compute > "Dax Paint Boxes": one message per part, each box on its own line.
void ShowPaintBoxCensus(std::span<const tPaintBoxPlace> partOne, std::span<const tPaintBoxPlace> partTwo);
