// The older geometry control dialog driven as a user drives it: tick and choose, accept
// and see the options changed; cancel and nothing changes; the parts and sketch panels
// sharing options; its combinations from its menus; and the newer dialog's choices
// passing through it untouched.

#include <QAction>
#include <QDir>
#include <gmock/gmock.h>

#include "core/forms/get_name_form.h"
#include "core/forms/small_dialogs_install.h"
#include "core/small_dialogs.h"
#include "geometry/display_option_strings.h"
#include "geometry/geometry_record.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/forms/geometry_control_form.h"
#include "mainwindow/controls/geometry_dialog_options.h"
#include "mainwindow/forms/main_form_control_dialogs.h"
#include "mainwindow/state/program_settings.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// This is a reference to the program's live options, not a copy. What a test assigns here is what
// the next opening of the dialog starts from, and what it reads afterwards is what the dialog
// stored.
TGeoDisplayOptionsRecord& Program() { return DisplayOptions.GeoDisplayOptions; }

class OlderControlDialog : public MainWindowTest {
protected:
  // Opens the dialog as the main window does; `script` drives it, `nested` any form it opens.
  void Open(const std::function<void(TGeometryControlForm&)>& script,
            const std::function<void(QDialog&)>& nested = {}) {
    // One script serves each dialog that appears: the older form goes to `script`, another dialog
    // goes to `nested` if one was given and is otherwise left unanswered. The script object must
    // be alive before the dialog opens, so it is declared ahead of the call below.
    ScopedFormScript forms([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TGeometryControlForm*>(&dialog))
        script(*form);
      else if (nested)
        nested(dialog);
    });
    DoGeometryDialog(*window);
  }
  // Goes through the menu command, so a second call with the same car adds a second open file.
  void OpenCar(const char* name) { RunWithFile(*window, "FilesOpenMenu", TestCar(name)); }

  // The initializer runs while the fixture is built, before the first line of a test body. Options
  // and settings a test assigns therefore reach an already started window; a test that needs them
  // at start-up has to use MainWindowTest and start the window itself.
  std::unique_ptr<TMainForm> window = StartWindow();
};

QCheckBox& Box(QObject& form, const char* name) { return Child<QCheckBox>(form, name); }

// The texts a colour box writes when painted.
std::vector<std::string> BoxTexts(QObject& form, const char* name) {
  // The paint handler is called directly on a recording canvas, so no repaint has to happen on
  // screen. An empty result means the box wrote no text, not that it drew nothing.
  platform::RecordingCanvas canvas(64, 18);
  Child<TPaintBox>(form, name).OnPaint(canvas);
  return canvas.Texts();
}

void Choose(QComboBox& combo, const QString& text) {
  combo.setCurrentText(text);
  // Qt emits textActivated only when a user picks an item, not when the text is set from code, so
  // it is sent by hand. Without it the dialog's handler would not run and only the shown text
  // would change.
  emit combo.textActivated(text);
}

}  // namespace

