// The analysis window's small dialogs driven as a user drives them: where a variable goes,
// its custom limits, what a range dragged with the right button does, the plot's look on
// its preview and the roles of the logged channels. Each dialog is opened the way the
// user opens it; Cancel and the close box leave the window's state as they found it.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <gmock/gmock.h>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "dataanalysis/forms/location_form.h"
#include "dataanalysis/forms/mouse_act_form.h"
#include "dataanalysis/forms/plot_dialog_form.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/zepdo_map_form.h"
#include "dataanalysis/forms/zepnames_form.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_feature_location.h"
#include "dataanalysis/zep_feature_variable.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/mainwindow/support/fake_map.h"
#include "tests/support/form_driver.h"

using ::testing::ElementsAre;
using testing_support::Child;
using testing_support::Click;
using testing_support::Type;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// Installs answers for the colour numbers and real values the dialogs ask.
class ScopedSmallDialogs {
public:
  // The initialiser both installs the new hooks and keeps the ones they replace, and the
  // destructor puts those back. Tying this to scope means the answers also go away when an ASSERT
  // ends the test body early, so no later test is answered by them.
  explicit ScopedSmallDialogs(tSmallDialogHooks hooks) : previous_(InstallSmallDialogHooks(std::move(hooks))) {}
  ~ScopedSmallDialogs() { InstallSmallDialogHooks(previous_); }

private:
  tSmallDialogHooks previous_;
};

// The answers are handed out in order, one for each palette question, whichever menu item asks it.
// Once they are used up the hook returns -1, the same value a test passes on purpose to stand for
// a cancelled choice. The counter lives inside the closure, hence the mutable lambda; a copy of
// the hooks counts on its own from where it was copied.
tSmallDialogHooks PaletteAnswers(std::vector<int> answers) {
  tSmallDialogHooks hooks;
  hooks.Palette = [answers = std::move(answers), next = std::size_t{0}](int, int, bool) mutable {
    return next < answers.size() ? answers[next++] : -1;
  };
  return hooks;
}

// Holds one logged file and the two hooks into the dialogs: answer says what to press, shown
// records what appeared. Tests that need the window go through Run; the others open a dialog
// directly under their own form script.
class ZepDialogsTest : public ZepTest {
protected:
  ZepDialogsTest() {
    // AnalysisState is shared by the whole program, so it is reset here and again in the
    // destructor. Without both, a role, band or colour set by one test would be the starting point
    // of the next.
    AnalysisState.Reset();
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    names = {"Distance", "Speed", "Wave", "Throttle", "Chan4", "Chan5"};
    // Every channel gets values that can be told apart. At p = 7 Distance is 14, Speed 3.5, Wave
    // 20 + 7 = 27 and Chan5 50 + 7 = 57; from Wave on, the values repeat every nine points.
    file = Logged(names, 201, [](int k, int p) { return k == 0 ? 2.0 * p : k == 1 ? 0.5 * p : 10.0 * k + p % 9; });
  }
  ~ZepDialogsTest() override { AnalysisState.Reset(); }

  // Shows the window on the files and runs `script` while it is open; every other dialog
  // shown meanwhile is named in `shown` and answered by `answer`.
  void Run(const std::function<void(TMultiZep&)>& script, std::vector<const zep_fixture::tLoggedFile*> files = {}) {
    // The files are borrowed, not owned. A test that passes its own must keep them alive until Run
    // returns.
    if (files.empty()) files = {file.get()};
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 2;
    for (const auto* f : files) zep.AttachFile(f->data);
    // The driver is called for each dialog shown, the window itself included, and tells them apart
    // by type. It has to exist before ShowModal, which returns only when the window is closed.
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      if (auto* window = dynamic_cast<TMultiZep*>(&dialog)) {
        window->activateWindow();
        QApplication::processEvents();
        script(*window);
        // Closes the window after the script, so scripts don't do it themselves. An ASSERT that
        // fails inside a script returns from the script only, so control still gets here and
        // ShowModal ends.
        window->Command("FilesExit")->trigger();
        return;
      }
      // The name is noted before the answer runs, so the list is in the order of opening even if
      // an answer opens a further dialog.
      shown.push_back(dialog.objectName().toStdString());
      // Looked up anew for each dialog, which lets a script assign a different answer between two
      // commands while the window stays open. With no answer set, the dialog is only noted.
      if (answer) answer(dialog);
    });
    platform::ShowModal(zep);
  }

  // Looks the record up at each call, so it follows a change of feature variable. The result is
  // dereferenced unchecked: call it only while a file with plot records is attached.
  tPlotControlRecord& Feature() { return *AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar); }

  static void Mouse(QWidget* box, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    // Follows Qt's convention for mouse events: the buttons held no longer include the one being
    // released, and a move names no button of its own but still reports the held one. A handler
    // that tests the held buttons during a drag depends on this.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, box->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // sendEvent delivers at once. If the handler opens a modal dialog, the call returns only after
    // that dialog has been answered.
    QApplication::sendEvent(box, &event);
  }
  // One move straight to the end point stands for the whole drag. The question the drag raises has
  // been answered by the time this returns, so the caller can check the outcome on the next line.
  static void RightDrag(QWidget* box, QPoint from, QPoint to) {
    Mouse(box, QEvent::MouseButtonPress, Qt::RightButton, from);
    Mouse(box, QEvent::MouseMove, Qt::RightButton, to);
    Mouse(box, QEvent::MouseButtonRelease, Qt::RightButton, to);
  }

  std::vector<std::string> names;
  std::unique_ptr<zep_fixture::tLoggedFile> file;
  std::function<void(QDialog&)> answer;
  std::vector<std::string> shown;
};

