// The main window's animation: the 50 ms delay timer, the Animate button, the path
// pass and the explanation steps that the timer runs, the animation-delay menu, the
// derivative analysis and the keyboard panel's keys. The work is in
// mainwindow/compute/animation.h, mainwindow/state/delay_timer.h and
// mainwindow/shell/animation_steps.h; a QTimer only ticks it.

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

void TMainForm::ConnectAnimationCommands() {
  DelayTimer = new QTimer(this);
  DelayTimer->setObjectName("DelayTimer");
  DelayTimer->setInterval(kDelayTimerInterval);
  connect(DelayTimer, &QTimer::timeout, this, [this] { DelayTimerTimer(*this); });
  DelayTimer->start();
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
  // The keyboard panel's keys step the position only while the panel is shown.
  int code = 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: code = 13; break;
    case Qt::Key_Left: code = 37; break;
    case Qt::Key_Up: code = 38; break;
    case Qt::Key_Right: code = 39; break;
    case Qt::Key_Down: code = 40; break;
    case Qt::Key_Equal: code = 187; break;
    default: break;
  }
  tStepKey key;
  if (controls_.Visible("KeyboardPanel") && StepKeyOfCode(code, key)) {
    KeyboardStep(key, *this);
    return;
  }
  QMainWindow::keyPressEvent(event);
}
