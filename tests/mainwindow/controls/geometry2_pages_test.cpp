// The geometry control dialog's parts, sketch, layout, iteration, colour, solid-model,
// eye-candy and explanation pages driven from the main window as a user drives them:
// a choice reaches the display options and their option strings, and what the main
// window draws and computes afterwards.

#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/color_of_number.h"
#include "core/data_array.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "geometry/display_option_strings.h"
#include "geometry/geometry_record.h"
#include "geometry/sketch_parameters.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/state/program_settings.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/display_panel_routing.h"
#include "views/sketch_settings.h"

using namespace testing_support;
using platform::Answer;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using R = TGeoDisplayOptionsRecord;

// The display options the main window works from. The scripts read Working() while the dialog is
// open and Program() once Open() has returned, so a test can tell a choice just made in the form
// from one that was accepted.
R& Program() { return DisplayOptions.GeoDisplayOptions; }
R& Working() { return ControlDialogState.Working.Display; }
// The option strings are kept in arrays counted from zero while the combination number counts from
// one, hence the subtraction. Both helpers return references, so every call sees the string as it
// stands after the last Accept.
const std::string& CurrentCombo() { return MainWindowSettings.GeoCombo[kCurrentCombination - 1]; }
const std::string& CurrentParms() { return MainWindowSettings.GeoParms[kCurrentCombination - 1]; }

// Answers every colour choice with one colour and records what it was offered.
class ScopedPalette {
 public:
  // InstallSmallDialogHooks hands back the hooks it replaces. Installing an empty set first is how
  // the current ones are obtained; they are then put back with Palette alone exchanged, so the
  // other small dialogs behave as before.
  explicit ScopedPalette(int answer) {
    previous_ = InstallSmallDialogHooks({});
    tSmallDialogHooks hooks = previous_;
    // The hook holds `this`, so the object must stay where it was built for as long as the hook is
    // installed. The destructor ends that by restoring the earlier hooks, which also means nested
    // palettes have to go out of scope in reverse order.
    hooks.Palette = [this, answer](int color, int back, bool extended) {
      offered.push_back({color, back, extended});
      return answer;
    };
    InstallSmallDialogHooks(hooks);
  }
  ~ScopedPalette() { InstallSmallDialogHooks(previous_); }
  struct tOffer {
    int color, back;
    bool extended;
  };
  // One entry per palette opened, in the order of the clicks. Tests use the length to show that
  // nothing else opened a palette, and `extended` to tell which of the two palettes was asked for.
  std::vector<tOffer> offered;

 private:
  tSmallDialogHooks previous_;
};

class ControlDialogPages : public MainWindowTest {
 protected:
  // Opens the dialog from the View menu; `script` drives it and `nested` any form it opens.
  void Open(const std::function<void(TGeometry2controlForm&)>& script,
            const std::function<void(QDialog&)>& nested = {}) {
    // The script is called for every dialog that opens while the command runs, so the type decides
    // who drives it: the control form goes to `script`, anything else to `nested`. With no
    // `nested` given, another dialog is left undriven.
    ScopedFormScript forms([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TGeometry2controlForm*>(&dialog))
        script(*form);
      else if (nested)
        nested(dialog);
    });
    // The forms script must be in place before the command runs, because the dialog opens inside
    // this call. When it returns the dialog has been handled, and the caller can check what was
    // kept.
    Run(*window, "View3dGeoConDialog");
  }
  void OpenCar() { RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem")); }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(1).Geometry(); }

  std::unique_ptr<TMainForm> window = StartWindow();
};

void Page(TGeometry2controlForm& form, const char* item) { Child<QAction>(form, item).trigger(); }
QCheckBox& Box(QObject& form, const char* name) { return Child<QCheckBox>(form, name); }
QComboBox& Combo(QObject& form, const char* name) { return Child<QComboBox>(form, name); }

// Chooses a list's item, or types the text into a list that takes typing.
void Choose(QObject& form, const char* name, const QString& text) {
  // Qt emits textActivated for a user's choice but not for setCurrentIndex, so the plain list
  // needs the signal sent by hand or the form's handler would not run. An editable list reports
  // setEditText by itself. A text that a plain list lacks gives index -1, which clears the
  // selection.
  QComboBox& combo = Combo(form, name);
  if (combo.isEditable()) {
    combo.setEditText(text);
  } else {
    combo.setCurrentIndex(combo.findText(text));
    emit combo.textActivated(text);
  }
}

