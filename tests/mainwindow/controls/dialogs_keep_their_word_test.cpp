// What a user of the display dialogs may count on, over every one of them: Cancel and
// the close box leave the program as the dialog found it, whatever was changed; an
// accepted choice is in force again after the settings are written and the program
// starts anew; and an accepted choice changes what the main window draws. (No box may
// open from a paint meanwhile: the test programs fail a test that asks for one.)

#include <gmock/gmock.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QRadioButton>
#include <QScrollBar>

#include <optional>
#include <set>

#include "core/color_of_number.h"
#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "geometry/part_display.h"
#include "geometry/table_layouts.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/controls/control_dialog_examples.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/forms/geo2_value_form.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry_control_form.h"
#include "mainwindow/controls/geometry_dialog_options.h"
#include "mainwindow/shell/help_file.h"
#include "mainwindow/state/program_settings.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/every_control.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "suspension/unit_computation.h"
#include "views/display_panel_routing.h"
#include "views/forms/render_form.h"
#include "views/sketch_settings.h"

using namespace testing_support;
using platform::Answer;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

TGeoDisplayOptionsRecord& Program() { return DisplayOptions.GeoDisplayOptions; }

// What the display dialogs may change, as the user would notice it.
struct tState {
  TGeoDisplayOptionsRecord Display;
  tForceDisplayOptions Forces;
  int Modulus = 0;
  tPartDisplayOptions Parts;
  std::vector<std::int32_t> Sketch;
  std::vector<TableEntry> UserTables;
  std::vector<std::string> UserTableTitles;
  std::vector<double> Iteration;
  bool SpecialDisplaysOn = false;
  std::array<std::int32_t, 3> SpecialDisplay{};
  std::string Font;
  std::array<std::string, 11> GeoCombo, GeoParms;
  std::string GeoMore;
  bool AttachRotate = true;
};

std::vector<std::int32_t> SketchOf(const tSketchSettings& s) {
  std::vector<std::int32_t> out{s.Mode, s.VehicleType, s.Candy, s.Grid, s.GridSize, s.Frame, s.StripPixels};
  for (const tSketchItem* item :
       {&s.Ground, &s.Tire, &s.Rim, &s.Clear, &s.Upright, &s.Steering, &s.DragLink, &s.RearAxle, &s.TruckArm,
        &s.Panhard, &s.Spring, &s.Shock, &s.Bar, &s.Plunge, &s.Roof, &s.Helmet, &s.Chassis}) {
    out.push_back(item->Level);
    out.push_back(item->Colour);
  }
  return out;
}

std::string FontOf(const platform::Font& f) {
  return f.name + " " + std::to_string(f.size) + (f.bold ? " bold" : "") + (f.italic ? " italic" : "");
}

tState Capture(TMainForm& window) {
  tState s;
  s.Display = Program();
  s.Forces = CurrentForceDisplay();
  s.Modulus = DisplayOptions.SketchColorModulus;
  s.Parts = PartDisplayOptions;
  s.Sketch = SketchOf(SketchSettings);
  for (int t = 1; t <= 9; ++t) {
    for (int c = 1; c <= kTableColumns; ++c) s.UserTables.push_back(TableLayouts.UserTables[t][c]);
    s.UserTableTitles.push_back(TableLayouts.UserTableTitles[t]);
  }
  const tIterationSettings& i = MainWindowState.Iteration;
  s.Iteration = {double(i.RideActive), double(i.RollActive), double(i.SteerActive), double(i.Mode)};
  for (const auto* axis : {&i.Ride, &i.Roll, &i.Steer})
    s.Iteration.insert(s.Iteration.end(), axis->begin(), axis->end());
  s.SpecialDisplaysOn = MainWindowState.SpecialDisplaysOn;
  s.SpecialDisplay = MainWindowState.Redraw.SpecialDisplay;
  s.Font = FontOf(window.PaintBox1->CanvasFont);
  s.GeoCombo = MainWindowSettings.GeoCombo;
  s.GeoParms = MainWindowSettings.GeoParms;
  s.GeoMore = MainWindowSettings.GeoMore;
  s.AttachRotate = DisplayOptions.SystemAttachRotate;
  return s;
}

