#pragma once
// The builders the analysis dialogs share for their controls: each control is made,
// named (tests find it by that name) and placed in one call.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRect>
#include <QString>

#include "core/forms/number_edit.h"

namespace analysis_controls {

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect at) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(at);
  return label;
}

// An editable chooser whose typed text is never added to its list.
inline QComboBox* NewCombo(QWidget* parent, const char* name, QRect at, const QString& hint = {}) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setGeometry(at);
  combo->setToolTip(hint);
  return combo;
}

inline TNumberEdit* NewEdit(QWidget* parent, const char* name, QRect at,
                            TNumberEdit::Kind kind = TNumberEdit::Kind::Real) {
  auto* edit = new TNumberEdit(parent, kind);
  edit->setObjectName(name);
  edit->setGeometry(at);
  return edit;
}

inline QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, QRect at,
                           const QString& hint = {}) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(at);
  box->setToolTip(hint);
  return box;
}

}  // namespace analysis_controls
