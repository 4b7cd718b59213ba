// Every dialog the opener registry installs, opened as its menu item opens it on the first
// car it serves (tests/support/serving_cars.h), at the build's own fonts: every text
// whole, no two controls on top of each other, none outside its parent, no caption with a
// literal '&', and the form no smaller than its own size guard asks. Each form at its own remembered size, as the
// program keeps it between openings. A dialog opens on a car it serves without a word:
// neither its frame's size guard (which asks a user who makes the form smaller) nor a
// notice, listing or question of its own, but for the few whose description has them say
// one thing as they open; those say that one thing, in one box, and nothing else.

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "mainwindow/forms/main_form.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/keyboard_faults.h"
#include "tests/support/layout_faults.h"
#include "tests/support/serving_cars.h"
#include "tests/support/text_contrast.h"

using namespace installed_dialogs;

namespace {

// What a dialog says as it opens on a car it serves, by its description: the start of
// the one text, and why it says it.
struct tOpeningWord {
  const char* Class;
  const char* Starts;
  const char* Why;
};
constexpr tOpeningWord kOpeningWords[] = {
    {"TFourBarForm", "This FourBarUnit is only available to Dax",
     "the four-bar linkage says at every opening that it is still being developed, then works all the same"},
    {"TGeoEditFixtureForm", "The Upright can be rotated so that either PointN or PointB has X=0",
     "the upright editor asks whether its fixture puts the locked-wheel point or the lower ball joint at X = 0"},
    {"TGeoForceForm", "GeoForceLinks  Some calculations work better if the X-axis values are zero",
     "the link forces ask whether to bring the ball joints' X to zero before they compute"},
    {"TGeoSolidSwaybarForm", "SolveRotation Result points: RIGHT",
     "the U-bar of a solid axle says its two turns of the bar and its shadow points at every opening"},
    {"TGeoSwaybarJigForm", "GetForceFactors LEFT",
     "with a T-bar the bar's jig analysis lists each side's force factors and twist angles as it opens"},
};

const tOpeningWord* OpeningWord(const std::string& dialogClass) {
  const auto word = std::ranges::find(kOpeningWords, dialogClass, &tOpeningWord::Class);
  return word == std::end(kOpeningWords) ? nullptr : &*word;
}

// What the dialog said as it opened that it should not have: all of it, or for a dialog
// of the table all but its one text said first.
std::vector<std::string> Unbidden(const tOpeningWord* word, const std::vector<std::string>& said) {
  std::vector<std::string> unbidden;
  for (std::size_t k = 0; k < said.size(); ++k)
    if (!word || k > 0 || !said[k].starts_with(word->Starts)) unbidden.push_back(said[k]);
  return unbidden;
}

// Each form as it opened, under the build folder, for review.
void SavePicture(QWidget& form, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "forms_layout";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(form.grab().save(QString::fromStdString((folder / (name + ".png")).string()))) << name;
}

// Every text of the form reads under the desktop's dark and high-contrast looks.
void ExpectEveryTextReads(QWidget& form, const std::string& name) {
  for (const testing_support::tContrastFault& fault : testing_support::ContrastFaults(form))
    ADD_FAILURE() << name << "/" << testing_support::Describe(fault);
}

using DialogLayoutTest = ProgramWindowTest;

// The cars are opened from a folder whose name alone is 200 characters long: a label that
// shows a car's path shows more than fits.
TEST_F(DialogLayoutTest, EveryInstalledDialogShowsItsTextsWholeAndNothingOnTopOfAnything) {
  std::vector<std::string> notShown;
  const std::string deep = (folder.Path() / std::string(200, 'f')).string();
  std::filesystem::create_directories(deep);
  for (const tInstalledDialog& dialog : InstalledDialogs()) {
    if (dialog.Items.empty()) continue;  // opened by another dialog, on what that one hands it
    const bool shown = OnAServingCar(dialog.Class, deep, [&](TMainForm& window, const tServingCar& car) {
      std::vector<std::string> said;
      const bool opened = OpenInstalledDialog(dialog, window, [&](QDialog& form) {
        if (form.metaObject()->className() != dialog.Class) return;  // a form it opens in turn
        QApplication::sendPostedEvents();
        const auto* guarded = dynamic_cast<const TDialogForm*>(&form);
        const auto faults = testing_support::LayoutFaults(form, guarded ? guarded->MinimumSizeGuard() : QSize());
        SavePicture(form, dialog.Class);
        ExpectEveryTextReads(form, dialog.Class);
        EXPECT_TRUE(faults.empty()) << dialog.Class << " on " << car.File << " at " << form.width() << "x"
                                    << form.height() << "\n"
                                    << testing_support::Describe(faults);
        for (const std::string& fault : testing_support::KeyboardFaults(form))
          ADD_FAILURE() << fault << " (on " << car.File << ")";
      }, &said);
      const tOpeningWord* word = OpeningWord(dialog.Class);
      for (const std::string& text : Unbidden(word, said))
        ADD_FAILURE() << dialog.Class << " on " << car.File << " said as it opened (" << said.size() << " in all"
                      << (word ? std::string(", where ") + word->Why : std::string()) << "):\n"
                      << text;
      return opened;
    }, tCarFiles::AllInTheFolder);
    if (!shown) notShown.push_back(dialog.Class);
  }
  EXPECT_EQ(notShown, std::vector<std::string>{}) << "no car serves these";
  for (const tOpeningWord& word : kOpeningWords) EXPECT_TRUE(FindInstalledDialog(word.Class)) << word.Class;
}

}  // namespace