void ExpectSame(const tState& a, const tState& b, const std::string& what) {
  EXPECT_EQ(a.Display, b.Display) << what;
  EXPECT_EQ(a.Forces, b.Forces) << what;
  EXPECT_EQ(a.Modulus, b.Modulus) << what;
  EXPECT_EQ(a.Parts, b.Parts) << what;
  EXPECT_EQ(a.Sketch, b.Sketch) << what;
  EXPECT_EQ(a.UserTables, b.UserTables) << what;
  EXPECT_EQ(a.UserTableTitles, b.UserTableTitles) << what;
  EXPECT_EQ(a.Iteration, b.Iteration) << what;
  EXPECT_EQ(a.SpecialDisplaysOn, b.SpecialDisplaysOn) << what;
  EXPECT_EQ(a.SpecialDisplay, b.SpecialDisplay) << what;
  EXPECT_EQ(a.Font, b.Font) << what;
  EXPECT_EQ(a.GeoCombo, b.GeoCombo) << what;
  EXPECT_EQ(a.GeoParms, b.GeoParms) << what;
  EXPECT_EQ(a.GeoMore, b.GeoMore) << what;
  EXPECT_EQ(a.AttachRotate, b.AttachRotate) << what;
}

// The colour picker picks the next colour number that is neither the colour shown nor
// the background.
class ScopedColourPicker {
public:
  ScopedColourPicker() {
    tSmallDialogHooks hooks;
    hooks.Palette = [](int colour, int back, bool) {
      int next = colour;
      do next = next % 14 + 1;
      while (next == back || next == colour);
      return next;
    };
    hooks.InputName = [](const std::string&, const std::string&, std::string& name) {
      name = "Mine";
      return true;
    };
    previous_ = InstallSmallDialogHooks(hooks);
  }
  ~ScopedColourPicker() { InstallSmallDialogHooks(previous_); }

private:
  tSmallDialogHooks previous_;
};

// The forms a dialog opens on its own: a place for a value, another font, and the
// option-string viewer, which is only looked at.
void AnswerNestedForm(QDialog& dialog) {
  if (auto* place = dynamic_cast<TGeo2valueForm*>(&dialog)) {
    Type(*place, "HorizEdit", "12");
    Type(*place, "VertEdit", "34");
    Click(*place, "AcceptButton");
  } else if (auto* fonts = dynamic_cast<QFontDialog*>(&dialog)) {
    QFont font = fonts->currentFont();
    font.setBold(!font.bold());
    font.setPointSize(font.pointSize() + 3);
    fonts->setCurrentFont(font);
    fonts->accept();
  } else {
    dialog.reject();
  }
}

// The buttons of a dialog's frame, which end it, and the menus, which recall and
// save combinations.
const std::set<std::string> kFrame{"AcceptButton",  "CancelButton", "DoneButton",
                                   "DefaultButton", "PlotButton",   "ShowButton"};

class DialogsKeepTheirWord : public MainWindowTest {
protected:
  void SetUp() override {
    InstallSpecialDisplayPanels();
    window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  }

  // Runs a menu command whose dialog `script` drives; the forms it opens are answered.
  void Drive(const char* command, const std::function<void(QDialog&)>& script) {
    ScopedColourPicker colours;
    // Every question of the dialog is answered Yes; those after it (to save the test
    // car at the exit among them) take their safe answer.
    messages->answers.assign(1000, Answer::Yes);
    bool driven = false;
    ScopedFormScript forms([&](QDialog& dialog) {
      if (!driven && (dynamic_cast<TGeometry2controlForm*>(&dialog) || dynamic_cast<TGeometryControlForm*>(&dialog) ||
                      dynamic_cast<TDavOraviv3aForm*>(&dialog))) {
        driven = true;
        script(dialog);
      } else {
        AnswerNestedForm(dialog);
      }
    });
    Run(*window, command);
    messages->answers.clear();
    EXPECT_TRUE(driven) << command;
  }

  // The main picture as the main window paints it.
  std::vector<std::string> Picture() {
    platform::RecordingCanvas canvas(window->PaintBox1->width(), window->PaintBox1->height());
    window->PaintBox1->OnPaint(canvas);
    return canvas.calls;
  }

