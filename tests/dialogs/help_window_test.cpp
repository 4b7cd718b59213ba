// Help as a user meets it in every dialog the program installs. Each dialog is opened once,
// on the first car it serves (tests/support/serving_cars.h), and so is every form it opens
// as it opens; in each, every visible Help button and Help menu item is pressed, then F1
// where no control has a topic of its own, then F1 on each control that has one. The help
// screen shows a help file of this test's own that holds a topic for every number, so the
// walk judges where Help goes, not what the topics say:
// - Help opens the help screen on the form's own topic (a button's own topic where it has
//   one), and nothing is said; a few forms give their Help another action, kept in a table
//   below with the reason;
// - F1 opens the form's topic, a control's own topic where the focus is on it, and does
//   nothing at all in a form without a topic.
// The same walk lists every help context the program can open, with the contexts of the
// main window's menus, of the analysis frame's forms and of the questions with a Help
// button; the second test asks the help file the build places beside the program for a
// topic for each, and writes the list (test-output/help_contexts.tsv).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/question_help.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_menu_table.h"
#include "mainwindow/analysis_menu/analysis_form_classes.h"
#include "mainwindow/controls/control_dialog_examples.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/editing/edit_panel_buttons.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/shell/forms/help_screen_form.h"
#include "mainwindow/shell/help_file.h"
#include "mainwindow/shell/help_screen.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "tables/reports/fundamental_reports.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_contrast.h"
#include "views/point_picking.h"

using namespace installed_dialogs;
using testing_support::PathIn;

namespace {

// What one press of a Help button or menu item, or of F1, did.
struct tPress {
  std::string Control;              // the control pressed; "" for F1 on the form itself
  std::vector<std::string> Topics;  // the topics the help screen opened on
  std::vector<std::string> Said;    // the texts said meanwhile
  bool Button = false;              // a Help button, not an item of a menu
  int Own = 0;  // the topic of the button or of the innermost control round it that has one
};

// What a form of the program shows of its help.
struct tFormHelp {
  int Context = 0;                       // the form's own topic
  std::map<std::string, int> Controls;   // the controls and menu items with a topic of their own
  std::vector<tPress> HelpPresses;       // its Help buttons and Help menu items
  tPress F1;                             // F1 where no control has a topic of its own
  std::vector<tPress> ControlF1;         // F1 on each control with a topic of its own
};

// A control of the form itself, not of a window it holds; its menus' items are its own.
bool OfTheForm(const QDialog& form, const QObject& object) {
  for (const QObject* o = &object; o; o = o->parent()) {
    if (o == &form) return true;
    if (const auto* widget = qobject_cast<const QWidget*>(o); widget && widget->isWindow() && !qobject_cast<const QMenu*>(o))
      return false;
  }
  return false;
}

bool IsHelpButton(const QAbstractButton& button) { return button.objectName().contains("Help"); }
bool IsHelpItem(const QAction& item) { return !item.menu() && !item.isSeparator() && item.objectName().contains("Help"); }

// The walk of every installed dialog, done once a program run (both tests read it).
class tHelpWalk {
public:
  tHelpWalk(const std::string& folder, platform::ScriptedMessageHandler& messages) : messages_(messages) {
    // A topic for every number the program may ask for: the walk judges where Help goes.
    std::ofstream file(folder + "/" + kHelpFileName, std::ios::binary);
    file << kHelpFileHeader << "\n";
    for (int context = 1; context < 10000; ++context) file << "[" << context << "]\nTopic " << context << "\n";
    file.close();
    unserved = OnTheirServingCars(InstalledDialogClasses(), folder,
                                  [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
                                    return OpenInstalledDialog(*FindInstalledDialog(dialogClass), window,
                                                               [&](QDialog& form) { Examine(form); });
                                  });
    WalkTheMenuBar(folder);
  }

