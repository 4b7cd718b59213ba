/*
 * Goes down through the widgets of a form and records where a text does not fit, a caption is
 * covered, or controls overlap or leave their parent. LayoutFaults checks the size of the form and
 * starts Walk, which takes the children to judge from ControlsOf, tests each one, and calls itself
 * for those that HoldsControls lets through. The faults gather in one list passed by reference, in
 * the order of the descent. Nothing in the form is changed, so only the pages and controls shown
 * at the time of the call are judged.
 */
#include "tests/support/layout_faults.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionComplex>
#include <QTabBar>
#include <QTabWidget>
#include <sstream>

#include "platform/qt/control_fitting.h"

namespace testing_support {
namespace {

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// The size the control needs to show its text whole (as the program's fitting measures
// it); an empty size for a control whose text is not judged (no text, a picture, a control
// that scrolls its text). A group needs its layout's least size and its title.
QSize Need(const QWidget& control) {
  // With a layout whose least size is 120x80 and a title 140 wide, the need is 156x80, as the
  // title asks for 16 pixels more than its text. A group with neither layout nor title returns an
  // invalid size, which Walk takes as not judged.
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    QSize need = group->layout() ? group->minimumSizeHint() : QSize();
    if (!group->title().isEmpty()) {
      const int title = group->fontMetrics().size(Qt::TextShowMnemonic, group->title()).width() + 16;
      need.setWidth(std::max(need.width(), title));
    }
    return need;
  }
  return platform::TextControlNeed(control);
}

// Where a group box writes its caption, as its style draws it.
QRect CaptionOf(const QGroupBox& group) {
  // The option is filled by hand because QGroupBox keeps its own initStyleOption protected. What
  // is set here must match what the group draws: a check box, for one, moves the label sideways,
  // and leaving it out would give the wrong rectangle.
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.textAlignment = group.alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (group.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (group.isFlat()) option.features |= QStyleOptionFrame::Flat;
  return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
}

// A group box's caption and a tab's caption are texts of the form: each whole, and clear
// of the controls inside the group.
void CaptionFaults(const QWidget& control, const QWidget& form, std::vector<tLayoutFault>& faults) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&control); group && !group->title().isEmpty()) {
    const QRect caption = CaptionOf(*group);
    // Measured with TextShowMnemonic, so the '&' that marks a letter adds no width.
    const int need = group->fontMetrics().size(Qt::TextShowMnemonic, group->title()).width();
    if (caption.width() < need || !group->rect().contains(caption))
      faults.push_back({WidgetPath(control, form), "caption cut", group->title().toStdString()});
    // A child's geometry() and the caption are both in the group's coordinates, so they compare
    // directly. Only direct children are looked at. Child dialogs are left out, since their
    // positions are not relative to the group.
    for (const QObject* child : group->children()) {
      const auto* inside = qobject_cast<const QWidget*>(child);
      if (inside && !inside->isWindow() && !inside->isHidden() && inside->geometry().intersects(caption))
        faults.push_back({WidgetPath(control, form), "caption under " + WidgetPath(*inside, form), group->title().toStdString()});
    }
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(&control))
    for (int i = 0; i < tabs->count(); ++i) {
      const QRect tab = tabs->tabRect(i);
      const int need = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i)).width();
      // A tab scrolled partly or wholly out of its bar counts as cut even when it is wide enough.
      // Tabs hidden on purpose are passed over.
      if (tabs->isTabVisible(i) && (tab.width() < need || !tabs->rect().contains(tab)))
        faults.push_back({WidgetPath(control, form), "caption cut", tabs->tabText(i).toStdString()});
    }
}

// Children that are parts of a composite control (a combo box's list, a spin box's
// edit, a scroll area's bars) are the control's business, not the form's.
bool HoldsControls(const QWidget& widget) {
  // Must come first: QScrollArea is itself a QAbstractScrollArea, and the test below would shut
  // out the controls placed in it. Text edits and item views do end there. A control refused here
  // is still judged by Walk, but its children are not.
  if (qobject_cast<const QScrollArea*>(&widget)) return true;
  return !(qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLabel*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QTabBar*>(&widget));
}

std::vector<QWidget*> ControlsOf(const QWidget& container) {
  std::vector<QWidget*> controls;
  // Only the current page is returned, so a caller who wants the other pages judged has to switch
  // to each and call again. The page is not a direct child of the tab widget, and the plain loop
  // over children below would not find it.
  if (const auto* tabs = qobject_cast<const QTabWidget*>(&container)) {
    if (QWidget* page = tabs->currentWidget()) controls.push_back(page);
    if (QTabBar* bar = tabs->tabBar(); bar && !bar->isHidden()) controls.push_back(bar);
    return controls;
  }
  if (const auto* stack = qobject_cast<const QStackedWidget*>(&container)) {
    if (QWidget* page = stack->currentWidget()) controls.push_back(page);
    return controls;
  }
  if (const auto* scroll = qobject_cast<const QScrollArea*>(&container)) {
    if (QWidget* inside = scroll->widget()) controls.push_back(inside);
    return controls;
  }
  for (QObject* child : container.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // isHidden speaks of the control itself, so one that is out of sight only because its parent
    // is not shown still counts.
    if (widget && !widget->isWindow() && !widget->isHidden()) controls.push_back(widget);
  }
  return controls;
}

