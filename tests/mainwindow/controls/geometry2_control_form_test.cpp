// The geometry control dialog driven from the main window as a user drives it: tick a
// value, accept and see it among the values drawn; cancel and nothing changes; the
// Files, Values and Forces pages and the frame around them.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <gmock/gmock.h>

#include "body/values_store.h"
#include "core/program_options.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/forms/geo2_value_form.h"
#include "mainwindow/controls/forms/geo_show_ini_form.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/state/program_settings.h"
#include "platform/recording_canvas.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using platform::Answer;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// Returns a reference to the live options, so a test sets up what the dialog will open with by
// assigning through it, and reads back what the dialog left behind.
TGeoDisplayOptionsRecord& Program() { return DisplayOptions.GeoDisplayOptions; }

// Each test gets a new fixture object and so a newly started main window. The tests call OpenCar
// where they need a car, set the live options, run the dialog through Open and then check the
// global state it left.
class ControlDialog : public MainWindowTest {
protected:
  // Opens the dialog from the View menu; `script` drives it and any form it opens.
  void Open(const std::function<void(TGeometry2controlForm&)>& script,
            const std::function<void(QDialog&)>& nested = {}) {
    // The handler must be in place before the menu command runs, because the dialog opens inside
    // that command. Capturing by reference holds good since the handler and both scripts live
    // until Open returns.
    ScopedFormScript forms([&](QDialog& dialog) {
      // The form's type decides who drives it: the control dialog goes to script, any other form
      // to nested. A test whose dialog opens a further form therefore has to pass nested, or that
      // form gets no input from here.
      if (auto* form = dynamic_cast<TGeometry2controlForm*>(&dialog))
        script(*form);
      else if (nested)
        nested(dialog);
    });
    // The checks that follow Open count on the dialog having ended by now, so a script must finish
    // with Accept, Cancel or a close.
    Run(*window, "View3dGeoConDialog");
    // Copied out because forms ends with this method. Each Open replaces the list, so it tells of
    // the latest run only.
    shown = forms.Shown();
  }
  void OpenCar(const char* name) { RunWithFile(*window, "FilesOpenMenu", TestCar(name)); }

  // The texts the current file's values store draws.
  std::vector<std::string> DrawnValues() {
    // Call OpenCar first: the model and its values store are reached through file 1 and followed
    // without a check.
    t3Dvalues& store = *MainWindowState.GeoFile(1).Geometry().Model->pValues;
    tPlotBox& box = *ViewPlots.Box(1);
    // Gives plot box 1 the same 800 by 600 area as the canvas and marks it in use, so the texts do
    // not depend on the window's own layout. The box is shared state and keeps these bounds after
    // the call.
    box.LeftX = box.TopY = 0;
    box.RightX = 800, box.BottomY = 600, box.InUse = true;
    platform::RecordingCanvas canvas(800, 600);
    store.Draw3dValues({}, canvas);
    return canvas.Texts();
  }

  // The initialiser runs once the base fixture is constructed, before any test body.
  std::unique_ptr<TMainForm> window = StartWindow();
  // Object names of the forms opened, in order of opening.
  std::vector<std::string> shown;
};

QCheckBox& Box(QObject& form, const char* name) { return Child<QCheckBox>(form, name); }

// Triggers the menu action instead of calling the form, so the page changes by the route a menu
// choice takes. Page numbers the tests read back are Values 2, Forces 9 and Misc 13.
void ShowOptionsPage(TGeometry2controlForm& form, const char* item) { Child<QAction>(form, item).trigger(); }

}  // namespace

