#include "core/forms/refused_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>

#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/qt/label_buddies.h"

namespace {

// How far above a box the heading of its column may stand.
constexpr int kHeadingReach = 160;

// A caption as the user reads it: without its key mark and closing colon.
std::string PlainCaption(const QString& text) {
  std::string caption = TrimBlanks(platform::WithoutKeyMark(text).simplified().toStdString());
  while (!caption.empty() && caption.back() == ':') caption.pop_back();
  return caption;
}

// A label or a check box that captions: it has words, not a figure a form shows beside the box.
std::optional<std::string> CaptionOf(const QWidget& control) {
  if (control.isHidden()) return std::nullopt;
  const auto* label = qobject_cast<const QLabel*>(&control);
  const auto* check = qobject_cast<const QCheckBox*>(&control);
  if (!label && !check) return std::nullopt;
  const std::string caption = PlainCaption(label ? label->text() : check->text());
  double figure = 0.0;
  if (caption.empty() || TextToReal(caption, figure)) return std::nullopt;
  return caption;
}

bool SharesRow(const QRect& a, const QRect& b) {
  const int middle = b.center().y();
  return a.top() <= middle + 4 && a.bottom() >= middle - 4;
}

bool SharesColumn(const QRect& a, const QRect& b) { return a.left() < b.right() && a.right() > b.left(); }

// The boxes and lists shown beside `control` whose place `where` accepts.
template <class Where>
bool AnyInputBox(const QWidget& control, Where where) {
  for (const QObject* child : control.parentWidget()->children())
    if (const auto* other = qobject_cast<const QWidget*>(child);
        other && other != &control && !other->isHidden() &&
        (qobject_cast<const QLineEdit*>(other) || qobject_cast<const QComboBox*>(other)) && where(other->geometry()))
      return true;
  return false;
}

// A label that shows a figure ("Spring 0.000") reports a value: it heads no column.
bool ShowsAFigure(const std::string& caption) {
  return std::any_of(caption.begin(), caption.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Between a heading and the box, only the boxes of the box's own column.
bool HeadsColumnOf(const QRect& heading, const QWidget& box) {
  const QRect place = box.geometry();
  return !AnyInputBox(box, [&](const QRect& other) {
    return SharesColumn(other, place) && other.top() >= heading.bottom() - 4 && other.bottom() <= place.top() + 4 &&
           std::abs(other.left() - place.left()) > 4;
  });
}

// A caption with a box or list to its right in its row captions that row, not a column.
bool CaptionsARow(const QWidget& caption) {
  const QRect at = caption.geometry();
  return AnyInputBox(caption, [&](const QRect& other) { return SharesRow(other, at) && other.left() >= at.right(); });
}

}  // namespace

std::vector<TNumberEdit*> RefusedBoxes(const QWidget& form) {
  std::vector<TNumberEdit*> red;
  for (TNumberEdit* box : form.findChildren<TNumberEdit*>())
    if (!box->HoldsNumber() && box->isVisible() && box->isEnabled() && !box->isReadOnly()) red.push_back(box);
  return red;
}

namespace {

// The caption the box's own place gives it.
std::string CaptionByPlace(const TNumberEdit& box) {
  const QWidget* parent = box.parentWidget();
  if (!parent) return box.objectName().toStdString();
  for (const QLabel* label : box.window()->findChildren<QLabel*>())
    if (label->buddy() == &box)
      if (const auto caption = CaptionOf(*label)) return *caption;
  const QRect place = box.geometry();
  std::string row, column;
  int rowEnd = INT_MIN, columnEnd = INT_MIN;
  const bool besideBoxes = AnyInputBox(box, [&](const QRect& other) { return SharesRow(other, place); });
  for (const QObject* child : parent->children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    const auto caption = control ? CaptionOf(*control) : std::nullopt;
    if (!caption) continue;
    const QRect at = control->geometry();
    if (SharesRow(at, place) && at.right() <= place.left() + 4 && at.right() > rowEnd) {
      rowEnd = at.right();
      row = *caption;
    } else if (SharesColumn(at, place) && at.bottom() <= place.top() + 4 && at.bottom() >= place.top() - kHeadingReach &&
               at.bottom() > columnEnd && !ShowsAFigure(*caption) && !CaptionsARow(*control) &&
               HeadsColumnOf(at, box)) {
      columnEnd = at.bottom();
      column = *caption;
    }
  }
  // A row's caption with another box or list between it and this box captions that one,
  // unless the boxes stand in columns under headings.
  const bool between = AnyInputBox(box, [&](const QRect& other) {
    return SharesRow(other, place) && other.left() > rowEnd && other.right() < place.left();
  });
  if (!row.empty() && !(between && column.empty()))
    return (besideBoxes || between) && !column.empty() ? row + ", " + column : row;
  if (!column.empty()) return column;
  if (!box.toolTip().isEmpty()) return PlainCaption(box.toolTip());
  if (const auto* panel = qobject_cast<const QGroupBox*>(parent); panel && !panel->title().isEmpty())
    return PlainCaption(panel->title());
  std::string name = box.objectName().toStdString();
  if (name.ends_with("Edit")) name.resize(name.size() - 4);
  return name;
}

// The quantity the form named the box's range after ("The left simple spring rate"), as a
// caption; empty when it named none.
std::string QuantityCaption(const TNumberEdit& box) {
  std::string what = box.Range().What;
  if (what.starts_with("The ")) what.erase(0, 4);
  if (!what.empty()) what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
  return what;
}

}  // namespace

std::string CaptionOfBox(const TNumberEdit& box) {
  std::string caption = CaptionByPlace(box);
  // Panels alike side by side (a left and a right spring) caption their boxes alike: the
  // quantity the form named tells them apart.
  const std::string quantity = QuantityCaption(box);
  if (quantity.empty() || quantity == caption) return caption;
  for (const TNumberEdit* other : box.window()->findChildren<TNumberEdit*>())
    if (other != &box && other->isVisible() && CaptionByPlace(*other) == caption) return quantity;
  return caption;
}

namespace {

// One message naming the red boxes, ended by what waits for them.
bool SayRefusedBoxes(QWidget& form, const std::string& whatWaits) {
  const std::vector<TNumberEdit*> red = RefusedBoxes(form);
  if (red.empty()) return false;
  std::vector<std::string> lines;
  std::string names;
  for (std::size_t k = 0; k < red.size(); ++k) {
    if (std::string refusal = red[k]->UnsaidRefusal(); !refusal.empty()) lines.push_back(std::move(refusal));
    names += (k == 0 ? "" : k + 1 == red.size() ? " and " : ", ") + ("\"" + CaptionOfBox(*red[k]) + "\"");
  }
  lines.push_back(red.size() == 1 ? "The box " + names + " holds a text that was not taken: " + whatWaits +
                                        " until it holds a number."
                                  : "The boxes " + names + " hold texts that were not taken: " + whatWaits +
                                        " until they hold numbers.");
  platform::ShowMessage(platform::Lines(lines));
  return true;
}

const char* const kStaysOpen = "the dialog stays open";

bool CaptionedOrNamed(const QAbstractButton& button, std::initializer_list<const char*> words) {
  const QString caption = QString::fromStdString(PlainCaption(button.text()));
  const QString name = button.objectName();
  return std::any_of(words.begin(), words.end(), [&](const char* word) {
    return caption.compare(QLatin1String(word), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(word) + QLatin1String("Button"), Qt::CaseInsensitive) == 0;
  });
}

// Apply puts the values in force and leaves the form open.
bool AppliesWithoutClosing(const QAbstractButton& button) { return CaptionedOrNamed(button, {"Apply"}); }

// Whether the event presses the button as Qt's own handling of it would.
bool Presses(const QPushButton& button, const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonRelease: {
      const auto& mouse = static_cast<const QMouseEvent&>(event);
      return mouse.button() == Qt::LeftButton && button.isDown() && button.rect().contains(mouse.position().toPoint());
    }
    case QEvent::KeyRelease: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      return (key.key() == Qt::Key_Space || key.key() == Qt::Key_Select) && !key.isAutoRepeat() && button.isDown();
    }
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      return (key.key() == Qt::Key_Enter || key.key() == Qt::Key_Return) && (button.autoDefault() || button.isDefault());
    }
    case QEvent::Shortcut: return !static_cast<const QShortcutEvent&>(event).isAmbiguous();
    default: return false;
  }
}

