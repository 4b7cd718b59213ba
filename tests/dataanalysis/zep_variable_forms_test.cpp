// The rescale dialog and the variable control dialog as a user drives them, alone and
// from the analysis window: the Data menu's items, the Variable button and a double
// click on a channel of the data box.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/view_plots.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/forms/rescale_form.h"
#include "dataanalysis/forms/variable_dialog_form.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_value_lists.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// Shows the real dialogs modally and drives them through their named child widgets, then compares
// the shared AnalysisState, the logged file and the recorded messages with what a user should
// find. Start loads the file into AnalysisState, so it comes before any record is read. A script
// handed to ScopedFormScript must be in place before ShowModal, which returns after the dialog has
// closed. The variable dialog writes its edits into AnalysisState while it is open, so many checks
// stand inside the script, and those on Accept or Cancel follow it.
std::string Text(QObject& form, const char* name) { return Child<QLabel>(form, name).text().toStdString(); }
std::string EditText(QObject& form, const char* name) { return Child<QLineEdit>(form, name).text().toStdString(); }

// Chooses an item of a combo box from its list, as a click on it does.
void Choose(QObject& form, const char* comboName, int index) {
  auto& combo = Child<QComboBox>(form, comboName);
  // setCurrentIndex alone does not send activated, which Qt keeps for a user's choice, so the
  // signal is sent by hand. It goes out even when the index was already current, and the colour
  // box test relies on that to have the boxes shown again.
  combo.setCurrentIndex(index);
  emit combo.activated(index);
}

// A click on a paint box.
void ClickBox(QObject& form, const char* name) {
  auto& box = Child<TPaintBox>(form, name);
  const QPoint at(5, 5);
  // Just the release is sent, with no press before it. The held buttons are NoButton because the
  // left one is already up when a release arrives.
  QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // sendEvent delivers at once, so the event may live on the stack and the result can be checked
  // on the next line.
  QApplication::sendEvent(&box, &release);
}

// Types into a combo box key by key, then leaves it.
void TypeAndLeave(QComboBox& combo, const std::string& text) {
  for (std::size_t n = 1; n <= text.size(); ++n) {
    // Selecting everything makes insert replace the text with the next longer prefix: "Inch"
    // passes through "I", "In", "Inc" and "Inch". Handlers of a text change thus see the
    // unfinished entries too.
    combo.lineEdit()->selectAll();
    combo.lineEdit()->insert(QString::fromStdString(text.substr(0, n)));
  }
  // The focus never moves here, so the signal stands in for leaving the field. A caller can send
  // it again to leave the field twice.
  emit combo.lineEdit()->editingFinished();
}