TEST_F(ControlDialog, ATickedValueIsDrawnAfterAcceptAndCancelChangesNothing) {
  OpenCar("double_aarm_front.gem");
  // Starting from off, the single click in the script can only turn the value on.
  Program().vCamber = 0;
  // A search from the end limited to position 0 is a starts-with test: "  Camber 1.5" matches,
  // while a text with Camber further along does not.
  const auto camber = [](const std::string& text) { return text.rfind("  Camber", 0) == 0; };
  const auto drawnBefore = DrawnValues();
  EXPECT_TRUE(std::none_of(drawnBefore.begin(), drawnBefore.end(), camber));

  Open([](TGeometry2controlForm& form) {
    ShowOptionsPage(form, "OptionsValues");
    EXPECT_EQ(form.CurrentPage(), 2);
    EXPECT_TRUE(form.ValuesPanel->isVisible());
    QCheckBox& box = Box(form, "CamberValueCheckBox");
    EXPECT_FALSE(box.isChecked());
    box.click();
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(Program().vCamber, 1);
  // The right and the left front camber are among the values drawn.
  const auto drawn = DrawnValues();
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), camber), 2);
  // Combinations are numbered from 1 and the array from 0. The bars on both sides make the whole
  // item match, so vCamber=12 would not pass for vCamber=1.
  EXPECT_THAT(MainWindowSettings.GeoCombo[kCurrentCombination - 1], ::testing::HasSubstr("|vCamber=1|"));

  // Everything changed and then cancelled leaves the options as they were.
  const tDisplayOptions before = DisplayOptions;
  // A copy of the text, so it cannot follow what the next dialog writes. Accept stores the choices
  // here too, and Cancel must leave both the options and this string alone.
  const std::string currentPair = MainWindowSettings.GeoCombo[kCurrentCombination - 1];
  Open([](TGeometry2controlForm& form) {
    // No page is chosen first, because the dialog reopens on the Values page that the first script
    // left.
    Box(form, "CamberValueCheckBox").click();
    Box(form, "ValueLocationCheckBox").click();
    ShowOptionsPage(form, "OptionsFiles");
    Box(form, "GeoFile1CheckBox").click();
    ShowOptionsPage(form, "OptionsForces");
    Box(form, "ForceUprightCheckBox").click();
    Type(form, "EnterXforceEdit", "25");
    Click(form, "CancelButton");
  });
  EXPECT_EQ(DisplayOptions.GeoDisplayOptions, before.GeoDisplayOptions);
  // The force choices lie outside GeoDisplayOptions, so the comparison above does not cover them.
  EXPECT_EQ(DisplayOptions.ShowForces_Member, before.ShowForces_Member);
  EXPECT_EQ(DisplayOptions.ShowForces_Input, before.ShowForces_Input);
  EXPECT_EQ(MainWindowSettings.GeoCombo[kCurrentCombination - 1], currentPair);
  // The page shown last opens first next time.
  Open([](TGeometry2controlForm& form) {
    // Page 9 is Forces, the last page shown before Cancel: cancelling takes back the choices but
    // not the remembered page.
    EXPECT_EQ(form.CurrentPage(), 9);
    form.close();
  });
}

TEST_F(ControlDialog, TheFilesPageShowsTheOpenFilesAndHidesOne) {
  OpenCar("double_aarm_front.gem");
  // Opening the same car again adds a second file and does not replace the first.
  OpenCar("double_aarm_front.gem");
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  Open([](TGeometry2controlForm& form) {
    ShowOptionsPage(form, "OptionsFiles");
    for (int n = 1; n <= 5; ++n) {
      // Files count from 1 and the arrays from 0. With two files open, n = 2 looks at index 1 and
      // expects it shown; n = 3 looks at index 2 and expects it hidden.
      EXPECT_EQ(form.GeoFileCheckBoxes[n - 1]->isVisible(), n <= 2) << n;
      EXPECT_EQ(form.FilePaintBoxes[n - 1]->isVisible(), n <= 2) << n;
    }
    // In Qt the ampersand marks the following 1 as the keyboard shortcut.
    EXPECT_THAT(form.GeoFileCheckBoxes[0]->text().toStdString(), StartsWith("&1 "));
    // A shown file's box is labelled in its colour; a hidden file's is plain.
    platform::RecordingCanvas shownBox(80, 20), emptyRow(80, 20);
    form.ShowFileRow(2, shownBox);
    EXPECT_THAT(shownBox.Texts(), ElementsAre("File 2"));
    form.ShowFileRow(3, emptyRow);
    // A row without a file must draw nothing at all, whereas a hidden file's row below is only
    // required to draw no text.
    EXPECT_TRUE(emptyRow.calls.empty());
    form.GeoFileCheckBoxes[1]->click();
    platform::RecordingCanvas hiddenBox(80, 20);
    // Checked before Accept, so the row has to follow the tick while the dialog is still open.
    form.ShowFileRow(2, hiddenBox);
    EXPECT_TRUE(hiddenBox.Texts().empty());
    Click(form, "AcceptButton");
  });
  EXPECT_TRUE(FileShown(1));
  EXPECT_FALSE(FileShown(2));
}

