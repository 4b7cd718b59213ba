// The Clipboard menu's copies with a mouse box drawn over the car, as a user draws it: the
// band that marks the box stands on the screen, yet every copy holds the drawing alone,
// and the band still stands afterwards.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRubberBand>

#include <string_view>

#include "core/forms/paint_box.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

void Mouse(QWidget& box, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&box, &event);
}

QImage Plain(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class CopyCommandsTest : public MainWindowTest {};

TEST_F(CopyCommandsTest, EveryCopyHoldsTheDrawingWithoutTheMouseBoxBand) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  window->showNormal();
  window->resize(1100, 800);
  QApplication::processEvents();
  qobject_cast<QPushButton*>(window->ControlWidget("ComputeButton"))->click();
  // The box only marks a region: no edit mode acts on it.
  MainWindowSettings.ProcessMouse = false;
  MainWindowSettings.PermitProcessMouseEdit = 0;
  TPaintBox& paintBox = *window->PaintBox1;
  const QRect box(QPoint(20, 30), QPoint(219, 179));
  Mouse(paintBox, QEvent::MouseButtonPress, box.bottomRight() + QPoint(1, 1));
  Mouse(paintBox, QEvent::MouseMove, box.topLeft());
  Mouse(paintBox, QEvent::MouseButtonRelease, box.topLeft());
  ASSERT_TRUE(window->MouseBand()->isVisible());
  // The screen shows the band over the box: the fixture can tell a copy that holds it.
  ASSERT_NE(Plain(paintBox.grab().toImage()).copy(box), Plain(paintBox.Picture()).copy(box));

  const QPoint paintBoxAt = paintBox.mapTo(window.get(), QPoint(0, 0));
  int copies = 0;
  for (const tMenuEntry& entry : ViewMenuTable()) {
    if (!std::string_view(entry.Name).starts_with("ClipboardCopy")) continue;
    ++copies;
    QApplication::clipboard()->clear();
    Run(*window, entry.Name);
    const QImage copied = Plain(QApplication::clipboard()->image());
    const QImage drawing = Plain(paintBox.Picture());
    // What of the paint box the copy holds, and where: the box, the whole graphic, or the
    // graphic in its place in the window.
    const bool screen = copied.size() == window->size();
    const QRect source = copied.size() == box.size() ? box : paintBox.rect();
    ASSERT_TRUE(screen || copied.size() == source.size()) << entry.Name;
    EXPECT_EQ(copied.copy(QRect(screen ? paintBoxAt : QPoint(0, 0), source.size())), drawing.copy(source))
        << entry.Name;
    EXPECT_TRUE(window->MouseBand()->isVisible()) << entry.Name;
  }
  EXPECT_EQ(copies, 3);
}

}  // namespace
