/*
 * Turns a widget tree into maps from control paths to texts and images, and compares such maps.
 * Snapshot starts Collect at the form; Collect descends through the children, taking words from
 * WordsOf and grabbing visible paint boxes. ChangedControls runs AddChanged over both maps, where
 * a key missing on one side counts as a change just as a differing value does. WordsBeside works
 * apart from this, with a flat search and keys of its own.
 */
#include "tests/support/form_snapshot.h"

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
    // A cell that was never given an item yields null and is skipped, so the words don't tell
    // which column they came from.
    for (int row = 0; row < table->rowCount(); ++row)
      for (int column = 0; column < table->columnCount(); ++column)
        if (const QTableWidgetItem* item = table->item(row, column)) words += item->text().toStdString() + "\t";
    return words;
  }
  return {};
}

// The project's paint boxes, by their class: the drawings of every form.
bool IsPaintBox(const QWidget& w) { return std::string(w.metaObject()->className()) == "TPaintBox"; }

void Collect(const QWidget& parent, const std::string& path, tFormSnapshot& shown) {
  int place = 0;
  for (const QObject* child : parent.children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (!w) continue;
    // The number counts widget children only, named ones included: a layout, a label named A and
    // an unnamed edit give the edit "#1". Adding a widget before it changes its key.
    const std::string name = w->objectName().isEmpty() ? "#" + std::to_string(place) : w->objectName().toStdString();
    ++place;
    const std::string key = path.empty() ? name : path + "/" + name;
    // A button's caption is not a result.
    if (!qobject_cast<const QAbstractButton*>(w)) {
      // Empty words are left out, so a label cleared between two snapshots shows up as a missing
      // key.
      const std::string words = WordsOf(*w);
      if (!words.empty()) shown.Texts[key] = words;
    }
    // A hidden paint box gets no entry, so hiding it counts as a change; grab() is not const,
    // hence the cast.
    if (IsPaintBox(*w) && w->isVisible()) shown.Pictures[key] = const_cast<QWidget*>(w)->grab().toImage();
    Collect(*w, key, shown);
  }
}

template <class Value>
void AddChanged(const std::map<std::string, Value>& before, const std::map<std::string, Value>& after,
                std::vector<std::string>& changed) {
  for (const auto& [key, value] : before) {
    const auto found = after.find(key);
    if (found == after.end() || !(found->second == value)) changed.push_back(key);
  }
  for (const auto& [key, value] : after)
    if (!before.contains(key)) changed.push_back(key);
}

}  // namespace

tFormSnapshot Snapshot(const QWidget& form) {
  tFormSnapshot shown;
  Collect(form, "", shown);
  return shown;
}

std::vector<std::string> ChangedControls(const tFormSnapshot& before, const tFormSnapshot& after) {
  std::vector<std::string> changed;
  AddChanged(before.Texts, after.Texts, changed);
  AddChanged(before.Pictures, after.Pictures, changed);
  return changed;
}

std::vector<std::string> ControlsShowing(const tFormSnapshot& shown, const std::string& text) {
  // A plain substring match, case included: "5" also finds a control showing "15.0".
  std::vector<std::string> controls;
  for (const auto& [key, words] : shown.Texts)
    if (words.find(text) != std::string::npos) controls.push_back(key);
  return controls;
}

std::map<std::string, std::string> WordsBeside(const QWidget& place, const QWidget& box) {
  std::map<std::string, std::string> words;
  int unnamed = 0;
  const auto keep = [&](const QWidget& control, const QString& text) {
    if (&control == &box || !control.isVisible()) return;
    const QString name = control.objectName();
    // Unnamed controls are numbered across labels, edits and memos together, counting only shown
    // ones, so these keys don't match Snapshot's. Controls sharing a name have their texts joined.
    words[(name.isEmpty() ? "#" + std::to_string(unnamed++) : name.toStdString())] += text.toStdString();
  };
  for (const QLabel* label : place.findChildren<QLabel*>()) keep(*label, label->text());
  for (const QLineEdit* edit : place.findChildren<QLineEdit*>()) keep(*edit, edit->text());
  for (const QPlainTextEdit* memo : place.findChildren<QPlainTextEdit*>()) keep(*memo, memo->toPlainText());
  return words;
}

}  // namespace testing_support
