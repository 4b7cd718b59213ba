#pragma once
// The part builders behind the control dialog's preview (control_dialog_preview.h): one
// recipe per pick, each appending the picked part's panels and lines to the preview's
// store and naming what it built, or why it built nothing, in the caption.

#include <string>
#include <string_view>

#include "mainwindow/controls/control_dialog_preview.h"

struct t3Dpart;

// Runs the recipe of the pick; false when no recipe knows the pick. A recipe whose item
// is not at its level draws nothing and leaves the caption empty.
bool BuildPreviewPart(const tPreviewSources& sources, int pick, bool right, bool left, t3DsurfaceDraw& store,
                      std::string& caption);

// The part of the current file's model by the name the model gives it; none when the
// record has no model or the model did not build the part.
const t3Dpart* PreviewModelPart(const TSuspensionGeometryRecord* g, std::string_view name);

// The colour value of a colour number, as the solid shapes take colours.
std::int32_t PreviewColour(int number);