// The background behind the typed text, by which the form shows a refused entry (red) or an
// accepted one (white). It works for editable lists alone: lineEdit() is null for the others.
QColor Face(QComboBox& combo) { return combo.lineEdit()->palette().color(QPalette::Base); }

// The pen colours of every line the main paint box draws.
std::vector<std::string> DrawnPens() {
  // Paints the whole main picture on a canvas that records calls as text, then cuts each LineTo
  // record down to the part from "pen=" on. A record without that mark would make substr throw, so
  // the helper relies on the canvas writing the pen into every line.
  platform::RecordingCanvas canvas(800, 500);
  DrawMainPicture(canvas);
  std::vector<std::string> pens;
  for (const std::string& call : canvas.CallsOf("LineTo")) pens.push_back(call.substr(call.find("pen=")));
  return pens;
}

// Turns the colour number into the text the recording canvas writes and compares it as a prefix,
// since whatever follows the colour in the record is still there.
bool Drawn(const std::vector<std::string>& pens, int colourNumber) {
  const std::string pen = "pen=" + platform::ToString(ColorOfNumber(colourNumber));
  return std::any_of(pens.begin(), pens.end(), [&](const std::string& p) { return p.starts_with(pen); });
}

// Creates the folder when it is absent, as QImage::save does not, and reports a picture that could
// not be written as a test failure. A later run overwrites the picture of the same name.
void Screenshot(TGeometry2controlForm& form, const std::string& name) {
  const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
  QDir().mkpath(folder);
  EXPECT_TRUE(form.grab().toImage().save(folder + "/geometry_control_" + QString::fromStdString(name) + ".png"));
}

}  // namespace

TEST_F(ControlDialogPages, OldPartsSwitchPartsAndTheHighlightedLine) {
  // Set before the dialog opens, so the spring box starts checked. Unchecking it then has a
  // visible effect: the level goes from 3 to 0.
  Program().SketchOption_Spring = 3;
  ScopedPalette palette(9);
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsOldParts");
    EXPECT_TRUE(Box(form, "SpringPartCheckBox").isChecked());
    Box(form, "SpringPartCheckBox").click();
    EXPECT_EQ(Working().SketchOption_Spring, 0);
    // The rack is the steering part: unchecking one unchecks the other at the next refresh.
    Box(form, "SteerPartCheckBox").click();
    Page(form, "OptionsOldParts");
    EXPECT_FALSE(Box(form, "SteerRackPartCheckBox").isChecked());
    // Colours of the old parts come from the basic palette.
    Child<TPaintBox>(form, "ShockPartPaintBox").Click();
    // Guards the index used next. A failed ASSERT returns from the script lambda alone, not from
    // the test around it.
    ASSERT_EQ(palette.offered.size(), 1u);
    EXPECT_FALSE(palette.offered[0].extended);
    EXPECT_EQ(Working().SketchColor_Shock, 9);

    // One list sets both style and width: "Dash-Dot-Dot" gives style 4 with width 1, "4-wide"
    // gives style 0 with width 4.
    Choose(form, "HighStyleComboBox", "Dash-Dot-Dot");
    EXPECT_EQ(Child<QLabel>(form, "HighStyleLabel").text(), "Style is 4");
    EXPECT_EQ(Child<QLineEdit>(form, "HighlightWidthEdit").text(), "1");
    Choose(form, "HighStyleComboBox", "4-wide");
    EXPECT_EQ(Child<QLabel>(form, "HighStyleLabel").text(), "Style is 0");
    EXPECT_EQ(Child<QLineEdit>(form, "HighlightWidthEdit").text(), "4");
    Choose(form, "HighStyleComboBox", "Wavy");
    EXPECT_EQ(Face(Combo(form, "HighStyleComboBox")), QColor(Qt::red));
    // A width that is no number, or that no option string keeps, changes nothing.
    for (const char* width : {"x", "9"}) {
      Type(form, "HighlightWidthEdit", width);
      EXPECT_EQ(Child<TNumberEdit>(form, "HighlightWidthEdit").Background(), QColor(Qt::red)) << width;
      EXPECT_EQ(Working().HighWidth, 4) << width;
    }
    Choose(form, "HighlightComboBox", "Ackermann");
    // "Color by File" is one choice on two pages.
    Box(form, "ColorByFileCheckBox").click();
    // The twin box belongs to another page and is read without going there, so the two must be
    // kept in step at the click itself and not at the next page change.
    EXPECT_TRUE(form.FileColorByFileCheckBox->isChecked());
    Screenshot(form, "OldParts_changed");
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(Program().SketchOption_Spring, 0);
  EXPECT_EQ(Program().SketchOption_Steering, 0);
  // The stored name has one "n" although the list offers "Ackermann". Option strings carry the
  // stored spelling, so the two must not be mixed up.
  EXPECT_EQ(Program().Highlight, "Ackerman");
  EXPECT_EQ(Program().HighWidth, 4);
  EXPECT_TRUE(Program().pByFile);
  // A part's string holds its level and its colour together. The hidden spring is written as level
  // 0 with colour 4, so its colour outlives being switched off; the shock keeps level 3 and takes
  // the palette's 9.
  EXPECT_THAT(CurrentParms(), HasSubstr("|sSpring=" + EncodeSketchColor(0, 4) + "|"));
  EXPECT_THAT(CurrentParms(), HasSubstr("|sShock=" + EncodeSketchColor(3, 9) + "|"));
  // Width 4 and style 0 are those of "4-wide": neither "Wavy" nor the refused widths "x" and "9"
  // left a trace.
  EXPECT_THAT(CurrentCombo(), HasSubstr("|Highlight=Ackerman|HighWidth=4|HighStyle=0|"));

  // The Standard package shows the centres but hides the upright and the tangent centre.
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsOldParts");
    Choose(form, "PartsComboBox", "Standard");
    EXPECT_TRUE(Box(form, "InsCenPartCheckBox").isChecked());
    EXPECT_TRUE(Box(form, "RollCenPartCheckBox").isChecked());
    EXPECT_FALSE(Box(form, "UprightPartCheckBox").isChecked());
    EXPECT_FALSE(Box(form, "TanCenPartCheckBox").isChecked());
    EXPECT_TRUE(Box(form, "SpringPartCheckBox").isChecked());
    Click(form, "CancelButton");
  });
  // The package had checked the spring box in the form, so a level still at 0 shows that Cancel
  // dropped the working copy.
  EXPECT_EQ(Program().SketchOption_Spring, 0);
}