  std::map<std::string, tFormHelp> forms;  // by class
  std::vector<std::string> unserved;
  std::vector<tPress> menuItems;  // every item of the main window's menu bar that showed a topic

private:
  // Every item of the main window's menu bar but those of the installed dialogs, without a
  // car (some items are only for then) and on a car with most parts, as a user picks them:
  // the topics they show, and the forms they open.
  void WalkTheMenuBar(const std::string& folder) {
    const std::set<std::string> dialogItems = InstalledDialogItems();
    for (const std::string& car : {std::string(), TestCarPath("pushrod_front.gem")}) {
      auto window = StartMainWindow(folder);
      if (!car.empty()) {
        ASSERT_TRUE(OpenCar(*window, car));
      }
      testing_support::ScopedFormScript script([&](QDialog& form) { Examine(form); });
      for (const char* item : MenuBarItems()) {
        QAction* action = window->Command(item);
        if (!action || !action->isVisible() || !action->isEnabled() || !window->HasCommand(item) ||
            dialogItems.count(item))
          continue;
        PressItem(item, *action);
        // An item that leaves the window or its car ends that work: the user opens it again.
        if (!window->isVisible()) window->show();
        PressWindowHelpButtons(*window);
        if (!car.empty() && MainWindowState.nGeoFiles < 1) {
          ASSERT_TRUE(OpenCar(*window, car)) << item;
        }
      }
    }
    WalkTheDataAnalysisWindow(folder);
  }

  // Every item of the analysis window's menu bar, the window opened from the main window on
  // the sample lap with the logged run beside it (opened again after an item that closes it).
  void WalkTheDataAnalysisWindow(const std::string& folder) {
    auto window = StartMainWindow(folder);
    ASSERT_TRUE(OpenMap(*window, SamplePath("DemoRoadCourse.MAP")));
    platform::IniFile(folder + "/zaririz.INI").WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    installed_dialogs::WalkTheAnalysisWindow(
        *window, SamplePath("DemoRoadCourseRun.VMD"), [&](QDialog& zep) { Examine(zep); },
        [&](QDialog&, const std::string& item, QAction& action) {
          PressItem(item + " of the data-analysis window", action);
        },
        [&](QDialog& form) { Examine(form); });
  }

