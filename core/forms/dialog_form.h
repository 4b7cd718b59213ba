#pragma once
// What every form of the program shares. A caller creates the form, sets its public
// fields, shows it with platform::ShowModal, reads the answer fields and frees it.
// The form fills its controls from the fields when it is shown (FormActivate) and
// may remember its window state and bounds in a form state string between showings.
// The close box, Esc and Help are routed to the form's own handlers: the close box of a
// form with a Cancel button presses it, so that closing a form never does other than
// its Cancel does. Enter ends the edit of a box as leaving the box does and presses only
// a button the user aimed at: the one with the focus, else the form's Enter button when
// it has one; no other button of the form is ever pressed by it.

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <functional>
#include <optional>
#include <string>

#include "core/parameter_string.h"
#include "platform/help_topics.h"

// The hint of a menu item or button that stands in its place without an action: it is
// shown disabled and says so.
inline constexpr const char* kNoActionHint = "This entry has no action in this window.";

class TDialogForm : public QDialog {
  Q_OBJECT
public:
  explicit TDialogForm(QWidget* parent = nullptr);

  // The form's help topic (0: none); the Help button shows it. Controls with a topic
  // of their own carry it in the property below; F1 shows the focused control's topic,
  // else the form's, and does nothing in a form without one. In an open menu of the form,
  // F1 shows the topic of the item the menu rests on, else that of the menu (its own
  // action's, or the menu above it), else the form's; the menus close first.
  int HelpContext = 0;
  static constexpr const char* kHelpContextProperty = "HelpContext";

  // The program's help system (platform/help_topics.h); without one, Help shows nothing.
  using HelpHandler = platform::HelpHandler;
  static HelpHandler InstallHelpHandler(HelpHandler handler);
  static void ShowHelpTopic(int topic);

  // When the main window's option to fit forms into it is on, it installs a source of
  // the bounds every remembering form takes on activation in place of its own.
  using FitBoundsSource = std::function<std::optional<QRect>()>;
  static FitBoundsSource InstallFitBoundsSource(FitBoundsSource source);

  // The smallest size the form's size guard accepts (empty: the form has no guard).
  QSize MinimumSizeGuard() const { return warningSize_; }
  // Whether the form remembers its window between showings (it writes a state string).
  bool KeepsItsPlace() const { return stateString_ != nullptr && writesState_; }
  // The button Enter presses when the focus is on no button (none: Enter presses nothing).
  QPushButton* EnterButton() const { return enterButton_; }

protected:
  // The form is being shown: fill the controls from the public fields.
  virtual void FormActivate() {}
  // The form is on show at its size, its controls given the room their texts need: what
  // depends on the final bounds of a control (a picture taken of a paint box) is made here.
  virtual void FormShown() {}
  // The form is being hidden (closed by any means).
  virtual void FormDeactivate() {}
  // The user closes a form that has no Cancel button by its close box; false keeps it open.
  virtual bool FormCloseQuery() { return true; }
  // After every resize, once the minimum-size warning has had its say.
  virtual void FormResize() {}

  // The form remembers its window state and bounds in this form state string: read
  // on activation, written on deactivation. The string outlives the form.
  void KeepStateIn(std::string& stateString) {
    stateString_ = &stateString;
    writesState_ = true;
  }
  // A form that opens where the last form of its group was left, and leaves the string as
  // it found it: it keeps no place of its own.
  void TakeStateFrom(std::string& stateString) {
    stateString_ = &stateString;
    writesState_ = false;
  }
  // Places the form in the middle of its screen, a little above the centre, unless this
  // showing has put it back where it was left (a form that centres itself on activation
  // would otherwise never reopen there).
  void CentreOnScreen();
  // Whether this activation took the bounds of the fit-forms option.
  bool TookFittedBounds() const { return fittedBounds_; }
  // The button that Esc presses.
  void SetEscapeButton(QPushButton* button) { escapeButton_ = button; }
  // The button Enter presses where the focus is on no button, shown as the default: one
  // that takes the form's values or gives its answer (Accept, OK, Done), never one that
  // opens a window, a chooser or help, or changes the car. Null: Enter presses nothing.
  void SetEnterButton(QPushButton* button);
  // The button that the close box presses: the form's Cancel. Without one named here,
  // the form's button named "CancelButton" is its Cancel.
  void SetCancelButton(QPushButton* button) { cancelButton_ = button; }
  // While armed (again on every activation), making the form smaller than this asks
  // whether to restore the minimum size, and then whether to stop asking.
  // A form may name its minimum height in a text of its own (an older form aligns it
  // under the width) and add one line of its own before the question.
  void SetMinimumSizeWarning(int width, int height, std::string heightMinimumText = {}, std::string note = {});
  bool MinimumSizeWarningArmed() const { return warningArmed_; }
  // Ends the modal showing with the given result.
  void CloseForm(int result = QDialog::Rejected) { done(result); }

  // A push button with its object name, caption (with '&' for its key) and hint.
  QPushButton* NewButton(const char* objectName, const QString& caption, const QString& hint = {});
  // The same in bold: the button that ends the form with its main answer.
  QPushButton* NewBoldButton(const char* objectName, const QString& caption, const QString& hint = {});

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;
  // Every button that takes or applies the form's values waits while a number box is red,
  // however it is pressed, and the form does not close with its main answer then, whatever
  // closes it (core/forms/refused_boxes.h).
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  // Enter, once the control with the focus has let it pass: see the head of this file.
  void PressEnter();
  void KeepEnterOffTheButtons();
  void WatchMenusForF1();
  void RestoreState();
  void StoreState();
  std::string OwnBoundsKey() const;
  // Reads this form's own bounds when the string keeps them; false when the string's
  // State and FormSize are another form's and the form keeps its design size.
  bool TakeOwnBounds();
  void GrowToSizeGuard();
  void WarnAboutMinimumSize();

  std::string* stateString_ = nullptr;
  bool writesState_ = true;
  tParameterString parameters_;
  QPushButton* CancelButtonOfForm() const;

  QPushButton* escapeButton_ = nullptr;
  QPointer<QPushButton> enterButton_;
  QPushButton* cancelButton_ = nullptr;
  QSize warningSize_;
  std::string warningHeightText_, warningNote_;
  bool warningArmed_ = false;
  bool fittedBounds_ = false;
  bool placeRestored_ = false;  // this showing took its place from the state string
  bool inWarning_ = false;
  bool opening_ = false;  // from the showing's start until the form stands at its opening size
};
