/*
 * Drives the graph settings dialog the way a user would and checks the record it hands back. A
 * script installed before the dialog opens types into its boxes, looks at its labels and colours,
 * then clicks Accept, Cancel or closes it. The modal call returns after that, so checks on the
 * record follow it. Boxes shown through the message layer land in a log that the tests read. One
 * test calls the range limiting directly, without a dialog.
 */
#include <gtest/gtest.h>

#include "core/forms/graph_data_form.h"
#include "core/forms/small_dialogs_install.h"
#include "core/small_dialogs.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using platform::ScopedScriptedMessages;

namespace {

// Starts each test from 0 to 2 by 0.1, which is 2 / 0.1 + 1 = 21 values, exactly the limit. A test
// that leaves the range alone therefore sees no limiting and no message; changing these numbers
// would disturb tests that expect an empty log.
class GraphData : public ::testing::Test {
protected:
  void SetUp() override {
    InstallSmallDialogs();
    record.HaveXaxisRange = true;
    record.XaxisMin = 0;
    record.XaxisMax = 2;
    record.XaxisDelta = 0.1;
  }
  // Replaces the hooks with an empty set, so the dialogs installed in SetUp do not stay behind for
  // later tests in the same program.
  void TearDown() override { InstallSmallDialogHooks({}); }

  // The cast is to a reference, so a dialog of another type throws std::bad_cast instead of being
  // read as this form.
  static TGeoGraphDataDialogForm& Form(QDialog& dialog) { return dynamic_cast<TGeoGraphDataDialogForm&>(dialog); }
  static bool Checked(QDialog& dialog, const char* name) { return Child<QCheckBox>(dialog, name).isChecked(); }

  TGraphDataRecord record;
  ScopedScriptedMessages messages;
};

// The test of last good values walks this list, so a new number box is covered there only once it
// is added here.
const char* const kAllEdits[] = {"XaxisDudiEdit", "XaxisMinEdit",  "XaxisMaxEdit", "XaxisDeltaEdit",
                                 "YaxisGoalEdit", "YaxisAllowEdit", "YaxisMinEdit", "YaxisMaxEdit"};

}  // namespace

TEST_F(GraphData, ShowsTheSettingsPassedIn) {
  record.XaxisDudi = 12.5;
  record.YaxisGoal = -98765.4321;
  record.YaxisScaleMode = 1;
  record.YaxisBand = true;
  ScopedFormScript script([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Graph Data Dialog - Bump steer");
    EXPECT_EQ(Child<QLineEdit>(dialog, "XaxisDudiEdit").text(), "  12.500");
    // Numbers are fitted to eight characters, so this one loses its last three decimals on screen.
    // That makes it a good probe for whether Accept reads the text back or keeps the stored value.
    EXPECT_EQ(Child<QLineEdit>(dialog, "YaxisGoalEdit").text(), "-98765.4");
    EXPECT_EQ(Child<QLineEdit>(dialog, "XaxisDeltaEdit").text(), "   0.100");
    EXPECT_EQ(Child<QLabel>(dialog, "XaxisCountLabel").text(), "21 count");
    EXPECT_FALSE(Child<QLabel>(dialog, "LimitLabel").isVisible());
    EXPECT_TRUE(Checked(dialog, "ProduceGraphCheckBox"));
    EXPECT_EQ(Form(dialog).YaxisScaleRadioGroup->ItemIndex(), 1);
    EXPECT_EQ(Form(dialog).YaxisGoalRadioGroup->ItemIndex(), 1);
    Click(dialog, "AcceptButton");
  });
  const TGraphDataRecord before = record;
  EXPECT_TRUE(GraphDataDialog("Bump steer", true, record));
  EXPECT_EQ(record.XaxisDelta, before.XaxisDelta);
  EXPECT_EQ(record.YaxisGoal, before.YaxisGoal);  // exact, not the text shown
  EXPECT_FALSE(record.XaxisRangeChanged);
  EXPECT_TRUE(messages->log.empty());
}

