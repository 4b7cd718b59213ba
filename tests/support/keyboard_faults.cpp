/*
 * Presses Tab and Shift+Tab through a live window, compares its Alt letters, and returns what goes
 * wrong as lines of text. The walk lists the controls that should take the focus, sends key events
 * in both directions from the top left one, then checks the controls reached against that list and
 * against the reading order under each parent. The Alt part only reads captions. KeyboardFaults
 * joins both results and drops the clashes found in kGivenClashes; these are matched by full text,
 * so the wording of a clash and that table must change together.
 */
#include "tests/support/keyboard_faults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <map>
#include <set>

namespace testing_support {
namespace {

// An unnamed control goes by its class, so two unnamed check boxes of one window read alike in the
// faults.
std::string Name(const QWidget& control) {
  const QString name = control.objectName();
  return name.isEmpty() ? std::string(control.metaObject()->className()) : name.toStdString();
}

bool IsWhole(const QWidget& widget) {
  return qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget);
}

// Inside a list, spin box or combo box: a part of that control, not a stop of its own.
bool InsideWhole(const QWidget& widget, const QWidget& window) {
  // Starts at the parent, so a list or combo box is not inside itself and stays a stop; only its
  // inner parts are dropped.
  for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
    if (IsWhole(*up)) return true;
  return false;
}

// The controls a user reaches with Tab as the window stands.
std::vector<QWidget*> Stops(QWidget& window) {
  // The window() test leaves out controls of dialogs that are children of this window, since
  // findChildren returns those too. A control with a focus proxy hands its focus on to another
  // widget, so the focus would never be seen standing in it.
  std::vector<QWidget*> stops;
  for (QWidget* control : window.findChildren<QWidget*>())
    if (control->window() == &window && (control->focusPolicy() & Qt::TabFocus) && control->isVisible() &&
        control->isEnabled() && !control->focusProxy() && control->width() > 0 && control->height() > 0 &&
        !InsideWhole(*control, window))
      stops.push_back(control);
  return stops;
}

// The stop the focus stands in (a part of a list, spin box or combo box counts as it).
QWidget* StopOfFocus(QWidget& window) {
  QWidget* focus = window.focusWidget();
  // Starts at the focus widget itself and goes on to the top, so the outermost list, spin box or
  // combo box wins. The line edit of an editable combo box is thus reported as the combo box, the
  // same pointer that Stops lists. Without this the two could not be compared.
  for (QWidget* up = focus; up && up != &window; up = up->parentWidget())
    if (IsWhole(*up)) focus = up;
  return focus;
}

// A read-only memo, or one with tabChangesFocus set, lets a plain Tab move the focus, so only the
// remaining memos need Ctrl.
bool TypesTab(const QWidget& control) {
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
    return !plain->isReadOnly() && !plain->tabChangesFocus();
  if (const auto* rich = qobject_cast<const QTextEdit*>(&control)) return !rich->isReadOnly() && !rich->tabChangesFocus();
  return false;
}

void Press(QWidget& at, bool forward) {
  // A memo that types Tab is left with Ctrl+Tab, as the platform has it.
  Qt::KeyboardModifiers modifiers = forward ? Qt::NoModifier : Qt::ShiftModifier;
  if (TypesTab(at)) modifiers |= Qt::ControlModifier;
  // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both the key and the modifier
  // change with the direction. sendEvent returns after the event is handled, so the caller can
  // read the new focus at once.
  QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
  QApplication::sendEvent(&at, &press);
  QKeyEvent release(QEvent::KeyRelease, forward ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
  QApplication::sendEvent(&at, &release);
}

// The stops in the order the walk reaches them, from `start`; a stop Tab cannot leave ends it.
std::vector<QWidget*> Walk(QWidget& window, QWidget& start, bool forward, std::size_t stops,
                           std::vector<std::string>& faults) {
  // The start counts as reached before any key is pressed. With stops A, B and C where B keeps the
  // Tab, the result is A and B with the fault "Tab stays in B", and the caller then also reports
  // that Tab never reaches C.
  std::vector<QWidget*> reached{&start};
  start.setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // The bound ends a walk that circles without coming back to the start: three stops allow ten
  // presses.
  for (std::size_t k = 0; k < 2 * stops + 4; ++k) {
    QWidget* at = StopOfFocus(window);
    if (!at) break;
    QPointer<QWidget> before = at;
    Press(*at, forward);
    QWidget* now = StopOfFocus(window);
    // With a single stop, Tab has nowhere else to go and coming back to it is no fault. This test
    // stands before the one for the start, because a start that keeps the focus would otherwise
    // pass for a finished round.
    if (now == before && stops > 1) {
      faults.push_back(std::string(forward ? "Tab" : "Shift+Tab") + " stays in " + Name(*at));
      break;
    }
    if (now == &start) break;
    reached.push_back(now);
  }
  return reached;
}

// Two siblings in reading order: b in a's row to its right, or b below a in a's column.
bool ReadsBefore(const QRect& a, const QRect& b) {
  // One row means that the middle of each lies within the height of the other. Heights 10 to 29
  // and 15 to 34 have their middles at 19 and 24, so they share a row although their tops differ
  // by 5. Both rectangles must be in the coordinates of the same parent.
  const bool sameRow = b.center().y() >= a.top() && b.center().y() <= a.bottom() && a.center().y() >= b.top() &&
                       a.center().y() <= b.bottom();
  if (sameRow) return a.right() < b.left();
  // Controls that share neither row nor column have no order either way, and neither do two in one
  // row that overlap sideways. The relation is therefore only partial: compare pairs with it, but
  // do not sort by it.
  const bool sameColumn = a.left() < b.right() && b.left() < a.right();
  return sameColumn && a.bottom() < b.top();
}

}  // namespace

std::vector<std::string> TabWalkFaults(QWidget& window) {
  std::vector<std::string> faults;
  const std::vector<QWidget*> stops = Stops(window);
  // Returns before the window is made active or any focus is moved, so a window without stops is
  // left untouched.
  if (stops.empty()) return faults;
  // Held by QPointer, as are the scroll bars below, because key presses run the window's own
  // handlers and a widget may be gone by the time its state is put back.
  QPointer<QWidget> focusBefore = window.focusWidget();
  // A scrolled panel brings each control the focus enters into view: it is scrolled back.
  std::vector<std::pair<QPointer<QScrollBar>, int>> scrolled;
  for (QScrollBar* bar : window.findChildren<QScrollBar*>()) scrolled.emplace_back(bar, bar->value());
  // Focus events reach a widget only in the active window, so this comes before the walks.
  QApplication::setActiveWindow(&window);
  // From the control that stands first: top left of the window.
  QWidget* first = *std::ranges::min_element(stops, [&](const QWidget* a, const QWidget* b) {
    const QPoint pa = a->mapTo(&window, QPoint()), pb = b->mapTo(&window, QPoint());
    return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
  });
  const std::string where = std::string(window.metaObject()->className()) + ": ";
  // Kept apart from the result because Walk does not know the window's class, which is put in
  // front of each fault below.
  std::vector<std::string> walkFaults;
  const std::vector<QWidget*> forward = Walk(window, *first, true, stops.size(), walkFaults);
  const std::vector<QWidget*> backward = Walk(window, *first, false, stops.size(), walkFaults);
  for (const std::string& fault : walkFaults) faults.push_back(where + fault);
  // Tab stops at one radio button of a group (its checked one); the arrows choose in it.
  const auto reaches = [](const std::vector<QWidget*>& walk, const QWidget* stop) {
    const auto* radio = qobject_cast<const QRadioButton*>(stop);
    return std::ranges::any_of(walk, [&](const QWidget* at) {
      return at == stop || (radio && radio->autoExclusive() && qobject_cast<const QRadioButton*>(at) &&
                            at->parentWidget() == stop->parentWidget());
    });
  };
  for (QWidget* stop : stops) {
    if (!reaches(forward, stop)) faults.push_back(where + "Tab never reaches " + Name(*stop));
    if (!reaches(backward, stop))
      faults.push_back(where + "Shift+Tab never reaches " + Name(*stop));
  }
  // The reading order among the controls of each panel, from the one Tab reaches there
  // first in the cycle that agrees best.
  std::map<const QWidget*, std::vector<const QWidget*>> panels;
  for (const QWidget* stop : forward) panels[stop->parentWidget()].push_back(stop);
  for (const auto& [panel, order] : panels) {
    std::vector<std::string> fewest;
    // The walk may enter a panel in the middle of its order, so each rotation is tried. For a row
    // that reads A, B, C and is reached as B, C, A, the rotation from B gives two faults (B before
    // A, C before A), the one from C also two, and the one from A none, so the panel has no fault.
    for (std::size_t start = 0; start < order.size(); ++start) {
      std::vector<std::string> against;
      for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j) {
          const QWidget* a = order[(start + i) % order.size()];
          const QWidget* b = order[(start + j) % order.size()];
          if (ReadsBefore(b->geometry(), a->geometry()))
            against.push_back(where + "Tab reaches " + Name(*a) + " before " + Name(*b) + ", which reads first");
        }
      // The first rotation always sets the result, since an empty list at that point means nothing
      // has been tried yet. On a tie the earlier rotation stays.
      if (start == 0 || against.size() < fewest.size()) fewest = std::move(against);
      if (fewest.empty()) break;
    }
    faults.insert(faults.end(), fewest.begin(), fewest.end());
  }
  // The focus goes back first and the scroll values after it, because giving a control the focus
  // can scroll its panel again.
  if (focusBefore) focusBefore->setFocus();
  for (auto& [bar, value] : scrolled)
    if (bar) bar->setValue(value);
  return faults;
}