// The push buttons of the form itself, not of a form it holds.
std::vector<QPushButton*> OwnButtons(QWidget& form) {
  std::vector<QPushButton*> own;
  for (QPushButton* button : form.findChildren<QPushButton*>())
    if (button->window() == &form) own.push_back(button);
  return own;
}

// Watches the form's push buttons for a press of one that takes the form's values; such
// a press goes no further while a box is red. (Enter from a box reaches the form, which
// holds its Enter button the same way.)
class tAnswerHold : public QObject {
public:
  static constexpr const char* kName = "AnswersWaitForRedBoxes";
  explicit tAnswerHold(QWidget& form) : QObject(&form), form_(form) { setObjectName(kName); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QPushButton* button = qobject_cast<QPushButton*>(watched);
    if (!button || !Presses(*button, *event) || !TakesTheFormsValues(*button) ||
        !RefusedBoxesHoldPress(form_, *button))
      return false;
    button->setDown(false);
    event->accept();
    return true;
  }

private:
  QWidget& form_;
};

}  // namespace

bool RefusedBoxesKeepOpen(QWidget& form) { return SayRefusedBoxes(form, kStaysOpen); }

bool TakesTheFormsValues(const QAbstractButton& button) {
  const auto* push = qobject_cast<const QPushButton*>(&button);
  return push && (push->font().bold() || CaptionedOrNamed(button, {"Accept", "OK", "Done", "Apply"}));
}

bool RefusedBoxesHoldPress(QWidget& form, const QAbstractButton& button) {
  return SayRefusedBoxes(form, AppliesWithoutClosing(button) ? "nothing is applied" : kStaysOpen);
}

void HoldAnswersWhileBoxesAreRed(QWidget& form) {
  auto* hold = form.findChild<QObject*>(tAnswerHold::kName, Qt::FindDirectChildrenOnly);
  if (!hold) hold = new tAnswerHold(form);
  for (QPushButton* button : OwnButtons(form)) button->installEventFilter(hold);
}
