// The main window's screens as a user meets them, at the build's own fonts: on each of a
// few cars, every item of the menu bar (the program's own menu table) picked in menu order,
// as a user works through the menus, so that every screen mode and every panel an item
// shows is on screen in the company the items before it left it in. Each screen not seen
// before is judged in the wide window the walk keeps, and where it shows panels not seen
// together before in a narrow and a short one too: every text of its panels whole,
// nothing on top of anything (the panels among themselves included) or outside its panel,
// no caption with a literal '&', and a click in the middle of any of its buttons lands on
// that button. The dialogs items open are closed unanswered: they are the dialog walk's.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/keyboard_faults.h"
#include "tests/support/layout_faults.h"
#include "tests/support/serving_cars.h"
#include "tests/support/text_contrast.h"

using namespace installed_dialogs;

namespace {

// A car as a walk opens it: the front file, and a rear file and a track map beside it; and
// whether the walk goes through the menus from their end, so that an item that changes
// what another shows (a method of the fixture before the fixture's item) is met both
// before and after that item.
// Items of the opener registry open a dialog, closed here unanswered (the dialog walk
// judges them): the first car's walk picks them all, as one may show a panel of the window
// instead (the fixture's items, with the fixture's old method); the others leave them out.
// And the screen modes the car's walk reaches (the blank screen stands only while a file
// opens from a start screen; a way out taken back leaves the screen it was taken from).
struct tWalkCar {
  std::string Front;
  std::string Rear{};
  std::string Map{};
  bool Backwards = false;
  bool Dialogs = false;
  std::set<int> Modes{4, 5, 6, 7, 9, 10};
};

// The double A-arm with its push rod shows the front assemble panel, the jig panel of the
// rod and the fixture screen; the strut, beside a rear axle and a map, the strut's panel
// and the compute screen's rear and map rows; the axle alone the rear assemble panel.
const std::vector<tWalkCar>& WalkCars() {
  static const std::vector<tWalkCar> cars{
      {TestCarPath("pushrod_front.gem"), {}, {}, true, true, {4, 5, 6, 7, 8, 9, 10}},
      {TestCarPath("macpherson_front.gem"), TestCarPath("four_link_panhard_rear.gem"), SamplePath("DemoRoadCourse.MAP")},
      {TestCarPath("four_link_panhard_rear.gem"), {}, {}, true},
  };
  return cars;
}

// The wide layouts, and the narrow ones (below the compute screen's and the editor's
// widths for them): a narrow editor stacks a jig's assemble panel under its rows, so
// that window is as high as the wide one. And a short window, a laptop's screen less its
// panel: wide layouts with little height.
const QSize kWide(1280, 1024), kNarrow(900, 1024), kShort(1024, 700);

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// The panels the window shows: its screen mode, the edit number and the names of the
// visible panels of its client area and of its editor.
std::string Panels(const TMainForm& window) {
  std::string panels = std::to_string(MainWindowState.CurrentForm) + " " + std::to_string(MainWindowState.EditNumber);
  for (const QWidget* area : {window.centralWidget(), window.ControlWidget("EditPanel")})
    for (const QObject* child : area->children())
      if (const auto* panel = qobject_cast<const QWidget*>(child); panel && panel->isVisible())
        panels += " " + panel->objectName().toStdString();
  return panels;
}

// What the window shows: its size, its screen mode and the names of its visible controls,
// as a number (the walk asks it after every item).
std::size_t Screen(const TMainForm& window) {
  std::size_t screen = std::hash<int>{}(window.width() * 4096 + MainWindowState.CurrentForm);
  const std::function<void(const QWidget&)> add = [&](const QWidget& parent) {
    for (const QObject* child : parent.children())
      if (const auto* control = qobject_cast<const QWidget*>(child); control && !control->isHidden()) {
        screen = screen * 31 + qHash(control->objectName());
        add(*control);
      }
  };
  add(*window.centralWidget());
  return screen;
}

// The walk leaves a car it changed without saving it, as a user who answers No: a save
// question is answered No (its safe answer, Cancel, would keep the car open and the walk
// from the screens a close leads to); every other question as the test's script answers it.
class tLeavesWithoutSaving : public platform::MessageHandler {
public:
  explicit tLeavesWithoutSaving(platform::MessageHandler& inner) : inner_(inner) {}
  void Show(platform::MessageKind kind, const std::string& text) override { inner_.Show(kind, text); }
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safe) override {
    const platform::Answer answer = inner_.Ask(text, buttons, safe);
    return text.starts_with("Do you want to SAVE") ? platform::Answer::No : answer;
  }

private:
  platform::MessageHandler& inner_;
};

