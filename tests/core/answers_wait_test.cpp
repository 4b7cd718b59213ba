// The buttons that take or apply a form's values wait while a number box is red, however
// a user presses them: their handlers do not run, one message names the box, and the form
// stays open; an Apply says that nothing is applied. Cancel still closes, and so does Esc,
// even where its button is Done; once the box holds a number the same press goes through.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gmock/gmock.h>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/refused_boxes.h"
#include "platform/scripted_messages.h"
#include "tests/support/typing.h"

namespace {

using testing_support::ClickWithTheMouse;
using testing_support::LeaveWithTab;
using testing_support::PressKey;
using testing_support::TypeKeyByKey;

// A captioned box beside a plain one, Done (also Esc's button), Apply, an OK that Enter
// presses and that is neither bold nor named, and Cancel.
class tAnsweringForm : public TDialogForm {
public:
  tAnsweringForm() {
    (new QLabel("Tire &rate:", this))->setGeometry(8, 10, 60, 16);
    Box = new TNumberEdit(this);
    Box->setGeometry(70, 8, 80, 21);
    Other = new QLineEdit(this);
    Other->setGeometry(70, 40, 80, 21);
    Done = NewButton("DoneButton", "&Done");
    Apply = NewButton("ApplyButton", "A&pply");
    Ok = NewButton("FinishButton", "OK");
    SetEnterButton(Ok);
    Cancel = NewButton("CancelButton", "Cancel");
    int x = 8;
    for (QPushButton* button : {Done, Apply, Ok, Cancel}) {
      button->setGeometry(x, 72, 70, 25);
      x += 76;
    }
    SetEscapeButton(Done);
    // A Done that closes without accepting waits all the same: it takes what is shown.
    connect(Done, &QPushButton::clicked, this, [this] {
      ++Answered;
      CloseForm();
    });
    connect(Apply, &QPushButton::clicked, this, [this] { ++Answered; });
    connect(Ok, &QPushButton::clicked, this, [this] {
      ++Answered;
      CloseForm(QDialog::Accepted);
    });
    connect(Cancel, &QPushButton::clicked, this, [this] { CloseForm(); });
    show();
    Box->ShowValue(7.0, "7");
  }
  TNumberEdit* Box;
  QLineEdit* Other;
  QPushButton *Done, *Apply, *Ok, *Cancel;
  int Answered = 0;

