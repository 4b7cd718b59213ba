#pragma once
// The controls the pages of the geometry control dialog are made of, built one way:
// each with its object name (by which the dialog's tests and help find it), caption and
// hint; and the entry colours of a text the user typed.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/forms/dialog_form.h"
#include "core/numeric_text.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "platform/qt/readable_colours.h"

namespace geometry2 {

inline TGeoDisplayOptionsRecord& Working() { return ControlDialogState.Working.Display; }
inline TGeoDisplayOptionsRecord& Program() { return DisplayOptions.GeoDisplayOptions; }

inline QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setToolTip(hint);
  return box;
}

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

// A list whose text the user may also type: the pages read its text, not its item.
inline QComboBox* NewTextCombo(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
  return combo;
}

// A list read by its item.
inline QComboBox* NewItemCombo(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
  return combo;
}

inline QPushButton* NewPageButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// A page's Help button, showing its topic.
inline QPushButton* NewHelpButton(QWidget* parent, const char* name, int topic, const QString& caption = "Help") {
  QPushButton* button = NewPageButton(parent, name, caption);
  QObject::connect(button, &QPushButton::clicked, parent, [topic] { TDialogForm::ShowHelpTopic(topic); });
  return button;
}

// White after a text that was taken, red after one that was not.
inline void PaintEntry(QWidget* entry, bool taken) {
  QWidget* face = entry;
  if (auto* combo = qobject_cast<QComboBox*>(entry); combo && combo->lineEdit()) face = combo->lineEdit();
  face->setAutoFillBackground(true);
  platform::PaintBackground(*face, taken ? Qt::white : Qt::red);
}

inline QColor EntryColour(QWidget* entry) {
  QWidget* face = entry;
  if (auto* combo = qobject_cast<QComboBox*>(entry); combo && combo->lineEdit()) face = combo->lineEdit();
  return face->palette().color(QPalette::Base);
}

// A value as the pages write it: 8 wide with 3 decimals, at most 8 characters.
inline QString ValueText(double value) { return QString::fromStdString(CutText(FixedPointText(value, 8, 3), 8)); }

// Sets a list's text without counting it as a choice of the user's (the caller has
// cleared ControlsReady).
inline void ShowText(QComboBox* combo, const std::string& text) {
  if (combo->isEditable())
    combo->setEditText(QString::fromStdString(text));
  else
    combo->setCurrentText(QString::fromStdString(text));
}

}  // namespace geometry2
