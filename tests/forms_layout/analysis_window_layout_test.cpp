// The analysis window as a user meets it, at the build's own fonts: opened from the main
// window on the sample lap with the logged run beside it, every item of its menu bar (the
// window's own menu table) picked in menu order (its form sizes among them), each screen
// it shows judged, and every dialog of the program an item opens judged as it opens:
// every text whole (the status bar's cells among them), nothing on top of anything,
// nothing outside its form. An item that closes the window has it opened again for the
// items after it.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "dataanalysis/forms/zep_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/keyboard_faults.h"
#include "tests/support/layout_faults.h"
#include "tests/support/serving_cars.h"
#include "tests/support/text_contrast.h"

using namespace installed_dialogs;

namespace {

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// What a form shows: its class, size, the names of its visible controls and the texts of
// its labels (the status cells' among them).
std::string Screen(const QWidget& form) {
  std::string screen = std::string(form.metaObject()->className()) + " " + SizeText(form.size());
  for (const QWidget* control : form.findChildren<QWidget*>())
    if (control->isVisible() && !control->objectName().isEmpty()) {
      screen += " " + control->objectName().toStdString();
      if (const auto* label = qobject_cast<const QLabel*>(control)) screen += "=" + label->text().toStdString();
    }
  return screen;
}

class AnalysisWindowLayoutTest : public ProgramWindowTest {
protected:
  // Judges the form as it stands, once a screen.
  void Judge(QWidget& form, const std::string& reachedBy) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!judged_.insert(Screen(form)).second) return;
    const auto* guarded = dynamic_cast<const TDialogForm*>(&form);
    const std::string where = reachedBy + " at " + SizeText(form.size());
    for (const testing_support::tLayoutFault& fault :
         testing_support::LayoutFaults(form, guarded ? guarded->MinimumSizeGuard() : QSize()))
      faults_.try_emplace(std::string(form.metaObject()->className()) + "/" + fault.Control + ": " + fault.What,
                          fault.Detail + ", " + where);
    for (const std::string& fault : testing_support::KeyboardFaults(form)) faults_.try_emplace(fault, where);
    JudgeContrast(form, where);
  }

  // Every text of the form reads under the desktop's dark and high-contrast looks.
  void JudgeContrast(QWidget& form, const std::string& where) {
    for (const testing_support::tContrastFault& fault : testing_support::ContrastFaults(form))
      faults_.try_emplace(std::string(form.metaObject()->className()) + "/" + fault.Control +
                              ": unreadable under the " + fault.Look + " look",
                          testing_support::Describe(fault) + ", " + where);
  }

  std::set<std::string> judged_;
  std::map<std::string, std::string> faults_;  // a fault, where it was first seen
};

TEST_F(AnalysisWindowLayoutTest, EveryScreenAndDialogOfItsMenusHasItsTextsWholeAndNothingOnTopOfAnything) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenMap(*window, SamplePath("DemoRoadCourse.MAP")));
  platform::IniFile(folder.File("zaririz.INI")).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  const std::size_t items = AnalysisWindowMenuItems().size();
  std::string last = "the opening";
  int picked = 0, dialogs = 0;
  const std::size_t reached = WalkTheAnalysisWindow(
      *window, SamplePath("DemoRoadCourseRun.VMD"), [&](QDialog& zep) { Judge(zep, "the opening"); },
      [&](QDialog& zep, const std::string& item, QAction& action) {
        ++picked;
        last = item;
        SCOPED_TRACE(item);
        action.trigger();
        if (zep.isVisible()) Judge(zep, item);
      },
      [&](QDialog& dialog) {  // a dialog of an item: the program's own are judged, the toolkit's (font, print) not
        if (!dynamic_cast<TDialogForm*>(&dialog)) return;
        ++dialogs;
        QApplication::sendPostedEvents();
        Judge(dialog, last);
      });
  EXPECT_EQ(reached, items) << "the window did not open again after " << last;
  EXPECT_GT(picked, 100);
  EXPECT_GT(dialogs, 5);
  for (const auto& [fault, where] : faults_) ADD_FAILURE() << fault << " (" << where << ")";
}

}  // namespace
