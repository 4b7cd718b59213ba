/*
 * Builds radio buttons whose ids in the button group are their item indexes, so reading, setting
 * and clearing all go through the group. Both constructors add the buttons first and call Connect
 * last; from then on a newly checked button raises Click.
 */
#include "core/forms/radio_group.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, Qt::Orientation orientation,
                         QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    layout->addWidget(button);
  }
  Connect();
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  // Rounded up: 7 items in 3 columns make 3 rows, filled 3, 3 and 1. A column count below 1 counts
  // as 1.
  const int rows = (static_cast<int>(items.size()) + std::max(1, columns) - 1) / std::max(1, columns);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    layout->addWidget(button, i % rows, i / rows);
  }
  Connect();
}

void TRadioGroup::Connect() {
  // A change toggles two buttons, one off and one on; only the latter reports.
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) emit Click();
  });
}

void TRadioGroup::SetItemIndex(int index) {
  // An index without a button changes nothing, and choosing the checked item again reports
  // nothing.
  if (auto* button = buttons_->button(index)) button->setChecked(true);
}

void TRadioGroup::ClearSelection() {
  QAbstractButton* checked = buttons_->checkedButton();
  if (!checked) return;
  // An exclusive group keeps one button checked; it lets go only while not exclusive.
  buttons_->setExclusive(false);
  checked->setChecked(false);
  buttons_->setExclusive(true);
}

#include "moc_radio_group.cpp"
