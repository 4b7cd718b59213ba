#include "tests/desktop/settled_places.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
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

}  // namespace desktop