TEST_F(ControlDialog, ConflictingValuesAskWhichToKeep) {
  Program().vSterX = 1;
  Program().vNetSt = 0;
  // One answer for the one question expected; Yes keeps the value just ticked and unticks the
  // older one.
  messages->answers = {Answer::Yes};
  Open([](TGeometry2controlForm& form) {
    ShowOptionsPage(form, "OptionsValues");
    Box(form, "NetSteerValueCheckBox").click();
    EXPECT_FALSE(Box(form, "SteerForeAftValueCheckBox").isChecked());
    EXPECT_TRUE(Box(form, "NetSteerValueCheckBox").isChecked());
    Click(form, "AcceptButton");
  });
  EXPECT_THAT(messages->Questions(),
              ElementsAre("NetStr conflicts with Steer-X\nDo you want NetStr rather than Steer-X?"));
  EXPECT_EQ(Program().vNetSt, 1);
  EXPECT_EQ(Program().vSterX, 0);

  // The Maximum package warns once and asks nothing, though its values conflict.
  Open([](TGeometry2controlForm& form) {
    form.ValueComboBox->setCurrentText("Maximum");
    // setCurrentText does not raise textActivated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand to make the form react.
    emit form.ValueComboBox->textActivated("Maximum");
    EXPECT_TRUE(Box(form, "JackForceValueCheckBox").isChecked());
    EXPECT_TRUE(Box(form, "ARBarValueCheckBox").isChecked());
    Click(form, "AcceptButton");
  });
  // The count covers the whole test: the one question is the NetStr one from the first run, so
  // Maximum added none.
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_THAT(messages->Messages(), Contains(StartsWith("Several of these values conflict.")));
  EXPECT_TRUE(Program().vSecond);
  EXPECT_EQ(Program().vTraj, 0);
}

TEST_F(ControlDialog, InLocationModeAValueIsPlacedAndItsPlaceRemembered) {
  OpenCar("double_aarm_front.gem");
  Program().vLocat = true;
  // The place form is expected to read 137 as column 1, row 2.
  Program().vSteer = 137;
  std::vector<int> codesOffered;
  Open(
      [](TGeometry2controlForm& form) {
        ShowOptionsPage(form, "OptionsValues");
        QCheckBox& steer = Box(form, "SteerValueCheckBox");
        steer.click();  // off: the place is remembered
        EXPECT_FALSE(steer.isChecked());
        steer.click();  // on again: the Value by Location form offers it
        EXPECT_TRUE(steer.isChecked());
        Click(form, "AcceptButton");
      },
      [&](QDialog& dialog) {
        // A cast to a reference throws if some other form opens, so a wrong form cannot pass
        // unnoticed.
        auto& place = dynamic_cast<TGeo2valueForm&>(dialog);
        codesOffered.push_back(place.ValueCode);
        EXPECT_EQ(place.ValueName, "Steer");
        EXPECT_NE(place.ValueStore, nullptr);
        EXPECT_EQ(place.Column(), 1);
        EXPECT_EQ(place.Row(), 2);
        // Only the row is typed. The column keeps the offered 1, which is why the result is the
        // code for column 1, row 7.
        Type(place, "VertEdit", "7");
        Click(place, "AcceptButton");
      });
  // A single entry proves that unticking opened no form. The code arrives as -137: the remembered
  // place with its sign turned while the value was off.
  EXPECT_EQ(codesOffered, std::vector<int>{-137});
  EXPECT_EQ(Program().vSteer, EncodeValueLocation(1, 7));
}

