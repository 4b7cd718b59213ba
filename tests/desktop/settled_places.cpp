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
  const QStringList drag =
      to(grip) + QStringList{"mousedown", "1"} + to(grip + by / 2) + to(grip + by) + QStringList{"mouseup", "1"};
  EXPECT_EQ(QProcess::execute("xdotool", drag), 0);
  const tPlace moved = Settled(window);
  EXPECT_EQ(moved.Frame.topLeft(), from.Frame.topLeft() + by) << window.objectName().toStdString() << " was not moved";
  return moved;
}

}  // namespace desktop
