/*
 * Fits lines of text to a printer's page and paints them. LayOutText measures the lines with the
 * printer's own metrics, settles size, orientation and bands in that order, then slices the lines
 * into pages; PrintLaidOutText paints what that left in tPrintedText. The two share no other
 * state, so paper and resolution must stay the same between the calls, or the measured pages no
 * longer match the sheet. PagesOfText and LinesPerPage are a plainer route: a fixed count of lines
 * a page, with no fitting to the width.
 */
#include "core/forms/printed_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "core/forms/printed_page.h"
#include "platform/messages.h"

namespace {

bool Blank(const QString& line) { return line.trimmed().isEmpty(); }

// A font set in pixels reports a point size of -1; QFontInfo then gives the size in use, so the
// scaling starts from a real number.
double PointSize(const QFont& font) {
  return font.pointSizeF() > 0.0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

QFont AtSize(const QFont& font, double pointSize) {
  QFont sized(font);
  sized.setPointSizeF(pointSize);
  return sized;
}

// Turns a copy of the page layout, so trying an orientation leaves the printer as the user set it.
// The result is in device pixels, the unit of metrics made for the printer.
QRect PaintRect(const QPrinter& printer, QPageLayout::Orientation orientation) {
  QPageLayout layout = printer.pageLayout();
  layout.setOrientation(orientation);
  return layout.paintRectPixels(printer.resolution());
}

// One descent is held back at the foot of the page: a height of 1000 with descent 10 and spacing
// 40 gives 24.75, so 24 lines. The floor of 1 keeps the paging moving on a tiny page.
int LinesOnPage(double pageHeight, const QFontMetricsF& metrics) {
  return std::max(1, static_cast<int>((pageHeight - metrics.descent()) / metrics.lineSpacing()));
}

// The lines as the printer measures them in one font.
class tMeasuredLines {
public:
  tMeasuredLines(const QPrinter& printer, const std::vector<QString>& lines, const QFont& font)
      : metrics_(font, &printer), lines_(lines) {}
  double Widest(const QString& before) const {
    double widest = 0.0;
    for (const QString& line : lines_) widest = std::max(widest, metrics_.horizontalAdvance(before + line));
    return widest;
  }
  // Where the band that starts at `from` ends for a width: where every line's characters
  // from there still fit, moved back to a blank that every line has there (a gap between
  // columns) when there is one in the band's second half. At least one character a band.
  qsizetype BandEnd(qsizetype from, double width) const {
    qsizetype end = 0;
    for (const QString& line : lines_) end = std::max(end, line.size());
    for (const QString& line : lines_) {
      double used = 0.0;
      qsizetype k = from;
      for (; k < line.size(); ++k) {
        used += metrics_.horizontalAdvance(line[k]);
        if (used > width) break;
      }
      // Only a line that overflows pulls the end in; one that ends sooner sets no limit.
      if (k < line.size()) end = std::min(end, k);
    }
    // Progress even where a single character is wider than the band; without it the loop over the
    // bands would never end.
    end = std::max(end, from + 1);
    const qsizetype longest = std::ranges::max(lines_, {}, &QString::size).size();
    if (end >= longest) return end;
    // From 0 to 80 the cuts tried are 80 down to 41. The blank itself stays at the end of the
    // band, and a line shorter than the cut does not object.
    for (qsizetype cut = end; cut > from + (end - from) / 2; --cut) {
      const bool gap =
          std::ranges::all_of(lines_, [cut](const QString& line) { return cut > line.size() || line[cut - 1] == ' '; });
      if (gap) return cut;
    }
    return end;
  }
  const QFontMetricsF& Metrics() const { return metrics_; }

private:
  QFontMetricsF metrics_;
  // A reference, not a copy: the lines must outlive this object.
  const std::vector<QString>& lines_;
};

}  // namespace

std::vector<std::vector<std::string>> PagesOfText(const std::vector<std::string>& lines, int margin, int linesPerPage) {
  const std::string blanks(static_cast<std::size_t>(std::clamp(margin, 0, kWidestMargin)), ' ');
  linesPerPage = std::max(linesPerPage, 1);
  std::vector<std::vector<std::string>> pages;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % static_cast<std::size_t>(linesPerPage) == 0) pages.emplace_back();
    pages.back().push_back(blanks + lines[i]);
  }
  return pages;
}

