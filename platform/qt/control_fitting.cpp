#include "platform/qt/control_fitting.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Where the form put a control, and where fitting put it since: bounds that are still the
// fitted ones stand for the design; any others are the form's new design.
constexpr const char* kDesignBounds = "zaririzDesignBounds";
constexpr const char* kFittedBounds = "zaririzFittedBounds";
constexpr const char* kKeptFitted = "zaririzKeptFitted";
constexpr const char* kFitting = "zaririzFitting";  // a fit of the window is under way
constexpr const char* kOpeningSize = "zaririzOpeningSize";  // the window's size before it grew
// A control moved on keeps at most this much of the room its design left before it.
constexpr int kLeastGap = 2;
// A panel or group that grows keeps at most this much of its design's margin.
constexpr int kLeastMargin = 4;
// A window grows in at most this many steps as it opens, each smaller than the last but
// for the last few pixels of a layout settling (the rounding of its shares).
constexpr int kGrowingPasses = 24;
constexpr int kSettlingStep = 3;
// A control this close to its container's right or bottom edge is kept at that edge; in a
// window, which lays its column of buttons out from its edge, this close.
constexpr int kAnchorReach = 12;
constexpr int kWindowAnchorReach = 40;
// A picture or list pushed aside gives up room down to this part of its design size.
constexpr int kElasticShare = 2;

// Controls whose children are their own parts (a combo box's list, a scroll area's bars).
bool IsComposite(const QWidget& widget) {
  if (qobject_cast<const QScrollArea*>(&widget)) return false;
  return qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QLabel*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
         qobject_cast<const QProgressBar*>(&widget) || qobject_cast<const QSplitter*>(&widget);
}

bool ShowsText(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget);
}

// Whether the layout or one of the layouts inside it places the widget.
bool LaysOut(const QLayout& layout, const QWidget* widget) {
  if (layout.indexOf(widget) >= 0) return true;
  for (int i = 0; i < layout.count(); ++i)
    if (const QLayout* inner = layout.itemAt(i)->layout(); inner && LaysOut(*inner, widget)) return true;
  return false;
}

// Children the container places by hand: shown, not windows, not in a layout of its own
// (nor in one nested in it) and not pages of a container that places them itself.
std::vector<QWidget*> PlacedByHand(const QWidget& container) {
  std::vector<QWidget*> children;
  if (qobject_cast<const QTabWidget*>(&container) || qobject_cast<const QStackedWidget*>(&container) ||
      qobject_cast<const QScrollArea*>(&container))
    return children;
  const QLayout* layout = container.layout();
  for (QObject* object : container.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow() || child->isHidden()) continue;
    if (layout && LaysOut(*layout, child)) continue;
    children.push_back(child);
  }
  return children;
}

// A panel or group whose controls the form places in it.
bool HoldsControls(const QWidget& widget) {
  if (ShowsText(widget) || IsComposite(widget)) return false;
  return widget.layout() || !PlacedByHand(widget).empty();
}

QRect DesignBounds(QWidget& control) {
  const QRect now = control.geometry();
  QRect design = now;
  if (const QVariant fitted = control.property(kFittedBounds); fitted.isValid()) {
    const QRect was = fitted.toRect();
    if (was == now) return control.property(kDesignBounds).toRect();
    // The form moved it, or sized it, or both, since: what it did not touch stays designed.
    design = control.property(kDesignBounds).toRect();
    if (now.topLeft() != was.topLeft()) design.moveTopLeft(now.topLeft());
    if (now.size() != was.size()) design.setSize(now.size());
  }
  control.setProperty(kDesignBounds, design);
  control.setProperty(kFittedBounds, QVariant());
  return design;
}

void Place(QWidget& control, const QRect& design, const QRect& bounds) {
  if (control.geometry() != bounds) control.setGeometry(bounds);
  control.setProperty(kDesignBounds, design);
  control.setProperty(kFittedBounds, bounds);
}

// With `growing`, the container is a window that grows to what it holds.
QSize FitInside(QWidget& container, QSize designSize, bool growing = false);