namespace {

// The Alt letter of a caption (after its single '&'), lower case; 0 for none.
QChar AltLetter(const QString& caption) {
  // Stops one short of the end, so there is a character after each '&' looked at, and a '&' at the
  // very end gives no letter.
  for (qsizetype k = 0; k + 1 < caption.size(); ++k)
    if (caption[k] == '&') {
      // A doubled '&' is a drawn ampersand and both characters are passed over: "Save && &Quit"
      // gives q.
      if (caption[k + 1] == '&') {
        ++k;
        continue;
      }
      return caption[k + 1].toLower();
    }
  return QChar();
}

// The caption is kept with its '&', so the entry reads like: button HelpButton "&Help". Captions
// without a letter are left out.
void Add(std::map<QChar, std::vector<std::string>>& letters, const QString& caption, const std::string& what) {
  if (const QChar letter = AltLetter(caption); !letter.isNull())
    letters[letter].push_back(what + " \"" + caption.toStdString() + "\"");
}

}  // namespace

std::vector<std::string> AltLetterClashes(const QWidget& window) {
  std::map<QChar, std::vector<std::string>> menus, controls;
  // Menus hidden from the bar are kept and marked, while controls below count only when not
  // hidden. Bar entries that open no menu are passed over.
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
    if (bar->window() == &window)
      for (const QAction* action : bar->actions())
        if (action->menu()) Add(menus, action->text(), action->isVisible() ? "menu" : "hidden menu");
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // isVisibleTo asks whether the control would show if the window did, so the window itself need
    // not be on screen.
    if (control->window() != &window || !control->isVisibleTo(&window)) continue;
    const std::string name = Name(*control);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) Add(controls, button->text(), "button " + name);
    // A label's '&' works as a shortcut only when the label has a buddy to pass the focus to.
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
      Add(controls, label->text(), "caption " + name);
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) Add(controls, group->title(), "group " + name);
    if (const auto* tabs = qobject_cast<const QTabBar*>(control))
      for (int k = 0; k < tabs->count(); ++k) Add(controls, tabs->tabText(k), "page of " + name);
  }
  std::vector<std::string> clashes;
  const std::string where = std::string(window.metaObject()->className()) + ": Alt+";
  // Letters are taken from the menus, so two controls that share a letter with no menu are not
  // reported. Each further menu and each control is paired with the first menu only: menus A, B
  // and C on one letter give "A and B" and "A and C", but not "B and C".
  for (const auto& [letter, named] : menus) {
    const std::string key = where + QString(letter).toUpper().toStdString() + ": ";
    for (std::size_t k = 1; k < named.size(); ++k) clashes.push_back(key + named[0] + " and " + named[k]);
    if (const auto found = controls.find(letter); found != controls.end())
      for (const std::string& control : found->second) clashes.push_back(key + control + " and " + named[0]);
  }
  return clashes;
}

