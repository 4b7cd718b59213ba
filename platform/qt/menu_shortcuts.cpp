#include "platform/qt/menu_shortcuts.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <optional>

namespace platform {
namespace {

constexpr const char* kMenusFirst = "zaririzMenuShortcutsFirst";

// As the toolkit runs a shortcut: the item and every menu above it enabled and shown.
bool CarriesShortcut(const QMenu& menu, const QKeySequence& keys) {
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
    if (const QMenu* submenu = action->menu()) {
      if (CarriesShortcut(*submenu, keys)) return true;
    } else if (action->shortcuts().contains(keys)) {
      return true;
    }
  }
  return false;
}

// A control that takes typed keys for its text: these are the ones that would keep a
// menu's key from its menu.
bool IsBox(const QObject& control) {
  return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractSpinBox*>(&control) ||
         qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QTextEdit*>(&control) ||
         qobject_cast<const QComboBox*>(&control);
}

// What a text control shows for editing: whether it has text selected and may be changed.
struct tTextState {
  bool Selection = false;
  bool Writable = false;
};

std::optional<tTextState> TextStateOf(const QWidget& control) {
  const QLineEdit* line = qobject_cast<const QLineEdit*>(&control);
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) line = spin->findChild<QLineEdit*>();
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) line = combo->lineEdit();
  if (line) return tTextState{line->hasSelectedText(), !line->isReadOnly()};
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
    return tTextState{plain->textCursor().hasSelection(), !plain->isReadOnly()};
  if (const auto* rich = qobject_cast<const QTextEdit*>(&control))
    return tTextState{rich->textCursor().hasSelection(), !rich->isReadOnly()};
  return std::nullopt;
}

// Watches every key a box is about to take for itself, in the windows that put their menus
// first.
class tMenusFirst : public QObject {
public:
  static constexpr const char* kName = "zaririzMenusFirst";
  tMenusFirst() : QObject(QCoreApplication::instance()) { setObjectName(kName); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() || !IsBox(*watched)) return false;
    auto* box = static_cast<QWidget*>(watched);
    const QWidget* window = box->window();
    if (!window || !window->property(kMenusFirst).toBool()) return false;
    if (BoxKeepsEditingKey(*box, *static_cast<QKeyEvent*>(event))) return false;
    if (!IsMenuShortcut(*window, *static_cast<QKeyEvent*>(event))) return false;
    QEvent coming(MenuShortcutComing());
    QCoreApplication::sendEvent(box, &coming);
    // Not taken by the box: the shortcut runs its item.
    event->ignore();
    return true;
  }
};

}  // namespace

QEvent::Type MenuShortcutComing() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool IsMenuShortcut(const QWidget& window, const QKeyEvent& key) {
  if (key.key() == 0 || key.key() == Qt::Key_unknown) return false;
  const QKeySequence keys(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key())));
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
    if (bar->window() == &window)
      for (const QAction* action : bar->actions())
        if (const QMenu* menu = action->menu();
            menu && action->isVisible() && action->isEnabled() && CarriesShortcut(*menu, keys))
          return true;
  return false;
}

bool BoxKeepsEditingKey(const QWidget& box, const QKeyEvent& key) {
  const std::optional<tTextState> text = TextStateOf(box);
  if (!text) return false;
  if (key.matches(QKeySequence::Copy)) return text->Selection;
  if (key.matches(QKeySequence::Cut)) return text->Selection && text->Writable;
  if (key.matches(QKeySequence::SelectAll)) return true;
  return text->Writable && (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Undo) ||
                            key.matches(QKeySequence::Redo));
}

void GiveMenuShortcutsPrecedence(QWidget& window) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application->findChild<QObject*>(tMenusFirst::kName, Qt::FindDirectChildrenOnly))
    application->installEventFilter(new tMenusFirst);
  window.setProperty(kMenusFirst, true);
}

}  // namespace platform
