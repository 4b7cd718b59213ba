#pragma once
// Files > "&New ...": a new design starts from a template of the chosen suspension type,
// opened as an ordinary front file from the program's folder (the metric template while
// the program works in millimetres); the two solid-axle fronts are built by the program
// itself. The user then saves the new design under a name of its own.

#include <span>

#include "mainwindow/main_window_hooks.h"

struct tNewTemplate {
  const char* Item;      // the menu item of Files > New
  const char* Metric;    // template file in millimetres
  const char* Standard;  // template file in inches
  int Demo = 0;          // a demonstration geometry the program builds instead of a file
};

std::span<const tNewTemplate> NewTemplates();

// Opens the template into the next front slot; false when it was refused or could not be read.
bool OpenNewTemplate(const tNewTemplate& choice, tMainWindowHooks& hooks);