// The count is the whole steps in the range plus one: 2 / 0.09 gives 22 steps, so 23 values;
// doubled to 0.18 it gives 11 steps, so 12. A falling range, 10 to 0, is limited as well. A step
// of 0.0005 is treated as zero, and a step against the direction counts negative (-40 + 1 = -39);
// both are left as typed.
TEST_F(GraphData, ARangeOfMoreThan21StepsGetsItsStepDoubledOnAccept) {
  const struct {
    double min, max, delta;
    const char* count;
    double limited;
    const char* message;
  } cases[] = {
      {0, 2, 0.09, "23 count", 0.18, "X-axis delta reset to     0.180\nfor a iteration count of 12\nThe limit is 21 steps."},
      {0, 10, 0.25, "41 count", 0.5, "X-axis delta reset to     0.500\nfor a iteration count of 21\nThe limit is 21 steps."},
      {10, 0, 0.25, "41 count", 0.5, nullptr},
      {0, 2, 0.1, "21 count", 0.1, nullptr},
      {0, 2, 0.0005, "Delta is zero", 0.0005, nullptr},
      {0, 2, -0.05, "-39 count", -0.05, nullptr},
  };
  for (const auto& c : cases) {
    // A log of its own for each case keeps one case's message from being counted in the next.
    ScopedScriptedMessages shown;
    ScopedFormScript script([&](QDialog& dialog) {
      Type(dialog, "XaxisMinEdit", QString::number(c.min));
      Type(dialog, "XaxisMaxEdit", QString::number(c.max));
      Type(dialog, "XaxisDeltaEdit", QString::number(c.delta));
      EXPECT_EQ(Child<QLabel>(dialog, "XaxisCountLabel").text(), c.count);
      // The warning label and the yellow box must show while typing, before Accept changes the
      // step.
      const bool tooMany = c.limited != c.delta;
      EXPECT_EQ(Child<QLabel>(dialog, "LimitLabel").isVisible(), tooMany) << c.delta;
      EXPECT_EQ(Child<TNumberEdit>(dialog, "XaxisDeltaEdit").Background(), tooMany ? QColor(Qt::yellow) : QColor(Qt::white));
      Click(dialog, "AcceptButton");
    });
    EXPECT_TRUE(GraphDataDialog("", false, record));
    EXPECT_DOUBLE_EQ(record.XaxisDelta, c.limited) << c.delta;
    EXPECT_TRUE(record.XaxisRangeChanged);
    if (c.message) {
      EXPECT_EQ(shown->Messages(), std::vector<std::string>{c.message});
    } else if (c.limited == c.delta) {
      // Silence is asserted only where the step stays as typed. The falling range has a null
      // message but a changed step, so its message is not compared.
      EXPECT_TRUE(shown->log.empty()) << c.delta;
    }
  }
}

// Hiding the range controls also hides the warning, yet Accept still doubles 0.05 to 0.1 and says
// so once.
TEST_F(GraphData, AHiddenRangeIsLimitedToo) {
  record.HaveXaxisRange = false;
  record.XaxisDelta = 0.05;  // 41 steps
  ScopedFormScript script([&](QDialog& dialog) {
    for (const char* name : {"XaxisMinEdit", "XaxisMaxEdit", "XaxisDeltaEdit"})
      EXPECT_FALSE(Child<QWidget>(dialog, name).isVisible()) << name;
    EXPECT_FALSE(Child<QLabel>(dialog, "XaxisCountLabel").isVisible());
    EXPECT_FALSE(Child<QLabel>(dialog, "LimitLabel").isVisible());
    Click(dialog, "AcceptButton");
  });
  EXPECT_TRUE(GraphDataDialog("", false, record));
  EXPECT_DOUBLE_EQ(record.XaxisDelta, 0.1);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST_F(GraphData, ARangeBeyondTheLargestRealEndsTheLimiting) {
  TGraphDataRecord wide;
  wide.XaxisMin = -1e308;
  wide.XaxisMax = 1e308;
  wide.XaxisDelta = 1;
  // The width, 2e308, overflows a double to infinity, so no finite step brings the count down to
  // 21. The doubling must stop by itself while the step is still finite; starting from 1, the last
  // finite power of two is about 9e307, hence the bounds below.
  TGeoGraphDataDialogForm::LimitRange(wide);
  EXPECT_TRUE(std::isfinite(wide.XaxisDelta));
  EXPECT_GT(wide.XaxisDelta, 1e307);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST_F(GraphData, ValidEntriesTickTheBoxesThatBelongToThem) {
  const struct {
    const char* edit;
    std::vector<const char*> ticked;
  } cases[] = {
      {"XaxisDudiEdit", {"DoXaxisDudiCheckBox", "ProduceGraphCheckBox"}},
      {"XaxisMinEdit", {"ProduceGraphCheckBox"}},
      {"YaxisGoalEdit", {"DoYaxisGoalCheckBox", "ProduceGraphCheckBox"}},
      {"YaxisAllowEdit", {"DoYaxisGoalCheckBox", "ProduceGraphCheckBox"}},
      {"YaxisMinEdit", {"ProduceGraphCheckBox"}},
      {"YaxisMaxEdit", {"ProduceGraphCheckBox"}},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so a box ticked or a value stored by one edit cannot satisfy the
    // check of the next.
    TGraphDataRecord data = record;
    ScopedFormScript script([&](QDialog& dialog) {
      Type(dialog, c.edit, "abc");  // not a number: nothing ticked
      EXPECT_FALSE(Checked(dialog, "ProduceGraphCheckBox")) << c.edit;
      Type(dialog, c.edit, "-3.5");
      for (const char* box : c.ticked) EXPECT_TRUE(Checked(dialog, box)) << c.edit << " " << box;
      Click(dialog, "AcceptButton");
    });
    // The form is run directly here because DoGraph and GraphData are read from it after it
    // closes.
    TGeoGraphDataDialogForm form;
    form.GraphData = data;
    platform::ShowModal(form);
    EXPECT_TRUE(form.DoGraph) << c.edit;
    const std::string edit = c.edit;
    const auto& got = form.GraphData;
    // Each edit is matched with the field it must fill and with its side effect: the X minimum
    // marks the range as changed, the goal and its allowance both switch the goal on, and either Y
    // limit selects scale mode 2. The last branch stands for YaxisMaxEdit.
    const bool stored = edit == "XaxisDudiEdit"    ? got.DoXaxisDudi && got.XaxisDudi == -3.5
                        : edit == "XaxisMinEdit"   ? got.XaxisMin == -3.5 && got.XaxisRangeChanged
                        : edit == "YaxisGoalEdit"  ? got.DoYaxisGoal && got.YaxisGoal == -3.5
                        : edit == "YaxisAllowEdit" ? got.DoYaxisGoal && got.YaxisAllow == -3.5
                        : edit == "YaxisMinEdit"   ? got.YaxisMin == -3.5 && got.YaxisScaleMode == 2
                                                   : got.YaxisMax == -3.5 && got.YaxisScaleMode == 2;
    EXPECT_TRUE(stored) << edit;
  }
}

TEST_F(GraphData, AYLimitSwitchesToCustomLimitsAndABandTicksTheGoal) {
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = Form(dialog);
    EXPECT_EQ(form.YaxisScaleRadioGroup->ItemIndex(), 0);
    Type(dialog, "YaxisMinEdit", "-2");
    EXPECT_EQ(form.YaxisScaleRadioGroup->ItemIndex(), 2);
    // Selecting the band from code, not by a click, must tick the goal box too; index 1 comes back
    // as YaxisBand.
    form.YaxisGoalRadioGroup->SetItemIndex(1);
    EXPECT_TRUE(Checked(dialog, "DoYaxisGoalCheckBox"));
    Click(dialog, "AcceptButton");
  });
  EXPECT_TRUE(GraphDataDialog("", false, record));
  EXPECT_EQ(record.YaxisScaleMode, 2);
  EXPECT_EQ(record.YaxisMin, -2);
  EXPECT_TRUE(record.YaxisBand);
  EXPECT_TRUE(record.DoYaxisGoal);
}