// A tab or page container grows by what the fullest of its pages needs beyond its own
// size; empty when every page holds its controls.
template <class Pages>
QSize PagesNeed(Pages& pages, const QRect& design) {
  QSize extra(0, 0);
  for (int i = 0; i < pages.count(); ++i) {
    QWidget* page = pages.widget(i);
    extra = extra.expandedTo(FitInside(*page, page->size()) - page->size());
  }
  return extra.isNull() ? QSize() : design.size() + extra;
}

// What a control needs: its text's size, or what its own controls need; empty for a
// picture, a list or a bar, which take the room they are given.
QSize Need(QWidget& control, const QRect& design) {
  if (ShowsText(control)) return TextControlNeed(control);
  if (IsComposite(control)) return {};
  if (auto* tabs = qobject_cast<QTabWidget*>(&control)) return PagesNeed(*tabs, design);
  if (auto* stack = qobject_cast<QStackedWidget*>(&control)) return PagesNeed(*stack, design);
  if (auto* scroll = qobject_cast<QScrollArea*>(&control)) {
    // What a scroll area holds may grow; the area shows it by scrolling.
    if (QWidget* inside = scroll->widget(); inside && !scroll->widgetResizable()) {
      const QSize need = FitInside(*inside, inside->size());
      if (need != inside->size()) inside->resize(need);
    }
    return {};
  }
  QSize need;
  if (control.layout() || !PlacedByHand(control).empty()) need = FitInside(control, design.size());
  if (const auto* group = qobject_cast<const QGroupBox*>(&control); group && !group->title().isEmpty()) {
    const int title = group->fontMetrics().size(Qt::TextShowMnemonic, group->title()).width() + 16;
    need = need.isValid() ? need.expandedTo({title, 0}) : QSize(title, design.height());
  }
  return need;
}

struct tItem {
  QWidget* Control;
  QRect Design;
  QRect Bounds;
  QSize Need;    // what its text needs; empty for none
  bool Elastic;  // a picture, list or bar: takes the room it is given
  bool Holds;    // a panel or group of controls of its own, in a window that grows
  // Kept at its container's right or bottom edge by design: it grows back from that edge
  // where there is room.
  bool AnchoredRight = false, AnchoredBelow = false;
};

// Whether a control moved on gives up the room its text does not need: a caption or a
// check box does across; a push button keeps its width, a box its width for what is
// typed into it, and every control its height.
bool GivesUpSlack(const tItem& item, bool right) {
  return right && item.Need.isValid() && item.Need.width() > 0 &&
         (qobject_cast<const QLabel*>(item.Control) ||
          (qobject_cast<const QAbstractButton*>(item.Control) && !qobject_cast<const QPushButton*>(item.Control)));
}

// Moves a control on by `by` to the right or down; a picture or list gives up its own
// room first, down to a share of its design, and moves only for the rest.
void MoveOn(tItem& item, int by, bool right) {
  if (by <= 0) return;
  QRect& b = item.Bounds;
  if (item.Elastic) {
    const int length = right ? b.width() : b.height();
    const int least = (right ? item.Design.width() : item.Design.height()) / kElasticShare;
    const int give = std::clamp(length - least, 0, by);
    if (right) b.setLeft(b.left() + give);
    else b.setTop(b.top() + give);
    by -= give;
  } else if (GivesUpSlack(item, right)) {
    // A caption or a check box drawn wider than its text (one laid out in a share of the
    // window) gives up that room first: its far edge stays where it was.
    const int slack = right ? b.width() - item.Need.width() : b.height() - item.Need.height();
    const int give = std::clamp(slack, 0, by);
    if (right) b.setLeft(b.left() + give);
    else b.setTop(b.top() + give);
    by -= give;
  }
  b.translate(right ? by : 0, right ? 0 : by);
}

// A picture or list gives up room at its trailing edge, down to a share of its design; what it gave.
int GiveBack(tItem& item, int by, bool right) {
  QRect& b = item.Bounds;
  const int length = right ? b.width() : b.height();
  const int least = (right ? item.Design.width() : item.Design.height()) / kElasticShare;
  const int give = std::clamp(length - least, 0, by);
  if (right) b.setRight(b.right() - give);
  else b.setBottom(b.bottom() - give);
  return give;
}

