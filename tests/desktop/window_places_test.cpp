// Where windows reopen, as a user meets them on a desktop whose window manager frames and
// places every window (this program runs under tests/desktop/under_window_manager.sh):
//   - every dialog that remembers its window, opened five times through its menu item on a
//     car it serves and moved once by hand (its title bar dragged), stands at each opening
//     where it was left, its frame and its own area;
//   - the main window starts where it was left, normal or maximised, across a restart.

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "mainwindow/forms/main_form.h"
#include "platform/program_state.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;

namespace {

// Where a window stands: its frame, and its own area inside it.
struct tPlace {
  QRect Frame, Area;
  bool operator==(const tPlace&) const = default;
};

std::ostream& operator<<(std::ostream& out, const tPlace& place) {
  const auto text = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  return out << "frame " << text(place.Frame) << ", area " << text(place.Area);
}

// Where the window stands now, as the window system has it.
tPlace PlaceOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? tPlace{handle->frameGeometry(), handle->geometry()} : tPlace{};
}

// The place of the window once the window manager has framed it (the frame round its own
// area on every side) and it stands still.
tPlace Settled(QWidget& window) {
  std::optional<tPlace> last;
  int still = 0;
  for (int wait = 0; wait < 1000 && still < 3; ++wait) {
    QTest::qWait(5);
    const tPlace now = PlaceOf(window);
    const QMargins frame(now.Area.left() - now.Frame.left(), now.Area.top() - now.Frame.top(),
                         now.Frame.right() - now.Area.right(), now.Frame.bottom() - now.Area.bottom());
    const bool framed = window.windowHandle()->isExposed() && frame.top() > 0 && frame.left() >= 0 &&
                        frame.right() >= 0 && frame.bottom() >= 0;
    still = framed && last == now ? still + 1 : 0;
    last = now;
  }
  EXPECT_EQ(still, 3) << window.objectName().toStdString() << " was not framed, or did not stand still";
  return *last;
}

// Drags the window by the middle of its title bar, as a user moves it, a little down and to
// the right where the screen has the room (else up and to the left); its place then.
tPlace DraggedByHand(QWidget& window) {
  const tPlace from = Settled(window);
  const QRect screen = window.screen()->geometry();
  const auto step = [](int before, int after) { return after >= 40 ? 40 : -std::min(40, before); };
  const QPoint by(step(from.Frame.left() - screen.left(), screen.right() - from.Frame.right()),
                  step(from.Frame.top() - screen.top(), screen.bottom() - from.Frame.bottom()));
  const QPoint grip(from.Area.center().x(), (from.Frame.top() + from.Area.top()) / 2);
  // A hand rests on the title bar before it presses, and moves on in steps.
  const auto to = [](QPoint p) {
    return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.05"};
  };
  const QStringList drag = to(grip) + QStringList{"mousedown", "1"} + to(grip + by / 2) + to(grip + by) +
                           QStringList{"mouseup", "1"};
  EXPECT_EQ(QProcess::execute("xdotool", drag), 0);
  const tPlace moved = Settled(window);
  EXPECT_EQ(moved.Frame.topLeft(), from.Frame.topLeft() + by) << window.objectName().toStdString() << " was not moved";
  return moved;
}

using WindowPlaces = ProgramWindowTest;

// The dialogs that open through a menu item, in shards: CTest runs each shard on an X
// server of its own, side by side.
constexpr int kShards = 4;
class DialogPlaces : public WindowPlaces, public ::testing::WithParamInterface<int> {};

TEST_P(DialogPlaces, EveryDialogThatKeepsItsPlaceReopensWhereItWasLeft) {
  constexpr int kOpenings = 5;
  std::vector<std::string> shard;
  const std::vector<tInstalledDialog> dialogs = InstalledDialogs();
  for (std::size_t k = static_cast<std::size_t>(GetParam()); k < dialogs.size(); k += kShards)
    if (!dialogs[k].Items.empty()) shard.push_back(dialogs[k].Class);
  int keeping = 0;
  const auto notServed = OnTheirServingCars(shard, folder.Path().string(), [&](TMainForm& window, const tServingCar& car,
                                                                           const std::string& dialogClass) {
    const tInstalledDialog& dialog = *FindInstalledDialog(dialogClass);
    std::vector<tPlace> opened, left;  // where each opening stood, and where the user left it
    bool keeps = true;
    for (int opening = 0; opening < kOpenings && keeps; ++opening) {
      const bool shown = OpenInstalledDialog(dialog, window, [&](QDialog& form) {
        if (form.metaObject()->className() != dialog.Class) return;  // a form it opens in turn
        const auto* own = dynamic_cast<const TDialogForm*>(&form);
        keeps = own && own->KeepsItsPlace();
        if (!keeps) return;
        opened.push_back(Settled(form));
        left.push_back(opening == 0 ? DraggedByHand(form) : opened.back());
      });
      if (!shown && opening == 0) return false;
      EXPECT_TRUE(shown) << dialogClass << " on " << car.File << ", opening " << opening + 1;
    }
    if (!keeps) return true;
    ++keeping;
    for (std::size_t k = 1; k < opened.size(); ++k)
      EXPECT_EQ(opened[k], left[k - 1]) << dialogClass << " on " << car.File << ": opening " << k + 1 << " stands "
                                        << left[k - 1].Frame.top() - opened[k].Frame.top() << " px above the last";
    return true;
  });
  EXPECT_EQ(notServed, std::vector<std::string>{}) << "no car serves these";
  EXPECT_GT(keeping, 10) << "of " << shard.size();
}

INSTANTIATE_TEST_SUITE_P(Shard, DialogPlaces, ::testing::Range(0, kShards));

// The program ends as closing its window ends it, and starts again on the same settings.
std::unique_ptr<TMainForm> Restart(std::unique_ptr<TMainForm> window, const std::string& folder) {
  window->close();
  window.reset();
  platform::ResetProgramState();
  InstallProgramForms();
  InstallSolver();
  InstallSolvedVehicleDrawing();
  return StartMainWindow(folder);
}

TEST_F(WindowPlaces, TheMainWindowStartsWhereItWasLeft) {
  const std::string settings = folder.Path().string();
  auto window = StartMainWindow(settings);
  Settled(*window);
  EXPECT_TRUE(window->isMaximized()) << "a first start";
  window->showNormal();
  window->resize(1024, 700);
  const tPlace left = DraggedByHand(*window);
  window = Restart(std::move(window), settings);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(Settled(*window), left);

  window->showMaximized();
  Settled(*window);
  window = Restart(std::move(window), settings);
  Settled(*window);
  EXPECT_TRUE(window->isMaximized());
}

}  // namespace