TEST_F(GraphData, TextsThatAreNotNumbersKeepTheLastGoodValue) {
  // Besides plain words, these cover an empty box, a decimal comma, a number too large for a
  // double and a doubled sign.
  for (const char* typed : {"abc", "", "12,5", "1e400", "--1"}) {
    TGraphDataRecord data = record;
    ScopedFormScript script([&](QDialog& dialog) {
      for (const char* edit : kAllEdits) {
        auto& box = Child<TNumberEdit>(dialog, edit);
        Type(dialog, edit, "7");
        // Finishing the edit makes 7 the last good value before the bad text replaces it.
        emit box.editingFinished();
        Type(dialog, edit, typed);
        EXPECT_EQ(box.Background(), QColor(Qt::red)) << edit << " " << typed;
        EXPECT_EQ(box.Value(), 7) << edit << " " << typed;
      }
      // Accept waits while the boxes are red; mended, they hand on 7.
      Click(dialog, "AcceptButton");
      EXPECT_TRUE(dialog.isVisible()) << typed;
      for (const char* edit : kAllEdits) Type(dialog, edit, "7");
      Click(dialog, "AcceptButton");
    });
    EXPECT_TRUE(GraphDataDialog("", false, data));
    for (double value : {data.XaxisDudi, data.XaxisMin, data.XaxisMax, data.YaxisGoal, data.YaxisAllow, data.YaxisMin,
                         data.YaxisMax})
      EXPECT_EQ(value, 7) << typed;
    EXPECT_EQ(data.XaxisDelta, 7);  // 7 to 7 by 7: one value, not limited
  }
}

TEST_F(GraphData, CancelAndTheCloseBoxChangeNothingOfTheCallersSettings) {
  const TGraphDataRecord before = record;
  for (const bool closeBox : {false, true}) {
    ScopedFormScript script([&](QDialog& dialog) {
      // Accepted, 0.01 would give 201 values and set off the limiting message, and the Y maximum
      // would switch the scale mode to 2. The unchanged fields and the empty log show that neither
      // happened.
      Type(dialog, "XaxisDeltaEdit", "0.01");
      Type(dialog, "YaxisMaxEdit", "9");
      if (closeBox) dialog.close();
      else Click(dialog, "CancelButton");
    });
    EXPECT_FALSE(GraphDataDialog("", true, record));
    // The close box asks nothing: it is the dialog's Cancel.
    EXPECT_EQ(script.Shown(), std::vector<std::string>{"GeoGraphDataDialogForm"});
    EXPECT_EQ(record.XaxisDelta, before.XaxisDelta);
    EXPECT_EQ(record.YaxisMax, before.YaxisMax);
    EXPECT_EQ(record.YaxisScaleMode, before.YaxisScaleMode);
    EXPECT_TRUE(messages->log.empty());
  }
}