TEST_F(ControlDialogPages, SketchStylesChosenHereAreWhatTheMainWindowDraws) {
  OpenCar();
  ASSERT_EQ(Program().Sketch, 0);
  // A colour the picture does not use before: the spring's, chosen below.
  constexpr int kFuchsia = 13;
  // Without this check the last expectation could pass on a picture that had used the colour all
  // along.
  ASSERT_FALSE(Drawn(DrawnPens(), kFuchsia));
  ScopedPalette palette(kFuchsia);
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsSketch");
    EXPECT_FALSE(Child<QWidget>(form, "DoSketchPanel").isEnabled());
    // The overall level gates the panel: it is disabled at level 0 and opens as soon as a style is
    // chosen.
    Choose(form, "SketchComboBox", "2-D Sketch");
    EXPECT_TRUE(Child<QWidget>(form, "DoSketchPanel").isEnabled());
    // Every row takes the overall style, the rim's own option with them.
    for (int R::*option : {&R::SketchOption_Chassis, &R::SketchOption_Roof, &R::SketchOption_Helmet,
                           &R::SketchOption_Ground, &R::SketchOption_Tire, &R::RimSketch, &R::SketchOption_Upright,
                           &R::SketchOption_Spring, &R::SketchOption_Shock, &R::SketchOption_Bar,
                           &R::SketchOption_Plunge, &R::SketchOption_DragLink, &R::SketchOption_Clear})
      EXPECT_EQ(Working().*option, 2);
    EXPECT_EQ(Combo(form, "ShockSketchComboBox").currentText(), "2-D sketch");
    EXPECT_FALSE(form.SolidModelChanged);
    // "None" switches the rows off and keeps their styles.
    Choose(form, "SketchComboBox", "None");
    EXPECT_FALSE(Combo(form, "ShockSketchComboBox").isEnabled());
    EXPECT_EQ(Working().SketchOption_Shock, 2);
    Choose(form, "SketchComboBox", "2-D Sketch");
    // An exception made after the overall style, so it must come later in the script: choosing the
    // overall style again would set the roof back to 2. It reaches the option string below as
    // level 0.
    Choose(form, "RoofSketchComboBox", "No sketch");
    // Typing "3" asks for the solid model.
    Choose(form, "HelmetSketchComboBox", "3");
    EXPECT_EQ(Working().SketchOption_Helmet, 3);
    EXPECT_TRUE(form.SolidModelChanged);
    Child<TPaintBox>(form, "SpringSketchPaintBox").Click();
    Choose(form, "CarTypeComboBox", "4 US Stock Car");
    Screenshot(form, "Sketch_changed");
    Click(form, "AcceptButton");
  });
  // The one offer came from clicking the spring's paint box; choosing styles and the car type
  // opens no palette.
  EXPECT_EQ(palette.offered.size(), 1u);
  EXPECT_EQ(Program().Sketch, 2);
  EXPECT_EQ(Program().Vehicle, 4);
  EXPECT_THAT(CurrentParms(), StartsWith("|Sketch=2|Vehicle=4|"));
  EXPECT_THAT(CurrentParms(), HasSubstr("|sSpring=" + EncodeSketchColor(2, kFuchsia) + "|"));
  EXPECT_THAT(CurrentParms(), HasSubstr("|sRoof=" + EncodeSketchColor(0, 9) + "|"));
  // The file takes the sketch system, and the main window draws the sketch in its colours.
  EXPECT_TRUE(Car().Want_Sketch);
  EXPECT_EQ(Car().Sketch_Vehicle, 4);
  EXPECT_EQ(SketchSettings.Mode, 2);
  EXPECT_EQ(SketchSettings.Spring.Level, 2);
  EXPECT_TRUE(Drawn(DrawnPens(), kFuchsia));
}