// Holds one logged file of five channels and the two ways to run a dialog on it: RunDialog shows
// the variable dialog alone, RunWindow shows the analysis window and whatever opens from it.
class ZepVariableFormsTest : public ZepTest {
protected:
  ZepVariableFormsTest() {
    // Keeps the welcome question from appearing when RunWindow opens the window. The section has
    // the same name as the ProgramName set there.
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    // Points run from 0 to 39. TIME is 0.1 * p, SPEED is 3 everywhere, STEER is 3 + p and RIDE is
    // 4 + p. LEVEL is 2 except at points 10 to 13, where it is 1, 3, 2, 3. Expected values in the
    // tests below are worked out from these, so changing a formula changes them.
    file = Logged({"TIME", "SPEED", "LEVEL", "STEER", "RIDE"}, 40, [](int k, int p) {
      static const double level[] = {1, 3, 2, 3};
      return k == 0 ? 0.1 * p : k == 1 ? 3.0 : k == 2 ? (p >= 10 && p <= 13 ? level[p - 10] : 2.0) : k * 1.0 + p;
    });
    file->data.SetDataNames("runs/lap.bin", "Lap one", "", "");
  }
  // The result of the lookup is dereferenced unchecked, so v must be a variable of a started file.
  // The test of an illegal variable compares the whole record list instead.
  tPlotControlRecord& Record(int v) { return *AnalysisState.Variables.Record(v); }
  // Shows the variable dialog of variable v on the started file and runs the script in it.
  void RunDialog(std::int32_t v, const std::function<void(TVariableDialogForm&)>& script) {
    Start({file.get()});
    TVariableDialogForm dialog;
    // Set before the dialog is shown, because it decides which variable's record the dialog works
    // on.
    dialog.DialogVariable = v;
    // The cast to a reference throws if some other dialog turns up, so a script never runs on the
    // wrong form. A script may end without closing the dialog, as the one for the marker does.
    ScopedFormScript driver([&](QDialog& shown) { script(dynamic_cast<TVariableDialogForm&>(shown)); });
    platform::ShowModal(dialog);
  }
  // Shows the analysis window on the file; every dialog it opens reaches `dialogs`.
  void RunWindow(const std::function<void(TMultiZep&)>& script, const std::function<void(QDialog&)>& dialogs = {}) {
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 2;
    // The window works on the fixture's own array, not on a copy, which is why the rescaling test
    // can read its result from `file`.
    zep.AttachFile(file->data);
    // One driver serves the window and the dialogs opened from it. A command triggered in `script`
    // that opens a modal dialog enters this function again for that dialog, and returns to the
    // script once it has closed.
    ScopedFormScript driver([&](QDialog& dialog) {
      if (auto* window = dynamic_cast<TMultiZep*>(&dialog)) {
        // Pending show and paint events are worked off first, so that the script meets a window
        // already laid out.
        window->activateWindow();
        QApplication::processEvents();
        script(*window);
        // The window is closed here, so scripts leave that to RunWindow. An ASSERT that fails in a
        // script returns from the script alone, and the window still exits.
        window->Command("FilesExit")->trigger();
      } else if (dialogs) {
        dialogs(dialog);
      }
    });
    platform::ShowModal(zep);
    // Filled after the window has closed: a script cannot use it yet. The names stand in the order
    // the dialogs were shown, the window's own first.
    opened = driver.Shown();
  }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
  std::vector<std::string> opened;
};

// ---- the rescale dialog ----

class RescaleFormTest : public ZepVariableFormsTest {
protected:
  // The dialog on LEVEL with the cursor at point 11 (value 3).
  void Run(const std::function<void(TRescaleForm&)>& script, TRescaleForm& form) {
    // The form belongs to the caller, who reads Accepted, Multiplier and Adder from it after it
    // has closed.
    form.Data = file->data;
    form.Element = 2;
    form.CursorPoint = 11;
    ScopedFormScript driver([&](QDialog&) { script(form); });
    platform::ShowModal(form);
  }
};

TEST_F(RescaleFormTest, TypedValuesAreTakenAndTheTableFollows) {
  TRescaleForm form;
  Run(
      [](TRescaleForm& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "Rescale LEVEL");
        EXPECT_EQ(Text(f, "VarNameLabel"), "Variable LEVEL");
        EXPECT_EQ(Text(f, "DataName1Label"), "runs/lap.bin");
        Type(f, "MultiplyEdit", "2");
        Type(f, "AddEdit", "oops");  // red: the adder stays 0
        EXPECT_EQ(f.AddEdit->Background(), QColor(Qt::red));
        Type(f, "AddEdit", "1");
        // The row gives the point, its value and the rescaled value: 3 * 2 + 1 = 7. It is read
        // before the button is clicked, so the table has to follow the typing.
        EXPECT_THAT(f.RescaleMemo->toPlainText().toStdString(), HasSubstr("Cursor         11     3.000     7.000"));
        Click(f, "RescaleButton");
      },
      form);
  EXPECT_TRUE(form.Accepted);
  EXPECT_EQ(form.Multiplier, 2.0);
  EXPECT_EQ(form.Adder, 1.0);
  EXPECT_EQ(file->data.GetVectorValue(11, 2), 3.0);  // the dialog itself changes nothing
}

TEST_F(RescaleFormTest, PresetsFillTheEditsAndCancelTakesNothing) {
  TRescaleForm form;
  Run(
      [](TRescaleForm& f) {
        Choose(f, "RescaleComboBox", 1);  // "Zero offset"
        EXPECT_EQ(EditText(f, "MultiplyEdit"), "   1.000");
        // The preset takes the value at the cursor as the offset: 3 at point 11 gives an adder of
        // -3, and the cursor's row becomes 3 * 1 - 3 = 0.
        EXPECT_EQ(EditText(f, "AddEdit"), "  -3.000");
        EXPECT_THAT(f.RescaleMemo->toPlainText().toStdString(), HasSubstr("Cursor         11     3.000     0.000"));
        Type(f, "MultiplyEdit", "5");
        Click(f, "CancelButton");
      },
      form);
  EXPECT_FALSE(form.Accepted);
}

