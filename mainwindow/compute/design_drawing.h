#pragma once
// The open front files drawn at their design positions in a rear view, scaled to fit
// the canvas: each file in its own colour, its pickup points as small crosses joined
// by the links they share. This stands in for the solved drawing until the files can
// solve themselves; it only reads the files.

namespace platform {
class Canvas;
}

void DrawOpenFilesAtDesignPosition(platform::Canvas& canvas);