// ---- the location dialog ----

TEST_F(ZepDialogsTest, TheLocationDialogOffersThePresentBandAsItsDefaultAndAnswersTheButtonPressed) {
  // The band number counts from 1 through kBandButtons, so 5 is its fifth entry, MiddleButton. The
  // fifth band (11), no band (0) and the code -2 have no button in that list and must give no
  // default.
  const struct {
    std::int32_t band;
    const char* defaultButton;  // "" none
  } kCases[] = {{1, "FullButton"}, {5, "MiddleButton"}, {10, "FourthButton"}, {11, ""}, {0, ""}, {-2, ""}};
  const char* kBandButtons[] = {"FullButton",   "UpperButton", "LowerButton", "TopButton",   "MiddleButton",
                                "BottomButton", "FirstButton", "SecondButton", "ThirdButton", "FourthButton"};
  for (const auto& c : kCases) {
    std::vector<std::string> defaults;
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Location");
      for (const char* name : kBandButtons)
        if (Child<QPushButton>(dialog, name).isDefault()) defaults.push_back(name);
      // The same button is pressed in each case, so the answer must be 2 whatever band was
      // proposed. A dialog that returned its proposal instead of the button pressed would fail
      // here.
      Click(dialog, "UpperButton");
    });
    EXPECT_EQ(AskLocationDialog(c.band), 2) << c.band;
    // Comparing the whole list also catches a second button marked as default, not just a missing
    // one.
    EXPECT_EQ(defaults, *c.defaultButton ? std::vector<std::string>{c.defaultButton} : std::vector<std::string>{})
        << c.band;
  }
  // The other answers, and the close box, which is Cancel.
  const std::pair<const char*, std::int32_t> kOthers[] = {{"FifthButton", 11},  {"Only4Button", -2},
                                                          {"RemoveButton", 0},  {"AutoLocateButton", -3},
                                                          {"CancelButton", -9}, {"", -9}};
  // The codes outside 1 to 10 each mean a different action, and callers tell them apart by value.
  // The empty name closes the dialog by its close box, which must give -9 just as CancelButton
  // does.
  for (const auto& [button, code] : kOthers) {
    testing_support::ScopedFormScript script([&, name = button](QDialog& dialog) {
      if (*name) Click(dialog, name);
      else dialog.close();
    });
    EXPECT_EQ(AskLocationDialog(3), code) << button;
  }
}

// The steps build on each other: each answer starts from the band the one before left, so their
// order matters. Two commands, DataPopupLocation and DataShowFeature, take turns in asking the
// same question.
TEST_F(ZepDialogsTest, ThePopupsLocationAndShowVariablePlaceTheFeatureVariableAsAnsweredAndCancelKeepsIt) {
  Run([&](TMultiZep& zep) {
    // The button name is captured by value because the stored answer is called later, after
    // answerWith has returned.
    const auto answerWith = [&](const char* button) {
      answer = [button](QDialog& dialog) { Click(dialog, button); };
    };
    answerWith("LowerButton");
    zep.Command("DataPopupLocation")->trigger();
    EXPECT_EQ(Feature().Plot_Selection, 3);
    // The next question proposes the band it is in; Cancel leaves it there.
    bool lowerProposed = false;
    // The default button is read while the dialog is open and checked after the command. Band 3
    // from the previous answer should make LowerButton the proposal.
    answer = [&](QDialog& dialog) {
      lowerProposed = Child<QPushButton>(dialog, "LowerButton").isDefault();
      Click(dialog, "CancelButton");
    };
    zep.Command("DataShowFeature")->trigger();
    EXPECT_TRUE(lowerProposed);
    EXPECT_EQ(Feature().Plot_Selection, 3);
    answerWith("FifthButton");
    zep.Command("DataPopupLocation")->trigger();
    EXPECT_EQ(Feature().Plot_Selection, 11);
    EXPECT_TRUE(AnalysisState.Bands.SpecialLocationUsed);
    answerWith("Only4Button");
    zep.Command("DataPopupLocation")->trigger();
    EXPECT_FALSE(AnalysisState.Bands.SpecialLocationUsed);
    EXPECT_EQ(Feature().Plot_Selection, 11);  // only the fifth band's use is given up
    // Leaves the variable without a band. That gives the next step its meaning: a selection of 1
    // or more can then come only from the automatic placing.
    answerWith("RemoveButton");
    zep.Command("DataShowFeature")->trigger();
    EXPECT_EQ(Feature().Plot_Selection, 0);
    // Auto Locate places it even while the Auto Locate button is off.
    AnalysisState.View.AutoLocate = false;
    answerWith("AutoLocateButton");
    zep.Command("DataPopupLocation")->trigger();
    EXPECT_GE(Feature().Plot_Selection, 1);
    EXPECT_FALSE(AnalysisState.View.AutoLocate);
    // Six entries for six commands: each one asked exactly once, and none opened a further dialog.
    EXPECT_THAT(shown, ElementsAre("LocationForm", "LocationForm", "LocationForm", "LocationForm", "LocationForm",
                                   "LocationForm"));
  });
}

