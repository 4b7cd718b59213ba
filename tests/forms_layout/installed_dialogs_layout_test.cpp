// Every dialog the opener registry installs, opened as its menu item opens it on the first
// car it serves (tests/support/serving_cars.h), at the build's own fonts: every text
// whole, no two controls on top of each other, none outside its parent, no caption with a
// literal '&', and the form no smaller than its own size guard asks. Each form at its own remembered size, as the
// program keeps it between openings. A form opens at its size without a word of its own
// frame: its size guard asks a user who makes it smaller, never a form that opens (what a
// dialog's activation says, a notice or a question of its own, is the dialog's).

#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "mainwindow/forms/main_form.h"
#include "geometry/display_options.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/layout_faults.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;

namespace {

// The questions of a form's size guard.
bool SizeGuardSpeaks(const std::string& text) {
  return text.starts_with("The form is smaller than minimum effective size") ||
         text == "Do you want to ELIMINATE this warning?";
}

// Each form as it opened, under the build folder, for review.
void SavePicture(QWidget& form, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "forms_layout";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(form.grab().save(QString::fromStdString((folder / (name + ".png")).string()))) << name;
}

using DialogLayoutTest = ProgramWindowTest;

TEST_F(DialogLayoutTest, EveryInstalledDialogShowsItsTextsWholeAndNothingOnTopOfAnything) {
  std::vector<std::string> notShown;
  for (const tInstalledDialog& dialog : InstalledDialogs()) {
    if (dialog.Items.empty()) continue;  // opened by another dialog, on what that one hands it
    bool shown = false;
    for (const tServingCar& car : ServingCars()) {
      const tDisplayOptions kept = DisplayOptions;
      auto window = StartMainWindow(folder.Path().string());
      if (!OpenServingCar(*window, car, folder.Path().string())) {
        DisplayOptions = kept;
        continue;
      }
      std::vector<std::string> said;
      shown = OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
        if (form.metaObject()->className() != dialog.Class) return;  // a form it opens in turn
        QApplication::sendPostedEvents();
        const auto* guarded = dynamic_cast<const TDialogForm*>(&form);
        const auto faults = testing_support::LayoutFaults(form, guarded ? guarded->MinimumSizeGuard() : QSize());
        SavePicture(form, dialog.Class);
        EXPECT_TRUE(faults.empty()) << dialog.Class << " on " << car.File << " at " << form.width() << "x"
                                    << form.height() << "\n"
                                    << testing_support::Describe(faults);
      }, &said);
      for (const std::string& text : said)
        EXPECT_FALSE(SizeGuardSpeaks(text)) << dialog.Class << " on " << car.File << " asked as it opened:\n" << text;
      window.reset();
      DisplayOptions = kept;
      if (shown) break;
    }
    if (!shown) notShown.push_back(dialog.Class);
  }
  EXPECT_EQ(notShown, std::vector<std::string>{}) << "no car serves these";
}

}  // namespace
