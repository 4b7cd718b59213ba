// Help > Getting Started walked as a new user walks it: the program as it first starts (its
// forms installed, the sample cars and the help file beside it), the topic opened from the
// Help menu, and each step done as the topic says, key by key and click by click; at each
// step what the topic says of the program is checked against what the program then shows
// and does. And the Current status topic against the menus it speaks of.

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QMouseEvent>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/forms/help_screen_form.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/label_buddies.h"
#include "platform/recording_canvas.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/typing.h"

using namespace installed_dialogs;
using testing_support::ScopedFormScript;

namespace {

// Compares captions as a user reads them: the key mark goes first, then the outer blanks, then
// three trailing dots. The second trim drops a blank that stood before the dots, so "Save As ..."
// and "Save As..." both give "Save As". A caption without dots passes through unchanged.
std::string Plain(const QString& caption) {
  QString text = platform::WithoutKeyMark(caption).trimmed();
  if (text.endsWith("...")) text.chop(3);
  return text.trimmed().toStdString();
}

// The item of the menu bar that the captions name from the bar down ("View", "Rear view"),
// as a user reads them (without key marks and trailing dots, in any case); null when none.
QAction* ItemNamed(TMainForm& window, const std::vector<std::string>& captions) {
  // Holds the captions from the bar down to the current entry. The table has to list a parent
  // before its children: resizing to Level keeps just the ancestors. With {"View", "Screen
  // Layout", "3-D Views"} in hand, an entry of Level 1 cuts the path to {"View"} and then adds its
  // own caption.
  std::vector<std::string> path;
  for (const tMenuEntry& entry : MainMenuTable()) {
    // Separators are skipped before the path is touched, so they neither cut it nor add to it.
    if (IsSeparator(entry)) continue;
    path.resize(static_cast<std::size_t>(entry.Level));
    path.push_back(Plain(QString::fromUtf8(entry.Caption)));
    const auto same = [](const std::string& a, const std::string& b) {
      return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
    };
    // The sizes are compared first because std::equal takes no end for captions and would read
    // past it on a longer path. The first entry that matches wins.
    if (path.size() == captions.size() && std::equal(path.begin(), path.end(), captions.begin(), same))
      return window.Command(entry.Name);
  }
  return nullptr;
}

// The captions of the shown buttons and labels of the window's own area.
std::set<std::string> ShownCaptions(QWidget& area) {
  // A set, so a caption shown twice counts once; the order on screen is lost. The search goes
  // through all levels of children, and a control on a hidden page is left out because isVisible
  // also asks its parents.
  std::set<std::string> shown;
  for (QWidget* control : area.findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) shown.insert(Plain(button->text()));
    if (auto* label = qobject_cast<QLabel*>(control)) shown.insert(Plain(label->text()));
  }
  return shown;
}

