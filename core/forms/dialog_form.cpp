#include "core/forms/dialog_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/forms/refused_boxes.h"
#include "core/forms/window_place.h"
#include "platform/help_topics.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/keyboard_walk.h"
#include "platform/qt/label_buddies.h"

namespace {

TDialogForm::FitBoundsSource& FitBounds() {
  static TDialogForm::FitBoundsSource source;
  return source;
}

// F1 in an open menu of the form: the topic of the item it rests on, else of the menu (its
// own action's, then the menus' above it), else the form's.
class tMenuHelp : public QObject {
public:
  static constexpr const char* kName = "MenusShowTheirHelp";
  explicit tMenuHelp(TDialogForm& form) : QObject(&form), form_(form) { setObjectName(kName); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu) return false;
    int topic = 0;
    if (const QAction* item = menu->activeAction()) topic = item->property(TDialogForm::kHelpContextProperty).toInt();
    for (const QMenu* m = menu; topic <= 0 && m; m = qobject_cast<const QMenu*>(m->parent()))
      topic = m->menuAction()->property(TDialogForm::kHelpContextProperty).toInt();
    if (topic <= 0) topic = form_.HelpContext;
    // The menus close as a user leaves them to read.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (topic > 0) TDialogForm::ShowHelpTopic(topic);
    return true;
  }

private:
  TDialogForm& form_;
};

}  // namespace

TDialogForm::TDialogForm(QWidget* parent) : QDialog(parent) {}

TDialogForm::HelpHandler TDialogForm::InstallHelpHandler(HelpHandler handler) {
  return platform::InstallHelpHandler(std::move(handler));
}

void TDialogForm::ShowHelpTopic(int topic) { platform::ShowHelpTopic(topic); }

TDialogForm::FitBoundsSource TDialogForm::InstallFitBoundsSource(FitBoundsSource source) {
  auto previous = std::move(FitBounds());
  FitBounds() = std::move(source);
  return previous;
}

void TDialogForm::CentreOnScreen() {
  if (placeRestored_) return;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // The form's own area, as its kept place is (core/forms/window_place.h).
  setGeometry(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2), width(),
              height());
}

void TDialogForm::SetMinimumSizeWarning(int width, int height, std::string heightMinimumText, std::string note) {
  warningSize_ = {width, height};
  warningHeightText_ = std::move(heightMinimumText);
  warningNote_ = std::move(note);
  warningArmed_ = true;
}

QPushButton* TDialogForm::NewButton(const char* objectName, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(objectName);
  button->setToolTip(hint);
  // Enter presses a button only when it has the focus or is the form's Enter button.
  button->setAutoDefault(false);
  return button;
}

void TDialogForm::SetEnterButton(QPushButton* button) {
  if (enterButton_ && enterButton_ != button) enterButton_->setDefault(false);
  enterButton_ = button;
  if (button) button->setDefault(true);
}

void TDialogForm::KeepEnterOffTheButtons() {
  // Qt makes the first button after the focus a dialog's default as it shows, and a button
  // the focus passes its default: Enter would press it from any box.
  for (QPushButton* button : findChildren<QPushButton*>())
    if (button->window() == this && button != enterButton_) {
      button->setAutoDefault(false);
      button->setDefault(false);
    }
}

QPushButton* TDialogForm::NewBoldButton(const char* objectName, const QString& caption, const QString& hint) {
  QPushButton* button = NewButton(objectName, caption, hint);
  QFont bold = button->font();
  bold.setBold(true);
  button->setFont(bold);
  return button;
}

void TDialogForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // restored from minimized: not a new showing
  if (!warningSize_.isEmpty()) {
    warningArmed_ = true;
    // The user may make the form smaller than its controls need; the warning tells him.
    if (layout()) layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
  }
  placeRestored_ = false;
  // A form opens no smaller than its own guard asks, whatever size it was designed or left
  // at, and without asking: the question is for a user who makes it smaller. It activates
  // at that size, and one whose activation sets its guard grows to it then.
  opening_ = true;
  if (stateString_) RestoreState();
  GrowToSizeGuard();
  FormActivate();
  GrowToSizeGuard();
  opening_ = false;
  HoldAnswersWhileBoxesAreRed(*this);
  KeepEnterOffTheButtons();
  WatchMenusForF1();
  platform::JoinCaptionsToTheirControls(*this);
  platform::LetTabLeaveGrids(*this);
  // The controls take the room their texts need in the font of this machine.
  platform::FitControls(*this, isMaximized() || TookFittedBounds() ? platform::tFitGrowth::KeepWindowSize
                                                                  : platform::tFitGrowth::GrowWindow);
  platform::KeepControlsFitted(*this);
  platform::OrderTabsAsRead(*this);
  // On the screen, title bar and all, and no larger than it: what does not fit is scrolled.
  KeepOnAvailableArea(*this);
  FormShown();
}