namespace {

// The clashes both of whose captions the program was given as they stand, letters and all:
// a change of either would be a caption of the program's own choosing.
const char* const kGivenClashes[] = {
    R"(TGeoBellCrankAxisForm: Alt+H: button HelpButton "&Help" and menu "&Help")",
    R"(TGeoBellCrankDesignForm: Alt+P: button ShowPointsButton "Show &Points" and menu "Define &Plane")",
    R"(TGeoCoordsForm: Alt+D: button DoneButton "&Done" and menu "&Done")",
    R"(TGeoCoordsForm: Alt+H: button HelpButton "&Help" and menu "&Help")",
    R"(TGeoCoordsForm: Alt+M: button ComputeButton "Co&mpute" and menu "&Motion")",
    R"(TGeoCoordsForm: Alt+P: button PlotButton "&Plot" and menu "&Parts")",
    R"(TGeoCoordsForm: Alt+V: menu "&View" and menu "&Verify")",
    R"(TGeoEdit2pointsForm: Alt+H: button HelpButton "&Help" and menu "&Help")",
    R"(TGeoFixtureForm: Alt+H: button FixtureOperation1 "Rotate about &Hub center" and menu "&Help")",
    R"(TGeoFixtureForm: Alt+H: button Operation1 "&Hub" and menu "&Help")",
    R"(TGeoForceSpecialForm: Alt+S: button QRadioButton "&Springs" and menu "&Side")",
    R"(TMainForm: Alt+C: button ClearanceButton "&CLEARANCE" and menu "&Compute")",
    R"(TMainForm: Alt+C: button ClearanceButton "&Clearance" and menu "&Compute")",
    R"(TMainForm: Alt+C: button EditComputeButton "&Compute" and menu "&Compute")",
    R"(TMainForm: Alt+C: button FixComputeButton "&Compute" and menu "&Compute")",
    R"(TMainForm: Alt+C: caption FixtureCamberLabel "&Camber" and menu "&Compute")",
    R"(TMainForm: Alt+H: button AssembleHelpButton "&Help" and menu "&Help")",
    R"(TMainForm: Alt+H: button EditHelpButton "&Help" and menu "&Help")",
    R"(TMainForm: Alt+H: button HalfshaftButton "&HALFSHAFT" and menu "&Help")",
    R"(TMainForm: Alt+H: button HalfshaftButton "&Halfshaft" and menu "&Help")",
    R"(TMainForm: Alt+H: button HalfshaftButton "Drives&haft" and menu "&Help")",
    R"(TMainForm: Alt+H: caption FixtureHalfTrackLabel "&Hub track" and menu "&Help")",
    R"(TMainForm: Alt+I: button GraphEditIterationButton "&Iterative limits" and hidden menu "Veh&icle")",
    R"(TMainForm: Alt+I: button ImplementButton "&Implement" and hidden menu "Veh&icle")",
    R"(TMainForm: Alt+L: button LateralButton "&LATERAL" and menu "Tab&le")",
    R"(TMainForm: Alt+L: button LateralButton "&Lateral" and menu "Tab&le")",
    R"(TMainForm: Alt+L: button LeftSideButton "&Left" and menu "Tab&le")",
    R"(TMainForm: Alt+L: caption FixtureLbjLabel "&Lbj" and menu "Tab&le")",
    R"(TMainForm: Alt+P: button EditFixturePrintButton "&Print" and menu "&Parts")",
    R"(TMainForm: Alt+P: button EditPrintButton "&Print" and menu "&Parts")",
    R"(TMainForm: Alt+P: button PivotButton "&PIVOT" and menu "&Parts")",
    R"(TMainForm: Alt+P: button PivotButton "&Pivot" and menu "&Parts")",
    R"(TMainForm: Alt+P: button PrintListBoxButton "&Print" and menu "&Parts")",
    R"(TMainForm: Alt+P: button PrintMemoButton "&Print" and menu "&Parts")",
    R"(TMainForm: Alt+P: menu "&Parts" and hidden menu "Cli&pboard")",
    R"(TMainForm: Alt+P: menu "&Parts" and menu "Cli&pboard")",
    R"(TMainForm: Alt+T: button SteeringButton "S&TEERING" and menu "Da&ta/Maps")",
    R"(TMainForm: Alt+T: button SteeringButton "S&teering" and menu "Da&ta/Maps")",
    R"(TMainForm: Alt+T: caption FixtureToeLabel "&Toe" and menu "Da&ta/Maps")",
    R"(TMainForm: Alt+U: button UndoEditButton "&Undo editing" and menu "&Utility")",
    R"(TMainForm: Alt+Y: caption EditFixtureYLabel "&Y" and menu "Anal&ysis")",
    R"(TZepnamesForm: Alt+F: caption FrontLeftComboBoxLabel "&Front Left" and hidden menu "&File")",
    R"(TZepnamesForm: Alt+G: caption LongGComboBoxLabel "Long &G" and menu "&Gears colors")",
    R"(TZepnamesForm: Alt+V: caption RevLimitEditLabel "Re&v Limit" and menu "Driver Acti&vity Map")",
};

}  // namespace

// Runs the walk first, so the window must be one that can be made active and take key presses.
std::vector<std::string> KeyboardFaults(QWidget& window) {
  std::vector<std::string> faults = TabWalkFaults(window);
  // The texts are compared character by character, including the class, the object name, the
  // capitals and the word "hidden". This is why the table holds both "&CLEARANCE" and
  // "&Clearance", and "Cli&pboard" both as a menu and as a hidden menu. A renamed control or a
  // changed caption makes its clash count as a fault until its entry is changed too.
  for (std::string& clash : AltLetterClashes(window))
    if (std::ranges::find(kGivenClashes, clash) == std::end(kGivenClashes)) faults.push_back(std::move(clash));
  return faults;
}

}  // namespace testing_support