// Gives up room at a control's trailing edge that its text does not need (a label drawn
// wider than its caption, as designs often do); what it gave.
int Trim(tItem& item, int by, bool right) {
  if (by <= 0 || !item.Need.isValid()) return 0;
  QRect& b = item.Bounds;
  const int slack = right ? b.width() - std::max(item.Need.width(), 1) : b.height() - std::max(item.Need.height(), 1);
  const int give = std::clamp(slack, 0, by);
  if (right) b.setRight(b.right() - give);
  else b.setBottom(b.bottom() - give);
  return give;
}

enum class tFollows { No, Right, Below };

// Whether the second control follows the first in its row (right) or column (below) by
// design. Controls that overlap a little by design (a caption drawn into the box beside
// it) follow along the axis they overlap least; one inside the other is laid on it, but
// for one inside a panel of controls (`holds`, in a window that grows): a panel the form
// sized to its texts wider or taller than the window it laid its column out in keeps that
// column after it, on the side of the panel's edge nearer to it.
tFollows Follows(const QRect& d0, const QRect& d1, bool holds) {
  if (holds && d0.contains(d1) && d0 != d1)
    return d0.right() - d1.right() <= d0.bottom() - d1.bottom() ? tFollows::Right : tFollows::Below;
  if (!d0.intersects(d1)) {
    const bool right = d1.left() > d0.right(), below = d1.top() > d0.bottom();
    if (right && below) {
      const bool rowsMeet = d0.top() <= d1.bottom() && d1.top() <= d0.bottom();
      return rowsMeet ? tFollows::Right : tFollows::Below;
    }
    return right ? tFollows::Right : below ? tFollows::Below : tFollows::No;
  }
  if (d0.contains(d1) || d1.contains(d0)) return tFollows::No;
  const QRect common = d0.intersected(d1);
  const double shareX = static_cast<double>(common.width()) / std::min(d0.width(), d1.width());
  const double shareY = static_cast<double>(common.height()) / std::min(d0.height(), d1.height());
  if (shareX <= shareY) return d1.left() > d0.left() && d1.right() > d0.right() ? tFollows::Right : tFollows::No;
  return d1.top() > d0.top() && d1.bottom() > d0.bottom() ? tFollows::Below : tFollows::No;
}

// Marks the controls kept at the container's right or bottom edge, in its far half: those
// that end there and, with `chains`, those that end just before one that is. These grow
// back from the edge.
void AnchorToEdges(std::vector<tItem>& items, QSize designSize, bool chains) {
  for (bool changed = true; changed;) {
    changed = false;
    for (tItem& item : items) {
      const QRect& d = item.Design;
      auto reaches = [&](bool right) {
        if (right ? d.left() <= designSize.width() / 2 : d.top() <= designSize.height() / 2) return false;
        const int reach = chains ? kWindowAnchorReach : kAnchorReach;
        if ((right ? designSize.width() - d.right() : designSize.height() - d.bottom()) - 1 <= reach) return true;
        return chains && std::ranges::any_of(items, [&](const tItem& next) {
          const QRect& n = next.Design;
          return right ? next.AnchoredRight && n.left() > d.right() && n.left() - d.right() - 1 <= kAnchorReach &&
                             n.top() <= d.bottom() && d.top() <= n.bottom()
                       : next.AnchoredBelow && n.top() > d.bottom() && n.top() - d.bottom() - 1 <= kAnchorReach &&
                             n.left() <= d.right() && d.left() <= n.right();
        });
      };
      for (const bool right : {true, false})
        if (!(right ? item.AnchoredRight : item.AnchoredBelow) && reaches(right)) {
          (right ? item.AnchoredRight : item.AnchoredBelow) = true;
          changed = true;
        }
    }
  }
  // Kept at the edge, and inside it where the design let it reach past (a panel sized to
  // its contents at a fixed distance from the edge).
  for (tItem& item : items) {
    if (item.AnchoredRight)
      item.Bounds.moveRight(std::max(std::min(item.Design.right(), designSize.width() - 1), item.Bounds.width() - 1));
    if (item.AnchoredBelow)
      item.Bounds.moveBottom(std::max(std::min(item.Design.bottom(), designSize.height() - 1), item.Bounds.height() - 1));
  }
}

