/*
 * Passes each call on to a QAction held through a QPointer, which turns null when the action is
 * destroyed; from then on setters do nothing and getters give an empty caption or false.
 */
#include "platform/qt/action_menu_item.h"

namespace platform {

void ActionMenuItem::SetCaption(const std::string& caption) {
  if (action_) action_->setText(QString::fromStdString(caption));
}

void ActionMenuItem::SetChecked(bool checked) {
  if (!action_) return;
  // Only a checkable action shows a check mark; even a call with false makes it checkable.
  action_->setCheckable(true);
  action_->setChecked(checked);
}

void ActionMenuItem::SetVisible(bool visible) {
  if (action_) action_->setVisible(visible);
}

void ActionMenuItem::SetEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

std::string ActionMenuItem::Caption() const { return action_ ? action_->text().toStdString() : std::string(); }
bool ActionMenuItem::Checked() const { return action_ && action_->isChecked(); }
bool ActionMenuItem::Visible() const { return action_ && action_->isVisible(); }
bool ActionMenuItem::Enabled() const { return action_ && action_->isEnabled(); }

}  // namespace platform