TEST_F(RescaleFormTest, ATypedTextThatNamesNoPresetIsRefusedOnceWhenLeft) {
  TRescaleForm form;
  Run(
      [&](TRescaleForm& f) {
        TypeAndLeave(*f.RescaleComboBox, "Inch");
        emit f.RescaleComboBox->lineEdit()->editingFinished();  // left again without typing
        // One message for two departures, and none for the prefixes passed through while typing.
        // The multiplier keeps its 1.000.
        EXPECT_THAT(messages->Messages(), ElementsAre("Invalid item \"Inch\""));
        EXPECT_EQ(EditText(f, "MultiplyEdit"), "   1.000");
        // A typed text that matches a preset in full works like a choice from the list, and adds
        // no message to the one already there.
        TypeAndLeave(*f.RescaleComboBox, "Change sign");
        EXPECT_EQ(EditText(f, "MultiplyEdit"), "  -1.000");
        EXPECT_EQ(messages->Messages().size(), 1u);
      },
      form);
}

// ---- the variable control dialog ----

TEST_F(ZepVariableFormsTest, DefaultGivesTheVariablesColoursAndClearsTheExclusions) {
  AnalysisState.Plot.ColorExclusions[0] = true;
  RunDialog(3, [&](TVariableDialogForm& d) {
    // The record is spoilt while the dialog is open, so Default has something to undo. Colours and
    // size must come back, while the group of 4 has to survive.
    Record(3).Plot_Color = {{{9, 9, 9, 9, 9}}};
    Record(3).Size_Param = 2;
    Record(3).MinMax_Group = 4;
    Click(d, "DefaultButton");
    EXPECT_EQ(Text(d, "DataDisplayLabel"), "Data Display format Auto-format");
    Click(d, "AcceptButton");
  });
  EXPECT_EQ(Record(3).Plot_Color, (tPerFile<std::int32_t>{{{4, 12, 8, 1, 6}}}));
  EXPECT_EQ(Record(3).Size_Param, 20);
  EXPECT_EQ(Record(3).MinMax_Group, 4);
  EXPECT_EQ(Record(3).Custom_Min, Record(3).Value_Min);
  EXPECT_FALSE(AnalysisState.Plot.ColorExclusions[0]);  // Accept keeps them cleared
}

TEST_F(ZepVariableFormsTest, ChoosingAGroupTakesTheGroupsLimits) {
  RunDialog(3, [&](TVariableDialogForm& d) {
    // Variable 1 is the group's existing member and supplies its limits. Variable 3 joins the
    // group and must take -1 to 1 from it, with custom limits switched on for both.
    Record(1).MinMax_Group = 2;
    Record(1).Custom_Min = -1.0;
    Record(1).Custom_Max = 1.0;
    Choose(d, "MinMaxGroupComboBox", 2);
    EXPECT_TRUE(Record(1).Use_Custom);
    EXPECT_TRUE(Record(3).Use_Custom);
    EXPECT_EQ(Record(3).MinMax_Group, 2);
    EXPECT_EQ(Record(3).Custom_Min, -1.0);
    EXPECT_EQ(Record(3).Custom_Max, 1.0);
    EXPECT_EQ(d.MinMaxGroupComboBox->itemText(2).toStdString(), "#2   -1.000 to    1.000");
    EXPECT_EQ(EditText(d, "MinimumEdit"), "  -1.000");
    EXPECT_EQ(Text(d, "YaxisLabel"), "Y-axis uses custom values");
    TypeAndLeave(*d.MinMaxGroupComboBox, "Group 3");
    // The message quotes the first two characters, not the whole "Group 3", and it comes once
    // although seven prefixes were typed.
    EXPECT_THAT(messages->Messages(), ElementsAre("Invalid MinMax_Group \"Gr\""));
    Click(d, "AcceptButton");
  });
}

