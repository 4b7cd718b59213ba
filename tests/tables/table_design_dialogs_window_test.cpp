// The design form of one user table in the shared table of dialogs (tests/mainwindow/
// support/edits_in_sequence.h): every control changed then the close box, and each button
// then Cancel, leave the tables, their titles and the open car as the form found them.

#include "tables/forms/table_forms_install.h"
#include "tests/mainwindow/support/edits_in_sequence.h"

using namespace testing_support;

namespace {

class TableDesignDialogsTest : public EditsInSequenceTest {
protected:
  TableDesignDialogsTest() { InstallTableForms(); }
  ~TableDesignDialogsTest() override { UninstallTableForms(); }
};

}  // namespace

TEST_F(TableDesignDialogsTest, TheUserTableDesignFormLeavesNoTraceClosedOrCancelledAfterAnyButton) {
  const auto command = [](const char* name) { return [name](TMainForm& w) { w.Command(name)->trigger(); }; };
  ExpectDialogsLeaveNoTrace({{"one user table's design", "TableDesignForm", command("TableDesignEdit3menu")}});
}
