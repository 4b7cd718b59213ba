// The main window's editor and fixture screen, reached through their menu items on a car
// in a wide and in a narrow window, at the build's own fonts: every text of their panels
// whole, nothing on top of anything (the panels among themselves, the pictures beside
// them included) or outside its panel, no caption with a literal '&', and a click in the
// middle of any of their buttons lands on that button.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "mainwindow/forms/main_form.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/layout_faults.h"

using namespace installed_dialogs;

namespace {

struct tScreen {
  const char* name;
  std::vector<const char*> items;   // the menu items a user picks, in order
  std::vector<const char*> panels;  // the panels the screen shows (those hidden are skipped)
};

const tScreen kScreens[] = {
    {"the editor", {"FilesEditOneMenu"}, {"EditPanel"}},
    {"a part's editor", {"FilesEditOneMenu", "EditPartsAALower"}, {"EditPanel"}},
    {"the fixture screen", {"BuildFixtureOptionOld", "BuildFixtureBothMenu"},
     {"FixturePanel", "EditFixturePanel", "EditFixLBJPanel"}},
};

using MainWindowLayoutTest = ProgramWindowTest;

// The window's own panels side by side: none on another, none outside the client area.
std::vector<testing_support::tLayoutFault> PanelsOnEachOther(const QWidget& client) {
  std::vector<testing_support::tLayoutFault> faults;
  for (const testing_support::tLayoutFault& fault : testing_support::LayoutFaults(client))
    if (fault.Control.find('/') == std::string::npos && fault.What.find('/') == std::string::npos)
      faults.push_back(fault);
  return faults;
}

TEST_F(MainWindowLayoutTest, TheEditorAndTheFixtureScreenShowTheirTextsWholeAndTakeEachClickWhereItIsAimed) {
  for (const QSize size : {QSize(1280, 1024), QSize(900, 760)}) {
    for (const tScreen& screen : kScreens) {
      const std::string where = std::string(screen.name) + " at " + std::to_string(size.width()) + "x" +
                                std::to_string(size.height());
      auto window = StartMainWindow(folder.Path().string());
      window->showNormal();
      window->resize(size);
      ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem"));
      for (const char* item : screen.items) {
        QAction* action = window->Command(item);
        ASSERT_TRUE(action && action->isEnabled()) << where << ": " << item;
        action->trigger();
      }
      QApplication::sendPostedEvents();
      EXPECT_TRUE(PanelsOnEachOther(*window->centralWidget()).empty())
          << where << "\n" << testing_support::Describe(PanelsOnEachOther(*window->centralWidget()));
      int shown = 0;
      for (const char* name : screen.panels) {
        QWidget* panel = window->ControlWidget(name);
        ASSERT_NE(panel, nullptr) << name;
        if (!panel->isVisible()) continue;
        ++shown;
        const auto faults = testing_support::LayoutFaults(*panel);
        EXPECT_TRUE(faults.empty()) << where << ", " << name << "\n" << testing_support::Describe(faults);
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
          if (!button->isVisible() || button->size().isEmpty()) continue;
          const QPoint middle = button->mapTo(window.get(), button->rect().center());
          QWidget* hit = window->childAt(middle);
          EXPECT_TRUE(hit == button || button->isAncestorOf(hit))
              << where << ": a click on " << button->objectName().toStdString() << " lands on "
              << (hit ? hit->objectName().toStdString() : std::string("nothing"));
        }
      }
      EXPECT_GT(shown, 0) << where;
    }
  }
}

}  // namespace