TEST_F(ControlDialogPages, TheSpecialDisplaysChosenHereAreDrawnBesideTheViews) {
  InstallSpecialDisplayPanels();
  OpenCar();
  ASSERT_FALSE(MainWindowState.SpecialDisplaysOn);
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsScreenLayout");
    EXPECT_FALSE(Box(form, "SpecialDisplayCheckBox").isChecked());
    // Choosing a display switches the special displays on by itself; the box was unchecked a line
    // earlier and nobody clicked it.
    Choose(form, "SpecialDisplay2ComboBox", "Camber");
    EXPECT_TRUE(Box(form, "SpecialDisplayCheckBox").isChecked());
    EXPECT_TRUE(form.SpecialDisplayChanged);
    Choose(form, "SpecialDisplay2ComboBox", "None");
    Choose(form, "SpecialDisplay1ComboBox", "Caster");
    Click(form, "AcceptButton");
  });
  EXPECT_TRUE(Program().SdispB);
  EXPECT_TRUE(MainWindowState.SpecialDisplaysOn);
  // The second slot was set to Camber and taken back to None, so just the first slot is filled,
  // with 2 for Caster.
  EXPECT_EQ(MainWindowState.Redraw.SpecialDisplay, (std::array<std::int32_t, 3>{2, 0, 0}));
  EXPECT_TRUE(window->ControlWidget("MapPaintBox")->isVisible());
  platform::RecordingCanvas box(200, 150);
  DrawSpecialDisplayBox(1, box);
  EXPECT_FALSE(box.Texts().empty());
  // The menu's switch stands until the dialog changes the displays.
  MainWindowState.SpecialDisplaysOn = false;
  Open([](TGeometry2controlForm& form) {
    EXPECT_FALSE(Box(form, "SpecialDisplayCheckBox").isChecked());
    Click(form, "AcceptButton");
  });
  EXPECT_FALSE(MainWindowState.SpecialDisplaysOn);
  // The switch is written as off but the chosen display stays recorded, so switching on later can
  // bring Caster back.
  EXPECT_THAT(CurrentCombo(), HasSubstr("|SdispB=0|Sdisp1=2|"));
}

