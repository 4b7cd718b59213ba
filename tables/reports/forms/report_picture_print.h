#pragma once
// Printing a report's picture: the print dialog ("PrintDialog1") chooses the printer, the
// picture is drawn on the page in the drawing font with room left at its foot for the
// line that names the size it was drawn at, and the drawing kept inside its frame above
// that line. Nothing is printed when the dialog is cancelled; a printer or file that
// refuses the page is said once, naming it and why.

#include <functional>
#include <QWidget>

#include "platform/canvas.h"

using tPictureDrawing = std::function<void(platform::Canvas& canvas, int width, int height)>;

void PrintPicture(QWidget* parent, const platform::Font& font, const tPictureDrawing& draw);
