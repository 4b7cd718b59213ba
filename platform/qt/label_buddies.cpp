#include "platform/qt/label_buddies.h"

#include <QLabel>
#include <limits>

namespace platform {
namespace {

// Whether the text marks a key letter: an '&' not doubled.
bool HasKeyMark(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

// How far the control lies from the caption: in its row to the right, or under it; a
// control in the row is preferred to one under it. Negative: neither.
int Distance(const QRect& caption, const QRect& control) {
  const int rowMiddle = caption.center().y();
  if (control.left() >= caption.left() + caption.width() / 2 && control.top() <= rowMiddle + 4 &&
      control.bottom() >= rowMiddle - 4)
    return std::max(0, control.left() - caption.right());
  if (control.top() >= caption.bottom() - 4 && control.left() < caption.right() && control.right() > caption.left())
    return std::max(0, control.top() - caption.bottom()) + 24;
  return -1;
}

QWidget* CaptionedControl(const QLabel& caption) {
  const QWidget* parent = caption.parentWidget();
  if (!parent) return nullptr;
  constexpr int kReach = 160;
  QWidget* best = nullptr;
  int nearest = std::numeric_limits<int>::max();
  for (QObject* object : parent->children()) {
    auto* control = qobject_cast<QWidget*>(object);
    if (!control || control == &caption || control->isWindow() || qobject_cast<QLabel*>(control) ||
        !(control->focusPolicy() & Qt::TabFocus))
      continue;
    const int distance = Distance(caption.geometry(), control->geometry());
    if (distance >= 0 && distance <= kReach && distance < nearest) {
      nearest = distance;
      best = control;
    }
  }
  return best;
}

}  // namespace

QString WithoutKeyMark(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

void JoinCaptionsToTheirControls(QWidget& root) {
  for (QLabel* caption : root.findChildren<QLabel*>()) {
    if (caption->buddy() || caption->textFormat() == Qt::RichText || !HasKeyMark(caption->text())) continue;
    if (QWidget* control = CaptionedControl(*caption)) caption->setBuddy(control);
    else caption->setText(WithoutKeyMark(caption->text()));
  }
}

}  // namespace platform