int LinesPerPage(const QPrinter& printer, const QFont& font) {
  return LinesOnPage(printer.pageLayout().paintRectPixels(printer.resolution()).height(),
                     QFontMetricsF(font, &printer));
}

tPrintedText LayOutText(const QPrinter& printer, const std::vector<std::string>& lines, int margin, const QFont& font,
                        const tTextHeadings& headings) {
  tPrintedText text;
  text.Font = font;
  text.Orientation = printer.pageLayout().orientation();
  std::vector<QString> shown;
  for (const std::string& line : lines) shown.push_back(QString::fromStdString(line));
  while (!shown.empty() && Blank(shown.back())) shown.pop_back();
  if (shown.empty()) return text;
  const QString blanks(std::clamp(margin, 0, kWidestMargin), ' ');

  // The font at its own size, smaller, then across the page: the first that holds the lines.
  const double own = PointSize(font);
  const auto fits = [&](QPageLayout::Orientation orientation, double size) {
    return tMeasuredLines(printer, shown, AtSize(font, size)).Widest(blanks) <= PaintRect(printer, orientation).width();
  };
  // The largest size that holds the widest line in this orientation, or 0 when none down to the
  // smallest does. With own size 10, width 730 and widest 1000, the estimate 7.3 is rounded down
  // to 7.25 and then tried in quarter-point steps. A font already below the smallest size is kept
  // if it fits and is never enlarged.
  const auto largestFitting = [&](QPageLayout::Orientation orientation) -> double {
    const double width = PaintRect(printer, orientation).width();
    const double widest = tMeasuredLines(printer, shown, AtSize(font, own)).Widest(blanks);
    if (widest <= width) return own;
    // Widths grow with the size; the hinting of a small size may take a step or two more.
    for (double size = std::floor(own * width / widest * 4.0) / 4.0; size >= kSmallestPrintedPointSize; size -= 0.25)
      if (fits(orientation, size)) return size;
    return 0.0;
  };
  const QPageLayout::Orientation across = QPageLayout::Landscape;
  double size = largestFitting(text.Orientation);
  // The user's orientation wins at any readable size; the page is turned only when that fails.
  if (size <= 0.0 && text.Orientation != across && (size = largestFitting(across)) > 0.0) text.Orientation = across;
  struct tBand {
    // A length of -1 takes the rest of the line, as QString::mid reads it.
    qsizetype from = 0, length = -1;
    bool labelled = false;  // the rows' labels stand before the band's columns
  };
  std::vector<tBand> bands;
  qsizetype label = 0;
  if (size > 0.0) {
    bands.push_back({});
  } else {
    // Too wide for any page at the smallest size: bands across the wider page, each after
    // the first led by the rows' labels when the page holds them and a column beside.
    text.Orientation = across;
    size = std::min(own, kSmallestPrintedPointSize);
    const tMeasuredLines measured(printer, shown, AtSize(font, size));
    // The margin is set before each band's lines, so it comes off the width first.
    const double width = PaintRect(printer, across).width() - measured.Metrics().horizontalAdvance(blanks);
    const qsizetype longest = std::ranges::max(shown, {}, &QString::size).size();
    const qsizetype first = measured.BandEnd(0, width);
    label = std::clamp<qsizetype>(headings.LabelWidth, 0, longest);
    double labelWidth = 0.0;
    for (const QString& line : shown) labelWidth = std::max(labelWidth, measured.Metrics().horizontalAdvance(line.left(label)));
    // Labels that reach the end of the first band, or take half the width, are not repeated: of
    // 600, labels of 250 leave 350 for columns, but labels of 300 are dropped.
    if (label >= first || labelWidth >= width / 2) label = 0;
    bands.push_back({0, first});
    for (qsizetype from = first; from < longest;) {
      const qsizetype end = measured.BandEnd(from, width - (label > 0 ? labelWidth : 0.0));
      bands.push_back({from, end - from, label > 0});
      from = end;
    }
    // A band's end that is no gap shared by every line cuts a column in two.
    for (std::size_t b = 0; b + 1 < bands.size(); ++b) {
      // A blank on either side of the cut will do: "12.5 30" cut at 4 stays whole, cut at 3 it
      // splits a figure.
      const qsizetype cut = bands[b].from + bands[b].length;
      text.ColumnsCut = text.ColumnsCut || !std::ranges::all_of(shown, [cut](const QString& line) {
        return cut >= line.size() || line[cut - 1] == ' ' || line[cut] == ' ';
      });
    }
  }
  text.Font = AtSize(font, size);
  text.Bands = static_cast<int>(bands.size());
  const int perPage = LinesOnPage(PaintRect(printer, text.Orientation).height(), QFontMetricsF(text.Font, &printer));
  // The heading lines stand atop every page while a page holds them and a line beside.
  const std::size_t heads = headings.Lines > 0 && headings.Lines < perPage
                                ? std::min(static_cast<std::size_t>(headings.Lines), shown.size())
                                : 0;
  // At least 1, since the headings are dropped unless they are fewer than the page's lines; the
  // loop below relies on it to advance.
  const std::size_t bodyPerPage = static_cast<std::size_t>(perPage) - heads;
  const std::string margined = blanks.toStdString();
  for (const tBand& b : bands) {
    std::vector<std::string> band;
    for (const QString& line : shown)
      band.push_back(margined + ((b.labelled ? line.left(label) : QString()) + line.mid(b.from, b.length)).toStdString());
    const auto hasInk = [](auto first, auto last) {
      return std::any_of(first, last, [](const std::string& line) { return !Blank(QString::fromStdString(line)); });
    };
    const auto bodyBegin = band.begin() + static_cast<std::ptrdiff_t>(heads);
    // Text that is all headings has no body to page, so it gets its one page here.
    if (bodyBegin == band.end() && hasInk(band.begin(), band.end())) text.Pages.emplace_back(band.begin(), band.end());
    for (auto from = bodyBegin; from < band.end();) {
      const auto to = band.end() - from > static_cast<std::ptrdiff_t>(bodyPerPage)
                          ? from + static_cast<std::ptrdiff_t>(bodyPerPage)
                          : band.end();
      // Tested on the body alone, so repeated headings do not save an empty page. With 58 body
      // lines a page, 128 lines make slices of 58, 58 and 12, each dropped if blank in this band.
      if (hasInk(from, to)) {
        std::vector<std::string> page(band.begin(), bodyBegin);
        page.insert(page.end(), from, to);
        text.Pages.push_back(std::move(page));
      }
      from = to;
    }
  }
  return text;
}