TEST_F(ControlDialog, TheForcesPageSaysWhetherForcesWillBeComputed) {
  Open([&](TGeometry2controlForm& form) {
    ShowOptionsPage(form, "OptionsForces");
    EXPECT_EQ(form.CalculateForceLabel->text(), "Force calculations will NOT be done");
    form.ForceRadioGroup->SetItemIndex(3);
    Box(form, "ForceUprightCheckBox").click();
    // All six loads are cleared first, so that whether forces are computed depends only on what is
    // typed next.
    for (const char* edit : {"EnterXforceEdit", "EnterYforceEdit", "EnterZforceEdit", "EnterXYtorqueEdit",
                             "EnterYZtorqueEdit", "EnterZXtorqueEdit"})
      Type(form, edit, "0");
    // Not zero, yet too small to count as a load, so the dialog still asks for a force or torque.
    Type(form, "EnterZforceEdit", "0.0005");
    // Earlier messages are skipped by their count, leaving just what WhyNotButton says.
    const std::size_t before = messages->Messages().size();
    Click(form, "WhyNotButton");
    const auto told = messages->Messages();
    EXPECT_THAT(std::vector<std::string>(told.begin() + static_cast<std::ptrdiff_t>(before), told.end()),
                ElementsAre("You must specify an input FORCE or TORQUE"));
    // The size decides, not the sign: 0.0005 was not enough, while -0.001 is.
    Type(form, "EnterYforceEdit", "-0.001");  // counts as a load
    EXPECT_EQ(form.CalculateForceLabel->text(), "Force calculations WILL be done");
    EXPECT_FALSE(form.WhyNotButton->isVisibleTo(&form));
    // A centre typed in switches "Use point" on; a text that is no number only colours its edit.
    EXPECT_FALSE(form.ForceCenterUseCheckBox->isChecked());
    Type(form, "ForceCenterXaxisEdit", "12.5");
    EXPECT_TRUE(form.ForceCenterUseCheckBox->isChecked());
    Type(form, "ForceCenterYaxisEdit", "abc");
    // Index 1 is the Y axis. The rejected text leaves that coordinate at 0, as the accepted centre
    // of 12.5, 0, 0 shows.
    EXPECT_EQ(form.ForceCenterEdits[1]->Background(), QColor(Qt::red));
    Box(form, "AmountUprightCheckBox").click();
    Box(form, "ForceShowVectorsCheckBox").click();
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(ProgramOptions.ShowForces_Sides, 3);
  EXPECT_TRUE(DisplayOptions.ShowForces_Member[kForceUpright]);
  EXPECT_TRUE(DisplayOptions.ShowForces_Amount[kForceUpright]);
  // The order is the X, Y and Z forces, then the XY, YZ and ZX torques. The Z force of 0.0005 is
  // stored as typed although it does not count as a load.
  EXPECT_EQ(DisplayOptions.ShowForces_Input, (std::array<double, 6>{0, -0.001, 0.0005, 0, 0, 0}));
  EXPECT_TRUE(DisplayOptions.ShowForces_UseCenter);
  EXPECT_EQ(DisplayOptions.ShowForces_Center, (std::array<double, 3>{12.5, 0, 0}));
  EXPECT_TRUE(MainWindowState.Compute.ComputeForceVectors);
}

TEST_F(ControlDialog, TheFrameOffersTheBuiltPagesAndFitsThemOnTheScreen) {
  Program().vCamber = 0;
  Open([](TGeometry2controlForm& form) {
    EXPECT_EQ(form.windowTitle(), "Geometry Control Dialog");
    std::vector<std::string> enabled;
    for (int tab = 0; tab < form.GeoTabBar->count(); ++tab)
      if (form.GeoTabBar->isTabEnabled(tab)) enabled.push_back(form.GeoTabBar->tabText(tab).toStdString());
    // The list follows the tab order, so enabling, renaming or moving a page means changing it
    // here.
    EXPECT_THAT(enabled, ElementsAre("Files", "Values", "Solid_Model", "Sketch", "Screen Layout", "Iterations",
                                     "Colors", "Forces", "Tutorials", "Eye-Candy", "Old Parts", "Explanations",
                                     "Misc"));
    EXPECT_TRUE(Child<QAction>(form, "OptionsTutorials").isEnabled());
    // Misc shows nothing new and is not remembered.
    ShowOptionsPage(form, "OptionsForces");
    ShowOptionsPage(form, "OptionsMisc");
    EXPECT_EQ(form.CurrentPage(), 13);
    EXPECT_FALSE(form.ForcePanel->isVisible());
    // Still the number of Forces, although Misc, page 13, is the page now current.
    EXPECT_EQ(ControlDialogState.LastPage, 9);
    // Every page lies inside the dialog, beside the buttons, on the screen.
    for (const char* page : {"OptionsFiles", "OptionsValues", "OptionsSolidModel", "OptionsSketch",
                             "OptionsScreenLayout", "OptionsExplanations", "OptionsIters", "OptionsColors",
                             "OptionsForces", "OptionsEyeCandy", "OptionsOldParts"}) {
      ShowOptionsPage(form, page);
      // A widget's geometry is given in its parent's coordinates, so the rectangle to compare with
      // is the parent's own, not the dialog's frame.
      const QRect client = form.GeoTabControl->parentWidget()->rect();
      EXPECT_TRUE(client.contains(form.GeoTabControl->geometry())) << page;
      EXPECT_TRUE(client.contains(form.ButtonPanel->geometry())) << page;
      EXPECT_FALSE(form.GeoTabControl->geometry().intersects(form.ButtonPanel->geometry())) << page;
      int shownPanels = 0;
      // A page must show exactly one of these panels. A new panel has to be added here, or it is
      // neither counted nor measured.
      for (QWidget* panel : {form.GeoFilePanel, form.ValuesPanel, form.ForcePanel, form.PartsPanel, form.SketchPanel,
                             form.ScreenLayoutPanel, form.ExamplesPanel, form.IterPanel, form.ColorPanel,
                             form.SolidModelPanel, form.EyeCandyPanel})
        if (panel->isVisible()) {
          ++shownPanels;
          EXPECT_TRUE(form.GeoTabControl->rect().contains(panel->geometry())) << page;
          // Every control of the page can be seen whole.
          for (QWidget* control : panel->findChildren<QWidget*>()) {
            // findChildren also returns deeper descendants, whose geometry is relative to another
            // parent and cannot be compared with this panel. Hidden and unnamed widgets are passed
            // over as well.
            if (!control->isVisible() || control->objectName().isEmpty() || control->parentWidget() != panel) continue;
            EXPECT_TRUE(panel->rect().contains(control->geometry()))
                << page << " " << control->objectName().toStdString();
          }
        }
      EXPECT_EQ(shownPanels, 1) << page;
      EXPECT_GE(form.y(), 0);
      // The frame geometry includes the title bar and border. bottom() is the last row inside a
      // rectangle, so equal values still fit.
      EXPECT_LE(form.frameGeometry().bottom(), form.screen()->geometry().bottom()) << page;
      // A picture of each page for the reviewer.
      const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
      // Saving fails if the folder is missing; mkpath creates it and also succeeds when it already
      // exists.
      QDir().mkpath(folder);
      EXPECT_TRUE(form.grab().toImage().save(folder + "/geometry_control_" + page + ".png")) << page;
    }
    // Default shows the full-feature defaults; Cancel takes them back.
    EXPECT_FALSE(Box(form, "CamberValueCheckBox").isChecked());
    Click(form, "DefaultButton");
    EXPECT_TRUE(Box(form, "CamberValueCheckBox").isChecked());
    // Default reaches the live options while the dialog is still open, so Cancel has to restore
    // them and not merely drop the edits.
    EXPECT_EQ(Program().vPiSim, 1);
    Click(form, "CancelButton");
  });
  EXPECT_EQ(Program().vCamber, 0);
  EXPECT_EQ(Program().vPiSim, 0);
}

TEST_F(ControlDialog, CombinationsAreRecalledFromTheMenuAndShownAsText) {
  // Index 1 is combination 2, hence Combo2 and Define2 below. The text before the first bar is its
  // name in the menu.
  MainWindowSettings.GeoCombo[1] = "Dry|vCamber=0|vSteer=0";
  MainWindowSettings.GeoParms[1] = "Dry|Sketch=1";
  std::vector<std::string> listing;
  Open(
      [](TGeometry2controlForm& form) {
        // Nothing was stored for the first combination, so its menu item is hidden.
        EXPECT_FALSE(Child<QAction>(form, "Combo1").isVisible());
        QAction& dry = Child<QAction>(form, "Combo2");
        EXPECT_EQ(dry.text(), "&2 Dry");
        EXPECT_EQ(Child<QAction>(form, "Define2").text(), "&2 Dry");
        ShowOptionsPage(form, "OptionsValues");
        // One choice recalls both strings of the pair: vCamber and vSteer come from GeoCombo,
        // Sketch from GeoParms.
        dry.trigger();
        EXPECT_FALSE(Box(form, "CamberValueCheckBox").isChecked());
        Click(form, "ShowButton");
        Click(form, "AcceptButton");
      },
      [&](QDialog& dialog) {
        auto& viewer = dynamic_cast<TGeoShowIniForm&>(dialog);
        viewer.SelectRadioGroup->SetItemIndex(1);
        for (const QString& line : viewer.Memo1->toPlainText().split('\n')) listing.push_back(line.toStdString());
        Click(viewer, "DoneButton");
      });
  EXPECT_EQ(shown, (std::vector<std::string>{"Geometry2controlForm", "GeoShowIniForm"}));
  // Stops the test here if nothing was listed, since back() on an empty vector is undefined.
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing.back(), "Count is 81");
  // The viewer puts each item on a line of its own with its leading bar, and the whole line has to
  // match.
  EXPECT_THAT(listing, Contains("|vCamber=0"));
  EXPECT_EQ(Program().vSteer, 0);
  EXPECT_EQ(Program().Sketch, 1);
}
