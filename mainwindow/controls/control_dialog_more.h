#pragma once
// The choices of the geometry control dialog that neither option string carries (the
// values shown at all, the text colour, the rim's style, the force vectors and load,
// the solid model's side, strip and highlighted parts, the point letters, the sweeps of
// the iteration command and the drawings' font), kept between runs under a settings key
// of their own in the same "|key=value" items. The two option strings stay as older
// programs wrote and read them.
//
// Decoding changes only what its items name: the working copy, the sweeps and the font
// it is given, and the solid model's switches in the program's options (they have no
// working copy). An item that cannot be read changes nothing and goes into the report.

#include <optional>
#include <string>

#include "geometry/display_option_strings.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/canvas.h"

struct tMoreOptions {
  tDisplayOptionSet& Working;
  tIterationSettings& Sweeps;
  std::optional<platform::Font>& Font;  // none: the drawings keep the font they were made with
};

std::string EncodeMoreOptions(const tMoreOptions& more);
// False (and nothing changed) when the text holds no "|".
bool DecodeMoreOptions(const std::string& text, const tMoreOptions& more, tOptionStringReport& report);
