#include "platform/qt/keyboard_walk.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/qt/grid_clipboard.h"

namespace platform {
namespace {

// The grid whose cell editor the widget is, if it is one.
QAbstractItemView* GridEditedIn(QWidget& widget) {
  for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
    if (auto* grid = qobject_cast<QAbstractItemView*>(up)) return grid->viewport()->isAncestorOf(&widget) ? grid : nullptr;
  return nullptr;
}

// Tab or Shift+Tab, and Ctrl with either, the platform's way out of a control that takes
// Tab for itself; nothing for any other key, else whether it goes forward.
std::optional<bool> TabForward(const QKeyEvent& key) {
  const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier);
  if (others != Qt::NoModifier) return std::nullopt;
  if (key.key() == Qt::Key_Backtab) return false;
  if (key.key() == Qt::Key_Tab) return !(key.modifiers() & Qt::ShiftModifier);
  return std::nullopt;
}

// A memo whose text Tab types into: Ctrl+Tab leaves it.
QWidget* EditableMemoOf(QWidget& widget) {
  for (QWidget* up = &widget; up; up = up->isWindow() ? nullptr : up->parentWidget()) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(up)) return plain->isReadOnly() || plain->tabChangesFocus() ? nullptr : up;
    if (auto* rich = qobject_cast<QTextEdit*>(up)) return rich->isReadOnly() || rich->tabChangesFocus() ? nullptr : up;
  }
  return nullptr;
}