  // The Help buttons of the panels the window shows now (the edit panel's shows the topic
  // of the edit on show), each pressed once for each edit.
  void PressWindowHelpButtons(TMainForm& window) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (!IsHelpButton(*button) || !button->isVisible() || !button->isEnabled() || button->window() != &window)
        continue;
      const std::string name = "main window's " + button->objectName().toStdString() + ", edit " +
                               std::to_string(MainWindowState.EditNumber);
      if (!pressedInWindow_.insert(name).second) continue;
      menuItem_ = true;
      tPress press = Press(name, [button] { button->click(); });
      menuItem_ = false;
      if (!press.Topics.empty()) menuItems.push_back(std::move(press));
    }
  }

  // A menu item picked: the topics it showed are kept; the forms it opened are examined.
  void PressItem(const std::string& name, QAction& action) {
    menuItem_ = true;
    tPress press = Press("menu item " + name, [&action] { action.trigger(); });
    menuItem_ = false;
    if (!press.Topics.empty()) menuItems.push_back(std::move(press));
  }

  // A form handed to the script: the help screen a press opened, or a form to examine.
  void Examine(QDialog& form) {
    if (auto* help = qobject_cast<TLstHelp*>(&form)) {
      if (pressing_) pressing_->Topics.push_back(help->Topic);
      JudgeContrastOnce(*help);
      testing_support::Click(*help, "QuitButton");
      return;
    }
    const std::string name = form.metaObject()->className();
    // A form met while one of its own is pressed, or met again, is closed as a user closes it;
    // so is a window not of the program's own (a file chooser).
    if ((pressing_ && !menuItem_) || forms.contains(name) || !qobject_cast<TDialogForm*>(&form)) return;
    tPress* outer = std::exchange(pressing_, nullptr);
    const bool item = std::exchange(menuItem_, false);
    ExamineForm(form, name);
    pressing_ = outer;
    menuItem_ = item;
  }

  void ExamineForm(QDialog& form, const std::string& name) {
    tFormHelp& record = forms[name];
    if (auto* dialog = qobject_cast<TDialogForm*>(&form)) record.Context = dialog->HelpContext;
    std::vector<QWidget*> withTopic;
    for (QObject* object : form.findChildren<QObject*>()) {
      if (!OfTheForm(form, *object)) continue;
      if (const int topic = object->property(TDialogForm::kHelpContextProperty).toInt(); topic > 0) {
        record.Controls[PathIn(form, *object)] = topic;
        if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isVisible()) withTopic.push_back(widget);
      }
    }
    // The Help buttons and items first, each as a user presses it.
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
      if (OfTheForm(form, *button) && IsHelpButton(*button) && button->isVisible() && button->isEnabled())
        buttons.push_back(button);
    std::vector<QAction*> items;
    for (QAction* item : form.findChildren<QAction*>())
      if (OfTheForm(form, *item) && IsHelpItem(*item) && item->isEnabled()) items.push_back(item);
    for (QAbstractButton* button : buttons) {
      int own = 0;
      for (const QWidget* w = button; w && w != &form && !own; w = w->parentWidget())
        own = w->property(TDialogForm::kHelpContextProperty).toInt();
      tPress press = Press(PathIn(form, *button), [button] { button->click(); });
      press.Button = true;
      press.Own = own;
      record.HelpPresses.push_back(std::move(press));
    }
    for (QAction* item : items) record.HelpPresses.push_back(Press(PathIn(form, *item), [item] { item->trigger(); }));
    if (!form.isVisible()) return;  // a Help that closed its form
    record.F1 = Press("", [&form] {
      if (QWidget* focus = form.focusWidget()) focus->clearFocus();
      PressF1(form);
    });
    for (QWidget* control : withTopic)
      if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        record.ControlF1.push_back(Press(PathIn(form, *control), [control] {
          control->setFocus();
          PressF1(*control);
        }));
  }

  static void PressF1(QWidget& where) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&where, &press);
  }

  tPress Press(const std::string& control, const std::function<void()>& press) {
    tPress result{control, {}, {}};
    const std::size_t before = messages_.log.size();
    pressing_ = &result;
    press();
    pressing_ = nullptr;
    for (std::size_t k = before; k < messages_.log.size(); ++k) result.Said.push_back(messages_.log[k].text);
    return result;
  }

  platform::ScriptedMessageHandler& messages_;
  tPress* pressing_ = nullptr;  // the press under way
  // The help screen's texts read under the desktop's dark and high-contrast looks, judged
  // at its first opening (every other opening is the same screen on another topic).
  void JudgeContrastOnce(QDialog& help) {
    if (std::exchange(helpJudged_, true)) return;
    for (const testing_support::tContrastFault& fault : testing_support::ContrastFaults(help))
      ADD_FAILURE() << "the help screen: " << testing_support::Describe(fault);
  }

  bool helpJudged_ = false;
  bool menuItem_ = false;       // which is a menu item of the main window's
  std::set<std::string> pressedInWindow_;
};

class HelpWalkTest : public ProgramWindowTest {
protected:
  const tHelpWalk& Walk() {
    static testing_support::TempFolder walkFolder;
    static std::optional<tHelpWalk> walk;
    if (!walk) walk.emplace(walkFolder.Path().string(), *messages);
    return *walk;
  }
};