bool IsBox(const QWidget& widget) {
  return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget);
}

int Middle(const QRect& r) { return r.top() + r.height() / 2; }

// A caption beside the box it names, and how far its middle stands below the box's by
// design.
struct tCaption {
  std::size_t Caption, Box;
  int Offset;
};

// Each caption's box: the box it is the buddy of, or else the nearest control on its row
// after it (before it for a unit after a box) where that is a box. On its row: the
// control's design spans the caption's middle.
std::vector<tCaption> CaptionsOfBoxes(const std::vector<tItem>& items) {
  std::vector<tCaption> captions;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto* label = qobject_cast<const QLabel*>(items[i].Control);
    if (!label || label->text().isEmpty()) continue;
    const QRect& c = items[i].Design;
    const int middle = Middle(c);
    const auto onRow = [&](std::size_t j) {
      return j != i && items[j].Design.top() <= middle && middle <= items[j].Design.bottom();
    };
    std::size_t box = items.size();
    for (std::size_t j = 0; j < items.size(); ++j)
      if (items[j].Control == label->buddy() && onRow(j)) box = j;
    for (const bool after : {true, false}) {
      if (box != items.size()) break;
      std::size_t nearest = items.size();
      int distance = std::numeric_limits<int>::max();
      for (std::size_t j = 0; j < items.size(); ++j) {
        const QRect& d = items[j].Design;
        if (!onRow(j) || (after ? d.center().x() <= c.center().x() : d.center().x() >= c.center().x())) continue;
        const int apart = after ? d.left() - c.right() : c.left() - d.right();
        if (apart < distance) distance = apart, nearest = j;
      }
      if (nearest != items.size() && IsBox(*items[nearest].Control)) box = nearest;
    }
    if (box != items.size()) captions.push_back({i, box, middle - Middle(items[box].Design)});
  }
  return captions;
}

// Keeps each caption level with its box as the box grows taller or moves down (a style
// with taller boxes), and a box with its caption where that moved down: whichever stands
// higher than its design puts it beside the other moves down to it. Whether any moved.
bool KeepCaptionsLevel(std::vector<tItem>& items, const std::vector<tCaption>& captions) {
  bool moved = false;
  for (const tCaption& k : captions) {
    QRect &caption = items[k.Caption].Bounds, &box = items[k.Box].Bounds;
    const int by = Middle(box) + k.Offset - Middle(caption);
    if (by == 0) continue;
    (by > 0 ? caption : box).translate(0, std::abs(by));
    moved = true;
  }
  return moved;
}

