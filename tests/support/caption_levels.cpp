/*
 * Compares how far each caption's middle stands from its box's middle in two sets of bounds, the
 * designed ones from platform::PlacedBounds and the current geometry, and reports the pairs whose
 * offset has changed. WalkCaptions recurses through the shown widgets and BoxOf pairs each label
 * with a sibling. Pairing reads only designed positions, so a box that has since moved off its row
 * is still matched and reported.
 */
#include "tests/support/caption_levels.h"

#include <cstdlib>
#include <limits>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/control_fitting.h"
#include "tests/support/layout_faults.h"

namespace testing_support {
namespace {

// How far apart two middles may stand, by design for a pair to count as level, and now
// from where the design puts them.
constexpr int kLevelByDesign = 4;
constexpr int kDrift = 3;

bool IsCaptionedBox(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget);
}

int MiddleOf(const QRect& r) { return r.top() + r.height() / 2; }

// The box the caption names among its shown siblings, or none.
const QWidget* BoxOf(const QLabel& caption, const std::vector<const QWidget*>& siblings) {
  const QRect c = platform::PlacedBounds(caption);
  const int middle = MiddleOf(c);
  const auto onRow = [&](const QWidget& other) {
    const QRect d = platform::PlacedBounds(other);
    // QRect::bottom() is top + height - 1, the last row inside, hence the inclusive comparison.
    return &other != &caption && d.top() <= middle && middle <= d.bottom();
  };
  if (const QWidget* buddy = caption.buddy(); buddy && buddy->parentWidget() == caption.parentWidget() &&
                                              !buddy->isHidden() && IsCaptionedBox(*buddy) && onRow(*buddy))
    return buddy;
  const QWidget* nearest = nullptr;
  int distance = std::numeric_limits<int>::max();
  for (const QWidget* other : siblings) {
    const QRect d = platform::PlacedBounds(*other);
    // Centres decide what comes after the caption, so a control overlapping its right end still
    // counts, with a negative distance.
    if (!onRow(*other) || d.center().x() <= c.center().x()) continue;
    if (d.left() - c.right() < distance) distance = d.left() - c.right(), nearest = other;
  }
  // The box test comes last: a button standing between caption and edit leaves the caption
  // unpaired instead of matching the farther edit.
  return nearest && IsCaptionedBox(*nearest) ? nearest : nullptr;
}

void WalkCaptions(const QWidget& parent, const QWidget& form, std::vector<std::string>& off) {
  std::vector<const QWidget*> shown;
  for (const QObject* child : parent.children())
    if (const auto* widget = qobject_cast<const QWidget*>(child); widget && !widget->isWindow() && !widget->isHidden())
      shown.push_back(widget);
  for (const QWidget* widget : shown) {
    // Boxes are not entered, since spin boxes and editable combo boxes hold a line edit of their
    // own.
    if (!IsCaptionedBox(*widget)) WalkCaptions(*widget, form, off);
    const auto* caption = qobject_cast<const QLabel*>(widget);
    if (!caption || caption->text().isEmpty()) continue;
    const QWidget* box = BoxOf(*caption, shown);
    if (!box) continue;
    const int designed = MiddleOf(platform::PlacedBounds(*caption)) - MiddleOf(platform::PlacedBounds(*box));
    if (std::abs(designed) > kLevelByDesign) continue;
    const int now = MiddleOf(caption->geometry()) - MiddleOf(box->geometry());
    // With a designed offset of 2, a current offset of 5 passes and 6 is reported.
    if (std::abs(now - designed) > kDrift)
      off.push_back("\"" + caption->text().toStdString() + "\" (" + WidgetPath(*caption, form) + ") at y " +
                    std::to_string(caption->y()) + ", its box " + WidgetPath(*box, form) + " at y " +
                    std::to_string(box->y()) + ": their middles " + std::to_string(now) + " px apart, by design " +
                    std::to_string(designed));
  }
}

}  // namespace

std::vector<std::string> CaptionsOffTheirBoxes(const QWidget& form) {
  std::vector<std::string> off;
  WalkCaptions(form, form, off);
  return off;
}

}  // namespace testing_support
