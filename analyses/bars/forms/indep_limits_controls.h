#pragma once
// The travel-limits dialog's own kinds of control: typed-into combo boxes, whole-number
// edits and check boxes, made in one call each.

#include <QCheckBox>
#include <QComboBox>

#include "core/forms/number_edit.h"

namespace indep_limits_controls {

inline QComboBox* NewCombo(QWidget* parent, const char* name, const QStringList& items, const QRect& bounds) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  box->setGeometry(bounds);
  return box;
}

inline TNumberEdit* NewWholeEdit(QWidget* parent, const char* name, const QRect& bounds) {
  auto* edit = new TNumberEdit(parent, TNumberEdit::Kind::WholeNumber);
  edit->setObjectName(name);
  edit->setGeometry(bounds);
  return edit;
}

inline QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(bounds);
  return box;
}

}  // namespace indep_limits_controls
