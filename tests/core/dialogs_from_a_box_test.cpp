// A dialog that a box's Enter opens (the edit asks for a value it needs) is the user's while
// it is open: what it refuses is said then, once, though the box that opened it holds what
// the forms say until its edit is over; after the dialog closes nothing of it is said again.
// Every dialog the model can ask for in the middle of an action that has a number box of
// its own is opened this way, from the box's Enter.

#include <QDialog>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/small_dialogs_install.h"
#include "core/graph_data_record.h"
#include "core/small_dialogs.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

namespace {

using testing_support::LeaveWithTab;
using testing_support::PressKey;
using testing_support::TypeKeyByKey;

// A form with one box whose edit, once it ends, asks for a value through `ask`.
class tAskingForm : public TDialogForm {
public:
  explicit tAskingForm(std::function<void()> ask) {
    Box = new TNumberEdit(this);
    Box->setObjectName("RatioEdit");
    Box->setGeometry(8, 8, 80, 21);
    connect(Box, &TNumberEdit::EditEnded, this, [ask = std::move(ask)](double) { ask(); });
    show();
    Box->ShowValue(7.0, "7");
  }
  TNumberEdit* Box;
};

TEST(DialogsFromABox, SayTheirRefusalsWhileTheyAreOpen) {
  InstallSmallDialogs();
  const struct {
    const char* dialog;
    std::function<void()> ask;
    const char* refused;  // a text each of its boxes refuses
    const char* accept;   // the button that takes its values
  } cases[] = {
      {"real value", [] { double v = 1.0; InputRealDialog("Get Pitch Angle", "Current Pitch Angle is 1", v); }, "-", "DoneButton"},
      {"real value above a limit",
       [] {
         double v = 1.0;
         InputRealDialog("Enter Steering Box Ratio", "Current Steering Box Ratio is 0", v,
                         {0.001, true, "The steering box ratio"});
       },
       "-0", "DoneButton"},
      {"graph data", [] { TGraphDataRecord r{}; GraphDataDialog("Camber", true, r); }, "-", "AcceptButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    platform::ScopedScriptedMessages messages;
    tAskingForm form(c.ask);
    int boxes = 0;
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      for (TNumberEdit* box : dialog.findChildren<TNumberEdit*>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
        ++boxes;
        messages->log.clear();
        TypeKeyByKey(*box, c.refused);
        LeaveWithTab(*box);
        // Said now, with the dialog open, and once.
        EXPECT_EQ(messages->Messages().size(), 1u) << box->objectName().toStdString();
        // Its accept waits, saying why, and the dialog stays open.
        testing_support::Click(dialog, c.accept);
        EXPECT_EQ(messages->Messages().size(), 2u) << box->objectName().toStdString();
        EXPECT_TRUE(dialog.isVisible());
        box->ShowValue(box->Value(), QString::number(box->Value()));
      }
      messages->log.clear();
      testing_support::Click(dialog, "CancelButton");
    });
    TypeKeyByKey(*form.Box, "2");
    PressKey(*form.Box, Qt::Key_Return);
    EXPECT_GT(boxes, 0);
    // Nothing of the dialog waited for the box's edit to end.
    EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
  }
  InstallSmallDialogHooks({});
}

}  // namespace