// An empty Pages would still begin and end a document, so callers test for that first.
bool PrintLaidOutText(QPrinter& printer, const tPrintedText& text) {
  const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
  // Turned before the document begins, so that its first page already has this orientation.
  printer.setPageOrientation(text.Orientation);
  QPainter painter;
  bool printed = BeginPrinting(printer, painter);
  if (printed) {
    painter.setFont(QFont(text.Font, &printer));
    const QFontMetricsF metrics(painter.font(), &printer);
    for (std::size_t page = 0; page < text.Pages.size(); ++page) {
      // Beginning the document has already opened the first page.
      if (page > 0) printer.newPage();
      // drawText places the baseline, so the first one sits an ascent below the top edge.
      double baseline = metrics.ascent();
      for (const std::string& line : text.Pages[page]) {
        painter.drawText(QPointF(0, baseline), QString::fromStdString(line));
        baseline += metrics.lineSpacing();
      }
    }
    printed = EndPrinting(printer, painter);
  }
  // Restored after a refusal too, so the user's orientation holds for the next document.
  printer.setPageOrientation(chosen);
  if (printed && text.ColumnsCut)
    platform::ShowMessage(platform::Lines({"Some columns are wider than the page even at the smallest size:",
                                           "they are printed in two parts, on pages of their own."}));
  return printed;
}
