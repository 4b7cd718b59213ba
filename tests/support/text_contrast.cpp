/*
 * Finds the texts a form paints, with the rectangle each stands in, then paints the form under
 * several palettes and measures each rectangle in the resulting picture. The texts and the marks
 * for the program's own colours are gathered once, before a palette is changed, so the looks
 * cannot influence them. The looks share one list built on first use. The application's palette is
 * borrowed for the measuring and must be put back at the end.
 */
#include "tests/support/text_contrast.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "platform/qt/readable_colours.h"
#include "tests/support/layout_faults.h"

namespace testing_support {
namespace {

QPalette Look(const QColor& window, const QColor& text, const QColor& base, const QColor& disabled,
              const QColor& highlight, const QColor& highlighted) {
  // Built from one colour, the palette derives its shading roles (light, mid, dark) from the
  // window colour. The loop then overrides the roles that carry text or lie under it.
  QPalette look(window);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor ink = group == QPalette::Disabled ? disabled : text;
    look.setColor(group, QPalette::Window, window);
    look.setColor(group, QPalette::Button, window);
    look.setColor(group, QPalette::Base, base);
    look.setColor(group, QPalette::AlternateBase, base);
    look.setColor(group, QPalette::ToolTipBase, base);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText})
      look.setColor(group, role, ink);
    look.setColor(group, QPalette::PlaceholderText, disabled);
    look.setColor(group, QPalette::Highlight, highlight);
    look.setColor(group, QPalette::HighlightedText, highlighted);
    // Links are the highlight with its brightness times 1.6: (29, 90, 154) becomes about (46, 144,
    // 246), which keeps them readable on a dark base.
    look.setColor(group, QPalette::Link, highlight.lighter(160));
  }
  return look;
}

// The program chose the colours of the control's text or of what it stands on itself: on
// the control, or on a panel it stands in (a colour the control takes from it).
bool OwnColours(const QWidget& control, const QWidget& form) {
  if (!control.styleSheet().isEmpty()) return true;
  // The walk ends after the form itself, so colours set on anything above the form do not count.
  // Each widget is asked for its own pair of roles, since a panel may draw its ground with another
  // role than the control does.
  for (const QWidget* w = &control; w; w = w == &form ? nullptr : w->parentWidget())
    for (const QPalette::ColorRole role : {control.foregroundRole(), control.backgroundRole()})
      if (w->palette().isBrushSet(QPalette::Active, role)) return true;
  return false;
}

// Gives what a reader sees of the label, without tags, so that markup with no words in it comes
// out empty and is passed over by the caller.
QString PlainText(const QLabel& label) {
  if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text())) return label.text();
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

// Control is the widget whose coordinates Place uses; for edits and item views that is the
// viewport, not the control itself. The pointer is not owned and holds only while the form keeps
// its children.
struct tText {
  const QWidget* Control;
  std::string What;
  QRect Place;  // in the control's coordinates
  bool Own;
};

