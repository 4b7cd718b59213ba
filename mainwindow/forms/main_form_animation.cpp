// The main window's animation: the 50 ms delay timer, the Animate button, the path
// pass and the explanation steps that the timer runs, the animation-delay menu, the
// derivative analysis and the keyboard panel's keys. The work is in
// mainwindow/compute/animation.h, mainwindow/state/delay_timer.h and
// mainwindow/shell/animation_steps.h; a QTimer only ticks it.

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "core/forms/paint_box.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/menu_shortcuts.h"

namespace {

// The stepping key a key press is, by its code: only the plain key (a keypad's own, and "="
// however the keyboard makes it), so that the boxes keep Shift and Ctrl with the arrows for
// selecting and moving by words.
bool SteppingKeyOf(const QKeyEvent& event, tStepKey& key) {
  Qt::KeyboardModifiers extra = event.modifiers() & ~Qt::KeypadModifier;
  int code = 0;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: code = 13; break;
    case Qt::Key_Left: code = 37; break;
    case Qt::Key_Up: code = 38; break;
    case Qt::Key_Right: code = 39; break;
    case Qt::Key_Down: code = 40; break;
    case Qt::Key_Equal:
      code = 187;
      extra &= ~Qt::ShiftModifier;
      break;
    default: break;
  }
  return extra == Qt::NoModifier && StepKeyOfCode(code, key);
}

// The window sees the stepping keys before the controls of its keyboard panel: from a box,
// a button, an up-down or the path list alike, the arrows step the ride and the roll and
// Enter or "=" computes. A box with an edit under way ends it first, as leaving it does, so
// that what was typed is in force (or refused once) before the step.
class tSteppingKeys : public QObject {
public:
  explicit tSteppingKeys(TMainForm& window) : QObject(&window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    QWidget* panel = window_.ControlWidget("KeyboardPanel");
    auto* control = static_cast<QWidget*>(watched);
    if (!panel || control == panel || !panel->isAncestorOf(control) || !panel->isVisibleTo(&window_)) return false;
    tStepKey key;
    if (!SteppingKeyOf(*static_cast<QKeyEvent*>(event), key)) return false;
    QEvent ending(platform::MenuShortcutComing());
    QCoreApplication::sendEvent(control, &ending);
    KeyboardStep(key, window_);
    return true;
  }

private:
  TMainForm& window_;
};

}  // namespace

void TMainForm::ConnectAnimationCommands() {
  DelayTimer = new QTimer(this);
  DelayTimer->setObjectName("DelayTimer");
  DelayTimer->setInterval(kDelayTimerInterval);
  connect(DelayTimer, &QTimer::timeout, this, [this] { DelayTimerTimer(*this); });
  DelayTimer->start();
  new tSteppingKeys(*this);
  if (auto* animate = qobject_cast<QPushButton*>(ControlWidget("AnimateButton")))
    connect(animate, &QPushButton::clicked, this, [this] { AnimateButtonClick(*this); });
  const std::pair<const char*, tDelayChoice> delays[] = {
      {"UtilityAnimationDelayNone", tDelayChoice::None},       {"UtilityAnimationDelayLive", tDelayChoice::Live},
      {"UtilityAnimationDelayQuarter", tDelayChoice::Quarter}, {"UtilityAnimationDelayHalf", tDelayChoice::Half},
      {"UtilityAnimationDelayOne", tDelayChoice::One},         {"UtilityAnimationDelayTwo", tDelayChoice::Two},
      {"UtilityAnimationDelayFive", tDelayChoice::Five}};
  for (const auto& [name, choice] : delays) ConnectCommand(name, [this, c = choice] { SetAnimationDelay(c, *this); });
  ConnectCommand("ComputePathMenuShow", [this] { StartPathPass(*this); });
  ConnectCommand("ComputePathMenuCancel", [] { CancelPathPass(); });
  ConnectCommand("AnalysisVehDynAnimate", [this] { StartExplanationSteps(*this); });
  ConnectCommand("UtilityFontSize", &TMainForm::UtilityFontSizeClick);
  ConnectCommand("EditShowEditPoint", [this] {
    MainWindowSettings.ShowEditPoint = !MainWindowSettings.ShowEditPoint;
    PrepareMenus();
  });
  ConnectCommand("ComputeDerivative", [this] {
    MainWindowState.Compute.CurrentCompute = 31;
    GEOiterateCompute(true, *this);
  });
}

void TMainForm::UtilityFontSizeClick() {
  const QFontMetrics window(font()), paintBox(PaintBox1->font());
  platform::ShowMessage(platform::Lines(
      {"The Tarvix3 font size is " + std::to_string(window.height()) + "  Name is " + font().family().toStdString(),
       std::string("The program was designed around font sizes of 13 and smaller."),
       std::string("The default can be changed in the Geometry Control Panel: Screen Layout: Font."),
       std::string("It can also be chamged in Geometry Control Dialog: Colors: Font."),
       "The PaintBox font size is " + std::to_string(paintBox.height()) + "  Name is " +
           PaintBox1->font().family().toStdString(),
       "The default Graphical (PaintBox1) font size is " + std::to_string(MainWindowSettings.FontSize)}));
}

void TMainForm::ShowAnimationProgress() {
  auto* bar = qobject_cast<QProgressBar*>(ControlWidget("ProgressBar1"));
  if (!bar) return;
  const tAnimationState& a = AnimationState;
  bar->setRange(a.ProgressMinimum, a.ProgressMaximum);
  bar->setValue(a.ProgressPosition);
  // The compute screen keeps a band for the bar under its drawing while it shows: shown or
  // hidden, the screen is laid out again, the drawing taking the band back once it goes.
  const bool changed = controls_.Visible("ProgressBar1") != MainWindowState.ShowProgressBar;
  controls_.Show("ProgressBar1", MainWindowState.ShowProgressBar);
  ApplyControl("ProgressBar1");
  if (changed) PrepareForm(MainWindowState.CurrentForm);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  // The keyboard panel's keys step the position only while the panel is shown; from a
  // control of the panel itself they never reach here (tSteppingKeys).
  tStepKey key;
  if (controls_.Visible("KeyboardPanel") && SteppingKeyOf(*event, key)) {
    KeyboardStep(key, *this);
    return;
  }
  QMainWindow::keyPressEvent(event);
}