TEST_F(ControlDialogPages, LayoutMarksAndTheTracedPointGoToTheMainWindow) {
  OpenCar();
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsScreenLayout");
    Choose(form, "ScreenLayoutComboBox", "Perspective");
    EXPECT_EQ(Child<QLabel>(form, "ScreenLayoutNumberLabel").text(), "114");
    // A code the list does not offer shows only as a number.
    Type(form, "ScreenLayoutEdit", "104");
    Leave(form, "ScreenLayoutEdit");
    EXPECT_EQ(Combo(form, "ScreenLayoutComboBox").currentText(), "Perspective");
    EXPECT_EQ(Child<QLabel>(form, "ScreenLayoutNumberLabel").text(), "104");
    // A code that lays out no box would leave the main window blank: it is refused.
    Type(form, "ScreenLayoutEdit", "200");
    EXPECT_EQ(Child<TNumberEdit>(form, "ScreenLayoutEdit").Background(), QColor(Qt::red));
    EXPECT_EQ(Child<QLabel>(form, "ScreenLayoutNumberLabel").text(), "104");
    // Returns to a code that lays out boxes, so the layout accepted below is 114 and not the 104
    // that was held when 200 was refused.
    Type(form, "ScreenLayoutEdit", "114");
    Choose(form, "TraceRCcomboBox", "7 maximum");
    Child<TRadioGroup>(form, "FrameOfReferenceRadioGroup").SetItemIndex(1);
    Choose(form, "DudiInsCenComboBox", "SVSA Right");
    Choose(form, "TracePointComboBox", "12x");
    EXPECT_EQ(Face(Combo(form, "TracePointComboBox")), QColor(Qt::red));
    QComboBox& points = Combo(form, "TracePointComboBox");
    // Takes the item's text by position, so the test does not depend on how the list words point
    // 10. A valid entry also has to clear the red left by "12x".
    Choose(form, "TracePointComboBox", points.itemText(10));
    EXPECT_EQ(Face(points), QColor(Qt::white));
    EXPECT_THAT(Child<QLabel>(form, "TracePointNameLabel").text().toStdString(), StartsWith("Hub center"));
    Screenshot(form, "ScreenLayout_changed");
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(Program().Layout, 114);
  EXPECT_EQ(Program().RCwide, 7);
  EXPECT_TRUE(Program().Frame);
  EXPECT_THAT(CurrentCombo(), HasSubstr("|Layout=114|Frame=1|RCwide=7|"));
  EXPECT_EQ(MainWindowState.TraceKind, 3);
  EXPECT_EQ(MainWindowState.TracedPoint, 10);
  // The traced point must reach the file too: the list at index 2 is switched on and selects the
  // same number, 10, as the main window.
  EXPECT_TRUE(Car().ModelPointLists[2].On);
  EXPECT_EQ(Car().ModelPointLists[2].Selector, 10);
  // Opening and closing the dialog without another choice keeps the trace.
  Open([](TGeometry2controlForm& form) {
    EXPECT_EQ(Combo(form, "TracePointComboBox").currentIndex(), 10);
    Click(form, "CancelButton");
  });
  EXPECT_EQ(MainWindowState.TracedPoint, 10);
  EXPECT_TRUE(Car().ModelPointLists[2].On);
}

TEST_F(ControlDialogPages, TheSweepsChosenHereAreTheOnesTheIterationCommandRuns) {
  OpenCar();
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsIters");
    Box(form, "RideCheckBox").setChecked(true);
    Type(form, "RideStartEdit", "0");
    Type(form, "RideFinishEdit", "1");
    Type(form, "RideDeltaEdit", "0.5");
    Box(form, "SteerCheckBox").setChecked(true);
    Type(form, "SteerStartEdit", "0");
    Type(form, "SteerFinishEdit", "2");
    Type(form, "SteerDeltaEdit", "1");
    Type(form, "RollDeltaEdit", "0.0005");
    Type(form, "RollStartEdit", "1..5");
    EXPECT_EQ(Child<TNumberEdit>(form, "RollStartEdit").Background(), QColor(Qt::red));
    EXPECT_EQ(Child<QLabel>(form, "RideCountLabel").text(), "3 Ride iterations");
    EXPECT_EQ(Child<QLabel>(form, "RollCountLabel").text(), "Roll iterations N/A");
    // Ride goes 0, 0.5, 1 and steer 0, 1, 2: three positions each, 3 * 3 = 9 together. Roll is
    // unchecked, so its unreadable start turns red but does not enter the count.
    EXPECT_EQ(Child<QLabel>(form, "ResultLabel").text(), "Ride and Steer iteration with 9 iterations.");
    Screenshot(form, "Iterations_changed");
    Click(form, "AcceptButton");
  });
  auto& st = MainWindowState;
  EXPECT_EQ(st.Iteration.Mode, 8);
  // The sweep's third element is the step, here the 0.5 typed as the ride delta.
  EXPECT_EQ(st.Iteration.Ride[2], 0.5);
  // Compute > Iterations: ride outside, steer inside, then back to the keyboard position.
  st.Compute.PreviousCompute = st.Compute.CurrentCompute;
  st.Compute.CurrentCompute = -1;
  GEOiterateCompute(false, *window);
  ASSERT_EQ(Car().tResults->GetNumberPoints(), 9);
  // The buffer gets its full length before GetVector fills it; the ride position is read from its
  // first element.
  std::vector<double> vector(static_cast<std::size_t>(Car().tResults->GetVectorLength()));
  for (int k = 0; k < 9; ++k) {
    ASSERT_TRUE(Car().tResults->GetVector(k, vector));
    // Integer division groups the points by ride: k = 0 to 2 gives 0, k = 3 to 5 gives 0.5, k = 6
    // to 8 gives 1. Steer runs through its three values inside each group.
    EXPECT_NEAR(vector[0], 0.5 * (k / 3), 1e-9) << k;
  }
  EXPECT_EQ(Car().Current_Ride, 0.0);

  // Cancel leaves the mode with the sweeps it was counted from.
  const int mode = st.Iteration.Mode;
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsIters");
    Box(form, "RollCheckBox").setChecked(true);
    Click(form, "CancelButton");
  });
  EXPECT_EQ(st.Iteration.Mode, mode);
  EXPECT_FALSE(st.Iteration.RollActive);
  // All three axes cannot be swept: the iteration command refuses.
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsIters");
    // Ride and steer are still active from the first Accept, so checking roll makes three axes.
    // Accept is not refused: it stores the choice with mode -1, and the command is what turns it
    // down.
    Box(form, "RollCheckBox").setChecked(true);
    EXPECT_EQ(Child<QLabel>(form, "ResultLabel").text(), "Can NOT do Ride, Roll and Steer iteration.");
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(st.Iteration.Mode, -1);
  EXPECT_TRUE(st.Iteration.RollActive);
  st.Compute.CurrentCompute = -1;
  GEOiterateCompute(false, *window);
  EXPECT_THAT(messages->Messages(), Contains(HasSubstr("You must specify an Iteration before using this command.")));
}

