#include "core/forms/window_place.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/qt/control_fitting.h"

namespace {

constexpr const char* kScrolledControls = "ScrolledControls";
constexpr const char* kFittingToScreen = "zaririzFittingToScreen";
// The margin a form keeps round the controls it scrolls, as its design keeps round them.
constexpr int kScrolledMargin = 8;

// A platform whose windows no user sees has no screen to keep them on.
bool ShowsScreens() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// The frame the window manager puts round the window: its own once it has one, else that of
// another framed window of the program that stands normal (one window manager frames them
// all alike; a maximised window loses its borders), else none.
QMargins FrameOf(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
    return handle->frameMargins();
  QMargins maximised;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const QWindow* handle = other->windowHandle();
    if (other == &window || !other->isVisible() || !handle || handle->frameMargins().isNull()) continue;
    if (!other->isMaximized() && !other->isFullScreen()) return handle->frameMargins();
    maximised = handle->frameMargins();
  }
  return maximised;
}

// The screen the frame stands on most; the primary screen where it stands on none.
QScreen* ScreenOf(const QRect& frame) {
  QScreen* most = nullptr;
  long mostShown = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect shown = screen->geometry().intersected(frame);
    const long area = static_cast<long>(shown.width()) * shown.height();
    if (area > mostShown) most = screen, mostShown = area;
  }
  return most ? most : QGuiApplication::primaryScreen();
}

// The controls of the window, placed by hand or by its layout, moved into a scroll area
// that fills it: what lies beyond its edges is scrolled to. `need` is the room they take.
void ScrollTheControls(QWidget& window, QSize need) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(kScrolledControls);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  content->setObjectName(window.objectName() + "Controls");
  if (QLayout* layout = window.layout()) {
    // The layout goes with its controls and lays them out down to its least size.
    content->setLayout(layout);
    scroll->setWidgetResizable(true);
  } else {
    for (QObject* child : window.children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (!control || control->isWindow()) continue;
      const bool hidden = control->isHidden();
      const QRect bounds = control->geometry();
      control->setParent(content);
      control->setGeometry(bounds);
      control->setVisible(!hidden);
    }
    content->resize(need);
    scroll->setWidgetResizable(false);
  }
  scroll->setWidget(content);
  auto* fill = new QVBoxLayout(&window);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroll);
  // The controls placed by hand keep the room their texts need in their new place.
  if (!content->layout()) platform::KeepControlsFitted(*content);
}

// What the window's controls take beyond its own area, placed as they stand now: the
// far edge of the furthest, with the margin the design keeps.
QSize ControlsExtent(const QWidget& window) {
  QSize extent(0, 0);
  for (const QObject* child : window.children())
    if (const auto* control = qobject_cast<const QWidget*>(child); control && !control->isWindow() && !control->isHidden())
      extent = extent.expandedTo({control->geometry().right() + 1 + kScrolledMargin,
                                  control->geometry().bottom() + 1 + kScrolledMargin});
  return extent;
}

// A window larger than the room it has: laid out to the room, or its controls scrolled.
void FitIntoRoom(QWidget& window, QSize room) {
  window.setMinimumSize(window.minimumSize().boundedTo(room));
  if (ScrolledControls(window)) {
    window.resize(window.size().boundedTo(room));
    return;
  }
  if (QLayout* layout = window.layout()) {
    const QSize least = layout->totalMinimumSize();
    if (least.width() > room.width() || least.height() > room.height()) ScrollTheControls(window, least);
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    window.resize(window.size().boundedTo(room));
    return;
  }
  window.setMinimumSize(window.minimumSize().boundedTo(room));
  window.resize(window.size().boundedTo(room));
  // The form has laid itself out to its new size: what still lies beyond it is scrolled to.
  const QSize extent = ControlsExtent(window);
  if (extent.width() > window.width() + kScrolledMargin || extent.height() > window.height() + kScrolledMargin)
    ScrollTheControls(window, extent.expandedTo(window.size()));
}