TEST_F(ZepDialogsTest, WithEveryBandTakenACancelledLocationKeepsTheVariableWhereItWas) {
  Run([&](TMultiZep&) {
    tAnalysisVariables& variables = AnalysisState.Variables;
    // The four quarters (7 to 10) and the fifth band (11) go to variables 0 to 4, so nothing is
    // free for variable 5. That forces SetAutoLocate to ask instead of choosing by itself.
    const std::int32_t bands[] = {7, 8, 9, 10, 11};
    for (std::int32_t v = 0; v < 5; ++v) variables.Record(v)->Plot_Selection = bands[v];
    answer = [](QDialog& dialog) { Click(dialog, "CancelButton"); };
    SetAutoLocate(5);
    EXPECT_EQ(variables.Record(5)->Plot_Selection, 0);
    EXPECT_THAT(shown, ElementsAre("LocationForm"));
  });
}

// ---- custom limits ----

TEST_F(ZepDialogsTest, CustomLimitsTakeWhatReadsAndCancelLeavesTheScaleAsItWas) {
  // In the second row the minimum does not read, so Use takes 250 as maximum and leaves the
  // minimum at the value limit. The 0.0 given there as expectedMin is not looked at, because the
  // check below picks Value_Min for a text ending in x.
  const struct {
    const char *minimum, *maximum, *button;
    bool taken;
    double expectedMin, expectedMax;  // when taken; a red edit keeps the value limit
  } kCases[] = {
      {"-5", "250", "UseButton", true, -5.0, 250.0},
      {"-5x", "250", "UseButton", true, 0.0, 250.0},
      {"-5", "250", "CancelButton", false, 0.0, 0.0},
  };
  Run([&](TMultiZep& zep) {
    // Both commands must lead to the same dialog with the same effect, so the three cases run
    // through each, six dialogs in all.
    for (const char* item : {"YaxisSetMinMax", "DataPopupYaxisCustom"})
      for (const auto& c : kCases) {
        tPlotControlRecord& record = Feature();
        // Each case starts from the value limits with custom scaling off. Otherwise the 250
        // accepted in one case would still be there in the next and hide a failure.
        record.Use_Custom = false;
        record.Custom_Min = record.Value_Min;
        record.Custom_Max = record.Value_Max;
        // Copied after the reset, since record is a reference and changes with the dialog. The
        // Cancel case compares the whole record with this copy, so any field touched would show.
        const tPlotControlRecord before = record;
        answer = [&](QDialog& dialog) {
          EXPECT_EQ(dialog.windowTitle(), "Set Custom Limits");
          EXPECT_EQ(Child<QLabel>(dialog, "VariableLabel").text().toStdString(), before.Name);
          EXPECT_EQ(Child<QLabel>(dialog, "MaxValueLabel").text().toStdString(), FixedPointText(before.Value_Max, 8, 3));
          Type(dialog, "MinimumEdit", c.minimum);
          Type(dialog, "MaximumEdit", c.maximum);
          // Checked before the button is pressed: the edit must be red for -5x and must not be red
          // for -5.
          EXPECT_EQ(Child<TNumberEdit>(dialog, "MinimumEdit").Background() == QColor(Qt::red),
                    std::string(c.minimum).ends_with("x"));
          Click(dialog, c.button);
        };
        zep.Command(item)->trigger();
        if (!c.taken) {
          EXPECT_EQ(record, before) << item;
          continue;
        }
        EXPECT_TRUE(record.Use_Custom) << item;
        EXPECT_EQ(record.Custom_Min, std::string(c.minimum).ends_with("x") ? before.Value_Min : c.expectedMin) << item;
        EXPECT_EQ(record.Custom_Max, c.expectedMax) << item;
      }
  });
}

