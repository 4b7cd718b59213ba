#pragma once
// Lines of text on printed pages, every character of every line on the paper. The text
// keeps its font where its widest line fits the page's width; otherwise it takes a smaller
// size of the same font, down to the smallest that still reads well, then the page turned
// across; past that the lines go on in bands, the pages of every line's first characters,
// then those of the next, each band cut where every line has a blank (between columns). No
// page is printed without ink: blank lines at the text's end make no page of their own.
//
//   const tPrintedText text = LayOutText(printer, lines, margin, font);
//   if (text.Pages.empty()) … nothing to print …
//   PrintLaidOutText(printer, text);

#include <QFont>
#include <QPageLayout>

#include <string>
#include <vector>

#include "core/text_headings.h"

class QPrinter;

// The smallest size a text is printed at to keep its lines whole on the page.
inline constexpr double kSmallestPrintedPointSize = 6.0;

// The printed lines page by page: each line with `margin` blanks before it (none for a
// margin of 0 or less, at most kWidestMargin), at most linesPerPage lines a page.
inline constexpr int kWidestMargin = 999;
std::vector<std::vector<std::string>> PagesOfText(const std::vector<std::string>& lines, int margin, int linesPerPage);
// How many lines of the font fit on a page of the printer as it is set.
int LinesPerPage(const QPrinter& printer, const QFont& font);

struct tPrintedText {
  QFont Font;  // at the size printed
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  int Bands = 1;  // how many times the pages go across the lines
  bool ColumnsCut = false;  // a band ends inside a column: no gap between columns fitted
  std::vector<std::vector<std::string>> Pages;
};

// The pages of the lines on the printer as it is set (its orientation the user's choice).
// No page when no line has a character to print. With headings, every page begins with the
// text's heading lines (cut to its band) and every band after the first with the rows'
// labels, while a page holds them with room to spare.
tPrintedText LayOutText(const QPrinter& printer, const std::vector<std::string>& lines, int margin, const QFont& font,
                        const tTextHeadings& headings = {});
// Prints the laid-out pages, the printer turned to their orientation for this document
// only; false, said once with why, when the printer or its file refuses. Columns the bands
// had to cut are said once.
bool PrintLaidOutText(QPrinter& printer, const tPrintedText& text);
