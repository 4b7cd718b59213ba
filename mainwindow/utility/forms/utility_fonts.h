#pragma once
// The Qt side of the Utility menu's font items: the font dialog they open and handing a
// chosen font to a control, where a paint box also draws its texts in it.

#include <QFont>

#include "platform/canvas.h"

class QWidget;

// The font dialog ("FontDialog1") started from `start`: true, with `chosen`, when accepted.
bool ChooseFont(QWidget* parent, const QFont& start, QFont& chosen);
// The font as a paint box's canvas draws with it (its colour stays the canvas's).
platform::Font CanvasFontOf(const QFont& font, platform::Font canvasFont);
// Gives the control the font; a paint box also takes it for its drawings.
void GiveFont(QWidget& control, const QFont& font);