// Moves on every control that a grown neighbour before it in its row or column now
// reaches, keeping the order and, up to a small gap, the room between them, and every
// caption level with its box.
void SeparateFollowers(std::vector<tItem>& items) {
  const std::vector<tCaption> captions = CaptionsOfBoxes(items);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  std::vector<bool> sideways;
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = 0; j < items.size(); ++j)
      if (const tFollows f = i == j ? tFollows::No : Follows(items[i].Design, items[j].Design, items[i].Holds); f != tFollows::No) {
        pairs.emplace_back(i, j);
        sideways.push_back(f == tFollows::Right);
      }
  // The room a control needs after the one before it: the room of their design, up to a
  // small gap. Only controls that still share the other axis's span collide.
  const auto overrun = [&](std::size_t k) {
    const tItem &before = items[pairs[k].first], &after = items[pairs[k].second];
    const bool right = sideways[k];
    const bool meet = right ? before.Bounds.top() <= after.Bounds.bottom() && after.Bounds.top() <= before.Bounds.bottom()
                            : before.Bounds.left() <= after.Bounds.right() && after.Bounds.left() <= before.Bounds.right();
    if (!meet) return 0;
    const QRect &d0 = before.Design, &d1 = after.Design;
    const int gap = std::clamp(right ? d1.left() - d0.right() - 1 : d1.top() - d0.bottom() - 1, 0, kLeastGap);
    return right ? before.Bounds.right() + 1 + gap - after.Bounds.left()
                 : before.Bounds.bottom() + 1 + gap - after.Bounds.top();
  };
  // How far a control may go back before it meets what precedes it along that axis (or
  // its container's start).
  const auto roomBefore = [&](std::size_t index, bool right) {
    int room = right ? items[index].Bounds.left() : items[index].Bounds.top();
    for (std::size_t k = 0; k < pairs.size(); ++k)
      if (pairs[k].second == index && sideways[k] == right) room = std::min(room, -overrun(k));
    return std::max(room, 0);
  };
  const int rounds = static_cast<int>(items.size()) + 2;
  for (int round = 0; round < rounds; ++round) {
    bool moved = false;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const int by = overrun(k);
      if (by <= 0) continue;
      tItem& before = items[pairs[k].first];
      tItem& after = items[pairs[k].second];
      const bool right = sideways[k];
      int rest = by - Trim(before, by, right);
      // A control kept at its container's edge takes room from a picture or list before
      // it, or the controls kept at the edge in a row give way backwards together, as far
      // as what precedes them lets them; otherwise it moves on as any other, and its
      // container grows.
      if ((right ? after.AnchoredRight : after.AnchoredBelow)) {
        if (before.Elastic) {
          rest -= GiveBack(before, rest, right);
        } else if (right ? before.AnchoredRight : before.AnchoredBelow) {
          const int back = std::min(rest, roomBefore(pairs[k].first, right));
          before.Bounds.translate(right ? -back : 0, right ? 0 : -back);
          rest -= back;
        }
      }
      MoveOn(after, rest, right);
      moved = true;
    }
    if (KeepCaptionsLevel(items, captions)) moved = true;
    if (!moved) return;
  }
}

// Fits the controls the container places by hand and returns the size it needs to hold
// them, at least `designSize`.
// A panel in a layout that places its own controls by hand asks its layout for the room
// they need through its minimum size.
void FitLaidOut(const QLayout& layout) {
  for (int i = 0; i < layout.count(); ++i) {
    if (const QLayout* inner = layout.itemAt(i)->layout()) {
      FitLaidOut(*inner);
      continue;
    }
    QWidget* panel = layout.itemAt(i)->widget();
    if (!panel || panel->isHidden()) continue;
    if (ShowsText(*panel)) {
      // A box its layout squeezes below its text's width asks for that width.
      const QSize need = TextControlNeed(*panel);
      if (need.isValid() && (need.width() > panel->minimumWidth() || need.height() > panel->minimumHeight()) &&
          (need.width() > panel->width() || need.height() > panel->height()))
        panel->setMinimumSize(panel->minimumSize().expandedTo(need));
      continue;
    }
    if (IsComposite(*panel)) continue;
    if (PlacedByHand(*panel).empty()) {
      if (const QLayout* own = panel->layout()) FitLaidOut(*own);
      continue;
    }
    // Only a panel whose controls no longer fit asks for more; it never asks for less
    // than it had, nor holds a window at the size it happens to have.
    const QSize need = FitInside(*panel, panel->size());
    if (need.width() > panel->width() || need.height() > panel->height())
      panel->setMinimumSize(panel->minimumSize().expandedTo(need));
  }
}

