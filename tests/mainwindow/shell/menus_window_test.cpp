// The main window's menus as a user meets them: every caption, separator, submenu and
// shortcut in its place, commands joined by name, items without a command disabled, and
// names used in code that the window does not have reported.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <sstream>

#include "core/program_options.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/shell/expected_menus.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// A menu's items as kExpectedMenuBar writes them, submenus opened in place.
void Describe(const QMenu& menu, int level, std::vector<std::string>& lines) {
  for (const QAction* action : menu.actions()) {
    std::string line(static_cast<std::size_t>(level) * 2, ' ');
    line += action->isSeparator() ? "-" : action->text().toStdString();
    if (!action->shortcut().isEmpty()) line += "\t" + action->shortcut().toString().toStdString();
    lines.push_back(line);
    if (action->menu()) Describe(*action->menu(), level + 1, lines);
  }
}

std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> MenuBarLines(const TMainForm& window) {
  std::vector<std::string> lines;
  for (const QAction* top : window.menuBar()->actions()) {
    lines.push_back(top->text().toStdString());
    Describe(*top->menu(), 1, lines);
  }
  return lines;
}

std::vector<std::string> PopupLines(const TMainForm& window) {
  std::vector<std::string> lines;
  for (const tMenuEntry& entry : PopupMenuTable()) {
    if (entry.Level != 0) continue;
    const QMenu* popup = window.Menu(entry.Name);
    lines.push_back(popup->title().toStdString());
    Describe(*popup, 1, lines);
  }
  return lines;
}

void ExpectSameLines(const std::vector<std::string>& shown, const std::vector<std::string>& expected) {
  const std::size_t n = std::min(shown.size(), expected.size());
  for (std::size_t k = 0; k < n; ++k)
    if (shown[k] != expected[k]) {
      ADD_FAILURE() << "line " << k + 1 << ": shown \"" << shown[k] << "\", expected \"" << expected[k] << "\"";
      return;
    }
  EXPECT_EQ(shown.size(), expected.size());
}

// Every menu and submenu pictured as it opens, for review: one picture each, named
// after the menu.
void PictureMenus(const QMenu& menu, const QString& folder) {
  auto& shown = const_cast<QMenu&>(menu);
  shown.ensurePolished();
  shown.resize(shown.sizeHint());
  EXPECT_TRUE(shown.grab().save(folder + "/" + menu.objectName() + ".png")) << menu.objectName().toStdString();
  for (const QAction* action : menu.actions())
    if (action->menu() && action->isVisible()) PictureMenus(*action->menu(), folder);
}

}  // namespace

TEST_F(MainWindowTest, EveryMenuShowsItsCaptionsSeparatorsSubmenusAndShortcutsInOrder) {
  // As built, before the menu rules give any caption a file's name.
  TMainForm window;
  ExpectSameLines(MenuBarLines(window), Lines(kExpectedMenuBar));
  ExpectSameLines(PopupLines(window), Lines(kExpectedPopups));
}

TEST_F(MainWindowTest, EveryMenuIsPicturedForReviewAsAUserOpensIt) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/menus";
  QDir().mkpath(folder);
  for (const QAction* top : window->menuBar()->actions())
    if (top->isVisible()) PictureMenus(*top->menu(), folder);
  for (const tMenuEntry& entry : PopupMenuTable())
    if (entry.Level == 0) PictureMenus(*window->Menu(entry.Name), folder);
  EXPECT_TRUE(QFile::exists(folder + "/FilesMenu.png"));
}

TEST_F(MainWindowTest, AnItemWhoseCommandIsNotBuiltIsShownDisabledWhateverTheRulesAllow) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // The Analysis menu is open with a file; its first analysis has no command yet.
  EXPECT_TRUE(window->Command("AnalysisSubMenu")->isEnabled());
  QAction* origin = window->Command("AnalysisOrigin");
  ASSERT_NE(origin, nullptr);
  EXPECT_TRUE(origin->isVisible());
  EXPECT_FALSE(origin->isEnabled());
  // A command joined later takes the rules' state from then on.
  int runs = 0;
  EXPECT_TRUE(window->ConnectCommand("AnalysisOrigin", [&runs] { ++runs; }));
  EXPECT_TRUE(origin->isEnabled());
  origin->trigger();
  EXPECT_EQ(runs, 1);
  // Files > Save has its command, but the rules disable it without a file.
  Run(*window, "FilesCloseMenu");
  EXPECT_FALSE(window->Command("FilesSaveMenu")->isEnabled());
  EXPECT_TRUE(window->Command("FilesOpenMenu")->isEnabled());
}

