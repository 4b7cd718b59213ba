// Enter in a form: a box's edit ends as leaving the box ends it, and a button is pressed
// only where one is aimed at: the button with the focus, else the form's Enter button.
// The form's first button after the box, which the toolkit would make its default, is
// never pressed by it.

#include <QCheckBox>
#include <QPushButton>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "platform/scripted_messages.h"
#include "tests/support/typing.h"

namespace {

using testing_support::LeaveWithTab;
using testing_support::PressKey;
using testing_support::TypeKeyByKey;

// A rate box, a second box, a check box, then a button that opens a chooser made as the
// toolkit makes buttons (the first after the boxes), and Accept.
class tEnterForm : public TDialogForm {
public:
  explicit tEnterForm(bool enterAccepts) {
    Box = new TNumberEdit(this);
    Box->setObjectName("RateEdit");
    Box->setGeometry(8, 8, 80, 21);
    Second = new TNumberEdit(this);
    Second->setObjectName("SecondEdit");
    Second->setGeometry(8, 36, 80, 21);
    Check = new QCheckBox("Compound", this);
    Check->setGeometry(8, 64, 100, 21);
    Open = new QPushButton("Open file", this);
    Open->setGeometry(8, 92, 80, 25);
    Accept = NewButton("AcceptButton", "&Accept");
    Accept->setGeometry(96, 92, 80, 25);
    for (QPushButton* button : {Open, Accept})
      connect(button, &QPushButton::clicked, this, [this, button] { Pressed.push_back(button->text().toStdString()); });
    connect(Box, &TNumberEdit::EditEnded, this, [this](double value) { Ended.push_back(value); });
    if (enterAccepts) SetEnterButton(Accept);
    show();
    Box->ShowValue(7.0, "7");
    Second->ShowValue(1.0, "1");
  }
  TNumberEdit *Box, *Second;
  QCheckBox* Check;
  QPushButton *Open, *Accept;
  std::vector<std::string> Pressed;
  std::vector<double> Ended;
};

TEST(EnterKey, TakesTheBoxsValueAsLeavingDoesAndPressesOnlyTheButtonAimedAt) {
  const std::string refusal = "\"abc\" is not a number.";
  const struct {
    const char* what;
    bool enterAccepts;
    std::function<void(tEnterForm&)> enter;
    std::vector<std::string> pressed;
    std::vector<std::string> said;
    double value;
  } cases[] = {
      {"a figure in the box", false, [](tEnterForm& f) {
         TypeKeyByKey(*f.Box, "8");
         PressKey(*f.Box, Qt::Key_Return);
       }, {}, {}, 8.0},
      {"a refused text in the box", false, [](tEnterForm& f) {
         TypeKeyByKey(*f.Box, "abc");
         PressKey(*f.Box, Qt::Key_Enter, Qt::KeypadModifier);
       }, {}, {refusal}, 7.0},
      {"the check box", false, [](tEnterForm& f) { PressKey(*f.Check, Qt::Key_Return); }, {}, {}, 7.0},
      {"the focus on a button", false, [](tEnterForm& f) {
         f.Open->setFocus();
         PressKey(*f.Open, Qt::Key_Return);
       }, {"Open file"}, {}, 7.0},
      {"a figure, Accept the Enter button", true, [](tEnterForm& f) {
         TypeKeyByKey(*f.Box, "8");
         PressKey(*f.Box, Qt::Key_Return);
       }, {"&Accept"}, {}, 8.0},
      {"the check box, Accept the Enter button", true, [](tEnterForm& f) { PressKey(*f.Check, Qt::Key_Return); },
       {"&Accept"}, {}, 7.0},
      {"a refused text, Accept the Enter button", true, [](tEnterForm& f) {
         TypeKeyByKey(*f.Box, "abc");
         PressKey(*f.Box, Qt::Key_Return);
       }, {}, {refusal}, 7.0},
      {"another box red, Accept the Enter button", true, [](tEnterForm& f) {
         TypeKeyByKey(*f.Second, "x");
         LeaveWithTab(*f.Second);
         TypeKeyByKey(*f.Box, "8");
         PressKey(*f.Box, Qt::Key_Return);
       }, {}, {"\"x\" is not a number.",
               "The box \"Second\" holds a text that was not taken: the dialog stays open until it holds a number."},
       8.0},
  };
  platform::ScopedScriptedMessages said;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tEnterForm form(c.enterAccepts);
    said->log.clear();
    c.enter(form);
    EXPECT_EQ(form.Pressed, c.pressed);
    EXPECT_THAT(said->Texts(), testing::ElementsAreArray(c.said));
    EXPECT_EQ(form.Box->Value(), c.value);
    // An edit the box took ends there, once, as leaving ends it.
    EXPECT_EQ(form.Ended.size(), c.value == 8.0 ? 1u : 0u);
    // No button but the Enter button shows itself as the default.
    EXPECT_FALSE(form.Open->isDefault());
    EXPECT_EQ(form.Accept->isDefault(), c.enterAccepts);
  }
}

}  // namespace