  // Writes the settings as the exit does and starts the program anew, with the
  // settings file as `settings` says when it is given.
  void Restart(const std::optional<std::string>& settings = std::nullopt) {
    // Leaving the car unsaved, whatever a dialog wrote into it.
    messages->answers.assign(8, platform::Answer::No);
    window->close();
    messages->answers.clear();
    window.reset();
    platform::ResetProgramState();
    // What the program installs at its start.
    InstallSolver();
    InstallSolvedVehicleDrawing();
    InstallSpecialDisplayPanels();
    if (settings) WriteWholeFile(SettingsFile(), *settings);
    window = StartWindow();
  }

  std::unique_ptr<TMainForm> window;
};

// The newer dialog's pages, each with the Options item that shows it.
const char* const kPages[] = {"OptionsFiles",        "OptionsValues",       "OptionsSolidModel", "OptionsSketch",
                              "OptionsScreenLayout", "OptionsExplanations", "OptionsIters",      "OptionsColors",
                              "OptionsForces",       "OptionsTutorials",    "OptionsEyeCandy",   "OptionsOldParts"};

// Each way of using a dialog: a name, the menu command that opens it, and what the user
// does in it before leaving it.
struct tUse {
  const char* name;
  const char* command;
  std::function<void(QDialog&)> change;
};

void ChangeEveryPage(QDialog& dialog) {
  Click(dialog, "DefaultButton");
  for (const char* page : kPages) {
    Child<QAction>(dialog, page).trigger();
    ChangeEveryControl(dialog, kFrame);
  }
}

void RecallEveryCombination(QDialog& dialog) {
  for (const char* item : {"ComboDefault", "ComboCurrent", "Combo1"}) Child<QAction>(dialog, item).trigger();
}

std::vector<tUse> Uses() {
  return {
      {"every page of the Geometry Control Dialog", "View3dGeoConDialog", ChangeEveryPage},
      {"a recalled combination", "View3dGeoConDialog", RecallEveryCombination},
      {"the defaults", "View3dGeoConDialog", [](QDialog& d) { Click(d, "DefaultButton"); }},
      {"the older dialog", "UtilityJunkDialog",
       [](QDialog& d) {
         Click(d, "DefaultButton");
         ChangeEveryControl(d, kFrame);
       }},
      {"the 3-D window's options", "AnalysisRender3D",
       [](QDialog& d) { ChangeEveryControl(Child<QWidget>(d, "DrawingOptionsPanel"), kFrame); }},
  };
}

}  // namespace

TEST_F(DialogsKeepTheirWord, CancelAndTheCloseBoxLeaveTheProgramAsTheDialogFoundIt) {
  // A combination of the user's and tables of his own, which no Default may touch.
  MainWindowSettings.GeoCombo[0] = "Wet|vCamber=0|SdispB=1|Sdisp1=6|Sdisp2=7|Layout=111";
  MainWindowSettings.GeoParms[0] = "Wet|Detail=3|Shading=0";
  TableLayouts.UserTables[4][2] = {.Item = 7, .Name = "Mine"};
  TableLayouts.UserTableTitles[4] = "My table";
  // The 3-D window draws only the solid model, which the file asks for.
  Program().Sketch = 3;
  ApplyDisplayOptions();
  MainWindowState.GeoFile(1).Geometry().Prime3D_Wanted = true;
  for (const tUse& use : Uses()) {
    for (const bool closeBox : {false, true}) {
      const tState before = Capture(*window);
      Drive(use.command, [&](QDialog& dialog) {
        use.change(dialog);
        if (closeBox) dialog.close();
        else Click(dialog, "CancelButton");
      });
      ExpectSame(before, Capture(*window), std::string(use.name) + (closeBox ? ", close box" : ", Cancel"));
    }
  }
}

TEST_F(DialogsKeepTheirWord, AcceptedChoicesAreInForceAfterTheNextStart) {
  Program().Sketch = 3;
  ApplyDisplayOptions();
  for (const tUse& use : Uses()) {
    Drive(use.command, [&](QDialog& dialog) {
      use.change(dialog);
      Click(dialog, "AcceptButton");
    });
    tState accepted = Capture(*window);
    const std::size_t said = messages->Messages().size();
    Restart();
    tState restarted = Capture(*window);
    // "d IC length / dRide" is said to be for this run only; the modulus of older
    // strings is the reader's, not a choice.
    restarted.Display.vIClen = accepted.Display.vIClen;
    restarted.Modulus = accepted.Modulus;
    ExpectSame(accepted, restarted, use.name);
    EXPECT_EQ(messages->Messages().size(), said) << use.name;
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    Program().Sketch = 3;
    ApplyDisplayOptions();
  }
}