// ---- the mouse action ----

TEST_F(ZepDialogsTest, ARightDragAnsweredWithTheXaxisRangeViewsTheRangeAndCancelChangesNothing) {
  Run([&](TMultiZep& zep) {
    // Painted before the plot box is read, so that the mouse positions belong to the picture
    // shown. The same is done before the second drag, because the first one has changed the range.
    zep.PaintBox1->PaintPicture();
    const tPlotBox& box = *ViewPlots.Box(1);
    const int y = (box.InnerTop + box.InnerBottom) / 2, width = box.InnerRight - box.InnerLeft;
    // With InnerLeft 100 and a width of 400 the drag goes from x = 400 back to x = 200.
    // Multiplying before dividing keeps the integer arithmetic from losing the fraction.
    const QPoint from(box.InnerLeft + width * 3 / 4, y), to(box.InnerLeft + width / 4, y);
    // Dragged from right to left: the range still runs from the smaller point.
    const std::int32_t p1 = PointUnderMouse(from.x(), from.y(), true), p2 = PointUnderMouse(to.x(), to.y(), true);
    // Both points are worked out before the drag, as the new range changes which point lies under
    // a given x. If they were not in falling order, the test would not show that the range gets
    // sorted.
    ASSERT_GT(p1, p2);
    std::string caption;
    answer = [&](QDialog& dialog) {
      caption = Child<QCheckBox>(dialog, "XaxisRangeCheckBox").text().toStdString();
      EXPECT_FALSE(Child<QCheckBox>(dialog, "File2CheckBox").isVisibleTo(&dialog));
      Child<QCheckBox>(dialog, "XaxisRangeCheckBox").setChecked(true);
      Click(dialog, "DoneButton");
    };
    RightDrag(zep.PaintBox1, from, to);
    // The caption names the points in the order they were dragged, larger first, while the range
    // below is stored with the smaller point as its start.
    EXPECT_EQ(caption, "&X-axis range from point " + std::to_string(p1) + " to " + std::to_string(p2));
    EXPECT_EQ(AnalysisState.Range.RangeStart, p2);
    EXPECT_EQ(AnalysisState.Range.RangeFinish, p1);
    EXPECT_FALSE(ZepCursor.SelectionActive);

    // Typing an adjustment checks its file at once; Cancel then takes nothing.
    const tAnalysisRange range = AnalysisState.Range;
    answer = [&](QDialog& dialog) {
      Child<QCheckBox>(dialog, "XaxisRangeCheckBox").setChecked(true);
      Type(dialog, "Adjust1Edit", "3");
      EXPECT_TRUE(Child<QCheckBox>(dialog, "File1CheckBox").isChecked());
      Click(dialog, "CancelButton");
    };
    zep.PaintBox1->PaintPicture();
    const tPlotBox& again = *ViewPlots.Box(1);
    RightDrag(zep.PaintBox1, {again.InnerLeft + 5, y}, {again.InnerRight - 5, y});
    // FileAdjust is indexed by file number from 1. The 3 typed in the dialog had already checked
    // its box, yet must not reach the state without Done.
    EXPECT_EQ(AnalysisState.Files.FileAdjust[1], 0.0);
    EXPECT_EQ(AnalysisState.Range.RangeStart, range.RangeStart);
    EXPECT_EQ(AnalysisState.Range.RangeFinish, range.RangeFinish);
    EXPECT_THAT(shown, ElementsAre("MouseActForm", "MouseActForm"));
  });
}

