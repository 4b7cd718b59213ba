#pragma once
// A menu item over a QAction. The action belongs to its menu; when the menu is gone
// the item does nothing.

#include <QAction>
#include <QPointer>

#include "platform/menu_item.h"

namespace platform {

class ActionMenuItem : public MenuItem {
public:
  explicit ActionMenuItem(QAction* action) : action_(action) {}
  void SetCaption(const std::string& caption) override;
  void SetChecked(bool checked) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  std::string Caption() const override;
  bool Checked() const override;
  bool Visible() const override;
  bool Enabled() const override;
  QAction* Action() const { return action_; }

private:
  QPointer<QAction> action_;
};

}  // namespace platform
