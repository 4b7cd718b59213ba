// The pictures of the edit screens as a user goes from one to another: every ordered pair
// of the Parts menu's jig and setup screens and the Edit menu's part screens, each pair on
// the first of the sample cars that has both, in a wide and a short window. After each
// change of screen, once the window has processed its paints, every picture box on show
// shows what a fresh paint of it shows: never the screen before.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <QAction>
#include <QApplication>

#include "core/forms/paint_box.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/jig_tools/jig_edit_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;

namespace {

struct tScreen {
  std::string Item;
  int EditNumber;
};

// Every screen of the registries the menus connect: the jig and setup screens of the Parts
// menu, then the part screens of the Edit menu.
std::vector<tScreen> EditScreens() {
  std::vector<tScreen> screens;
  for (const tJigScreenItem& item : JigScreenItems()) screens.push_back({item.Item, item.EditNumber});
  for (const tEditMenuChoice& item : EditMenuChoices()) screens.push_back({item.item, item.editNumber});
  return screens;
}

// The samples with the screens between them: a double A-arm car, then those with the
// screens it lacks (push rod and bell crank, drag link, pitman arm, monoshock, solid axle).
const char* const kCars[] = {"CoilDemo.gem",      "PushDemo.gem", "DragDemo.gem",
                             "PitmanArmDemo.gem", "MonoDemo.gem", "FourLinkRearDemo.gem"};
constexpr int kCarCount = static_cast<int>(std::size(kCars));

std::string SamplePath(const char* car) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + car; }

class ScreenWalk : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenSample(const char* car, QSize size) {
    auto window = StartWindow();
    window->showNormal();
    window->resize(size);
    RunWithFile(*window, "FilesOpenMenu", SamplePath(car));
    Settle();
    window->PrepareMenus();
    messages->log.clear();
    return window;
  }
  // The window with its paints processed, as a user sees it once it stands still.
  static void Settle() {
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
  }
  // Opens the screen through its menu item; false when the car has no such screen.
  static bool Open(TMainForm& window, const tScreen& screen) {
    QAction* item = window.Command(screen.Item.c_str());
    if (!item || !item->isEnabled()) return false;
    item->trigger();
    return MainWindowState.EditNumber == screen.EditNumber && MainWindowState.CurrentForm == 7;
  }
  // The items of the screens the car in the window has.
  static std::set<std::string> ScreensOf(TMainForm& window) {
    std::set<std::string> items;
    for (const tScreen& screen : EditScreens())
      if (Open(window, screen)) items.insert(screen.Item);
    return items;
  }
  // The same of a car of the walk, found once a run.
  const std::set<std::string>& ScreensOfCar(int car) {
    static std::map<int, std::set<std::string>> found;
    if (!found.contains(car)) found[car] = ScreensOf(*OpenSample(kCars[car], QSize(1024, 700)));
    return found[car];
  }
  // The picture boxes on show whose picture is not what a fresh paint of them shows.
  static std::vector<std::string> StalePictures(TMainForm& window) {
    std::vector<std::string> stale;
    for (TPaintBox* box : window.findChildren<TPaintBox*>()) {
      if (!box->isVisible() || box->width() <= 0 || box->height() <= 0) continue;
      const QImage shown = box->Picture().copy();
      if (shown != box->PaintPicture()) stale.push_back(box->objectName().toStdString());
    }
    return stale;
  }
};

// The cars between them have every screen of the registries.
TEST_F(ScreenWalk, EveryJigSetupAndPartScreenIsOnACarOfTheWalk) {
  std::set<std::string> walked;
  for (int car = 0; car < kCarCount; ++car) walked.insert(ScreensOfCar(car).begin(), ScreensOfCar(car).end());
  for (const tScreen& screen : EditScreens()) EXPECT_TRUE(walked.contains(screen.Item)) << screen.Item;
}

class ScreenPicturesTest : public ScreenWalk, public ::testing::WithParamInterface<std::tuple<int, QSize>> {};

TEST_P(ScreenPicturesTest, EveryChangeOfScreenDrawsItsPicturesAnew) {
  const auto [car, size] = GetParam();
  // The screens of the cars before this one, whose pairs those cars walk.
  std::set<std::string> before;
  for (int earlier = 0; earlier < car; ++earlier)
    before.insert(ScreensOfCar(earlier).begin(), ScreensOfCar(earlier).end());
  auto window = OpenSample(kCars[car], size);
  const std::set<std::string> has = ScreensOf(*window);
  std::vector<tScreen> screens;
  for (const tScreen& screen : EditScreens())
    if (has.contains(screen.Item)) screens.push_back(screen);
  // The pairs this car walks: every ordered pair of its screens that no car before it has.
  std::set<std::pair<std::size_t, std::size_t>> left;
  for (std::size_t a = 0; a < screens.size(); ++a)
    for (std::size_t b = 0; b < screens.size(); ++b)
      if (a != b && !(before.contains(screens[a].Item) && before.contains(screens[b].Item))) left.insert({a, b});
  ASSERT_FALSE(left.empty()) << kCars[car] << " has no screen the cars before it lack";

  // Each step goes on from the screen it stands at to one it has not gone to from there,
  // else to the start of a pair still to walk; every step is a change of screen and judged.
  std::size_t at = left.begin()->first;
  ASSERT_TRUE(Open(*window, screens[at])) << screens[at].Item;
  Settle();
  while (!left.empty()) {
    auto next = left.lower_bound({at, 0});
    const std::size_t to = next != left.end() && next->first == at ? next->second : left.begin()->first;
    left.erase({at, to});
    EXPECT_TRUE(Open(*window, screens[to])) << screens[to].Item;
    Settle();
    const std::vector<std::string> stale = StalePictures(*window);
    EXPECT_EQ(stale, std::vector<std::string>{})
        << kCars[car] << " in " << size.width() << " by " << size.height() << ": " << screens[at].Item << ", then "
        << screens[to].Item << " leaves these showing the screen before";
    at = to;
  }
}

INSTANTIATE_TEST_SUITE_P(Cars, ScreenPicturesTest,
                         ::testing::Combine(::testing::Range(0, kCarCount),
                                            ::testing::Values(QSize(1600, 1000), QSize(1024, 700))),
                         [](const auto& info) {
                           const QSize size = std::get<1>(info.param);
                           std::string car = kCars[std::get<0>(info.param)];
                           car = car.substr(0, car.find('.'));
                           return car + "_" + std::to_string(size.width()) + "x" + std::to_string(size.height());
                         });

}  // namespace