// Runs the program in a temporary folder laid out like an installed one and gives the tests a
// user's means: open a topic, find an item by its captions, click, read a box. Says ties each step
// to the topic's wording, so a changed sentence in the help file fails here as a changed program
// does.
class GettingStarted : public ProgramWindowTest {
protected:
  // The files must be in place before a test calls StartMainWindow on this folder. Subfolders of
  // the samples are not copied, and a failed copy throws, which fails the test before its body
  // runs.
  GettingStarted() {
    // The program's folder as it is installed: the sample cars and the help file beside it.
    for (const auto& file : std::filesystem::directory_iterator(std::string(ZARIRIZ_SAMPLES_SOURCE)))
      if (file.is_regular_file()) std::filesystem::copy_file(file.path(), folder.Path() / file.path().filename());
    std::filesystem::copy_file(ZARIRIZ_PROGRAM_HELP_FILE, folder.Path() / "zaririz_help.txt");
  }
  // The topic as the Help menu's item shows it, its words in one line.
  std::string OpenTopic(TMainForm& window, const char* item) {
    // The script must exist before the item is triggered, since it reads the help form while that
    // form is open. If no TLstHelp shows, the result is an empty text and the checks on it fail.
    std::string text;
    ScopedFormScript read([&](QDialog& form) {
      if (auto* help = qobject_cast<TLstHelp*>(&form))
        for (const std::string& line : help->Lines()) text += line + " ";
    });
    window.Command(item)->trigger();
    // Lines were joined with a blank each; squeezing runs of blanks to one lets a sentence be
    // found even where the help file breaks or indents it. The words given to Says therefore need
    // single blanks.
    return std::regex_replace(text, std::regex(" +"), " ");
  }
  // The topic says these words.
  void Says(const std::string& topic, const std::string& words) {
    // The match is exact, capitals and punctuation included. A miss is reported and the test goes
    // on, so one run lists each sentence that differs.
    EXPECT_NE(topic.find(words), std::string::npos) << "the topic does not say: " << words;
  }
  // Checks that the item exists and can be picked, without picking it; the captions are joined
  // with " > " only for the failure text.
  void Names(TMainForm& window, const std::vector<std::string>& captions) {
    QAction* item = ItemNamed(window, captions);
    std::string path;
    for (const std::string& c : captions) path += (path.empty() ? "" : " > ") + c;
    EXPECT_TRUE(item) << "no menu item " << path;
    if (item) {
      EXPECT_TRUE(testing_support::MenuItemReachable(*item)) << path << " is grey";
    }
  }
  static bool NeedsSolve(TMainForm& window) {
    // Reads the colour from the panel's palette, not from the screen: pure red means that typed
    // values still wait for Compute.
    return window.ControlWidget("NeedSolvePanel")->palette().color(QPalette::Window) == QColor(Qt::red);
  }
  static TNumberEdit& Box(TMainForm& window, const char* name) {
    // The name has to be that of a TNumberEdit, since the result of the cast is used at once.
    return *qobject_cast<TNumberEdit*>(window.ControlWidget(name));
  }
  static void Click(TMainForm& window, const char* name) {
    testing_support::ClickWithTheMouse(*qobject_cast<QAbstractButton*>(window.ControlWidget(name)));
    // Lets events queued by the click run before the caller checks what it did.
    QApplication::processEvents();
  }
  // Files are numbered from 1, and one must be open. The car is looked up anew at each call, so a
  // check reads the state after the step just done.
  static const TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(1).Geometry(); }
};

