#include "tables/reports/forms/report_picture_print.h"

#include <QPainter>
#include <QPrinter>
#include <string>

#include "core/forms/printed_page.h"
#include "platform/qt/painter_canvas.h"

void PrintPicture(QWidget* parent, const platform::Font& font, const tPictureDrawing& draw) {
  // The pictures place their texts and marks in the screen's pixels, a few apart: the page
  // takes the screen's resolution, so that it holds the picture as the screen shows it
  // (at the printer's own, those few pixels are a hair and the texts stand on each other).
  QPrinter printer(QPrinter::ScreenResolution);
  QPainter painter;
  // A printer or file that refuses the page is said with its name and why.
  if (!BeginPrintedPage(printer, parent, painter)) return;
  const QRect page = painter.viewport();
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  canvas.font = font;
  // The drawing leaves room at the page's foot for the line that names its size, and keeps
  // within its frame: it is handed a canvas of the frame's size, clipped there, so a line
  // aimed at a far centre ends at the frame and not at the paper's edge.
  const int th = canvas.TextHeight("X");
  const int Wd = page.width(), Hd = page.height() - 2 * th - 10;
  {
    platform::PainterCanvas frame(painter, Wd, Hd);
    frame.font = font;
    painter.save();
    painter.setClipRect(0, 0, Wd, Hd);
    draw(frame, Wd, Hd);
    painter.restore();
  }
  canvas.font.color = platform::colors::Black;
  canvas.TextOut(10, Hd + 10,
                 "This plot produced with Width " + std::to_string(Wd) + " and height " + std::to_string(Hd) +
                     "  text height is " + std::to_string(th));
  EndPrinting(printer, painter);
}