void Walk(const QWidget& container, const QWidget& form, std::vector<tLayoutFault>& faults) {
  const std::vector<QWidget*> controls = ControlsOf(container);
  // Pages and scrolled contents are placed by their container, and contents larger than the scroll
  // area are normal. Tests for overlap and for lying outside are therefore left to the other
  // containers, where geometry() is relative to the container itself.
  const bool placedByHand = !qobject_cast<const QTabWidget*>(&container) &&
                            !qobject_cast<const QStackedWidget*>(&container) &&
                            !qobject_cast<const QScrollArea*>(&container);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QWidget& control = *controls[i];
    const QRect bounds = control.geometry();
    // A control without area is passed over together with all it holds.
    if (bounds.isEmpty()) continue;
    const QSize need = Need(control);
    // One side too small is enough: a need of 80x20 in a control of 75x24 is a cut. An invalid
    // need means that the control is not judged.
    if (need.isValid() && (need.width() > bounds.width() || need.height() > bounds.height()))
      faults.push_back({WidgetPath(control, form), "cut", "needs " + SizeText(need) + ", has " + SizeText(bounds.size())});
    // Without a buddy a plain label draws its '&' as it stands. In rich text the sign may begin an
    // entity, so such labels are left out.
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label && !label->buddy() && label->textFormat() != Qt::RichText && label->text().contains('&'))
      faults.push_back({WidgetPath(control, form), "ampersand", label->text().toStdString()});
    // A caption the design left at its control's name ("Portion0baseLabel").
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label && !label->objectName().isEmpty() && label->text() == label->objectName())
      faults.push_back({WidgetPath(control, form), "its own name", label->text().toStdString()});
    CaptionFaults(control, form, faults);
    // In a container 200 wide, a control at x 150 with width 60 ends at 209, past the last column
    // 199, and is reported.
    if (placedByHand && !container.rect().contains(bounds))
      faults.push_back({WidgetPath(control, form), "outside",
                        "at " + std::to_string(bounds.x()) + "," + std::to_string(bounds.y()) + " " +
                            SizeText(bounds.size()) + " in " + SizeText(container.size())});
    // Starting at i + 1 compares each pair once and reports it under the earlier control. Controls
    // that only touch do not intersect: one over columns 0 to 99 and its neighbour from 100 on are
    // fine.
    for (std::size_t j = i + 1; placedByHand && j < controls.size(); ++j) {
      const QRect other = controls[j]->geometry();
      if (!other.isEmpty() && bounds.intersects(other))
        faults.push_back({WidgetPath(control, form), "overlaps " + WidgetPath(*controls[j], form),
                          SizeText(bounds.intersected(other).size())});
    }
    if (HoldsControls(control)) Walk(control, form, faults);
  }
}

}  // namespace

std::string WidgetPath(const QWidget& widget, const QWidget& form) {
  std::string path;
  // Climbs from the control and puts each parent in front. The form is left out, so the form's own
  // path is empty. Parents that Qt puts in between, such as the viewport of a scroll area, appear
  // in the path too.
  for (const QWidget* w = &widget; w && w != &form; w = w->parentWidget()) {
    const std::string name = w->objectName().isEmpty() ? std::string("<") + w->metaObject()->className() + ">"
                                                        : w->objectName().toStdString();
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

std::vector<tLayoutFault> LayoutFaults(const QWidget& form, QSize minimum) {
  std::vector<tLayoutFault> faults;
  // A minimum with either side zero or less turns the check off, as the default does. One side
  // below it is enough: a form of 600x500 is reported against 640x480. The form goes by its object
  // name here, as its path would be empty.
  if (minimum.isValid() && !minimum.isEmpty() &&
      (form.width() < minimum.width() || form.height() < minimum.height()))
    faults.push_back({form.objectName().toStdString(), "below minimum",
                      SizeText(form.size()) + " under " + SizeText(minimum)});
  Walk(form, form, faults);
  return faults;
}

// Gives an empty string when there are no faults.
std::string Describe(const std::vector<tLayoutFault>& faults) {
  std::ostringstream out;
  for (const tLayoutFault& fault : faults) out << fault.Control << ": " << fault.What << " (" << fault.Detail << ")\n";
  return out.str();
}

}  // namespace testing_support