void TDialogForm::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (event->spontaneous()) return;
  if (stateString_ && writesState_) StoreState();
  FormDeactivate();
}

QPushButton* TDialogForm::CancelButtonOfForm() const {
  return cancelButton_ ? cancelButton_ : findChild<QPushButton*>("CancelButton");
}

void TDialogForm::closeEvent(QCloseEvent* event) {
  if (isVisible()) {
    // The close box is the form's Cancel: whatever Cancel puts back, closing puts back.
    // A Cancel that keeps the form open (it asked, and was told to stay) keeps it open.
    if (QPushButton* cancel = CancelButtonOfForm(); cancel && cancel->isEnabled()) {
      cancel->click();
      if (isVisible()) event->ignore();
      else event->accept();
      return;
    }
    if (!FormCloseQuery()) {
      event->ignore();
      return;
    }
  }
  event->accept();
  QDialog::done(QDialog::Rejected);
}

void TDialogForm::reject() {
  if (escapeButton_) {
    // Esc is a key of that button. A Done that takes the form's values while a box is red
    // would wait for it; but a refused text never reached the car, so Esc then closes the
    // form as its close box does, the value from before the edit in force.
    if (TakesTheFormsValues(*escapeButton_) && !RefusedBoxes(*this).empty()) {
      close();
      return;
    }
    escapeButton_->click();
  } else {
    close();
  }
}

void TDialogForm::done(int result) {
  if (result == QDialog::Accepted && RefusedBoxesKeepOpen(*this)) return;
  QDialog::done(result);
}

void TDialogForm::PressEnter() {
  // The box with the focus has taken its text as leaving it takes it; a text it refused
  // has been said, and nothing else happens.
  QWidget* focus = focusWidget();
  if (const auto* box = qobject_cast<const TNumberEdit*>(focus); box && !box->HoldsNumber()) return;
  QPushButton* button = qobject_cast<QPushButton*>(focus);
  if (!button || button->window() != this) button = enterButton_;
  if (!button || !button->isVisible() || !button->isEnabled()) return;
  if (TakesTheFormsValues(*button) && RefusedBoxesHoldPress(*this, *button)) return;
  button->click();
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
    event->accept();
    PressEnter();
    return;
  }
  if (event->key() != Qt::Key_F1) {
    QDialog::keyPressEvent(event);
    return;
  }
  // The innermost control with a topic of its own, else the form's; F1 where there is
  // none does nothing.
  for (const QWidget* control = focusWidget(); control && control != this; control = control->parentWidget()) {
    if (const int topic = control->property(kHelpContextProperty).toInt(); topic > 0) {
      ShowHelpTopic(topic);
      return;
    }
  }
  if (HelpContext > 0) ShowHelpTopic(HelpContext);
}

void TDialogForm::WatchMenusForF1() {
  auto* help = findChild<tMenuHelp*>(tMenuHelp::kName, Qt::FindDirectChildrenOnly);
  if (!help) help = new tMenuHelp(*this);
  for (QMenu* menu : findChildren<QMenu*>()) menu->installEventFilter(help);
}

void TDialogForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isVisible()) WarnAboutMinimumSize();
  FormResize();
  if (isVisible()) platform::FitControls(*this);
}

void TDialogForm::GrowToSizeGuard() {
  if (!warningSize_.isEmpty() && !isMaximized() && !TookFittedBounds() &&
      (width() < warningSize_.width() || height() < warningSize_.height()))
    resize(size().expandedTo(warningSize_));
}