TEST_F(ZepVariableFormsTest, ARedMinimumStoresOnlyTheMaximumAndCancelRestoresTheRecord) {
  tPlotControlRecord before;
  RunDialog(2, [&](TVariableDialogForm& d) {
    // Copied inside the script because RunDialog calls Start first; before that there is no record
    // of this file to keep.
    before = Record(2);
    // Not a number, so the field turns red and the stored minimum stays. The maximum typed next is
    // still stored and switches the custom limits on.
    Type(d, "MinimumEdit", "1.5x");
    Type(d, "MaximumEdit", "9");
    EXPECT_EQ(d.MinimumEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(Record(2).Custom_Min, before.Custom_Min);
    EXPECT_EQ(Record(2).Custom_Max, 9.0);
    EXPECT_TRUE(Record(2).Use_Custom);
    Choose(d, "LineStyleComboBox", 4);
    EXPECT_EQ(Text(d, "LineStyleLabel"), "Line style is Line-Box");
    Choose(d, "SmoothingComboBox", 2);
    EXPECT_EQ(Text(d, "SmoothingLabel"), "5 smoothing");
    ClickBox(d, "PaintBox4");  // red for file 1
    EXPECT_EQ(Record(2).Plot_Color[1], 4);
    EXPECT_EQ(d.ColorComboBox->currentText().toStdString(), "1st color is Red");
    Click(d, "CancelButton");
  });
  // The whole record is compared, so the maximum, line style, smoothing and colour changed above
  // must all have been undone.
  EXPECT_EQ(Record(2), before);
}

TEST_F(ZepVariableFormsTest, CancelAndTheCloseBoxPutBackAllTheDialogChangedInTheWindowToo) {
  for (const bool closeBox : {false, true}) {
    Start({file.get()});
    // Another variable in group 2 on automatic limits, and colours kept to the vivid ones.
    Record(1).MinMax_Group = 2;
    // Starts switched off so that choosing group 2 in the dialog for variable 3 changes variable 1
    // as well. Cancel then has to restore more than the dialog's own record.
    Record(1).Use_Custom = false;
    AnalysisState.Plot.ColorExclusions[0] = AnalysisState.Plot.ColorExclusions[4] = true;
    // These are copies by value, taken before the dialog exists. References would follow the
    // changes and the comparisons below would prove nothing.
    const std::vector<tPlotControlRecord> records = AnalysisState.Variables.PlotControlData;
    const tAnalysisPlot plot = AnalysisState.Plot;
    const tAnalysisBands bands = AnalysisState.Bands;
    const double reset = AnalysisState.View.PeakResetPercent;
    TVariableDialogForm dialog;
    dialog.DialogVariable = 3;
    ScopedFormScript driver([&](QDialog& shown) {
      auto& d = dynamic_cast<TVariableDialogForm&>(shown);
      Choose(d, "MinMaxGroupComboBox", 2);
      // Shows that the other variable was really changed; without it the test could pass because
      // nothing had happened. The check after DefaultButton does the same for the exclusions.
      ASSERT_TRUE(Record(1).Use_Custom);
      Click(d, "DefaultButton");
      ASSERT_FALSE(AnalysisState.Plot.ColorExclusions[0]);
      Click(d, "ColorByFileCheckBox");
      Click(d, "Quarter5Button");  // the special band in use
      Type(d, "ResetEdit", "35");
      Child<QAction>(d, "SpecialTwoHighlights").trigger();
      // Closing goes through the dialog's close event instead of the button, and has to restore
      // just as much.
      if (closeBox) d.close();
      else Click(d, "CancelButton");
    });
    platform::ShowModal(dialog);
    EXPECT_EQ(AnalysisState.Variables.PlotControlData, records) << closeBox;
    EXPECT_EQ(AnalysisState.Plot.ColorExclusions, plot.ColorExclusions) << closeBox;
    EXPECT_EQ(AnalysisState.Plot.Color_Option, plot.Color_Option) << closeBox;
    EXPECT_EQ(AnalysisState.Bands.SpecialLocationUsed, bands.SpecialLocationUsed) << closeBox;
    EXPECT_EQ(AnalysisState.Bands.SpecialLayoutOn, bands.SpecialLayoutOn) << closeBox;
    EXPECT_EQ(AnalysisState.Bands.SpecialBands, bands.SpecialBands) << closeBox;
    EXPECT_EQ(AnalysisState.View.PeakResetPercent, reset) << closeBox;
  }
}

TEST_F(ZepVariableFormsTest, EachButtonThenCancelLeavesTheWindowAsItWas) {
  Start({file.get()});
  AnalysisState.Plot.ColorExclusions[0] = true;
  const std::vector<tPlotControlRecord> records = AnalysisState.Variables.PlotControlData;
  const std::array<bool, AnalysisColorCodes> exclusions = AnalysisState.Plot.ColorExclusions;
  const tAnalysisBands bands = AnalysisState.Bands;
  std::vector<std::string> buttons;
  {
    // A dialog that is never shown serves to collect the button names, so a button added later is
    // tested without a change here. Accept, Cancel and Help are left out.
    TVariableDialogForm probe;
    for (const QPushButton* b : probe.findChildren<QPushButton*>())
      if (b->objectName() != "AcceptButton" && b->objectName() != "CancelButton" && b->objectName() != "HelpButton")
        buttons.push_back(b->objectName().toStdString());
  }
  // Guards against a search that finds few or no buttons, with which the loop below would pass
  // without testing anything.
  ASSERT_GE(buttons.size(), 14u);
  // The state is not started afresh between passes, and each pass is compared with the first
  // snapshot. A change left behind by one button would therefore fail the later ones too; the
  // first name reported is the one to look at.
  for (const std::string& button : buttons) {
    TVariableDialogForm dialog;
    dialog.DialogVariable = 2;
    ScopedFormScript driver([&](QDialog& shown) {
      Click(shown, button.c_str());
      Click(shown, "CancelButton");
    });
    platform::ShowModal(dialog);
    EXPECT_EQ(AnalysisState.Variables.PlotControlData, records) << button;
    EXPECT_EQ(AnalysisState.Plot.ColorExclusions, exclusions) << button;
    EXPECT_EQ(AnalysisState.Bands.SpecialLocationUsed, bands.SpecialLocationUsed) << button;
  }
}

TEST_F(ZepVariableFormsTest, ColourBoxesShowTheBackgroundsColourAsWhiteAndCrossExcludedColours) {
  RunDialog(2, [&](TVariableDialogForm& d) {
    AnalysisState.Plot.BackgroundColor = 15;
    Choose(d, "ColorComboBox", 0);  // shown again on the new background
    Click(d, "VividColorsCheckBox");
    Click(d, "VividCheckBox2");  // green stays in use
    EXPECT_EQ(Child<TPaintBox>(d, "PaintBox15").toolTip().toStdString(), "Choose White");
    EXPECT_EQ(Child<TPaintBox>(d, "PaintBox2").toolTip().toStdString(), "Choose Green");
    // Counts the pure red pixels of the box's picture. A diagonal line leaves about one in each
    // row, so half the height is enough: 10 for a box 20 pixels high. A box whose own colour is
    // pure red would count as crossed, so the helper suits other colours only.
    const auto crossed = [&](const char* name) {
      const QImage& picture = Child<TPaintBox>(d, name).PaintPicture();
      int red = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0);
      return red >= picture.height() / 2;
    };
    EXPECT_TRUE(crossed("PaintBox3"));
    EXPECT_FALSE(crossed("PaintBox2"));
    // The exclusions take effect on Accept only.
    EXPECT_FALSE(AnalysisState.Plot.ColorExclusions[0]);
    Click(d, "AcceptButton");
  });
  EXPECT_TRUE(AnalysisState.Plot.ColorExclusions[0]);
  // Entry 2 is excluded although the box numbered 2 stays in use: the entries do not carry the
  // numbers of the boxes.
  EXPECT_TRUE(AnalysisState.Plot.ColorExclusions[2]);
  EXPECT_FALSE(AnalysisState.Plot.ColorExclusions[3]);
}