TEST_F(ControlDialogPages, ColoursAndTheFontOfTheDrawings) {
  ScopedPalette palette(4);
  std::vector<std::string> fonts;
  // Answers to the two questions about a font other than Terminal, in order: the first choice is
  // declined, the second taken. Swapping them would set FontChanged at the first click.
  messages->answers = {Answer::No, Answer::Yes};
  Open(
      [&](TGeometry2controlForm& form) {
        Page(form, "OptionsColors");
        Click(form, "WhiteOnBlackButton");
        EXPECT_EQ(Working().Fore, 0);
        EXPECT_EQ(Working().Back, 15);
        // The foreground becomes 4, the palette's answer, while the background stays at the 15 set
        // by the button before.
        Click(form, "BoldButton");
        EXPECT_EQ(Working().Fore, 4);
        EXPECT_TRUE(Child<QWidget>(form, "FontPanel").isVisible());
        Click(form, "FontButton");  // declined: not the Terminal font
        EXPECT_FALSE(form.FontChanged);
        Click(form, "FontButton");
        EXPECT_TRUE(form.FontChanged);
        // The font sample stands on the Screen Layout page too.
        Page(form, "OptionsScreenLayout");
        EXPECT_TRUE(Child<QWidget>(form, "FontPanel").isVisible());
        Screenshot(form, "ScreenLayout_font");
        Click(form, "AcceptButton");
      },
      [&](QDialog& dialog) {
        // Runs once per click on the font button. The cast to a reference throws if some other
        // dialog appears. The family is read back from the chooser after setting the font, so the
        // test compares with what the chooser really holds on the machine at hand.
        auto& chooser = dynamic_cast<QFontDialog&>(dialog);
        QFont font = chooser.currentFont();
        font.setPointSize(12);
        chooser.setCurrentFont(font);
        fonts.push_back(chooser.currentFont().family().toStdString());
        dialog.accept();
      });
  // Both choosers were accepted, the declined one included, so there are two families; the checks
  // below index into both lists. The drawing must end with the second.
  ASSERT_EQ(fonts.size(), 2u);
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[0], StartsWith("The new font \"" + fonts[0] + "\" is not \"Terminal\".\n"));
  EXPECT_EQ(Program().Back, 15);
  EXPECT_EQ(Program().Fore, 4);
  EXPECT_THAT(CurrentParms(), HasSubstr("|Back=15|"));
  EXPECT_EQ(window->PaintBox1->CanvasFont.name, fonts[1]);
  EXPECT_EQ(window->PaintBox1->CanvasFont.size, 12);
}