// The form is opened directly with its points and variable name filled in, not through a drag. The
// window is still needed, because the files attached and the feature file decide what the form
// offers.
TEST_F(ZepDialogsTest, TheMouseActionOffersOnlyTheAttachedFilesAndAllButFeatureChecksTheOthers) {
  auto second = Logged(names, 201, [](int k, int p) { return k == 0 ? 2.0 * p : 1.0 * k + p; });
  auto third = Logged(names, 201, [](int k, int p) { return k == 0 ? 2.0 * p : 2.0 * k + p; });
  Run(
      [&](TMultiZep& zep) {
        zep.Command("FeatureFile2")->trigger();
        ASSERT_EQ(AnalysisState.Files.FeatureFile, 2);
        // Set before the form exists, so the form has a value to show for file 3. Accepting must
        // hand the same 1.5 back.
        AnalysisState.Files.FileAdjust[3] = 1.5;
        TMouseActForm form;
        form.StartPoint = 10;
        form.EndPoint = 30;
        form.VariableName = "Speed";
        // The fixture's answer stays empty in this test, so the presses on this form come from
        // this script alone.
        testing_support::ScopedFormScript script([](QDialog& dialog) {
          for (int k = 1; k <= 5; ++k) {
            const std::string box = "File" + std::to_string(k) + "CheckBox", edit = "Adjust" + std::to_string(k) + "Edit";
            EXPECT_EQ(Child<QCheckBox>(dialog, box.c_str()).isVisibleTo(&dialog), k <= 3) << k;
            EXPECT_EQ(Child<QLineEdit>(dialog, edit.c_str()).isVisibleTo(&dialog), k <= 3) << k;
          }
          EXPECT_EQ(Child<QCheckBox>(dialog, "AllButFeatureCheckBox").text().toStdString(), "All &But feature file #2");
          EXPECT_EQ(Child<QCheckBox>(dialog, "YaxisRangeCheckBox").text().toStdString(), "&Y-axis range for Speed");
          // click() is used instead of setChecked() because only a click emits the clicked signal,
          // as a user's press would. File 2 is the feature file, so files 1 and 3 end up checked
          // and 2 does not.
          Child<QCheckBox>(dialog, "AllButFeatureCheckBox").click();
          Click(dialog, "DoneButton");
        });
        platform::ShowModal(form);
        EXPECT_TRUE(form.FileAdjusted[1]);
        EXPECT_FALSE(form.FileAdjusted[2]);
        EXPECT_TRUE(form.FileAdjusted[3]);
        EXPECT_FALSE(form.XaxisRange);
        EXPECT_EQ(AnalysisState.Files.FileAdjust[3], 1.5);  // the adjustment shown, taken unchanged
      },
      {file.get(), second.get(), third.get()});
}

// ---- the plot dialog ----

TEST_F(ZepDialogsTest, DefaultWithAcceptClearsSwappedAxesAndSetsTheDelayButKeepsTheSpecialLayout) {
  Run([&](TMultiZep& zep) {
    ASSERT_TRUE(zep.PlotButton->isEnabled());
    // Each value is set away from its default, so a default that was not applied would show: the
    // delay must go from 100 to 1 and the divider from 9 to 2. The special layout is set too, but
    // must survive.
    AnalysisState.Plot.SwapXYaxis = true;
    AnalysisState.View.AnimationDelay = 100;
    AnalysisState.View.DividerWidth = 9;
    AnalysisState.Bands.SpecialLayoutOn = true;
    AnalysisState.Bands.SpecialLayout = 1;
    answer = [](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Plot Dialog");
      // Default changes only what the dialog holds; Accept carries it to the window. The cancel
      // test below presses Default as well and must find nothing changed.
      Click(dialog, "DefaultButton");
      Click(dialog, "AcceptButton");
    };
    zep.PlotButton->click();
    EXPECT_FALSE(AnalysisState.Plot.SwapXYaxis);
    EXPECT_EQ(AnalysisState.View.AnimationDelay, 1);
    EXPECT_EQ(AnalysisState.View.DividerWidth, 2);
    EXPECT_EQ(AnalysisState.View.TurnColor, (platform::Color{255, 0, 0}));
    EXPECT_TRUE(AnalysisState.Bands.SpecialLayoutOn);
    EXPECT_EQ(AnalysisState.Bands.SpecialLayout, 1);
    EXPECT_THAT(shown, ElementsAre("PlotDialogForm"));
  });
}

TEST_F(ZepDialogsTest, ABoldColourEqualToTheBackgroundBecomesFifteenMinusItAndTheHorizontalScaleFollows) {
  Run([&](TMultiZep& zep) {
    QAction* item = zep.Command("UtilityPlotDialog");
    EXPECT_EQ(item->text().toStdString(), "Plot App&earance dialog");
    // The first 4 answers the background question, the second the bold one. The second would make
    // bold text invisible on its own background, so it becomes 15 - 4 = 11, and the horizontal
    // scale takes 11 with it.
    ScopedSmallDialogs palette(PaletteAnswers({4, 4}));
    answer = [](QDialog& dialog) {
      auto& form = dynamic_cast<TPlotDialogForm&>(dialog);
      form.Item("ColorBackgroundColor")->trigger();
      EXPECT_EQ(form.Look().BackgroundColor, 4);
      EXPECT_EQ(form.Look().ForegroundColor, 15);
      EXPECT_TRUE(form.Item("ColorBackgroundColor")->isChecked());
      form.Item("ColorBoldColor")->trigger();
      // The preview paints on the chosen background.
      EXPECT_EQ(form.AppearancePaintBox->PaintPicture().pixelColor(3, 3), QColor(255, 0, 0));
      Click(dialog, "AcceptButton");
    };
    item->trigger();
    EXPECT_EQ(AnalysisState.Plot.BackgroundColor, 4);
    EXPECT_EQ(AnalysisState.Plot.ForegroundColor, 11);
    EXPECT_EQ(AnalysisState.View.HorizontalScaleColor, 11);
  });
}