// The visible texts of the control and where they stand.
void TextsOf(const QWidget& control, const QWidget& form, std::vector<tText>& texts) {
  // The rectangles below are drawn in from the edges because a frame line or an indicator inside
  // them would be taken for a text that stands out. Check boxes and radio buttons must be tried
  // before QAbstractButton, which they derive from.
  const QRect all = control.rect();
  const bool own = OwnColours(control, form);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    const QString text = PlainText(*label).trimmed();
    if (!text.isEmpty()) texts.push_back({&control, text.toStdString(), label->contentsRect(), own});
  } else if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
    // A box that masks or hides its input shows no words to judge, and an empty one is skipped,
    // placeholder included.
    if (!box->text().trimmed().isEmpty() && box->echoMode() == QLineEdit::Normal)
      texts.push_back({&control, box->text().toStdString(), all.adjusted(3, 3, -3, -3), own});
  } else if (const auto* check = qobject_cast<const QCheckBox*>(&control);
             check || qobject_cast<const QRadioButton*>(&control)) {
    const auto* button = static_cast<const QAbstractButton*>(&control);
    // The text starts after the indicator and its gap: with a width of 13 and a spacing of 6, the
    // rectangle begins at x = 20.
    const int indicator =
        control.style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                     &control) +
        control.style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                     nullptr, &control);
    if (!button->text().trimmed().isEmpty())
      texts.push_back({&control, button->text().toStdString(), all.adjusted(indicator + 1, 0, 0, 0), own});
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    const auto* tool = qobject_cast<const QToolButton*>(&control);
    // A button with an icon is left out, since the icon's pixels could stand out where the text
    // does not.
    if (!button->text().trimmed().isEmpty() && (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly) &&
        button->icon().isNull())
      texts.push_back({&control, button->text().toStdString(), all.adjusted(4, 4, -4, -4), own});
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
    // An editable combo box is skipped because its line edit is a child widget and is judged by
    // itself. One control height is cut off at the right for the arrow: a 120 by 24 box leaves a
    // width of 92.
    if (!combo->isEditable() && !combo->currentText().trimmed().isEmpty())
      texts.push_back({&control, combo->currentText().toStdString(), all.adjusted(4, 3, -control.height(), -3), own});
  } else if (const auto* edit = qobject_cast<const QTextEdit*>(&control)) {
    if (!edit->document()->isEmpty())
      texts.push_back({edit->viewport(), edit->toPlainText().left(40).toStdString(),
                       edit->viewport()->rect().adjusted(2, 2, -2, -2), own});
  } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control)) {
    if (!plain->document()->isEmpty())
      texts.push_back({plain->viewport(), plain->toPlainText().left(40).toStdString(),
                       plain->viewport()->rect().adjusted(2, 2, -2, -2), own});
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    const QRect shown = view->viewport()->rect();
    // The visible cells of the top level, each with its own text and colours.
    for (int row = 0, rows = std::min(model->rowCount(view->rootIndex()), 400); row < rows; ++row)
      for (int column = 0, columns = std::min(model->columnCount(view->rootIndex()), 60); column < columns; ++column) {
        const QModelIndex cell = model->index(row, column, view->rootIndex());
        // Cells scrolled out of view or hidden end up with an empty or tiny rectangle and are
        // dropped by the size check below.
        const QRect place = view->visualRect(cell).intersected(shown).adjusted(2, 1, -2, -1);
        const QString text = cell.data(Qt::DisplayRole).toString().trimmed();
        if (place.width() < 4 || place.height() < 4 || text.isEmpty()) continue;
        // Colours supplied by the model are the program's choice too, even when the view sets
        // none.
        const bool cellOwn = own || cell.data(Qt::BackgroundRole).isValid() || cell.data(Qt::ForegroundRole).isValid();
        texts.push_back(
            {view->viewport(),
             text.toStdString() + " (row " + std::to_string(row) + ", column " + std::to_string(column) + ")", place,
             cellOwn});
      }
  }
}

}  // namespace

// In the last look every colour given is the same grey, so a program that sets only the text or
// only its ground is measured against that grey. Its final true limits the judging to such
// colours.
const std::vector<tDesktopLook>& DesktopLooks() {
  static const std::vector<tDesktopLook> looks{
      {"dark",
       Look(QColor(53, 53, 53), Qt::white, QColor(35, 35, 35), QColor(190, 190, 190), QColor(29, 90, 154), Qt::white)},
      {"high contrast", Look(Qt::black, Qt::white, Qt::black, QColor(192, 192, 192), Qt::cyan, Qt::black)},
      {"text on its own base",
       Look(QColor(128, 128, 128), QColor(128, 128, 128), QColor(128, 128, 128), QColor(128, 128, 128),
            QColor(128, 128, 128), QColor(128, 128, 128)),
       true},
  };
  return looks;
}

