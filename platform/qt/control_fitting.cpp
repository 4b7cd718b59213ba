#include "platform/qt/control_fitting.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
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
#include <vector>

namespace platform {
namespace {

// Where the form put a control, and where fitting put it since: bounds that are still the
// fitted ones stand for the design; any others are the form's new design.
constexpr const char* kDesignBounds = "zaririzDesignBounds";
constexpr const char* kFittedBounds = "zaririzFittedBounds";
constexpr const char* kKeptFitted = "zaririzKeptFitted";
constexpr const char* kFitting = "zaririzFitting";  // a fit of the window is under way
// A control moved on keeps at most this much of the room its design left before it.
constexpr int kLeastGap = 2;
// A panel or group that grows keeps at most this much of its design's margin.
constexpr int kLeastMargin = 4;
// A control this close to its container's right or bottom edge is kept at that edge.
constexpr int kAnchorReach = 12;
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

QSize FitInside(QWidget& container, QSize designSize);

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
  // Kept at its container's right or bottom edge by design: it grows back from that edge
  // where there is room.
  bool AnchoredRight = false, AnchoredBelow = false;
};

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
// it) follow along the axis they overlap least; one inside the other is laid on it.
tFollows Follows(const QRect& d0, const QRect& d1) {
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
        if ((right ? designSize.width() - d.right() : designSize.height() - d.bottom()) - 1 <= kAnchorReach) return true;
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

// Moves on every control that a grown neighbour before it in its row or column now
// reaches, keeping the order and, up to a small gap, the room between them.
void SeparateFollowers(std::vector<tItem>& items) {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  std::vector<bool> sideways;
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = 0; j < items.size(); ++j)
      if (const tFollows f = i == j ? tFollows::No : Follows(items[i].Design, items[j].Design); f != tFollows::No) {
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

QSize FitInside(QWidget& container, QSize designSize) {
  if (const QLayout* layout = container.layout()) FitLaidOut(*layout);
  const QSize laidOut = container.layout() ? container.minimumSizeHint() : QSize();
  std::vector<tItem> items;
  for (QWidget* control : PlacedByHand(container)) {
    const QRect design = DesignBounds(*control);
    const QSize need = Need(*control, design);
    const bool elastic = !need.isValid() && !ShowsText(*control);
    tItem item{control, design, QRect(design.topLeft(), need.isValid() ? design.size().expandedTo(need) : design.size()),
               ShowsText(*control) ? need : QSize(), elastic};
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

// Puts the window's own bounds right once its controls are fitted.
void FitWindow(QWidget& root, tFitGrowth growth) {
  const QSize need = FitInside(root, root.size());
  if (growth != tFitGrowth::GrowWindow || !root.isWindow() || (need.width() <= root.width() && need.height() <= root.height()))
    return;
  // Not held to the screen: a control beyond the window's edge is lost as surely as one
  // beyond the screen's, and many designs are larger than a small screen already.
  const QSize grown = need.expandedTo(root.size());
  root.resize(grown);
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

void FitControls(QWidget& root, tFitGrowth growth) {
  if (root.property(kFitting).toBool()) return;
  root.setProperty(kFitting, true);
  // A window that grows lays itself out anew on its resize: that layout is fitted too. Where
  // a picture that gives up room or a column that takes a share of the window is laid out
  // from the window's size, each pass grows by a part of the last (a half, three quarters):
  // the passes go on until the window stands at its full need, so that it opens the first
  // time at the size it opens at again.
  for (int pass = 0; pass < 48; ++pass) {
    const QSize before = root.size();
    FitWindow(root, growth);
    if (root.size() == before) break;
  }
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