// The forms whose Help does something other than open their topic, by what their own
// description gives it. F1 still opens their topic.
struct tOtherHelp {
  const char* Class;
  const char* Said;  // how the text Help says begins; "" when Help says nothing
  bool Opens;        // whether it then opens the form's topic
  const char* Why;
};
constexpr tOtherHelp kOtherHelps[] = {
    {"TDriveAngleAnalysisForm", "The actual Help is not yet implemented", false,
     "Help explains the drive angles step by step in messages"},
    {"TGeoKingpinTheoryForm", "RotateTarget(", true, "Help lists the kingpin's details before it opens the topic"},
    {"TGeoMacStrutForm", "", false, "Help puts the strut analysis back to its size"},
    {"TGeoRCdebugDesiredForm", "", false, "the debug form of the desired A-arm length has no help"},
    {"TGeoSpringMotionForm", "Help: NYI", false, "the spring motion has no help page: Help sizes the form and says so"},
    {"TGeoEditFixtureForm", "Help NYI", false, "the upright editor's help is not written"},
    {"TGeoJacobsForm", "Help NYI", false, "the Jacob's ladder's help is not written"},
    {"TGeoRCestimateForm", "Help NYI", false, "the roll-centre estimates' help is not written"},
    {"TGeoRCmovementForm", "Help NYI", false, "the roll-centre movement's help is not written"},
    {"TGeoRCstableDerivativeForm", "Help is NYI", false, "the stable roll centre's derivatives have no help"},
    {"TGeoRCstableGeometryForm", "Help NYI", false, "the stable roll centre by geometry has no help"},
    {"TGeoRCstableNumericalForm", "Help NYI", false, "the numerical stable roll centre has no help"},
    {"TGeoSolidAbsorbTwistForm", "Help NYI", false, "the solid axle's twist absorption has no help"},
    {"TGeoSolidSteerForm", "Help will be added if this form becomes public", false,
     "the solid axle's steering is a form of the developer's"},
    {"TGeoSolidSwaybarForm", "Help NYI", false, "the solid axle's U-bar has no help"},
    {"TGeoStiffnessForm", "Help NYI", false, "the stiffness runs have no help"},
    {"TGeoSwaybarLoadForm", "Help is NYI", false, "the U-bar's loads have no help"},
    {"TRearAxleRotationForm", "Help NYI", false, "the axle housing's wind-up has no help"},
    {"TBoxRatioForm", "Help button NYI", false, "the steering box's ratio display has no help"},
    {"TEditConsForm", "Help not implemented yet", false, "the constants editor has no help"},
    {"TGeoDefineViewForm", "Help is not yet available", false, "the view definition has no help"},
    {"TGeoVerifyForm", "GeoVerify: Help not yet available", false, "the verification report has no help"},
};

const tOtherHelp* OtherHelp(const std::string& formClass) {
  const auto found = std::ranges::find(kOtherHelps, formClass, &tOtherHelp::Class);
  return found == std::end(kOtherHelps) ? nullptr : &*found;
}

std::string Topic(int context) { return HelpTopicKey(context); }

TEST_F(HelpWalkTest, EveryHelpButtonAndF1OfEveryDialogOpensTheFormsOwnTopic) {
  const tHelpWalk& walk = Walk();
  EXPECT_TRUE(walk.unserved.empty()) << walk.unserved.front() << " was shown on no car";
  int presses = 0;
  for (const auto& [form, help] : walk.forms) {
    SCOPED_TRACE(form);
    const tOtherHelp* other = OtherHelp(form);
    for (const tPress& press : help.HelpPresses) {
      if (!press.Button) continue;  // a Help menu's items: their topics are listed below
      ++presses;
      const int expected = press.Own ? press.Own : help.Context;
      if (other) {
        if (*other->Said) {
          ASSERT_FALSE(press.Said.empty()) << press.Control << " said nothing";
          EXPECT_TRUE(press.Said.front().starts_with(other->Said)) << press.Control << ": " << press.Said.front();
        } else {
          EXPECT_TRUE(press.Said.empty()) << press.Control << ": " << press.Said.front();
        }
        const std::vector<std::string> opened = other->Opens ? std::vector<std::string>{Topic(expected)} : std::vector<std::string>{};
        EXPECT_EQ(press.Topics, opened) << press.Control;
        continue;
      }
      EXPECT_EQ(press.Topics, std::vector<std::string>{Topic(expected)}) << press.Control;
      EXPECT_TRUE(press.Said.empty()) << press.Control << ": " << press.Said.front();
    }
    // F1: the form's topic, or nothing at all.
    EXPECT_TRUE(help.F1.Said.empty()) << "F1: " << help.F1.Said.front();
    const std::vector<std::string> f1 = help.Context > 0 ? std::vector<std::string>{Topic(help.Context)} : std::vector<std::string>{};
    EXPECT_EQ(help.F1.Topics, f1) << "F1";
    for (const tPress& press : help.ControlF1) {
      EXPECT_EQ(press.Topics, std::vector<std::string>{Topic(help.Controls.at(press.Control))}) << "F1 on " << press.Control;
      EXPECT_TRUE(press.Said.empty()) << "F1 on " << press.Control << ": " << press.Said.front();
    }
  }
  EXPECT_GT(walk.forms.size(), 80u);
  EXPECT_GT(presses, 60);
}