TEST_F(ZepVariableFormsTest, TheMarkerCheckBoxTurnsTheMarkerOnAndOff) {
  RunDialog(2, [&](TVariableDialogForm& d) {
    ASSERT_EQ(Record(2).Draw_Marker, 0);
    Click(d, "MarkerValueCheckBox");
    EXPECT_EQ(Record(2).Draw_Marker, 1);
    Click(d, "MarkerValueCheckBox");
    EXPECT_EQ(Record(2).Draw_Marker, 0);
    // Typing a value switches the marker on by itself, after the check box had just switched it
    // off.
    Type(d, "MarkerEdit", "2.5");
    EXPECT_EQ(Record(2).Marker, 2.5);
    EXPECT_EQ(Record(2).Draw_Marker, 1);
  });
}

TEST_F(ZepVariableFormsTest, TheStatisticsCoverTheViewedRange) {
  // Started over the whole file, then the range 10 to 13 set before the dialog opens.
  Start({file.get()});
  // Set after Start and before ShowModal, because the statistics are read as soon as the dialog is
  // up.
  AnalysisState.Range.RangeStart = 10;
  AnalysisState.Range.RangeFinish = 13;
  AnalysisState.Range.CursorPoint = 12;
  TVariableDialogForm dialog;
  dialog.DialogVariable = 2;
  std::string memo;
  {
    ScopedFormScript driver([&](QDialog&) { memo = dialog.StatMemo->toPlainText().toStdString(); });
    platform::ShowModal(dialog);
  }
  EXPECT_THAT(memo, HasSubstr("Cursor is 12\n    value    2.000\n\nRange is  10\n    value    1.000\n      to  13\n"));
  // The value 3 occurs at points 11 and 13; the first of them is reported.
  EXPECT_THAT(memo, HasSubstr("Minimum      1.000\n     at      10\nMaximum      3.000\n     at      11\n"));
  // Both ends of the range count: (1 + 3 + 2 + 3) / 4 = 2.25.
  EXPECT_THAT(memo, HasSubstr("Average      2.250\n"));
  // A range of one point shows only the cursor and the range.
  AnalysisState.Range.RangeFinish = 10;
  {
    // The same dialog object is shown a second time, so its statistics must be made anew at each
    // showing and not kept from the first.
    ScopedFormScript driver([&](QDialog&) { memo = dialog.StatMemo->toPlainText().toStdString(); });
    platform::ShowModal(dialog);
  }
  EXPECT_THAT(memo, ::testing::Not(HasSubstr("Minimum")));
}

