#include "core/forms/refused_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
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

std::string CaptionOfBox(const TNumberEdit& box) {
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

bool RefusedBoxesKeepOpen(QWidget& form) {
  const std::vector<TNumberEdit*> red = RefusedBoxes(form);
  if (red.empty()) return false;
  std::vector<std::string> lines;
  std::string names;
  for (std::size_t k = 0; k < red.size(); ++k) {
    if (std::string refusal = red[k]->UnsaidRefusal(); !refusal.empty()) lines.push_back(std::move(refusal));
    names += (k == 0 ? "" : k + 1 == red.size() ? " and " : ", ") + ("\"" + CaptionOfBox(*red[k]) + "\"");
  }
  lines.push_back(
      red.size() == 1
          ? "The box " + names + " holds a text that was not taken: the dialog stays open until it holds a number."
          : "The boxes " + names + " hold texts that were not taken: the dialog stays open until they hold numbers.");
  platform::ShowMessage(platform::Lines(lines));
  return true;
}