// One long session: each step starts from what the step before left behind, such as the ride and
// roll in force, the graphs chosen or the edited point. Moving or dropping a step changes what
// later checks see.
TEST_F(GettingStarted, EachStepOfTheTopicDoesWhatItSaysOnTheStandardDemonstration) {
  auto window = StartMainWindow(folder.Path().string());
  window->resize(1280, 900);
  const std::string topic = OpenTopic(*window, "HelpStartMenu");
  ASSERT_TRUE(topic.find("Getting started") != std::string::npos) << topic;

  // 1. The start screen's buttons, a first start's five; Load Demo > Standard demo.
  Says(topic, "The start screen shows the buttons Load Demo, Load Package, Load Vantel car and Read Me; at the "
              "first starts the welcome text stands above them with a fifth button, \"Do not show welcome message "
              "again\"");
  std::set<std::string> buttons;
  // Only visible push buttons of the central area are gathered. Comparing whole sets then also
  // fails on a button the topic does not mention.
  for (QPushButton* button : window->centralWidget()->findChildren<QPushButton*>())
    if (button->isVisible()) buttons.insert(Plain(button->text()));
  EXPECT_EQ(buttons, (std::set<std::string>{"Load Demo", "Load Package", "Load Vantel car", "Read Me",
                                            "Do not show welcome message again"}));
  Says(topic, "Press Load Demo and choose Standard demo");
  // The item is fetched by its object name and triggered directly; the Load Demo button itself is
  // not pressed.
  QAction* standard = window->Command("DemoPopupSingle");
  EXPECT_EQ(Plain(standard->text()), "Standard demo");
  standard->trigger();
  QApplication::processEvents();
  Says(topic, "opens CoilDemo.gem");
  Says(topic, "with its motion path Demo1.PTH");
  // Ends the test if the demo did not open, because Car() and the steps below need file 1.
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(std::filesystem::path(MainWindowState.GeoFile(1).GetFileName()).filename(), "CoilDemo.gem");
  EXPECT_TRUE(MainWindowState.PathOpen);
  EXPECT_EQ(std::filesystem::path(MainWindowState.Path.GetPathFileName()).filename(), "Demo1.PTH");
  Says(topic, "Files > Open (Ctrl+O)");
  EXPECT_EQ(ItemNamed(*window, {"Files", "Open"})->shortcut(), QKeySequence("Ctrl+O"));

  // 2. The compute screen's controls.
  const std::set<std::string> shown = ShownCaptions(*window->centralWidget());
  // Each caption is checked on both sides: the topic must mention it and the compute screen must
  // show a button or label with exactly that caption.
  for (const char* caption : {"Ride", "Roll", "Steer", "Pitch", "Zero", "Next", "RC", "Animate", "Compute", "X", "Y",
                              "Z", "Geometry control", "Elevation", "Rotation", "Scale"}) {
    Says(topic, caption);
    EXPECT_TRUE(shown.contains(caption)) << "no " << caption << " on the compute screen";
  }

  // 3. Typing, Compute, Enter and the red panel, the arrow keys, Zero.
  Says(topic, "Type 1 in Ride and click Compute");
  // The box is not left here: the panel must be red from the typing alone, before any Tab or
  // Enter.
  testing_support::TypeKeyByKey(Box(*window, "RideEdit"), "1");
  Says(topic, "The panel behind Compute turns red as soon as a value is typed and stays red until Compute is clicked");
  EXPECT_TRUE(NeedsSolve(*window));
  Click(*window, "ComputeButton");
  EXPECT_FALSE(NeedsSolve(*window));
  EXPECT_DOUBLE_EQ(Car().Current_Ride, 1.0);
  Says(topic, "Enter or = solves the values typed as well, but leaves the panel red");
  testing_support::TypeKeyByKey(Box(*window, "RollEdit"), "2");
  testing_support::PressKey(Box(*window, "RollEdit"), Qt::Key_Return);
  // Enter has solved the car, as the new roll shows, yet the panel must still be red. Only the
  // click on Compute below clears it.
  EXPECT_DOUBLE_EQ(Car().Current_Roll, 2.0);
  EXPECT_TRUE(NeedsSolve(*window));
  Click(*window, "ComputeButton");
  EXPECT_FALSE(NeedsSolve(*window));
  Says(topic, "the Up and Down arrow keys step the ride and the Left and Right keys the roll by 0.1 degree");
  // Takes the focus out of the number boxes, where Left would move the cursor in the text instead
  // of stepping the roll.
  window->setFocus();
  testing_support::PressKey(*window, Qt::Key_Up);
  testing_support::PressKey(*window, Qt::Key_Left);
  // From ride 1 and roll 2, Up adds the program's own step to the ride and Left takes 0.1 from the
  // roll: 2.0 - 0.1 = 1.9. The roll gets a small tolerance because 0.1 has no exact binary form.
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, 1.0 + MainWindowState.UpDownStep);
  EXPECT_NEAR(MainWindowState.Compute.Roll, 1.9, 1e-12);
  Says(topic, "Zero returns to the design position and computes it");
  Click(*window, "ZeroButton");
  // Compared exactly: the design position is zero itself, not a value stepped back to about zero.
  EXPECT_EQ(Car().Current_Ride, 0.0);
  EXPECT_EQ(Car().Current_Roll, 0.0);
  EXPECT_FALSE(NeedsSolve(*window));

  // 4. The path's positions by Next, and Animate.
  Says(topic, "Next reads the next position of Demo1.PTH into the boxes and computes it: Zero position, Full braking "
              "(ride -1.5), Braking at turn-in, Turn-in, Full cornering (roll 2.5 degrees, rack 0.8 inch), Roll-on "
              "power, Full power");
  std::vector<std::string> positions;
  // Seven clicks for seven positions; the first click already gives "Zero position".
  for (int k = 0; k < 7; ++k) {
    Click(*window, "NextButton");
    positions.push_back(MainWindowState.Compute.PositionName);
    // The figures have to be read while their position is the current one, since the next click
    // replaces them. Should a name never turn up, these checks do not run, but the comparison of
    // the whole list below fails.
    if (positions.back() == "Full braking") {
      EXPECT_DOUBLE_EQ(Car().Current_Ride, -1.5);
    }
    if (positions.back() == "Full cornering") {
      EXPECT_DOUBLE_EQ(Car().Current_Roll, 2.5);
      EXPECT_DOUBLE_EQ(MainWindowState.Compute.Steer, 0.8);
    }
  }
  EXPECT_EQ(positions, (std::vector<std::string>{"Zero position", "Full braking", "Braking at turn-in", "Turn-in",
                                                 "Full cornering", "Roll-on power", "Full power"}));
  Says(topic, "Animate runs through them without end; press it again to stop");
  // The first click starts the loop and the second ends it. It must be stopped here, or the
  // animation would go on changing the position under the later steps.
  Click(*window, "AnimateButton");
  EXPECT_EQ(MainWindowState.DelayExec, kPathLoop);
  Click(*window, "AnimateButton");
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);

  // 5. The values beside the drawing; the Values page and its Derivatives; Help > Values.
  Says(topic, "labels such as Camber, Steer (toe steer), Scrub, Caster, Kingpin, Ins.Cen. (instant centre) and Roll Cen");
  platform::RecordingCanvas picture(window->PaintBox1->width(), window->PaintBox1->height());
  // Paints the drawing onto a canvas that records its calls, so the labels can be read as text
  // instead of pixels.
  window->PaintBox1->OnPaint(picture);
  std::string drawn;
  // The line break keeps two neighbouring texts from forming a label together.
  for (const std::string& text : picture.CallsOf("TextOut")) drawn += text + "\n";
  for (const char* label : {"Camber", "Steer", "Scrub", "Caster", "Kingpin", "Ins.Cen.", "Roll Cen"})
    EXPECT_NE(drawn.find(label), std::string::npos) << "no value labelled " << label << " is drawn:\n" << drawn;
  Says(topic, "Press Geometry control and open the Values page to choose which are shown; tick Derivatives");
  // Set from inside the script and checked after it, so a dialog that never opens leaves it false
  // and fails the test.
  bool values = false;
  {
    ScopedFormScript control([&](QDialog& form) {
      auto* dialog = qobject_cast<TGeometry2controlForm*>(&form);
      if (!dialog) return;
      for (int tab = 0; tab < dialog->GeoTabBar->count(); ++tab)
        values = values || Plain(dialog->GeoTabBar->tabText(tab)) == "Values";
      auto* derivatives = dialog->findChild<QCheckBox*>("DerivativesValueCheckBox");
      EXPECT_TRUE(derivatives && Plain(derivatives->text()) == "Derivatives");
    });
    Click(*window, "GeoControlDialogButton");
  }
  EXPECT_TRUE(values) << "the Geometry control dialog has no Values page";
  Says(topic, "Help > Values explains every label");
  Names(*window, {"Help", "Values"});

  // 6. The views.
  Says(topic, "View > Rear view, Front view, Side view and Plan (top view)");
  for (const char* view : {"Rear view", "Front view", "Side view", "Plan (top view)"}) Names(*window, {"View", view});
  Says(topic, "View > 3-D rotations adds scroll bars around the drawing");
  // The item is picked a second time after the check, so that the later steps do not run with the
  // 3-D rotations left on.
  ItemNamed(*window, {"View", "3-D rotations"})->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(window->ControlWidget("View3dRollPanel")->isVisible());
  ItemNamed(*window, {"View", "3-D rotations"})->trigger();
  Says(topic, "View > Screen Layout > 3-D Views shows several views at once");
  Names(*window, {"View", "Screen Layout", "3-D Views"});

  // 7. Two graphs of a ride sweep.
  Says(topic, "Choose Graph > Graph 2 variables: two graphs appear beside the drawing");
  ItemNamed(*window, {"Graph", "Graph 2 variables"})->trigger();
  QApplication::processEvents();
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 2);
  Says(topic, "choose Camber_R (the right wheel's camber) above the first, Steer_R (its toe steer) above the second");
  const std::pair<const char*, const char*> choices[] = {{"DataYvarComboBox", "Camber_R"},
                                                         {"DataYvar2ComboBox", "Steer_R"}};
  for (const auto& [name, variable] : choices) {
    auto* box = qobject_cast<QComboBox*>(window->ControlWidget(name));
    ASSERT_TRUE(box && box->isVisible()) << name;
    // findText gives -1 for a variable that is not listed. The assertion stops there, since
    // setting index -1 would leave the box with no choice.
    const int at = box->findText(variable);
    ASSERT_GE(at, 0) << name << " lists no " << variable;
    box->setCurrentIndex(at);
  }
  Says(topic, "Then Compute > Ride iteration: the iteration limits dialog shows the file's ride sweep (-3 to 3 inches "
              "in steps of 0.25 for this car); press Compute");
  std::vector<std::string> limits;
  {
    ScopedFormScript sweep([&](QDialog& form) {
      // Other forms that show during the sweep are left alone; only the limits dialog is read and
      // answered.
      if (std::string(form.metaObject()->className()) != "TGetIterForm") return;
      // The limits are read before Compute is clicked, while the dialog still shows the file's own
      // values.
      for (const char* box : {"RideStartEdit", "RideFinishEdit", "RideDeltaEdit"})
        limits.push_back(form.findChild<QLineEdit*>(box)->text().trimmed().toStdString());
      testing_support::ClickWithTheMouse(*form.findChild<QPushButton*>("ComputeButton"));
    });
    // The answers must be queued before the item is triggered, because the questions come while it
    // runs. Two are expected, as checked below; the third No is a spare.
    messages->answers.assign({platform::Answer::No, platform::Answer::No, platform::Answer::No});
    ItemNamed(*window, {"Compute", "Ride iteration"})->trigger();
    QApplication::processEvents();
  }
  EXPECT_EQ(limits, (std::vector<std::string>{"-3.000", "3.000", "0.250"}));
  Says(topic, "The program then offers reports and the Zep data-analysis window; answer No to stay on the compute "
              "screen");
  EXPECT_EQ(messages->Questions().size(), 2u) << "the reports and the analysis window are offered";
  EXPECT_TRUE(window->ControlWidget("KeyboardPanel")->isVisible());
  // From -3 to 3 in steps of 0.25 makes 6 / 0.25 = 24 steps, and with both ends 25 positions.
  EXPECT_EQ(Car().tResults->GetNumberPoints(), 25) << "the sweep's positions";

  // 8. A report, then back to the compute screen by Ctrl+K.
  Says(topic, "Reports > Results lists every result of the last solved position; Reports > Problem lists what the "
              "solver met there; the list screen's Print button prints it");
  for (const char* report : {"Results", "Problem"}) {
    ItemNamed(*window, {"Reports", report})->trigger();
    QApplication::processEvents();
    auto* list = qobject_cast<QListWidget*>(window->ControlWidget("ListBox1"));
    EXPECT_TRUE(list && list->isVisible() && list->count() > 0) << report;
    EXPECT_TRUE(window->ControlWidget("PrintListBoxButton")->isVisible()) << report;
  }
  Says(topic, "Compute > Keyboard control (Ctrl+K) brings the compute screen back");
  // The key is taken from the menu item and not written out, so the press follows whatever
  // shortcut the menu carries.
  testing_support::PressShortcut(*window, ItemNamed(*window, {"Compute", "Keyboard control"})->shortcut());
  QApplication::processEvents();
  EXPECT_TRUE(window->ControlWidget("KeyboardPanel")->isVisible());

  // 9. The point editor: a new height for D, Compute, a double-click, back to the keyboard.
  Says(topic, "Files > Edit geometry (Ctrl+E) opens the point editor on the A-arm pivots and ball joints, A to F");
  // Pressed in the ride box on purpose: the shortcut has to work while a number box is the one
  // being typed in.
  testing_support::PressShortcut(Box(*window, "RideEdit"), ItemNamed(*window, {"Files", "Edit geometry"})->shortcut());
  QApplication::processEvents();
  ASSERT_TRUE(window->ControlWidget("EditPanel")->isVisible());
  std::string rows;
  // The last character of each row's label is the point's letter, so six rows read together give
  // "ABCDEF". Row 4 is thus D, which is Points[4] in the car and Var4ZEdit in the editor.
  for (int row = 1; row <= 6; ++row)
    rows += Plain(window->findChild<QLabel*>(QString("Var%1Label").arg(row))->text()).back();
  EXPECT_EQ(rows, "ABCDEF");
  Says(topic, "Type a new height (Z) for D, the upper A-arm's forward pivot, leave the box and press the editor's "
              "Compute");
  EXPECT_NE(Plain(window->findChild<QLabel*>("Var4Label")->text()).find("Upper A-arm forward"),
            std::string::npos);
  // A quarter above the present height, so the edit is a real change whatever the sample holds.
  // The box is typed with three decimals, so the tolerance of 1e-9 below holds only while the
  // sample's own Z has no more than three.
  const double height = Car().Points[4].Z + 0.25;
  TNumberEdit& dz = *window->findChild<TNumberEdit*>("Var4ZEdit");
  testing_support::TypeKeyByKey(dz, QString::number(height, 'f', 3));
  // The box is left before Compute is clicked, as the topic tells the user to do.
  testing_support::LeaveWithTab(dz);
  Click(*window, "EditComputeButton");
  EXPECT_NEAR(Car().Points[4].Z, height, 1e-9);
  Says(topic, "A double-click in a point's X, Y or Z box opens Compare edit values for that point");
  std::string compared;
  {
    ScopedFormScript compare([&](QDialog& form) { compared = form.metaObject()->className(); });
    const QPointF at = QRectF(dz.rect()).center();
    // Sent straight to the box with both local and global positions. sendEvent delivers at once
    // and does not take the event over, so it may live on the stack, and the form's name is known
    // before the script ends.
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, dz.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dz, &twice);
  }
  EXPECT_EQ(compared, "TCompEditForm");
  Says(topic, "The editor's Keyboard button (in a window wide enough to show it) or Compute > Keyboard control "
              "(Ctrl+K) returns to the keyboard panel");
  // The Keyboard button shows only in a wide window; the events are run so that the layout has
  // settled before the click.
  window->resize(1600, 1000);
  QApplication::processEvents();
  Click(*window, "EditKeyboardButton");
  EXPECT_TRUE(window->ControlWidget("KeyboardPanel")->isVisible());
  Says(topic, "Files > Save As");
  Names(*window, {"Files", "Save As"});

  // 10. Close offers to save the changed file.
  Says(topic, "Files > Close closes the file, Files > Exit (Alt+F4) the program; either offers to save a changed file "
              "first");
  EXPECT_EQ(ItemNamed(*window, {"Files", "Exit"})->shortcut(), QKeySequence("Alt+F4"));
  // Clears what the earlier steps asked, the sweep's questions among them, so that the first
  // question found is the one Close asks.
  messages->log.clear();
  // No declines the save. The question comes because the height of D was changed above, and the
  // file must close all the same.
  messages->answers.assign({platform::Answer::No});
  ItemNamed(*window, {"Files", "Close"})->trigger();
  ASSERT_FALSE(messages->Questions().empty());
  // Only the start is compared, as the file's number follows it.
  EXPECT_TRUE(messages->Questions().front().starts_with("Do you want to SAVE the geometry file number"));
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
}

