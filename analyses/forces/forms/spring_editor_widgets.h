#pragma once
// What the spring sub-editors' windows share: their controls made by name, and the
// "Save Spring" road into a spring file.

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <initializer_list>
#include <QLabel>
#include <QString>
#include <string>

#include "core/forms/number_edit.h"
#include "geometry/spring_forces.h"

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

TNumberEdit* NamedNumberEdit(QWidget* parent, const QString& name, const QRect& bounds,
                             TNumberEdit::Kind kind = TNumberEdit::Kind::Real);
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& bounds);
QCheckBox* NamedCheckBox(QWidget* parent, const QString& name, const QString& text, const QRect& bounds);

// The buttons stacked in a panel named "ButtonPanel", which the layout moves as one.
QFrame* ButtonColumn(QWidget* form, std::initializer_list<QPushButton*> buttons);

// The save dialog of spring files; a chosen file receives the spring, and what the writer
// says of it comes in one box. False when no file was chosen or it could not be written.
bool SaveSpringThroughDialog(QWidget* parent, tSpringForces& spring);