TEST_F(MainWindowTest, EveryNameTheWindowsCodeUsesIsAMenuItemOrAControl) {
  auto window = StartWindow();
  // Every screen mode and keyboard panel, wide and narrow, with files of several kinds.
  for (const char* car : {"double_aarm_front.gem", "macpherson_front.gem", "watts_link_rear.gem"})
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
  window->showNormal();
  for (const QSize size : {QSize(1100, 800), QSize(990, 720)}) {
    window->resize(size);
    for (int mode = 0; mode <= 10; ++mode) window->PrepareForm(mode);
    window->PrepareForm(4);
    for (int panel : {1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 41, 42, 43}) window->PreparePanel(panel, true);
  }
  window->SetMenuVisibility();
  window->ShowRecentLists();
  window->PrepareMenus();
  EXPECT_TRUE(window->UnknownNames().empty()) << *window->UnknownNames().begin();
}

TEST_F(MainWindowTest, AMisspeltMenuItemOrControlNameIsReported) {
  auto window = StartWindow();
  EXPECT_FALSE(window->ConnectCommand("FilesOpenMneu", [] {}));
  // A submenu carries no command of its own.
  EXPECT_FALSE(window->ConnectCommand("FilesNewMenu", [] {}));
  EXPECT_EQ(window->ControlWidget("RideEidt"), nullptr);
  EXPECT_EQ(window->UnknownNames(), (std::set<std::string>{"FilesNewMenu", "FilesOpenMneu", "RideEidt"}));
}

TEST_F(MainWindowTest, PassingOverTheMenusKeepsTheStatusLine) {
  auto window = StartWindow();
  window->statusBar()->showMessage("Calculation time: 0.020 seconds");
  QStatusTipEvent empty("");
  QApplication::sendEvent(window.get(), &empty);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Calculation time: 0.020 seconds");
}

// Every row of the menu tables that carries a hint: its item shows it in the status line
// while the pointer rests on it, with the item's menus opened from the bar as a user opens
// them, and the menus closed as a user closes them (Escape, a menu at a time, and once more
// to leave the bar) give the status line its own text back (an item the rules hide for
// this car is read from its item alone).
TEST_F(MainWindowTest, AMenuItemsHintShowsInTheStatusLineWhileThePointerRestsOnIt) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const QString own = "Calculation time: 12:00:00 E.T.      0.02 secs.";
  const auto press = [](QWidget& widget, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier), up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
    QApplication::sendEvent(&widget, &up);
  };
  int hints = 0, rested = 0;
  for (const std::span<const tMenuEntry> table : {MainMenuTable(), PopupMenuTable()})
    for (std::size_t i = 0; i < table.size(); ++i) {
      const tMenuEntry& entry = table[i];
      if (!*entry.Hint) continue;
      ++hints;
      QAction* item = window->Command(entry.Name);
      ASSERT_NE(item, nullptr) << entry.Name;
      EXPECT_EQ(item->statusTip().toStdString(), entry.Hint) << entry.Name;
      if (table.data() != MainMenuTable().data() || !item->isVisible()) continue;
      // The menus above the item, from the bar down.
      std::vector<const char*> path{entry.Name};
      for (std::size_t k = i; path.size() <= static_cast<std::size_t>(entry.Level); --k)
        if (table[k].Level == entry.Level - static_cast<int>(path.size())) path.insert(path.begin(), table[k].Name);
      ASSERT_GE(path.size(), 2u) << entry.Name;  // a hint is an item's, in a menu
      window->SetStatusText(own.toStdString());
      window->menuBar()->setActiveAction(window->Command(path[0]));
      for (std::size_t k = 1; k + 1 < path.size(); ++k)
        window->Menu(path[k - 1])->setActiveAction(window->Command(path[k]));
      // The pointer comes to rest on the item.
      QMenu& menu = *window->Menu(path[path.size() - 2]);
      const QPoint on = menu.actionGeometry(item).center();
      QMouseEvent move(QEvent::MouseMove, on, menu.mapToGlobal(on), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&menu, &move);
      EXPECT_EQ(menu.activeAction(), item) << entry.Name;
      EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), entry.Hint) << entry.Name;
      for (std::size_t k = path.size() - 1; k >= 1; --k) press(*window->Menu(path[k - 1]), Qt::Key_Escape);
      press(*window->menuBar(), Qt::Key_Escape);
      EXPECT_FALSE(menu.isVisible()) << entry.Name;
      EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), own.toStdString()) << entry.Name;
      ++rested;
    }
  EXPECT_GT(hints, 0);
  EXPECT_GT(rested, 0);
}

TEST_F(MainWindowTest, FilesNewOpensTheTemplateOfItsKindFromTheProgramsFolderInTheProgramsUnits) {
  testing_support::WriteWholeFile(folder.File("CoilDemo.gem"),
                                  testing_support::ReadWholeFile(TestCar("double_aarm_front.gem")));
  auto window = StartWindow();
  Run(*window, "NewStandardMenu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.GeoFile(1).GetFileName(), folder.File("CoilDemo.gem"));
  Run(*window, "FilesCloseMenu");
  // In millimetres the metric template is asked for; a missing one is said once.
  ProgramOptions.MetricSetting = true;
  messages->log.clear();
  Run(*window, "NewRockerArmMenu");
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_EQ(messages->Texts(), std::vector<std::string>{"Geo_File ERROR The file \"" +
                                                        folder.File("RockDemoMetric.gem") + "\" does not exist."});
}
