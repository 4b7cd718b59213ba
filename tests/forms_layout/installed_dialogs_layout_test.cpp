// Every dialog the opener registry installs, opened as its menu item opens it on the first
// sample car it serves, at the build's own fonts: every text whole, no two controls on top
// of each other, none outside its parent, no caption with a literal '&', and the form no
// smaller than its own size guard asks. Each form at its own remembered size, as the
// program keeps it between openings.

#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>

#include "core/forms/dialog_form.h"
#include "mainwindow/forms/main_form.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/layout_faults.h"

using namespace installed_dialogs;

namespace {

std::string Car(const std::string& name) {
  const bool sample = name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
  return sample ? std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name : std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name;
}

// The kinds of car the dialogs serve, most general first.
const char* const kCars[] = {"double_aarm_front.gem", "pushrod_front.gem",       "macpherson_front.gem",
                             "four_link_panhard_rear.gem", "FiveLinkIndepDemo.gem", "DemoTbar.GEM",
                             "DemoUbar.GEM",          "FourLinkBendAxleDemo.gem", "DragDemo.gem",
                             "PitmanArmDemo.gem",     "MultiMacDemo.gem",       "watts_link_rear.gem"};

// Each form as it opened, under the build folder, for review.
void SavePicture(QWidget& form, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "forms_layout";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(form.grab().save(QString::fromStdString((folder / (name + ".png")).string()))) << name;
}

using DialogLayoutTest = ProgramWindowTest;

TEST_F(DialogLayoutTest, EveryInstalledDialogShowsItsTextsWholeAndNothingOnTopOfAnything) {
  int opened = 0;
  for (const tInstalledDialog& dialog : InstalledDialogs()) {
    if (dialog.Items.empty()) continue;  // opened by another dialog, on what that one hands it
    bool shown = false;
    for (const char* car : kCars) {
      auto window = StartMainWindow(folder.Path().string());
      if (!OpenCar(*window, Car(car))) continue;
      shown = OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
        if (form.metaObject()->className() != dialog.Class) return;  // a form it opens in turn
        QApplication::sendPostedEvents();
        const auto* guarded = dynamic_cast<const TDialogForm*>(&form);
        const auto faults = testing_support::LayoutFaults(form, guarded ? guarded->MinimumSizeGuard() : QSize());
        SavePicture(form, dialog.Class);
        EXPECT_TRUE(faults.empty()) << dialog.Class << " on " << car << " at " << form.width() << "x"
                                    << form.height() << "\n"
                                    << testing_support::Describe(faults);
      });
      if (shown) break;
    }
    opened += shown;
  }
  EXPECT_GT(opened, 80);
}

}  // namespace