TEST_F(DialogsKeepTheirWord, EveryAcceptedChoiceChangesThePicture) {
  struct tChoice {
    const char* name;
    std::function<void(QDialog&)> change;
  };
  const auto page = [](QDialog& d, const char* item) { Child<QAction>(d, item).trigger(); };
  const auto pick = [](QDialog& d, const char* combo, const char* text) {
    auto& list = Child<QComboBox>(d, combo);
    list.setCurrentText(text);
    emit list.textActivated(text);
  };
  const tChoice choices[] = {
      {"a file hidden", [&](QDialog& d) { page(d, "OptionsFiles"), Child<QCheckBox>(d, "GeoFile1CheckBox").click(); }},
      {"a file's colour",
       [&](QDialog& d) { page(d, "OptionsFiles"), emit Child<TPaintBox>(d, "File1PaintBox").Click(); }},
      {"a value shown",
       [&](QDialog& d) { page(d, "OptionsValues"), Child<QCheckBox>(d, "CasterValueCheckBox").click(); }},
      {"values hidden",
       [&](QDialog& d) { page(d, "OptionsValues"), Child<QCheckBox>(d, "ValueDisplayCheckBox").click(); }},
      {"a part unticked",
       [&](QDialog& d) { page(d, "OptionsOldParts"), Child<QCheckBox>(d, "UpperAarmPartCheckBox").click(); }},
      {"a part's colour",
       [&](QDialog& d) { page(d, "OptionsOldParts"), emit Child<TPaintBox>(d, "LowerAarmPartPaintBox").Click(); }},
      {"point labels",
       [&](QDialog& d) { page(d, "OptionsOldParts"), Child<QCheckBox>(d, "ShowPointIDCheckBox").click(); }},
      {"a part highlighted", [&](QDialog& d) { page(d, "OptionsOldParts"), pick(d, "HighlightComboBox", "Upper"); }},
      {"the kingpin axis",
       [&](QDialog& d) { page(d, "OptionsOldParts"), Child<QCheckBox>(d, "KingpinPartCheckBox").click(); }},
      {"white on black", [&](QDialog& d) { page(d, "OptionsColors"), Click(d, "WhiteOnBlackButton"); }},
      {"the 2-D sketch", [&](QDialog& d) { page(d, "OptionsSketch"), pick(d, "SketchComboBox", "2-D Sketch"); }},
      {"the screen layout",
       [&](QDialog& d) { page(d, "OptionsScreenLayout"), pick(d, "ScreenLayoutComboBox", "Two views"); }},
      {"the explanation of the roll centre",
       [&](QDialog& d) {
         page(d, "OptionsExplanations"), Child<TRadioGroup>(d, "ExamplesRadioGroup").SetItemIndex(5);
       }},
  };
  for (const tChoice& choice : choices) {
    // From the standard choices.
    Drive("View3dGeoConDialog", [&](QDialog& dialog) {
      Click(dialog, "DefaultButton");
      Click(dialog, "AcceptButton");
    });
    const std::vector<std::string> before = Picture();
    Drive("View3dGeoConDialog", [&](QDialog& dialog) {
      choice.change(dialog);
      Click(dialog, "AcceptButton");
    });
    EXPECT_NE(Picture(), before) << choice.name;
  }
}

TEST_F(DialogsKeepTheirWord, WhiteOnBlackDrawsNoLineInTheBackgroundsColour) {
  Drive("View3dGeoConDialog", [](QDialog& dialog) {
    Child<QAction>(dialog, "OptionsColors").trigger();
    Click(dialog, "WhiteOnBlackButton");
    Click(dialog, "AcceptButton");
  });
  Restart();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  EXPECT_EQ(Program().Fore, 0);
  EXPECT_EQ(Program().Back, 15);
  platform::RecordingCanvas canvas(window->PaintBox1->width(), window->PaintBox1->height());
  window->PaintBox1->OnPaint(canvas);
  const std::string background = " pen=" + platform::ToString(ColorOfNumber(Program().Back)) + "/";
  int lines = 0;
  std::vector<std::string> unseen;
  for (const std::string& call : canvas.calls) {
    if (call.rfind("LineTo", 0) != 0) continue;
    ++lines;
    if (call.find(background) != std::string::npos) unseen.push_back(call);
  }
  EXPECT_GT(lines, 100);
  EXPECT_THAT(unseen, IsEmpty());
}