  // A button's key clicks it a moment later, as it shows itself pressed; false when a
  // button was still shown pressed, a click to come.
  bool NoClickToCome() const {
    return !Done->isDown() && !Apply->isDown() && !Ok->isDown();
  }
  void WaitForAClickToCome() {
    QElapsedTimer waited;
    waited.start();
    while (!NoClickToCome() && waited.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
};

TEST(AnswersWait, EveryWayOfPressingAButtonThatTakesTheValuesWaitsForARedBox) {
  const std::string closing =
      "The box \"Tire rate\" holds a text that was not taken: the dialog stays open until it holds a number.";
  const std::string applying =
      "The box \"Tire rate\" holds a text that was not taken: nothing is applied until it holds a number.";
  const struct {
    const char* way;
    std::function<void(tAnsweringForm&)> press;
    const std::string& said;
  } ways[] = {
      {"a click of Done", [](tAnsweringForm& f) { ClickWithTheMouse(*f.Done); }, closing},
      {"Space on Done", [](tAnsweringForm& f) {
         f.Done->setFocus();
         PressKey(*f.Done, Qt::Key_Space);
       }, closing},
      {"Done's key", [](tAnsweringForm& f) { PressKey(*f.Other, Qt::Key_D, Qt::AltModifier); }, closing},
      {"Enter, which presses OK", [](tAnsweringForm& f) { PressKey(*f.Other, Qt::Key_Return); }, closing},
      {"a click of Apply", [](tAnsweringForm& f) { ClickWithTheMouse(*f.Apply); }, applying},
      {"Apply's key", [](tAnsweringForm& f) { PressKey(*f.Other, Qt::Key_P, Qt::AltModifier); }, applying},
  };
  platform::ScopedScriptedMessages said;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    tAnsweringForm form;
    TypeKeyByKey(*form.Box, "abc");
    LeaveWithTab(*form.Box);
    said->log.clear();
    way.press(form);
    EXPECT_TRUE(form.NoClickToCome());
    EXPECT_EQ(form.Answered, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(said->Texts(), testing::ElementsAre(way.said));
    EXPECT_EQ(form.Box->Value(), 7.0);
    // A number typed, the same press goes through.
    TypeKeyByKey(*form.Box, "8");
    LeaveWithTab(*form.Box);
    said->log.clear();
    way.press(form);
    form.WaitForAClickToCome();
    EXPECT_EQ(form.Answered, 1);
    EXPECT_TRUE(said->Texts().empty());
  }
  // Enter in the box itself, typed into and not left, ends the edit as leaving the box
  // does: the refusal alone is said, OK is not pressed, and the user stays in the box.
  {
    tAnsweringForm form;
    TypeKeyByKey(*form.Box, "abc");
    said->log.clear();
    PressKey(*form.Box, Qt::Key_Return);
    EXPECT_EQ(form.Answered, 0);
    EXPECT_THAT(said->Texts(), testing::ElementsAre("\"abc\" is not a number."));
    EXPECT_EQ(form.Box->Value(), 7.0);
    EXPECT_TRUE(form.Box->hasFocus());
  }
  // Cancel is no answer: it closes with the box red.
  tAnsweringForm form;
  TypeKeyByKey(*form.Box, "abc");
  LeaveWithTab(*form.Box);
  ClickWithTheMouse(*form.Cancel);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(form.Answered, 0);
}

// Esc, whose button is Done, with the box red: the refused text never reached anything, so
// the form closes as its close box closes it (through Cancel, or without one), nothing
// answered or said, the value from before the edit in force. With the box holding a number
// Esc presses Done.
TEST(AnswersWait, EscClosesTheFormWhileABoxIsRedAsTheCloseBoxDoes) {
  platform::ScopedScriptedMessages said;
  for (const bool withCancel : {true, false}) {
    SCOPED_TRACE(withCancel ? "with Cancel" : "without Cancel");
    tAnsweringForm form;
    form.Cancel->setEnabled(withCancel);
    TypeKeyByKey(*form.Box, "abc");
    LeaveWithTab(*form.Box);
    said->log.clear();
    PressKey(*form.Other, Qt::Key_Escape);
    form.WaitForAClickToCome();
    EXPECT_FALSE(form.isVisible());
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Answered, 0);
    EXPECT_TRUE(said->Texts().empty()) << said->Texts().front();
    EXPECT_EQ(form.Box->Value(), 7.0);
  }
  tAnsweringForm form;
  TypeKeyByKey(*form.Box, "8");
  LeaveWithTab(*form.Box);
  PressKey(*form.Other, Qt::Key_Escape);
  form.WaitForAClickToCome();
  EXPECT_EQ(form.Answered, 1);
  EXPECT_FALSE(form.isVisible());
}

TEST(AnswersWait, TheButtonsThatTakeTheValuesAreKnownByCaptionNameOrBoldFace) {
  QWidget form;
  const auto takes = [&](const char* name, const char* caption, bool bold = false) {
    auto* button = new QPushButton(caption, &form);
    button->setObjectName(name);
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
    return TakesTheFormsValues(*button);
  };
  EXPECT_TRUE(takes("AcceptButton", "&Accept"));
  EXPECT_TRUE(takes("BitBtn1", "&OK"));
  EXPECT_TRUE(takes("UseButton", "&Done"));
  EXPECT_TRUE(takes("OkButton", "Finish"));
  EXPECT_TRUE(takes("ApplyButton", "A&pply"));
  EXPECT_TRUE(takes("SaveButton", "&Save", true)) << "the bold main answer";
  EXPECT_FALSE(takes("CancelButton", "Cancel"));
  EXPECT_FALSE(takes("HelpButton", "&Help"));
  EXPECT_FALSE(takes("ComputeButton", "Co&mpute"));
  EXPECT_FALSE(takes("DoneCheck", "Done not yet")) << "a caption that only begins with the word";
}

}  // namespace