class MainWindowLayoutTest : public ProgramWindowTest, public ::testing::WithParamInterface<std::size_t> {
protected:
  // Opens the walk's car in the window as a user opens it; false when a file was refused.
  bool OpenWalkCar(TMainForm& window, const tWalkCar& car) {
    if (!OpenCar(window, car.Front)) return false;
    if (!car.Rear.empty() && !OpenRearCar(window, car.Rear)) return false;
    if (car.Map.empty()) return true;
    testing_support::ScopedFormScript pick([&car](QDialog& dialog) {
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->selectFile(QString::fromStdString(car.Map));
        dialog.accept();
      }
    });
    window.Command("MapOpenMenu")->trigger();
    return MainWindowState.MapOpen;
  }

  // Judges the screen the window shows now, in the wide window it stands in, a screen not
  // seen before; and, where it shows panels not seen together before, in the narrow and
  // the short one.
  void JudgeScreen(TMainForm& window, const std::string& reachedBy) {
    Settle();
    if (!judged_.insert(Screen(window)).second) return;
    Judge(window, reachedBy);
    JudgeContrast(window, reachedBy);
    // A window that keeps its layout through a resize ("Double Maximum") has no other screen.
    if (!window.LaysOutOnResize() || window.size() != kWide || !resized_.insert(Panels(window)).second) return;
    for (const QSize size : {kNarrow, kShort}) {
      window.resize(size);
      Settle();
      if (judged_.insert(Screen(window)).second) Judge(window, reachedBy);
    }
    window.resize(kWide);
    Settle();
  }

  // The fitting of the controls the window's changes asked for, done (their paints wait).
  static void Settle() {
    for (int pass = 0; pass < 2; ++pass) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
  }

  void Judge(TMainForm& window, const std::string& reachedBy) {
    modes_.insert(MainWindowState.CurrentForm);
    const std::string where = reachedBy + " at " + SizeText(window.size());
    for (const testing_support::tLayoutFault& fault : testing_support::LayoutFaults(*window.centralWidget()))
      faults_.try_emplace(fault.Control + ": " + fault.What, fault.Detail + ", " + where);
    // The keyboard's walk of the screen: Tab everywhere, in reading order, and no Alt letter
    // of a control on a menu's. Entering an editor's box picks its point for the slider; the
    // walk only passes through, so the screens after it stand as the menus left them.
    const bool live = std::exchange(MainWindowState.EditsLive, false);
    for (const std::string& fault : testing_support::KeyboardFaults(window)) faults_.try_emplace(fault, where);
    MainWindowState.EditsLive = live;
    for (QAbstractButton* button : window.centralWidget()->findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || button->size().isEmpty()) continue;
      QWidget* hit = window.childAt(button->mapTo(&window, button->rect().center()));
      if (hit != button && !button->isAncestorOf(hit))
        faults_.try_emplace(button->objectName().toStdString() + ": a click in its middle lands on " +
                                (hit ? hit->objectName().toStdString() : std::string("nothing")),
                            where);
    }
  }

  // Every text of the screen reads under the desktop's dark and high-contrast looks (once a
  // screen, in the wide window: a narrower one shows the same controls in other places).
  void JudgeContrast(TMainForm& window, const std::string& reachedBy) {
    for (const testing_support::tContrastFault& fault : testing_support::ContrastFaults(window))
      faults_.try_emplace(fault.Control + ": unreadable under the " + fault.Look + " look",
                          testing_support::Describe(fault) + ", " + reachedBy);
  }

  std::set<std::size_t> judged_;
  std::set<std::string> resized_;  // the panel sets judged narrow and short
  std::set<int> modes_;  // the screen modes judged
  std::map<std::string, std::string> faults_;  // a fault, where it was first seen
};

TEST_P(MainWindowLayoutTest, EveryScreenModeAndEveryPanelAMenuItemShowsHasItsTextsWholeAndNothingOnTopOfAnything) {
  const tWalkCar& car = WalkCars()[GetParam()];
  const std::set<std::string> dialogItems = car.Dialogs ? std::set<std::string>{} : InstalledDialogItems();
  auto window = StartMainWindow(folder.Path().string());
  window->showNormal();
  window->resize(kWide);
  JudgeScreen(*window, "the start");
  ASSERT_TRUE(OpenWalkCar(*window, car)) << car.Front;
  const std::string name = std::filesystem::path(car.Front).filename().string();
  JudgeScreen(*window, name);
  std::vector<const char*> menuItems = MenuBarItems();
  if (car.Backwards) std::ranges::reverse(menuItems);
  int items = 0;
  tLeavesWithoutSaving leaving(*messages);
  platform::ScopedMessageRoute route(leaving);
  for (const char* item : menuItems) {
    QAction* action = window->Command(item);
    if (!action || !action->isVisible() || !action->isEnabled() || !window->HasCommand(item) || dialogItems.count(item))
      continue;
    ++items;
    SCOPED_TRACE(item);
    action->trigger();
    // An item that leaves the window or its car (a close, the exit) ends that work; the
    // user opens the car again. One that sizes the window has the walk's size given back
    // (and after "Double Maximum", which keeps its layout through a resize, the screen
    // laid out anew, as the next fixed size does).
    if (!window->isVisible()) window->show();
    if (window->size() != kWide) {
      window->resize(kWide);
      if (!window->LaysOutOnResize()) window->PrepareForm(MainWindowState.CurrentForm);
    }
    JudgeScreen(*window, item);
    if (MainWindowState.nGeoFiles < 1) {
      ASSERT_TRUE(OpenWalkCar(*window, car)) << item;
    }
  }
  EXPECT_GT(items, 100);
  // The screen modes the window lays out are reached through the menus: the start (the
  // welcome or the start screen), the blank screen and the screens of the car.
  for (const int mode : car.Modes) EXPECT_TRUE(modes_.count(mode)) << "screen mode " << mode;

  EXPECT_TRUE(modes_.count(1) || modes_.count(2));
  for (const auto& [fault, where] : faults_) ADD_FAILURE() << fault << " (" << where << ")";
}

INSTANTIATE_TEST_SUITE_P(Cars, MainWindowLayoutTest, ::testing::Range<std::size_t>(0, WalkCars().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::filesystem::path(WalkCars()[info.param].Front).stem().string();
                         });

}  // namespace