// Help > Current status on the standard demonstration: the grey items say why in the words
// the topic gives, the items it names answer with a message (or ask for a file first), the
// notes editors open, and Data/Maps > New shows no import of another logger's files.
TEST_F(GettingStarted, TheCurrentStatusSaysWhatTheMenusDo) {
  auto window = StartMainWindow(folder.Path().string());
  window->Command("DemoPopupSingle")->trigger();
  QApplication::processEvents();
  window->PrepareMenus();
  const std::string topic = OpenTopic(*window, "HelpStatusMenu");
  Says(topic, "says why in the status line while the pointer rests on it: \"Not available in this version\", or a "
              "sentence of its own such as \"User-defined editing is not available in this version.\"");
  int grey = 0;
  for (QAction* item : window->findChildren<QAction*>()) {
    // Leaves out submenus, separators, hidden and usable items, and grey items that have no status
    // text.
    if (item->menu() || item->isSeparator() || !item->isVisible() || item->isEnabled() || item->statusTip().isEmpty())
      continue;
    ++grey;
    // Capitals are ignored because the words may open the text ("Not available ...") or stand
    // inside a sentence ("... is not available ...").
    EXPECT_TRUE(item->statusTip().contains("not available in this version", Qt::CaseInsensitive))
        << item->objectName().toStdString() << ": " << item->statusTip().toStdString();
  }
  // Keeps the loop from passing with nothing checked when few or no items are grey.
  EXPECT_GT(grey, 10);
  Says(topic, "Some items answer with a message instead: Files > Grid display, Files > Run Bump steer program, Build > "
              "Setup with A-arm ... > Both sides (for a file marked asymmetric) and Help > Dax To Do list. Clipboard > "
              "Picture Dialog asks for a picture file's name, then says that it does not save there.");
  const struct {
    std::vector<std::string> Item;
    const char* Opens;  // the form it shows first, or "" for none
  } answers[] = {{{"Files", "Grid display"}, ""},
                 {{"Files", "Run Bump steer program"}, ""},
                 {{"Help", "Dax To Do list"}, ""},
                 {{"Clipboard", "Picture Dialog"}, "QFileDialog"}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.Item.back());
    QAction* item = ItemNamed(*window, answer.Item);
    ASSERT_TRUE(item && testing_support::MenuItemReachable(*item));
    // Emptied for each item, so that the single message expected below is this item's own.
    messages->log.clear();
    std::vector<std::string> forms;
    {
      ScopedFormScript shown([&](QDialog& form) {
        forms.push_back(form.metaObject()->className());
        if (auto* files = qobject_cast<QFileDialog*>(&form)) {
          // Names a file in the test's folder and accepts, as the item has to get a name before it
          // gives its message. accept is called through the QDialog reference because QFileDialog
          // declares its own as protected.
          files->selectFile(QString::fromStdString(folder.File("picture.BMP")));
          form.accept();
        }
      });
      item->trigger();
    }
    // An empty Opens begins with the terminating zero, which reads as false, so the expected list
    // is then empty and any form shown is a failure.
    EXPECT_EQ(forms, *answer.Opens ? std::vector<std::string>{answer.Opens} : std::vector<std::string>{});
    EXPECT_EQ(messages->Messages().size(), 1u);
  }
  Says(topic, "Data/Maps > New offers no imports of other loggers' files in this version; its Motec, PI and "
              "Competition data Help items remain.");
  for (const char* import : {"MapNewDizuvMenu", "MapNewCDSmenu", "MapNewEdgeMenu", "MapNewMatlabMenu",
                             "MapNewASCIIblankMenu", "MapNewASCIIcommaMenu", "MapNewPlovasarovelMenu",
                             "MapNewDataStarMenu"})
    EXPECT_FALSE(window->Command(import)->isVisible()) << import;
  for (const char* help : {"MapNewMotec", "MapNewPi", "MapNewCDS"})
    EXPECT_TRUE(testing_support::MenuItemReachable(*window->Command(help))) << help;
  // The topic tells what does not work, so it must not name the notes editors; the loop below
  // proves that they open.
  EXPECT_EQ(topic.find("Notemaker"), std::string::npos) << "the notes editors open";
  for (const char* notes : {"ClipboardNotemaker", "ClipboardNotes"}) {
    std::vector<std::string> forms;
    // A new script and an empty list for each item, so a form opened by the first cannot count for
    // the second.
    ScopedFormScript shown([&](QDialog& form) { forms.push_back(form.metaObject()->className()); });
    window->Command(notes)->trigger();
    EXPECT_FALSE(forms.empty()) << notes << " opens nothing";
  }
}

}  // namespace
