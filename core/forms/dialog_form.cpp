#include "core/forms/dialog_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace {

TDialogForm::HelpHandler& Help() {
  static TDialogForm::HelpHandler handler;
  return handler;
}

TDialogForm::FitBoundsSource& FitBounds() {
  static TDialogForm::FitBoundsSource source;
  return source;
}

}  // namespace

TDialogForm::TDialogForm(QWidget* parent) : QDialog(parent) {}

TDialogForm::HelpHandler TDialogForm::InstallHelpHandler(HelpHandler handler) {
  auto previous = std::move(Help());
  Help() = std::move(handler);
  return previous;
}

void TDialogForm::ShowHelpTopic(int topic) {
  if (Help()) Help()(topic);
}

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
  move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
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
  // Buttons act on click only; Enter is not meant to press a form's first button.
  button->setAutoDefault(false);
  return button;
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
  if (stateString_) RestoreState();
  FormActivate();
}

void TDialogForm::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (event->spontaneous()) return;
  if (stateString_) StoreState();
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
    escapeButton_->click();
  } else {
    close();
  }
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_F1) {
    QDialog::keyPressEvent(event);
    return;
  }
  for (const QWidget* control = focusWidget(); control && control != this; control = control->parentWidget()) {
    if (const int topic = control->property(kHelpContextProperty).toInt(); topic > 0) {
      ShowHelpTopic(topic);
      return;
    }
  }
  ShowHelpTopic(HelpContext);
}

void TDialogForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isVisible()) WarnAboutMinimumSize();
  FormResize();
}

void TDialogForm::WarnAboutMinimumSize() {
  if (!warningArmed_ || inWarning_) return;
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

void TDialogForm::RestoreState() {
  parameters_.Init(*stateString_);
  fittedBounds_ = false;
  placeRestored_ = false;
  if (FitBounds()) {
    if (const auto bounds = FitBounds()()) {
      resize(bounds->size());
      move(bounds->topLeft());
      fittedBounds_ = true;
      placeRestored_ = true;
      return;
    }
  }
  if (parameters_.State == 2) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  if (!parameters_.HasFormSize || parameters_.State != 0) return;
  // Bounds from the settings file are taken only when they make a usable window on a screen.
  const QSize size(parameters_.Width, parameters_.Height);
  if (size.width() < 50 || size.height() < 50 || size.width() > 16384 || size.height() > 16384) return;
  resize(size);
  const QPoint position(parameters_.Left, parameters_.Top);
  const QScreen* screen = QGuiApplication::screenAt(position + QPoint(20, 20));
  if (screen) {
    move(position);
    placeRestored_ = true;
  } else {
    CentreOnScreen();
  }
}

void TDialogForm::StoreState() {
  parameters_.HasFormSize = true;
  parameters_.State = isMaximized() ? 2 : isMinimized() ? 1 : 0;
  if (parameters_.State == 0) {
    parameters_.Left = x();
    parameters_.Top = y();
    parameters_.Width = width();
    parameters_.Height = height();
  }
  parameters_.Done(*stateString_);
}

#include "moc_dialog_form.cpp"