std::string Describe(const tContrastFault& fault) {
  char contrast[16];
  // Rounded for reading only: a fault at 4.496 is printed as 4.50 although it lies below the
  // limit.
  std::snprintf(contrast, sizeof contrast, "%.2f", fault.Contrast);
  return fault.Control + " \"" + fault.Text + "\" reads at " + contrast + ":1 under the " + fault.Look + " look";
}

double MeasuredContrast(const QImage& picture, const QRect& place) {
  const QRect inside = place.intersected(picture.rect());
  // Without a pixel to count, the search for the commonest colour would have no element to return.
  if (inside.isEmpty()) return 1.0;
  std::unordered_map<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    // Reading a line as QRgb needs a picture with 32 bits a pixel, which the caller provides by
    // converting the grab.
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    // The top byte carries no colour in RGB32, so it is forced to one value; otherwise equal
    // colours could be counted apart.
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[line[x] | 0xff000000u];
  }
  // With 70 white, 20 black and 10 grey pixels, white is the background and the result is its
  // contrast with black. Taking the strongest pixel keeps the blended edges of glyphs from
  // lowering the figure.
  const QRgb background = std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first;
  double most = 1.0;
  for (const auto& [colour, count] : counts)
    most = std::max(most, platform::Contrast(QColor(colour), QColor(background)));
  return most;
}

std::vector<tContrastFault> ContrastFaults(QWidget& form) {
  std::vector<tText> texts;
  // Asks for isHidden rather than isVisible, so a form that has not been shown can be judged as
  // well; the form's own state is not looked at.
  const auto visible = [&form](const QWidget& w) {
    for (const QWidget* v = &w; v && v != &form; v = v->parentWidget())
      if (v->isHidden()) return false;
    return !w.size().isEmpty();
  };
  for (const QWidget* control : form.findChildren<QWidget*>())
    if (visible(*control)) TextsOf(*control, form, texts);
  std::vector<tContrastFault> faults;
  if (texts.empty()) return faults;
  // Every path from the first palette change on must reach the restoring call at the end, or later
  // tests would run under a foreign look.
  const QPalette before = QApplication::palette();
  // The desktop's palette reaches the widgets as a posted change, as it does while the
  // program runs: only that change is delivered here, nothing else the walk has waiting.
  const auto setPalette = [](const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
  };
  const bool ownColours = std::ranges::any_of(texts, &tText::Own);
  // The toolkit's own style draws every control from the palette. Another style (Adwaita)
  // may draw a button's or a combo's ground from colours of its own that no palette
  // reaches, beside the palette's text: what it draws is the style's, so under it only the
  // colours the program sets itself are judged.
  const bool paletteStyle = QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
  for (const tDesktopLook& look : DesktopLooks()) {
    const bool ownOnly = look.OwnColoursOnly || !paletteStyle;
    if (ownOnly && !ownColours) continue;  // nothing of the program's own to judge
    setPalette(look.Palette);
    const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const tText& text : texts) {
      if (ownOnly && !text.Own) continue;
      // What of the place shows: inside the control and each parent up to the form.
      QRect place = text.Place.intersected(text.Control->rect());
      // Moves the rectangle up one parent at a time, clipping at each: (4, 4) in a button at (10,
      // 20) on a panel at (0, 50) becomes (14, 74) in the form.
      for (const QWidget* w = text.Control; w != &form && !place.isEmpty(); w = w->parentWidget())
        place = place.translated(w->pos()).intersected(w->parentWidget()->rect());
      // Too little shows to hold a glyph (a box squeezed to its frame).
      if (place.width() < 6 || place.height() < 6) continue;
      const double contrast = MeasuredContrast(picture, place);
      if (contrast < kLeastContrast) faults.push_back({look.Name, WidgetPath(*text.Control, form), text.What, contrast});
    }
  }
  setPalette(before);
  return faults;
}

}  // namespace testing_support
