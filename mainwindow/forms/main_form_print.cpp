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
#include <optional>
#include <string>
#include <vector>

#include "core/forms/paint_box.h"
#include "core/forms/printed_page.h"
#include "core/forms/printed_text.h"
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
// The smallest size at which the data graphs' texts still read well on paper.
constexpr int kSmallestGraphPointSize = static_cast<int>(kSmallestPrintedPointSize);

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
// size: graph n with variable n and its own settings, in the font the graphs print in.
void DrawPrintedGraph(const tPrintedGraph& graph, const platform::Font& font, QPainter& painter) {
  const platform::CanvasRect& b = graph.Bounds;
  painter.save();
  painter.translate(b.left, b.top);
  painter.setClipRect(0, 0, b.Width(), b.Height());
  platform::PainterCanvas canvas(painter, b.Width(), b.Height());
  canvas.font = font;
  DrawDataGraph(graph.Number, canvas);
  painter.restore();
}

// The graphs whose texts need more than their frame's width at the canvas's font.
std::vector<int> CrampedGraphs(const tPrintPageLayout& layout, platform::Canvas& canvas) {
  std::vector<int> cramped;
  for (const tPrintedGraph& graph : layout.Graphs)
    if (DataGraphTextsWidth(graph.Number, canvas) > graph.Bounds.Width()) cramped.push_back(graph.Number);
  return cramped;
}

// The size the data graphs print at: the page's, or smaller down to the smallest printed
// size, the largest at which every graph's texts stand whole and apart in its frame; none
// when even the smallest is too wide for one of them.
std::optional<int> GraphFontSize(const tPrintPageLayout& layout, platform::Canvas& canvas) {
  const platform::Font page = canvas.font;
  std::optional<int> fitting;
  for (int size = page.size; size >= kSmallestGraphPointSize && !fitting; --size) {
    canvas.font.size = size;
    if (CrampedGraphs(layout, canvas).empty()) fitting = size;
  }
  canvas.font = page;
  return fitting;
}

// The page's graphs beside the graphic at the screen's share of the width; where their
// texts cannot stand whole there even at the smallest size (four or six narrow graphs on a
// page narrower than the screen), at the next wider share that holds them. What no share
// holds prints at the smallest size, cut at its frame, and is said once.
struct tGraphPage {
  tPrintPageLayout Layout;
  platform::Font Font;
};
tGraphPage GraphPage(int pageWidth, int pageHeight, int graphs, platform::Canvas& canvas) {
  const int textHeight = canvas.TextHeight("X");
  int mode = MainWindowState.Display.DataGraphWidthMode;
  tGraphPage page{PrintPageLayout(pageWidth, pageHeight, textHeight, graphs, mode), canvas.font};
  std::optional<int> size = GraphFontSize(page.Layout, canvas);
  while (!size && !page.Layout.Graphs.empty() && mode < 2) {
    page.Layout = PrintPageLayout(pageWidth, pageHeight, textHeight, graphs, ++mode);
    size = GraphFontSize(page.Layout, canvas);
  }
  if (!size && !page.Layout.Graphs.empty()) {
    size = std::min(page.Font.size, kSmallestGraphPointSize);
    canvas.font.size = *size;
    std::string numbers;
    for (const int n : CrampedGraphs(page.Layout, canvas)) numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
    canvas.font = page.Font;
    platform::ShowMessage(platform::Lines({"The texts of data graph " + numbers + " do not fit on this paper",
                                           "even at " + std::to_string(*size) + " points; they are cut at the graph's frame."}));
  }
  page.Font.size = size.value_or(page.Font.size);
  return page;
}

// The printed page writes in the font of the main graphic.
platform::Font PrintedFont(const QWidget& graphic) {
  platform::Font font;
  font.name = graphic.font().family().toStdString();
  font.size = graphic.font().pointSize() > 0 ? graphic.font().pointSize() : 8;
  return font;
}

}  // namespace

void TMainForm::ConnectPrintCommands() { ConnectCommand("FilesPrintGraphic", &TMainForm::PrintCanvas); }

void TMainForm::PrintRearGraphic() {
  // Said before the dialog: a page without a rear file would come out blank.
  if (MainWindowState.nRearFiles < 1) {
    platform::ShowMessage("You must OPEN a geometry file before printing Rear Display.");
    return;
  }
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPainter painter;
  if (!BeginPrintedPage(*printer_, this, painter)) return;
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
  if (!BeginPrintedPage(*printer_, this, painter)) return;
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const int PW = page.width(), PH = page.height();
  platform::PainterCanvas canvas(painter, PW, PH);
  canvas.font = PrintedFont(*PaintBox1);
  const tGraphPage graphPage = GraphPage(PW, PH, withGraphs ? st.CurrentDataPanels : 0, canvas);
  const tPrintPageLayout& layout = graphPage.Layout;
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
  for (const tPrintedGraph& graph : layout.Graphs) DrawPrintedGraph(graph, graphPage.Font, painter);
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
  if (!BeginPrintedPage(*printer_, this, painter)) return;
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  canvas.font = PrintedFont(*PaintBox1);
  DrawFixturePage(canvas, page.width(), page.height());
  EndPrinting(*printer_, painter);
}
