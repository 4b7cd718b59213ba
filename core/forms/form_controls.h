#pragma once
// The controls the report and analysis forms are built of, made with their object name,
// caption and place in one call: labels (in the font of one pitch where columns of figures must
// line up), number edits, radio groups and panels.

#include <QLabel>
#include <QPlainTextEdit>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"

enum class tLabelFont { Form, Fixed };

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds,
                 tLabelFont font = tLabelFont::Form);
TNumberEdit* NewEdit(QWidget* parent, const char* name, const QRect& bounds);
// Items stacked, or in `columns` columns.
TRadioGroup* NewGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                      const QRect& bounds, int columns = 1);
QWidget* NewPanel(QWidget* parent, const char* name, const QRect& bounds);
// A report's memo ("Memo1"), empty until a report is written: its lines, read-only, wrapped at the memo's width, in the font of one pitch.
QPlainTextEdit* NewReportMemo(QWidget* parent);