void TDialogForm::WarnAboutMinimumSize() {
  if (!warningArmed_ || inWarning_ || opening_ || BeingFittedToScreen(*this)) return;
  if (width() >= warningSize_.width() && height() >= warningSize_.height()) return;
  inWarning_ = true;
  std::vector<std::string> lines = {
      "The form is smaller than minimum effective size",
      "Width  " + std::to_string(width()) + " minimum " + std::to_string(warningSize_.width()),
      "Height " + std::to_string(height()) +
          (warningHeightText_.empty() ? " minimum " + std::to_string(warningSize_.height()) : warningHeightText_),
  };
  if (!warningNote_.empty()) lines.push_back(warningNote_);
  lines.push_back("Do you want to try the minimum size?");
  const std::string text = platform::Lines(std::span<const std::string>(lines));
  if (platform::AskYesNo(text)) {
    resize(std::max(width(), warningSize_.width()), std::max(height(), warningSize_.height()));
  } else if (platform::AskYesNo("Do you want to ELIMINATE this warning?")) {
    warningArmed_ = false;
  }
  inWarning_ = false;
}

// Several forms may keep their windows in one state string (most analysis forms share
// one). Beside the State and FormSize of the form closed last, which older programs read,
// each form keeps its own in an item "<form name>.Bounds=<state>,<left>,<top>,<width>,<height>"
// and reopens as it was itself left: never at another form's size.
std::string TDialogForm::OwnBoundsKey() const { return objectName().toStdString() + ".Bounds="; }

bool TDialogForm::TakeOwnBounds() {
  if (objectName().isEmpty()) return true;  // the string is its own
  if (parameters_.FindParameter(OwnBoundsKey()) > 0) {
    // The value is read as FormSize's is, after the state word.
    const std::string& value = parameters_.LastValue;
    const std::string::size_type comma = value.find(',');
    const std::string state = value.substr(0, comma);
    parameters_.State = state.find("MAX") != std::string::npos ? 2 : state.find("MIN") != std::string::npos ? 1 : 0;
    tParameterString bounds;
    bounds.Init("FormSize=" + (comma == std::string::npos ? std::string() : value.substr(comma + 1)));
    parameters_.HasFormSize = bounds.HasFormSize;
    parameters_.Left = bounds.Left;
    parameters_.Top = bounds.Top;
    parameters_.Width = bounds.Width;
    parameters_.Height = bounds.Height;
    return true;
  }
  // A string that holds other forms' bounds and none of this one's: the State and
  // FormSize are another form's.
  for (const std::string& item : parameters_.Items) {
    if (const std::string::size_type equals = item.find('=');
        equals != std::string::npos && std::string_view(item).substr(0, equals).ends_with(".Bounds"))
      return false;
  }
  return true;
}

void TDialogForm::RestoreState() {
  parameters_.Init(*stateString_);
  fittedBounds_ = false;
  if (FitBounds()) {
    if (const auto bounds = FitBounds()()) {
      setGeometry(*bounds);
      fittedBounds_ = true;
      placeRestored_ = true;
      return;
    }
  }
  if (!TakeOwnBounds()) return;
  switch (PutWindowInPlace(*this, parameters_, warningSize_)) {
    case tWindowPlacing::Placed: placeRestored_ = true; break;
    case tWindowPlacing::Sized: CentreOnScreen(); break;
    case tWindowPlacing::None:
    case tWindowPlacing::Maximized: break;
  }
}

void TDialogForm::StoreState() {
  // Into the string as it stands now, not as it stood when this form opened: a form opened
  // from this one may have stored its own items in it meanwhile, and they stay. This form
  // changes only its State and FormSize and its own bounds.
  tParameterString standing;
  standing.Init(*stateString_);
  parameters_.Items = std::move(standing.Items);
  KeepWindowPlace(*this, parameters_);
  if (!objectName().isEmpty()) {
    static constexpr const char* kStates[] = {"NORMAL", "MIN", "MAX"};
    const std::string own = OwnBoundsKey() + kStates[parameters_.State] + "," + std::to_string(parameters_.Left) + "," +
                            std::to_string(parameters_.Top) + "," + std::to_string(parameters_.Width) + "," +
                            std::to_string(parameters_.Height);
    if (const int n = parameters_.FindParameter(OwnBoundsKey()); n > 0)
      parameters_.Items[static_cast<std::size_t>(n - 1)] = own;
    else
      parameters_.Items.push_back(own);
  }
  parameters_.Done(*stateString_);
}

#include "moc_dialog_form.cpp"