TEST_F(ControlDialogPages, SolidModelSizesStylesAndRenderingSwitches) {
  OpenCar();
  ScopedPalette palette(25);
  Open([&](TGeometry2controlForm& form) {
    Page(form, "OptionsSolidModel");
    // Size number 12 is the spring's. The same size sits at SKP[3][1] in the file, as the check
    // after Accept shows.
    EXPECT_EQ(Child<TNumberEdit>(form, "SolidModelSpringEdit").Value(), SolidModelSize(Car().SKP, 12));
    Choose(form, "SolidModelComboBox", "2-D Sketch");
    EXPECT_EQ(Working().Sketch, 2);
    EXPECT_EQ(Working().SkPrime, 2);
    for (int R::*option : {&R::SketchOption_Tubes, &R::SketchOption_StrWhl, &R::SketchOption_UppMunt,
                           &R::SketchOption_Rearaxle, &R::SketchOption_Links})
      EXPECT_EQ(Working().*option, 2);
    EXPECT_FALSE(form.SolidModelChanged);
    // The steering rack is drawn from its size as it stands.
    Type(form, "SolidModelSteeringEdit", "0.4");
    EXPECT_FALSE(form.SolidModelChanged);
    Type(form, "SolidModelSpringEdit", "1.5");
    Leave(form, "SolidModelSpringEdit");
    EXPECT_TRUE(form.SolidModelChanged);
    // Leaving the spring box also tells the preview which size was edited last.
    EXPECT_EQ(form.Preview.MasterEditPick, 8);
    // Sizes that are no numbers or no dimensions turn their box red and change nothing.
    for (const char* size : {"1.5x", "-2", "nan"}) {
      Type(form, "SolidModelSpringEdit", size);
      EXPECT_EQ(Child<TNumberEdit>(form, "SolidModelSpringEdit").Background(), QColor(Qt::red)) << size;
      EXPECT_EQ(SolidModelSize(ControlDialogState.SolidModelSizes, 12), 1.5) << size;
    }
    Type(form, "SolidModelSpringEdit", "1.5");  // mended: Accept waits while a box is red
    // Solid-model colours come from the extended palette.
    Child<TPaintBox>(form, "SolidModelTire3PaintBox").Click();
    EXPECT_TRUE(palette.offered.at(0).extended);
    // The third tire box sets the hub's colour, so the paint box and the option go by different
    // names.
    EXPECT_EQ(Working().SketchColor_Hub, 25);
    // Naming a part to highlight also checks the highlight box. The second list fills
    // SolidHighlightName[1], as the array counts from zero.
    Choose(form, "SolidModelHighlightNam2ComboBox", "TireLeft");
    EXPECT_TRUE(Box(form, "SolidModelHighlightCheckBox").isChecked());
    Box(form, "SolidModelPerspectiveCheckBox").click();
    Child<TRadioGroup>(form, "SolidModelSideRadioGroup").SetItemIndex(2);
    Screenshot(form, "SolidModel_changed");
    Click(form, "AcceptButton");
  });
  // Accepted, the sizes reach the file, which is then changed and computed again.
  EXPECT_EQ(Car().SKP[3][1], 1.5);
  EXPECT_EQ(Car().SKP[2][1], 0.4);
  EXPECT_TRUE(Car().GeometryChanged);
  EXPECT_TRUE(Program().Perspec);
  EXPECT_EQ(Program().SolidSide, 2);
  EXPECT_EQ(Program().SolidHighlightName[1], "TireLeft");
  EXPECT_THAT(CurrentParms(), HasSubstr("|SkPrime=2|"));
  EXPECT_THAT(CurrentParms(), HasSubstr("|Perspec=1|"));

  // The defaults of a stock car in metric units; Cancel takes the rendering switches back.
  ProgramOptions.MetricSetting = true;
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsSolidModel");
    Choose(form, "SolidModelCarTypeComboBox", "4 US Stock Car");
    Click(form, "SolidModelInitializeButton");
    EXPECT_EQ(Child<TNumberEdit>(form, "SolidModelTireEdit").Value(), 350.0);
    EXPECT_EQ(Child<QLineEdit>(form, "SolidModelSteerWhlEdit").text(), " 300.000");
    EXPECT_TRUE(form.SolidModelChanged);
    Box(form, "SolidModelPerspectiveCheckBox").click();
    // The rendering switches act on the main window's options at once, while the dialog is still
    // open. Cancel therefore has to put the old value back, whereas the sizes merely stay out of
    // the file.
    EXPECT_FALSE(Program().Perspec);
    Click(form, "CancelButton");
  });
  EXPECT_TRUE(Program().Perspec);
  EXPECT_EQ(Car().SKP[1][1], SolidModelSize(Car().SKP, 0));
  // The 350 shown in the form did not reach the file when the dialog was cancelled.
  EXPECT_NE(Car().SKP[1][1], 350.0);
}

