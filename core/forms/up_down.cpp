/*
 * Joins two arrow buttons into one control whose Click signal carries true for up and false for
 * down. Arrange derives arrows and positions from the orientation and the current size, and is run
 * again whenever either changes.
 */
#include "core/forms/up_down.h"

TUpDown::TUpDown(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), UpButton(new QToolButton(this)), DownButton(new QToolButton(this)), orientation_(orientation) {
  UpButton->setObjectName("Up");
  DownButton->setObjectName("Down");
  const bool horizontal = orientation == Qt::Horizontal;
  // Holding a button down repeats its clicked signal, so Click is emitted repeatedly too.
  UpButton->setAutoRepeat(true);
  DownButton->setAutoRepeat(true);
  connect(UpButton, &QToolButton::clicked, this, [this] { emit Click(true); });
  connect(DownButton, &QToolButton::clicked, this, [this] { emit Click(false); });
  resize(horizontal ? 34 : 17, horizontal ? 17 : 34);
  // Qt delays the resize event of a widget not yet shown, so the buttons are placed here directly.
  Arrange();
}

void TUpDown::SetOrientation(Qt::Orientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  Arrange();
}

void TUpDown::resizeEvent(QResizeEvent*) { Arrange(); }

void TUpDown::Arrange() {
  const bool horizontal = orientation_ == Qt::Horizontal;
  UpButton->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
  DownButton->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
  if (horizontal) {
    DownButton->setGeometry(0, 0, width() / 2, height());
    // Up takes the remainder, so an odd width leaves no gap: 17 splits into 8 and 9.
    UpButton->setGeometry(width() / 2, 0, width() - width() / 2, height());
  } else {
    UpButton->setGeometry(0, 0, width(), height() / 2);
    DownButton->setGeometry(0, height() / 2, width(), height() - height() / 2);
  }
}

#include "moc_up_down.cpp"
