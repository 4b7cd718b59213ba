// The spring and force editor itself in the shared tables of tests/mainwindow/support/
// edits_in_sequence.h: its accepted edit among every kind of edit of the main window,
// and its dialog closed by its close box or cancelled after each of its buttons.

#include <algorithm>

#include "analyses/forces/forms/forces_forms_install.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "tests/mainwindow/support/edits_in_sequence.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

class ForcesEditorSequenceTest : public EditsInSequenceTest {
protected:
  ForcesEditorSequenceTest() { InstallForcesForms(); }
  ~ForcesEditorSequenceTest() override { InstallForcesEditor({}); }
};

}  // namespace

TEST_F(ForcesEditorSequenceTest, ItsAcceptedEditKeepsItsWordAmongEveryKindOfEdit) {
  std::vector<tEditKind> kinds = MainWindowEditKinds();
  // This program edits springs with the editor itself, in place of the stand-in.
  std::erase_if(kinds, [](const tEditKind& kind) { return kind.Name == "spring rate in the forces editor"; });
  kinds.push_back({"right spring typed in the forces editor", [](TMainForm& w) {
                     ScopedFormScript script([](QDialog& dialog) {
                       Type(dialog, "RightForceEdit", "321.5");
                       Click(dialog, "AcceptButton");
                     });
                     w.Command("EditSpringForces")->trigger();
                   }});
  ExpectEditsInSequenceKeepTheirWord(kinds);
}

TEST_F(ForcesEditorSequenceTest, ItsDialogLeavesNoTraceClosedOrCancelledAfterAnyButton) {
  ExpectDialogsLeaveNoTrace(
      {{"spring and force editor", "EditForcesForm", [](TMainForm& w) { w.Command("EditSpringForces")->trigger(); }}});
}