TEST_F(ZepVariableFormsTest, AnIllegalVariableIsNamedAndNothingChanges) {
  Start({file.get()});
  const std::vector<tPlotControlRecord> before = AnalysisState.Variables.PlotControlData;
  TVariableDialogForm dialog;
  // The file has five channels, numbered 0 to 4, so no record belongs to 17. The dialog must still
  // open, name the number in its title and let its buttons be clicked.
  dialog.DialogVariable = 17;
  ScopedFormScript driver([&](QDialog&) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Variable Dialog for ILLEGAL VALUE 17");
    Click(dialog, "FullButton");
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(dialog);
  EXPECT_EQ(AnalysisState.Variables.PlotControlData, before);
}

// ---- from the analysis window ----

TEST_F(ZepVariableFormsTest, TheDataMenuAndTheVariableButtonAreBuilt) {
  RunWindow([](TMultiZep& zep) {
    for (const char* name : {"DataVariableDialog", "DataShowValues", "DataStatAnalysis", "DataRescaleVariable",
                             "DataRescaleCompare", "DataZeroVariable", "DataUnitsVariable", "DataPeaks", "DataValleys",
                             "DataPopupShowValues", "DataPopupStatAnalysis", "DataPopupRescale",
                             "DataPopupZeroVariable", "DataPopupDudiPeaks", "DataPopupDudiValleys"})
      EXPECT_TRUE(zep.HasCommand(name)) << name;
    EXPECT_TRUE(zep.VariableButton->isEnabled());
    // No name may be left over that the window could not match.
    EXPECT_TRUE(zep.UnknownNames().empty());
  });
}

TEST_F(ZepVariableFormsTest, RescalingFromTheWindowChangesTheCallersArray) {
  RunWindow(
      [](TMultiZep& zep) {
        SetFeatureVar(1);  // SPEED, 3 everywhere
        zep.Command("DataRescaleVariable")->trigger();
      },
      [](QDialog& dialog) {
        auto& rescale = dynamic_cast<TRescaleForm&>(dialog);
        Type(rescale, "MultiplyEdit", "2");
        Type(rescale, "AddEdit", "1");
        Click(rescale, "RescaleButton");
      });
  // The rescale dialog opened once and nothing else came up, such as a message form.
  EXPECT_THAT(opened, ElementsAre("MultiZep", "RescaleForm"));
  // Read from the fixture's own array after the window has gone: 3 * 2 + 1 = 7. Point 25 stands
  // for the channel, which is 3 throughout.
  EXPECT_EQ(file->data.GetVectorValue(25, 1), 7.0);
}

TEST_F(ZepVariableFormsTest, TheVariableDialogOpensFromItsItemTheButtonAndADoubleClick) {
  std::vector<std::int32_t> shownFor;
  RunWindow(
      [&](TMultiZep& zep) {
        SetFeatureVar(1);
        zep.Command("DataVariableDialog")->trigger();
        zep.VariableButton->click();
        zep.DataPaintBox->PaintPicture();
        const int line = zep.DataBoxLineHeight();
        int y = 0;
        while (y < zep.DataPaintBox->height() && DataBoxVariableAt(y, line) != 3) ++y;
        ASSERT_LT(y, zep.DataPaintBox->height());
        const QPoint at(10, y);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, zep.DataPaintBox->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zep.DataPaintBox, &twice);
      },
      [&](QDialog& dialog) {
        auto& variable = dynamic_cast<TVariableDialogForm&>(dialog);
        shownFor.push_back(variable.DialogVariable);
        Click(variable, "AcceptButton");
      });
  // The menu item and the button open the dialog for the feature variable, 1; the double click
  // opens it for the line under the mouse, 3, and makes that the feature variable as well.
  EXPECT_THAT(shownFor, ElementsAre(1, 1, 3));
  EXPECT_EQ(AnalysisState.Variables.FeatureVar, 3);
}

