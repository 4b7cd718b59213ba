/*
 * Takes a snapshot of the texts a form displays, keyed by each control's path through the widget
 * tree, so that two snapshots can be compared or one searched. Controls without text are left out
 * of a snapshot, and the comparison relies on this.
 */
#include "tests/support/shown_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>

namespace testing_support {
namespace {

// List rows end in a line break and table cells in a tab, so a moved entry changes the text too.
// Table cells without an item are skipped, and other kinds of widget give an empty string.
std::string WordsOf(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text().toStdString();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text().toStdString();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&w)) return memo->toPlainText().toStdString();
  if (const auto* rich = qobject_cast<const QTextEdit*>(&w)) return rich->toPlainText().toStdString();
  if (const auto* combo = qobject_cast<const QComboBox*>(&w)) return combo->currentText().toStdString();
  if (const auto* list = qobject_cast<const QListWidget*>(&w)) {
    std::string words;
    for (int row = 0; row < list->count(); ++row) words += list->item(row)->text().toStdString() + "\n";
    return words;
  }
  if (const auto* table = qobject_cast<const QTableWidget*>(&w)) {
    std::string words;
    for (int row = 0; row < table->rowCount(); ++row)
      for (int column = 0; column < table->columnCount(); ++column)
        if (const QTableWidgetItem* item = table->item(row, column)) words += item->text().toStdString() + "\t";
    return words;
  }
  return {};
}

void Collect(const QWidget& parent, const std::string& path, tShownTexts& shown) {
  int place = 0;
  for (const QObject* child : parent.children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (!w) continue;
    // The place counts every child widget, named or not: an unnamed third one is "#2". Adding a
    // widget before it therefore changes its key.
    const std::string name = w->objectName().isEmpty() ? "#" + std::to_string(place) : w->objectName().toStdString();
    ++place;
    const std::string key = path.empty() ? name : path + "/" + name;
    // A button's caption is not a result.
    if (!qobject_cast<const QAbstractButton*>(w)) {
      const std::string words = WordsOf(*w);
      if (!words.empty()) shown[key] = words;
    }
    // The descent also goes into buttons, whose own caption was passed over.
    Collect(*w, key, shown);
  }
}

}  // namespace

tShownTexts ShownTexts(const QWidget& form) {
  tShownTexts shown;
  Collect(form, "", shown);
  return shown;
}

// A control that was emptied is missing from the later snapshot and one newly filled from the
// earlier, so both directions are looked through.
std::vector<std::string> ChangedControls(const tShownTexts& before, const tShownTexts& after) {
  std::vector<std::string> changed;
  for (const auto& [key, words] : before) {
    const auto found = after.find(key);
    if (found == after.end() || found->second != words) changed.push_back(key);
  }
  for (const auto& [key, words] : after)
    if (!before.contains(key)) changed.push_back(key);
  return changed;
}

std::vector<std::string> ControlsShowing(const tShownTexts& shown, const std::string& text) {
  std::vector<std::string> controls;
  for (const auto& [key, words] : shown)
    if (words.find(text) != std::string::npos) controls.push_back(key);
  return controls;
}

}  // namespace testing_support