TEST_F(OlderControlDialog, ChoicesApplyOnAcceptAndCancelChangesNothing) {
  Program().vCamber = 0;
  Program().vSteer = 135;
  // Combinations are numbered from 1 and the array from 0, hence the subtraction. The string is
  // kept so that the accept below can be seen to rewrite it.
  const std::string currentPair = MainWindowSettings.GeoCombo[kCurrentCombination - 1];
  Open([](TGeometryControlForm& form) {
    EXPECT_EQ(form.windowTitle(), "GeometryControlForm");
    EXPECT_FALSE(Box(form, "CamberValueCheckBox").isChecked());
    // A check box stands for any shown value: 135, a remembered place, ticks it just as the plain
    // 1 would.
    EXPECT_TRUE(Box(form, "SteerValueCheckBox").isChecked());
    Box(form, "CamberValueCheckBox").click();
    Choose(*form.ScreenLayoutComboBox, "3-D views");
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(Program().vCamber, 1);
  EXPECT_EQ(Program().vSteer, 135);  // untouched, it keeps its place
  // 104 is the layout behind the "3-D views" entry chosen above.
  EXPECT_EQ(Program().Layout, 104);
  // The choice is kept for the next start.
  EXPECT_NE(MainWindowSettings.GeoCombo[kCurrentCombination - 1], currentPair);
  EXPECT_THAT(MainWindowSettings.GeoCombo[kCurrentCombination - 1], ::testing::HasSubstr("|Layout=104|"));

  // Taken after the first accept, so the whole record can be compared at once and a field changed
  // by any of the controls below is caught.
  const TGeoDisplayOptionsRecord before = Program();
  Open([](TGeometryControlForm& form) {
    Box(form, "SteerValueCheckBox").click();
    Box(form, "SpringPartCheckBox").click();
    Box(form, "BaseCarPartCheckBox").click();
    Box(form, "SketchFeaturesCheckBox").click();
    // This switch lives in MainWindowState, not in the options record, so the record comparison
    // cannot notice it and it gets its own check at the end.
    Box(form, "DudiRCCheckBox").click();
    form.FrameOfReferenceRadioGroup->SetItemIndex(1);
    Choose(*form.ScreenLayoutComboBox, "Full screen");
    Type(form, "HighWidthEdit", "2");
    form.HighlightComboBox->setEditText("Arb");
    form.ScaleUpDown->UpButton->click();
    Click(form, "CancelButton");
  });
  EXPECT_EQ(Program(), before);
  EXPECT_FALSE(MainWindowState.DudiRcOn);
}

TEST_F(OlderControlDialog, CancelTakesTheDefaultsBackAndTheKingpinSwitchLivesOn) {
  Program().vCamber = 0;
  Open([](TGeometryControlForm& form) {
    Box(form, "KingpinPartCheckBox").click();
    Click(form, "DefaultButton");
    // The options held 0 for camber, so the tick can only come from the Default button. The
    // kingpin box on the next line was ticked before that button and must survive it.
    EXPECT_TRUE(Box(form, "CamberValueCheckBox").isChecked());
    EXPECT_TRUE(Box(form, "KingpinPartCheckBox").isChecked());
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(Program().vCamber, 1);
  // The accept above left 1 here. Back at 0, the final check can tell whether the cancelled
  // defaults leaked into the options.
  Program().vCamber = 0;
  Open([](TGeometryControlForm& form) {
    // The switch was set in the previous opening and is still on, though the form is a new opening
    // and the options were changed in between.
    EXPECT_TRUE(Box(form, "KingpinPartCheckBox").isChecked());
    EXPECT_THAT(BoxTexts(form, "KingpinPartPaintBox"), ElementsAre("Kingpin"));
    Click(form, "DefaultButton");
    Click(form, "CancelButton");
  });
  EXPECT_EQ(Program().vCamber, 0);
}

TEST_F(OlderControlDialog, ThePartsAndSketchPanelsShowTheSharedOptions) {
  // The same car is opened twice on purpose: two open files make exactly the first two of the five
  // file rows visible.
  OpenCar("double_aarm_front.gem");
  OpenCar("double_aarm_front.gem");
  Program().SketchOption_Steering = 3;
  Program().SketchOption_Spring = 3;
  Program().Sketch = 1;
  Open([](TGeometryControlForm& form) {
    for (int n = 1; n <= 5; ++n) {
      const std::string number = std::to_string(n);
      EXPECT_EQ(Box(form, ("GeoFile" + number + "CheckBox").c_str()).isVisible(), n <= 2) << n;
      EXPECT_EQ(Child<TPaintBox>(form, ("File" + number + "PaintBox").c_str()).isVisible(), n <= 2) << n;
    }
    // The ampersand makes the digit the box's keyboard shortcut in Qt, so the row number is part
    // of the text.
    EXPECT_TRUE(Box(form, "GeoFile2CheckBox").text().startsWith("&2 "));
    EXPECT_TRUE(Box(form, "GeoFile2CheckBox").text().contains("double_aarm_front"));
    EXPECT_TRUE(BoxTexts(form, "File3PaintBox").empty());
    // A solid-model steering is shown though neither of its boxes is checked; checking one keeps it solid.
    EXPECT_FALSE(Box(form, "SteerPartCheckBox").isChecked());
    EXPECT_FALSE(Box(form, "SteerRackPartCheckBox").isChecked());
    EXPECT_THAT(BoxTexts(form, "SteeringPartPaintBox"), ElementsAre("Steering"));
    Box(form, "SteerRackPartCheckBox").click();
    // Read from the working copy while the dialog is still open, since the options themselves
    // change only on accept.
    EXPECT_EQ(GeometryDialogState.Working.Display.SketchOption_Steering, 3);
    // The spring hidden among the parts shows as not sketched once the dialog is refreshed.
    auto& spring = Child<QComboBox>(form, "SpringComboBox");
    EXPECT_EQ(spring.currentText(), "3-D sketch");
    Box(form, "SpringPartCheckBox").click();
    // The camber click is here for the refresh it causes; its own result is not checked in this
    // test.
    Box(form, "CamberValueCheckBox").click();
    EXPECT_EQ(spring.currentText(), "No sketch");
    Choose(Child<QComboBox>(form, "TireComboBox"), "2-D sketch");
    // Without sketch features the rows and the car type are off and their boxes plain.
    Box(form, "SketchFeaturesCheckBox").click();
    EXPECT_FALSE(spring.isEnabled());
    EXPECT_FALSE(form.CarTypeComboBox->isEnabled());
    EXPECT_TRUE(BoxTexts(form, "TireSketchPaintBox").empty());
    // Switched on again before accepting, which is why Sketch is still 1 at the end; the two
    // clicks cancel out.
    Box(form, "SketchFeaturesCheckBox").click();
    EXPECT_TRUE(spring.isEnabled());
    EXPECT_THAT(BoxTexts(form, "TireSketchPaintBox"), ElementsAre("Tire"));
    Choose(*form.CarTypeComboBox, "3 Sedan - Right-hand drive");
    // A picture of the dialog for the reviewer.
    const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
    // Creates missing parent folders and succeeds if the folder exists. Saving the image does not
    // create folders, so it would fail without this.
    QDir().mkpath(folder);
    EXPECT_TRUE(form.grab().toImage().save(folder + "/geometry_control_older.png"));
    Click(form, "AcceptButton");
  });
  // It started at 3. Hiding the spring part turned it into 0, the "No sketch" entry, and accepting
  // stored that.
  EXPECT_EQ(Program().SketchOption_Spring, 0);
  EXPECT_EQ(Program().SketchOption_Tire, 2);
  EXPECT_EQ(Program().Sketch, 1);
  EXPECT_EQ(Program().Vehicle, 3);
  // The car type goes to two places: the program's options and the geometry of the feature file,
  // so both are checked.
  EXPECT_EQ(MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().Sketch_Vehicle, 3);
}

TEST_F(OlderControlDialog, CombinationsAreSavedAndRecalledFromItsMenus) {
  // A string is a name, then items separated by bars. Index 0 belongs to the menu entries numbered
  // 1.
  MainWindowSettings.GeoCombo[0] = "Wet|vCamber=1|Layout=13";
  // Combination 2 has only its second string, so its recall entry stays hidden until the first
  // string is saved. Saving must leave this one as it is.
  MainWindowSettings.GeoParms[1] = "Dry|Sketch=2";
  Program().Layout = 104;
  Program().vCamber = 0;
  // The real name prompt, as the program installs it; the dialogs before it come back after.
  const tSmallDialogHooks headless = InstallSmallDialogHooks({});
  // Must follow the call above, which returns the hooks in force so that they can be put back at
  // the end of the test.
  InstallSmallDialogs();
  Open(
      [](TGeometryControlForm& form) {
        EXPECT_EQ(Child<QAction>(form, "Combo1").text(), "&1 Wet");
        EXPECT_FALSE(Child<QAction>(form, "Combo2").isVisible());
        // Opens the name prompt, which the second script answers before trigger returns, so the
        // new caption can be checked on the next line.
        Child<QAction>(form, "Define2").trigger();
        EXPECT_EQ(Child<QAction>(form, "Combo2").text(), "&2 Oval");
        EXPECT_EQ(Child<QAction>(form, "Define2").text(), "&2 Oval");
        EXPECT_TRUE(Child<QAction>(form, "Combo2").isVisible());
        Child<QAction>(form, "Combo1").trigger();
        EXPECT_TRUE(Box(form, "CamberValueCheckBox").isChecked());
        EXPECT_EQ(form.ScreenLayoutComboBox->currentText(), "Full screen");
        // Brings back what was saved under "Oval", camber 0 and layout 104, after combination 1
        // had replaced both with 1 and 13.
        Child<QAction>(form, "Combo2").trigger();
        EXPECT_FALSE(Box(form, "CamberValueCheckBox").isChecked());
        EXPECT_EQ(form.ScreenLayoutComboBox->currentText(), "3-D views");
        Click(form, "AcceptButton");
      },
      [](QDialog& dialog) {
        // Casting to a reference throws if a different dialog opens, so an unexpected form cannot
        // pass for the name prompt.
        auto& prompt = dynamic_cast<TGetNameForm&>(dialog);
        EXPECT_EQ(prompt.windowTitle(), "Save Geometry Combination #2");
        Type(prompt, "NameEdit", "Oval");
        Click(prompt, "DoneButton");
      });
  InstallSmallDialogHooks(headless);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_THAT(MainWindowSettings.GeoCombo[1], ::testing::StartsWith("Oval|pBaseCar="));
  EXPECT_EQ(MainWindowSettings.GeoParms[1], "Dry|Sketch=2");
  // Combination 2 was recalled last, so its 104 is accepted and not the 13 of combination 1.
  EXPECT_EQ(Program().Layout, 104);
}

TEST_F(MainWindowTest, TheNewerDialogsChoicesPassThroughTheOlderOneUntouched) {
  // The newer dialog's choices as the settings file keeps them.
  tDisplayOptionSet newer{Program(), CurrentForceDisplay()};
  // Fills the program's own options, which the next line copies. The fields set after that are
  // moved away from these defaults, so a field the dialog reset would show in the strings.
  SetDefaultOptionsByType(9, false);
  newer.Display = Program();
  newer.Display.pOrigin = {false, 3};
  newer.Display.pKingpin = {true, 5};
  newer.Display.HighStyle = 2;
  newer.Display.vLocat = true;
  newer.Display.vSteer = 135;
  newer.Display.vSterX = 246;
  newer.Display.RCwide = 6;
  newer.Display.SkTutor = 1;
  newer.Display.SketchColor_UppAarm = 17;
  newer.Forces.fSides = 2;
  newer.Forces.Member[kForceUpper] = {true, 21};
  const std::string combo = EncodeGeoCombo(newer), parms = EncodeGeoParms(newer);
  // The settings file has to be written before the window starts, because the options are to
  // arrive through start-up as they would for a user.
  WriteWholeFile(SettingsFile(), "[Constants]\nGeoComboC=" + combo + "\nGeoParmsC=" + parms + "\n");
  auto window = StartWindow();
  ScopedFormScript forms([](QDialog& dialog) { Click(dialog, "AcceptButton"); });
  DoGeometryDialog(*window);
  EXPECT_EQ(forms.Shown(), std::vector<std::string>{"GeometryControlForm"});
  LoadOptions();
  // Comparing the encoded strings covers the fields they hold in one step, those the older dialog
  // does not show included.
  EXPECT_EQ(EncodeGeoCombo(ControlDialogState.Working), combo);
  EXPECT_EQ(EncodeGeoParms(ControlDialogState.Working), parms);
  EXPECT_TRUE(messages->Messages().empty());
}
