#include "core/forms/form_controls.h"

#include "platform/qt/fixed_pitch_font.h"

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds, tLabelFont font) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  if (font == tLabelFont::Fixed) label->setFont(platform::FixedPitchFont());
  return label;
}

TNumberEdit* NewEdit(QWidget* parent, const char* name, const QRect& bounds) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(bounds);
  return edit;
}

TRadioGroup* NewGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                      const QRect& bounds, int columns) {
  auto* group = columns > 1 ? new TRadioGroup(caption, items, columns, parent)
                            : new TRadioGroup(caption, items, Qt::Vertical, parent);
  group->setObjectName(name);
  group->setGeometry(bounds);
  return group;
}

QWidget* NewPanel(QWidget* parent, const char* name, const QRect& bounds) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setGeometry(bounds);
  return panel;
}

QPlainTextEdit* NewReportMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName("Memo1");
  memo->setReadOnly(true);
  // A line wider than the memo wraps at its edge: the whole report reads without scrolling
  // sideways, and a wider dialog takes the lines whole again.
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The report's columns line up only in a font of one pitch.
  memo->setFont(platform::FixedPitchFont());
  return memo;
}
