#pragma once
// The menu state of the main window: every caption, check mark, enabled and visible
// state the menus show, recomputed whole from the program-wide state. Commands change
// state and call PrepareMenus; no command sets a menu item itself.

#include <map>
#include <string>

#include "platform/menu_item.h"

// The menu items by object name.
class tMenuItems {
public:
  virtual ~tMenuItems() = default;
  virtual platform::MenuItem& Item(const std::string& name) = 0;
};

// Keeps every item asked for, for tests and for checking the window has them all.
class tRecordedMenuItems : public tMenuItems {
public:
  platform::MenuItem& Item(const std::string& name) override { return items_[name]; }
  const std::map<std::string, platform::RecordingMenuItem>& All() const { return items_; }

private:
  std::map<std::string, platform::RecordingMenuItem> items_;
};

// What the menus read of the window itself.
struct tWindowFacts {
  int Width = 0, Height = 0;
  bool Maximized = false;
  int PaintBox1Width = 0, PaintBox1Height = 0;
};

// The window caption for the open front files.
std::string MainWindowCaption();
// Sets every item from the program-wide state (and turns the math messages on).
void PrepareMenus(tMenuItems& items, const tWindowFacts& window);
// The Utility menu's captions of the window's and the picture's size, as the window
// stands now: set again whenever that menu opens, since a resize calls no command.
void ShowFormSizeCaptions(tMenuItems& items, const tWindowFacts& window);
// The Package, LoadOld, Fixture, PathFiles, MapFiles, DataFiles, GeoRear, Table and
// QTable recent lists in their nine items each (the Table list in both of its menus;
// the Geometry list has its own routine, which checks its marks).
void ShowRecentLists(tMenuItems& items);
// The items that depend only on the program's configuration.
void SetMenuVisibility(tMenuItems& items);