// The next control of the focus chain outside `control` that Tab stops at.
QWidget* NextOutside(QWidget& control, bool forward) {
  QWidget* at = &control;
  for (int guard = 0; guard < 100000; ++guard) {
    at = forward ? at->nextInFocusChain() : at->previousInFocusChain();
    if (!at || at == &control) return nullptr;
    if (control.isAncestorOf(at) || at->window() != control.window()) continue;
    if ((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled() && !at->focusProxy()) return at;
  }
  return nullptr;
}

constexpr const char* kTabsAsRead = "zaririzTabsAsRead";
constexpr const char* kTabsRead = "zaririzTabsRead";  // the order stands as the window now reads
void OrderAsRead(QWidget& window);

// Tab as the window reads; every grid shown lets Tab go (its arrows move from cell to
// cell), a cell being edited taking its text first; Ctrl+Tab leaves a memo that types Tab;
// a grid's copy and paste.
class tKeyboardWalk : public QObject {
public:
  static constexpr const char* kName = "zaririzKeyboardWalk";
  tKeyboardWalk() : QObject(QCoreApplication::instance()) { setObjectName(kName); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Polish:
      case QEvent::Show:
        if (auto* grid = qobject_cast<QAbstractItemView*>(widget)) grid->setTabKeyNavigation(false);
        [[fallthrough]];
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Hide:
      case QEvent::ChildAdded:
        // The window's order is read again at its next Tab.
        if (QWidget* window = widget->window(); window->property(kTabsAsRead).toBool()) window->setProperty(kTabsRead, false);
        return false;
      default: break;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // A grid copies and pastes its cells as rows of tab-separated texts; the keys are the
    // grid's, before any menu's (a cell being typed into has its editor's own).
    if (auto* grid = qobject_cast<QAbstractItemView*>(widget);
        grid && (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste))) {
      if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
      }
      if (key.matches(QKeySequence::Copy)) CopyGridSelection(*grid);
      else PasteIntoGrid(*grid, QApplication::clipboard()->text());
      return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const std::optional<bool> forward = TabForward(key);
    if (!forward) return false;
    // The order as the window reads now: a form lays itself out again as it is resized or
    // shows other controls.
    if (QWidget* window = widget->window(); window->property(kTabsAsRead).toBool() && !window->property(kTabsRead).toBool())
      OrderAsRead(*window);
    QAbstractItemView* grid = qobject_cast<QAbstractItemView*>(widget);
    QAbstractItemView* edited = grid ? nullptr : GridEditedIn(*widget);
    QWidget* leaving = grid ? grid : edited;
    if (!leaving && (key.modifiers() & Qt::ControlModifier)) leaving = EditableMemoOf(*widget);
    if (!leaving) return false;
    // A cell being edited takes its text as its own Enter takes it; then the focus goes on
    // from the grid.
    if (edited)
      if (QAbstractItemDelegate* delegate = edited->itemDelegateForIndex(edited->currentIndex())) {
        emit delegate->commitData(widget);
        emit delegate->closeEditor(widget, QAbstractItemDelegate::NoHint);
      }
    if (QWidget* next = NextOutside(*leaving, *forward)) next->setFocus(*forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
};

// A list, a spin box or a combo box is one stop with its parts.
bool IsWholeStop(const QWidget& widget) {
  return qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget);
}

// A control Tab stops at: it takes the focus from Tab itself (a box, a button, a list).
bool IsTabStop(const QWidget& widget) {
  return (widget.focusPolicy() & Qt::TabFocus) && (!widget.focusProxy() || IsWholeStop(widget));
}

bool HoldsTabStops(const QWidget& widget) {
  for (const QWidget* inner : widget.findChildren<QWidget*>())
    if (!inner->isWindow() && IsTabStop(*inner)) return true;
  return false;
}

// Whether a user reads `a` before `b`: in one row (each one's middle within the other's
// height), the one to the left; in one column (overlapping across), the one above.
bool ReadsBefore(const QRect& a, const QRect& b) {
  const bool sameRow = b.center().y() >= a.top() && b.center().y() <= a.bottom() && a.center().y() >= b.top() &&
                       a.center().y() <= b.bottom();
  if (sameRow) return a.right() < b.left();
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top();
}

// The container's children in reading order: each one after every child it reads after,
// the highest (then the leftmost) of those free to come next first.
std::vector<QWidget*> AsRead(const QWidget& container) {
  std::vector<QWidget*> children;
  for (QObject* child : container.children())
    if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) children.push_back(static_cast<QWidget*>(child));
  const std::size_t n = children.size();
  std::vector<int> waitsFor(n, 0);
  std::vector<std::vector<std::size_t>> after(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (i != j && ReadsBefore(children[i]->geometry(), children[j]->geometry())) {
        after[i].push_back(j);
        ++waitsFor[j];
      }
  const auto higher = [&](std::size_t i, std::size_t j) {
    const QRect a = children[i]->geometry(), b = children[j]->geometry();
    return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
  };
  std::vector<bool> taken(n, false);
  std::vector<QWidget*> read;
  for (std::size_t k = 0; k < n; ++k) {
    // Controls laid over each other can wait for one another: the highest then goes first.
    std::size_t next = n;
    for (const bool free : {true, false}) {
      for (std::size_t i = 0; i < n; ++i)
        if (!taken[i] && (!free || waitsFor[i] == 0) && (next == n || higher(i, next))) next = i;
      if (next != n) break;
    }
    taken[next] = true;
    for (const std::size_t j : after[next]) --waitsFor[j];
    read.push_back(children[next]);
  }
  return read;
}

void CollectTabStops(const QWidget& container, std::vector<QWidget*>& stops);

void OrderAsRead(QWidget& window) {
  window.setProperty(kTabsRead, true);
  std::vector<QWidget*> stops;
  CollectTabStops(window, stops);
  for (std::size_t k = 1; k < stops.size(); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
}

void WatchKeys() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application->findChild<QObject*>(tKeyboardWalk::kName, Qt::FindDirectChildrenOnly))
    application->installEventFilter(new tKeyboardWalk);
}

void CollectTabStops(const QWidget& container, std::vector<QWidget*>& stops) {
  for (QWidget* child : AsRead(container)) {
    if (IsTabStop(*child)) stops.push_back(child);
    // A scrolled page or a checked group holds stops of its own after it.
    if (!IsWholeStop(*child) && HoldsTabStops(*child)) CollectTabStops(*child, stops);
  }
}

}  // namespace

void OrderTabsAsRead(QWidget& window) {
  window.setProperty(kTabsAsRead, true);
  WatchKeys();
  OrderAsRead(window);
}

void LetTabLeaveGrids(QWidget& window) {
  WatchKeys();
  for (QAbstractItemView* grid : window.findChildren<QAbstractItemView*>()) grid->setTabKeyNavigation(false);
}

}  // namespace platform
