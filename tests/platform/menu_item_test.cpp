/*
 * Sets each property through the menu item and checks that it reaches the QAction behind it, then
 * that the item can outlive that action.
 */
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

#include "platform/qt/action_menu_item.h"

TEST(ActionMenuItem, CaptionCheckMarkVisibilityAndEnablingReachTheAction) {
  auto menu = std::make_unique<QMenu>();
  QAction* action = menu->addAction("placeholder");
  platform::ActionMenuItem item(action);
  item.SetCaption("&1 /cars/front.gem");
  item.SetChecked(true);
  item.SetVisible(false);
  item.SetEnabled(false);
  EXPECT_EQ(action->text(), "&1 /cars/front.gem");
  EXPECT_TRUE(action->isCheckable());
  EXPECT_TRUE(action->isChecked());
  EXPECT_FALSE(action->isVisible());
  EXPECT_FALSE(action->isEnabled());
  EXPECT_FALSE(item.Enabled());
  EXPECT_EQ(item.Caption(), "&1 /cars/front.gem");
  menu.reset();  // the menu takes its actions with it; the item then does nothing
  // The raw action pointer dangles from here on, so only the item may be asked.
  item.SetCaption("gone");
  EXPECT_EQ(item.Caption(), "");
  EXPECT_FALSE(item.Visible());
}
