/*
 * Runs the font dialog and passes the chosen font to a control, translating it for paint boxes,
 * which draw with their own canvas font.
 */
#include "mainwindow/utility/forms/utility_fonts.h"

#include <QFontDialog>

#include "core/forms/paint_box.h"
#include "platform/qt/modal.h"

bool ChooseFont(QWidget* parent, const QFont& start, QFont& chosen) {
  QFontDialog dialog(start, parent);
  dialog.setObjectName("FontDialog1");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // On cancel, chosen keeps what the caller had in it.
  if (platform::ShowModal(dialog) != QDialog::Accepted) return false;
  chosen = dialog.currentFont();
  return true;
}

platform::Font CanvasFontOf(const QFont& font, platform::Font canvasFont) {
  canvasFont.name = font.family().toStdString();
  // Qt gives -1 for a font sized in pixels; the canvas then keeps its former size.
  if (font.pointSize() > 0) canvasFont.size = font.pointSize();
  canvasFont.bold = font.bold();
  canvasFont.italic = font.italic();
  return canvasFont;
}

void GiveFont(QWidget& control, const QFont& font) {
  control.setFont(font);
  if (auto* box = qobject_cast<TPaintBox*>(&control)) box->CanvasFont = CanvasFontOf(font, box->CanvasFont);
}
