// Every dialog the opener registry installs, opened as its menu item opens it, under the
// desktop's own look (a larger text size, a style with taller boxes; desktop_look.cpp
// sets it from the environment the test command gives): each grows by what its texts
// need and no further, so that it opens within the desktop's screen; every caption stays
// level with the box it names, and no control stands outside the window or panel it is
// placed in. Without such a look there is nothing here the dialog walk does not judge
// already, and the test is skipped.

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>
#include <QApplication>
#include <QStyle>

#include "mainwindow/forms/main_form.h"
#include "platform/qt/control_fitting.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/caption_levels.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/layout_faults.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;

namespace {

// The screen of the desktop the look comes from, less a panel: no form opens larger.
constexpr QSize kScreenRoom(1920, 1040);
// A form grows by what its texts need: at most three quarters again its designed size
// across and down (a text size half again the toolkit's, a box half again the designs'
// height, and rows of texts that grow by both).
constexpr double kMostGrowth = 1.75;

// A style this machine lacks leaves the toolkit's default in force, under which the walk
// judges nothing new: the style it stands under, or empty where it stands under that.
std::string StyleMissing() {
  const char* asked = std::getenv("QT_STYLE_OVERRIDE");
  if (!asked || !*asked ||
      QApplication::style()->name().compare(QString::fromLocal8Bit(asked), Qt::CaseInsensitive) == 0)
    return {};
  return asked;
}

bool UnderADesktopLook() {
  for (const char* variable : {"ZARIRIZ_TEST_TEXT_SIZE", "QT_STYLE_OVERRIDE"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

using DesktopLookLayoutTest = ProgramWindowTest;

TEST_F(DesktopLookLayoutTest, EveryInstalledDialogGrowsByItsTextsWithinItsScreenAndKeepsItsCaptionsLevel) {
  if (!UnderADesktopLook()) GTEST_SKIP() << "no desktop look given (ZARIRIZ_TEST_TEXT_SIZE, QT_STYLE_OVERRIDE)";
  if (const std::string style = StyleMissing(); !style.empty())
    GTEST_SKIP() << "the style " << style << " is not installed here (tools/install-dependencies.sh installs it)";
  std::vector<std::string> classes;
  for (const tInstalledDialog& dialog : InstalledDialogs())
    if (!dialog.Items.empty()) classes.push_back(dialog.Class);
  int judged = 0;
  const std::vector<std::string> notShown = OnTheirServingCars(
      classes, folder.Path().string(), [&](TMainForm& window, const tServingCar& car, const std::string& dialogClass) {
        const tInstalledDialog* dialog = FindInstalledDialog(dialogClass);
        return dialog && OpenInstalledDialog(*dialog, window, [&](QDialog& form) {
                 if (form.metaObject()->className() != dialogClass) return;  // a form it opens in turn
                 QApplication::sendPostedEvents();
                 ++judged;
                 const std::string where = dialogClass + " on " + car.File + " at " + SizeText(form.size());
                 const QSize before = platform::SizeBeforeGrowing(form);
                 EXPECT_TRUE(form.width() <= kScreenRoom.width() && form.height() <= kScreenRoom.height())
                     << where << ": larger than the screen";
                 EXPECT_TRUE(form.width() <= before.width() * kMostGrowth &&
                             form.height() <= before.height() * kMostGrowth)
                     << where << ": grew from " << SizeText(before);
                 for (const std::string& off : testing_support::CaptionsOffTheirBoxes(form))
                   ADD_FAILURE() << where << ": " << off;
                 for (const testing_support::tLayoutFault& fault : testing_support::LayoutFaults(form))
                   if (fault.What == "outside")
                     ADD_FAILURE() << where << ": " << fault.Control << " outside (" << fault.Detail << ")";
               });
      });
  EXPECT_EQ(notShown, std::vector<std::string>{}) << "no car serves these";
  EXPECT_GT(judged, 90) << QApplication::style()->name().toStdString();
}

}  // namespace