// Every help context the program can open, and where.
std::multimap<int, std::string> HelpContexts(const tHelpWalk& walk) {
  std::multimap<int, std::string> contexts;
  const auto add = [&contexts](int context, const std::string& where) {
    if (context > 0) contexts.emplace(context, where);
  };
  for (const auto& [form, help] : walk.forms) {
    add(help.Context, "form " + form);
    for (const auto& [control, context] : help.Controls) add(context, "control " + form + "/" + control);
    for (const tPress& press : help.HelpPresses)
      for (const std::string& topic : press.Topics)
        if (const int context = std::stoi(topic); context != help.Context)
          add(context, "Help of " + form + "/" + press.Control);
  }
  for (const tPress& item : walk.menuItems)
    for (const std::string& topic : item.Topics) add(std::stoi(topic), item.Control);
  for (const tFrameClass& frame : FrameClasses())
    if (frame.Help == tHelpKind::Topic) add(frame.HelpContext, "form " + std::string(frame.Class) + " (analysis frame)");
  for (const tHelpCommand& command : HelpCommands()) add(command.context, "menu item " + std::string(command.item));
  for (const tEditHelpItem& item : EditHelpItems()) add(item.context, "menu item " + std::string(item.item));
  for (const tMapHelpItem& item : MapHelpItems()) add(item.context, "menu item " + std::string(item.item));
  for (const tZepHelpTopic& item : ZepHelpTopics())
    add(item.Context, "menu item " + std::string(item.Item) + " of the data-analysis window");
  for (int edit = 0; edit < 1000; ++edit) add(EditHelpContext(edit), "edit panel's Help, edit " + std::to_string(edit));
  for (int definition = 0; definition < 100; ++definition)
    if (const auto context = ExampleHelpContext(definition))
      add(*context, "control TGeometry2controlForm/ExamplesHelpButton, definition " + std::to_string(definition));
  for (int option = 0; option < 10; ++option)
    add(FundamentalHelpContext(option), "form TFundamentalForm, option " + std::to_string(option));
  for (const auto& [label, context] : ValueHelpTopics())
    add(context, "Help of TProcessPointForm for the value \"" + std::string(label) + "\"");
  for (const tQuestionHelp& question : QuestionHelps())
    add(question.Context, "question \"" + std::string(question.Question) + " ...\"");
  return contexts;
}

TEST_F(HelpWalkTest, EveryHelpContextTheProgramCanOpenHasATopicInTheProgramsHelpFile) {
  const std::multimap<int, std::string> contexts = HelpContexts(Walk());
  tHelpStatus status = tHelpStatus::FileMissing;
  std::string problem;
  const auto topics = ReadHelpTopics(ZARIRIZ_PROGRAM_HELP_FILE, status, problem);
  ASSERT_EQ(status, tHelpStatus::Found) << ZARIRIZ_PROGRAM_HELP_FILE << ": " << problem;
  const std::filesystem::path list = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "help_contexts.tsv";
  std::filesystem::create_directories(list.parent_path());
  std::ofstream written(list);
  std::set<int> distinct, lacking;
  for (const auto& [context, where] : contexts) {
    written << context << '\t' << where << '\n';
    distinct.insert(context);
    const auto topic = topics.find(Topic(context));
    if (topic == topics.end() || topic->second.empty()) {
      lacking.insert(context);
      ADD_FAILURE() << context << " (" << where << ") has no topic";
    }
  }
  std::cout << distinct.size() << " help contexts the program can open, " << distinct.size() - lacking.size()
            << " with a topic; the list: " << list.string() << "\n";
}

}  // namespace
