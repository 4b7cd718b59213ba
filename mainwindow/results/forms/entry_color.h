#pragma once
// The background of an entry box of the results' panels by its colour in the model:
// white, red for a text that does not read, yellow for a changed or pending value.

#include <QWidget>

#include "mainwindow/results/spot_edit.h"
#include "platform/qt/readable_colours.h"

inline void ShowEntryColor(QWidget& box, tEntryColor color) {
  const QColor background = color == tEntryColor::Error    ? QColor(Qt::red)
                            : color == tEntryColor::Normal ? QColor(Qt::white)
                                                           : QColor(Qt::yellow);
  platform::PaintBackground(box, background, QPalette::Base);
  platform::PaintBackground(box, background, QPalette::Button);
}