TEST_F(ZepDialogsTest, CancelOrTheCloseBoxLeavesEveryOptionOfThePlotDialogAsItWas) {
  // The four answers are shared by both passes of the loop, and questions beyond them get -1.
  // Choices that ask for no colour, such as DividerHeightBig, still alter the look in the second
  // pass.
  ScopedSmallDialogs palette(PaletteAnswers({7, 3, 9, 2}));
  const std::vector<std::string> kChanges = {
      "ColorBackgroundBlack", "ColorBackgroundColor", "ColorBoldColor",     "ColorVerticalBackground",
      "ColorHorizontal",      "CursorWidthNarrow",    "CursorMenuColor",    "DividerHeightBig",
      "DividerWidthFull",     "LocationTwoHighlights"};
  Run([&](TMultiZep& zep) {
    // Taken once before the loop, so the second pass also shows that the first left nothing
    // behind. The special bands are compared separately from the look.
    const tPlotAppearance before = tPlotAppearance::FromWindow();
    const tSpecialBands bands = AnalysisState.Bands.SpecialBands;
    for (const bool closeBox : {false, true}) {
      answer = [&](QDialog& dialog) {
        auto& form = dynamic_cast<TPlotDialogForm&>(dialog);
        for (const std::string& name : kChanges) form.Item(name)->trigger();
        // Makes sure the changes really took hold in the dialog. Without it, the comparison after
        // Cancel would also pass if the items did nothing.
        EXPECT_NE(form.Look(), before);
        Click(dialog, "DefaultButton");
        if (closeBox) dialog.close();
        else Click(dialog, "CancelButton");
      };
      zep.Command("UtilityPlotDialog")->trigger();
      EXPECT_EQ(tPlotAppearance::FromWindow(), before) << closeBox;
      EXPECT_EQ(AnalysisState.Bands.SpecialBands, bands) << closeBox;
    }
  });
}

TEST_F(ZepDialogsTest, TheLayoutChosenInThePlotDialogDividesTheBandsWhenAccepted) {
  Run([&](TMultiZep& zep) {
    answer = [](QDialog& dialog) {
      auto& form = dynamic_cast<TPlotDialogForm&>(dialog);
      form.Item("DividerHeightBig")->trigger();
      // Collects every checked height rather than testing one, to show that the choices exclude
      // each other.
      std::vector<std::string> checked;
      for (const char* name : {"DividerHeightNone", "DividerHeight1", "DividerHeight2", "DividerHeight9", "DividerHeightBig"})
        if (form.Item(name)->isChecked()) checked.push_back(name);
      EXPECT_THAT(checked, ElementsAre("DividerHeightBig"));
      form.Item("LocationTwoHighlights")->trigger();
      EXPECT_TRUE(form.Item("LocationTwoHighlights")->isChecked());
      EXPECT_FALSE(form.Item("LocationDefault")->isChecked());
      Click(dialog, "AcceptButton");
    };
    zep.Command("UtilityPlotDialog")->trigger();
    EXPECT_EQ(AnalysisState.View.DividerWidth, 15);
    EXPECT_TRUE(AnalysisState.Bands.SpecialLayoutOn);
    // A copy, because the next call divides the bands again in place. Setting layout 2 directly
    // must give the same bands as accepting it in the dialog.
    const tSpecialBands accepted = AnalysisState.Bands.SpecialBands;
    SetSpecialLocation(2);
    EXPECT_EQ(accepted, AnalysisState.Bands.SpecialBands);
    // Guards the comparison above: if neither way had divided anything, both would still hold the
    // default bands and be equal.
    EXPECT_NE(accepted, tAnalysisBands{}.SpecialBands);
  });
}

