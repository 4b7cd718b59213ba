#pragma once
// The colours the program gives a control itself, always with their partner: a background
// it paints (the white of a box taken, the red of one refused, the yellow of one pending)
// comes with the text colour that reads on it, and a text colour it chooses (the red of a
// warning, the blue of a result) is kept readable on the background the control stands on,
// whatever palette the desktop gives (a dark one, white on black). A colour set by hand
// beside the desktop's own partner is how a box ends white digits on white.
//
//   platform::PaintBackground(*box, refused ? Qt::red : Qt::white);   // a box: its base
//   platform::PaintBackground(*panel, Qt::yellow, QPalette::Window);  // a label or panel
//   platform::PaintText(*warning, Qt::red);                            // on the form's own
//
// Readable means a contrast of at least kReadableContrast between the two colours, by their
// relative luminance (1 for a colour on itself, 21 for black on white).

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace platform {

inline constexpr double kReadableContrast = 4.5;

// The luminance a person sees of a colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);
// The contrast between two colours, 1 to 21, either way round.
double Contrast(const QColor& a, const QColor& b);
// Black or white, whichever stands out more on the background.
QColor TextColourOn(const QColor& background);
// The colour itself where it reads on the background; otherwise the nearest shade of it
// (toward black on a light background, toward white on a dark one) that does.
QColor ReadableShade(const QColor& text, const QColor& background);

// Paints the control's background role (Base for a box, a list or a grid, Window for a
// filled label or panel, Button for a button) in `background` and its text role beside it
// in the colour that reads on it, in every colour group (a disabled control's text a grey
// that still reads). A Window background is filled.
void PaintBackground(QWidget& control, const QColor& background, QPalette::ColorRole role = QPalette::Base);
// Gives both colours of that role back to the palette.
void ClearBackground(QWidget& control, QPalette::ColorRole role = QPalette::Base);
// The text role that belongs to a background role (Text for Base, WindowText for Window,
// ButtonText for Button).
QPalette::ColorRole TextRoleOf(QPalette::ColorRole background);

// The same for a control its style sheet colours: "background-color: …; color: …;".
QString BackgroundStyle(const QColor& background);

// Writes the control's text in `text`, or the shade of it that reads on the background the
// control stands on, kept so when the desktop's palette changes.
void PaintText(QWidget& control, const QColor& text);
// The control's text in the palette's colour again.
void ClearText(QWidget& control);

}  // namespace platform