TEST_F(ControlDialogPages, TheEyeCandyPageFollowsALevelOfItsOwn) {
  // The two levels are set apart on purpose: with 2 and 3 the rows must follow 2, which tells the
  // lower level from the eye candy's own.
  Program().Sketch = 2;
  Program().SkCandy = 3;
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsEyeCandy");
    // The level the rows follow is the lower of the two; the list shows the eye candy's.
    EXPECT_EQ(form.CandyLevel(), 2);
    EXPECT_EQ(Combo(form, "EyeCandyComboBox").currentText(), "3-D Solid Model");
    EXPECT_TRUE(Combo(form, "EyeCandyCageComboBox").isEnabled());
    Choose(form, "EyeCandyComboBox", "2-D Sketch");
    EXPECT_EQ(Working().SkCandy, 2);
    for (int R::*option :
         {&R::SketchOption_Roof, &R::SketchOption_Chassis, &R::SketchOption_Rollcage, &R::SketchOption_Helmet,
          &R::SketchOption_StrWhl, &R::SketchOption_Otires, &R::SketchOption_Ground})
      EXPECT_EQ(Working().*option, 2);
    // The cage size is the chassis tubes' of the Solid_Model page.
    Type(form, "EyeCandyCageEdit", "2.5");
    Box(form, "EyeCandyStripCheckBox").click();
    Page(form, "OptionsSolidModel");
    EXPECT_EQ(Child<TNumberEdit>(form, "SolidModelTubesEdit").Value(), 2.5);
    // The chassis is the one of the Old Parts page.
    Page(form, "OptionsOldParts");
    EXPECT_TRUE(Box(form, "ChassisPartCheckBox").isChecked());
    Page(form, "OptionsEyeCandy");
    Choose(form, "EyeCandyComboBox", "None");
    EXPECT_FALSE(Combo(form, "EyeCandyCageComboBox").isEnabled());
    // "None" disables the rows without clearing them; the cage keeps style 2 for when the level is
    // raised again.
    EXPECT_EQ(Working().SketchOption_Rollcage, 2);
    Screenshot(form, "EyeCandy_none");
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(Program().SkCandy, 0);
  EXPECT_TRUE(Program().StripPixels);
  // Accepting also copies the switch into the settings the drawing code reads.
  EXPECT_TRUE(SketchSettings.StripPixels);
  EXPECT_THAT(CurrentParms(), HasSubstr("|SkCandy=0|"));
}

TEST_F(ControlDialogPages, AnExampleShowsItsTopicAndItsExplanation) {
  OpenCar();
  Open([](TGeometry2controlForm& form) {
    Page(form, "OptionsExplanations");
    // One choice drives several pages: the explanation's text, the values shown and the
    // highlighted line. The script visits each page to see them.
    Child<TRadioGroup>(form, "ExamplesRadioGroup").SetItemIndex(5);  // "&Roll Center"
    EXPECT_EQ(form.DefinitionNumber, 5);
    EXPECT_FALSE(Child<QPlainTextEdit>(form, "DefinitionMemo").toPlainText().isEmpty());
    Page(form, "OptionsValues");
    EXPECT_TRUE(Box(form, "RollCenterValueCheckBox").isChecked());
    EXPECT_FALSE(Box(form, "ShockValueCheckBox").isChecked());
    Page(form, "OptionsOldParts");
    EXPECT_EQ(Combo(form, "HighlightComboBox").currentText(), "Roll");
    Page(form, "OptionsExplanations");
    // Example 20 has no help text, so the help button answers with a message naming its number.
    Child<TRadioGroup>(form, "ExamplesRadioGroup").SetItemIndex(20);
    Click(form, "ExamplesHelpButton");
    Screenshot(form, "Explanations_chosen");
    Click(form, "AcceptButton");
  });
  EXPECT_THAT(messages->Messages(), Contains("No Help yet for Definition=20"));
  // The roll-centre value and the "Roll" highlight set by example 5 are still in place after
  // moving on to example 20, and Accept keeps them.
  EXPECT_EQ(Program().vRC, 1);
  EXPECT_EQ(Program().Highlight, "Roll");
  // The main window shows the explanation chosen.
  EXPECT_FALSE(window->NotesMemo->toPlainText().isEmpty());
}