QSize FitInside(QWidget& container, QSize designSize, bool growing) {
  if (const QLayout* layout = container.layout()) FitLaidOut(*layout);
  const QSize laidOut = container.layout() ? container.minimumSizeHint() : QSize();
  std::vector<tItem> items;
  for (QWidget* control : PlacedByHand(container)) {
    const QRect design = DesignBounds(*control);
    const QSize need = Need(*control, design);
    const bool elastic = !need.isValid() && !ShowsText(*control);
    tItem item{control, design, QRect(design.topLeft(), need.isValid() ? design.size().expandedTo(need) : design.size()),
               ShowsText(*control) ? need : QSize(), elastic, growing && HoldsControls(*control)};
    items.push_back(item);
  }
  // A window lays its panels out from its edges; inside a panel only the edge itself holds.
  AnchorToEdges(items, designSize, container.isWindow());
  if (items.empty()) return laidOut.isValid() ? designSize.expandedTo(laidOut) : designSize;
  SeparateFollowers(items);
  QPoint designEnd(0, 0), end(0, 0);
  for (const tItem& item : items) {
    designEnd = {std::max(designEnd.x(), item.Design.right() + 1), std::max(designEnd.y(), item.Design.bottom() + 1)};
    end = {std::max(end.x(), item.Bounds.right() + 1), std::max(end.y(), item.Bounds.bottom() + 1)};
    Place(*item.Control, item.Design, item.Bounds);
  }
  const int marginX = std::clamp(designSize.width() - designEnd.x(), 0, kLeastMargin);
  const int marginY = std::clamp(designSize.height() - designEnd.y(), 0, kLeastMargin);
  const QSize need = designSize.expandedTo({end.x() + marginX, end.y() + marginY});
  return laidOut.isValid() ? need.expandedTo(laidOut) : need;
}

// The room the window's screen leaves it (the screen's area less the desktop's panels); an
// empty size on a platform whose windows no user sees, which has no screen to hold them to.
QSize ScreenRoom(const QWidget& window) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return {};
  const QScreen* screen = window.screen();
  return screen ? screen->availableGeometry().size() : QSize();
}

// Fits the window's controls and grows it by what they need beyond its size, up to its
// screen's room (a window designed larger than its screen keeps its size). Growing lays
// the window out anew from its new size, and that layout is fitted in turn. Where the
// form lays a panel out in a share of the window's width, the new layout may leave its
// texts short of a part of what the window grew by, and the window grows by that part
// too; but only while each step is smaller than the one before, and in some steps: a
// layout that takes back whatever the window gives it (a column laid out from the
// window's edge beside a picture that takes the rest) never makes it grow without end.
void GrowWindow(QWidget& root) {
  root.setProperty(kOpeningSize, root.size());
  QSize last(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  const QSize room = ScreenRoom(root);
  for (int pass = 0; pass < kGrowingPasses; ++pass) {
    const QSize before = root.size();
    const QSize need = FitInside(root, before, true);
    QSize step = (need - before).expandedTo({0, 0});
    if (step.width() >= last.width() && step.width() > kSettlingStep) step.setWidth(0);
    if (step.height() >= last.height() && step.height() > kSettlingStep) step.setHeight(0);
    QSize grown = before + step;
    if (room.isValid()) grown = grown.boundedTo(room.expandedTo(before));
    if (grown == before) return;
    root.resize(grown);
    if (root.size() == before) return;
    last = root.size() - before;
  }
  FitInside(root, root.size(), true);
}

class tFitKeeper : public QObject {
public:
  explicit tFitKeeper(QWidget& root) : QObject(&root), root_(&root) {}

  void Watch(QWidget& widget) {
    if (widget.property(kKeptFitted).toBool()) return;
    widget.setProperty(kKeptFitted, true);
    widget.installEventFilter(this);
  }
  void WatchAll() {
    Watch(*root_);
    for (QWidget* widget : root_->findChildren<QWidget*>())
      if (!widget->isWindow() && !IsComposite(*widget)) Watch(*widget);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A control that changed its text or was shown or hidden asks its parent for a layout.
    if (event->type() == QEvent::LayoutRequest && root_) {
      FitControls(*root_);
      WatchAll();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QPointer<QWidget> root_;
};

}  // namespace

QSize TextControlNeed(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) return {0, label->heightForWidth(label->width())};
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) return label->sizeHint();
    // The text with the frame, margins and indent the label keeps around it, as the label
    // measures its own (whose size hint also grows to the least size it is held to: a cell
    // of a fixed width would always seem to hold its text).
    const QFontMetrics metrics = label->fontMetrics();
    const Qt::Alignment align = label->alignment();
    const int flags = static_cast<int>(align) | (label->buddy() ? Qt::TextShowMnemonic : 0);
    const QSize text = metrics.boundingRect(0, 0, 2000, 2000, flags, label->text()).size();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) indent = metrics.horizontalAdvance(QLatin1Char('x')) - 2 * label->margin();
    indent = std::max(indent, 0);
    const QMargins around = label->contentsMargins();  // the frame among them
    const bool across = (align & (Qt::AlignLeft | Qt::AlignRight)) != 0, down = (align & (Qt::AlignTop | Qt::AlignBottom)) != 0;
    return {text.width() + 2 * label->margin() + around.left() + around.right() + (across ? indent : 0),
            text.height() + 2 * label->margin() + around.top() + around.bottom() + (down ? indent : 0)};
  }
  if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
    const QSize hint = push->sizeHint();
    if (push->text().isEmpty()) return hint;
    // The style's floor on a captioned button's width is a look, not a need of the text.
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    const QSize text = push->fontMetrics().size(Qt::TextShowMnemonic, push->text());
    constexpr int kWide = 400;
    const QSize padded = push->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, text.height()), push);
    return {std::min(hint.width(), text.width() + padded.width() - kWide), hint.height()};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return button->text().isEmpty() ? QSize() : button->sizeHint();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    // The text, the box's frame and margins around it (its least size holds them around
    // one widest character) and a pixel for the cursor after it.
    const QSize least = edit->minimumSizeHint();
    // What a user typed or pasted is his, not the form's: the box keeps its place and size
    // whatever it holds, and scrolls its text. Only a text the form put there sizes it.
    if (edit->isModified() && !edit->isReadOnly()) return {edit->width(), least.height()};
    if (edit->text().isEmpty()) return {0, least.height()};
    const QFontMetrics metrics = edit->fontMetrics();
    return {metrics.horizontalAdvance(edit->text()) + least.width() - metrics.maxWidth() + 1, least.height()};
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
    const QSize least = combo->minimumSizeHint();
    if (combo->isEditable() || combo->currentText().isEmpty()) return {0, least.height()};
    // The shown text with the frame and the drop-down button the style puts around it.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    const QSize text(combo->fontMetrics().horizontalAdvance(combo->currentText()), combo->fontMetrics().height());
    return {combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width(), least.height()};
  }
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) return {0, spin->minimumSizeHint().height()};
  return {};
}

