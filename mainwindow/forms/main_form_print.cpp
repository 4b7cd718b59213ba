// Files > "Print Graphic": the main graphic on one printer page, drawn straight onto
// the printer's canvas in the proportions of the screen, with the data graphs beside it
// when the user asks for them (mainwindow/shell/print_layout.h places them, each drawn as
// its own print draws it); Rear > "Print
// Graphic": the rear files on a page of their own; Build > "&Print Fixture": the fixture
// of the edited sides on a page of its own. The special
// characters of the value drawing are on while the page is drawn, whatever the user's
// choice, which comes back afterwards.

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "core/forms/paint_box.h"
#include "core/file_path.h"
#include "core/forms/printed_page.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/shell/print_layout.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"
#include "views/graphic_notes.h"

namespace {

constexpr int kComputeScreen = 4;
constexpr platform::Color kYellow{255, 255, 0};

// The user's "Draw Special CHRs" while a page is printed.
class tSpecialCharactersOn {
public:
  tSpecialCharactersOn() : kept_(MainWindowState.Display.ShowChrs) { MainWindowState.Display.ShowChrs = true; }
  ~tSpecialCharactersOn() { MainWindowState.Display.ShowChrs = kept_; }
  tSpecialCharactersOn(const tSpecialCharactersOn&) = delete;
  tSpecialCharactersOn& operator=(const tSpecialCharactersOn&) = delete;

private:
  bool kept_;
};

// A data graph in its place on the page, drawn as its own print draws it on a page of that
// size: graph n with variable n and its own settings. What reaches past the page's edge
// (the right-hand column of four or six graphs) is cut there.
void DrawPrintedGraph(const tPrintedGraph& graph, const platform::Font& font, QPainter& painter, int pageWidth) {
  const platform::CanvasRect& b = graph.Bounds;
  painter.save();
  painter.translate(b.left, b.top);
  painter.setClipRect(0, 0, std::min(b.Width(), pageWidth - b.left), b.Height());
  platform::PainterCanvas canvas(painter, b.Width(), b.Height());
  canvas.font = font;
  DrawDataGraph(graph.Number, canvas);
  painter.restore();
}

// The printed page writes in the font of the main graphic.
platform::Font PrintedFont(const QWidget& graphic) {
  platform::Font font;
  font.name = graphic.font().family().toStdString();
  font.size = graphic.font().pointSize() > 0 ? graphic.font().pointSize() : 8;
  return font;
}

// The car every print of the session names: the current front file's own name.
std::string PrintedCarName() {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return {};
  const tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  return file.InUse() ? FileNamePart(file.GetFileName()) : std::string();
}

}  // namespace

void TMainForm::ConnectPrintCommands() {
  ConnectCommand("FilesPrintGraphic", &TMainForm::PrintCanvas);
  SetPrintedCarName(&PrintedCarName);
}

void TMainForm::PrintRearGraphic() {
  // Said before the dialog: a page without a rear file would come out blank.
  if (MainWindowState.nRearFiles < 1) {
    platform::ShowMessage("You must OPEN a geometry file before printing Rear Display.");
    return;
  }
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPainter painter;
  if (!BeginPrintedPage(*printer_, this, painter, {PrintJobName("Rear Graphic")})) return;
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  canvas.font = PrintedFont(*PaintBox1);
  PrintRearDisplay(canvas);
  DrawNotes(canvas, page.width(), page.height(), true, PaintBox1->width(), PaintBox1->height());
  EndPrinting(*printer_, painter);
  if (MainWindowState.CurrentForm == kComputeScreen) DisplayRearSuspension(*this);
}

void TMainForm::PrintCanvas() {
  auto& st = MainWindowState;
  const tSpecialCharactersOn specialCharacters;
  const bool withGraphs = st.CurrentDataPanels >= 1 && platform::AskYesNo("Do you want to include Data Graphs?");
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPainter painter;
  if (!BeginPrintedPage(*printer_, this, painter, {PrintJobName("Graphic")})) return;
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const int PW = page.width(), PH = page.height();
  platform::PainterCanvas canvas(painter, PW, PH);
  canvas.font = PrintedFont(*PaintBox1);
  const int T = canvas.TextHeight("X");
  const tPrintPageLayout layout =
      PrintPageLayout(PW, PH, T, withGraphs ? st.CurrentDataPanels : 0, st.Display.DataGraphWidthMode);
  if (layout.Error) platform::ShowMessage(*layout.Error);

  {
    platform::PainterCanvas graphic(painter, layout.GraphicWidth, layout.GraphicHeight);
    graphic.font = canvas.font;
    painter.save();
    painter.setClipRect(0, 0, layout.GraphicWidth, layout.GraphicHeight);
    DrawMainPicture(graphic);
    DrawNotes(graphic, layout.GraphicWidth, layout.GraphicHeight, true, PaintBox1->width(), PaintBox1->height());
    painter.restore();
  }
  for (const tPrintedGraph& graph : layout.Graphs) DrawPrintedGraph(graph, canvas.font, painter, PW);
  for (const platform::CanvasRect& bar : layout.Bars) {
    canvas.pen.color = kYellow;
    canvas.brush = {kYellow, platform::BrushStyle::Solid};
    canvas.Rectangle(bar);
  }
  canvas.pen.color = platform::colors::Black;
  canvas.brush.color = platform::colors::White;
  EndPrinting(*printer_, painter);
  if (st.CurrentForm == kComputeScreen) GEOdisplaySuspension(true, *this);
}

void TMainForm::PrintFixture() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPainter painter;
  if (!BeginPrintedPage(*printer_, this, painter, {PrintJobName("Fixture")})) return;
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  canvas.font = PrintedFont(*PaintBox1);
  DrawFixturePage(canvas, page.width(), page.height());
  EndPrinting(*printer_, painter);
}