// Puts the window on the available area of the screen it stands on most, with the frame it
// has or will have.
void PutOnAvailableArea(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen() || window.isMinimized()) return;
  window.setProperty(kFittingToScreen, true);
  const QMargins frame = FrameOf(window);
  const QRect available = ScreenOf(window.geometry().marginsAdded(frame))->availableGeometry();
  const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
  if (window.width() > room.width() || window.height() > room.height()) FitIntoRoom(window, room);
  if (const QRect placed = OnAvailableArea(window.geometry(), frame, available); placed != window.geometry())
    window.setGeometry(placed);
  window.setProperty(kFittingToScreen, QVariant());
}

// Puts the window on the area again once the window manager has framed it (its frame is
// known some time after it is first shown), and goes; unframed for two seconds, it goes
// without.
class tOnceFramed : public QObject {
public:
  tOnceFramed(QWindow& handle, QWidget& window) : QObject(&handle), handle_(handle), window_(&window) {
    handle.installEventFilter(this);
    auto* look = new QTimer(this);
    connect(look, &QTimer::timeout, this, [this] { Look(); });
    look->start(20);
    QTimer::singleShot(2000, this, [this] { deleteLater(); });
  }

protected:
  // The window system moves, sizes or shows the window as the window manager frames it.
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) Look();
    return false;
  }

private:
  void Look() {
    if (done_ || !handle_.isExposed() || handle_.frameMargins().isNull()) return;
    done_ = true;
    handle_.removeEventFilter(this);
    deleteLater();
    if (window_ && window_->isVisible()) PutOnAvailableArea(*window_);
  }
  QWindow& handle_;
  QPointer<QWidget> window_;
  bool done_ = false;
};

}  // namespace

void KeepWindowPlace(const QWidget& window, tParameterString& place) {
  place.HasFormSize = true;
  place.State = window.isMaximized() ? 2 : window.isMinimized() ? 1 : 0;
  if (place.State != 0) return;
  const QRect bounds = window.geometry();
  place.Left = bounds.x();
  place.Top = bounds.y();
  place.Width = bounds.width();
  place.Height = bounds.height();
}

tWindowPlacing PutWindowInPlace(QWidget& window, const tParameterString& place, QSize least) {
  if (place.State == 2) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return tWindowPlacing::Maximized;
  }
  if (!place.HasFormSize || place.State != 0) return tWindowPlacing::None;
  // Bounds from the settings file are taken only when they make a usable window on a screen.
  const QSize size(place.Width, place.Height);
  if (size.width() < 50 || size.height() < 50 || size.width() > 16384 || size.height() > 16384)
    return tWindowPlacing::None;
  const QRect bounds(QPoint(place.Left, place.Top), size.expandedTo(least));
  if (!QGuiApplication::screenAt(bounds.topLeft() + QPoint(20, 20))) {
    window.resize(bounds.size());
    return tWindowPlacing::Sized;
  }
  // The window's own area, not its frame's corner: see the head of the header.
  window.setGeometry(bounds);
  return tWindowPlacing::Placed;
}

QRect OnAvailableArea(const QRect& area, const QMargins& frame, const QRect& available) {
  const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
  const QSize size = area.size().boundedTo(room).expandedTo({1, 1});
  // Beyond the right or lower edge it comes back in; the left and top edges, with the title
  // bar, go before them.
  int x = std::min(area.x(), available.right() - frame.right() - size.width() + 1);
  int y = std::min(area.y(), available.bottom() - frame.bottom() - size.height() + 1);
  x = std::max(x, available.left() + frame.left());
  y = std::max(y, available.top() + frame.top());
  return {QPoint(x, y), size};
}

void KeepOnAvailableArea(QWidget& window) {
  if (!ShowsScreens() || !window.isWindow()) return;
  PutOnAvailableArea(window);
  QWindow* handle = window.windowHandle();
  if (handle && handle->frameMargins().isNull()) new tOnceFramed(*handle, window);
}

bool BeingFittedToScreen(const QWidget& window) { return window.property(kFittingToScreen).toBool(); }

QScrollArea* ScrolledControls(const QWidget& window) {
  return window.findChild<QScrollArea*>(kScrolledControls, Qt::FindDirectChildrenOnly);
}