QRect PlacedBounds(const QWidget& control) {
  const QVariant fitted = control.property(kFittedBounds);
  return fitted.isValid() && fitted.toRect() == control.geometry() ? control.property(kDesignBounds).toRect()
                                                                   : control.geometry();
}

QSize SizeBeforeGrowing(const QWidget& window) {
  const QVariant before = window.property(kOpeningSize);
  return before.isValid() ? before.toSize() : window.size();
}

int TopClearOfGrown(const QWidget& control, int top) {
  const QWidget* parent = control.parentWidget();
  if (!parent) return top;
  const int left = control.x(), right = control.x() + control.width() - 1;
  for (bool moved = true; moved;) {
    moved = false;
    for (const QObject* object : parent->children()) {
      const auto* above = qobject_cast<const QWidget*>(object);
      if (!above || above == &control || above->isWindow() || above->isHidden()) continue;
      const QRect b = above->geometry();
      if (b.isEmpty() || b.top() >= top || b.bottom() < top || b.right() < left || b.left() > right) continue;
      top = b.bottom() + 1 + kLeastGap;
      moved = true;
    }
  }
  return top;
}

void FitControls(QWidget& root, tFitGrowth growth) {
  if (root.property(kFitting).toBool()) return;
  root.setProperty(kFitting, true);
  if (growth == tFitGrowth::GrowWindow && root.isWindow()) GrowWindow(root);
  else FitInside(root, root.size());
  root.setProperty(kFitting, false);
}

void KeepControlsFitted(QWidget& root) {
  tFitKeeper* keeper = nullptr;
  for (QObject* child : root.children())
    if ((keeper = dynamic_cast<tFitKeeper*>(child))) break;
  if (!keeper) keeper = new tFitKeeper(root);
  keeper->WatchAll();
}

}  // namespace platform