TEST_F(ZepDialogsTest, TheSampleCursorFollowsTheMouseOnThePreviewAndComesAndGoesWithTheInvertingPen) {
  // The dialog is opened on its own here, without the window or a file, as the preview needs
  // neither.
  TPlotDialogForm form;
  testing_support::ScopedFormScript script([](QDialog& dialog) {
    auto& plot = dynamic_cast<TPlotDialogForm&>(dialog);
    TPaintBox* box = plot.AppearancePaintBox;
    const tPlotPreview& preview = plot.Preview();
    // Halfway across the frame and 5 above its bottom, so inside it: the cursor must take exactly
    // this x. The later point, 30 beyond the right side, must give 0 and not the frame's right
    // side.
    const QPoint at((preview.Left + preview.Right) / 2, preview.Bottom - 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    EXPECT_EQ(preview.CursorX, at.x());
    // Outside the frame the cursor goes to the box's edge.
    const QPoint outside(preview.Right + 30, preview.Top + 5);
    QMouseEvent move(QEvent::MouseMove, outside, box->mapToGlobal(outside), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    EXPECT_EQ(preview.CursorX, 0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    // Sending the first press again after the release must bring the cursor back from 0 to the
    // mouse.
    QApplication::sendEvent(box, &press);  // a press starts a new drag
    EXPECT_EQ(preview.CursorX, at.x());
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(form);

  // Erased and drawn again, the sample cursor leaves the picture as it was; erased, it is gone.
  TPaintBox box;
  box.resize(300, 200);
  tPlotAppearance look;
  tPlotPreview preview;
  // The frame is given the same size as the box, so the preview's coordinates can be used directly
  // as pixels of its picture further down.
  preview.Frame(300, 200);
  int redraws = 0;
  // The counter picks what a paint does after the preview is drawn: at 0 nothing more, at 1 the
  // cursor is erased and drawn again, at 2 it is only erased. Inverting the same pixels twice
  // restores them, so 0 and 1 must give equal pictures.
  box.OnPaint = [&](platform::Canvas& canvas) {
    // Each paint draws the preview from the start, so the flag left by the paint before no longer
    // fits the canvas and is cleared first.
    preview.CursorDrawn = false;
    DrawPlotPreview(canvas, look, preview);
    if (redraws >= 1) ErasePreviewCursor(canvas, preview);
    if (redraws == 1) DrawPreviewCursor(canvas, look, preview);
  };
  // A deep copy, so the next paint cannot change the picture kept for comparison.
  const QImage drawn = box.PaintPicture().copy();
  ++redraws;
  EXPECT_EQ(box.PaintPicture(), drawn);
  ++redraws;
  const QImage erased = box.PaintPicture().copy();
  EXPECT_NE(erased, drawn);
  // The pixel lies in the cursor's column, 3 below the frame's top. It is white once the cursor is
  // erased and not white while it is drawn, so the difference found above is the cursor itself.
  EXPECT_EQ(erased.pixelColor(preview.CursorX, preview.Top + 3), QColor(Qt::white));
  EXPECT_NE(drawn.pixelColor(preview.CursorX, preview.Top + 3), QColor(Qt::white));
}

// ---- the channel roles ----

TEST_F(ZepDialogsTest, NoneForSpeedGivesNoRoleAndANameThatIsNoChannelKeepsTheOldRoleWithItsMessage) {
  Start({file.get()});
  // Roles hold channel indexes counted from 0, so Speed is 1 and Wave is 2. The test needs the
  // role filled at the start, or the change to -1 would prove nothing.
  ASSERT_EQ(AnalysisState.StandardChannels[SpeedChan], 1);
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Choose ZEP Variable Names");
    auto& speed = Child<QComboBox>(dialog, "SpeedComboBox");
    EXPECT_EQ(speed.currentText().toStdString(), "Speed");
    EXPECT_EQ(speed.itemText(0).toStdString(), "(None)");
    speed.setCurrentIndex(0);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand. The same goes for editingFinished after setEditText below.
    emit speed.activated(0);
    EXPECT_EQ(AnalysisState.StandardChannels[SpeedChan], -1);
    // A typed name: taken when it is a channel, said and refused when not.
    auto& steering = Child<QComboBox>(dialog, "SteeringComboBox");
    steering.setEditText("Wave");
    emit steering.lineEdit()->editingFinished();
    EXPECT_EQ(AnalysisState.StandardChannels[SteeringChan], 2);
    // Cleared so that the comparison sees only what the refused name says. After the refusal the
    // role stays at 2 and the box shows Wave again.
    messages->log.clear();
    steering.setEditText("Nowhere");
    emit steering.lineEdit()->editingFinished();
    EXPECT_EQ(AnalysisState.StandardChannels[SteeringChan], 2);
    EXPECT_THAT(messages->Messages(), ElementsAre("ZEPnames invalid name \"Nowhere\""));
    EXPECT_EQ(steering.currentText().toStdString(), "Wave");
    Click(dialog, "AcceptButton");
  });
  IdentifyVariableNames();
}

TEST_F(ZepDialogsTest, TheChannelSettingsTakeEffectAtOnceAndRefuseWhatDoesNotRead) {
  Start({file.get()});
  // The first question is cancelled with -1 and the second answered with 9, matching the two
  // presses on the gear 1 colour at the end of the script.
  ScopedSmallDialogs palette(PaletteAnswers({-1, 9}));
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    // Dialogs with another name are passed over, so the cast below is made only on the channel
    // names form.
    if (dialog.objectName() != "ZepnamesForm") return;
    auto& names = dynamic_cast<TZepnamesForm&>(dialog);
    EXPECT_FALSE(names.FileMenu->menuAction()->isVisible());
    EXPECT_EQ(names.RevLimitEdit->text().toStdString(), "    8000");
    Type(dialog, "RevLimitEdit", "9000");
    testing_support::Leave(dialog, "RevLimitEdit");
    EXPECT_EQ(AnalysisState.Settings.RevLimit, 9000.0);
    // This time the edit is not left: the text must turn red while it is being typed, and the
    // limit must stay at the 9000 accepted before.
    Type(dialog, "RevLimitEdit", "9k");
    EXPECT_EQ(names.RevLimitEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(AnalysisState.Settings.RevLimit, 9000.0);
    names.LeftSteerComboBox->setCurrentIndex(1);
    EXPECT_EQ(AnalysisState.Settings.LeftSteerSign, -1.0);
    // The bump sign shows in its edit; a value typed there stays, the combo as chosen.
    names.BumpComboBox->setCurrentIndex(1);
    EXPECT_EQ(names.BumpEdit->text().trimmed().toStdString(), "-1.000");
    // The number typed is the sign in effect. The combo does not follow it, so it can read
    // Negative while the setting is 2.5; code that needs the sign must take it from the setting.
    Type(dialog, "BumpEdit", "2.5");
    EXPECT_EQ(AnalysisState.Settings.BumpSign, 2.5);
    EXPECT_EQ(names.BumpComboBox->currentText().toStdString(), "Negative");
    // A cancelled colour keeps the gear's colour; a chosen one takes its place.
    names.Item("Gear1ColorItem")->trigger();
    EXPECT_EQ(AnalysisState.Settings.GearColor[1], 6);
    names.Item("Gear1ColorItem")->trigger();
    EXPECT_EQ(AnalysisState.Settings.GearColor[1], 9);
    Click(dialog, "AcceptButton");
  });
  ShowChannelNamesDialog();
  // Checked again after the dialog has closed, as accepting must not put the combo's -1 back over
  // the typed 2.5.
  EXPECT_EQ(AnalysisState.Settings.BumpSign, 2.5);
}

// No file is started here, so there are no channels to offer. The dialog must still open and its
// settings still work.
TEST_F(ZepDialogsTest, WithoutPlotRecordsTheMainRolesAreHiddenAndTheOthersEmpty) {
  std::vector<std::string> hidden, empty;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    auto& names = dynamic_cast<TZepnamesForm&>(dialog);
    for (QComboBox* combo : names.RoleComboBoxes) {
      // The list can hold null entries, which have no box to look at.
      if (!combo) continue;
      // isVisibleTo asks whether the box would show along with the dialog, so the result reflects
      // the box's own hiding and not the state of the dialog.
      if (!combo->isVisibleTo(&dialog)) hidden.push_back(combo->objectName().toStdString());
      else if (combo->count() == 0) empty.push_back(combo->objectName().toStdString());
    }
    Type(dialog, "MaximumTempEdit", "250");
    Click(dialog, "AcceptButton");
  });
  ShowChannelNamesDialog();
  // The order is that of RoleComboBoxes. These eight and the six empty ones account for all the
  // boxes found.
  EXPECT_THAT(hidden, ElementsAre("DistanceComboBox", "SpeedComboBox", "RPMComboBox", "ThrottleComboBox",
                                  "SteeringComboBox", "NorSteerComboBox", "BrakeComboBox", "InGearComboBox"));
  EXPECT_EQ(empty.size(), 6u);
  EXPECT_EQ(AnalysisState.Settings.MaximumTireTemp, 250.0);
  // The window's naming command needs an open file.
  IdentifyVariableNames();
  // The log is not cleared in this test, so the single message also shows that opening the dialog
  // directly said nothing.
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir You must Open a file before naming variables."));
}

TEST_F(ZepDialogsTest, TheMapAnalysisPropertiesButtonOpensTheChannelRoles) {
  TZepdoMapForm form;
  form.Map = std::make_unique<testing_support::tFakeMap>(
      std::vector<testing_support::tFakeMapPoint>{{1.5, 0, 0, 0, 4.0}, {3.5, 0, 0, 0, -2.0}});
  std::vector<std::string> shownForms;
  // One script serves both dialogs and is entered a second time while the first call is still
  // waiting in properties.click(). The names dialog must therefore be accepted and closed before
  // the click returns and the map form can be cancelled.
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    shownForms.push_back(dialog.objectName().toStdString());
    if (dialog.objectName() == "ZepnamesForm") {
      Click(dialog, "AcceptButton");
      return;
    }
    auto& properties = Child<QPushButton>(dialog, "PropertiesButton");
    EXPECT_TRUE(properties.isEnabled());
    EXPECT_FALSE(properties.toolTip().contains("not built"));
    properties.click();
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_THAT(shownForms, ElementsAre("ZepdoMapForm", "ZepnamesForm"));
}

}  // namespace
