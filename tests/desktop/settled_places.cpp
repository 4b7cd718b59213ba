#include "tests/desktop/settled_places.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <string>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace desktop {

std::ostream& operator<<(std::ostream& out, const tPlace& place) {
  const auto text = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  return out << "frame " << text(place.Frame) << ", area " << text(place.Area);
}

tPlace PlaceOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? tPlace{handle->frameGeometry(), handle->geometry()} : tPlace{};
}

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

namespace {

// How often a hand's move is made before the test gives up on it, and how long the program
// is given to have it each time: a loaded machine may take a second or more.
constexpr int kAttempts = 4;
constexpr int kWaitMs = 3000;

// Runs the program's loop until `done`, at most the wait; whether it was done.
bool WaitFor(const std::function<bool()>& done) {
  for (int waited = 0; waited < kWaitMs; waited += 5) {
    if (done()) return true;
    QTest::qWait(5);
  }
  return done();
}

QStringList MoveTo(QPoint p) { return {"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.05"}; }

}  // namespace

bool ByHand(const QStringList& steps, const std::function<bool()>& taken) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    EXPECT_EQ(QProcess::execute("xdotool", steps), 0);
    if (WaitFor(taken)) return true;
  }
  return false;
}

tPlace DraggedByHand(QWidget& window) {
  const tPlace from = Settled(window);
  const QRect screen = window.screen()->geometry();
  const auto step = [](int before, int after) { return after >= 40 ? 40 : -std::min(40, before); };
  const QPoint by(step(from.Frame.left() - screen.left(), screen.right() - from.Frame.right()),
                  step(from.Frame.top() - screen.top(), screen.bottom() - from.Frame.bottom()));
  const QPoint target = from.Frame.topLeft() + by;
  tPlace now = from;
  for (int attempt = 0; attempt < kAttempts && now.Frame.topLeft() != target; ++attempt) {
    // A hand rests on the title bar before it presses, and moves on in steps; a drag the
    // window manager took part of goes on from where the window stands.
    const QPoint grip(now.Area.center().x(), (now.Frame.top() + now.Area.top()) / 2);
    const QPoint rest = target - now.Frame.topLeft();
    const QStringList drag = MoveTo(grip) + QStringList{"mousedown", "1"} + MoveTo(grip + rest / 2) +
                             MoveTo(grip + rest) + QStringList{"mouseup", "1"};
    EXPECT_EQ(QProcess::execute("xdotool", drag), 0);
    // Taken once the window has left its place; then judged where it comes to stand.
    const QPoint before = now.Frame.topLeft();
    WaitFor([&] { return PlaceOf(window).Frame.topLeft() != before; });
    now = Settled(window);
  }
  EXPECT_EQ(now.Frame.topLeft(), target) << window.objectName().toStdString() << " was not moved";
  return now;
}

void ClickByHand(QAbstractButton& button) {
  Settled(*button.window());
  bool pressed = false;
  const auto felt = QObject::connect(&button, &QAbstractButton::pressed, [&pressed] { pressed = true; });
  const QPoint at = button.mapToGlobal(button.rect().center());
  const bool taken = ByHand(MoveTo(at) + QStringList{"click", "1"}, [&pressed] { return pressed; });
  QObject::disconnect(felt);
  EXPECT_TRUE(taken) << button.objectName().toStdString() << " did not feel the click";
}

}  // namespace desktop