TEST_F(DialogsKeepTheirWord, TheSketchOfTheRoofSaysNothingFromAPaintNowOrAtTheNextStart) {
  Drive("View3dGeoConDialog", [](QDialog& dialog) {
    Child<QAction>(dialog, "OptionsEyeCandy").trigger();
    auto& level = Child<QComboBox>(dialog, "EyeCandyComboBox");
    level.setCurrentText("2-D Sketch");
    emit level.textActivated("2-D Sketch");
    Child<QAction>(dialog, "OptionsSketch").trigger();
    auto& sketch = Child<QComboBox>(dialog, "SketchComboBox");
    sketch.setCurrentText("2-D Sketch");
    emit sketch.textActivated("2-D Sketch");
    Click(dialog, "AcceptButton");
  });
  ASSERT_EQ(Program().SketchOption_Roof, 2);
  for (int k = 0; k < 3; ++k) Picture();
  Restart();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  for (int k = 0; k < 3; ++k) Picture();
  EXPECT_EQ(Program().SketchOption_Roof, 2);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST_F(DialogsKeepTheirWord, DamagedStoredChoicesStartAtTheirDefaultsSaidOnceAndAreWrittenSound) {
  Restart("[Constants]\nGeoComboC=|vCamber=0|Layout=19|HighWidth=9\nGeoParmsC=|Sketch=1|sRoof=1x\n"
          "GeoMoreC=|vShow=0|Fore=77|vScale=abc|SolidSide=1|IDpoint=ABC\n");
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string said = messages->Messages()[0];
  for (const char* item : {"Layout=", "HighWidth=", "sRoof=", "Fore=", "vScale="}) EXPECT_THAT(said, HasSubstr(item));
  EXPECT_EQ(Program().Layout, 13);
  EXPECT_EQ(Program().HighWidth, 5);
  EXPECT_EQ(Program().Fore, 15);
  EXPECT_EQ(Program().vCamber, 0);
  EXPECT_FALSE(Program().vShow);
  EXPECT_EQ(Program().SolidSide, 1);
  EXPECT_EQ(Program().IDpoint, "ABC");
  // No paint says it again; the exit writes the strings sound.
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Picture();
  EXPECT_EQ(messages->Messages().size(), 1u);
  Restart();
  EXPECT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(Program().Layout, 13);
  EXPECT_EQ(Program().IDpoint, "ABC");
}

TEST_F(DialogsKeepTheirWord, EveryHelpTopicTheDialogsNameIsInTheHelpFile) {
  std::set<int> topics;
  const auto previous = TDialogForm::InstallHelpHandler([&](int topic) { topics.insert(topic); });
  Drive("View3dGeoConDialog", [&](QDialog& dialog) {
    for (const QAction* item : dialog.findChildren<QAction*>())
      if (const int topic = item->property(TDialogForm::kHelpContextProperty).toInt(); topic > 0) topics.insert(topic);
    for (const char* page : kPages) {
      Child<QAction>(dialog, page).trigger();
      Click(dialog, "HelpButton");
      for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->objectName().endsWith("HelpButton") && button->objectName() != "ExamplesHelpButton")
          button->click();
    }
    Child<QAction>(dialog, "OptionsMisc").trigger();
    Click(dialog, "HelpButton");
    Click(dialog, "CancelButton");
  });
  TDialogForm::InstallHelpHandler(previous);
  for (int definition = 0; definition <= 21; ++definition)
    if (const auto topic = ExampleHelpContext(definition)) topics.insert(*topic);
  topics.insert(TGeo2valueForm().HelpContext);
  EXPECT_GE(topics.size(), 33u);
  for (int topic : topics)
    EXPECT_EQ(ReadHelpTopic(ZARIRIZ_HELP_FILE, std::to_string(topic)).Status, tHelpStatus::Found) << topic;
}