TEST_F(ZepVariableFormsTest, APeakAskedInTheDialogIsMarkedByTheWindow) {
  RunWindow(
      [&](TMultiZep& zep) {
        SetFeatureVar(4);  // RIDE: 4 + p
        AnalysisState.Range.RangeStart = 0;
        AnalysisState.Range.RangeFinish = 39;
        zep.VariableButton->click();
        // click returns once the dialog has been accepted, so the window has already done the
        // marking asked for and it can be checked here.
        EXPECT_GT(Bookmarks.BookmarkCount(), 0);
        EXPECT_TRUE(Bookmarks.ShowBookmarks);
      },
      [&](QDialog& dialog) {
        auto& variable = dynamic_cast<TVariableDialogForm&>(dialog);
        // Typing a limit is enough to ask for the peaks: it selects the radio button and raises
        // the request that the window carries out after Accept. At point 26 RIDE is 4 + 26 = 30,
        // not yet above the limit; point 27 is the first that is.
        Type(variable, "PeakEdit", "30");
        EXPECT_TRUE(variable.PeakRadioButton->isChecked());
        EXPECT_TRUE(variable.DudiPeaksRequested);
        Click(variable, "AcceptButton");
      });
  // One excursion above 30, from point 27 to the end: its peak is the last point.
  ASSERT_EQ(Bookmarks.BookmarkCount(), 1);
  EXPECT_EQ(Bookmarks.Marks[0].Point, 39);
}

TEST_F(ZepVariableFormsTest, ShowValuesListsInTheTallLayoutWithTheCursorOnYellow) {
  RunWindow([](TMultiZep& zep) {
    SetFeatureVar(2);
    zep.Command("DataShowValues")->trigger();
    EXPECT_TRUE(ValueListArea.Shown);
    // Checked before the box is used below: its edges bound the search for yellow, and they mean
    // something only while the tall layout is in use.
    ASSERT_TRUE(ViewPlots.Box(9)->InUse);
    const QImage& picture = zep.PaintBox1->PaintPicture();
    const tPlotBox& area = *ViewPlots.Box(9);
    int yellow = 0;
    // The right and bottom edges are left out, and only pure yellow inside the box counts, so
    // yellow elsewhere on the plot cannot satisfy the test.
    for (int y = area.TopY; y < area.BottomY; ++y)
      for (int x = area.LeftX; x < area.RightX; ++x) yellow += picture.pixel(x, y) == qRgb(255, 255, 0);
    EXPECT_GT(yellow, 0);
    // Showing the settings takes the place of the value list, which must then be marked as no
    // longer shown.
    zep.Command("DataShowSettings")->trigger();
    EXPECT_FALSE(ValueListArea.Shown);
  });
}

}  // namespace
